// Editing on the grid and from the point list: the point list's context menu
// and the Edit menu's commands on the selected point, Add Point..., the keys
// of the point list, Ctrl and a press on a segment, a drag of a point, and
// the picture's limit; each edit one undo step.
#include "core/EditCoordfrm.h"
#include "core/MainFrm.h"
#include "model/PictureHistory.h"
#include "platform/Prompt.h"
#include "support/MainFrmProbe.h"
#include "support/MainWindowTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace {

const PackedColor Cyan = PackRGB(0, 255, 255);
const PackedColor Red = PackRGB(255, 0, 0);
const PackedColor Blue = PackRGB(0, 0, 255);
const PackedColor Green = PackRGB(0, 255, 0);

// The default axis on a 540 x 440 grid: (vx, vy) lies at pixel
// (270 + 5 vx, 220 - 4 vy); the tolerance is the nearest whole number.
QPoint PixelOf(float vx, float vy) { return QPoint(int(270 + 5 * vx), int(220 - 4 * vy)); }

class GridEditTest : public MainWindowTest {
protected:
    void SetUp() override {
        MakeWindow();
        UseGrid540();
    }

    QPoint OnP1(QPoint p) const { return p + QPoint(ui.P1->BorderWidth(), ui.P1->BorderWidth()); }
    // One plotted line per list of values.
    void PlotLines(std::initializer_list<std::initializer_list<std::pair<float, float>>> lines) {
        for (const auto& line : lines) {
            StartStop();
            for (const auto& [vx, vy] : line) ClickGrid(PixelOf(vx, vy));
            StartStop();
        }
    }
    // The standard picture: line 1 along the X axis, line 2 above it.
    void PlotTwoLines() { PlotLines({{{-10, 0}, {0, 0}, {10, 0}, {20, 0}}, {{0, 20}, {10, 20}}}); }
    void ChoosePoint(int line, int point) {
        ui.Cbo->setCurrentIndex(line - 1);
        QListWidgetItem* item = ui.cl1->item(point - 1);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(ui.cl1->viewport(), Qt::LeftButton, {}, ui.cl1->visualItemRect(item).center());
    }
    // Right click on a point of the list and a click on the menu's item.
    void FromPointListMenu(int row, QAction* item) {
        QListWidgetItem* it = ui.cl1->item(row);
        ASSERT_NE(it, nullptr);
        const QPoint at = ui.cl1->visualItemRect(it).center();
        QTest::mousePress(ui.cl1->viewport(), Qt::RightButton, {}, at);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, ui.cl1->viewport()->mapToGlobal(at));
        QApplication::sendEvent(ui.cl1->viewport(), &menuEvent);
        QTest::mouseRelease(ui.cl1->viewport(), Qt::RightButton, {}, at);
        ASSERT_TRUE(QTest::qWaitFor([this] { return ui.mnuGridEdit->isVisible(); }, 2000));
        ASSERT_TRUE(ui.mnuGridEdit->actions().contains(item));
        ASSERT_TRUE(item->isEnabled());
        QTest::mouseClick(ui.mnuGridEdit, Qt::LeftButton, {}, ui.mnuGridEdit->actionGeometry(item).center());
        ASSERT_TRUE(QTest::qWaitFor([this] { return !ui.mnuGridEdit->isVisible(); }, 2000));
    }
    // Runs `act` on the point edit dialog once it is shown modally (looked
    // for every few milliseconds, for two seconds at most).
    void WhenDialogOpens(std::function<void(EditCoordfrm*)> act) {
        dialogSeen = false;
        auto* timer = new QTimer(w.get());
        timer->setInterval(5);
        auto tries = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, timer, [this, act, timer, tries] {
            auto* d = qobject_cast<EditCoordfrm*>(QApplication::activeModalWidget());
            if (!d && ++*tries < 400) return;
            timer->stop();
            timer->deleteLater();
            dialogSeen = d != nullptr;
            if (d) act(d);
        });
        timer->start();
    }
    static void Type(QLineEdit* box, const QString& text) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    void TypeIntoDialog(const QString& x, const QString& y) {
        WhenDialogOpens([x, y](EditCoordfrm* d) {
            Type(d->Text1, x);
            Type(d->Text2, y);
            QTest::mouseClick(d->Command1, Qt::LeftButton);
        });
    }
    QStringList Picture() const { return PointValueTexts(*w); }
    int SelectedRow() const { return ui.cl1->selectedItems().isEmpty() ? -1 : ui.cl1->currentRow(); }
    PackedColor At(QPoint p) const { return ui.P1->Point(p.x(), p.y()); }
    bool HighlightedAt(QPoint p) const { return At(p) == Cyan && At(p - QPoint(5, 0)) == Blue; }

    bool dialogSeen = false;
};

// Each command on point 2 of line 1, from the point list's menu and from the
// Edit menu: its result, the lists, the highlight, the flags and the count,
// its undo and its redo.
TEST_F(GridEditTest, EachCommandIsOneStepFromEitherMenu) {
    struct Case {
        const char* name;
        QAction* MainFrmControls::*item;
        QString dialogX, dialogY;  // typed into the edit dialog, for Edit Point...
        QStringList after;
        QStringList entries;
        int line, row;      // chosen afterwards, highlighted at `at`
        QPoint at;
        QString undo;
    };
    const QStringList before = {"-10,0 0,0 10,0 20,0", "0,20 10,20"};
    const Case cases[] = {
        {"Edit Point...", &MainFrmControls::mnuGridEditPoint, "5", "5", {"-10,0 5,5 10,0 20,0", "0,20 10,20"},
         {"Line 1", "Line 2"}, 1, 1, PixelOf(5, 5), "Undo Edit Point"},
        {"Insert Point After", &MainFrmControls::mnuGridInsertAfter, {}, {}, {"-10,0 0,0 5,0 10,0 20,0", "0,20 10,20"},
         {"Line 1", "Line 2"}, 1, 2, PixelOf(5, 0), "Undo Insert Point"},
        {"Delete Point", &MainFrmControls::mnuGridDelete, {}, {}, {"-10,0 10,0 20,0", "0,20 10,20"},
         {"Line 1", "Line 2"}, 1, 1, PixelOf(10, 0), "Undo Delete Point"},
        {"Split Line Here", &MainFrmControls::mnuGridSplit, {}, {}, {"-10,0 0,0", "0,0 10,0 20,0", "0,20 10,20"},
         {"Line 1", "Line 2", "Line 3"}, 1, 1, PixelOf(0, 0), "Undo Split Line"},
        {"Join with Next Line", &MainFrmControls::mnuGridJoin, {}, {}, {"-10,0 0,0 10,0 20,0 0,20 10,20"}, {"Line 1"},
         1, 1, PixelOf(0, 0), "Undo Join Lines"},
    };
    for (const Case& c : cases) {
        for (const bool fromEditMenu : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (fromEditMenu ? " from the Edit menu" : " from the point list's menu"));
            w->Document().MarkSaved();  // New asks nothing
            ui.mnuFileNew->trigger();
            PlotTwoLines();
            w->Document().SetChanged(false);
            w->Document().MarkSaved();
            ChoosePoint(1, 2);
            QAction* item = ui.*(c.item);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(MenuCaption(item), QString::fromUtf8(c.name));
            if (!c.dialogX.isEmpty()) TypeIntoDialog(c.dialogX, c.dialogY);
            if (fromEditMenu) {
                ASSERT_TRUE(ui.mnuEdit->actions().contains(item));
                ASSERT_TRUE(item->isEnabled());
                item->trigger();
            } else {
                FromPointListMenu(1, item);
            }
            if (!c.dialogX.isEmpty()) {
                EXPECT_TRUE(dialogSeen);
            }
            EXPECT_EQ(Picture(), c.after);
            EXPECT_EQ(LineEntries(*w), c.entries);
            EXPECT_EQ(ui.Cbo->currentIndex(), c.line - 1);
            EXPECT_EQ(SelectedRow(), c.row);
            EXPECT_TRUE(HighlightedAt(c.at));
            EXPECT_TRUE(w->Document().Changed());
            EXPECT_TRUE(w->isWindowModified());
            EXPECT_EQ(ui.lb1->text(), QStringLiteral("Total Coordinates ") + QString::number(w->Document().TotalPoints()));
            EXPECT_EQ(MenuCaption(ui.mnuUndo), c.undo);
            const int steps = w->History().Count();

            ui.mnuUndo->trigger();
            EXPECT_EQ(Picture(), before);
            EXPECT_EQ(LineEntries(*w), (QStringList{"Line 1", "Line 2"}));
            EXPECT_FALSE(w->isWindowModified());
            EXPECT_EQ(ui.lb1->text(), QStringLiteral("Total Coordinates 6"));
            ui.mnuRedo->trigger();
            EXPECT_EQ(Picture(), c.after);
            EXPECT_EQ(LineEntries(*w), c.entries);
            EXPECT_EQ(w->History().Count(), steps);
        }
    }
}

TEST_F(GridEditTest, CommandsAreOfferedWhereTheyApply) {
    PlotTwoLines();
    struct Case {
        int line, point;
        bool edit, insertAfter, split, join;
    } cases[] = {
        {1, 1, true, true, false, true},   // the first point: nothing to split off
        {1, 2, true, true, true, true},
        {1, 4, true, false, false, true},  // the last point: no next one
        {2, 1, true, true, false, false},  // the last line: none to join
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line * 10 + c.point);
        ChoosePoint(c.line, c.point);
        EXPECT_EQ(ui.mnuGridEditPoint->isEnabled(), c.edit);
        EXPECT_EQ(ui.mnuGridDelete->isEnabled(), c.edit);
        EXPECT_EQ(ui.mnuGridInsertAfter->isEnabled(), c.insertAfter);
        EXPECT_EQ(ui.mnuGridSplit->isEnabled(), c.split);
        EXPECT_EQ(ui.mnuGridJoin->isEnabled(), c.join);
        EXPECT_TRUE(ui.mnuAddPoint->isEnabled());
    }
    // Triggered where it does not apply, a command changes nothing.
    ChoosePoint(1, 4);
    const QStringList before = Picture();
    const int steps = w->History().Count();
    ui.mnuGridInsertAfter->trigger();
    ui.mnuGridSplit->trigger();
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(w->History().Count(), steps);
}

TEST_F(GridEditTest, AddPointPutsTheTypedPointInItsPlace) {
    struct Case {
        const char* name;
        bool plot;
        int line, point;  // chosen first; 0: nothing chosen
        QStringList after;
        int selectedLine, selectedRow;
    } cases[] = {
        {"after the chosen point", true, 1, 2, {"-10,0 0,0 7.5,-3 10,0 20,0", "0,20 10,20"}, 1, 2},
        {"at the end of the last line", true, 0, 0, {"-10,0 0,0 10,0 20,0", "0,20 10,20 7.5,-3"}, 2, 2},
        {"in a new line", false, 0, 0, {"7.5,-3"}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->Document().MarkSaved();
        ui.mnuFileNew->trigger();
        if (c.plot) PlotTwoLines();
        if (c.line) ChoosePoint(c.line, c.point);
        w->Document().SetChanged(false);
        WhenDialogOpens([](EditCoordfrm* d) {
            // The dialog opens empty.
            EXPECT_EQ(d->Text1->text(), QString());
            EXPECT_EQ(d->Text2->text(), QString());
            Type(d->Text1, QStringLiteral("7.5"));
            Type(d->Text2, QStringLiteral("-3"));
            QTest::mouseClick(d->Command1, Qt::LeftButton);
        });
        ui.mnuAddPoint->trigger();
        EXPECT_TRUE(dialogSeen);
        EXPECT_EQ(Picture(), c.after);
        EXPECT_EQ(ui.Cbo->currentIndex(), c.selectedLine - 1);
        EXPECT_EQ(SelectedRow(), c.selectedRow);
        EXPECT_TRUE(ui.cl1->isEnabled());
        // Stored as typed (7.5 is no whole number), drawn on its value.
        EXPECT_TRUE(HighlightedAt(QPoint(308, 232)));
        EXPECT_TRUE(w->Document().Changed());
        EXPECT_EQ(MenuCaption(ui.mnuUndo), QStringLiteral("Undo Add Point"));
        ui.mnuUndo->trigger();
        EXPECT_EQ(w->Document().TotalPoints(), c.plot ? 6 : 0);
    }
    // Closed, or given no number: nothing changes.
    const QStringList before = Picture();
    WhenDialogOpens([](EditCoordfrm* d) { d->close(); });
    ui.mnuAddPoint->trigger();
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(Picture(), before);
}

TEST_F(GridEditTest, KeysInThePointList) {
    PlotTwoLines();
    ChoosePoint(1, 2);
    ui.cl1->setFocus();
    QTest::keyClick(ui.cl1, Qt::Key_Down);
    EXPECT_EQ(SelectedRow(), 2);
    EXPECT_TRUE(HighlightedAt(PixelOf(10, 0)));
    QTest::keyClick(ui.cl1, Qt::Key_Up);
    QTest::keyClick(ui.cl1, Qt::Key_Up);
    EXPECT_EQ(SelectedRow(), 0);
    EXPECT_TRUE(HighlightedAt(PixelOf(-10, 0)));

    QTest::keyClick(ui.cl1, Qt::Key_Delete);
    EXPECT_EQ(Picture(), (QStringList{"0,0 10,0 20,0", "0,20 10,20"}));
    EXPECT_EQ(SelectedRow(), 0);  // the next point takes its place in the list
    EXPECT_EQ(MenuCaption(ui.mnuUndo), QStringLiteral("Undo Delete Point"));
    EXPECT_TRUE(w->Document().Changed());

    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        TypeIntoDialog(QStringLiteral("1"), enter == Qt::Key_Return ? QStringLiteral("2") : QStringLiteral("3"));
        QTest::keyClick(ui.cl1, enter);
        EXPECT_TRUE(dialogSeen);
    }
    EXPECT_EQ(Picture(), (QStringList{"1,3 10,0 20,0", "0,20 10,20"}));
    EXPECT_EQ(SelectedRow(), 0);
    ui.mnuUndo->trigger();
    EXPECT_EQ(Picture(), (QStringList{"1,2 10,0 20,0", "0,20 10,20"}));
}

// Pointer gestures on the grid, sent as events (the real pointer is in
// tests/xcb/GridEditTest.cpp).
TEST_F(GridEditTest, ADragMovesThePointAndEscPutsItBack) {
    PlotTwoLines();
    ChoosePoint(1, 2);
    const QPoint from = OnP1(PixelOf(0, 0) + QPoint(3, -2));  // within 5 pixels of (0,0)
    const QPoint to = OnP1(PixelOf(4, -6) + QPoint(1, 1));    // snaps to (4,-6)
    QTest::mousePress(ui.P1, Qt::LeftButton, {}, from);
    QTest::mouseMove(ui.P1, to);
    // The point follows the pointer with its segments; nothing is stored yet.
    EXPECT_TRUE(HighlightedAt(PixelOf(4, -6) + QPoint(1, 1)));
    EXPECT_EQ(At(PixelOf(0, 0)), PackRGB(0, 0, 0));  // the axes show where it was
    EXPECT_EQ(Picture()[0], QStringLiteral("-10,0 0,0 10,0 20,0"));
    QTest::mouseRelease(ui.P1, Qt::LeftButton, {}, to);
    EXPECT_EQ(Picture(), (QStringList{"-10,0 4,-6 10,0 20,0", "0,20 10,20"}));
    EXPECT_EQ(MenuCaption(ui.mnuUndo), QStringLiteral("Undo Move Point"));
    EXPECT_EQ(SelectedRow(), 1);
    EXPECT_TRUE(HighlightedAt(PixelOf(4, -6)));  // placed on its value by the tolerance
    EXPECT_EQ(At(PixelOf(-3, -3)), Red);          // its segment from (-10,0), drawn again

    // Esc during a drag: the point stays where it was.
    const int steps = w->History().Count();
    QTest::mousePress(ui.P1, Qt::LeftButton, {}, OnP1(PixelOf(4, -6)));
    QTest::mouseMove(ui.P1, OnP1(PixelOf(30, 30)));
    QTest::keyClick(ui.P1, Qt::Key_Escape);
    QTest::mouseRelease(ui.P1, Qt::LeftButton, {}, OnP1(PixelOf(30, 30)));
    EXPECT_EQ(Picture()[0], QStringLiteral("-10,0 4,-6 10,0 20,0"));
    EXPECT_EQ(w->History().Count(), steps);
    EXPECT_TRUE(HighlightedAt(PixelOf(4, -6)));

    ui.mnuUndo->trigger();
    EXPECT_EQ(Picture()[0], QStringLiteral("-10,0 0,0 10,0 20,0"));
}

// A closed line (its first and last points of the same value): a drag of
// either end moves both, as one step; Esc puts both back. Other lines and
// other points move alone.
TEST_F(GridEditTest, EitherEndOfAClosedLineCarriesTheOther) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> line;
        QPoint lastAt;  // where the last point is clicked, off its value's pixel (tolerance 0); none: on it
        int point;      // the point pressed
        QString after;
        bool closing;   // the point is drawn joined to the last but one while it is carried
    };
    const Case cases[] = {
        {"the first point of a closed line", {{0, 0}, {10, 0}, {10, 10}, {0, 0}}, {}, 1, "4,-6 10,0 10,10 4,-6", true},
        {"the last point of a closed line, clicked apart from the first", {{0, 0}, {10, 0}, {10, 10}, {0, 0}},
         PixelOf(0, 0) + QPoint(0, 3), 4, "4,-6 10,0 10,10 4,-6", true},
        {"the first point of a closed line of three", {{0, 0}, {10, 10}, {0, 0}}, {}, 1, "4,-6 10,10 4,-6", true},
        {"two points on one place (no inside: no closed line)", {{0, 0}, {0, 0}}, {}, 1, "4,-6 0,0", false},
        {"a middle point of a closed line", {{0, 0}, {10, 0}, {10, 10}, {-10, 10}, {0, 0}}, {}, 2,
         "0,0 4,-6 10,10 -10,10 0,0", false},
        {"the first point of a line that ends elsewhere", {{0, 0}, {10, 0}, {10, 10}, {0, 1}}, {}, 1,
         "4,-6 10,0 10,10 0,1", false},
    };
    for (const Case& c : cases) {
        for (const bool esc : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (esc ? ", Esc" : ""));
            w->Document().MarkSaved();
            ui.mnuFileNew->trigger();
            // Tolerance 0 leaves each point where it lies; 2 puts it on its value.
            w->Settings().PointTolerance = c.lastAt.isNull() ? 2 : 0;
            LineList lines = EmptyLines();
            lines.emplace_back();
            for (std::size_t i = 0; i < c.line.size(); ++i) {
                const auto [vx, vy] = c.line[i];
                const QPoint p = i + 1 == c.line.size() && !c.lastAt.isNull() ? c.lastAt : PixelOf(vx, vy);
                lines.back().AddPoint(float(p.x()), float(p.y()), vx, vy);
            }
            w->Document().ReplaceLines(lines);
            w->FillLineList();
            ui.Cbo->setEnabled(true);  // as opening a document leaves them
            ui.cl1->setEnabled(true);
            const QString before = Picture()[0];
            ChoosePoint(1, c.point);
            const int steps = w->History().Count();
            const Line ln = w->Document().Lines()[1];
            const QPoint pressed(qRound(ln.PixelX[std::size_t(c.point)]), qRound(ln.PixelY[std::size_t(c.point)]));
            const QPoint to = PixelOf(4, -6);
            QTest::mousePress(ui.P1, Qt::LeftButton, {}, OnP1(pressed));
            QTest::mouseMove(ui.P1, OnP1(to));
            EXPECT_TRUE(HighlightedAt(to));
            EXPECT_EQ(Picture()[0], before);  // nothing stored while it is carried
            if (c.line.size() >= 3) {
                // Its segment from the last but one follows it when it closes the line.
                const Line& l = w->Document().Lines()[1];
                const int n = l.Count();
                const QPoint lastButOne(qRound(l.PixelX[std::size_t(n - 1)]), qRound(l.PixelY[std::size_t(n - 1)]));
                const QPoint mid = (lastButOne + to) / 2;
                EXPECT_EQ(At(mid) == Red, c.closing) << mid.x() << "," << mid.y();
            }
            if (esc) {
                QTest::keyClick(ui.P1, Qt::Key_Escape);
                QTest::mouseRelease(ui.P1, Qt::LeftButton, {}, OnP1(to));
                EXPECT_EQ(Picture()[0], before);
                EXPECT_EQ(w->History().Count(), steps);
                continue;
            }
            QTest::mouseRelease(ui.P1, Qt::LeftButton, {}, OnP1(to));
            EXPECT_EQ(Picture()[0], c.after);
            EXPECT_EQ(w->History().Count(), steps + 1);
            EXPECT_EQ(MenuCaption(ui.mnuUndo), QStringLiteral("Undo Move Point"));
            ui.mnuUndo->trigger();
            EXPECT_EQ(Picture()[0], before);
            ui.mnuRedo->trigger();
            EXPECT_EQ(Picture()[0], c.after);
        }
    }
}

// While a point is carried, the other lines show in the colours they had:
// blue as far as the last Redraw Coordinates drew, red where plotted since.
TEST_F(GridEditTest, TheOtherLinesKeepTheirColoursWhileAPointIsCarried) {
    PlotLines({{{-10, 0}, {0, 0}, {10, 0}}, {{-10, 20}, {10, 20}}});
    QTest::mouseClick(ui.Command6, Qt::LeftButton);
    PlotLines({{{-10, -20}, {10, -20}}});
    ui.Cbo->setCurrentIndex(0);  // chosen in the list: nothing is drawn again
    ASSERT_EQ(At(PixelOf(5, 20)), Blue);
    ASSERT_EQ(At(PixelOf(5, -20)), Red);
    QTest::mousePress(ui.P1, Qt::LeftButton, {}, OnP1(PixelOf(0, 0)));
    QTest::mouseMove(ui.P1, OnP1(PixelOf(4, -6)));
    ASSERT_TRUE(HighlightedAt(PixelOf(4, -6)));
    EXPECT_EQ(At(PixelOf(5, 20)), Blue);
    EXPECT_EQ(At(PixelOf(5, -20)), Red);
    QTest::mouseRelease(ui.P1, Qt::LeftButton, {}, OnP1(PixelOf(4, -6)));
    EXPECT_EQ(Picture()[0], QStringLiteral("-10,0 4,-6 10,0"));
}

// The top bar's readout says the value the carried point takes, wherever it
// is carried, whether or not a picture lies on the grid.
TEST_F(GridEditTest, ThePointerReadoutFollowsTheCarriedPoint) {
    for (const bool picture : {false, true}) {
        SCOPED_TRACE(picture ? "with a picture locked under the grid" : "without a picture");
        MakeWindow();
        UseGrid540();
        if (picture) {
            QImage image(100, 80, QImage::Format_RGB32);
            image.fill(QColor(240, 230, 200));
            PutPictureOnGrid(*w, image, QRect(10, 10, 100, 80));
            QTest::mouseClick(ui.Command3, Qt::LeftButton);  // Lock
            ASSERT_EQ(ui.Command3->text(), QStringLiteral("Unlock"));
        }
        PlotTwoLines();
        ChoosePoint(1, 2);
        QTest::mouseMove(ui.P1, OnP1(PixelOf(0, 0) + QPoint(3, -3)));
        QTest::mousePress(ui.P1, Qt::LeftButton, {}, OnP1(PixelOf(0, 0) + QPoint(3, -3)));
        EXPECT_EQ(ui.lblCursor->text(), QStringLiteral("x = 0, y = 0"));  // the point's own value
        const struct {
            QPoint at;
            const char* readout;
        } moves[] = {
            {PixelOf(4, -6) + QPoint(1, 1), "x = 4, y = -6"},
            {PixelOf(-12, 30) + QPoint(-2, 1), "x = -12, y = 30"},
            {QPoint(600, 240), "x = 66, y = -5"},  // carried off the grid: where it would go
            {PixelOf(7, 7), "x = 7, y = 7"},
        };
        for (const auto& m : moves) {
            QTest::mouseMove(ui.P1, OnP1(m.at));
            EXPECT_EQ(ui.lblCursor->text(), QString::fromLatin1(m.readout));
        }
        QTest::mouseRelease(ui.P1, Qt::LeftButton, {}, OnP1(PixelOf(7, 7)));
        EXPECT_EQ(Picture()[0], QStringLiteral("-10,0 7,7 10,0 20,0"));
        EXPECT_EQ(ui.lblCursor->text(), QStringLiteral("x = 7, y = 7"));
        // Esc off the grid: the point goes back, and the readout is the
        // pointer's again, which is off the grid.
        QTest::mousePress(ui.P1, Qt::LeftButton, {}, OnP1(PixelOf(7, 7)));
        QTest::mouseMove(ui.P1, OnP1(QPoint(600, 240)));
        EXPECT_EQ(ui.lblCursor->text(), QStringLiteral("x = 66, y = -5"));
        QTest::keyClick(ui.P1, Qt::Key_Escape);
        EXPECT_EQ(ui.lblCursor->text(), QString());
        QTest::mouseRelease(ui.P1, Qt::LeftButton, {}, OnP1(QPoint(600, 240)));
        QTest::mouseMove(ui.P1, OnP1(PixelOf(-3, 2)));
        EXPECT_EQ(ui.lblCursor->text(), QStringLiteral("x = -3, y = 2"));  // the pointer's again
    }
}

// Split Line Here and then Join with Next Line on the two halves: the line
// that was there, once, its split point not twice.
TEST_F(GridEditTest, SplitAndJoinGiveBackTheLine) {
    PlotTwoLines();
    const QStringList before = Picture();
    for (const int point : {2, 3}) {
        SCOPED_TRACE(point);
        ChoosePoint(1, point);
        ui.mnuGridSplit->trigger();
        ASSERT_EQ(Picture().size(), 3);
        ChoosePoint(1, 1);
        ui.mnuGridJoin->trigger();
        EXPECT_EQ(Picture(), before);
        EXPECT_EQ(LineEntries(*w), (QStringList{"Line 1", "Line 2"}));
        EXPECT_EQ(ui.lb1->text(), QStringLiteral("Total Coordinates 6"));
        ui.mnuUndo->trigger();
        EXPECT_EQ(Picture().size(), 3);
        ui.mnuRedo->trigger();
        EXPECT_EQ(Picture(), before);
    }
}

TEST_F(GridEditTest, APressOnAPointOfAnotherLineChoosesIt) {
    PlotTwoLines();
    ChoosePoint(1, 1);
    ClickGrid(PixelOf(10, 20) + QPoint(-2, 3));
    EXPECT_EQ(ui.Cbo->currentIndex(), 1);
    EXPECT_EQ(SelectedRow(), 1);
    EXPECT_TRUE(HighlightedAt(PixelOf(10, 20)));
    EXPECT_EQ(Picture(), (QStringList{"-10,0 0,0 10,0 20,0", "0,20 10,20"}));
    EXPECT_FALSE(w->History().CanRedo());
    EXPECT_EQ(MenuCaption(ui.mnuUndo), QStringLiteral("Undo Plot Point"));
    // The point list takes the keys for the point chosen on the grid.
    EXPECT_EQ(w->focusWidget(), ui.cl1);
}

TEST_F(GridEditTest, CtrlAndAPressOnASegmentPutsAPointInAndCarriesIt) {
    PlotTwoLines();
    ChoosePoint(1, 1);
    // 3 pixels below the segment from (10,0) to (20,0), far from both points.
    const QPoint press = OnP1(PixelOf(15, 0) + QPoint(0, 3));
    QTest::mousePress(ui.P1, Qt::LeftButton, Qt::ControlModifier, press);
    QTest::mouseMove(ui.P1, OnP1(PixelOf(15, 10)));
    QTest::mouseRelease(ui.P1, Qt::LeftButton, Qt::ControlModifier, OnP1(PixelOf(15, 10)));
    EXPECT_EQ(Picture()[0], QStringLiteral("-10,0 0,0 10,0 15,10 20,0"));
    EXPECT_EQ(SelectedRow(), 3);
    EXPECT_TRUE(HighlightedAt(PixelOf(15, 10)));
    EXPECT_EQ(MenuCaption(ui.mnuUndo), QStringLiteral("Undo Insert Point"));
    ui.mnuUndo->trigger();
    EXPECT_EQ(Picture()[0], QStringLiteral("-10,0 0,0 10,0 20,0"));

    // Without Ctrl, or 5 pixels off the segment, the press is the grid's.
    QTest::mouseClick(ui.P1, Qt::LeftButton, {}, press);
    QTest::mouseClick(ui.P1, Qt::LeftButton, Qt::ControlModifier, OnP1(PixelOf(15, 0) + QPoint(0, 5)));
    EXPECT_EQ(Picture()[0], QStringLiteral("-10,0 0,0 10,0 20,0"));
}

TEST_F(GridEditTest, RightAndMiddleButtonsStillUndoOnAPoint) {
    PlotTwoLines();
    ChoosePoint(2, 2);
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        ClickGrid(PixelOf(10, 20), button);
    }
    // Each took back the picture's last point, as while plotting.
    EXPECT_EQ(Picture(), (QStringList{"-10,0 0,0 10,0 20,0", ""}));
}

TEST_F(GridEditTest, TheLimitOfPointsAndLinesHolds) {
    // 32767 points in all: line 1 of three points, line 2 of the rest.
    LineList lines = EmptyLines();
    lines.emplace_back();
    for (int j = 0; j < 3; ++j) lines.back().AddPoint(270 + 50 * j, 220, 10 * j, 0);
    lines.emplace_back();
    for (int j = 3; j < MaxPoints; ++j) lines.back().AddPoint(20, 20, -50, 50);
    w->Document().ReplaceLines(lines);
    w->FillLineList();
    ui.Cbo->setEnabled(true);  // as opening a document leaves them
    ui.cl1->setEnabled(true);
    QTest::mouseClick(ui.Command6, Qt::LeftButton);
    ChoosePoint(1, 2);
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* notDone;
    } cases[] = {
        {"Insert Point After", [this] { ui.mnuGridInsertAfter->trigger(); }, "The point was not added."},
        {"Split Line Here", [this] { ui.mnuGridSplit->trigger(); }, "The line was not split."},
        {"Add Point...", [this] { ui.mnuAddPoint->trigger(); }, "The point was not added."},
        {"Ctrl and a press on a segment",
         [this] { QTest::mouseClick(ui.P1, Qt::LeftButton, Qt::ControlModifier, OnP1(QPoint(295, 222))); },
         "The point was not added."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.Clear();
        c.act();
        ASSERT_EQ(prompt.Messages().size(), 1);
        EXPECT_EQ(prompt.Messages()[0].text,
                  QStringLiteral("This picture already holds 32767 points, as many as a picture can hold.\n") +
                      QString::fromUtf8(c.notDone));
        EXPECT_EQ(w->Document().TotalPoints(), MaxPoints);
        EXPECT_EQ(w->Document().LineCount(), 2);
    }
    // Taking a point away makes room again.
    ChoosePoint(1, 2);
    ui.mnuGridDelete->trigger();
    ChoosePoint(1, 1);
    ui.mnuGridInsertAfter->trigger();
    EXPECT_EQ(w->Document().TotalPoints(), MaxPoints);
    EXPECT_EQ(PointValueTexts(*w)[0], QStringLiteral("0,0 10,0 20,0"));
}

}  // namespace
