#include "picture/HandOver.h"
#include "picture/PicEdgeFrm.h"

#include "core/MainFrm.h"
#include "picture/BackgroundImage.h"
#include "picture/PictureFile.h"
#include "picture/mdlFilter.h"
#include "platform/GradientButton.h"
#include "platform/PercentProgressBar.h"
#include "platform/Prompt.h"
#include "platform/ScreenMetrics.h"
#include "platform/Surface.h"
#include "platform/VerticalSlider.h"
#include "support/TestSupport.h"

#include "support/MainFrmControls.h"
#include "support/Pictures.h"
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace {

// P2's place in P1's client pixels (inside P1's border), as the hand-over counts it.
QRect PlaceInP1(MainFrm& main) {
    const int b = MainFrmControls(main).P1->BorderWidth();
    return MainFrmControls(main).P2->geometry().translated(-b, -b);
}

constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kMark = mdlFilter::MarkColour;

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1.
long StatusKb(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Starts the process's peak resident memory afresh from what it holds now.
bool ResetPeakMemory() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1 && clear.flush();
}

// Counts how often a widget is shown.
class ShowSpy : public QObject {
public:
    int shows = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) ++shows;
        return false;
    }
};

class PicEdgeFrmTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        main = std::make_unique<MainFrm>();
        main->setGeometry(100, 100, 701, 503);
        // The grid surface and the picture box on it.
        ui = MainFrmControls(*main);
        ui.P1->resize(600, 400);
        ui.P2->hide();
        BackgroundImage = BackgroundImageData{};
    }
    void TearDown() override { BackgroundImage = BackgroundImageData{}; }

    QString Save(const QImage& img, const QString& name = QStringLiteral("picture.bmp")) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(img.save(path, "BMP"));
        return path;
    }

    // Runs Load_Picture on a new window; body runs once the window is up and
    // the window's close box is used afterwards unless body closed it.
    bool Run(const QString& path, const std::function<void(PicEdgeFrm&)>& body) {
        PicEdgeFrm frm(main.get());
        bool ran = false;
        QTimer::singleShot(0, &frm, [&] {
            ran = true;
            EXPECT_TRUE(frm.isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), &frm);
            body(frm);
            if (frm.isVisible()) frm.close();
        });
        const bool result = frm.Load_Picture(path);
        EXPECT_TRUE(ran);
        // The main window takes what was handed back.
        if (result) {
            const QImage& drawing = frm.HandedOverDrawing();
            BackgroundImage.BackgroundDC = drawing;
            BackgroundImage.BackgroundWidth = drawing.width();
            BackgroundImage.BackgroundHeight = drawing.height();
            BackgroundImage.LoadedPicture = frm.LoadedPicture();
            TakeHandedOverPicture(*ui.P1, *ui.P2, drawing);
        }
        return result;
    }

    void Click(QWidget* w, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(w, b); }

    QTemporaryDir dir;
    ScriptedPrompt prompt;
    std::unique_ptr<MainFrm> main;
    MainFrmControls ui;  // the controls of main
    BackgroundImageData BackgroundImage;  // what the last hand-over gave the main window
};

}  // namespace

TEST_F(PicEdgeFrmTest, OpensCentredWithTheLayoutCaptionsAndDefaults) {
    const QString path = Save(Filled(100, 80, qRgb(10, 120, 30)));
    Run(path, [&](PicEdgeFrm& f) {
        SaveShot(&f, QStringLiteral("PicEdgeFrm_open"));
        EXPECT_EQ(f.objectName(), QStringLiteral("PicEdgeFrm"));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Picture Manipulator "));
        EXPECT_TRUE(f.isModal());
        EXPECT_EQ(f.size(), QSize(ScreenMetrics::TwipsToPixelsX(10305), ScreenMetrics::TwipsToPixelsY(6690)));
        EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
        // Centred over the main window's outer rectangle with its own inner size.
        const QRect mf = main->frameGeometry();
        EXPECT_LE(std::abs(f.frameGeometry().x() - (mf.x() + (mf.width() - f.width()) / 2.0)), 0.5);
        EXPECT_LE(std::abs(f.frameGeometry().y() - (mf.y() + (mf.height() - f.height()) / 2.0)), 0.5);

        struct Place {
            const char* name;
            const char* parent;
            int left, top, width, height;  // twips; width 0: not fixed
        } places[] = {
            {"Frame1", "PicEdgeFrm", 105, 120, 4200, 5130},
            {"Label3", "Frame1", 105, -30, 0, 0},
            {"SourceContainer", "Frame1", 90, 225, 3840, 4650},
            {"Source", "SourceContainer", 0, 0, 0, 0},
            {"SScrollH", "Frame1", 60, 4875, 3870, 150},
            {"SScrollV", "Frame1", 3930, 210, 150, 4665},
            {"Frame4", "PicEdgeFrm", 4335, 255, 1665, 4890},
            {"Label2", "Frame4", 135, 270, 0, 0},
            {"uRed", "Frame4", 135, 495, 0, 0},
            {"uGreen", "Frame4", 135, 810, 0, 0},
            {"uBlue", "Frame4", 135, 1125, 0, 0},
            {"Invert", "Frame4", 135, 1440, 0, 0},
            {"tslide", "Frame4", 135, 1800, 225, 1545},
            {"Label1", "Frame4", 405, 1875, 0, 0},
            {"Tol", "Frame4", 420, 2310, 0, 0},
            {"StartLineArt", "Frame4", 15, 3615, 1620, 420},
            {"StartEdgeDetect", "Frame4", 30, 4020, 1620, 420},
            {"cmdCopy", "Frame4", 30, 4425, 1620, 435},
            {"Frame2", "PicEdgeFrm", 6075, 120, 4200, 5130},
            {"Label4", "Frame2", 150, -30, 0, 0},
            {"PercentDone", "Frame2", 3510, -30, 0, 0},
            {"Picture1", "Frame2", 90, 210, 3840, 4650},
            {"Dest", "Picture1", 0, 0, 0, 0},
            {"DScrollH", "Frame2", 90, 4860, 3840, 150},
            {"DScrollV", "Frame2", 3915, 210, 150, 4650},
            {"cmdFilter(2)", "PicEdgeFrm", 195, 5250, 1380, 345},
            {"cmdFilter(1)", "PicEdgeFrm", 1815, 5250, 1050, 345},
            {"cmdFilter(0)", "PicEdgeFrm", 2865, 5250, 1080, 345},
            {"cmdUse", "PicEdgeFrm", 8535, 5310, 1605, 1200},
            {"prg1", "Picture2", 3465, 60, 3510, 210},
        };
        for (const Place& p : places) {
            SCOPED_TRACE(p.name);
            QWidget* w = f.findChild<QWidget*>(QLatin1String(p.name));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(p.parent));
            EXPECT_EQ(w->pos(), QPoint(ScreenMetrics::TwipsToPixelsX(p.left), ScreenMetrics::TwipsToPixelsY(p.top)));
            if (p.width) {
                EXPECT_EQ(w->size(), QSize(ScreenMetrics::TwipsToPixelsX(p.width), ScreenMetrics::TwipsToPixelsY(p.height)));
            }
        }
        EXPECT_EQ(f.Picture2->geometry(),
                  QRect(0, f.height() - ScreenMetrics::TwipsToPixelsY(300), f.width(), ScreenMetrics::TwipsToPixelsY(300)));

        struct Caption {
            QWidget* w;
            const char* text;
        } captions[] = {
            {f.Label3, "Original Picture"}, {f.Frame4, "Options:"},          {f.Label2, "Use:"},
            {f.uRed, "Red Values"},         {f.uGreen, "Green Values"},      {f.uBlue, "Blue Values"},
            {f.Invert, "Invert Image"},     {f.Label1, "Tolerance Level:"},  {f.Tol, "157"},
            {f.StartLineArt, "Line Draw"},  {f.StartEdgeDetect, "Edge Draw  "}, {f.cmdCopy, "Exact Copy"},
            {f.Label4, "Background Picture"}, {f.PercentDone, "100%"},       {f.cmdFilter[0], "Lighter"},
            {f.cmdFilter[1], "Darker"},     {f.cmdFilter[2], "Reset Image"}, {f.cmdUse, "Use this Background Picture"},
        };
        for (const Caption& c : captions) {
            QString text;
            if (auto* l = qobject_cast<QLabel*>(c.w)) text = l->text();
            if (auto* b = qobject_cast<QAbstractButton*>(c.w)) text = b->text();
            if (auto* g = qobject_cast<QGroupBox*>(c.w)) text = g->title();
            EXPECT_EQ(text, QLatin1String(c.text)) << c.w->objectName().toStdString();
        }

        EXPECT_TRUE(f.uRed->isChecked());
        EXPECT_TRUE(f.uGreen->isChecked());
        EXPECT_FALSE(f.uBlue->isChecked());
        EXPECT_FALSE(f.Invert->isChecked());
        EXPECT_EQ(f.tslide->minimum(), 0);
        EXPECT_EQ(f.tslide->maximum(), 255);
        EXPECT_EQ(f.tslide->Value(), 157);
        EXPECT_FALSE(f.prg1->isVisible());
        EXPECT_EQ(f.Cancelled, 1);
        EXPECT_TRUE(f.Tol->font().bold());
        EXPECT_EQ(f.Tol->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        EXPECT_TRUE(f.PercentDone->font().bold());
        EXPECT_EQ(f.PercentDone->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_TRUE(f.cmdUse->font().bold());
        EXPECT_EQ(f.cmdUse->palette().color(QPalette::Button), QColor(255, 192, 128));
        for (QPushButton* b : f.cmdFilter) EXPECT_EQ(b->palette().color(QPalette::Button), QColor(236, 233, 216));

        // The colours as drawn: window, grey view around the picture, the
        // picture at the view's top-left, the white empty drawing, the strip.
        const QImage shot = f.grab().toImage();
        const auto at = [&](QWidget* w, int x, int y) { return shot.pixel(w->mapTo(&f, QPoint(x, y))); };
        EXPECT_EQ(shot.pixel(2, 2), qRgb(192, 192, 255));
        EXPECT_EQ(at(f.SourceContainer, 200, 200), qRgb(224, 224, 224));
        EXPECT_EQ(at(f.SourceContainer, 0, 0), qRgb(10, 120, 30));
        EXPECT_EQ(at(f.SourceContainer, 99, 79), qRgb(10, 120, 30));
        EXPECT_EQ(at(f.Picture1, 50, 40), qRgb(255, 255, 255));
        EXPECT_EQ(at(f.Picture1, 200, 200), qRgb(224, 224, 224));
        EXPECT_EQ(at(f.Picture2, 2, 2), qRgb(128, 128, 255));
    });
}

TEST_F(PicEdgeFrmTest, ScrollBarRangesFollowThePictureSize) {
    struct Case {
        QSize picture;
        bool h, v;
        int hMax, hLarge, vMax, vLarge;
    } cases[] = {
        {{100, 80}, false, false, 0, 0, 0, 0},
        {{256, 310}, false, false, 0, 0, 0, 0},  // exactly the view
        {{400, 310}, true, false, 2160, 432, 0, 0},
        {{257, 311}, true, true, 15, 3, 15, 3},
        {{256, 2500}, false, true, 0, 0, 2190, 438},   // 32850 twips: counted in pixels
        {{2456, 20}, true, false, 2200, 440, 0, 0},    // 33000 twips: the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height());
        const QString path = Save(Filled(c.picture.width(), c.picture.height(), qRgb(0, 0, 0)));
        Run(path, [&](PicEdgeFrm& f) {
            ASSERT_EQ(f.Source->size(), c.picture);
            ASSERT_EQ(f.Dest->size(), c.picture);
            EXPECT_EQ(f.Source->pos(), QPoint(0, 0));
            for (QScrollBar* bar : {f.SScrollH, f.DScrollH}) {
                EXPECT_EQ(bar->isEnabled(), c.h);
                EXPECT_EQ(bar->value(), 0);
                if (c.h) {
                    EXPECT_EQ(bar->maximum(), c.hMax);
                    EXPECT_EQ(bar->pageStep(), c.hLarge);
                }
            }
            for (QScrollBar* bar : {f.SScrollV, f.DScrollV}) {
                EXPECT_EQ(bar->isEnabled(), c.v);
                EXPECT_EQ(bar->value(), 0);
                if (c.v) {
                    EXPECT_EQ(bar->maximum(), c.vMax);
                    EXPECT_EQ(bar->pageStep(), c.vLarge);
                }
            }
            // Scrolled to the end, the picture's far edge meets the view's;
            // the drawing's view does not move with it.
            if (c.h) {
                f.SScrollH->setValue(f.SScrollH->maximum());
                EXPECT_EQ(f.Source->x() + f.Source->width(), f.SourceContainer->width());
                EXPECT_EQ(f.Dest->x(), 0);
                f.DScrollH->setValue(f.DScrollH->maximum());
                EXPECT_EQ(f.Dest->x() + f.Dest->width(), f.Picture1->width());
            }
            if (c.v) {
                f.DScrollV->setValue(f.DScrollV->maximum());
                EXPECT_EQ(f.Dest->y() + f.Dest->height(), f.Picture1->height());
                EXPECT_EQ(f.Source->y(), 0);
            }
        });
    }
}

TEST_F(PicEdgeFrmTest, ScrollBarLargeChangeByMouseAndTheTwipsArithmetic) {
    const QString path = Save(Filled(400, 20, qRgb(0, 0, 0)));
    Run(path, [&](PicEdgeFrm& f) {
        // A click in the track right of the handle moves one large change.
        QTest::mouseClick(f.SScrollH, Qt::LeftButton, {}, QPoint(f.SScrollH->width() - 20, f.SScrollH->height() / 2));
        EXPECT_EQ(f.SScrollH->value(), 432);
        EXPECT_EQ(f.Source->x(), -ScreenMetrics::TwipsToPixelsX(432));
        EXPECT_EQ(f.DScrollH->value(), 0);
    });

    const auto r = PicEdgeFrm::ScrollRangeFor(400, 256, 12.0);  // a 120-DPI screen
    EXPECT_TRUE(r.enabled);
    EXPECT_FALSE(r.inPixels);
    EXPECT_EQ(r.max, 1728);
    EXPECT_EQ(r.largeChange, 346);  // 345.6
    EXPECT_EQ(PicEdgeFrm::ScrollRangeFor(256 + 2184, 256, 15.0).max, 32760);  // still fits in twips
    EXPECT_TRUE(PicEdgeFrm::ScrollRangeFor(256 + 2185, 256, 15.0).inPixels);
    EXPECT_EQ(PicEdgeFrm::ScrollRangeFor(256 + 2185, 256, 15.0).max, 2185);
}

TEST_F(PicEdgeFrmTest, EveryArrowClickMovesTheViewAtLeastOnePixel) {
    // 400 x 400 is counted in twips; 2456 x 2600 passes 32767 twips both ways
    // and is counted in pixels.
    struct Case {
        QSize picture;
        int stepH, stepV;  // the bars' small changes, in their units
    } cases[] = {{{400, 400}, 15, 150}, {{2456, 2600}, 1, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height());
        Run(Save(Filled(c.picture.width(), c.picture.height(), qRgb(0, 0, 0))), [&](PicEdgeFrm& f) {
            struct Bar {
                QScrollBar* bar;
                Surface* view;
                int step, pixels;  // small change and the pixels one click moves
            } bars[] = {{f.SScrollH, f.Source, c.stepH, 1}, {f.SScrollV, f.Source, c.stepV, 10},
                        {f.DScrollH, f.Dest, c.stepH, 1},   {f.DScrollV, f.Dest, c.stepV, 10}};
            for (const Bar& b : bars) {
                SCOPED_TRACE(b.bar->objectName().toStdString());
                ASSERT_TRUE(b.bar->isEnabled());
                EXPECT_EQ(b.bar->singleStep(), b.step);
                const bool horizontal = b.bar->orientation() == Qt::Horizontal;
                // The arrow at the far end of the bar, clicked with the mouse.
                const QPoint arrow = horizontal ? QPoint(b.bar->width() - 3, b.bar->height() / 2)
                                                : QPoint(b.bar->width() / 2, b.bar->height() - 3);
                for (int click = 1; click <= 3; ++click) {
                    QTest::mouseClick(b.bar, Qt::LeftButton, {}, arrow);
                    EXPECT_EQ(b.bar->value(), click * b.step);
                    EXPECT_EQ(horizontal ? b.view->x() : b.view->y(), -click * b.pixels);
                }
            }
        });
    }

    // On any screen a click moves at least one pixel, and the twips stay whole.
    for (double twipsPerPixel : {15.0, 12.0, 10.0, 1440.0 / 110, 1440.0 / 250, 288.0}) {
        SCOPED_TRACE(twipsPerPixel);
        for (int stated : {1, 150}) {
            const int step = PicEdgeFrm::SmallChangeFor(stated, false, twipsPerPixel);
            EXPECT_GE(step, stated);
            for (int k = 0; k < 200; ++k)
                ASSERT_GE(std::lround((k + 1) * step / twipsPerPixel), std::lround(k * step / twipsPerPixel) + 1) << k;
            EXPECT_GE(PicEdgeFrm::SmallChangeFor(stated, true, twipsPerPixel), 1);
        }
    }
    EXPECT_EQ(PicEdgeFrm::SmallChangeFor(1, false, 15.0), 15);
    EXPECT_EQ(PicEdgeFrm::SmallChangeFor(1, false, 1440.0 / 110), 14);
    EXPECT_EQ(PicEdgeFrm::SmallChangeFor(150, false, 15.0), 150);  // the vertical step as it was
    EXPECT_EQ(PicEdgeFrm::SmallChangeFor(150, true, 15.0), 10);
}

TEST_F(PicEdgeFrmTest, OneChannelStaysTickedAndTolFollowsTheSlider) {
    const QString path = Save(Filled(20, 20, qRgb(0, 0, 0)));
    Run(path, [&](PicEdgeFrm& f) {
        Click(f.uRed);
        EXPECT_FALSE(f.uRed->isChecked());
        Click(f.uGreen);  // the only one ticked
        EXPECT_TRUE(f.uGreen->isChecked());
        Click(f.uBlue);
        Click(f.uGreen);
        EXPECT_FALSE(f.uGreen->isChecked());
        Click(f.uBlue);
        EXPECT_TRUE(f.uBlue->isChecked());

        QTest::keyClick(f.tslide, Qt::Key_Up);
        EXPECT_EQ(f.Tol->text(), QStringLiteral("158"));
        QTest::keyClick(f.tslide, Qt::Key_End);
        EXPECT_EQ(f.tslide->Value(), 255);
        EXPECT_EQ(f.Tol->text(), QStringLiteral("255"));
        QTest::keyClick(f.tslide, Qt::Key_Home);
        EXPECT_EQ(f.Tol->text(), QStringLiteral("0"));
    });
}

TEST_F(PicEdgeFrmTest, LineDrawMarksDarkColumnsAndHandsThemOver) {
    QImage pic(3, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y) {
        pic.setPixel(0, y, qRgb(200, 100, 50));   // 150: marked
        pic.setPixel(1, y, qRgb(200, 120, 0));    // 160: not
        pic.setPixel(2, y, qRgb(157, 157, 255));  // 157: marked
    }
    const QString path = Save(pic);
    QList<int> progress;
    QStringList shownTexts;
    bool shownWhileRunning = true;
    const bool handed = Run(path, [&](PicEdgeFrm& f) {
        QObject::connect(f.prg1, &QProgressBar::valueChanged, [&](int v) {
            progress << v;
            shownTexts << f.prg1->text();
            shownWhileRunning = shownWhileRunning && f.prg1->isVisible() && !f.StartLineArt->isEnabled() &&
                                !f.StartEdgeDetect->isEnabled();
        });
        Click(f.StartLineArt);
        EXPECT_EQ(f.Cancelled, 0);
        EXPECT_TRUE(f.StartLineArt->isEnabled());
        EXPECT_TRUE(f.StartEdgeDetect->isEnabled());
        EXPECT_FALSE(f.prg1->isVisible());
        const QImage& d = f.Dest->Image();
        for (int y = 0; y < 4; ++y) {
            EXPECT_EQ(d.pixel(0, y), kMark);
            EXPECT_EQ(d.pixel(1, y), kWhite);
            EXPECT_EQ(d.pixel(2, y), kMark);
        }
        Click(f.cmdUse);
    });
    EXPECT_TRUE(handed);
    // Three columns are one strip: the progress shows once, after its last column.
    EXPECT_EQ(progress, (QList<int>{66}));
    EXPECT_EQ(shownTexts, (QStringList{QStringLiteral("66%")}));
    EXPECT_TRUE(shownWhileRunning);

    // Kept at full size after the window is gone, and 1 : 1 in P2, centred.
    ASSERT_EQ(BackgroundImage.BackgroundWidth, 3);
    ASSERT_EQ(BackgroundImage.BackgroundHeight, 4);
    EXPECT_EQ(BackgroundImage.BackgroundDC.pixel(0, 3), kMark);
    EXPECT_EQ(BackgroundImage.BackgroundDC.pixel(1, 3), kWhite);
    EXPECT_EQ(PlaceInP1(*main), QRect(298, 198, 3, 4));
    EXPECT_EQ(ui.P2->Image().pixel(2, 0), kMark);
    EXPECT_EQ(ui.P2->Image().pixel(1, 0), kWhite);
    EXPECT_FALSE(ui.P2->isVisible());  // the main window shows it
}

TEST_F(PicEdgeFrmTest, EveryKindLoadsDrawsAndHandsOverAsABmpDoes) {
    // One picture with dark and light columns, saved in every kind the
    // reader takes (lossless where the kind allows; the WebP at quality 100
    // is lossless), through Line Draw and the hand-over: what is handed over
    // and what P2 shows are the BMP's.
    QImage pic(30, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) pic.setPixel(x, y, x % 3 == 0 ? qRgb(20, 40, 60) : qRgb(230, 230, 230));
    struct Kind {
        const char* format;
        const char* name;
        int quality;
    } kinds[] = {{"BMP", "p.bmp", -1}, {"PNG", "p.png", -1}, {"WEBP", "p.webp", 100}, {"TIFF", "p.tif", -1},
                 {"PNG", "misnamed.jpg", -1}};
    QImage handedBmp, shownBmp;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const QString path = dir.filePath(QLatin1String(kind.name));
        ASSERT_TRUE(pic.save(path, kind.format, kind.quality));
        BackgroundImage = BackgroundImageData{};
        const bool handed = Run(path, [&](PicEdgeFrm& f) {
            EXPECT_EQ(f.Source->Image().pixel(0, 0), qRgb(20, 40, 60));
            EXPECT_EQ(f.Source->Image().pixel(1, 0), qRgb(230, 230, 230));
            Click(f.StartLineArt);
            Click(f.cmdUse);
        });
        ASSERT_TRUE(handed);
        ASSERT_EQ(BackgroundImage.BackgroundDC.size(), pic.size());
        EXPECT_EQ(BackgroundImage.BackgroundDC.pixel(0, 0), kMark);
        EXPECT_EQ(BackgroundImage.BackgroundDC.pixel(1, 0), kWhite);
        EXPECT_EQ(PlaceInP1(*main), QRect(285, 190, 30, 20));
        if (handedBmp.isNull()) {
            handedBmp = BackgroundImage.BackgroundDC.copy();
            shownBmp = ui.P2->Image().copy();
        } else {
            EXPECT_EQ(BackgroundImage.BackgroundDC, handedBmp);
            EXPECT_EQ(ui.P2->Image(), shownBmp);
        }
    }
}

TEST_F(PicEdgeFrmTest, EdgeDrawMarksAroundABlueSquare) {
    QImage pic = Filled(8, 8, qRgb(0, 0, 0));
    for (int y = 2; y <= 4; ++y)
        for (int x = 2; x <= 4; ++x) pic.setPixel(x, y, qRgb(0, 0, 255));
    const QString path = Save(pic);
    QList<int> progress;
    Run(path, [&](PicEdgeFrm& f) {
        QObject::connect(f.prg1, &QProgressBar::valueChanged, [&](int v) { progress << v; });
        Click(f.StartEdgeDetect);
        EXPECT_EQ(f.Cancelled, 0);
        EXPECT_FALSE(f.prg1->isVisible());
        const QImage& d = f.Dest->Image();
        int marked = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) marked += d.pixel(x, y) == kMark;
        EXPECT_EQ(marked, 11);
        EXPECT_EQ(d.pixel(2, 2), kMark);
        EXPECT_EQ(d.pixel(3, 3), kWhite);
        EXPECT_EQ(d.pixel(5, 2), kMark);
        EXPECT_EQ(d.pixel(2, 5), kMark);

        // Invert at T = 0: pixels equal to a neighbour above or to the left.
        Click(f.Invert);
        QTest::keyClick(f.tslide, Qt::Key_Home);
        Click(f.StartEdgeDetect);
        EXPECT_EQ(d.pixel(0, 3), kWhite);  // column 0 is never tested
        EXPECT_EQ(d.pixel(3, 3), kMark);
        EXPECT_EQ(d.pixel(7, 7), kMark);
        EXPECT_EQ(d.pixel(2, 2), kWhite);  // differs from both neighbours
    });
    // 100 * 7 / 8 after the one strip of both scans, shown once: the second
    // scan ends on the same value.
    EXPECT_EQ(progress, (QList<int>{87}));
}

TEST_F(PicEdgeFrmTest, ExactCopyOnMouseDownHandsOverTheBrightnessOfThatMoment) {
    const QString path = Save(Filled(20, 16, qRgb(10, 200, 250)));
    const bool handed = Run(path, [&](PicEdgeFrm& f) {
        Click(f.cmdFilter[0]);  // Lighter
        QTest::mousePress(f.cmdCopy, Qt::RightButton);
        EXPECT_EQ(f.Cancelled, 0);
        EXPECT_EQ(f.Dest->Image().pixel(19, 15), qRgb(42, 232, 255));
        QTest::mouseRelease(f.cmdCopy, Qt::RightButton);
        Click(f.cmdFilter[1]);  // Darker, after the copy
        EXPECT_EQ(f.Source->Image().pixel(0, 0), qRgb(10, 200, 223));
        EXPECT_EQ(f.Dest->Image().pixel(0, 0), qRgb(42, 232, 255));
        Click(f.cmdUse);
    });
    EXPECT_TRUE(handed);
    EXPECT_EQ(BackgroundImage.BackgroundDC.pixel(7, 7), qRgb(42, 232, 255));
    EXPECT_EQ(ui.P2->size(), QSize(20, 16));
}

TEST_F(PicEdgeFrmTest, BrightnessStepsResetAndSmallPictures) {
    struct Case {
        QSize size;
        QRgb lighter;
    } cases[] = {{{16, 16}, qRgb(42, 232, 255)}, {{15, 16}, qRgb(12, 202, 252)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.width());
        const QString path = Save(Filled(c.size.width(), c.size.height(), qRgb(10, 200, 250)));
        BackgroundImage.BackgroundWidth = 77;  // stands for an earlier hand-over
        QList<int> progress;
        const bool handed = Run(path, [&](PicEdgeFrm& f) {
            QObject::connect(f.prg1, &QProgressBar::valueChanged, [&](int v) { progress << v; });
            Click(f.StartLineArt);
            const QImage drawing = f.Dest->Image().copy();
            progress.clear();
            f.prg1->reset();  // so that the step's first value shows as a change
            Click(f.cmdFilter[0]);
            EXPECT_EQ(f.Source->Image().pixel(3, 3), c.lighter);
            EXPECT_FALSE(f.prg1->isVisible());
            Click(f.cmdFilter[1]);
            Click(f.cmdFilter[1]);
            Click(f.cmdFilter[2]);  // Reset Image
            EXPECT_EQ(f.Source->Image(), Filled(c.size.width(), c.size.height(), qRgb(10, 200, 250)));
            EXPECT_EQ(f.Dest->Image(), drawing);
            EXPECT_TRUE(prompt.Messages().isEmpty());
            f.Cancelled = 1;  // as if only brightness steps had run
            Click(f.cmdUse);
        });
        EXPECT_FALSE(handed);
        EXPECT_EQ(BackgroundImage.BackgroundWidth, 77);
        if (c.size.width() * c.size.height() < 256) {
            EXPECT_TRUE(progress.isEmpty());
        } else {
            EXPECT_FALSE(progress.isEmpty());
        }
    }
}

TEST_F(PicEdgeFrmTest, BrightnessStepsAloneHandNothingOver) {
    const QString path = Save(Filled(20, 20, qRgb(10, 200, 250)));
    const QRect before = ui.P2->geometry();
    const bool handed = Run(path, [&](PicEdgeFrm& f) {
        Click(f.cmdFilter[0]);
        Click(f.cmdFilter[1]);
        Click(f.cmdUse);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_FALSE(handed);
    EXPECT_TRUE(BackgroundImage.BackgroundDC.isNull());
    EXPECT_EQ(ui.P2->geometry(), before);
}

TEST_F(PicEdgeFrmTest, ResetOfAFileNoLongerReadableKeepsThePicture) {
    const QString path = Save(Filled(20, 20, qRgb(100, 100, 100)));
    Run(path, [&](PicEdgeFrm& f) {
        Click(f.cmdFilter[0]);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a picture any more");
        file.close();
        Click(f.cmdFilter[2]);
        ASSERT_EQ(prompt.Messages().size(), 1);
        EXPECT_EQ(prompt.Messages()[0].icon, MsgIconExclamation);
        EXPECT_FALSE(prompt.Messages()[0].text.isEmpty());
        EXPECT_EQ(f.Source->Image().pixel(5, 5), qRgb(132, 132, 132));
        EXPECT_FALSE(f.prg1->isVisible());
        // Still usable.
        Click(f.StartLineArt);
        EXPECT_EQ(f.Dest->Image().pixel(5, 5), kMark);
        QFile::remove(path);
        Click(f.cmdFilter[2]);
        EXPECT_EQ(prompt.Messages().size(), 2);
        EXPECT_TRUE(f.isVisible());
    });
}

TEST_F(PicEdgeFrmTest, ResetOfAFileCutShortWhileItIsReadKeepsThePicture) {
    QImage picture = Filled(1200, 900, qRgb(100, 100, 100));
    const QString path = Save(picture);
    Run(path, [&](PicEdgeFrm& f) {
        Click(f.cmdFilter[0]);
        PictureFile::SetBeforeReadHook([](const QString& p) { QFile::resize(p, 4096); });
        Click(f.cmdFilter[2]);
        PictureFile::SetBeforeReadHook({});
        ASSERT_EQ(prompt.Messages().size(), 1);
        EXPECT_EQ(prompt.Messages()[0].text,
                  QStringLiteral("The picture file could not be read again, so the picture stays as it is now."));
        EXPECT_EQ(f.Source->Image(), Filled(1200, 900, qRgb(132, 132, 132)));
        EXPECT_TRUE(f.isVisible());
    });
}

TEST_F(PicEdgeFrmTest, APictureAtTheDecodeLimitIsHeldNoMoreThanFourTimes) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "peak memory means nothing under AddressSanitizer: it keeps freed pictures in quarantine";
#endif
    if (!ResetPeakMemory() || StatusKb("VmHWM") < 0) GTEST_SKIP() << "this system cannot start the peak memory afresh";
    // A JPEG of 417 bytes claiming 8191 x 8191 pixels (just under the 256 MB
    // limit) and a GIF whose 1 x 1 frame lies on a see-through 8000 x 8000
    // screen (make_huge_claims.py).
    // And a 32-bit BMP of 8000 x 8000 black pixels, as large as its picture
    // (a sparse file: nothing is written).
    const QString bmp = dir.filePath(QStringLiteral("black.bmp"));
    {
        QByteArray header("BM", 2);
        const auto le = [&](quint32 v, int bytes) {
            for (int i = 0; i < bytes; ++i) header += char((v >> (8 * i)) & 255);
        };
        const quint32 pixels = 8000u * 8000u * 4u;
        le(54 + pixels, 4), le(0, 4), le(54, 4);                      // file header
        le(40, 4), le(8000, 4), le(8000, 4), le(1, 2), le(32, 2);      // info header
        le(0, 4), le(pixels, 4), le(2835, 4), le(2835, 4), le(0, 4), le(0, 4);
        QFile f(bmp);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(header), 54);
        ASSERT_TRUE(f.resize(54 + qint64(pixels)));
    }
    struct Case {
        QString file;
        QSize size;
        bool seeThrough;
    } files[] = {{TestDataPath(QStringLiteral("pictures/claim8191.jpg")), {8191, 8191}, false},
                 {TestDataPath(QStringLiteral("pictures/screen8000.gif")), {8000, 8000}, true},
                 {bmp, {8000, 8000}, false}};
    struct Steps {
        const char* what;
        std::function<void(PicEdgeFrm&)> run;
    } steps[] = {
        {"Exact Copy", [&](PicEdgeFrm& f) { QTest::mousePress(f.cmdCopy, Qt::LeftButton); }},
        {"Line Draw, Reset Image twice, Lighter, Exact Copy", [&](PicEdgeFrm& f) {
             Click(f.StartLineArt);
             Click(f.cmdFilter[2]);
             Click(f.cmdFilter[2]);
             Click(f.cmdFilter[0]);
             QTest::mousePress(f.cmdCopy, Qt::LeftButton);
         }},
    };
    for (const Case& c : files) {
        const double copyMB = double(c.size.width()) * c.size.height() * 4 / (1024 * 1024);
        const double slackMB = 40;  // the window, its fonts and the small P2
        for (const Steps& step : steps) {
            SCOPED_TRACE(testing::Message() << c.file.toStdString() << ": " << step.what);
            BackgroundImage = BackgroundImageData{};
            ASSERT_TRUE(ResetPeakMemory());
            const double before = StatusKb("VmRSS") / 1024.0;
            const bool handed = Run(c.file, [&](PicEdgeFrm& f) {
                ASSERT_EQ(f.Source->Image().size(), c.size);
                if (c.seeThrough) {
                    // The see-through screen comes out white, the frame green.
                    EXPECT_EQ(f.Source->Image().pixel(c.size.width() - 1, c.size.height() - 1), kWhite);
                    EXPECT_EQ(f.Source->Image().pixel(0, 0), qRgb(0, 255, 0));
                }
                step.run(f);
                Click(f.cmdUse);
            });
            const double peak = StatusKb("VmHWM") / 1024.0 - before;
            const double kept = StatusKb("VmRSS") / 1024.0 - before;
            EXPECT_TRUE(handed);
            EXPECT_EQ(BackgroundImage.BackgroundDC.size(), c.size);
            EXPECT_LE(peak, 4 * copyMB + slackMB) << "peak " << peak << " MB, one copy " << copyMB << " MB";
            // After the hand-over only the background picture and the picture
            // as loaded are kept.
            EXPECT_EQ(BackgroundImage.LoadedPicture.size(), c.size);
            EXPECT_LE(kept, 2 * copyMB + slackMB) << "kept " << kept << " MB";
            EXPECT_TRUE(prompt.Messages().isEmpty());
        }
    }
    BackgroundImage = BackgroundImageData{};
}

// Reset Image of a file that now holds a smaller picture: the drawing keeps
// its size, and a scan clears the part the picture no longer covers.
TEST_F(PicEdgeFrmTest, AScanAfterAResetToASmallerPictureClearsTheRest) {
    const QString path = Save(Filled(40, 30, qRgb(0, 0, 0)));
    Run(path, [&](PicEdgeFrm& f) {
        Click(f.StartLineArt);
        ASSERT_EQ(f.Dest->Image(), Filled(40, 30, kMark));
        ASSERT_TRUE(Filled(20, 10, qRgb(0, 0, 0)).save(path, "BMP"));
        Click(f.cmdFilter[2]);
        ASSERT_EQ(f.Source->Image().size(), QSize(20, 10));
        Click(f.StartLineArt);
        const QImage& d = f.Dest->Image();
        ASSERT_EQ(d.size(), QSize(40, 30));
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) ASSERT_EQ(d.pixel(x, y), x < 20 && y < 10 ? kMark : kWhite) << x << "," << y;
    });
}

TEST_F(PicEdgeFrmTest, CloseBoxHandsNothingOverAndTheNextWindowHasTheDefaults) {
    const QString path = Save(Filled(20, 20, qRgb(0, 0, 0)));
    const bool handed = Run(path, [&](PicEdgeFrm& f) {
        Click(f.uRed);
        Click(f.uBlue);
        Click(f.Invert);
        QTest::keyClick(f.tslide, Qt::Key_Home);
        Click(f.StartLineArt);
        EXPECT_EQ(f.Cancelled, 0);
        QTest::keyClick(&f, Qt::Key_Escape);  // not a way out
        EXPECT_TRUE(f.isVisible());
        f.close();
        EXPECT_EQ(f.Cancelled, 1);
    });
    EXPECT_FALSE(handed);
    EXPECT_TRUE(BackgroundImage.BackgroundDC.isNull());

    Run(path, [&](PicEdgeFrm& f) {
        EXPECT_TRUE(f.uRed->isChecked());
        EXPECT_TRUE(f.uGreen->isChecked());
        EXPECT_FALSE(f.uBlue->isChecked());
        EXPECT_FALSE(f.Invert->isChecked());
        EXPECT_EQ(f.tslide->Value(), 157);
        EXPECT_EQ(f.Tol->text(), QStringLiteral("157"));
        EXPECT_EQ(f.Cancelled, 1);
        EXPECT_EQ(f.Dest->Image().pixel(0, 0), kWhite);
    });
}

TEST_F(PicEdgeFrmTest, DamagedFilesAreReportedAndTheWindowStaysShut) {
    const char* files[] = {"empty.jpg",     "text.jpg",      "icon.bmp",       "drawing.png",   "truncated.jpg",
                           "badlzw.gif",    "truncated.gif", "huge.bmp",       "negheight.bmp", "truncated.bmp",
                           "truncated.png", "noend.png",     "truncated.webp", "truncated.tif", "hugeclaim.tif",
                           "hugeclaim.png"};
    const QString damaged = QStringLiteral("The picture could not be read. The file may be damaged, or it is not a BMP, "
                                           "JPEG, GIF, PNG, WebP or TIFF picture.");
    // A sound header claiming more pixels than the decoder takes is too large, not damaged.
    const QString tooLarge = QStringLiteral("The picture is too large to be decoded: its pixels would take more than "
                                            "the 256 MB a picture may take (64 megapixels, 8 bytes a pixel for a "
                                            "16-bit PNG).");
    for (const char* name : files) {
        SCOPED_TRACE(name);
        const bool large = QByteArray(name).startsWith("hugeclaim");
        prompt.Clear();
        PicEdgeFrm f(main.get());
        ShowSpy spy;
        f.installEventFilter(&spy);
        EXPECT_FALSE(f.Load_Picture(TestDataPath(QStringLiteral("pictures/") + QLatin1String(name))));
        EXPECT_EQ(spy.shows, 0);
        ASSERT_EQ(prompt.Messages().size(), 1);
        EXPECT_EQ(prompt.Messages()[0].icon, MsgIconExclamation);
        EXPECT_EQ(prompt.Messages()[0].title, QStringLiteral("Load Picture"));
        EXPECT_EQ(prompt.Messages()[0].text, large ? tooLarge : damaged);
        EXPECT_TRUE(f.HandedOverDrawing().isNull());
    }
    // A sound picture after them opens as usual.
    EXPECT_TRUE(Run(TestDataPath(QStringLiteral("pictures/good.gif")), [&](PicEdgeFrm& f) {
        EXPECT_EQ(f.Source->Image().pixel(1, 0), qRgb(0, 255, 0));
        QTest::mousePress(f.cmdCopy, Qt::LeftButton);
        QTest::mouseRelease(f.cmdCopy, Qt::LeftButton);
        Click(f.cmdUse);
    }));
}

TEST(PicEdgeFrmHandOver, SizesAndPlaces) {
    struct Case {
        int bw, bh, pw, ph;
        bool scaled;
        int w, h, left, top;
    } cases[] = {
        {1200, 600, 600, 400, true, 480, 240, 60, 80},
        {600, 800, 600, 400, true, 240, 320, 180, 40},
        {600, 400, 600, 400, false, 600, 400, 0, 0},  // fits exactly
        {601, 400, 600, 400, true, 480, 319, 60, 40},   // one pixel too wide
        {600, 401, 600, 400, true, 479, 320, 60, 40},   // one pixel too high
        {100, 50, 600, 400, false, 100, 50, 250, 175},
        // A very thin picture keeps at least one pixel across, so that it
        // shows and can be taken and sized on the grid.
        {3, 3000, 512, 483, true, 1, 386, 255, 48},
        {3000, 2, 512, 483, true, 410, 1, 51, 241},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bw << "x" << c.bh);
        const auto p = HandOver::Geometry(c.bw, c.bh, c.pw, c.ph);
        EXPECT_EQ(p.scaled, c.scaled);
        EXPECT_EQ(QRect(p.left, p.top, p.width, p.height), QRect(c.left, c.top, c.w, c.h));
    }
}

TEST_F(PicEdgeFrmTest, ALargePictureIsScaledSmoothlyIntoP2) {
    QImage stripes(1200, 600, QImage::Format_RGB32);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 1200; ++x) stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    const QString path = Save(stripes);
    ASSERT_TRUE(Run(path, [&](PicEdgeFrm& f) {
        QTest::mousePress(f.cmdCopy, Qt::LeftButton);
        Click(f.cmdUse);
    }));
    EXPECT_EQ(BackgroundImage.BackgroundDC, stripes);
    EXPECT_EQ(BackgroundImage.BackgroundWidth, 1200);
    ASSERT_EQ(PlaceInP1(*main), QRect(60, 80, 480, 240));
    // Each box pixel averages two and a half stripes: grey, never pure.
    const QImage& p2 = ui.P2->Image();
    for (int x = 0; x < 480; ++x) {
        const int g = qGreen(p2.pixel(x, 120));
        EXPECT_GT(g, 40) << x;
        EXPECT_LT(g, 215) << x;
    }

    // A new hand-over replaces it.
    ASSERT_TRUE(Run(Save(Filled(30, 20, qRgb(1, 2, 3)), QStringLiteral("small.bmp")), [&](PicEdgeFrm& f) {
        QTest::mousePress(f.cmdCopy, Qt::LeftButton);
        Click(f.cmdUse);
    }));
    EXPECT_EQ(BackgroundImage.BackgroundDC.size(), QSize(30, 20));
    EXPECT_EQ(PlaceInP1(*main), QRect(285, 190, 30, 20));
    EXPECT_EQ(ui.P2->Image().pixel(29, 19), qRgb(1, 2, 3));
}

TEST_F(PicEdgeFrmTest, HandOverFitsOneToOneOnlyWhenThePictureFitsP1) {
    struct Case {
        QSize picture;
        QRect p2;
    } cases[] = {
        {{600, 400}, {0, 0, 600, 400}},      // exactly P1's outer size: 1 : 1
        {{601, 400}, {60, 40, 480, 319}},    // one pixel too wide: 80 % of P1's width
        {{600, 401}, {60, 40, 479, 320}},    // one pixel too high: 80 % of its height
        {{600, 800}, {180, 40, 240, 320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height());
        QImage pic = Filled(c.picture.width(), c.picture.height(), qRgb(90, 60, 30));
        pic.setPixel(0, 0, qRgb(255, 0, 0));
        ASSERT_TRUE(Run(Save(pic), [&](PicEdgeFrm& f) {
            QTest::mousePress(f.cmdCopy, Qt::LeftButton);
            Click(f.cmdUse);
        }));
        EXPECT_EQ(BackgroundImage.BackgroundDC, pic);
        EXPECT_EQ(PlaceInP1(*main), c.p2);
        EXPECT_EQ(ui.P2->Image().size(), c.p2.size());
        if (c.p2.size() == c.picture) {
            EXPECT_EQ(ui.P2->Image(), pic);
        }
    }
}

// ---- While a scan runs ------------------------------------------------------

// The options are read between strips: a change made while the first strip's
// events run applies to every strip after it, and only to those.
TEST_F(PicEdgeFrmTest, OptionsChangedDuringAScanApplyFromTheNextStrip) {
    constexpr int W = 200, H = 5;
    static_assert(W > mdlFilter::StripColumns);
    // Line Draw: red and green average 100 (marked at 157); blue alone is 200.
    const QString grey = Save(Filled(W, H, qRgb(100, 100, 200)), QStringLiteral("grey.bmp"));
    // Edge Draw: columns alternate between black and red 1, no edge at 157.
    QImage stripes(W, H, QImage::Format_RGB32);
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y) stripes.setPixel(x, y, x % 2 ? qRgb(1, 0, 0) : qRgb(0, 0, 0));
    const QString striped = Save(stripes, QStringLiteral("stripes.bmp"));
    struct Case {
        const char* what;
        bool edge;
        std::function<void(PicEdgeFrm&)> change;
        bool markedBefore, markedAfter;  // column 100, row 2
    } cases[] = {
        {"slider to 0", false, [&](PicEdgeFrm& f) { QTest::keyClick(f.tslide, Qt::Key_Home); }, true, false},
        {"invert", false, [&](PicEdgeFrm& f) { Click(f.Invert); }, true, false},
        {"blue only", false,
         [&](PicEdgeFrm& f) {
             Click(f.uBlue);
             Click(f.uRed);
             Click(f.uGreen);
         },
         true, false},
        {"edge, slider to 0", true, [&](PicEdgeFrm& f) { QTest::keyClick(f.tslide, Qt::Key_Home); }, false, true},
        {"edge, invert", true, [&](PicEdgeFrm& f) { Click(f.Invert); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Run(c.edge ? striped : grey, [&](PicEdgeFrm& f) {
            bool sawScan = false;
            QTimer::singleShot(0, &f, [&] {
                // Everything but the two scan buttons is usable meanwhile.
                sawScan = f.Scanning() && !f.StartLineArt->isEnabled() && !f.StartEdgeDetect->isEnabled() &&
                          f.cmdCopy->isEnabled() && f.cmdUse->isEnabled() && f.cmdFilter[0]->isEnabled() &&
                          f.tslide->isEnabled() && f.Invert->isEnabled() && f.uRed->isEnabled();
                c.change(f);
            });
            Click(c.edge ? f.StartEdgeDetect : f.StartLineArt);
            EXPECT_TRUE(sawScan);
            const QImage& d = f.Dest->Image();
            for (int x = 1; x < W; ++x) {
                const bool before = x < mdlFilter::StripColumns;
                ASSERT_EQ(d.pixel(x, 2) == kMark, before ? c.markedBefore : c.markedAfter) << x;
            }
        });
    }
}

// The brightness buttons work on the picture the scan reads: pressed during
// a scan they wait until it has finished, then run in the order pressed.
TEST_F(PicEdgeFrmTest, BrightnessStepsPressedDuringAScanRunWhenItHasFinished) {
    const QString path = Save(Filled(200, 16, qRgb(150, 150, 150)));
    Run(path, [&](PicEdgeFrm& f) {
        QTimer::singleShot(0, &f, [&] {
            Click(f.cmdFilter[0]);  // Lighter: 182 would no longer be marked
            Click(f.cmdFilter[0]);
            Click(f.cmdFilter[2]);  // Reset Image
            Click(f.cmdFilter[1]);  // Darker
            EXPECT_TRUE(f.Scanning());
            EXPECT_EQ(f.PendingFilters(), (std::vector<int>{0, 0, 2, 1}));
            EXPECT_EQ(f.Source->Image(), Filled(200, 16, qRgb(150, 150, 150)));
        });
        Click(f.StartLineArt);
        EXPECT_EQ(f.Dest->Image(), Filled(200, 16, kMark));  // drawn from the picture as it was
        EXPECT_TRUE(f.PendingFilters().empty());
        EXPECT_EQ(f.Source->Image(), Filled(200, 16, qRgb(118, 118, 118)));
        EXPECT_TRUE(f.StartLineArt->isEnabled());
        EXPECT_FALSE(f.prg1->isVisible());
        // Once the scan is over they act at once again.
        Click(f.cmdFilter[0]);
        EXPECT_EQ(f.Source->Image(), Filled(200, 16, qRgb(150, 150, 150)));
    });
}

// Exact Copy pressed during a scan replaces the whole drawing with the
// picture; the scan then goes on over the copy, adding its marks.
TEST_F(PicEdgeFrmTest, ExactCopyDuringAScanKeepsTheCopyUnderTheLaterMarks) {
    QImage pic(300, 40, QImage::Format_RGB32);
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            pic.setPixel(x, y, (x + y) % 3 ? qRgb(200, 200, (x * 7) & 255) : qRgb(x % 256, y, 0));
    const QString path = Save(pic);
    for (bool edge : {false, true}) {
        SCOPED_TRACE(edge);
        const bool handed = Run(path, [&](PicEdgeFrm& f) {
            QTimer::singleShot(0, &f, [&] {
                QTest::mousePress(f.cmdCopy, Qt::LeftButton);
                QTest::mouseRelease(f.cmdCopy, Qt::LeftButton);
            });
            Click(edge ? f.StartEdgeDetect : f.StartLineArt);
            // What the drawing should be: the copy, with the marks of the
            // columns after the first strip over it.
            QImage marks;
            if (edge)
                mdlFilter::EdgeDraw(pic, marks, {});
            else
                mdlFilter::LineDraw(pic, marks, {});
            QImage want = pic.copy();
            for (int y = 0; y < pic.height(); ++y)
                for (int x = mdlFilter::StripColumns; x < pic.width(); ++x)
                    if (marks.pixel(x, y) == kMark) want.setPixel(x, y, kMark);
            EXPECT_EQ(f.Dest->Image(), want);
            EXPECT_EQ(f.Cancelled, 0);
            Click(f.cmdUse);
        });
        EXPECT_TRUE(handed);
    }
}

// The scan writes every pixel of the drawing once instead of clearing it
// first. What is on screen still sweeps from left to right over white: the
// part of the view the scan has not reached is white at every repaint, also
// after the view was scrolled, and the finished drawing is the whole new one.
TEST_F(PicEdgeFrmTest, ASecondScanSweepsOverWhiteAndReplacesEveryPixel) {
    QImage pic(700, 500, QImage::Format_RGB32);
    QRandomGenerator rng(3);
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x) pic.setPixel(x, y, qRgb(int(rng.bounded(256)), x % 256, y % 256));
    const QString path = Save(pic);
    Run(path, [&](PicEdgeFrm& f) {
        QTest::keyClick(f.tslide, Qt::Key_End);  // T = 255: everything marked
        Click(f.StartLineArt);
        ASSERT_EQ(f.Dest->Image(), Filled(700, 500, kMark));
        QTest::keyClick(f.tslide, Qt::Key_Home);
        QTest::keyClick(f.tslide, Qt::Key_Up);

        for (bool edge : {false, true}) {
            SCOPED_TRACE(edge);
            int repaints = 0;
            bool unreachedWhite = true;
            bool scrolled = false;
            QTimer::singleShot(0, &f, [&] {
                f.DScrollH->setValue(f.DScrollH->maximum() / 2);
                f.DScrollV->setValue(f.DScrollV->maximum());
                scrolled = true;
            });
            const auto conn = QObject::connect(f.prg1, &QProgressBar::valueChanged, [&](int v) {
                ++repaints;
                // The columns done so far: the strip whose last column gives
                // the progress shown (strips give values 9 apart and more).
                int done = 700;
                for (int k = 1; k * mdlFilter::StripColumns < 700; ++k)
                    if (100 * (k * mdlFilter::StripColumns - 1) / 700 == v) done = k * mdlFilter::StripColumns;
                const QRect visible = QRect(-f.Dest->x(), -f.Dest->y(), f.Picture1->width(), f.Picture1->height())
                                          .intersected(f.Dest->rect());
                for (int y = visible.top(); y <= visible.bottom(); ++y)
                    for (int x = std::max(done, visible.left()); x <= visible.right(); ++x)
                        if (f.Dest->Image().pixel(x, y) != kWhite) unreachedWhite = false;
            });
            f.prg1->reset();  // so that the first value shows as a change
            if (edge) {
                Click(f.Invert);  // marks the pixels like their neighbours: few at T = 1
                Click(f.StartEdgeDetect);
                Click(f.Invert);
            } else {
                Click(f.StartLineArt);
            }
            QObject::disconnect(conn);
            EXPECT_TRUE(scrolled);
            EXPECT_GE(repaints, 1);
            EXPECT_TRUE(unreachedWhite);
            QImage want;
            if (edge)
                mdlFilter::EdgeDraw(pic, want, {true, 1});
            else
                mdlFilter::LineDraw(pic, want, {true, true, false, false, 1});
            EXPECT_EQ(f.Dest->Image(), want);
            f.DScrollH->setValue(0);
            f.DScrollV->setValue(0);
        }
    });
}

TEST_F(PicEdgeFrmTest, UseDuringAScanHidesAtOnceAndTakesTheFinishedDrawing) {
    const QString path = Save(Filled(40, 6, qRgb(100, 100, 100)));
    const bool handed = Run(path, [&](PicEdgeFrm& f) {
        QTimer::singleShot(0, &f, [&] {
            Click(f.cmdUse);
            EXPECT_FALSE(f.isVisible());
            EXPECT_TRUE(f.Scanning());
            // The main window takes no input until the hand-over is done.
            Click(ui.Command2);
            EXPECT_TRUE(prompt.FileDialogs().isEmpty());
            EXPECT_FALSE(main->close());
        });
        Click(f.StartLineArt);
    });
    EXPECT_TRUE(handed);
    Click(ui.Command2);  // and takes it again afterwards
    EXPECT_EQ(prompt.FileDialogs().size(), 1);
    EXPECT_EQ(BackgroundImage.BackgroundDC, Filled(40, 6, kMark));
    EXPECT_EQ(ui.P2->Image(), Filled(40, 6, kMark));
}

TEST_F(PicEdgeFrmTest, ClosingDuringAScanHandsNothingOver) {
    const QString path = Save(Filled(200, 6, qRgb(100, 100, 100)));
    for (bool edge : {false, true}) {
        const bool handed = Run(path, [&](PicEdgeFrm& f) {
            QTimer::singleShot(0, &f, [&] {
                Click(f.cmdFilter[1]);  // waits for the scan, which the close ends
                f.close();
            });
            Click(edge ? f.StartEdgeDetect : f.StartLineArt);
            EXPECT_FALSE(f.Scanning());
            EXPECT_FALSE(f.isVisible());
            EXPECT_EQ(f.Source->Image().pixel(0, 0), qRgb(100, 100, 100));
            // The scan stopped after its first strip.
            EXPECT_EQ(f.Dest->Image().pixel(mdlFilter::StripColumns, 3), kWhite);
        });
        EXPECT_FALSE(handed);
        EXPECT_TRUE(BackgroundImage.BackgroundDC.isNull());
    }
}

TEST_F(PicEdgeFrmTest, AWindowDeletedDuringAScanIsNotTouchedAgain) {
    for (bool edge : {false, true}) {
        QPointer<PicEdgeFrm> f = new PicEdgeFrm(main.get());
        f->Source->SetPicture(Filled(300, 8, qRgb(100, 100, 100)));
        f->Dest->resize(f->Source->size());
        f->show();
        QTimer::singleShot(0, [&] {
            Click(f->cmdFilter[0]);  // a step waiting for the scan goes with the window
            delete f.data();
        });
        if (edge)
            f->StartEdgeDetect_Click();
        else
            f->StartLineArt_Click();
        EXPECT_TRUE(f.isNull());
    }
}
