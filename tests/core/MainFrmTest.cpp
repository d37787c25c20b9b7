// The main window driven through its real controls: layout, axis boxes,
// grid drawing, plotting and undo.
#include "model/CoordinatesMod.h"
#include "model/CoordinateMapping.h"
#include "core/DrawingMod.h"
#include "core/MainFrm.h"
#include "model/NumberText.h"
#include "platform/CollapsibleFrame.h"
#include "platform/GradientButton.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "platform/TextBox.h"
#include "platform/TwoStateButton.h"
#include "support/MainWindowTest.h"
#include "support/TestSupport.h"
#include "support/MainFrmProbe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const PackedColor White = PackRGB(255, 255, 255);
const PackedColor Black = PackRGB(0, 0, 0);
const PackedColor Green = PackRGB(0, 255, 0);
const PackedColor Red = PackRGB(255, 0, 0);
const PackedColor Blue = PackRGB(0, 0, 255);
const PackedColor GridBlue = PackRGB(192, 192, 255);

class MainFrmTest : public MainWindowTest {
protected:
    void SetUp() override {
        MakeWindow();
        UseGrid540();
    }
    void TearDown() override { w.reset(); }

    // The grid surface of UseGrid540 has 540 x 440 outer pixels: W = 500,
    // H = 400, and with the default range sx = 5, sy = 4, the origin at (270, 220).
    void Plot(std::initializer_list<QPoint> points) {
        for (const QPoint& p : points) ClickGrid(p.x(), p.y());
    }
    void Focus(int box) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(ui.Text1[box], &in);
    }
    void Type(int box, Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(ui.Text1[box], key, mods); }
    // A real mouse press and release inside an axis box, at x (its middle when negative).
    void ClickBox(int box, int x = -1) {
        QLineEdit* b = ui.Text1[box];
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(x < 0 ? b->width() / 2 : x, b->height() / 2));
    }
    // Puts texts into the four boxes as the program does and draws their grid.
    void SetAxis(const QStringList& texts) {
        for (int i = 0; i < 4; ++i) ui.Text1[i]->setText(texts[i]);
        QTest::mouseClick(ui.Command6, Qt::LeftButton);
    }
    // The grid surface shows the empty grid of the range the texts give, and nothing else.
    ::testing::AssertionResult ShowsOnlyGridOf(const QStringList& texts) const {
        if (::ShowsOnlyGridOf(*w, texts)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "P1 is not the grid of " << texts.join(u' ').toStdString();
    }
    QStringList Texts() const { return AxisBoxTexts(*w); }
    QStringList Points() const { return PointItems(*w); }
    QStringList Entries() const { return LineEntries(*w); }
    PackedColor At(int x, int y) const { return ui.P1->Point(x, y); }
    // Number of separate runs of non-white pixels along a row or column of P1.
    int Runs(bool row, int at, int from, int to) const { return InkRuns(*ui.P1, White, row, at, from, to); }
    bool HasLabelInk(QRect r) const {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb c = UnpackToQRgb(At(x, y));
                if (qBlue(c) > 150 && qRed(c) < 120 && qGreen(c) < 120) return true;
            }
        return false;
    }

};

TEST_F(MainFrmTest, OpensWithTheControlsOfTheDesign) {
    EXPECT_EQ(Caption(*w), QStringLiteral("Dotwise - Untitled"));
    EXPECT_EQ(ui.PBar->height(), 36);
    EXPECT_EQ(ui.Picture2->width(), 169);
    EXPECT_EQ(ui.Picture2->y(), 36);
    EXPECT_EQ(ui.Command1->geometry(), QRect(4, 4, 75, 28));
    EXPECT_EQ(ui.Command2->geometry(), QRect(294, 4, 102, 28));
    EXPECT_EQ(ui.Command3->geometry(), QRect(396, 4, 67, 28));
    EXPECT_EQ(ui.Command5->geometry(), QRect(463, 4, 71, 28));
    EXPECT_EQ(ui.Command1->focusPolicy(), Qt::NoFocus);  // works on mouse-down only
    EXPECT_FALSE(ui.Command3->isEnabled());
    EXPECT_FALSE(ui.Command5->isEnabled());
    EXPECT_EQ(ui.Command3->toolTip(), QStringLiteral("Lock the picture position "));
    EXPECT_EQ(ui.Command5->toolTip(), QStringLiteral("Show/Hide the backgound picture"));
    EXPECT_EQ(ui.xF1[0]->geometry(), QRect(8, 12, 149, 121));
    // The Plotting frame sits below the Axis frame with the same gap as above it.
    EXPECT_EQ(ui.xF1[1]->geometry(), QRect(8, 145, 149, 314));
    const int maxLength[4] = {4, 4, 3, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ui.Text1[i]->objectName(), QStringLiteral("Text1(%1)").arg(i));
        EXPECT_EQ(ui.Text1[i]->MaxLength(), maxLength[i]);
        EXPECT_EQ(ui.Text1[i]->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }
    EXPECT_EQ(Texts(), (QStringList{"-50", "-50", "50", "50"}));
    EXPECT_EQ(ui.Command4->Caption(), QStringLiteral("Start Plotting"));
    EXPECT_EQ(ui.Command4->BackColor(), QColor(239, 215, 103));
    EXPECT_TRUE(ui.Command4->font().bold());
    for (QWidget* c : {static_cast<QWidget*>(ui.Cbo), static_cast<QWidget*>(ui.cl1),
                       static_cast<QWidget*>(ui.cmd1), static_cast<QWidget*>(ui.cmd2)})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_EQ(ui.cl1->toolTip(), QStringLiteral("Double Click to Edit"));
    EXPECT_EQ(ui.P1->BorderWidth(), 2);
    EXPECT_EQ(ui.P2->parentWidget(), ui.P1);
    EXPECT_EQ(ui.XProg1->parentWidget(), ui.P1);
    EXPECT_TRUE(ui.P2->isHidden());
    EXPECT_TRUE(ui.XProg1->isHidden());
    EXPECT_EQ(ui.XProg1->maximum(), 1000);

    // The grid surface keeps a 10-pixel margin in the window's inner area.
    w->resize(800, 600);
    const QSize inner = ui.Client->size();
    EXPECT_EQ(ui.P1->geometry(), QRect(179, 46, inner.width() - 189, inner.height() - 56));
    // The margins show the window's gradient, the panels theirs.
    EXPECT_EQ(ui.Client->Point(0, 0), PackRGB(129, 168, 225));
    EXPECT_EQ(ui.Picture2->Point(0, 0), PackRGB(25, 71, 152));
    EXPECT_EQ(ui.PBar->Point(0, 0), PackRGB(129, 168, 225));
    SaveShot(w.get(), QStringLiteral("mainwindow"));
}

TEST_F(MainFrmTest, MenusReadAsWritten) {
    QStringList got;
    for (QAction* menu : w->menuBar()->actions()) {
        QStringList items;
        for (QAction* a : menu->menu()->actions()) items << (a->isSeparator() ? QStringLiteral("-") : MenuCaption(a));
        got << MenuCaption(menu) + QStringLiteral(": ") + items.join(QStringLiteral("|"));
    }
    EXPECT_EQ(got, (QStringList{
                       "File: New|Open...|Recent Pictures|-|Save|Save as...|Keep Picture with Document|-|PDF Worksheet...|Print Preview...|"
                       "Print...|-|Exit",
                       "Edit: Undo|Redo|-|Add Point...|Edit Point...|Insert Point After|Delete Point|Split Line Here|"
                       "Join with Next Line|Line Colour and Name...|-|Settings...",
                       "Export: Send Coordinates to Clipboard|Send Coordinates  to a Text File|Send Coordinates to MS Word|"
                       "Send Coordinates to a PDF Worksheet...|Activity Page for Pupils...|Save Picture as Image...",
                       "Picture: Make Dots from Picture...|Fit Picture to Grid",
                       "View: Snap Points as You Plot|Show Line Colours",
                       "Help: Instructions for use...|User Guide|-|About this program...",
                   }));
    // Every menu and item has a letter of its own: Alt and the letter reach it.
    QStringList letters;
    for (QAction* menu : w->menuBar()->actions()) {
        letters << QKeySequence::mnemonic(menu->text()).toString();
        QStringList inMenu;
        for (QAction* a : menu->menu()->actions()) {
            if (a->isSeparator()) continue;
            const QString key = QKeySequence::mnemonic(a->text()).toString();
            EXPECT_FALSE(key.isEmpty()) << a->text().toStdString();
            EXPECT_FALSE(inMenu.contains(key)) << a->text().toStdString();
            inMenu << key;
        }
    }
    EXPECT_EQ(letters, (QStringList{"Alt+F", "Alt+E", "Alt+X", "Alt+P", "Alt+V", "Alt+H"}));
    ui.mnuAbout->trigger();
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].title, QStringLiteral("About this program..."));
    EXPECT_TRUE(prompt.Messages()[0].text.contains(QStringLiteral("Dotwise")));
    EXPECT_TRUE(prompt.Messages()[0].text.contains(QStringLiteral(DOTWISE_VERSION)));
}

TEST_F(MainFrmTest, DefaultGridHasOneLinePerUnitAxesThroughTheOriginAndLabelSteps) {
    // Y axis at x = 270 and X axis at y = 220.
    EXPECT_EQ(At(270, 100), Black);
    EXPECT_EQ(At(100, 220), Black);
    // 101 vertical lines along a row clear of labels, 101 horizontal ones down a column.
    EXPECT_EQ(Runs(true, 30, 0, 535), 101);
    EXPECT_EQ(Runs(false, 278, 0, 435), 101);
    EXPECT_EQ(At(25, 30), GridBlue);
    EXPECT_EQ(At(278, 24), GridBlue);
    EXPECT_EQ(At(22, 30), White);
    // Grid edges: the first line on the left and top, the last at 520 and 420.
    EXPECT_EQ(At(20, 30), GridBlue);
    EXPECT_EQ(At(520, 30), GridBlue);
    EXPECT_EQ(At(521, 30), White);
    EXPECT_EQ(At(278, 420), GridBlue);
    EXPECT_EQ(At(278, 421), White);
    // X labels every 5 units on the X axis ("-45" at x = 35), Y labels every
    // 10 units left of the Y axis ("40" at y = 50, none for 45 at y = 30).
    EXPECT_TRUE(HasLabelInk(QRect(36, 222, 20, 13)));
    EXPECT_TRUE(HasLabelInk(QRect(251, 51, 15, 13)));
    EXPECT_FALSE(HasLabelInk(QRect(251, 31, 15, 13)));
}

TEST(DrawingModGrid, LabelsFollowTheScaleOfEachAxis) {
    struct Case {
        float xmin, xmax, ymin, ymax;
        int xStep, yStep;
        int yAxisX;
    };
    const Case cases[] = {
        {-50, 50, -50, 50, 5, 10, 270},     // sx 5, sy 4
        {-10, 10, -10, 10, 2, 5, 270},      // sx 25, sy 20 -> 2; sy 20 -> 2 as well? see below
        {-100, 100, -50, 50, 10, 10, 270},  // sx 2.5
        {0, 100, -50, 50, 5, 10, 20},       // the Y axis on the left edge, its labels at x = 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xmin << ".." << c.xmax);
        const float sx = 500 / (c.xmax - c.xmin), sy = 400 / (c.ymax - c.ymin);
        const int yStep = sy < 5 ? 10 : (sy < 20 ? 5 : 2);
        ASSERT_EQ(c.xStep, sx < 5 ? 10 : (sx < 20 ? 5 : 2));
        const auto labels = DrawingMod::AxisLabels(QSize(540, 440), c.xmin, c.xmax, c.ymin, c.ymax);
        const int yCount = int(std::lround(c.ymax - c.ymin)) / yStep + 1;
        const int xCount = int(std::lround(c.xmax - c.xmin)) / c.xStep + 1;
        ASSERT_EQ(int(labels.size()), yCount + xCount);
        for (int i = 0; i < yCount; ++i) {
            EXPECT_EQ(labels[i].text, NumberText(c.ymax - float(i * yStep)));
            EXPECT_EQ(labels[i].x, c.yAxisX - 20);
            EXPECT_EQ(labels[i].y, DrawingMod::RoundPixel(double(sy) * (i * yStep) + 10));
        }
        for (int i = 0; i < xCount; ++i) {
            const auto& l = labels[yCount + i];
            EXPECT_EQ(l.text, NumberText(c.xmin + float(i * c.xStep)));
            EXPECT_EQ(l.x, DrawingMod::RoundPixel(double(sx) * (i * c.xStep) + 10));
            EXPECT_EQ(l.y, DrawingMod::RoundPixel(double(sy) * std::fabs(c.ymax) + 20));
        }

        Surface s;
        s.resize(540, 440);
        s.SetBackColor(Qt::white);
        DrawingMod::DrawAxisGrid(s, s.OuterSize(), c.xmin, c.xmax, c.ymin, c.ymax, false);
        EXPECT_EQ(s.Point(c.yAxisX, 100), Black);
    }
    // The default range's origin carries a "0" from both axes.
    const auto labels = DrawingMod::AxisLabels(QSize(540, 440), -50, 50, -50, 50);
    EXPECT_EQ(std::count_if(labels.begin(), labels.end(), [](const auto& l) { return l.text == "0"; }), 2);
}

TEST(DrawingModGrid, RoundsHalvesToEven) {
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {7, 7}};
    for (auto [v, want] : cases) EXPECT_EQ(DrawingMod::RoundPixel(v), want) << v;
}

TEST(DrawingModGrid, NoScaleDrawsNoGridInsteadOfFailing) {
    Surface s;
    s.resize(540, 440);
    s.SetBackColor(Qt::white);
    DrawingMod::DrawAxisGrid(s, s.OuterSize(), 0, 0, -50, 50, false);
    EXPECT_EQ(s.Point(270, 220), White);
    EXPECT_TRUE(DrawingMod::AxisLabels(s.OuterSize(), 0, 0, -50, 50).empty());
}

TEST_F(MainFrmTest, ThreeClicksMakeOneLineOfThreeJoinedPoints) {
    StartStop();
    EXPECT_EQ(ui.Command4->Caption(), QStringLiteral("Stop Plotting"));
    EXPECT_TRUE(w->Document().Plotting());
    EXPECT_TRUE(w->Document().Changed());
    EXPECT_EQ(Entries(), QStringList{"Line 1"});
    EXPECT_FALSE(ui.Cbo->isEnabled());
    Plot({{100, 100}, {200, 100}, {200, 200}});
    EXPECT_EQ(ui.lb1->text(), QStringLiteral("Total Coordinates 3"));
    StartStop();
    EXPECT_EQ(ui.Command4->Caption(), QStringLiteral("Start Plotting"));
    EXPECT_FALSE(w->Document().Plotting());
    EXPECT_TRUE(ui.Cbo->isEnabled());
    EXPECT_TRUE(ui.cl1->isEnabled());
    EXPECT_TRUE(ui.cmd2->isEnabled());
    EXPECT_FALSE(ui.cmd1->isEnabled());

    ASSERT_EQ(LineCount(w->Document().Lines()), 1);
    const Line& ln = w->Document().Lines()[1];
    ASSERT_EQ(ln.Count(), 3);
    EXPECT_EQ(ln.PixelX[2], 200.0f);
    EXPECT_EQ(ln.ValueX[1], -34.0f);
    EXPECT_EQ(ln.ValueY[3], 5.0f);
    EXPECT_EQ(Points(), (QStringList{"(-34,30)", "(-14,30)", "(-14,5)"}));
    // Green discs with red rims, joined by red segments.
    for (QPoint p : {QPoint(100, 100), QPoint(200, 100), QPoint(200, 200)}) {
        EXPECT_EQ(At(p.x() + 1, p.y() + 1), Green);
        EXPECT_EQ(At(p.x() - 3, p.y() + 1), Red);
    }
    EXPECT_EQ(At(150, 100), Red);
    EXPECT_EQ(At(200, 150), Red);
    EXPECT_NE(At(150, 150), Red);
}

TEST_F(MainFrmTest, StartingAgainReusesAnEmptyLastLine) {
    StartStop();
    StartStop();
    StartStop();
    EXPECT_EQ(LineCount(w->Document().Lines()), 1);
    EXPECT_EQ(Entries(), QStringList{"Line 1"});
    EXPECT_EQ(ui.Cbo->currentIndex(), 0);
    EXPECT_TRUE(ui.Cbo->isEnabled());
    EXPECT_TRUE(ui.cl1->isEnabled());
    Plot({{100, 100}});
    StartStop();
    StartStop();
    EXPECT_EQ(Entries(), (QStringList{"Line 1", "Line 2"}));
    EXPECT_EQ(ui.Cbo->currentIndex(), 1);
    EXPECT_FALSE(ui.cmd2->isEnabled());
}

// While plotting goes on into a reused empty line, the line list can be used
// to look at another line; a point plotted then goes into the last line, and
// the point list shows that line with it, not the line looked at.
TEST_F(MainFrmTest, APointPlottedWhileAnotherLineIsShownShowsInItsOwnLine) {
    StartStop();
    Plot({{100, 100}, {150, 100}});
    StartStop();
    StartStop();
    StartStop();  // Line 2 stays without points
    StartStop();  // and is plotted on again, the lists enabled
    ASSERT_TRUE(ui.Cbo->isEnabled());
    ASSERT_EQ(ui.Cbo->currentIndex(), 1);
    QTest::keyClick(ui.Cbo, Qt::Key_Up);
    ASSERT_EQ(ui.Cbo->currentIndex(), 0);
    EXPECT_EQ(Points(), (QStringList{"(-34,30)", "(-24,30)"}));

    Plot({{200, 200}});
    const LineList& lines = w->Document().Lines();
    ASSERT_EQ(LineCount(lines), 2);
    EXPECT_EQ(lines[1].Count(), 2);
    ASSERT_EQ(lines[2].Count(), 1);
    EXPECT_EQ(ui.Cbo->currentIndex(), 1);
    EXPECT_EQ(Points(), QStringList{"(-14,5)"});
    Plot({{250, 200}});
    EXPECT_EQ(Points(), (QStringList{"(-14,5)", "(-4,5)"}));
    // Line 1 looked at again shows its own two points.
    QTest::keyClick(ui.Cbo, Qt::Key_Up);
    EXPECT_EQ(Points(), (QStringList{"(-34,30)", "(-24,30)"}));
}

TEST_F(MainFrmTest, RightAndMiddleClicksUndoAcrossLines) {
    StartStop();
    Plot({{100, 100}, {150, 100}});
    StartStop();
    StartStop();
    Plot({{100, 300}, {150, 300}, {200, 300}});
    StartStop();
    ClickGrid(10, 10, Qt::RightButton);
    EXPECT_EQ(w->Document().Lines()[2].Count(), 2);
    EXPECT_EQ(At(201, 301), White);  // the removed point is gone from the grid
    EXPECT_EQ(At(151, 301), Green);
    EXPECT_EQ(ui.lb1->text(), QStringLiteral("Total Coordinates 4"));
    ClickGrid(10, 10, Qt::RightButton);
    ClickGrid(10, 10, Qt::RightButton);
    EXPECT_EQ(LineCount(w->Document().Lines()), 2);
    EXPECT_EQ(w->Document().Lines()[2].Count(), 0);
    // The next undo drops the empty line 2 and the last point of line 1.
    ClickGrid(10, 10, Qt::RightButton);
    ASSERT_EQ(LineCount(w->Document().Lines()), 1);
    EXPECT_EQ(w->Document().Lines()[1].Count(), 1);
    EXPECT_EQ(Entries(), QStringList{"Line 1"});
    EXPECT_EQ(ui.Cbo->currentIndex(), 0);
    EXPECT_EQ(Points(), QStringList{"(-34,30)"});
    ClickGrid(10, 10, Qt::MiddleButton);
    EXPECT_EQ(w->Document().Lines()[1].Count(), 0);
    EXPECT_EQ(ui.lb1->text(), QStringLiteral("Total Coordinates 0"));
    ClickGrid(10, 10, Qt::MiddleButton);
    EXPECT_EQ(LineCount(w->Document().Lines()), 0);
    EXPECT_EQ(ui.Cbo->count(), 0);
    EXPECT_EQ(ui.cl1->count(), 0);
    ClickGrid(10, 10, Qt::RightButton);  // nothing left to undo
    EXPECT_EQ(w->Document().Lines().size(), 1u);
}

TEST_F(MainFrmTest, LeftClickAfterUndoRemovedEveryLineOpensLineOne) {
    StartStop();
    Plot({{100, 100}});
    ClickGrid(10, 10, Qt::RightButton);
    ClickGrid(10, 10, Qt::RightButton);
    ASSERT_EQ(LineCount(w->Document().Lines()), 0);
    ASSERT_TRUE(w->Document().Plotting());
    Plot({{200, 100}});
    ASSERT_EQ(LineCount(w->Document().Lines()), 1);
    EXPECT_EQ(w->Document().Lines()[1].Count(), 1);
    EXPECT_EQ(Entries(), QStringList{"Line 1"});
    EXPECT_EQ(Points(), QStringList{"(-14,30)"});
}

TEST_F(MainFrmTest, ClickValueIsSnappedWhileTheCircleStaysAtTheClick) {
    StartStop();
    Plot({{273, 220}, {272, 220}});  // the values 0.6 and 0.4 on the X axis
    EXPECT_EQ(Points(), (QStringList{"(1,0)", "(0,0)"}));
    EXPECT_EQ(w->Document().Lines()[1].ValueX[1], 1.0f);
    EXPECT_EQ(w->Document().Lines()[1].PixelX[1], 273.0f);
    EXPECT_EQ(At(275, 220), Red);  // the right rim of the circle round x = 273

    // One decimal place keeps the value as clicked.
    w->Settings().PointTolerance = 0;
    Plot({{273, 220}});
    EXPECT_EQ(Points().back(), QStringLiteral("(0.6,0)"));
    w->Settings().PointTolerance = 2;
}

TEST_F(MainFrmTest, LeftClicksWhileNotPlottingAddNothing) {
    Plot({{100, 100}});
    EXPECT_EQ(LineCount(w->Document().Lines()), 0);
    EXPECT_FALSE(w->Document().Changed());
    EXPECT_NE(At(100, 100), Green);
}

TEST_F(MainFrmTest, RedrawWhilePlottingStopsAndDrawsInBlue) {
    StartStop();
    Plot({{100, 100}, {150, 100}});
    QTest::mouseClick(ui.Command6, Qt::LeftButton);
    EXPECT_FALSE(w->Document().Plotting());
    EXPECT_EQ(ui.Command4->Caption(), QStringLiteral("Start Plotting"));
    EXPECT_FALSE(ui.Command4->isChecked());
    EXPECT_TRUE(ui.cmd2->isEnabled());
    EXPECT_TRUE(ui.Cbo->isEnabled());
    EXPECT_EQ(At(97, 101), Blue);
    EXPECT_EQ(At(125, 100), Blue);
    EXPECT_EQ(At(101, 101), Green);
    EXPECT_EQ(ui.lb1->text(), QStringLiteral("Total Coordinates 2"));
}

TEST_F(MainFrmTest, ResizeReplacesPointsOnlyWhenSnapping) {
    StartStop();
    Plot({{102, 101}});  // value (-34, 30) with whole numbers
    StartStop();
    w->Settings().PointTolerance = 0;
    w->resize(1000, 700);
    EXPECT_EQ(w->Document().Lines()[1].PixelX[1], 102.0f);
    EXPECT_EQ(w->Document().Lines()[1].PixelY[1], 101.0f);
    w->Settings().PointTolerance = 2;
    w->resize(1100, 760);
    const QString want = ValueToPixelText(-34, 30, w->LiveAxis(), ui.P1->OuterSize());
    float px = 0, py = 0;
    ASSERT_TRUE(ReadPair(want, px, py));
    EXPECT_EQ(w->Document().Lines()[1].PixelX[1], px);
    EXPECT_EQ(w->Document().Lines()[1].PixelY[1], py);
    EXPECT_EQ(At(DrawingMod::RoundPixel(px), DrawingMod::RoundPixel(py)), Green);
}

TEST_F(MainFrmTest, WindowDoesNotShrinkBelowItsMinimum) {
    w->resize(300, 200);
    EXPECT_EQ(w->frameGeometry().width(), 559);
    EXPECT_EQ(w->frameGeometry().height(), 557);
    w->resize(700, 300);
    EXPECT_EQ(w->width(), 700);
    EXPECT_EQ(w->frameGeometry().height(), 557);
}

TEST_F(MainFrmTest, WindowDoesNotGrowPastTheDesktop) {
    QRect desktop;
    for (const QScreen* s : QGuiApplication::screens()) desktop |= s->availableGeometry();
    ASSERT_GE(desktop.width(), 620);
    ASSERT_GE(desktop.height(), 580);
    QSize largestLaidOut;
    QObject::connect(ui.Client, &Surface::Resized, w.get(),
                     [&] { largestLaidOut = largestLaidOut.expandedTo(ui.Client->size()); });
    // A resize by the window system (a window manager, xdotool windowsize) is
    // snapped back before the panels and the grid are laid out at that size.
    w->windowHandle()->resize(32000, 32000);
    QTest::qWait(0);
    EXPECT_EQ(w->frameGeometry().size(), desktop.size());
    EXPECT_EQ(w->windowHandle()->size(), w->size());
    EXPECT_LE(largestLaidOut.width(), desktop.width());
    EXPECT_LE(largestLaidOut.height(), desktop.height());
    EXPECT_EQ(ui.Client->Image().size(), ui.Client->size());
    // The program's own resizes are snapped in the Resize event, each side on
    // its own: the other stays as asked.
    const QSize frame = w->frameGeometry().size() - w->size();
    w->resize(620, desktop.height() + 300);
    EXPECT_EQ(w->frameGeometry().size(), QSize(620 + frame.width(), desktop.height()));
    w->resize(desktop.width() + 1, 580);
    EXPECT_EQ(w->frameGeometry().size(), QSize(desktop.width(), 580 + frame.height()));
    // The grid follows the snapped size.
    const QSize inner = ui.Client->size();
    EXPECT_EQ(ui.P1->geometry(), QRect(179, 46, inner.width() - 189, inner.height() - 56));
}

TEST_F(MainFrmTest, TypingIntoXmaxRedrawsUntilTheRangeIsOutOfBounds) {
    Focus(2);
    EXPECT_EQ(ui.Text1[2]->selectedText(), QStringLiteral("50"));
    Type(2, Qt::Key_1);
    EXPECT_EQ(Texts(), (QStringList{"-50", "-50", "1", "50"}));
    EXPECT_EQ(At(DrawingMod::RoundPixel(double(500.0f / 51) * 50 + 20), 100), Black);  // Y axis for -50..1
    Type(2, Qt::Key_2);
    EXPECT_EQ(ui.Text1[2]->text(), QStringLiteral("12"));
    EXPECT_EQ(At(DrawingMod::RoundPixel(double(500.0f / 62) * 50 + 20), 100), Black);
    EXPECT_EQ(At(270, 100), GridBlue);
    Type(2, Qt::Key_0);
    EXPECT_EQ(Texts(), (QStringList{"-50", "-50", "50", "50"}));
    EXPECT_EQ(At(270, 100), Black);
}

// The document's axis is what the boxes hold, at every moment: a key's
// change is in the document before any handler of the key runs, and a change
// made in the document shows in its box at once.
TEST_F(MainFrmTest, TheAxisBoxesAndTheDocumentAgreeAtEveryMoment) {
    QStringList disagreements;
    auto check = [&](const char* when) {
        for (int i = 0; i < 4; ++i)
            if (ui.Text1[i]->text() != w->Document().AxisText(i))
                disagreements << QString::fromLatin1(when) + QStringLiteral(" box ") + QString::number(i);
    };
    for (int i = 0; i < 4; ++i) {
        QObject::connect(ui.Text1[i], &QLineEdit::textChanged, w.get(), [&] { check("text changed"); });
        QObject::connect(ui.Text1[i], &TextBox::KeyUp, w.get(), [&] { check("key up"); });
    }
    QObject::connect(&w->Document(), &PictureDocument::axisChanged, w.get(), [&] { check("document changed"); });
    Focus(2);
    Type(2, Qt::Key_1);  // -50..1
    EXPECT_EQ(w->Document().AxisText(2), QStringLiteral("1"));
    Type(2, Qt::Key_2);
    Type(2, Qt::Key_0);  // 120: out of bounds, the default comes back
    EXPECT_EQ(w->Document().Axis().Xmax, QStringLiteral("50"));
    w->Document().SetAxisText(1, QStringLiteral("-20"));
    EXPECT_EQ(ui.Text1[1]->text(), QStringLiteral("-20"));
    EXPECT_EQ(w->LiveAxis().Ymin, -20.0f);
    ui.Text1[0]->setText(QStringLiteral("-7"));
    EXPECT_EQ(w->Document().AxisText(0), QStringLiteral("-7"));
    EXPECT_TRUE(disagreements.isEmpty()) << disagreements.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainFrmTest, AxisBoxesTakeDigitsOnlyAndArrowsDoNotApply) {
    Focus(0);
    EXPECT_EQ(ui.Text1[0]->selectedText(), QStringLiteral("50"));  // the sign stays unselected
    Type(0, Qt::Key_2);
    EXPECT_EQ(ui.Text1[0]->text(), QStringLiteral("-2"));
    for (Qt::Key k : {Qt::Key_Minus, Qt::Key_Period, Qt::Key_A, Qt::Key_Backspace, Qt::Key_Space}) Type(0, k);
    EXPECT_EQ(ui.Text1[0]->text(), QStringLiteral("-2"));

    ui.Text1[3]->setText(QStringLiteral("120"));
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right}) Type(3, k);
    EXPECT_EQ(ui.Text1[3]->text(), QStringLiteral("120"));
    Type(3, Qt::Key_Down);
    EXPECT_EQ(Texts(), (QStringList{"-50", "-50", "50", "50"}));
}

TEST_F(MainFrmTest, InvalidAxisEntriesBringBackTheFixedDefault) {
    w->Settings().DefaultAxis.Xmax = QStringLiteral("20");  // the settings' range is not used here
    // An empty Xmin reads as 0 but is no number.
    Focus(3);
    Type(3, Qt::Key_3);
    ASSERT_EQ(ui.Text1[3]->text(), QStringLiteral("3"));
    ui.Text1[0]->selectAll();
    Type(0, Qt::Key_Delete);
    EXPECT_EQ(Texts(), (QStringList{"-50", "-50", "50", "50"}));

    // -0 and 0: equal limits.
    Focus(0);
    Type(0, Qt::Key_0);
    ASSERT_EQ(ui.Text1[0]->text(), QStringLiteral("-0"));
    Focus(2);
    Type(2, Qt::Key_0);
    EXPECT_EQ(Texts(), (QStringList{"-50", "-50", "50", "50"}));
    EXPECT_EQ(At(270, 100), Black);
}

TEST_F(MainFrmTest, ChangingTheAxisHidesPointsUntilRedraw) {
    StartStop();
    Plot({{100, 100}});  // the value (-34, 30)
    StartStop();
    ASSERT_TRUE(ActivateWindow());
    ClickBox(3);
    Type(3, Qt::Key_3);
    Type(3, Qt::Key_5);  // Ymax 35: the point stays inside the grid, further up
    ASSERT_EQ(Texts(), (QStringList{"-50", "-50", "50", "35"}));
    float px = 0, py = 0;
    ASSERT_TRUE(ReadPair(ValueToPixelText(-34, 30, w->LiveAxis(), ui.P1->OuterSize()), px, py));
    const QPoint now(DrawingMod::RoundPixel(px), DrawingMod::RoundPixel(py));
    ASSERT_NE(now, QPoint(100, 100));
    for (QPoint p : {QPoint(100, 100), now})
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) EXPECT_NE(At(p.x() + dx, p.y() + dy), Green);
    EXPECT_TRUE(ShowsOnlyGridOf(Texts()));
    // Redraw Coordinates draws the point again, at its value on the new grid.
    QTest::mouseClick(ui.Command6, Qt::LeftButton);
    EXPECT_EQ(ui.lb1->text(), QStringLiteral("Total Coordinates 1"));
    EXPECT_EQ(w->Document().Lines()[1].PixelX[1], px);
    EXPECT_EQ(w->Document().Lines()[1].PixelY[1], py);
    EXPECT_EQ(At(now.x() + 1, now.y() + 1), Green);
    EXPECT_EQ(At(now.x() - 3, now.y() + 1), Blue);  // its rim in the redraw colour
}

TEST_F(MainFrmTest, AClickIntoAnAxisBoxSelectsAsTabDoes) {
    ASSERT_TRUE(ActivateWindow());
    // Tab from box to box: the digits are selected, the sign of a minimum is not.
    ClickBox(1);
    QTest::keyClick(ui.Text1[1], Qt::Key_Backtab, Qt::ShiftModifier);
    for (int box = 0; box < 4; ++box) {
        if (box > 0) QTest::keyClick(ui.Text1[box - 1], Qt::Key_Tab);
        ASSERT_TRUE(ui.Text1[box]->hasFocus()) << box;
        EXPECT_EQ(ui.Text1[box]->selectedText(), QStringLiteral("50")) << box;
    }
    // A click anywhere in a box leaves the same selection, so typing keeps the sign.
    const char* typed[4] = {"-2", "-2", "2", "2"};
    for (int box = 0; box < 4; ++box) {
        QLineEdit* b = ui.Text1[box];
        for (int x : {1, b->width() / 2, b->width() - 2}) {
            SCOPED_TRACE(testing::Message() << "box " << box << " clicked at x " << x);
            ClickBox((box + 1) % 4);  // the focus is elsewhere first
            ASSERT_FALSE(b->hasFocus());
            ClickBox(box, x);
            ASSERT_TRUE(b->hasFocus());
            EXPECT_EQ(b->selectedText(), QStringLiteral("50"));
            Type(box, Qt::Key_2);
            EXPECT_EQ(b->text(), QString::fromLatin1(typed[box]));
            SetAxis({"-50", "-50", "50", "50"});
        }
    }
}

TEST_F(MainFrmTest, ClicksAndDragsInAnAxisBoxOtherwiseWorkAsUsual) {
    ASSERT_TRUE(ActivateWindow());
    QLineEdit* xmax = ui.Text1[2];
    const int mid = xmax->height() / 2;
    ClickBox(2);
    ASSERT_EQ(xmax->selectedText(), QStringLiteral("50"));
    // A second click into the box that has the focus puts the cursor where it lands.
    ClickBox(2, 1);
    EXPECT_FALSE(xmax->hasSelectedText());
    EXPECT_EQ(xmax->cursorPosition(), 0);

    // A click whose pointer wanders a pixel between press and release is still a click.
    QLineEdit* xmin = ui.Text1[0];
    ClickBox(3);
    QTest::mousePress(xmin, Qt::LeftButton, {}, QPoint(12, mid));
    QTest::mouseMove(xmin, QPoint(13, mid));
    QTest::mouseRelease(xmin, Qt::LeftButton, {}, QPoint(13, mid));
    EXPECT_EQ(xmin->selectedText(), QStringLiteral("50"));

    // A drag that brings the focus selects what it passes over, from the press on.
    ClickBox(3);
    QTest::mousePress(xmin, Qt::LeftButton, {}, QPoint(1, mid));
    QTest::mouseMove(xmin, QPoint(xmin->width() / 2, mid));
    QTest::mouseMove(xmin, QPoint(xmin->width() - 2, mid));
    QTest::mouseRelease(xmin, Qt::LeftButton, {}, QPoint(xmin->width() - 2, mid));
    EXPECT_EQ(xmin->selectedText(), QStringLiteral("-50"));
}

TEST_F(MainFrmTest, TextArrivingWithoutAKeyKeepsItsDigitsAndTheRangeIsChecked) {
    ASSERT_TRUE(ActivateWindow());
    enum class Way { CtrlV, ShiftInsert, Drop, InputMethod };
    enum class At { Selection, Start, End };  // where it arrives: over the click's selection, or at an end
    struct Case {
        const char* name;
        Way way;
        int box;
        At at;
        const char* arriving;
        QStringList want;
    };
    // Each case starts from Ymin -20, so a range put back to the default shows.
    const QStringList start{"-50", "-20", "50", "50"};
    const QStringList reset{"-50", "-50", "50", "50"};
    const Case cases[] = {
        {"Ctrl+V over Xmax's digits", Way::CtrlV, 2, At::Selection, "-2.5", {"-50", "-20", "25", "50"}},
        {"Shift+Insert over Ymax's digits", Way::ShiftInsert, 3, At::Selection, "x7 y", {"-50", "-20", "50", "7"}},
        {"Ctrl+V over Xmin's digits keeps the sign", Way::CtrlV, 0, At::Selection, "-12", {"-12", "-20", "50", "50"}},
        {"Ctrl+V of no digit at all", Way::CtrlV, 2, At::Selection, "a.b", start},
        {"Ctrl+V after Xmax's digits: 507 is out of range", Way::CtrlV, 2, At::End, "7", reset},
        {"Ctrl+V of more than the box takes: 123 is out of range", Way::CtrlV, 3, At::Selection, "1,2345", reset},
        {"9.5 dropped at Xmax's end: 509 is out of range", Way::Drop, 2, At::End, "9.5", reset},
        {"9.5 dropped at Ymin's start: 9-20 is no number", Way::Drop, 1, At::Start, "9.5", reset},
        {"-3 dropped at Xmin's end: -503 is out of range", Way::Drop, 0, At::End, "-3", reset},
        {"an input method's 1.5 over Ymin's digits", Way::InputMethod, 1, At::Selection, "1.5", {"-50", "-15", "50", "50"}},
        {"an input method's -0 over Xmax's digits", Way::InputMethod, 2, At::Selection, "-0", {"-50", "-20", "0", "50"}},
    };
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetAxis(start);
        QLineEdit* b = ui.Text1[c.box];
        ClickBox((c.box + 1) % 4);
        ClickBox(c.box);
        if (c.at == At::End) Type(c.box, Qt::Key_End);
        if (c.at == At::Start) Type(c.box, Qt::Key_Home);
        const QString arriving = QString::fromLatin1(c.arriving);
        switch (c.way) {
            case Way::CtrlV:
                clipboard->setText(arriving);
                Type(c.box, Qt::Key_V, Qt::ControlModifier);
                break;
            case Way::ShiftInsert:
                clipboard->setText(arriving);
                Type(c.box, Qt::Key_Insert, Qt::ShiftModifier);
                break;
            case Way::Drop: {
                QMimeData data;
                data.setText(arriving);
                const QPoint p(c.at == At::End ? b->width() - 2 : 1, b->height() / 2);
                QDragEnterEvent enter(p, Qt::CopyAction, &data, Qt::LeftButton, {});
                QApplication::sendEvent(b, &enter);
                QDragMoveEvent move(p, Qt::CopyAction, &data, Qt::LeftButton, {});
                QApplication::sendEvent(b, &move);
                QDropEvent drop(QPointF(p), Qt::CopyAction, &data, Qt::LeftButton, {});
                QApplication::sendEvent(b, &drop);
                EXPECT_TRUE(drop.isAccepted());
                break;
            }
            case Way::InputMethod: {
                QInputMethodEvent commit;
                commit.setCommitString(arriving);
                QApplication::sendEvent(b, &commit);
                break;
            }
        }
        EXPECT_EQ(Texts(), c.want);
        EXPECT_TRUE(ShowsOnlyGridOf(c.want));
    }
}

TEST_F(MainFrmTest, AxisTextsFromTheSettingsGoIntoTheBoxesWhole) {
    settings.DefaultAxis.Xmin = QStringLiteral("-7.5");
    settings.DefaultAxis.Ymin = QStringLiteral("-100");
    settings.DefaultAxis.Xmax = QStringLiteral("12.5");
    settings.DefaultAxis.Ymax = QStringLiteral("99.5");
    MakeWindow();
    UseGrid540();
    EXPECT_EQ(Texts(), (QStringList{"-7.5", "-100", "12.5", "99.5"}));
    EXPECT_TRUE(ShowsOnlyGridOf(Texts()));
    // Typing still stops at the box's limit: four characters in Xmin.
    ASSERT_TRUE(ActivateWindow());
    ClickBox(0);
    EXPECT_EQ(ui.Text1[0]->selectedText(), QStringLiteral("7.5"));
    for (Qt::Key k : {Qt::Key_1, Qt::Key_0, Qt::Key_0, Qt::Key_5}) Type(0, k);
    EXPECT_EQ(Texts(), (QStringList{"-100", "-100", "12.5", "99.5"}));
    EXPECT_TRUE(ShowsOnlyGridOf(Texts()));

    // A settings file may hold what typing could not; it is shown as stored.
    settings.DefaultAxis.Xmax = QStringLiteral("1234");
    w = std::make_unique<MainFrm>(settings);
    ui = MainFrmControls(*w);
    EXPECT_EQ(ui.Text1[2]->text(), QStringLiteral("1234"));
}

TEST_F(MainFrmTest, AxisTextsFromADocumentGoIntoTheBoxesWholeAndAreSavedAsTheyStand) {
    struct Case {
        const char* xmin;
        const char* ymin;
        const char* xmax;
        const char* ymax;
        bool drawsGrid;
    };
    const Case cases[] = {
        {"-12.5", "-12.5", "12.5", "12.5", true},
        {"-7.25", "-0.5", "99.75", "0.5", true},
        {"-50", "-50", "99999", "50", false},  // no acceptable range, kept as it stands
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xmax);
        const QStringList axis{QString::fromLatin1(c.xmin), QString::fromLatin1(c.ymin), QString::fromLatin1(c.xmax),
                               QString::fromLatin1(c.ymax)};
        const QString path = dir.filePath(QStringLiteral("axis.crd"));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("\r\n[Axis]\r\nXmax=" + axis[2].toLatin1() + "\r\nXmin=" + axis[0].toLatin1() + "\r\nYmax=" +
                    axis[3].toLatin1() + "\r\nYmin=" + axis[1].toLatin1() +
                    "\r\nLines=1\r\n\r\n[line1]\r\nPoints=0\r\n\r\nFile Created - 01/02/2024");
        }
        w->OpenDocument(path, QStringLiteral("axis.crd"));
        EXPECT_EQ(Texts(), axis);
        if (c.drawsGrid) {
            EXPECT_TRUE(ShowsOnlyGridOf(axis));
        }

        const QString saved = dir.filePath(QStringLiteral("saved.crd"));
        QFile::remove(saved);
        prompt.QueueFile(saved, QStringLiteral("saved"));
        w->mnuSave_Click();
        QFile f(saved);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().startsWith("\r\n[Axis]\r\nXmax=" + axis[2].toLatin1() + "\r\nXmin=" +
                                           axis[0].toLatin1() + "\r\nYmax=" + axis[3].toLatin1() + "\r\nYmin=" +
                                           axis[1].toLatin1() + "\r\nLines=1\r\n"));
    }
}

TEST_F(MainFrmTest, CollapsingTheAxisFrameMovesThePlottingFrameUp) {
    QTest::mouseClick(ui.xF1[0]->HeaderButton(), Qt::LeftButton);
    EXPECT_FALSE(ui.xF1[0]->Expanded());
    EXPECT_EQ(ui.xF1[1]->y(), CollapsibleFrame::HeaderHeight + 24);
    QTest::mouseClick(ui.xF1[0]->HeaderButton(), Qt::LeftButton);
    EXPECT_EQ(ui.xF1[1]->y(), 145);
    // The Plotting frame's own header moves nothing.
    QTest::mouseClick(ui.xF1[1]->HeaderButton(), Qt::LeftButton);
    EXPECT_EQ(ui.xF1[1]->y(), 145);
    EXPECT_EQ(ui.xF1[0]->y(), 12);
}

TEST_F(MainFrmTest, NewEmptiesThePicture) {
    StartStop();
    Plot({{100, 100}, {150, 100}});
    w->SetDocumentCaption(QStringLiteral("picture.crd"));
    ui.mnuFileNew->trigger();
    EXPECT_EQ(Caption(*w), QStringLiteral("Dotwise - Untitled"));
    EXPECT_EQ(LineCount(w->Document().Lines()), 0);
    EXPECT_EQ(ui.Cbo->count(), 0);
    EXPECT_EQ(ui.cl1->count(), 0);
    EXPECT_FALSE(ui.Cbo->isEnabled());
    EXPECT_FALSE(ui.cl1->isEnabled());
    EXPECT_FALSE(w->Document().Plotting());
    EXPECT_EQ(ui.Command4->Caption(), QStringLiteral("Start Plotting"));
    EXPECT_EQ(At(101, 101), White);
    EXPECT_EQ(At(270, 100), Black);
    // Plotting again counts from the empty picture.
    StartStop();
    Plot({{100, 100}});
    EXPECT_EQ(ui.lb1->text(), QStringLiteral("Total Coordinates 1"));
    EXPECT_EQ(Entries(), QStringList{"Line 1"});
}

TEST_F(MainFrmTest, AFullPictureTakesNoMorePoints) {
    Line full;
    for (int i = 0; i < MaxPoints; ++i) full.AddPoint(100, 100, -34, 30);
    LineList lines = EmptyLines();
    lines.push_back(full);
    w->Document().ReplaceLines(lines);
    StartStop();
    ASSERT_EQ(LineCount(w->Document().Lines()), 2);
    Plot({{200, 100}});
    EXPECT_EQ(w->Document().Lines()[2].Count(), 0);
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].icon, MsgIcon::Information);
    EXPECT_TRUE(prompt.Messages()[0].text.contains(QStringLiteral("32767")));
    QTest::mouseClick(ui.Command6, Qt::LeftButton);
    EXPECT_EQ(w->Document().CoordinateCount(), MaxPoints);
    EXPECT_EQ(ui.lb1->text(), QStringLiteral("Total Coordinates 32767"));
}

TEST_F(MainFrmTest, APictureWithTheMostLinesStartsNoOther) {
    LineList lines(std::size_t(MaxLines) + 1);
    lines.back().AddPoint(100, 100, -34, 30);
    w->Document().ReplaceLines(lines);
    w->FillLineList();
    StartStop();
    EXPECT_FALSE(w->Document().Plotting());
    EXPECT_EQ(ui.Command4->Caption(), QStringLiteral("Start Plotting"));
    EXPECT_FALSE(ui.Command4->isChecked());
    EXPECT_EQ(LineCount(w->Document().Lines()), MaxLines);
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].icon, MsgIcon::Information);
    // With an empty last line there is room: that line is reused.
    w->Document().RemoveLastPoint();
    StartStop();
    EXPECT_TRUE(w->Document().Plotting());
    EXPECT_EQ(LineCount(w->Document().Lines()), MaxLines);
}

}  // namespace
