// What a screen reader finds in the program's windows: every control with an
// object name has an accessible name, the grid surface describes the
// picture, and the line and point lists announce what is selected.
#include "core/DotsFrm.h"
#include "core/EditCoordfrm.h"
#include "core/InstructFrm.h"
#include "core/SettingsFrm.h"
#include "document/ImageExportFrm.h"
#include "document/PrintOptionsFrm.h"
#include "document/WorksheetFrm.h"
#include "picture/PicEdgeFrm.h"
#include "platform/Accessibility.h"
#include "support/MainFrmProbe.h"
#include "support/Pictures.h"
#include "support/MainWindowTest.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QAccessibleInterface>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The controls of `window` (and the window itself) that have an object name
// of the program's but no accessible name, as "class name" lines.
QStringList Nameless(QWidget& window) {
    // findChildren leaves the window itself out, so it is put in front by hand; a window with no
    // accessible name is then reported like any control.
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    QStringList nameless;
    for (QWidget* w : widgets) {
        const QString name = w->objectName();
        // Widgets that Qt makes for itself have names starting with "qt_" or none, and the program
        // does not answer for them.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        // A control without an accessible interface counts as nameless, and so does one whose name
        // is only blanks.
        const QString spoken = iface ? iface->text(QAccessible::Name).trimmed() : QString();
        if (spoken.isEmpty()) nameless << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + name;
    }
    return nameless;
}

// The number of controls with an object name of the program's.
int Named(QWidget& window) {
    // The window itself is not counted here, unlike in Nameless, so a result above 1 means at
    // least two named controls inside it.
    int n = 0;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) ++n;
    return n;
}

// A small picture for the worksheet window: one open line of five points, with the first point not
// repeated at the end.
Worksheet::Picture House() {
    Worksheet::Picture p;
    p.name = QStringLiteral("house.crd");
    Line outline;
    // The first element spells out std::pair so that the type of the list is known; the bare
    // braces after it are then read as pairs of int too.
    for (auto [x, y] : {std::pair{-17, -25}, {-17, 2}, {-21, 2}, {0, 20}, {21, 2}}) outline.AddPoint(0, 0, float(x), float(y));
    p.lines.push_back(outline);
    return p;
}

// The accessibility events the program sends while it is installed.
class EventLog {
public:
    // The watcher holds a pointer to this log, so the log has to stay where it was made for as
    // long as it is installed. What InstallWatcher returns is kept and put back by the destructor;
    // logs that overlap must therefore end in the reverse order of their making.
    EventLog() {
        m_before = Accessibility::InstallWatcher([this](const QAccessibleEvent& e) {
            // Only the object's address, the type and the child are kept, as the event itself need
            // not outlive the call. The address is compared and never followed.
            events.push_back({e.object(), e.type(), e.child()});
        });
    }
    ~EventLog() { Accessibility::InstallWatcher(std::move(m_before)); }
    struct Event {
        QObject* object;
        QAccessible::Event type;
        int child;
    };
    // Counts events whatever their child is; Sent below also asks for the child, where -1 stands
    // for the control itself and a list's row number for one of its entries.
    int Count(QObject* object, QAccessible::Event type) const {
        int n = 0;
        for (const Event& e : events) n += e.object == object && e.type == type;
        return n;
    }
    bool Sent(QObject* object, QAccessible::Event type, int child) const {
        for (const Event& e : events)
            if (e.object == object && e.type == type && e.child == child) return true;
        return false;
    }
    // Open to the tests, which clear it between two steps so that an event of the first cannot
    // pass for one of the second.
    std::vector<Event> events;

private:
    Accessibility::EventWatcher m_before;
};

class AccessibilityTest : public MainWindowTest {
protected:
    // Asks the interface afresh on each call, so the text is what a screen reader would get at
    // that moment. The control must have an interface.
    static QString Description(QWidget* control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
    }
    QString GridDescription() const { return Description(ui.P1); }
};

TEST_F(AccessibilityTest, EveryNamedControlOfEveryWindowHasAnAccessibleName) {
    MakeWindow();
    // The main window with its menus, and with a picture in its lists.
    w->Document().ReplaceLines(MakeLines({{{1, 2}, {3, 4}}}));
    // Each row builds its window only when its turn comes. A row with no maker stands for the main
    // window, which already exists.
    const struct {
        const char* window;
        std::function<std::unique_ptr<QWidget>()> make;
    } windows[] = {
        {"MainFrm", nullptr},
        {"SettingsFrm",
         [this] { return std::make_unique<SettingsFrm>(w.get(), settings, [] { return AxisTexts{}; }); }},
        {"InstructFrm", [this] { return std::make_unique<InstructFrm>(w.get()); }},
        {"EditCoordfrm", [this] { return std::make_unique<EditCoordfrm>(w.get()); }},
        {"PicEdgeFrm", [this] { return std::make_unique<PicEdgeFrm>(w.get()); }},
        {"DotsFrm",
         [this] {
             DotsInput in;
             in.picture = QImage(120, 90, QImage::Format_RGB32);
             in.picture.fill(Qt::white);
             in.box = QRectF(70, 70, 120, 90);
             in.surfaceOuter = QSize(540, 440);
             return std::make_unique<DotsFrm>(in, w.get());
         }},
        {"WorksheetFrm", [this] { return std::make_unique<WorksheetFrm>(House(), Worksheet::Choices{}, w.get()); }},
        {"ImageExportFrm",
         [this] { return std::make_unique<ImageExportFrm>(QSize(540, 440), true, ImageExportFrm::Choice{}, w.get()); }},
        {"PrintOptionsFrm", [this] { return std::make_unique<PrintOptionsFrm>(Qt::Vertical, w.get()); }},
    };
    for (const auto& c : windows) {
        SCOPED_TRACE(c.window);
        // An empty std::function tests as false, so the main window's row leaves `made` null and
        // the next line falls back to *w. A window that was made is destroyed at the end of its
        // turn, before the next one is built.
        std::unique_ptr<QWidget> made = c.make ? c.make() : nullptr;
        QWidget& window = made ? *made : static_cast<QWidget&>(*w);
        EXPECT_EQ(window.objectName(), QString::fromLatin1(c.window));
        // Guards the check below: a window whose controls had lost their object names would have
        // an empty list of nameless ones and pass without being tested.
        EXPECT_GT(Named(window), 1);
        const QStringList nameless = Nameless(window);
        EXPECT_TRUE(nameless.isEmpty()) << nameless.join(QStringLiteral(", ")).toStdString();
    }
    // A drop-down list reads as its value; what it chooses comes from its
    // label, which a screen reader finds as the list's Label relation.
    WorksheetFrm sheet(House(), Worksheet::Choices{}, w.get());
    // Both windows have the main window as parent but live on the stack. They are destroyed first,
    // when the test's scope ends, and take themselves off the parent's list, so they are not
    // deleted twice.
    ImageExportFrm image(QSize(540, 440), true, ImageExportFrm::Choice{}, w.get());
    const struct {
        QWidget* window;
        const char* control;
        const char* label;
    } labelled[] = {
        {&sheet, "cboPaper", "Paper:"}, {&sheet, "cboGrid", "Grid:"},   {&sheet, "cboLevel", "Level:"},
        {&image, "cboFormat", "Format:"}, {&image, "cboScale", "Size:"},
    };
    for (const auto& n : labelled) {
        auto* control = n.window->findChild<QWidget*>(QString::fromLatin1(n.control));
        ASSERT_NE(control, nullptr) << n.control;
        QStringList labels;
        // relations() gives pairs of an interface and its relation, here only the labels. The
        // whole list is compared below, so a second label on the same control fails as well as a
        // missing one.
        for (const auto& [iface, relation] : QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label))
            labels << iface->text(QAccessible::Name);
        EXPECT_EQ(labels, QStringList{QString::fromLatin1(n.label)}) << n.control;
    }

    // The menus say what they hold.
    for (QMenu* menu : w->menuBar()->findChildren<QMenu*>()) {
        if (menu->objectName().isEmpty()) continue;  // the toolkit's own
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(iface, nullptr);
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << menu->objectName().toStdString();
    }
}

TEST_F(AccessibilityTest, TheGridSurfaceDescribesThePictureAsItChanges) {
    MakeWindow();
    UseGrid540();
    // Before any line is plotted both counts are 0 and take the plural; the steps below also pass
    // through 1 line and 1 point, which take the singular.
    EXPECT_EQ(GridDescription(), QStringLiteral("Grid from -50 to 50, 0 lines, 0 points"));

    EventLog log;
    // Starting to plot adds the line at once, before it has a point, so the count of lines goes to
    // 1 while the points stay at 0.
    StartStop();
    EXPECT_EQ(GridDescription(), QStringLiteral("Grid from -50 to 50, 1 line, 0 points"));
    ClickGrid(100, 100);
    EXPECT_EQ(GridDescription(), QStringLiteral("Grid from -50 to 50, 1 line, 1 point"));
    ClickGrid(200, 100);
    ClickGrid(200, 200);
    StartStop();
    // Stopping and starting again opens a second line. Three points in the first and one in the
    // second make the 2 lines and 4 points expected below.
    StartStop();
    ClickGrid(270, 220);
    StartStop();
    EXPECT_EQ(GridDescription(), QStringLiteral("Grid from -50 to 50, 2 lines, 4 points"));
    QCoreApplication::processEvents();  // a change is told once it is complete
    EXPECT_TRUE(log.Sent(ui.P1, QAccessible::DescriptionChanged, -1));

    // Other ranges on the two axes, and the right-click undo.
    ui.Text1[2]->setText(QStringLiteral("20"));
    EXPECT_EQ(GridDescription(), QStringLiteral("Grid x from -50 to 20, y from -50 to 50, 2 lines, 4 points"));
    // The start adds a third line and the left click a fifth point; the right click takes only the
    // point back. The line stays although it is empty, hence 3 lines and 4 points.
    StartStop();
    ClickGrid(10, 10);
    QTest::mouseClick(ui.P1, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(GridDescription(), QStringLiteral("Grid x from -50 to 20, y from -50 to 50, 3 lines, 4 points"));
    // The name says what it is.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ui.P1)->text(QAccessible::Name), QStringLiteral("Grid"));
}

TEST_F(AccessibilityTest, TheLineAndPointListsAnnounceTheirSelection) {
    MakeWindow();
    w->Document().ReplaceLines(MakeLines({{{1, 2}, {3, 4}, {5, 6}}, {{7, 8}}}));
    ui.Cbo->setEnabled(true);
    ui.cl1->setEnabled(true);
    {
        // Adding entries to an empty combo box makes the first one current. With that undone and
        // the signals blocked, the later choice of entry 0 is a real change, and the first one the
        // program hears of.
        QSignalBlocker block(ui.Cbo);
        ui.Cbo->addItems({QStringLiteral("Line1"), QStringLiteral("Line2")});
        ui.Cbo->setCurrentIndex(-1);
    }
    EventLog log;
    ui.Cbo->setCurrentIndex(0);
    EXPECT_TRUE(log.Sent(ui.Cbo, QAccessible::ValueChanged, -1));
    ASSERT_EQ(ui.cl1->count(), 3);
    ui.cl1->setCurrentRow(2);
    // The event's child is the row counted from 0, while the description counts from 1: row 2 is
    // "Point 3 of 3".
    EXPECT_TRUE(log.Sent(ui.cl1, QAccessible::Selection, 2));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ui.cl1)->text(QAccessible::Description),
              QStringLiteral("Point 3 of 3 of Line 1: (5,6)"));
    log.events.clear();
    ui.Cbo->setCurrentIndex(1);
    EXPECT_TRUE(log.Sent(ui.Cbo, QAccessible::ValueChanged, -1));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ui.Cbo)->text(QAccessible::Description),
              QStringLiteral("Line 2 of 2, 1 point"));
}

// Every change of the lists' contents or of the line or point chosen renews
// their descriptions, whoever makes it (the lists are filled with their
// signals blocked); each description that changed, the grid's too, is told
// to a screen reader once per change.
TEST_F(AccessibilityTest, TheListsAndTheGridAreDescribedAfreshOnEveryChange) {
    // The two hints are what the lists' descriptions fall back to when no line, or no point, is
    // chosen.
    const QString linesHint = QStringLiteral("The picture's lines: pick one to list its points.");
    const QString pointsHint =
        QStringLiteral("The points of the chosen line: pick one to see it on the grid, double-click it to edit it.");
    const QString sound = dir.filePath(QStringLiteral("sound.crd"));
    ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("documents/sound.crd")), sound));
    // An empty `line` or `grid` means that the outcome is not fixed beforehand; the loop then
    // works out the text from what the lists and the document hold.
    struct Case {
        const char* name;
        std::function<void()> act;
        QString line, point, grid;  // the descriptions after it
    };
    const Case cases[] = {
        {"a line plotted",
         [this] {
             StartStop();
             ClickGrid(300, 300);
             StartStop();
         },
         QStringLiteral("Line 3 of 3, 1 point"), pointsHint, QStringLiteral("Grid from -50 to 50, 3 lines, 6 points")},
        {"a point plotted while the line is shown",
         [this] {
             // The line is left open, so its description must follow while plotting goes on: 5
             // points at the start and 2 new ones make 7.
             StartStop();
             ClickGrid(300, 300);
             ClickGrid(310, 300);
         },
         QStringLiteral("Line 3 of 3, 2 points"), pointsHint, QStringLiteral("Grid from -50 to 50, 3 lines, 7 points")},
        {"File, Open...",
         [this, sound] {
             // The plotted lines are not saved, so a question comes before the file dialog; No
             // goes on without saving. The answers are queued before the trigger because it runs
             // the dialogs before it returns.
             prompt.QueueAnswer(MsgAnswer::No);
             prompt.QueueFile(sound, QStringLiteral("sound.crd"));
             ui.mnuFileOpen->trigger();
         },
         QStringLiteral("Line 1 of 1, 2 points"), pointsHint, QStringLiteral("Grid from -50 to 50, 1 line, 2 points")},
        {"File, New",
         [this] {
             prompt.QueueAnswer(MsgAnswer::No);
             ui.mnuFileNew->trigger();
         },
         linesHint, pointsHint, QStringLiteral("Grid from -50 to 50, 0 lines, 0 points")},
        {"Remove Coordinate", [this] { QTest::mouseClick(ui.cmd1, Qt::LeftButton); },
         QStringLiteral("Line 1 of 2, 2 points"), pointsHint, QStringLiteral("Grid from -50 to 50, 2 lines, 4 points")},
        {"Remove Line",
         [this] {
             prompt.QueueAnswer(MsgAnswer::Yes);
             QTest::mouseClick(ui.cmd2, Qt::LeftButton);
         },
         QStringLiteral("Line 1 of 1, 2 points"), pointsHint, QStringLiteral("Grid from -50 to 50, 1 line, 2 points")},
        {"Undo of the last point plotted",
         [this] { ui.mnuUndo->trigger(); },
         QStringLiteral("Line 2 of 2, 1 point"), pointsHint, QStringLiteral("Grid from -50 to 50, 2 lines, 4 points")},
        {"the point after it chosen with the keys",
         [this] { QTest::keyClick(ui.cl1, Qt::Key_Up); },
         QStringLiteral("Line 1 of 2, 3 points"), QStringLiteral("Point 2 of 3 of Line 1: (-4,25)"),
         QStringLiteral("Grid from -50 to 50, 2 lines, 5 points")},
        {"Make Dots from Picture...",
         [this] {
             PutPictureOnGrid(*w, LineDrawnHouse(), QRect(70, 70, 400, 300));
             // The handler is queued first because the trigger stays inside the dialog until its
             // button is clicked.
             prompt.QueueWindow([](QDialog& d) { QTest::mouseClick(static_cast<DotsFrm&>(d).cmdCreateLines, Qt::LeftButton); });
             ui.mnuMakeDots->trigger();
             ASSERT_GT(w->Document().LineCount(), 2);
         },
         {}, pointsHint, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeWindow();
        ASSERT_TRUE(ActivateWindow());
        UseGrid540();
        // Two lines; the third point of line 1 chosen in the point list.
        PlotLine({{100, 100}, {250, 120}, {200, 200}});
        PlotLine({{320, 260}, {370, 300}});
        ui.Cbo->setCurrentIndex(0);
        ui.cl1->setFocus();
        ui.cl1->setCurrentRow(2);
        ASSERT_EQ(Description(ui.cl1), QStringLiteral("Point 3 of 3 of Line 1: (-14,5)"));
        ASSERT_EQ(Description(ui.Cbo), QStringLiteral("Line 1 of 2, 3 points"));
        // Events of the setup are still waiting to be sent; they must go out before the log is
        // installed or they would count as the action's.
        QCoreApplication::processEvents();
        const QString before[3] = {Description(ui.Cbo), Description(ui.cl1), GridDescription()};
        EventLog log;
        c.act();
        // An ASSERT that fails inside the action leaves only the lambda, so the test has to stop
        // here itself.
        if (HasFatalFailure()) return;
        QCoreApplication::processEvents();
        // As the lists show it: the chosen entry, the points listed, the chosen point.
        const int row = ui.Cbo->currentIndex();
        if (!c.line.isEmpty()) {
            EXPECT_EQ(Description(ui.Cbo), c.line);
        } else {
            ASSERT_GE(row, 0);
            EXPECT_EQ(Description(ui.Cbo), QStringLiteral("Line %1 of %2, %3 points").arg(row + 1).arg(ui.Cbo->count()).arg(ui.cl1->count()));
        }
        EXPECT_EQ(Description(ui.cl1), c.point);
        if (!c.grid.isEmpty()) {
            EXPECT_EQ(GridDescription(), c.grid);
        } else {
            EXPECT_EQ(GridDescription(), QStringLiteral("Grid from -50 to 50, %1 lines, %2 points")
                                             .arg(w->Document().LineCount())
                                             .arg(w->Document().TotalPoints()));
        }
        // Told once each when it changed, not at all when it did not.
        QWidget* const controls[3] = {ui.Cbo, ui.cl1, ui.P1};
        const QString after[3] = {Description(ui.Cbo), Description(ui.cl1), GridDescription()};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(controls[i]->objectName().toStdString());
            // The count must match exactly: two notices for one change fail just as a missing one
            // does, and so does a notice for a text that stayed the same.
            EXPECT_EQ(log.Count(controls[i], QAccessible::DescriptionChanged), after[i] != before[i] ? 1 : 0);
        }
    }
}

}  // namespace
