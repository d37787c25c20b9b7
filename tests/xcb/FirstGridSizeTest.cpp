// The grid surface's size when the main window first opens on an X display:
// what the command line hands a picture over to and draws a picture export
// at unless --grid-size says otherwise.
#include "app/CommandLine.h"
#include "support/RealXMainWindowTest.h"

#include <gtest/gtest.h>

class FirstGridSize : public RealXMainWindowTest {
protected:
    FirstGridSize() { asksNothing = true; }
};

TEST_F(FirstGridSize, IsTheGridSurfaceOfTheMainWindowAsItFirstOpens) {
    EXPECT_EQ(w->frameGeometry().size(), QSize(701, 557));
    EXPECT_EQ(ui.P1->OuterSize(), CommandLine::FirstGridSize);
}
