// Undo and Redo in the real window: each kind of step done with the mouse and
// keys, undone and done again with the Edit menu's keys, the lists, the count
// and the grid following; a long plot undone and done again to the same file.
#include "core/EditCoordfrm.h"
#include "core/MainFrm.h"
#include "model/PictureHistory.h"
#include "platform/Prompt.h"
#include "support/MainFrmControls.h"
#include "support/MainFrmProbe.h"
#include "support/MainWindowTest.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace {

const PackedColor Red = PackRGB(255, 0, 0);
const PackedColor Blue = PackRGB(0, 0, 255);

class UndoRedoTest : public MainWindowTest {
protected:
    void SetUp() override {
        MakeWindow();
        ASSERT_TRUE(ActivateWindow());
        UseGrid540();
    }
    void Undo() { PressKey(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { PressKey(Qt::Key_Y, Qt::ControlModifier); }
    void RedoShift() { PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    void ClickPoint(int row) {
        QListWidgetItem* item = ui.cl1->item(row);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(ui.cl1->viewport(), Qt::LeftButton, {}, ui.cl1->visualItemRect(item).center());
    }
    // Everything a user reads of the picture: values, the two lists, the
    // count, the axis, plotting, the unsaved mark.
    std::string State() const {
        QStringList t;
        t << PointValueTexts(*w).join(QLatin1Char('/')) << LineEntries(*w).join(QLatin1Char(','))
          << QString::number(ui.Cbo->currentIndex()) << PointItems(*w).join(QLatin1Char(',')) << ui.lb1->text()
          << AxisBoxTexts(*w).join(QLatin1Char(',')) << ui.Command4->Caption()
          << (w->isWindowModified() ? QStringLiteral("modified") : QStringLiteral("saved"));
        return t.join(QLatin1Char('|')).toStdString();
    }
    std::string Pixel(int x, int y) const {
        const PackedColor c = ui.P1->Point(x, y);
        return c == Red ? "red" : c == Blue ? "blue" : "other";
    }
};

}  // namespace

TEST_F(UndoRedoTest, EachKindOfStepIsUndoneAndDoneAgain) {
    struct Case {
        const char* step;
        std::function<void()> setUp;
        std::function<void()> act;
        // A pixel on a segment the step changes: its colour before the step,
        // after it (as the step's command draws), and once the step is
        // undone (in the colour the lines had before it, without the
        // highlight of a chosen point).
        QPoint at;
        const char* before;
        const char* after;
        const char* undone;
    };
    // Each case begins with two plotted lines: (-34,30) (-14,30) (-14,5) at
    // the pixels (100,100) (200,100) (200,200), and (10,-10) (20,-20) at
    // (320,260) (370,300).
    const Case cases[] = {
        {"Plot Point",
         [this] {
             StartStop();
             ClickGrid(320, 120);
         },
         [this] { ClickGrid(420, 120); }, QPoint(370, 120), "other", "red", "other"},
        {"Take Back Point", [] {}, [this] { ClickGrid(400, 400, Qt::RightButton); }, QPoint(345, 280), "red",
         "other", "red"},
        {"Edit Point",
         [this] {
             ui.Cbo->setCurrentIndex(0);
             ClickPoint(1);
         },
         [this] {
             QTimer::singleShot(0, [] {
                 auto* d = qobject_cast<EditCoordfrm*>(QApplication::activeModalWidget());
                 ASSERT_NE(d, nullptr);
                 d->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("30"));
                 d->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("40"));
                 QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
             });
             const QPoint p = ui.cl1->visualItemRect(ui.cl1->item(1)).center();
             QTest::mouseDClick(ui.cl1->viewport(), Qt::LeftButton, {}, p);
         },
         QPoint(260, 80), "other", "blue", "other"},
        {"Remove Coordinate",
         [this] {
             ui.Cbo->setCurrentIndex(0);
             ClickPoint(2);
         },
         [this] { QTest::mouseClick(ui.cmd1, Qt::LeftButton); }, QPoint(200, 150), "red", "other", "blue"},
        {"Remove Line", [this] { ui.Cbo->setCurrentIndex(0); },
         [this] {
             prompt.QueueAnswer(MsgAnswer::Yes);
             QTest::mouseClick(ui.cmd2, Qt::LeftButton);
         },
         QPoint(150, 100), "red", "other", "red"},
        {"Change Axis", [this] { QTest::mouseClick(ui.Text1[2], Qt::LeftButton); },
         [this] { QTest::keyClicks(ui.Text1[2], QStringLiteral("25")); }, QPoint(150, 100), "red", "other", "other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        MakeWindow();
        ASSERT_TRUE(ActivateWindow());
        UseGrid540();
        PlotLine({{100, 100}, {200, 100}, {200, 200}});
        PlotLine({{320, 260}, {370, 300}});
        c.setUp();
        prompt.Clear();
        const std::string before = State();
        EXPECT_EQ(Pixel(c.at.x(), c.at.y()), c.before);
        c.act();
        const std::string after = State();
        ASSERT_NE(after, before);
        EXPECT_EQ(Pixel(c.at.x(), c.at.y()), c.after);
        EXPECT_EQ(MenuCaption(ui.mnuUndo), QStringLiteral("Undo ") + QString::fromLatin1(c.step));
        EXPECT_TRUE(ui.mnuUndo->isEnabled());
        EXPECT_FALSE(ui.mnuRedo->isEnabled());

        Undo();
        EXPECT_EQ(State(), before);
        EXPECT_EQ(Pixel(c.at.x(), c.at.y()), c.undone);
        EXPECT_EQ(MenuCaption(ui.mnuRedo), QStringLiteral("Redo ") + QString::fromLatin1(c.step));
        EXPECT_TRUE(ui.mnuRedo->isEnabled());
        Redo();
        EXPECT_EQ(State(), after);
        EXPECT_EQ(Pixel(c.at.x(), c.at.y()), c.after);
        Undo();
        RedoShift();
        EXPECT_EQ(State(), after);
        EXPECT_EQ(Pixel(c.at.x(), c.at.y()), c.after);
    }
}

// Undo shows the lines in the colours they had before the step, Redo in
// those they had after it: Redraw Coordinates' blue, and the plotting red of
// the points plotted since. The right click's take-back draws them all red.
TEST_F(UndoRedoTest, UndoAndRedoShowTheLinesInTheColoursTheyHad) {
    // Line 1 is (100,100) (200,100) (200,200); line 2 (320,260) (370,300).
    // Pixels on line 1's segments, on line 2's, on the outline of the point
    // clicked at (400,300) and on its segment from line 2's last point.
    static const QPoint pixels[4] = {{150, 100}, {345, 280}, {402, 300}, {386, 300}};
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<void()> act;
        std::vector<std::string> undone, redone;
    };
    auto line1 = [this] { PlotLine({{100, 100}, {200, 100}, {200, 200}}); };
    auto redraw = [this] { QTest::mouseClick(ui.Command6, Qt::LeftButton); };
    const Case cases[] = {
        {"the first point plotted after Redraw Coordinates",
         [&] {
             line1();
             redraw();
             StartStop();
         },
         [this] { ClickGrid(400, 300); }, {"blue", "other", "other", "other"}, {"blue", "other", "red", "other"}},
        {"a point plotted on a line begun after Redraw Coordinates",
         [&] {
             line1();
             redraw();
             StartStop();
             ClickGrid(320, 260);
             ClickGrid(370, 300);
         },
         [this] { ClickGrid(400, 300); }, {"blue", "red", "other", "other"}, {"blue", "red", "red", "red"}},
        {"a line plotted after Redraw Coordinates removed",
         [&] {
             line1();
             redraw();
             PlotLine({{320, 260}, {370, 300}});
         },
         [this] {
             ui.Cbo->setCurrentIndex(1);  // chosen in the list: nothing is drawn again
             prompt.QueueAnswer(MsgAnswer::Yes);
             QTest::mouseClick(ui.cmd2, Qt::LeftButton);
         },
         {"blue", "red", "other", "other"}, {"blue", "other", "other", "other"}},
        {"a right click's take-back after Redraw Coordinates",
         [&] {
             line1();
             PlotLine({{320, 260}, {370, 300}});
             redraw();
         },
         [this] { ClickGrid(10, 10, Qt::RightButton); }, {"blue", "blue", "other", "other"},
         {"red", "other", "other", "other"}},
    };
    auto colours = [this] {
        std::vector<std::string> c;
        for (const QPoint& p : pixels) c.push_back(Pixel(p.x(), p.y()));
        return c;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeWindow();
        ASSERT_TRUE(ActivateWindow());
        UseGrid540();
        c.setUp();
        const std::vector<std::string> before = colours();
        c.act();
        const std::vector<std::string> after = colours();
        EXPECT_EQ(after, c.redone);  // as the command drew them
        Undo();
        EXPECT_EQ(colours(), c.undone);
        // Before the step but for the point and its segment, which it took away.
        EXPECT_EQ(c.undone[0], before[0]);
        Redo();
        EXPECT_EQ(colours(), c.redone);
        Undo();
        Redo();
        EXPECT_EQ(colours(), c.redone);
    }
}

// View, Show Line Colours draws the lines again as they were last drawn:
// what Redraw Coordinates drew stays blue, a point plotted since stays red.
TEST_F(UndoRedoTest, ShowLineColoursKeepsTheColoursTheLinesWereDrawnIn) {
    UseGrid540();
    PlotLine({{100, 100}, {200, 100}, {200, 200}});
    QTest::mouseClick(ui.Command6, Qt::LeftButton);  // Redraw Coordinates
    StartStop();
    ClickGrid(320, 260);
    ClickGrid(370, 300);
    // On line 1's segment, on the new line's segment and its last circle.
    const std::vector<std::string> drawn = {"blue", "red", "red"};
    auto colours = [this] {
        return std::vector<std::string>{Pixel(150, 100), Pixel(345, 280), Pixel(372, 300)};
    };
    ASSERT_EQ(colours(), drawn);
    const QImage before = ui.P1->Image();
    QAction* item = w->findChild<QAction*>(QStringLiteral("mnuShowColours"));
    ASSERT_NE(item, nullptr);
    const bool shown = item->isChecked();
    item->trigger();
    ASSERT_NE(item->isChecked(), shown);
    EXPECT_EQ(colours(), drawn);  // lines without a colour of their own
    item->trigger();
    EXPECT_EQ(colours(), drawn);
    EXPECT_EQ(ui.P1->Image(), before);
    // All red when nothing was redrawn: the take-back draws every line red.
    ClickGrid(10, 10, Qt::RightButton);
    item->trigger();
    EXPECT_EQ(Pixel(150, 100), "red");
}

TEST_F(UndoRedoTest, UndoingAPlottedPointLeavesPlottingOnAndAnEditEndsIt) {
    PlotLine({{100, 100}, {200, 100}, {200, 200}});
    ui.Cbo->setCurrentIndex(0);
    ClickPoint(0);
    QTest::mouseClick(ui.cmd1, Qt::LeftButton);  // Remove Coordinate: (-34,30) goes
    StartStop();
    ClickGrid(300, 300);
    ASSERT_EQ(ui.Command4->Caption(), QStringLiteral("Stop Plotting"));
    // The plotted point: undone as the right click takes it back; plotting goes on.
    Undo();
    EXPECT_EQ(ui.Command4->Caption(), QStringLiteral("Stop Plotting"));
    EXPECT_EQ(PointValueTexts(*w), (QStringList{"-14,30 -14,5", ""}));
    EXPECT_EQ(LineEntries(*w), (QStringList{"Line 1", "Line 2"}));
    EXPECT_EQ(ui.Cbo->currentIndex(), 1);  // the current line stays selected
    ClickGrid(310, 310);
    EXPECT_EQ(PointValueTexts(*w), (QStringList{"-14,30 -14,5", "8,-23"}));
    Undo();
    // Remove Coordinate undone: it ends in Redraw Coordinates, which ends plotting.
    Undo();
    EXPECT_EQ(ui.Command4->Caption(), QStringLiteral("Start Plotting"));
    EXPECT_FALSE(w->Document().Plotting());
    EXPECT_EQ(PointValueTexts(*w), (QStringList{"-34,30 -14,30 -14,5", ""}));
    EXPECT_EQ(ui.lb1->text(), QStringLiteral("Total Coordinates 3"));
    EXPECT_EQ(Pixel(100, 100), "blue");
}

TEST_F(UndoRedoTest, TheRightClickUndoIsAStepThatRedoBringsBack) {
    PlotLine({{100, 100}, {200, 100}});
    StartStop();
    ClickGrid(300, 300);
    // Two right clicks: the point of line 2, then line 2 and a point of line 1.
    ClickGrid(10, 10, Qt::RightButton);
    ClickGrid(10, 10, Qt::RightButton);
    EXPECT_EQ(PointValueTexts(*w), QStringList{"-34,30"});
    EXPECT_EQ(LineEntries(*w), QStringList{"Line 1"});
    EXPECT_EQ(MenuCaption(ui.mnuUndo), QStringLiteral("Undo Take Back Point"));
    Undo();
    EXPECT_EQ(PointValueTexts(*w), (QStringList{"-34,30 -14,30", ""}));
    EXPECT_EQ(LineEntries(*w), (QStringList{"Line 1", "Line 2"}));
    Undo();
    EXPECT_EQ(PointValueTexts(*w), (QStringList{"-34,30 -14,30", "6,-20"}));
    EXPECT_EQ(ui.P1->Point(300, 300), PackRGB(0, 255, 0));  // its disc is drawn again
    Redo();
    Redo();
    EXPECT_EQ(PointValueTexts(*w), QStringList{"-34,30"});
    EXPECT_FALSE(ui.mnuRedo->isEnabled());
}

TEST_F(UndoRedoTest, TheAxisBoxesLeaveTheUndoKeysToThePicture) {
    PlotLine({{100, 100}});
    QTest::mouseClick(ui.Text1[2], Qt::LeftButton);
    QTest::keyClicks(ui.Text1[2], QStringLiteral("25"));
    ASSERT_EQ(ui.Text1[2]->text(), QStringLiteral("25"));
    ASSERT_EQ(QApplication::focusWidget(), ui.Text1[2]);
    // Typing in one box is one step.
    EXPECT_EQ(w->History().Count(), 2);
    Undo();
    EXPECT_EQ(ui.Text1[2]->text(), QStringLiteral("50"));
    EXPECT_TRUE(ShowsOnlyGridOf(*w, {"-50", "-50", "50", "50"}));
    Redo();
    EXPECT_EQ(ui.Text1[2]->text(), QStringLiteral("25"));
    EXPECT_TRUE(ShowsOnlyGridOf(*w, {"-50", "-50", "25", "50"}));
    // An entry out of range puts the default range back, where this typing
    // began: no step is left of it.
    QTest::keyClicks(ui.Text1[2], QStringLiteral("0"));
    EXPECT_EQ(ui.Text1[2]->text(), QStringLiteral("50"));
    EXPECT_EQ(MenuCaption(ui.mnuUndo), QStringLiteral("Undo Plot Point"));
    EXPECT_EQ(w->History().Count(), 1);
}

TEST_F(UndoRedoTest, NewAndOpenStartWithoutSteps) {
    PlotLine({{100, 100}, {200, 100}});
    prompt.QueueAnswer(MsgAnswer::No);
    PressKey(Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(ui.mnuUndo->isEnabled());
    EXPECT_EQ(MenuCaption(ui.mnuUndo), QStringLiteral("Undo"));
    PlotLine({{100, 100}});
    const QString path = dir.filePath(QStringLiteral("sound.crd"));
    ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("documents/sound.crd")), path));
    prompt.QueueAnswer(MsgAnswer::No);
    prompt.QueueFile(path, QStringLiteral("sound.crd"));
    PressKey(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(PointValueTexts(*w), QStringList{"3,4 -2,7.5"});
    EXPECT_FALSE(ui.mnuUndo->isEnabled());
    Undo();
    EXPECT_EQ(PointValueTexts(*w), QStringList{"3,4 -2,7.5"});
}

TEST_F(UndoRedoTest, ALongPlotUndoneAndDoneAgainSavesTheSameFile) {
    // 1200 points in lines of 100, clicked over the grid.
    const int points = 1200;
    for (int line = 0; line < points / 100; ++line) {
        StartStop();
        for (int i = 0; i < 100; ++i) ClickGrid(20 + (i * 37 + line * 11) % 500, 20 + (i * 53 + line * 29) % 400);
        StartStop();
    }
    ASSERT_EQ(w->Document().TotalPoints(), points);
    auto saveAs = [this](const char* name) {
        prompt.QueueFile(dir.filePath(QString::fromLatin1(name)));
        ui.mnuSave->trigger();
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        return bytes.left(bytes.lastIndexOf("File Created - "));  // not the date: a run may pass midnight
    };
    const QByteArray first = saveAs("first.crd");
    ASSERT_TRUE(first.contains("[line12]\r\nPoints=100\r\n"));
    EXPECT_EQ(w->History().Count(), points);

    int undone = 0;
    while (ui.mnuUndo->isEnabled()) {
        Undo();
        ++undone;
    }
    EXPECT_EQ(undone, points);
    EXPECT_EQ(w->Document().TotalPoints(), 0);
    EXPECT_EQ(ui.lb1->text(), QStringLiteral("Total Coordinates 0"));
    EXPECT_FALSE(w->isWindowModified());  // nothing left to lose (the empty lines are no work)
    int redone = 0;
    while (ui.mnuRedo->isEnabled()) {
        Redo();
        ++redone;
    }
    EXPECT_EQ(redone, points);
    EXPECT_FALSE(w->isWindowModified());  // back to what was saved
    EXPECT_EQ(saveAs("second.crd"), first);
}
