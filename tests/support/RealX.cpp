/*
 * Runs a private Xvfb server as a child process and moves and clicks its pointer with xdotool, so
 * that windows get events from a real X server. StartServer has to run before the Qt application
 * is made, because it sets the DISPLAY that Qt connects to. An xdotool call returns once the input
 * is sent, not once the program has handled it; Sync closes that gap and belongs between an action
 * and a check of its effect. One server record and one marker window are shared by all functions,
 * and CloseWindows must delete the marker while the application still exists.
 */
#include "support/RealX.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace RealX {

namespace {

// A positive pid is the one sign that the server runs. While it is not running, reason says why,
// ready to be shown for a skipped test.
struct Server {
    pid_t pid = -1;
    QString display;
    QString reason = QStringLiteral("the X server was not started");
};

Server& TheServer() {
    static Server s;
    return s;
}

// PATH lookup without a QCoreApplication (the server starts before it).
std::string FindProgram(const char* name) {
    const char* path = std::getenv("PATH");
    // An unset PATH and an empty one both fall back to the usual system folders.
    std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t from = 0;
    // The test is <= so that an empty entry after a final colon is still visited: "/a:" gives
    // "/a", then an empty entry at position 3, which stands for the current folder.
    while (from <= dirs.size()) {
        const std::size_t to = std::min(dirs.find(':', from), dirs.size());
        // Made in one go: g++ 12 takes "." assigned to the substring made
        // just before for an overlapping copy (-Wrestrict), which it is not.
        std::string candidate = to > from ? dirs.substr(from, to - from) : std::string(".");
        candidate += '/';
        candidate += name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        from = to + 1;
    }
    return {};
}

// The last lines the server wrote, for the skip reason.
QString Tail(int fd) {
    char buf[4096];
    const off_t size = ::lseek(fd, 0, SEEK_END);
    const off_t start = size > off_t(sizeof buf - 1) ? size - off_t(sizeof buf - 1) : 0;
    // Reads at most the last 4095 bytes. A failed read gives -1, which becomes an empty text
    // below.
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, start);
    const QString text = QString::fromLocal8Bit(buf, n > 0 ? int(n) : 0).trimmed();
    // Keeps the last four lines: 10 line breaks make 11 pieces, and the cut starts at piece 7 of 0
    // to 10.
    return text.split(QLatin1Char('\n')).mid(std::max<qsizetype>(0, text.count(QLatin1Char('\n')) - 3)).join(
        QStringLiteral(" / "));
}

// X numbers the buttons left 1, middle 2, right 3; any other button is sent as the left one.
QString ButtonNumber(Qt::MouseButton b) {
    switch (b) {
        case Qt::RightButton: return QStringLiteral("3");
        case Qt::MiddleButton: return QStringLiteral("2");
        default: return QStringLiteral("1");
    }
}

// A 1 x 1 window off the screen whose moves, confirmed by the X server, mark
// how far the program has got through its event queue.
QWindow*& MarkerSlot() {
    // The slot is handed out by reference so that CloseWindows can delete the window and clear the
    // pointer, after which Marker makes a new one.
    static QWindow* marker = nullptr;
    return marker;
}

QWindow* Marker() {
    QWindow*& marker = MarkerSlot();
    if (!marker) {
        marker = new QWindow;
        // Bypassing the window manager keeps it from placing the window elsewhere, which Sync
        // relies on: it waits for exactly the position it asked for. The other flags keep the
        // marker from taking focus or pointer input.
        marker->setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                         Qt::WindowTransparentForInput | Qt::BypassWindowManagerHint);
        marker->setGeometry(-20, -20, 1, 1);
        marker->show();
    }
    return marker;
}

}  // namespace

bool StartServer(int width, int height) {
    Server& s = TheServer();
    // A second call keeps the running server, whatever size it asks for.
    if (s.pid > 0) return true;
    const std::string xvfb = FindProgram("Xvfb");
    if (xvfb.empty()) {
        s.reason = QStringLiteral("Xvfb is not installed (scripts/setup.sh installs the package xvfb)");
        return false;
    }
    int pipeFds[2];
    // Both ends close by themselves in the started program. The child makes one inheritable copy
    // of the write end, so Xvfb holds that end and nothing else of the pipe.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        s.reason = QStringLiteral("no pipe for Xvfb -displayfd: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    char logName[] = "/tmp/dotwise-xvfb-XXXXXX";
    const int logFd = ::mkostemp(logName, O_CLOEXEC);
    // With its name gone the log lives only through open descriptors and disappears with the last
    // of them. The log is optional: without one the server still starts, and a failure is reported
    // without its text.
    if (logFd >= 0) ::unlink(logName);

    // For 1280 and 1024 this gives "1280x1024x24", the last number being the colour depth.
    const std::string screen = std::to_string(width) + 'x' + std::to_string(height) + "x24";
    // Taken before the fork, so that the child can compare it with its parent at that moment.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The server goes when this test process goes, however it ends.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before the death signal was set, no signal would ever come; a changed
        // parent pid shows that case.
        if (::getppid() != parent) ::_exit(126);
        const int displayFd = ::dup(pipeFds[1]);  // without close-on-exec
        const int devnull = ::open("/dev/null", O_RDONLY);
        if (devnull >= 0) ::dup2(devnull, 0);
        if (logFd >= 0) {
            ::dup2(logFd, 1);
            ::dup2(logFd, 2);
        }
        const std::string fd = std::to_string(displayFd);
        ::execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    if (pid < 0) {
        ::close(pipeFds[0]);
        if (logFd >= 0) ::close(logFd);
        s.reason = QStringLiteral("could not start Xvfb: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }

    // Xvfb writes its display number once it accepts connections.
    std::string number;
    bool done = false;
    // Allows about 30 seconds, counted in polls of 100 ms that brought nothing. An interrupted
    // poll is repeated without being counted.
    for (int waited = 0; !done && waited < 30000;) {
        pollfd p{pipeFds[0], POLLIN, 0};
        const int r = ::poll(&p, 1, 100);
        if (r < 0 && errno == EINTR) continue;
        if (r == 0) {
            waited += 100;
            // Ends the wait early when the server has already exited, instead of using up the
            // whole time.
            if (::waitpid(pid, nullptr, WNOHANG) == pid) break;
            continue;
        }
        char c;
        const ssize_t n = ::read(pipeFds[0], &c, 1);
        // The parent has closed its own write end, so a server that quits gives end of file here
        // rather than a read that blocks.
        if (n <= 0) break;
        // The number is complete only at its line break: '9', '9', '\n' gives 99, and a break
        // before any digit is passed over.
        if (c == '\n') done = !number.empty();
        else if (c >= '0' && c <= '9') number += c;
    }
    ::close(pipeFds[0]);
    if (!done) {
        // The log has to be read before its descriptor is closed, as the file no longer has a name
        // to open it by.
        const QString log = logFd >= 0 ? Tail(logFd) : QString();
        if (logFd >= 0) ::close(logFd);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        s.reason = QStringLiteral("Xvfb did not start") + (log.isEmpty() ? QString() : QStringLiteral(": ") + log);
        return false;
    }
    if (logFd >= 0) ::close(logFd);
    // The pid is recorded only after success, so a failed start leaves the record at -1 and a
    // later call tries again.
    s.pid = pid;
    s.display = QStringLiteral(":") + QString::fromStdString(number);
    s.reason.clear();
    ::setenv("DISPLAY", s.display.toLocal8Bit().constData(), 1);
    // No session bus or accessibility bridge belongs to this display.
    ::setenv("NO_AT_BRIDGE", "1", 1);
    ::unsetenv("WAYLAND_DISPLAY");
    return true;
}

// May be called with no marker made, since deleting a null pointer does nothing.
void CloseWindows() {
    delete MarkerSlot();
    MarkerSlot() = nullptr;
}

void StopServer() {
    Server& s = TheServer();
    // Makes a second stop harmless. Otherwise the call blocks until the server has exited, which
    // also leaves no zombie process.
    if (s.pid <= 0) return;
    ::kill(s.pid, SIGTERM);
    int status = 0;
    ::waitpid(s.pid, &status, 0);
    s.pid = -1;
    s.reason = QStringLiteral("the X server has stopped");
}

// Both halves are needed: with the offscreen platform chosen, the server may run while Qt's
// windows are not on it.
bool Available() { return TheServer().pid > 0 && QGuiApplication::platformName() == QLatin1String("xcb"); }

QString SkipReason() { return TheServer().reason; }

QString DisplayName() { return TheServer().display; }

// Runs one xdotool process per call. Any failure is reported to the running test as well as
// returned, so callers chain steps with && and add no message. Without whileRunning the program
// handles no events until the tool has ended; they stay queued for the next Sync.
bool Xdotool(const QStringList& args, bool whileRunning) {
    static const QString program = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (program.isEmpty()) {
        ADD_FAILURE() << "xdotool is not installed (scripts/setup.sh installs it)";
        return false;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bool finished = false;
    if (whileRunning) {
        // The program waits in its event loop, as when a user clicks, and
        // wakes for each event as it arrives.
        QEventLoop loop;
        // The loop ends when the tool finishes, when it fails, or after ten seconds.
        QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&p, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        p.start(program, args);
        loop.exec();
        // A tool that never started is not running either, so the state alone would pass for
        // success.
        finished = p.state() == QProcess::NotRunning && p.error() != QProcess::FailedToStart;
    } else {
        p.start(program, args);
        finished = p.waitForFinished(10000);
    }
    if (!finished || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "xdotool " << args.join(QLatin1Char(' ')).toStdString() << " failed";
        // A tool that ran out of time is killed and waited for, so it cannot send input into a
        // later step.
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
        }
        return false;
    }
    return true;
}

bool MoveTo(QPoint screen) {
    return Xdotool({QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y())});
}

bool Park() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return false;
    // The Sync makes sure that the leave and move events have been handled on return.
    return MoveTo(screen->geometry().bottomRight()) && Sync();
}

bool MoveTo(const QWidget* w, QPoint local) { return MoveTo(w->mapToGlobal(local)); }

// Unlike MoveTo, this handles events while the tool is still at work, and it does not sync
// afterwards.
bool MoveWhileRunning(QPoint screen) {
    return Xdotool({QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y())}, true);
}

bool Press(Qt::MouseButton button) { return Xdotool({QStringLiteral("mousedown"), ButtonNumber(button)}); }

bool Release(Qt::MouseButton button) { return Xdotool({QStringLiteral("mouseup"), ButtonNumber(button)}); }

bool Click(Qt::MouseButton button) { return Xdotool({QStringLiteral("click"), ButtonNumber(button)}); }

bool ClickWhileRunning(Qt::MouseButton button) {
    return Xdotool({QStringLiteral("click"), ButtonNumber(button)}, true);
}

// Opens the menu by its title in the bar, clicks the item and returns with the menu closed. True
// means that the clicks were made and the menu went away, not that the item had an effect.
bool ClickMenuItem(QMenuBar* bar, QMenu* menu, QAction* item) {
    if (!bar || !menu || !item) {
        ADD_FAILURE() << "no menu or item to click";
        return false;
    }
    if (!MoveTo(bar, bar->actionGeometry(menu->menuAction()).center()) || !Click()) return false;
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000)) {
        ADD_FAILURE() << "the menu " << menu->objectName().toStdString() << " did not open";
        return false;
    }
    // The first Sync lets the opened menu settle before the item's place is used; the next has the
    // pointer's arrival handled before the click, and the last has the click handled before the
    // menu is looked at.
    if (!Sync() || !MoveTo(menu, menu->actionGeometry(item).center()) || !Sync() || !Click() || !Sync())
        return false;
    // A menu still open after the click is closed with Escape, so that it does not catch the next
    // clicks.
    if (menu->isVisible() && !Xdotool({QStringLiteral("key"), QStringLiteral("Escape")})) return false;
    if (!QTest::qWaitFor([menu] { return !menu->isVisible(); }, 3000)) {
        ADD_FAILURE() << "the menu " << menu->objectName().toStdString() << " stayed open";
        return false;
    }
    return true;
}

bool Sync(int timeoutMs) {
    QWindow* marker = Marker();
    // The marker alternates between -20 and -21, because moving it to where it already is would
    // send no change and the wait would run out.
    const int target = marker->x() == -20 ? -21 : -20;
    int seen = 0;
    const QMetaObject::Connection c = QObject::connect(marker, &QWindow::xChanged, [&seen, target](int x) {
        if (x == target) ++seen;
    });
    // The move goes to the server after everything the program sent before;
    // the server's answer comes after every event it sent before it, and the
    // program handles its events in order.
    marker->setX(target);
    // Waiting runs the event loop, which is what handles the queued events; false means that the
    // answer did not come in time.
    const bool ok = QTest::qWaitFor([&seen] { return seen > 0; }, timeoutMs);
    // The handler refers to the local counter, so it must be gone before this function returns.
    QObject::disconnect(c);
    // What the handled events asked to be repainted is painted now.
    QCoreApplication::sendPostedEvents();
    return ok;
}

bool WaitExposed(QWidget* window) {
    if (!QTest::qWaitForWindowExposed(window, 10000)) return false;
    // Active, so that keys go to it and its focus frame is drawn from now on.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, 10000)) return false;
    return Sync();
}

QImage ScreenShot() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    // Window 0 stands for the whole screen. The fixed format lets shots be compared with images
    // made as RGB32.
    return screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage ScreenShotOf(const QWidget* w) {
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    // Cut from the screen and not drawn by the widget, so whatever covers the widget is in the
    // picture too.
    return ScreenShot().copy(QRect(at, w->size()));
}

void SaveScreenShot(const QString& name) {
    const QString dir = qEnvironmentVariable("DOTWISE_SHOTS");
    // Nothing is written unless the variable names a folder, which is then created if needed.
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    ScreenShot().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace RealX
