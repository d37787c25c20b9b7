// The grid surface's size when the main window first opens on an X display:
// what the command line hands a picture over to and draws a picture export
// at unless --grid-size says otherwise.
#include "app/CommandLine.h"
#include "core/MainFrm.h"
#include "support/MainFrmControls.h"
#include "support/RealX.h"

#include <gtest/gtest.h>

#include <memory>

TEST(FirstGridSize, IsTheGridSurfaceOfTheMainWindowAsItFirstOpens) {
    auto w = std::make_unique<MainFrm>();
    w->show();
    ASSERT_TRUE(RealX::WaitExposed(w.get()));
    EXPECT_EQ(w->frameGeometry().size(), QSize(701, 557));
    EXPECT_EQ(MainFrmControls(*w).P1->OuterSize(), CommandLine::FirstGridSize);
}
