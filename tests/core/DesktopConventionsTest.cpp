// The desktop's conventions in the real main window: File, Recent Pictures
// across restarts, files dropped on the window, the window's place across
// two starts, the live coordinates, snapping as you plot, Edit, Settings...,
// the Tab order and Help, User Guide.
#include "core/MainFrm.h"
#include "core/SettingsFrm.h"
#include "picture/PicEdgeFrm.h"
#include "platform/Desktop.h"
#include "platform/Surface.h"
#include "support/MainFrmProbe.h"
#include "support/MainWindowTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

namespace {

// A document of one line of one point, as Save as writes it.
QByteArray SmallDocument() {
    return QByteArrayLiteral("\r\n[Axis]\r\nXmax=50\r\nXmin=-50\r\nYmax=50\r\nYmin=-50\r\nLines=0\r\n\r\nFile Created - 01/01/2024");
}

class DesktopConventionsTest : public MainWindowTest {
protected:
    DesktopConventionsTest() { settings.SettingsPath = dir.filePath(QStringLiteral("Dotwise.ini")); }

    // The program ends and starts again on the same settings file.
    void Restart(QSize size = QSize(900, 640)) {
        if (w) w->close();
        MakeWindow(size);
    }
    QString Document(const QString& name) {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(SmallDocument());
        return path;
    }
    void OpenThroughTheDialog(const QString& path) {
        prompt.QueueFile(path, QFileInfo(path).fileName());
        ui.mnuFileOpen->trigger();
    }
    // What File, Recent Pictures shows, separators as "-".
    QStringList RecentItems() const {
        QStringList items;
        for (QAction* a : ui.mnuRecent->actions()) items << (a->isSeparator() ? QStringLiteral("-") : MenuCaption(a));
        return items;
    }
    QAction* RecentItem(int i) const { return ui.mnuRecent->actions().value(i); }

    void MovePointer(QWidget* over, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(over->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(over, &move);
    }

    // A drag of these URLs entering the window over a widget; true when it is taken.
    bool DragEnters(QWidget* over, const QList<QUrl>& urls, const QString& text = QString()) {
        QMimeData data;
        if (!urls.isEmpty()) data.setUrls(urls);
        if (!text.isEmpty()) data.setText(text);
        QDragEnterEvent enter(QPoint(over->width() / 2, over->height() / 2), Qt::CopyAction | Qt::MoveAction, &data,
                              Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QApplication::sendEvent(over, &enter);
        return enter.isAccepted();
    }
    // The file dropped, and what the drop brings run to its end.
    bool Drops(QWidget* over, const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        data.setText(path);
        QDropEvent drop(QPointF(over->width() / 2, over->height() / 2), Qt::CopyAction | Qt::MoveAction, &data,
                        Qt::LeftButton, Qt::NoModifier);
        drop.ignore();
        QApplication::sendEvent(over, &drop);
        QCoreApplication::processEvents();
        return drop.isAccepted();
    }
    // Works the next modal window of class T that shows while run runs.
    template <typename T>
    bool WithModal(const std::function<void()>& run, const std::function<void(T&)>& work) {
        bool seen = false;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!modal || !modal->isVisible() || seen) return;
            seen = true;
            watch.stop();
            work(*modal);
        });
        watch.start();
        run();
        watch.stop();
        return seen;
    }
};

// ---- File, Recent Pictures ------------------------------------------------------

TEST_F(DesktopConventionsTest, RecentPicturesListsTheLastDocumentsNewestFirstAcrossRestarts) {
    MakeWindow();
    EXPECT_EQ(RecentItems(), (QStringList{"-", "Clear List"}));
    EXPECT_FALSE(ui.mnuClearRecent->isEnabled());
    const QString a = Document(QStringLiteral("a.crd")), b = Document(QStringLiteral("b.crd")),
                  c = Document(QStringLiteral("c.crd"));
    for (const QString& p : {a, b, c}) OpenThroughTheDialog(p);
    EXPECT_EQ(RecentItems(), (QStringList{"1 c.crd", "2 b.crd", "3 a.crd", "-", "Clear List"}));
    EXPECT_EQ(w->RecentPaths(), (QStringList{c, b, a}));
    EXPECT_EQ(RecentItem(0)->toolTip(), QDir::toNativeSeparators(c));

    // Kept in Dotwise.ini, in a section of its own.
    Restart();
    EXPECT_EQ(RecentItems(), (QStringList{"1 c.crd", "2 b.crd", "3 a.crd", "-", "Clear List"}));

    // A document chosen from the list opens and goes to the front.
    RecentItem(2)->trigger();
    EXPECT_EQ(Caption(*w), QStringLiteral("Dotwise - a.crd"));
    EXPECT_EQ(w->RecentPaths(), (QStringList{a, c, b}));

    // One that has gone is taken off the list, with a message, and nothing opens.
    ASSERT_TRUE(QFile::remove(c));
    prompt.Clear();
    RecentItem(1)->trigger();
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].title, QStringLiteral("Recent Pictures"));
    EXPECT_TRUE(prompt.Messages()[0].text.contains(QDir::toNativeSeparators(c)));
    EXPECT_EQ(Caption(*w), QStringLiteral("Dotwise - a.crd"));
    EXPECT_EQ(RecentItems(), (QStringList{"1 a.crd", "2 b.crd", "-", "Clear List"}));
    Restart();
    EXPECT_EQ(w->RecentPaths(), (QStringList{a, b}));

    // Clear List empties it for good.
    ui.mnuClearRecent->trigger();
    EXPECT_EQ(RecentItems(), (QStringList{"-", "Clear List"}));
    Restart();
    EXPECT_TRUE(w->RecentPaths().isEmpty());
}

// A document whose name a folder has taken is taken off the list, as one that
// has gone; and an entry of a very long path keeps the menu narrow, its middle
// left out (the tip has the whole path).
TEST_F(DesktopConventionsTest, RecentPicturesTakesOffAFolderAndElidesALongPath) {
    MakeWindow();
    const QString folded = Document(QStringLiteral("folded.crd"));
    QString deep = dir.path();
    for (int i = 0; deep.size() < 3000; ++i) deep += QStringLiteral("/a-folder-with-a-long-name-%1").arg(i);
    const QString longName = Document(QDir(dir.path()).relativeFilePath(deep) + QStringLiteral("/folded.crd"));
    for (const QString& p : {folded, longName}) OpenThroughTheDialog(p);
    ASSERT_EQ(w->RecentPaths(), (QStringList{longName, folded}));
    // Two of one name show their folders: the long one is cut in its middle.
    const QFontMetrics metrics = ui.mnuRecent->fontMetrics();
    EXPECT_LE(metrics.horizontalAdvance(RecentItem(0)->text()), 52 * metrics.averageCharWidth());
    EXPECT_TRUE(RecentItem(0)->text().contains(QChar(0x2026))) << RecentItem(0)->text().toStdString();
    EXPECT_TRUE(RecentItem(0)->text().startsWith(QStringLiteral("&1 folded.crd")));
    EXPECT_EQ(RecentItem(0)->toolTip(), QDir::toNativeSeparators(longName));
    EXPECT_LE(ui.mnuRecent->sizeHint().width(), 70 * metrics.averageCharWidth());

    ASSERT_TRUE(QFile::remove(folded));
    ASSERT_TRUE(QDir().mkpath(folded));
    prompt.Clear();
    RecentItem(1)->trigger();
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].title, QStringLiteral("Recent Pictures"));
    EXPECT_TRUE(prompt.Messages()[0].text.contains(QStringLiteral("taken off the list")));
    EXPECT_EQ(w->RecentPaths(), (QStringList{longName}));
}

TEST_F(DesktopConventionsTest, RecentPicturesKeepsEightSavedAndOpenedWithAnyName) {
    MakeWindow();
    // A name with a "&", letters beyond Latin-1 and blanks at the folder's end.
    const QString odd = Document(QStringLiteral("Bilder ü /R&D 図 pic.crd"));
    OpenThroughTheDialog(odd);
    QStringList opened{odd};
    for (int i = 1; i <= 8; ++i) {
        const QString p = Document(QStringLiteral("p%1.crd").arg(i));
        OpenThroughTheDialog(p);
        opened.prepend(p);
    }
    // Eight at most: the oldest fell off.
    EXPECT_EQ(w->RecentPaths(), opened.mid(0, 8));

    // Saving puts the saved document in front too.
    UseGrid540();
    StartStop();
    ClickGrid(100, 100);
    prompt.QueueFile(odd, QFileInfo(odd).fileName());
    prompt.QueueAnswer(MsgAnswer::Yes);  // it exists: overwrite
    ui.mnuSave->trigger();
    ASSERT_EQ(w->RecentPaths().value(0), odd);
    EXPECT_EQ(MenuCaption(RecentItem(0)), QStringLiteral("1 R&D 図 pic.crd"));
    Restart();
    EXPECT_EQ(w->RecentPaths().value(0), odd);
    EXPECT_EQ(w->RecentPaths().size(), 8);
    RecentItem(0)->trigger();
    EXPECT_EQ(Caption(*w), QStringLiteral("Dotwise - R&D 図 pic.crd"));
    EXPECT_EQ(LineCount(w->Document().Lines()), 1);
}

TEST_F(DesktopConventionsTest, WithoutASettingsFileTheListLastsForTheRun) {
    settings.SettingsPath.clear();
    MakeWindow();
    const QString a = Document(QStringLiteral("a.crd"));
    OpenThroughTheDialog(a);
    EXPECT_EQ(w->RecentPaths(), QStringList{a});
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Dotwise.ini"))));
}

// ---- Files dropped on the window -------------------------------------------------

TEST_F(DesktopConventionsTest, ADroppedDocumentOpensAfterTheUnsavedWorkQuestion) {
    MakeWindow();
    UseGrid540();
    StartStop();
    ClickGrid(100, 100);
    const QString doc = Document(QStringLiteral("dropped.crd"));
    ASSERT_TRUE(DragEnters(w.get(), {QUrl::fromLocalFile(doc)}));

    // Cancel keeps the picture.
    prompt.QueueAnswer(MsgAnswer::Cancel);
    EXPECT_TRUE(Drops(w.get(), doc));
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].title, QStringLiteral("Save coordinates"));
    EXPECT_EQ(prompt.Messages()[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(LineCount(w->Document().Lines()), 1);

    // No opens it, over an axis box too, whose text stays as it was.
    prompt.QueueAnswer(MsgAnswer::No);
    ASSERT_TRUE(DragEnters(ui.Text1[2], {QUrl::fromLocalFile(doc)}, doc));
    EXPECT_TRUE(Drops(ui.Text1[2], doc));
    EXPECT_EQ(ui.Text1[2]->text(), QStringLiteral("50"));
    EXPECT_EQ(Caption(*w), QStringLiteral("Dotwise - dropped.crd"));
    EXPECT_EQ(LineCount(w->Document().Lines()), 0);
    EXPECT_EQ(w->RecentPaths().value(0), doc);
}

TEST_F(DesktopConventionsTest, ADroppedPictureGoesToThePictureManipulator) {
    MakeWindow();
    const QString path = dir.filePath(QStringLiteral("Photo.JPG"));
    QImage photo(120, 90, QImage::Format_RGB32);
    photo.fill(QColor(40, 90, 160));
    ASSERT_TRUE(photo.save(path, "JPG"));
    ASSERT_TRUE(DragEnters(w.get(), {QUrl::fromLocalFile(path)}));
    const bool manipulated = WithModal<PicEdgeFrm>([&] { EXPECT_TRUE(Drops(w.get(), path)); },
                                                  [](PicEdgeFrm& f) {
                                                      QTest::mousePress(f.cmdCopy, Qt::LeftButton);
                                                      QTest::mouseRelease(f.cmdCopy, Qt::LeftButton);
                                                      QTest::mouseClick(f.cmdUse, Qt::LeftButton);
                                                  });
    EXPECT_TRUE(manipulated);
    // On the grid, unlocked and movable, as after Load Picture.
    EXPECT_TRUE(w->Document().BackgroundImage().Loaded);
    EXPECT_FALSE(w->Document().BackgroundImage().Locked);
    EXPECT_TRUE(ui.P2->isVisible());
    EXPECT_TRUE(ui.Command3->isEnabled());
    EXPECT_TRUE(prompt.FileDialogs().isEmpty());
}

TEST_F(DesktopConventionsTest, EverythingElseIsRefusedWhileItIsDragged) {
    MakeWindow();
    const QString doc = Document(QStringLiteral("one.crd")), other = Document(QStringLiteral("two.crd"));
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    QFile(doc).copy(text);
    const struct {
        const char* what;
        QList<QUrl> urls;
    } refused[] = {
        {"a text file", {QUrl::fromLocalFile(text)}},
        {"two documents at once", {QUrl::fromLocalFile(doc), QUrl::fromLocalFile(other)}},
        {"a document that is not there", {QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.crd")))}},
        {"a folder", {QUrl::fromLocalFile(dir.path())}},
        {"a web address", {QUrl(QStringLiteral("https://example.org/pic.crd"))}},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(DragEnters(w.get(), r.urls));
        EXPECT_FALSE(DragEnters(ui.Text1[0], r.urls, QStringLiteral("12")));
    }
    // A plain text still goes into an axis box, as before.
    EXPECT_TRUE(DragEnters(ui.Text1[0], {}, QStringLiteral("12")));
    EXPECT_FALSE(DragEnters(w.get(), {}, QStringLiteral("12")));
    EXPECT_TRUE(prompt.Records().isEmpty());
}

// ---- The window's place ---------------------------------------------------------------

TEST_F(DesktopConventionsTest, TheWindowComesBackWhereItWasLeft) {
    // The first run: 701 wide, grown to at least 557 high, centred on the screen.
    MakeWindow(QSize());
    EXPECT_EQ(w->width(), 701);
    EXPECT_GE(w->frameGeometry().height(), 557);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(w->pos(), screen.center() - QPoint(701 / 2, 503 / 2));

    w->move(130, 90);
    w->resize(820, 610);
    Restart(QSize());
    EXPECT_EQ(w->pos(), QPoint(130, 90));  // the frame's corner
    EXPECT_EQ(w->size(), QSize(820, 610));
    EXPECT_FALSE(w->isMaximized());

    // Maximised at exit: maximised again, and back to that place from there.
    w->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isMaximized(); }));
    Restart(QSize());
    EXPECT_TRUE(w->isMaximized());
    w->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isMaximized(); }));
    EXPECT_EQ(w->pos(), QPoint(130, 90));
    EXPECT_EQ(w->size(), QSize(820, 610));
}

TEST_F(DesktopConventionsTest, AKeptPlaceOffTheScreensOrTooSmallIsBroughtBack) {
    // The window's frame here adds 4 pixels each way, as the kept place says.
    const struct {
        const char* what;
        const char* values;  // Left, Top, Width, Height (inner)
        QRect expected;      // the outer frame
    } cases[] = {
        {"on a screen that has gone", "4000,300,800,600", QRect(1920 - 804, 300, 804, 604)},
        {"half off the top left", "-300,-200,800,600", QRect(0, 0, 804, 604)},
        {"below the smallest size", "100,100,200,150", QRect(100, 100, 559, 557)},
        {"larger than the screen", "0,0,5000,3000", QRect(0, 0, 1920, 1080)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList v = QString::fromLatin1(c.values).split(u',');
        QFile ini(settings.SettingsPath);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("\r\n[Window]\r\nLeft=%1\r\nTop=%2\r\nWidth=%3\r\nHeight=%4\r\nFrameWidth=4\r\n"
                                 "FrameHeight=4\r\nMaximised=0")
                      .arg(v[0], v[1], v[2], v[3])
                      .toLatin1());
        ini.close();
        MakeWindow(QSize());
        EXPECT_EQ(w->frameGeometry(), c.expected);
        w.reset();
    }
}

// ---- The live coordinates ----------------------------------------------------------

TEST_F(DesktopConventionsTest, TheTopBarShowsTheValueUnderThePointerAsAClickWouldPlotIt) {
    MakeWindow();
    UseGrid540();
    ASSERT_NE(ui.lblCursor, nullptr);
    EXPECT_EQ(ui.lblCursor->parentWidget(), ui.PBar);
    // Between Settings and Load Picture, which keep their places.
    EXPECT_GE(ui.lblCursor->x(), ui.Command1->geometry().right());
    EXPECT_LE(ui.lblCursor->geometry().right(), ui.Command2->x());
    EXPECT_EQ(ui.Command2->geometry(), QRect(294, 4, 102, 28));
    EXPECT_TRUE(ui.lblCursor->text().isEmpty());

    const struct {
        int16_t tolerance;
        QPoint pixel;  // grid pixel
        const char* readout;
    } cases[] = {
        {2, {273, 220}, "x = 1, y = 0"},        // 0.6 on the X axis
        {2, {272, 230}, "x = 0, y = -3"},       // 0.4, -2.5 (halves to even)
        {1, {277, 226}, "x = 1.5, y = -1.5"},   // 1.4, -1.5
        {1, {269, 214}, "x = 0, y = 1.5"},      // -0.2, 1.5
        {0, {273, 212}, "x = 0.6, y = 2"},      // 0.6, 2
        {0, {21, 20}, "x = -49.8, y = 50"},     // the grid's top-left corner
        {0, {0, 0}, "x = -54, y = 55"},         // in the margin: clicks there plot too
    };
    const int b = ui.P1->BorderWidth();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readout);
        w->Settings().PointTolerance = c.tolerance;
        MovePointer(ui.P1, c.pixel + QPoint(b, b));
        EXPECT_EQ(ui.lblCursor->text(), QString::fromLatin1(c.readout));
    }
    // A click plots what the readout showed.
    w->Settings().PointTolerance = 2;
    MovePointer(ui.P1, QPoint(273 + b, 220 + b));
    StartStop();
    ClickGrid(273, 220);
    EXPECT_EQ(PointItems(*w), QStringList{QStringLiteral("(1,0)")});

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(ui.P1, &leave);
    EXPECT_TRUE(ui.lblCursor->text().isEmpty());
}

// ---- View, Snap Points as You Plot -------------------------------------------------

// The centre of the plotted point's green disc on the grid.
QPointF GreenCentre(const Surface& s) {
    double x = 0, y = 0;
    int n = 0;
    const QImage img = s.Image();
    for (int j = 0; j < img.height(); ++j)
        for (int i = 0; i < img.width(); ++i)
            if ((img.pixel(i, j) & 0xFFFFFF) == 0x00FF00) {
                x += i;
                y += j;
                ++n;
            }
    return n ? QPointF(x / n, y / n) : QPointF(-1, -1);
}

TEST_F(DesktopConventionsTest, SnappingAsYouPlotStoresAndDrawsThePointAtItsValue) {
    MakeWindow();
    ASSERT_NE(ui.mnuSnap, nullptr);
    EXPECT_TRUE(ui.mnuSnap->isCheckable());
    EXPECT_FALSE(ui.mnuSnap->isChecked());  // off by default: plotting as it always was
    for (const bool snap : {false, true}) {
        SCOPED_TRACE(snap ? "snapping" : "not snapping");
        if (ui.mnuSnap->isChecked() != snap) ui.mnuSnap->trigger();
        ui.mnuFileNew->trigger();
        UseGrid540();
        StartStop();
        ClickGrid(273, 220);  // 0.6 on the X axis, tolerance 2
        const Line& line = w->Document().Lines().back();
        ASSERT_EQ(line.Count(), 1);
        EXPECT_EQ(line.ValueX[1], 1.0f);
        EXPECT_EQ(line.ValueY[1], 0.0f);
        EXPECT_EQ(line.PixelX[1], snap ? 275.0f : 273.0f);
        EXPECT_EQ(line.PixelY[1], 220.0f);
        // The disc's box runs from 3 pixels before its centre to 3 after it.
        const QPointF centre = GreenCentre(*ui.P1);
        EXPECT_NEAR(centre.x(), snap ? 275 : 273, 0.6);
        EXPECT_NEAR(centre.y(), 220, 0.6);
        prompt.QueueAnswer(MsgAnswer::No);  // New: the unsaved point goes
    }
    // Kept for the next start.
    Restart();
    EXPECT_TRUE(ui.mnuSnap->isChecked());
    ui.mnuSnap->trigger();
    Restart();
    EXPECT_FALSE(ui.mnuSnap->isChecked());
}

// ---- The keyboard ---------------------------------------------------------------------

TEST_F(DesktopConventionsTest, EditSettingsOpensTheSettingsWindow) {
    MakeWindow();
    ASSERT_NE(ui.mnuSettings, nullptr);
    EXPECT_EQ(MenuCaption(ui.mnuSettings), QStringLiteral("Settings..."));
    const bool opened = WithModal<SettingsFrm>([&] { ui.mnuSettings->trigger(); }, [](SettingsFrm& s) { s.close(); });
    EXPECT_TRUE(opened);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(w->Settings().PointTolerance, 2);

    // Without a mouse: an option chosen and Apply pressed with Space.
    const bool applied = WithModal<SettingsFrm>([&] { ui.mnuSettings->trigger(); }, [](SettingsFrm& s) {
        QTest::keyClick(s.Option1[0], Qt::Key_Space);
        QTest::keyClick(s.cmdApply, Qt::Key_Space);
    });
    EXPECT_TRUE(applied);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(w->Settings().PointTolerance, 0);
}

TEST_F(DesktopConventionsTest, TabGoesAlongTheTopBarThenDownThePanel) {
    MakeWindow();
    QStringList order;
    QWidget* start = ui.Command2;
    QWidget* at = start;
    do {
        if ((at->focusPolicy() & Qt::TabFocus) && at->window() == w.get() && at->isVisibleTo(w.get()))
            order << at->objectName();
        at = at->nextInFocusChain();
    } while (at != start && order.size() < 40);
    EXPECT_EQ(order, (QStringList{"Command2", "Command3", "Command5", "Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)",
                                  "Command4", "Cbo", "cl1", "cmd1", "cmd2", "Command6"}));
}

// ---- Help, User Guide ---------------------------------------------------------------------

TEST_F(DesktopConventionsTest, UserGuideOpensTheInstalledGuideInTheBrowser) {
    MakeWindow();
    ScriptedDesktop desktop;
    const QString guide = MainFrm::UserGuidePath();
    ASSERT_FALSE(guide.isEmpty()) << "the build makes the guide beside the program";
    ui.mnuGuide->trigger();
    EXPECT_EQ(desktop.opened, QStringList{guide});
    EXPECT_TRUE(prompt.Messages().isEmpty());
    QFile f(guide);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    // The README's user guide, with its pictures beside it.
    for (const char* part : {"Dotwise user guide", "Plotting", "Recent Pictures", "Snap Points as You Plot"})
        EXPECT_TRUE(html.contains(QLatin1String(part))) << part;
    EXPECT_TRUE(QFile::exists(QFileInfo(guide).dir().filePath(QStringLiteral("docs/mainwindow.png"))));

    // A browser that cannot be started is said so.
    desktop.openSucceeds = false;
    ui.mnuGuide->trigger();
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].title, QStringLiteral("User Guide"));
}

}  // namespace
