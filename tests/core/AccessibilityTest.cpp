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
#include "support/MainWindowTest.h"

#include <gtest/gtest.h>

#include <QAccessible>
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
    // findChildren goes down through all descendants but leaves out the window itself, so the
    // window is put in front by hand.
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    QStringList nameless;
    for (QWidget* w : widgets) {
        const QString name = w->objectName();
        // Qt gives some of its inner widgets names that start with "qt_", such as the line edit in
        // a spin box. They are skipped because the program does not name them.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        // A control without an accessible interface gets an empty text here and so is listed as
        // nameless too. Trimming makes a name of blanks count as none.
        const QString spoken = iface ? iface->text(QAccessible::Name).trimmed() : QString();
        if (spoken.isEmpty()) nameless << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + name;
    }
    return nameless;
}

// The number of controls with an object name of the program's.
int Named(QWidget& window) {
    // Counts with the same filter as Nameless, but without the window itself. The test uses it to
    // show that an empty list of nameless controls does not come from having looked at nothing.
    int n = 0;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) ++n;
    return n;
}

Worksheet::Picture House() {
    Worksheet::Picture p;
    p.name = QStringLiteral("house.crd");
    Line outline;
    // One line of five points, given as whole numbers and converted to float one by one.
    for (auto [x, y] : {std::pair{-17, -25}, {-17, 2}, {-21, 2}, {0, 20}, {21, 2}}) outline.AddPoint(0, 0, float(x), float(y));
    p.lines.push_back(outline);
    return p;
}

// The accessibility events the program sends while it is installed.
class EventLog {
public:
    // The watcher holds a pointer to this object, so the log must stay where it is while
    // installed. The watcher it replaces is kept in m_before for the destructor.
    EventLog() {
        m_before = Accessibility::InstallWatcher([this](const QAccessibleEvent& e) {
            // The event is valid only during the call, so its fields are copied out. The object
            // pointer is kept for comparison and is not followed later.
            events.push_back({e.object(), e.type(), e.child()});
        });
    }
    // Puts the earlier watcher back, so nothing calls into the log after it is gone.
    ~EventLog() { Accessibility::InstallWatcher(std::move(m_before)); }
    struct Event {
        QObject* object;
        QAccessible::Event type;
        int child;
    };
    // All three fields must match one and the same event. A child of -1 means the object itself,
    // while 0 or more means an item in it, such as a list row.
    bool Sent(QObject* object, QAccessible::Event type, int child) const {
        for (const Event& e : events)
            if (e.object == object && e.type == type && e.child == child) return true;
        return false;
    }
    // Public so that a test can clear it between two steps that send the same event.
    std::vector<Event> events;

private:
    Accessibility::EventWatcher m_before;
};

class AccessibilityTest : public MainWindowTest {
protected:
    QString GridDescription() const {
        return QAccessible::queryAccessibleInterface(ui.P1)->text(QAccessible::Description);
    }
};

TEST_F(AccessibilityTest, EveryNamedControlOfEveryWindowHasAnAccessibleName) {
    MakeWindow();
    // The main window with its menus, and with a picture in its lists.
    w->Document().ReplaceLines(MakeLines({{{1, 2}, {3, 4}}}));
    // A null make stands for the main window, which is already open. It comes first, while no
    // dialog is its child, because findChildren would count the controls of child dialogs as well.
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
             // The box has the size of the picture, 120 by 90, with its corner at (70, 70).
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
        // The dialog is a child of the main window but owned here. It is deleted at the end of the
        // round, which also takes it out of the parent's children, so it is not deleted twice.
        std::unique_ptr<QWidget> made = c.make ? c.make() : nullptr;
        QWidget& window = made ? *made : static_cast<QWidget&>(*w);
        EXPECT_EQ(window.objectName(), QString::fromLatin1(c.window));
        // Without this check a window whose controls had lost their object names would pass, since
        // Nameless skips controls without one.
        EXPECT_GT(Named(window), 1);
        const QStringList nameless = Nameless(window);
        EXPECT_TRUE(nameless.isEmpty()) << nameless.join(QStringLiteral(", ")).toStdString();
    }
    // A drop-down list reads as its value; what it chooses comes from its
    // label, which a screen reader finds as the list's Label relation.
    WorksheetFrm sheet(House(), Worksheet::Choices{}, w.get());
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
        // Stops the test here, as the next lines would query a null control.
        ASSERT_NE(control, nullptr) << n.control;
        QStringList labels;
        // Collects all controls that stand in the Label relation, so the comparison below fails on
        // a second label as well as on a missing one.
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
    // Zero takes the plural, and equal ranges on both axes are spoken once.
    EXPECT_EQ(GridDescription(), QStringLiteral("Grid from -50 to 50, 0 lines, 0 points"));

    EventLog log;
    StartStop();
    // Start already opens a line, so it is counted before it has a point.
    EXPECT_EQ(GridDescription(), QStringLiteral("Grid from -50 to 50, 1 line, 0 points"));
    ClickGrid(100, 100);
    EXPECT_EQ(GridDescription(), QStringLiteral("Grid from -50 to 50, 1 line, 1 point"));
    ClickGrid(200, 100);
    ClickGrid(200, 200);
    StartStop();
    StartStop();
    ClickGrid(270, 220);
    StartStop();
    // Three clicks went into the first line and one into the second, which makes 4 points in 2
    // lines.
    EXPECT_EQ(GridDescription(), QStringLiteral("Grid from -50 to 50, 2 lines, 4 points"));
    EXPECT_TRUE(log.Sent(ui.P1, QAccessible::DescriptionChanged, -1));

    // Other ranges on the two axes, and the right-click undo.
    ui.Text1[2]->setText(QStringLiteral("20"));
    // With x now ending at 20 and y still at 50, the text names each axis with its own range.
    EXPECT_EQ(GridDescription(), QStringLiteral("Grid x from -50 to 20, y from -50 to 50, 2 lines, 4 points"));
    StartStop();
    ClickGrid(10, 10);
    QTest::mouseClick(ui.P1, Qt::RightButton, {}, QPoint(20, 20));
    // The right click took back the point at (10, 10), which leaves 4 points. The line opened by
    // Start stays and is counted as the third, though it is empty.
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
        // A combo box selects its first item by itself when items are added. The signals are held
        // back while the index is set to -1, so that choosing index 0 later is a real change.
        QSignalBlocker block(ui.Cbo);
        ui.Cbo->addItems({QStringLiteral("Line1"), QStringLiteral("Line2")});
        ui.Cbo->setCurrentIndex(-1);
    }
    EventLog log;
    ui.Cbo->setCurrentIndex(0);
    EXPECT_TRUE(log.Sent(ui.Cbo, QAccessible::ValueChanged, -1));
    // Choosing the first line has filled the point list with its three points. Row 2 must exist
    // before it is selected.
    ASSERT_EQ(ui.cl1->count(), 3);
    ui.cl1->setCurrentRow(2);
    // Rows count from 0 in the event but from 1 in the spoken text, so row 2 is read as "Point 3
    // of 3".
    EXPECT_TRUE(log.Sent(ui.cl1, QAccessible::Selection, 2));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ui.cl1)->text(QAccessible::Description),
              QStringLiteral("Point 3 of 3 of Line 1: (5,6)"));
    // The first choice already logged the same event for this list, so without clearing, the next
    // check would pass on the old entry.
    log.events.clear();
    ui.Cbo->setCurrentIndex(1);
    EXPECT_TRUE(log.Sent(ui.Cbo, QAccessible::ValueChanged, -1));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ui.Cbo)->text(QAccessible::Description),
              QStringLiteral("Line 2 of 2, 1 point"));
}

}  // namespace
