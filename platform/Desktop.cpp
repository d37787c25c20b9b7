/*
 * Routes the program's desktop requests through one replaceable object: Current hands out the
 * installed Desktop, or the Qt-backed one when none is installed. The Qt object passes clipboard,
 * opening and starting to Qt, and looks for LibreOffice windows itself by walking the X11 window
 * tree over its own xcb connection. The window watch takes a snapshot of that walk, then repeats
 * it on a timer until a new window turns up or the time runs out. ScriptedDesktop installs itself
 * on construction and answers from its own fields.
 */
#include "platform/Desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {
QtDesktop g_realDesktop;
Desktop* g_desktop = nullptr;
}  // namespace

Desktop& Desktop::Current() { return g_desktop ? *g_desktop : g_realDesktop; }

// Only the pointer is kept, so an installed desktop must stay alive until another one or nullptr
// replaces it.
void Desktop::Install(Desktop* desktop) { g_desktop = desktop; }

void QtDesktop::SetClipboardText(const QString& text) {
    QClipboard* cb = QGuiApplication::clipboard();
    if (!cb) return;
    cb->clear();
    cb->setText(text);
}

bool QtDesktop::OpenWithDefaultProgram(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString QtDesktop::FindProgram(const QString& name) { return QStandardPaths::findExecutable(name); }

bool QtDesktop::StartDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool QtDesktop::OfficeShowsWindows(const QString& program) {
    // The soffice a link on the PATH leads to lies in LibreOffice's program
    // folder, with soffice.bin and, when it can show windows, its window
    // plug-ins (X11, GTK, KDE, Qt).
    const QString real = QFileInfo(program).canonicalFilePath();
    // An empty canonical path means that the file does not exist or a link leads nowhere; true
    // here stands for "cannot be told".
    if (real.isEmpty()) return true;
    const QDir folder = QFileInfo(real).dir();
    if (!folder.exists(QStringLiteral("soffice.bin"))) return true;  // a wrapper of some kind: cannot be told
    return !folder.entryList({QStringLiteral("libvclplug_*")}, QDir::Files).isEmpty();
}

namespace {

// Whether a window's class (WM_CLASS: instance and class) names LibreOffice.
bool IsOfficeClass(const QByteArray& wmClass) {
    const QByteArray c = wmClass.toLower();
    return c.contains("libreoffice") || c.contains("soffice");
}

QByteArray WindowClass(xcb_connection_t* c, xcb_window_t w) {
    // The length is counted in 32-bit units, so 256 asks for up to 1024 bytes. The value holds
    // instance and class, each ended by a zero byte; building the array with an explicit length
    // keeps both for the search.
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr);
    if (!r) return {};
    const QByteArray value(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
    std::free(r);
    return value;
}

// Viewable means that the window and all its ancestors are mapped. A window destroyed since it was
// listed gives no reply and counts as not shown.
bool Viewable(xcb_connection_t* c, xcb_window_t w) {
    xcb_get_window_attributes_reply_t* r = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    if (!r) return false;
    const bool viewable = r->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(r);
    return viewable;
}

QList<xcb_window_t> Children(xcb_connection_t* c, xcb_window_t w) {
    QList<xcb_window_t> out;
    xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    if (!r) return out;
    const xcb_window_t* children = xcb_query_tree_children(r);
    for (int i = 0; i < xcb_query_tree_children_length(r); ++i) out << children[i];
    std::free(r);
    return out;
}

using XConnection = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>;

// A connection to the display DISPLAY names (one with an error when it cannot be reached).
XConnection ConnectToX() { return XConnection(xcb_connect(nullptr, nullptr), xcb_disconnect); }

QList<quint32> OfficeWindowsOn(xcb_connection_t* c) {
    QList<quint32> found;
    if (!c || xcb_connection_has_error(c)) return found;
    for (xcb_screen_iterator_t s = xcb_setup_roots_iterator(xcb_get_setup(c)); s.rem; xcb_screen_next(&s)) {
        // The top-level windows, and under a window manager the windows in
        // its frames, one level down.
        for (const xcb_window_t top : Children(c, s.data->root)) {
            // Nothing inside an unmapped window is viewable, so its children need no look.
            if (!Viewable(c, top)) continue;
            QList<xcb_window_t> candidates{top};
            candidates += Children(c, top);
            for (const xcb_window_t w : candidates)
                if (IsOfficeClass(WindowClass(c, w)) && Viewable(c, w)) found << quint32(w);
        }
    }
    return found;
}

}  // namespace

// The temporary connection lives until the end of the full expression, so it is open for the whole
// scan and closed after it.
QList<quint32> OfficeWindowsOnX11() { return OfficeWindowsOn(ConnectToX().get()); }

void QtDesktop::WatchForOfficeWindow(int timeoutMs, std::function<void(bool appeared)> done) {
    // Only on X11 are the windows of other programs to be seen.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    // One connection for the whole watch, closed with it.
    const std::shared_ptr<XConnection> x = std::make_shared<XConnection>(ConnectToX());
    // Only shown windows are in this snapshot: one that exists but is hidden now counts as new
    // once it is mapped.
    const QList<quint32> before = OfficeWindowsOn(x->get());
    const QSet<quint32> there(before.begin(), before.end());
    auto* timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(500);
    // The lambda owns the connection, clock and callback, and all of them go when the timer is
    // deleted. Without a usable connection each scan is empty, so the watch ends in done(false).
    QObject::connect(timer, &QTimer::timeout, timer, [timer, x, clock, there, timeoutMs, done = std::move(done)] {
        for (const quint32 w : OfficeWindowsOn(x->get()))
            if (!there.contains(w)) {
                timer->deleteLater();
                timer->stop();
                done(true);
                return;
            }
        // Checked after the scan, so a window found on the last tick still counts. The end falls
        // on a tick: with timeoutMs 1200, ticks near 500 and 1000 go on and the one near 1500
        // reports false.
        if (clock->elapsed() < timeoutMs) return;
        timer->stop();
        timer->deleteLater();
        done(false);
    });
    timer->start();
}

ScriptedDesktop::ScriptedDesktop() { Desktop::Install(this); }

ScriptedDesktop::~ScriptedDesktop() {
    // A desktop installed after this one stays in place.
    if (&Desktop::Current() == this) Desktop::Install(nullptr);
}

bool ScriptedDesktop::OpenWithDefaultProgram(const QString& path) {
    opened << path;
    return openSucceeds;
}

QString ScriptedDesktop::FindProgram(const QString& name) {
    // The first entry whose file name matches exactly wins: "soffice" finds "/usr/bin/soffice".
    for (const QString& p : programsOnPath)
        if (QFileInfo(p).fileName() == name) return p;
    return {};
}

bool ScriptedDesktop::StartDetached(const QString& program, const QStringList& arguments) {
    // Recorded even when startSucceeds is false, so refused starts are listed too.
    started << Started{program, arguments};
    return startSucceeds;
}
