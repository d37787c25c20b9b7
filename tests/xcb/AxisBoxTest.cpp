// The axis boxes with the real pointer and keyboard on a real X server: a
// click into a box, the middle button's paste of the X selection, Ctrl+V.
#include "platform/TextBox.h"
#include "support/MainFrmProbe.h"
#include "support/RealXMainWindowTest.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

namespace {

class AxisBoxTest : public RealXMainWindowTest {
protected:
    AxisBoxTest() { asksNothing = true; }
    // The real pointer clicks into a box at x (its middle when negative).
    void ClickBox(int box, int x = -1, Qt::MouseButton button = Qt::LeftButton) {
        const TextBox* b = ui.Text1[box];
        ClickAt(b, QPoint(x < 0 ? b->width() / 2 : x, b->height() / 2), button);
    }
    // Puts texts into the four boxes as the program does and draws their grid.
    void SetAxis(const QStringList& texts) {
        for (int i = 0; i < 4; ++i) ui.Text1[i]->setText(texts[i]);
        w->Command6_Click();
    }
    QStringList Texts() const { return AxisBoxTexts(*w); }
};

TEST_F(AxisBoxTest, AClickIntoABoxSelectsItsDigitsAsTabDoes) {
    const char* typed[4] = {"-2", "-2", "2", "2"};
    for (int box = 0; box < 4; ++box) {
        const TextBox* b = ui.Text1[box];
        for (int x : {1, b->width() / 2, b->width() - 2}) {
            SCOPED_TRACE(testing::Message() << "box " << box << " clicked at x " << x);
            ClickBox((box + 1) % 4);  // the focus is elsewhere first
            ASSERT_FALSE(b->hasFocus());
            ClickBox(box, x);
            ASSERT_TRUE(b->hasFocus());
            EXPECT_EQ(b->selectedText(), QStringLiteral("50"));
            TypeText(QStringLiteral("2"));
            EXPECT_EQ(b->text(), QString::fromLatin1(typed[box]));
            SetAxis({"-50", "-50", "50", "50"});
        }
    }
}

TEST_F(AxisBoxTest, PastedTextKeepsItsDigitsAndTheRangeIsChecked) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_TRUE(clipboard->supportsSelection());

    // The middle button pastes the selection where it is pressed: the 5 of
    // "a5.x" after Ymin's "-2".
    SetAxis({"-50", "-2", "50", "50"});
    clipboard->setText(QStringLiteral("a5.x"), QClipboard::Selection);
    ClickBox(1, ui.Text1[1]->width() - 2, Qt::MiddleButton);
    EXPECT_EQ(Texts(), (QStringList{"-50", "-25", "50", "50"}));
    EXPECT_TRUE(ShowsOnlyGridOf(*w, Texts()));

    // A 7 after Xmax's "50" makes 507: out of range, all four boxes go back.
    SetAxis({"-50", "-20", "50", "50"});
    clipboard->setText(QStringLiteral("7"), QClipboard::Selection);
    ClickBox(2, ui.Text1[2]->width() - 2, Qt::MiddleButton);
    EXPECT_EQ(Texts(), (QStringList{"-50", "-50", "50", "50"}));
    EXPECT_TRUE(ShowsOnlyGridOf(*w, Texts()));

    // Ctrl+V over Ymax's digits, selected by the click.
    SetAxis({"-50", "-20", "50", "50"});
    clipboard->setText(QStringLiteral("x-3.y"), QClipboard::Clipboard);
    ClickBox(3);
    ASSERT_EQ(ui.Text1[3]->selectedText(), QStringLiteral("50"));
    PressKeys(QStringLiteral("ctrl+v"));
    EXPECT_EQ(Texts(), (QStringList{"-50", "-20", "50", "3"}));
    EXPECT_TRUE(ShowsOnlyGridOf(*w, Texts()));
}

}  // namespace
