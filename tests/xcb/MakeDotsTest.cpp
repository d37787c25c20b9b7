// Picture, "Make Dots from Picture..." with the real pointer on a real X
// server: the menu opened and its item clicked, the window worked by its
// slider and Create Lines, the new lines on the screen, and Undo.
#include "core/DotsFrm.h"
#include "platform/Surface.h"
#include "support/MainFrmProbe.h"
#include "support/Pictures.h"
#include "support/RealXMainWindowTest.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <cmath>

namespace {

class MakeDotsOnX : public RealXMainWindowTest {
protected:
    MakeDotsOnX() { windowSize = QSize(900, 640); }
};

}  // namespace

TEST_F(MakeDotsOnX, TheMenuItemOpensNothingWithoutAPicture) {
    ClickMenuItem("mnuPicture", ui.mnuMakeDots);
    EXPECT_TRUE(prompt.Windows().isEmpty());
    EXPECT_EQ(w->Document().LineCount(), 0);
}

TEST_F(MakeDotsOnX, TheMenuOpensTheWindowAndCreateLinesPutsTheLinesOnTheScreen) {
    PutPictureOnGrid(*w, LineDrawnHouse(), QRect(70, 70, 400, 300));
    ASSERT_TRUE(RealX::Sync());
    int drafted = 0;
    prompt.QueueWindow([&](QDialog& d) {
        auto& f = static_cast<DotsFrm&>(d);
        ASSERT_TRUE(RealX::WaitExposed(&f));
        f.optSourceMarked->setChecked(true);  // the house drawing's rooms and door as lines too
        // Fewer points: the slider's groove clicked left of its handle, a page at a time.
        const int before = f.sldPoints->value();
        ASSERT_TRUE(RealX::MoveTo(f.sldPoints, QPoint(3, f.sldPoints->height() / 2)));
        ASSERT_TRUE(RealX::Click());
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.sldPoints->value() < before; }, 3000));
        ASSERT_TRUE(RealX::Sync());
        drafted = f.Draft().points;
        RealX::SaveScreenShot(QStringLiteral("MakeDotsWindow"));
        ASSERT_TRUE(RealX::MoveTo(f.cmdCreateLines, f.cmdCreateLines->rect().center()));
        ASSERT_TRUE(RealX::Click());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); }, 3000));
    });
    ClickMenuItem("mnuPicture", ui.mnuMakeDots);
    ASSERT_EQ(prompt.Windows().size(), 1);
    EXPECT_EQ(prompt.Windows()[0].windowName, QStringLiteral("DotsFrm"));
    const int n = w->Document().LineCount();
    ASSERT_GE(n, 3);
    EXPECT_LT(w->Document().TotalPoints(), 150);  // the slider took a page off the 150
    EXPECT_EQ(w->Document().TotalPoints(), drafted);
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_TRUE(w->Document().BackgroundImage().Locked);  // the picture lies under the lines

    // The screen shows every new point as plotted.
    ASSERT_TRUE(RealX::Sync());
    RealX::SaveScreenShot(QStringLiteral("MakeDotsResult"));
    auto shown = [this](const Line& l) {
        const QImage screen = GridOnScreen();
        int plotted = 0;
        for (int i = 1; i <= l.Count(); ++i) {
            const QRgb c = screen.pixel(int(std::lround(l.PixelX[std::size_t(i)])), int(std::lround(l.PixelY[std::size_t(i)])));
            plotted += c == qRgb(0, 255, 0) || c == qRgb(255, 0, 0);
        }
        return plotted;
    };
    const Line first = w->Document().Lines()[1];
    EXPECT_EQ(shown(first), first.Count());

    // Edit, Undo takes them all back, on the screen too.
    EXPECT_EQ(MenuCaption(ui.mnuUndo), QStringLiteral("Undo Make Dots from Picture"));
    ClickMenuItem("mnuEdit", ui.mnuUndo);
    EXPECT_EQ(w->Document().LineCount(), 0);
    ASSERT_TRUE(RealX::Sync());
    EXPECT_EQ(shown(first), 0);
}
