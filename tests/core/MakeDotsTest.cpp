// Picture, "Make Dots from Picture..." in the main window: the menu item
// follows the background picture, the window traces the picture as it lies
// on the grid, and Create Lines adds the lines after the picture's own as
// one undo step, drawn and listed as if plotted.
#include "core/DotsFrm.h"
#include "core/DrawingMod.h"
#include "core/MainFrm.h"
#include "model/CoordinateMapping.h"
#include "model/PictureHistory.h"
#include "picture/HandOver.h"
#include "picture/PicEdgeFrm.h"
#include "platform/Surface.h"
#include "support/MainFrmProbe.h"
#include "support/MainWindowTest.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

QImage White(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

struct Value {
    float x, y;
    bool operator==(const Value&) const = default;
};
std::vector<Value> ValuesOf(const Line& l) {
    std::vector<Value> v;
    for (int i = 1; i <= l.Count(); ++i) v.push_back({l.ValueX[std::size_t(i)], l.ValueY[std::size_t(i)]});
    return v;
}

class MakeDotsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MakeWindow();
        UseGrid540();  // sx = 5, sy = 4 on the default axis
    }

    // Picture, Make Dots from Picture... with `act` working the window while it is shown.
    void MakeDots(const std::function<void(DotsFrm&)>& act) {
        prompt.QueueWindow([act](QDialog& d) { act(static_cast<DotsFrm&>(d)); });
        ASSERT_TRUE(ui.mnuMakeDots->isEnabled());
        ui.mnuMakeDots->trigger();
    }
    static void CreateLines(DotsFrm& f) { QTest::mouseClick(f.cmdCreateLines, Qt::LeftButton); }
    // The same from the marked pixels, which give the house drawing's rooms and door as lines of their own.
    static void CreateMarkedLines(DotsFrm& f) {
        f.optSourceMarked->setChecked(true);
        CreateLines(f);
    }

    // The grid surface shows a point as plotted at the pixel position: its
    // circle's green fill, or the red of a segment that ends there.
    bool ShowsPlottedPoint(float px, float py) const {
        const PackedColor c = ui.P1->Point(DrawingMod::RoundPixel(px), DrawingMod::RoundPixel(py));
        return c == PackRGB(0, 255, 0) || c == PackRGB(255, 0, 0);
    }
};

}  // namespace

TEST_F(MakeDotsTest, TheMenuItemIsEnabledExactlyWhileAPictureIsLoaded) {
    EXPECT_FALSE(ui.mnuMakeDots->isEnabled());
    // Without a picture the command opens nothing.
    w->mnuMakeDots_Click();
    EXPECT_TRUE(prompt.Windows().isEmpty());

    PutPictureOnGrid(*w, LineDrawnHouse(), QRect(70, 70, 400, 300));
    struct Step {
        const char* name;
        std::function<void()> act;
    } steps[] = {
        {"loaded, on top of the grid", [] {}},
        {"locked", [this] { QTest::mouseClick(ui.Command3, Qt::LeftButton); }},
        {"hidden", [this] { QTest::mouseClick(ui.Command5, Qt::LeftButton); }},
        {"shown again", [this] { QTest::mouseClick(ui.Command5, Qt::LeftButton); }},
        {"unlocked", [this] { QTest::mouseClick(ui.Command3, Qt::LeftButton); }},
        {"File, New", [this] { ui.mnuFileNew->trigger(); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_TRUE(w->Document().BackgroundImage().Loaded);
        EXPECT_TRUE(ui.mnuMakeDots->isEnabled());
    }
    // A window that starts with no picture has it off again.
    MakeWindow();
    EXPECT_FALSE(ui.mnuMakeDots->isEnabled());
}

TEST_F(MakeDotsTest, CreateLinesAddsTheLinesAfterThePicturesOwnAsOneUndoStep) {
    PlotLine({QPoint(30, 30), QPoint(60, 30), QPoint(60, 60)});
    const LineList before = w->Document().Lines();
    const int stepsBefore = w->History().Count();
    PutPictureOnGrid(*w, LineDrawnHouse(), QRect(70, 70, 400, 300));
    QTest::mouseClick(ui.Command3, Qt::LeftButton);  // locked under the grid
    w->Document().MarkSaved();
    w->Document().SetChanged(false);
    ASSERT_FALSE(w->isWindowModified());
    std::vector<Line> drafted;
    MakeDots([&](DotsFrm& f) {
        f.optSourceMarked->setChecked(true);
        drafted = f.Draft().lines;
        CreateLines(f);
    });
    ASSERT_EQ(prompt.Windows().size(), 1);
    EXPECT_EQ(prompt.Windows()[0].windowName, QStringLiteral("DotsFrm"));
    EXPECT_TRUE(prompt.Messages().isEmpty());

    // The house's outline, its wall and door, after line 1 as it was.
    const LineList& lines = w->Document().Lines();
    const int n = w->Document().LineCount();
    ASSERT_GE(n, 1 + 3);
    EXPECT_EQ(n, 1 + int(drafted.size()));
    EXPECT_EQ(ValuesOf(lines[1]), ValuesOf(before[1]));
    int added = 0;
    for (int k = 2; k <= n; ++k) {
        const Line& l = lines[std::size_t(k)];
        added += l.Count();
        for (int i = 1; i <= l.Count(); ++i) {
            SCOPED_TRACE(testing::Message() << "line " << k << " point " << i);
            // Where the picture lies, with whole numbers (tolerance 2), drawn as plotted.
            EXPECT_GE(l.PixelX[std::size_t(i)], 68);
            EXPECT_LE(l.PixelX[std::size_t(i)], 470);
            EXPECT_GE(l.PixelY[std::size_t(i)], 68);
            EXPECT_LE(l.PixelY[std::size_t(i)], 370);
            EXPECT_EQ(l.ValueX[std::size_t(i)], std::round(l.ValueX[std::size_t(i)]));
            EXPECT_EQ(l.ValueY[std::size_t(i)], std::round(l.ValueY[std::size_t(i)]));
            EXPECT_TRUE(ShowsPlottedPoint(l.PixelX[std::size_t(i)], l.PixelY[std::size_t(i)]));
        }
    }
    EXPECT_LE(added, 150);  // a budget: each closed line's first point again at its end counts
    EXPECT_GT(added, 20);
    // Listed as plotted: every line in the drop-down, the first new one selected with its points.
    EXPECT_EQ(ui.Cbo->count(), n);
    EXPECT_TRUE(ui.Cbo->isEnabled());
    EXPECT_EQ(ui.Cbo->currentIndex(), 1);
    EXPECT_EQ(ui.cl1->count(), lines[2].Count());
    EXPECT_EQ(ui.lb1->text(), QStringLiteral("Total Coordinates %1").arg(3 + added));
    // Changed, unsaved work in the caption, one step on the history.
    EXPECT_TRUE(w->Document().Changed());
    EXPECT_TRUE(w->Document().HasUnsavedWork());
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_EQ(w->History().Count(), stepsBefore + 1);
    EXPECT_EQ(MenuCaption(ui.mnuUndo), QStringLiteral("Undo Make Dots from Picture"));

    // Undo takes every new line away at once, and the grid shows line 1 alone.
    const LineList made = lines;
    ui.mnuUndo->trigger();
    ASSERT_EQ(w->Document().LineCount(), 1);
    EXPECT_EQ(ValuesOf(w->Document().Lines()[1]), ValuesOf(before[1]));
    EXPECT_EQ(ui.Cbo->count(), 1);
    EXPECT_FALSE(w->isWindowModified());
    for (int k = 2; k <= n; ++k) EXPECT_FALSE(ShowsPlottedPoint(made[std::size_t(k)].PixelX[1], made[std::size_t(k)].PixelY[1]));
    EXPECT_TRUE(ShowsPlottedPoint(before[1].PixelX[1], before[1].PixelY[1]));
    EXPECT_EQ(MenuCaption(ui.mnuRedo), QStringLiteral("Redo Make Dots from Picture"));
    // Redo brings them back as they were made.
    ui.mnuRedo->trigger();
    ASSERT_EQ(w->Document().LineCount(), n);
    for (int k = 2; k <= n; ++k) {
        EXPECT_EQ(ValuesOf(w->Document().Lines()[std::size_t(k)]), ValuesOf(made[std::size_t(k)]));
        EXPECT_TRUE(ShowsPlottedPoint(made[std::size_t(k)].PixelX[1], made[std::size_t(k)].PixelY[1]));
    }
    EXPECT_TRUE(w->isWindowModified());
}

TEST_F(MakeDotsTest, CancelLeavesThePictureAsItWas) {
    PlotLine({QPoint(30, 30), QPoint(60, 30)});
    PutPictureOnGrid(*w, LineDrawnHouse(), QRect(70, 70, 400, 300));  // unlocked, on top of the grid
    w->Document().MarkSaved();
    w->Document().SetChanged(false);
    const LineList before = w->Document().Lines();
    const int steps = w->History().Count();
    const QImage grid = ui.P1->Image();
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        MakeDots([closeBox](DotsFrm& f) {
            if (closeBox)
                f.close();
            else
                QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
        });
        ASSERT_EQ(w->Document().LineCount(), 1);
        EXPECT_EQ(ValuesOf(w->Document().Lines()[1]), ValuesOf(before[1]));
        EXPECT_FALSE(w->Document().Changed());
        EXPECT_FALSE(w->isWindowModified());
        EXPECT_EQ(w->History().Count(), steps);
        EXPECT_FALSE(w->Document().BackgroundImage().Locked);
        EXPECT_TRUE(ui.P2->isVisible());
        EXPECT_EQ(ui.P1->Image(), grid);
    }
    EXPECT_EQ(prompt.Windows().size(), 2);
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST_F(MakeDotsTest, AnEmptyPictureGivesTheMessageAndChangesNothing) {
    PutPictureOnGrid(*w, White(400, 300), QRect(70, 70, 400, 300));
    w->Document().MarkSaved();
    int shownAfter = -1;
    MakeDots([&](DotsFrm& f) {
        CreateLines(f);
        shownAfter = f.isVisible();  // the window stays open for other choices
        QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
    });
    EXPECT_EQ(shownAfter, 1);
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].text, QStringLiteral("No outlines were found in the picture."));
    EXPECT_EQ(w->Document().LineCount(), 0);
    EXPECT_EQ(w->History().Count(), 0);
    EXPECT_FALSE(w->isWindowModified());
}

// The lines end plotting and lock a picture still on top of the grid, as
// plotting would; an empty line that Start Plotting opened stays last, for
// the next Start Plotting.
TEST_F(MakeDotsTest, CreateLinesWhilePlottingEndsPlottingAndLocksThePicture) {
    PlotLine({QPoint(30, 30), QPoint(60, 30)});
    PutPictureOnGrid(*w, LineDrawnHouse(), QRect(70, 70, 400, 300));
    StartStop();  // Start Plotting locks the picture and opens line 2
    ASSERT_TRUE(w->Document().Plotting());
    ASSERT_EQ(w->Document().LineCount(), 2);
    QTest::mouseClick(ui.Command3, Qt::LeftButton);  // the picture unlocked while plotting goes on
    ASSERT_FALSE(w->Document().BackgroundImage().Locked);
    MakeDots(CreateMarkedLines);
    EXPECT_FALSE(w->Document().Plotting());
    EXPECT_EQ(ui.Command4->Caption(), QStringLiteral("Start Plotting"));
    EXPECT_TRUE(w->Document().BackgroundImage().Locked);
    EXPECT_FALSE(ui.P2->isVisible());
    const int n = w->Document().LineCount();
    ASSERT_GT(n, 3);
    EXPECT_EQ(w->Document().Lines()[1].Count(), 2);
    for (int k = 2; k < n; ++k) EXPECT_GT(w->Document().Lines()[std::size_t(k)].Count(), 1) << k;
    EXPECT_EQ(w->Document().Lines()[std::size_t(n)].Count(), 0);
    // Start Plotting goes on in that empty line.
    StartStop();
    EXPECT_EQ(w->Document().LineCount(), n);
    QTest::mouseClick(ui.P1, Qt::LeftButton, {}, QPoint(500, 400));
    EXPECT_EQ(w->Document().Lines()[std::size_t(n)].Count(), 1);
    // Undo of the plotted point, then of the traced lines.
    StartStop();
    ui.mnuUndo->trigger();
    ui.mnuUndo->trigger();
    ASSERT_EQ(w->Document().LineCount(), 2);
    EXPECT_EQ(w->Document().Lines()[1].Count(), 2);
    EXPECT_EQ(w->Document().Lines()[2].Count(), 0);
}

// A picture larger than the grid lies on it at 80 % of its tighter side,
// as the hand-over puts it; each corner of a square in it gets the value a
// click where the corner shows gives, on the window's axis and tolerance.
TEST_F(MakeDotsTest, APictureScaledOntoTheGridGivesTheValuesOfClicksWhereItShows) {
    for (int i = 0; i < 4; ++i) ui.Text1[i]->setText(i < 2 ? QStringLiteral("-10") : QStringLiteral("10"));
    ui.P1->resize(540, 540);  // 25 pixels to a unit both ways
    w->Settings().PointTolerance = 0;  // one decimal place: a tenth is 2.5 pixels
    QTest::mouseClick(ui.Command6, Qt::LeftButton);
    const AxisRange r = w->LiveAxis();
    const GridGeometry g = GridGeometryOf(r, ui.P1->OuterSize());
    ASSERT_TRUE(g.valid);
    ASSERT_EQ(g.sx, 25);
    ASSERT_EQ(g.sy, 25);

    const QSize size(1500, 1100);
    const HandOver::Place place = HandOver::Geometry(size.width(), size.height(), ui.P1->OuterSize().width(),
                                                     ui.P1->OuterSize().height());
    ASSERT_TRUE(place.scaled);
    const double kx = double(place.width) / size.width(), ky = double(place.height) / size.height();
    // The square from (-4, 5) to (3, -2) where it shows, drawn into the picture there.
    const QPoint topLeft(int(PixelXOf(-4, r, g)), int(PixelYOf(5, r, g)));
    const QPoint bottomRight(int(PixelXOf(3, r, g)), int(PixelYOf(-2, r, g)));
    auto inPicture = [&](QPoint s) {
        return QPoint(int(std::lround((s.x() + 0.5 - place.left) / kx)), int(std::lround((s.y() + 0.5 - place.top) / ky)));
    };
    QImage picture = White(size.width(), size.height());
    {
        QPainter p(&picture);
        p.fillRect(QRect(inPicture(topLeft), inPicture(bottomRight)), Qt::black);
    }
    PutPictureOnGrid(*w, picture, place.Box());
    MakeDots([](DotsFrm& f) {
        f.optSourceMarked->setChecked(true);
        f.chkSmooth->setChecked(false);
        f.sldPoints->setValue(10);
        CreateLines(f);
    });
    ASSERT_EQ(w->Document().LineCount(), 1);
    const std::vector<Value> traced = ValuesOf(w->Document().Lines()[1]);

    // Clicks on the four corners where they show.
    PlotLine({topLeft, QPoint(bottomRight.x(), topLeft.y()), bottomRight, QPoint(topLeft.x(), bottomRight.y())});
    ASSERT_EQ(w->Document().LineCount(), 2);
    const std::vector<Value> clicked = ValuesOf(w->Document().Lines()[2]);
    ASSERT_EQ(clicked.size(), 4u);
    EXPECT_EQ(clicked[0], (Value{-4, 5}));
    for (const Value& corner : clicked)
        EXPECT_NE(std::find(traced.begin(), traced.end(), corner), traced.end()) << corner.x << ", " << corner.y;
    // The traced line starts at its top-left corner and runs clockwise.
    ASSERT_GE(traced.size(), 5u);
    EXPECT_EQ(traced.front(), clicked[0]);
    EXPECT_EQ(traced.back(), clicked[0]);
    EXPECT_EQ(traced[1].y, clicked[0].y);
    EXPECT_GT(traced[1].x, clicked[0].x);
}

TEST_F(MakeDotsTest, EveryValueIsSnappedToTheWindowsTolerance) {
    struct Case {
        int16_t tolerance;
        double step;
    } cases[] = {{0, 0.1}, {1, 0.5}, {2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tolerance);
        MakeWindow();
        w->Settings().PointTolerance = c.tolerance;
        PutPictureOnGrid(*w, LineDrawnHouse(), QRect(70, 70, 400, 300));
        MakeDots(CreateMarkedLines);
        ASSERT_GE(w->Document().LineCount(), 3);
        int offStep = 0, points = 0;
        for (int k = 1; k <= w->Document().LineCount(); ++k)
            for (const Value& v : ValuesOf(w->Document().Lines()[std::size_t(k)])) {
                ++points;
                for (const float x : {v.x, v.y}) offStep += std::abs(x / c.step - std::round(x / c.step)) > 1e-3;
            }
        EXPECT_GT(points, 20);
        EXPECT_EQ(offStep, 0);
    }
}

// The window is told how many points the picture has: the new lines fill
// the room left to 32767 points, and a message says what was left out.
TEST_F(MakeDotsTest, TheNewLinesKeepToThePicturesLimitOfPoints) {
    LineList full = EmptyLines();
    full.emplace_back();
    for (int i = 0; i < MaxPoints - 20; ++i) full.back().AddPoint(30, 30, -48, 47);
    w->Document().ReplaceLines(full);
    PutPictureOnGrid(*w, LineDrawnHouse(), QRect(70, 70, 400, 300));
    MakeDots(CreateMarkedLines);
    EXPECT_EQ(w->Document().TotalPoints(), MaxPoints);
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_TRUE(prompt.Messages()[0].text.startsWith(
        QStringLiteral("A picture can hold 32767 points, and this one has room for 20 more.")))
        << prompt.Messages()[0].text.toStdString();
}

// The window opens with the choices that made the last lines, kept in the
// settings file; a window cancelled keeps none of its changes.
TEST_F(MakeDotsTest, TheWindowOpensWithTheChoicesThatMadeTheLastLines) {
    settings.SettingsPath = dir.filePath(QStringLiteral("Dotwise.ini"));
    MakeWindow();
    PutPictureOnGrid(*w, LineDrawnHouse(), QRect(70, 70, 400, 300));
    MakeDots([](DotsFrm& f) {
        EXPECT_EQ(f.Chosen(), DotsChoices());
        f.optSourceMarked->setChecked(true);
        f.optTraceCentre->setChecked(true);
        f.sldPoints->setValue(300);
        CreateLines(f);
    });
    ASSERT_GT(w->Document().LineCount(), 0);
    MakeDots([](DotsFrm& f) {
        EXPECT_TRUE(f.optSourceMarked->isChecked());
        EXPECT_TRUE(f.optTraceCentre->isChecked());
        EXPECT_EQ(f.sldPoints->value(), 300);
        f.sldPoints->setValue(50);
        QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
    });
    MakeDots([](DotsFrm& f) {
        EXPECT_EQ(f.sldPoints->value(), 300);
        QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
    });
    EXPECT_EQ(prompt.Windows().size(), 3);
    // A new window of the program, on the same settings file, has them too.
    MakeWindow();
    PutPictureOnGrid(*w, LineDrawnHouse(), QRect(70, 70, 400, 300));
    MakeDots([](DotsFrm& f) {
        EXPECT_TRUE(f.optSourceMarked->isChecked());
        EXPECT_TRUE(f.optTraceCentre->isChecked());
        EXPECT_EQ(f.sldPoints->value(), 300);
    });
}

// Lines made for a classroom grid: asked first where the picture has lines,
// then the axis becomes the grid with the lines as one undo step, and the
// picture lies under them; No changes nothing.
TEST_F(MakeDotsTest, ClassroomGridLinesChangeTheAxisWithThemAsOneUndoStep) {
    PlotLine({QPoint(30, 30), QPoint(60, 30)});
    PutPictureOnGrid(*w, LineDrawnHouse(), QRect(70, 70, 400, 300));
    const AxisTexts before = w->Document().Axis();
    const int steps = w->History().Count();
    auto forGrid20 = [](DotsFrm& f) {
        f.cboGrid->setCurrentIndex(f.cboGrid->findData(QStringLiteral("20")));
        CreateLines(f);
    };
    prompt.QueueAnswer(MsgAnswer::No);
    MakeDots(forGrid20);
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].icon, MsgIcon::Question);
    EXPECT_EQ(w->Document().Axis(), before);
    EXPECT_EQ(w->Document().LineCount(), 1);
    EXPECT_EQ(w->History().Count(), steps);

    prompt.QueueAnswer(MsgAnswer::Yes);
    MakeDots(forGrid20);
    const AxisTexts grid{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("20"), QStringLiteral("20")};
    EXPECT_EQ(w->Document().Axis(), grid);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ui.Text1[i]->text(), i < 2 ? QStringLiteral("0") : QStringLiteral("20"));
    ASSERT_GE(w->Document().LineCount(), 2);
    EXPECT_EQ(w->History().Count(), steps + 1);
    for (int k = 2; k <= w->Document().LineCount(); ++k)
        for (const Value& v : ValuesOf(w->Document().Lines()[std::size_t(k)])) {
            EXPECT_GE(std::min(v.x, v.y), 1);
            EXPECT_LE(std::max(v.x, v.y), 19);
        }
    // The picture moved with its subject (the house, fitted into 1..19, so the
    // picture round it reaches further), its aspect kept, locked under the lines.
    const BackgroundImageData& b = w->Document().BackgroundImage();
    EXPECT_TRUE(b.Locked);
    const AxisRange r{0, 0, 20, 20};
    const GridGeometry g = GridGeometryOf(r, ui.P1->OuterSize());
    EXPECT_LE(b.Box.left(), PixelXOf(1, r, g) + 1);
    EXPECT_GE(b.Box.left() + b.Box.width(), PixelXOf(19, r, g) - 1);
    EXPECT_NE(b.Box, QRect(70, 70, 400, 300));
    // Square units on the grid: 400 x 300 pixels keep 4 : 3 in units.
    EXPECT_NEAR((b.Box.width() / double(g.sx)) / (b.Box.height() / double(g.sy)), 400.0 / 300, 0.02);

    ui.mnuUndo->trigger();
    EXPECT_EQ(w->Document().Axis(), before);
    EXPECT_EQ(w->Document().LineCount(), 1);
    ui.mnuRedo->trigger();
    EXPECT_EQ(w->Document().Axis(), grid);
}

// Fit Picture to Grid: aspect kept, a unit from the edges, centred; on top
// or locked; no undo step.
TEST_F(MakeDotsTest, FitPictureToGridFitsThePictureAUnitFromTheEdges) {
    QAction* fit = w->findChild<QAction*>(QStringLiteral("mnuFitPicture"));
    ASSERT_NE(fit, nullptr);
    ASSERT_FALSE(fit->isEnabled());  // no picture yet
    for (int i = 0; i < 4; ++i) ui.Text1[i]->setText(i < 2 ? QStringLiteral("-10") : QStringLiteral("10"));
    QTest::mouseClick(ui.Command6, Qt::LeftButton);
    PutPictureOnGrid(*w, White(300, 100), QRect(70, 70, 300, 100));
    ASSERT_TRUE(fit->isEnabled());
    const int steps = w->History().Count();
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "on top");
        if (locked) QTest::mouseClick(ui.Command3, Qt::LeftButton);
        fit->trigger();
        const AxisRange r = w->LiveAxis();
        const GridGeometry g = GridGeometryOf(r, ui.P1->OuterSize());
        const QRect box = w->Document().BackgroundImage().Box;
        // 3 : 1 fills the width -9..9, 6 units high round the middle.
        EXPECT_NEAR(box.left(), PixelXOf(-9, r, g), 1.5);
        EXPECT_NEAR(box.left() + box.width(), PixelXOf(9, r, g), 1.5);
        EXPECT_NEAR(box.top(), PixelYOf(3, r, g), 1.5);
        EXPECT_NEAR(box.top() + box.height(), PixelYOf(-3, r, g), 1.5);
        EXPECT_EQ(w->Document().BackgroundImage().Locked, locked);
        EXPECT_EQ(w->History().Count(), steps);
    }
}

// The subject is traced from the picture as it was loaded, transparency and
// all, though Exact Copy handed it over on white; where only the drawing
// came back (the picture opened from beside its document), the drawing is
// traced and the window says so.
TEST_F(MakeDotsTest, TheSubjectIsTracedFromThePictureAsLoadedAndOnlyTheDrawingIsTracedWithANote) {
    // An opaque white card of 2 : 1 with a black disc on it, on transparency:
    // on white only the disc shows.
    QImage card(320, 200, QImage::Format_ARGB32);
    card.fill(Qt::transparent);
    {
        QPainter p(&card);
        p.fillRect(QRect(40, 40, 240, 120), Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint(160, 100), 30, 30);
    }
    const QString file = dir.filePath(QStringLiteral("card.png"));
    ASSERT_TRUE(card.save(file, "PNG"));
    prompt.QueueFile(file, QStringLiteral("card.png"));
    QTimer::singleShot(0, w.get(), [] {
        auto* f = qobject_cast<PicEdgeFrm*>(QApplication::activeModalWidget());
        if (!f) {
            ADD_FAILURE() << "no picture manipulator";
            if (QWidget* m = QApplication::activeModalWidget()) m->close();
            return;
        }
        QTest::mousePress(f->cmdCopy, Qt::LeftButton);
        QTest::mouseRelease(f->cmdCopy, Qt::LeftButton);
        QTest::mouseClick(f->cmdUse, Qt::LeftButton);
    });
    QTest::mouseClick(ui.Command2, Qt::LeftButton);
    ASSERT_TRUE(w->Document().BackgroundImage().Loaded);
    // The drawing is on white, the picture as loaded keeps its transparency.
    ASSERT_EQ(qAlpha(w->Document().BackgroundImage().BackgroundDC.pixel(5, 5)), 255);
    ASSERT_EQ(qAlpha(w->Document().BackgroundImage().LoadedPicture.pixel(5, 5)), 0);

    // What Create Lines makes for the grid 0 to 20 from a picture, as the
    // window's choices trace it.
    const AxisRange grid{0, 0, 20, 20};
    auto traced = [&](const QImage& picture, DotsFrm& f) {
        mdlTrace::DotsPlacement place;
        place.placing = mdlTrace::Placing::Fit;
        place.surfaceOuter = ui.P1->OuterSize();
        place.range = grid;
        place.tolerance = w->Settings().PointTolerance;
        place.shortest = f.sldShortest->value();
        return mdlTrace::MakeDots(picture, f.Options(mdlTrace::UnitFor(picture.size(), place)), place).lines;
    };
    // The first line's width over its height, in units.
    auto aspect = [](const Line& l) {
        const std::vector<Value> v = ValuesOf(l);
        auto [x0, x1] = std::minmax_element(v.begin(), v.end(), [](Value a, Value b) { return a.x < b.x; });
        auto [y0, y1] = std::minmax_element(v.begin(), v.end(), [](Value a, Value b) { return a.y < b.y; });
        return (x1->x - x0->x) / std::max(0.5f, y1->y - y0->y);
    };
    auto forGrid20 = [](DotsFrm& f) { f.cboGrid->setCurrentIndex(f.cboGrid->findData(QStringLiteral("20"))); };

    std::vector<Line> fromFile;
    bool noteShown = true;
    MakeDots([&](DotsFrm& f) {
        ASSERT_TRUE(f.optSourceSubject->isChecked());
        forGrid20(f);
        noteShown = f.lblSourceNote->isVisibleTo(&f);
        fromFile = traced(QImage(file), f);
        CreateLines(f);
    });
    EXPECT_FALSE(noteShown);
    const int made = w->Document().LineCount();
    ASSERT_GE(made, 1);
    ASSERT_EQ(std::size_t(made), fromFile.size());
    for (int k = 1; k <= made; ++k)
        EXPECT_EQ(ValuesOf(w->Document().Lines()[std::size_t(k)]), ValuesOf(fromFile[std::size_t(k - 1)])) << "line " << k;
    // The card's outline, not the disc's.
    EXPECT_NEAR(aspect(w->Document().Lines()[1]), 2.0, 0.25);

    // Saved with the picture beside it and opened again: only the drawing is there.
    const QString doc = dir.filePath(QStringLiteral("card.crd"));
    prompt.QueueFile(doc, QStringLiteral("card.crd"));
    ui.mnuSave->trigger();
    ASSERT_TRUE(QFile::exists(doc + QStringLiteral(".png")));
    MakeWindow();
    UseGrid540();
    prompt.Clear();
    prompt.QueueFile(doc, QStringLiteral("card.crd"));
    ui.mnuFileOpen->trigger();
    const BackgroundImageData& opened = w->Document().BackgroundImage();
    ASSERT_TRUE(opened.Loaded);
    EXPECT_TRUE(opened.LoadedPicture.isNull());
    std::vector<Line> fromDrawing;
    QString note;
    MakeDots([&](DotsFrm& f) {
        forGrid20(f);
        noteShown = f.lblSourceNote->isVisibleTo(&f);
        note = f.lblSourceNote->text();
        fromDrawing = traced(opened.BackgroundDC, f);
        // The note is the subject's: the marked pixels are the drawing's anyway.
        f.optSourceMarked->setChecked(true);
        EXPECT_FALSE(f.lblSourceNote->isVisibleTo(&f));
        f.optSourceSubject->setChecked(true);
        CreateLines(f);
    });
    EXPECT_TRUE(noteShown);
    EXPECT_EQ(note, DotsFrm::DrawingOnlyText());
    ASSERT_EQ(w->Document().LineCount(), made + int(fromDrawing.size()));
    for (std::size_t k = 0; k < fromDrawing.size(); ++k)
        EXPECT_EQ(ValuesOf(w->Document().Lines()[std::size_t(made + 1) + k]), ValuesOf(fromDrawing[k])) << "line " << k;
    // On white the subject is the disc.
    EXPECT_NEAR(aspect(w->Document().Lines()[std::size_t(made + 1)]), 1.0, 0.2);
}
