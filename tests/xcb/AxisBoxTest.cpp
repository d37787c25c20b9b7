// The axis boxes with the real pointer and keyboard on a real X server: a
// click into a box, the middle button's paste of the X selection, Ctrl+V.
#include "model/CoordinatesMod.h"
#include "core/MainFrm.h"
#include "platform/TextBox.h"
#include "support/MainFrmProbe.h"
#include "support/RealX.h"

#include "support/MainFrmControls.h"
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <memory>

// Texts in failure messages as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class AxisBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        w = std::make_unique<MainFrm>();
        w->show();
        ASSERT_TRUE(RealX::WaitExposed(w.get()));
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    void TearDown() override { w.reset(); }

    // The real pointer clicks into a box at x (its middle when negative).
    void ClickBox(int box, int x = -1, Qt::MouseButton button = Qt::LeftButton) {
        const TextBox* b = MainFrmControls(*w).Text1[box];
        ASSERT_TRUE(RealX::MoveTo(b, QPoint(x < 0 ? b->width() / 2 : x, b->height() / 2)));
        ASSERT_TRUE(RealX::Click(button));
        ASSERT_TRUE(RealX::Sync());
    }
    void Keys(const QStringList& xdotoolArgs) {
        ASSERT_TRUE(RealX::Xdotool(xdotoolArgs));
        ASSERT_TRUE(RealX::Sync());
    }
    // Puts texts into the four boxes as the program does and draws their grid.
    void SetAxis(const QStringList& texts) {
        for (int i = 0; i < 4; ++i) MainFrmControls(*w).Text1[i]->setText(texts[i]);
        w->Command6_Click();
    }
    QStringList Texts() const { return AxisBoxTexts(*w); }

    std::unique_ptr<MainFrm> w;
};

TEST_F(AxisBoxTest, AClickIntoABoxSelectsItsDigitsAsTabDoes) {
    const char* typed[4] = {"-2", "-2", "2", "2"};
    for (int box = 0; box < 4; ++box) {
        const TextBox* b = MainFrmControls(*w).Text1[box];
        for (int x : {1, b->width() / 2, b->width() - 2}) {
            SCOPED_TRACE(testing::Message() << "box " << box << " clicked at x " << x);
            ClickBox((box + 1) % 4);  // the focus is elsewhere first
            ASSERT_FALSE(b->hasFocus());
            ClickBox(box, x);
            ASSERT_TRUE(b->hasFocus());
            EXPECT_EQ(b->selectedText(), QStringLiteral("50"));
            Keys({QStringLiteral("type"), QStringLiteral("2")});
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
    ClickBox(1, MainFrmControls(*w).Text1[1]->width() - 2, Qt::MiddleButton);
    EXPECT_EQ(Texts(), (QStringList{"-50", "-25", "50", "50"}));
    EXPECT_TRUE(ShowsOnlyGridOf(*w, Texts()));

    // A 7 after Xmax's "50" makes 507: out of range, all four boxes go back.
    SetAxis({"-50", "-20", "50", "50"});
    clipboard->setText(QStringLiteral("7"), QClipboard::Selection);
    ClickBox(2, MainFrmControls(*w).Text1[2]->width() - 2, Qt::MiddleButton);
    EXPECT_EQ(Texts(), (QStringList{"-50", "-50", "50", "50"}));
    EXPECT_TRUE(ShowsOnlyGridOf(*w, Texts()));

    // Ctrl+V over Ymax's digits, selected by the click.
    SetAxis({"-50", "-20", "50", "50"});
    clipboard->setText(QStringLiteral("x-3.y"), QClipboard::Clipboard);
    ClickBox(3);
    ASSERT_EQ(MainFrmControls(*w).Text1[3]->selectedText(), QStringLiteral("50"));
    Keys({QStringLiteral("key"), QStringLiteral("ctrl+v")});
    EXPECT_EQ(Texts(), (QStringList{"-50", "-20", "50", "3"}));
    EXPECT_TRUE(ShowsOnlyGridOf(*w, Texts()));
}

}  // namespace
