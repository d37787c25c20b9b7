// The windows on a screen of device pixel ratio 2 (this test runs with
// QT_SCALE_FACTOR=2): the layout, the grid and the pictures keep their sizes
// in logical pixels, the twips arithmetic keeps 15 twips per pixel, and what
// is shown is each surface's picture at twice the size, nothing cut off.
#include "model/CoordinatesMod.h"
#include "core/DrawingMod.h"
#include "core/MainFrm.h"
#include "picture/PicEdgeFrm.h"
#include "platform/GradientButton.h"
#include "platform/Prompt.h"
#include "platform/ScreenMetrics.h"
#include "platform/Surface.h"
#include "platform/TwoStateButton.h"
#include "support/MainWindowTest.h"
#include "support/TestSupport.h"
#include "support/MainFrmProbe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>

namespace {

const PackedColor White = PackRGB(255, 255, 255);
const PackedColor Black = PackRGB(0, 0, 0);
const PackedColor GridBlue = PackRGB(192, 192, 255);

bool IsLabelInk(PackedColor c) {
    const QRgb q = UnpackToQRgb(c);
    return qBlue(q) > 150 && qRed(q) < 120 && qGreen(q) < 120;
}

// Where a surface's picture, drawn at twice its size into the grab, differs
// from the picture itself (empty when it is shown whole and exact).
std::string DifferenceAtDoubleSize(const QImage& grab, const Surface* surface, const QWidget* window) {
    const QImage& image = surface->Image();
    const QPoint at = surface->mapTo(window, QPoint(surface->BorderWidth(), surface->BorderWidth())) * 2;
    if (!grab.rect().contains(QRect(at, image.size() * 2)))
        return "the picture lies partly outside the grab";
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb want = image.pixel(x, y) | 0xFF000000u;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    if ((grab.pixel(at.x() + 2 * x + dx, at.y() + 2 * y + dy) | 0xFF000000u) != want)
                        return "pixel " + std::to_string(x) + "," + std::to_string(y);
        }
    return {};
}

class HighDpiTest : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
        MakeWindow();
    }
    PackedColor At(int x, int y) const { return ui.P1->Point(x, y); }
    int Runs(bool row, int at, int from, int to) const { return InkRuns(*ui.P1, White, row, at, from, to); }

};

}  // namespace

TEST_F(HighDpiTest, TheScreenHasRatioTwoAndFifteenTwipsPerPixel) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_DOUBLE_EQ(screen->devicePixelRatio(), 2.0);
    EXPECT_DOUBLE_EQ(screen->logicalDotsPerInchX(), 96.0);
    // The window opens whole on the screen.
    EXPECT_TRUE(screen->availableGeometry().contains(w->frameGeometry()))
        << screen->availableGeometry().width() << "x" << screen->availableGeometry().height();
    EXPECT_DOUBLE_EQ(w->devicePixelRatioF(), 2.0);
    EXPECT_DOUBLE_EQ(ScreenMetrics::TwipsPerPixelX(), 15.0);
    EXPECT_DOUBLE_EQ(ScreenMetrics::TwipsPerPixelY(), 15.0);
    EXPECT_EQ(ScreenMetrics::TwipsToPixelsX(10305), 687);
    EXPECT_EQ(ScreenMetrics::TwipsToPixelsY(6690), 446);
}

TEST_F(HighDpiTest, TheMainWindowKeepsItsLayoutInLogicalPixels) {
    EXPECT_EQ(ui.PBar->height(), 36);
    EXPECT_EQ(ui.Picture2->width(), 169);
    EXPECT_EQ(ui.Command1->geometry(), QRect(4, 4, 75, 28));
    EXPECT_EQ(ui.Command5->geometry(), QRect(463, 4, 71, 28));
    const QSize inner = ui.Client->size();
    EXPECT_EQ(ui.P1->geometry(), QRect(179, 46, inner.width() - 189, inner.height() - 56));
    // The grid surface's picture has one pixel per logical pixel.
    EXPECT_EQ(ui.P1->Image().size(), ui.P1->InnerSize());
    EXPECT_DOUBLE_EQ(ui.P1->Image().devicePixelRatio(), 1.0);
}

TEST_F(HighDpiTest, TheGridLiesOnTheSameLogicalPixelsAsAtRatioOne) {
    UseGrid540();
    ASSERT_EQ(ui.P1->Image().size(), QSize(536, 436));
    EXPECT_EQ(At(270, 100), Black);
    EXPECT_EQ(At(100, 220), Black);
    EXPECT_EQ(Runs(true, 30, 0, 535), 101);
    EXPECT_EQ(Runs(false, 278, 0, 435), 101);
    EXPECT_EQ(At(20, 30), GridBlue);
    EXPECT_EQ(At(520, 30), GridBlue);
    EXPECT_EQ(At(521, 30), White);
    EXPECT_EQ(At(278, 420), GridBlue);
    EXPECT_EQ(At(278, 421), White);

    // Every label shows in its own cell, the last ones of both axes included,
    // and no label ink lies anywhere else.
    const auto labels = DrawingMod::AxisLabels(ui.P1->OuterSize(), -50, 50, -50, 50);
    ASSERT_FALSE(labels.empty());
    QList<QRect> cells;
    for (const auto& l : labels) cells << QRect(l.x, l.y, 8 * int(l.text.size()) + 4, 17);
    for (int i = 0; i < int(labels.size()); ++i) {
        bool ink = false;
        const QRect c = cells[i] & QRect(QPoint(0, 0), ui.P1->Image().size());
        for (int y = c.top(); y <= c.bottom() && !ink; ++y)
            for (int x = c.left(); x <= c.right() && !ink; ++x) ink = IsLabelInk(At(x, y));
        EXPECT_TRUE(ink) << "label " << labels[i].text.toStdString() << " at " << labels[i].x << "," << labels[i].y;
    }
    int stray = 0;
    for (int y = 0; y < 436; ++y)
        for (int x = 0; x < 536; ++x)
            if (IsLabelInk(At(x, y)) &&
                std::none_of(cells.begin(), cells.end(), [&](const QRect& c) { return c.contains(x, y); }))
                ++stray;
    EXPECT_EQ(stray, 0);
}

TEST_F(HighDpiTest, AClickPlotsTheValueUnderItsLogicalPixel) {
    UseGrid540();
    StartStop();
    ClickGrid(100, 100);
    ClickGrid(200, 100);
    ASSERT_EQ(LineCount(w->Document().Lines()), 1);
    ASSERT_EQ(w->Document().Lines()[1].Count(), 2);
    EXPECT_EQ(w->Document().Lines()[1].ValueX[1], -34.0f);
    EXPECT_EQ(w->Document().Lines()[1].ValueY[1], 30.0f);
    EXPECT_EQ(w->Document().Lines()[1].ValueX[2], -14.0f);
    EXPECT_EQ(w->Document().Lines()[1].PixelX[1], 100.0f);
    EXPECT_EQ(At(100, 100), PackRGB(255, 0, 0));
    EXPECT_EQ(At(150, 100), PackRGB(255, 0, 0));  // the segment between them
}

TEST_F(HighDpiTest, TheWindowIsShownAtTwiceItsSizeWithTheWholeGrid) {
    UseGrid540();
    const QPixmap shot = w->grab();
    SaveShot(w.get(), QStringLiteral("highdpi-mainwindow"));
    EXPECT_DOUBLE_EQ(shot.devicePixelRatio(), 2.0);
    EXPECT_EQ(shot.size(), w->size() * 2);
    const QImage grab = shot.toImage();
    EXPECT_EQ(DifferenceAtDoubleSize(grab, ui.P1, w.get()), "");
}

TEST_F(HighDpiTest, ThePictureViewsAndTheHandOverKeepTheirLogicalSizes) {
    UseGrid540();
    QImage picture(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) picture.setPixel(x, y, qRgb(x % 256, y, (x / 10 + y / 10) % 2 ? 40 : 220));
    const QString path = dir.filePath(QStringLiteral("picture.bmp"));
    ASSERT_TRUE(picture.save(path, "BMP"));
    prompt.QueueFile(path);

    bool ran = false;
    QTimer::singleShot(0, w.get(), [&] {
        auto* f = qobject_cast<PicEdgeFrm*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        ran = true;
        // The layout in twips comes out at the pixel sizes of a 96 DPI screen.
        EXPECT_EQ(f->size(), QSize(687, 446));
        EXPECT_EQ(f->SourceContainer->size(), QSize(256, 310));
        EXPECT_EQ(f->Picture1->size(), QSize(256, 310));
        // The views hold the picture at its own size, one pixel per logical pixel.
        EXPECT_EQ(f->Source->size(), QSize(300, 200));
        EXPECT_EQ(f->Source->Image().size(), QSize(300, 200));
        EXPECT_EQ(f->Dest->size(), QSize(300, 200));
        // 44 pixels wider than the view: 660 twips to scroll; not taller.
        EXPECT_TRUE(f->SScrollH->isEnabled());
        EXPECT_EQ(f->SScrollH->maximum(), 660);
        EXPECT_FALSE(f->SScrollV->isEnabled());

        const QImage grab = f->grab().toImage();
        SaveShot(f, QStringLiteral("highdpi-manipulator"));
        EXPECT_EQ(grab.size(), f->size() * 2);
        // The view shows the picture's first 256 x 200 pixels, twice as large.
        const QPoint at = f->Source->mapTo(f, QPoint(0, 0)) * 2;
        int wrong = 0;
        for (int y = 0; y < 200; y += 3)
            for (int x = 0; x < 256; x += 3)
                if ((grab.pixel(at + QPoint(2 * x + 1, 2 * y + 1)) | 0xFF000000u) != picture.pixel(x, y)) ++wrong;
        EXPECT_EQ(wrong, 0);

        QTest::mouseClick(f->cmdCopy, Qt::LeftButton);
        QTest::mouseClick(f->cmdUse, Qt::LeftButton);
    });
    QTest::mouseClick(ui.Command2, Qt::LeftButton);
    ASSERT_TRUE(ran);

    // Fits the grid surface: one to one, centred inside its border, as at ratio 1.
    ASSERT_TRUE(ui.P2->isVisible());
    const int b = ui.P1->BorderWidth();
    EXPECT_EQ(ui.P2->geometry(), QRect(120 + b, 120 + b, 300, 200));
    EXPECT_EQ(ui.P2->Image(), picture);
    const QImage grab = w->grab().toImage();
    SaveShot(w.get(), QStringLiteral("highdpi-picture"));
    EXPECT_EQ(DifferenceAtDoubleSize(grab, ui.P2, w.get()), "");
}
