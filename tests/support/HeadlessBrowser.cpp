/*
 * Starts a Chromium process, talks to it in NUL-ended JSON messages over two pipes, and turns page
 * actions into protocol calls. Start has to succeed first: it spawns the browser, attaches to its
 * page and turns on the events that later waits depend on. Calls are synchronous, each sending a
 * numbered message and reading until the answer with that number arrives. Events met on the way
 * are put in a shared list, which WaitFor searches before it reads more from the pipe. The
 * destructor asks the browser to close, and kills it if it does not.
 */
#include "support/HeadlessBrowser.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Handed to posix_spawn so that the browser runs with this process's environment.
extern char** environ;

namespace {

// A descriptor above the ones the browser is handed (3 and 4), so that
// moving it there in the child never lands on itself.
int Above4(int fd) {
    // The copy is closed on exec, so the browser does not inherit the ends that belong to this
    // process. The dup2 actions in Start make descriptors 3 and 4 without that flag, so those two
    // stay open in the browser.
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 10);
    ::close(fd);
    return moved;
}

}  // namespace

QString HeadlessBrowser::Program() {
    // The first name found wins, so "chromium" is taken when both are installed.
    for (const char* name : {"chromium", "chromium-browser"}) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(name));
        if (!path.isEmpty()) return path;
    }
    return {};
}

// Every failure goes through one helper that fills in the reason, if the caller wants it, and
// returns null.
std::unique_ptr<HeadlessBrowser> HeadlessBrowser::Start(QString* why) {
    auto fail = [&](const QString& reason) -> std::unique_ptr<HeadlessBrowser> {
        if (why) *why = reason;
        return nullptr;
    };
    const QString program = Program();
    if (program.isEmpty()) return fail(QStringLiteral("no chromium on the PATH"));
    // The constructor is private, so make_unique cannot be used here. From now on an early return
    // destroys the object, whose destructor ends the process and closes the pipe ends it has been
    // given by then.
    std::unique_ptr<HeadlessBrowser> b(new HeadlessBrowser);
    if (!b->m_profile.isValid()) return fail(QStringLiteral("no temporary folder for the browser's profile"));

    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return fail(QStringLiteral("no pipes"));
    // All four ends are moved before the spawn. If the writing end were already descriptor 3, the
    // first dup2 below would overwrite it before the second could copy it.
    in[0] = Above4(in[0]);
    in[1] = Above4(in[1]);
    out[0] = Above4(out[0]);
    out[1] = Above4(out[1]);

    QByteArrayList args = {QFile::encodeName(program), "--headless", "--disable-gpu", "--no-first-run",
                           "--disable-background-networking", "--disable-component-update", "--disable-sync",
                           "--disable-extensions", "--disable-default-apps", "--mute-audio", "--hide-scrollbars",
                           "--remote-debugging-pipe",
                           "--user-data-dir=" + QFile::encodeName(b->m_profile.path())};
    // The browser's own sandbox needs a user namespace, which root is not given.
    if (::geteuid() == 0) args << "--no-sandbox";
    args << "about:blank";
    std::vector<char*> argv;
    // The pointers lead into the byte arrays in args, so args must neither change nor go out of
    // scope before the spawn.
    for (QByteArray& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The first pipe carries messages to the browser and the second brings them back, so the child
    // gets the reading end of one and the writing end of the other.
    posix_spawn_file_actions_adddup2(&actions, in[0], 3);
    posix_spawn_file_actions_adddup2(&actions, out[1], 4);
    // The browser's own output is thrown away, which keeps its messages out of the test's output.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawn does not search the PATH, so argv[0] has to be the full path that Program found.
    // It returns an error number, with 0 for success.
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    // The child's ends are closed in this process by now, so a read reports the end of the stream
    // once the browser is gone instead of waiting. The remaining ends are stored before the spawn
    // result is checked, so that the destructor closes them after a failed start too.
    b->m_toBrowser = in[1];
    b->m_fromBrowser = out[0];
    if (spawned != 0) return fail(QStringLiteral("%1 could not be started").arg(program));
    // Set only after a successful spawn, because the destructor takes a positive pid to mean that
    // there is a child to close and wait for.
    b->m_pid = pid;

    // The page the browser opened, attached in flat mode: its session's
    // messages come on the same pipe, named by the session.
    const QJsonObject targets = b->CallOn({}, QStringLiteral("Target.getTargets"), {});
    // This first call doubles as the check that the browser is up, and CallOn gives it up to 30
    // seconds to answer.
    if (targets.contains(QLatin1String("error")))
        return fail(QStringLiteral("%1 started but does not answer on its DevTools pipe").arg(program));
    // If several targets are pages, the last one listed is used.
    QString page;
    for (const QJsonValue t : targets.value(QLatin1String("targetInfos")).toArray())
        if (t.toObject().value(QLatin1String("type")).toString() == QLatin1String("page"))
            page = t.toObject().value(QLatin1String("targetId")).toString();
    if (page.isEmpty()) return fail(QStringLiteral("the browser has no page"));
    const QJsonObject attached = b->CallOn({}, QStringLiteral("Target.attachToTarget"),
                                           {{QStringLiteral("targetId"), page}, {QStringLiteral("flatten"), true}});
    b->m_session = attached.value(QLatin1String("sessionId")).toString();
    if (b->m_session.isEmpty()) return fail(QStringLiteral("the browser's page could not be attached"));
    // The browser sends a domain's events only once the domain is enabled; without Page.enable,
    // Open would wait in vain for the load event.
    for (const char* domain : {"Page.enable", "Runtime.enable", "Network.enable"}) b->Call(QLatin1String(domain));
    return b;
}

// The process is ended before the members are destroyed, so the profile folder is removed only
// when the browser no longer uses it.
HeadlessBrowser::~HeadlessBrowser() {
    if (m_pid > 0) {
        CallOn({}, QStringLiteral("Browser.close"), {});
        // It ends by itself after Browser.close; one that does not is ended.
        bool ended = false;
        // Looks up to 100 times with 50 ms between, about 5 seconds in all. With WNOHANG, waitpid
        // returns 0 while the child still runs.
        for (int i = 0; i < 100 && !ended; ++i) {
            int status = 0;
            ended = ::waitpid(m_pid, &status, WNOHANG) == m_pid;
            if (!ended) ::usleep(50 * 1000);
        }
        // After the kill a blocking wait collects the child, so that no zombie process is left.
        if (!ended) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    // The pipes are closed last because Browser.close is sent through them.
    if (m_toBrowser >= 0) ::close(m_toBrowser);
    if (m_fromBrowser >= 0) ::close(m_fromBrowser);
}

bool HeadlessBrowser::Send(const QJsonObject& message) {
    QByteArray bytes = QJsonDocument(message).toJson(QJsonDocument::Compact);
    // JSON text escapes a NUL inside a string, so the raw NUL added here can only mean the end of
    // the message.
    bytes.append('\0');
    qsizetype at = 0;
    // A write may take only part of the bytes, so the loop goes on from where the last one
    // stopped; an interrupted write is tried again.
    while (at < bytes.size()) {
        const ssize_t n = ::write(m_toBrowser, bytes.constData() + at, std::size_t(bytes.size() - at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
    }
    return true;
}

// Reads do not follow message borders: one chunk may hold several messages or only a piece of one.
// The buffer keeps the rest between calls, so when "A", NUL, "B" arrives, A is returned and B
// waits for its own NUL. An empty object stands for a timeout, a failed read or a closed pipe.
QJsonObject HeadlessBrowser::Receive(int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (true) {
        // The buffer is searched before polling, so a message already received is returned even
        // when no time is left.
        const qsizetype end = m_buffer.indexOf('\0');
        if (end >= 0) {
            const QByteArray message = m_buffer.left(end);
            m_buffer.remove(0, end + 1);
            return QJsonDocument::fromJson(message).object();
        }
        pollfd p{m_fromBrowser, POLLIN, 0};
        // The remaining time is worked out afresh on each round, so interruptions and partial
        // messages do not lengthen the wait. It is kept from going below 0 because poll takes a
        // negative timeout as no limit.
        const int ready = ::poll(&p, 1, int(std::max<qint64>(0, deadline.remainingTime())));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return {};
        char chunk[65536];
        const ssize_t n = ::read(m_fromBrowser, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        // A read of 0 bytes means that the browser has closed its end.
        if (n <= 0) return {};
        m_buffer.append(chunk, n);
    }
}

// Sends one request and reads until its answer comes. Failures of the pipe, of the browser and of
// time all come back as an object with "error", so callers have one thing to test for.
QJsonObject HeadlessBrowser::CallOn(const QString& session, const QString& method, const QJsonObject& params) {
    const int id = m_nextId++;
    QJsonObject message{{QStringLiteral("id"), id}, {QStringLiteral("method"), method}, {QStringLiteral("params"), params}};
    // Without a session the message goes to the browser itself, as Start and the destructor need
    // for the Target and Browser calls.
    if (!session.isEmpty()) message.insert(QStringLiteral("sessionId"), session);
    if (!Send(message)) return {{QStringLiteral("error"), QStringLiteral("the browser's pipe is closed")}};
    // The 30 seconds cover the whole call, however many events arrive before the answer.
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        const QJsonObject m = Receive(int(deadline.remainingTime()));
        if (m.isEmpty()) break;
        // Events carry no id and give -1 here, which cannot match because the ids start at 1.
        if (m.value(QLatin1String("id")).toInt(-1) == id) {
            if (m.contains(QLatin1String("error"))) return {{QStringLiteral("error"), m.value(QLatin1String("error"))}};
            return m.value(QLatin1String("result")).toObject();
        }
        // Events are kept for WaitFor and Events. An answer with another id, such as a late one to
        // a call that has timed out, is dropped.
        if (m.contains(QLatin1String("method"))) m_events.push_back(m);
    }
    return {{QStringLiteral("error"), QStringLiteral("no answer to %1").arg(method)}};
}

QJsonObject HeadlessBrowser::Call(const QString& method, const QJsonObject& params) {
    return CallOn(m_session, method, params);
}

// A failed call or an exception in the script comes back as a string starting with "!error: "
// followed by the whole reply, so a test that compares values shows the cause.
QJsonValue HeadlessBrowser::Evaluate(const QString& expression) {
    const QJsonObject r = Call(QStringLiteral("Runtime.evaluate"), {{QStringLiteral("expression"), expression},
                                                                    {QStringLiteral("returnByValue"), true},
                                                                    {QStringLiteral("awaitPromise"), true}});
    if (r.contains(QLatin1String("exceptionDetails")) || r.contains(QLatin1String("error")))
        return QJsonValue(QStringLiteral("!error: ") +
                          QString::fromUtf8(QJsonDocument(r).toJson(QJsonDocument::Compact)));
    // The call's result holds a description of the value under "result", with the value itself one
    // level further down. A script that gives undefined has no "value" there, so the returned
    // QJsonValue is undefined too.
    return r.value(QLatin1String("result")).toObject().value(QLatin1String("value"));
}

bool HeadlessBrowser::WaitFor(const QString& event, int milliseconds) {
    // The event may have been stored already while CallOn waited for an answer, so the list is
    // searched first. Events are not used up: waiting again for the same one returns at once until
    // Open clears the list.
    const std::size_t seen = m_events.size();
    for (std::size_t i = 0; i < seen; ++i)
        if (m_events[i].value(QLatin1String("method")).toString() == event) return true;
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        const QJsonObject m = Receive(int(deadline.remainingTime()));
        if (m.isEmpty()) return false;
        // Answers to earlier calls can still turn up here and are passed over.
        if (!m.contains(QLatin1String("method"))) continue;
        m_events.push_back(m);
        if (m.value(QLatin1String("method")).toString() == event) return true;
    }
    return false;
}

void HeadlessBrowser::SetViewport(int width, int height, double scale) {
    Call(QStringLiteral("Emulation.setDeviceMetricsOverride"),
         {{QStringLiteral("width"), width}, {QStringLiteral("height"), height},
          {QStringLiteral("deviceScaleFactor"), scale}, {QStringLiteral("mobile"), false}});
}

bool HeadlessBrowser::Open(const QString& path) {
    // Cleared before navigating, or the load event of the previous page would satisfy the wait
    // below.
    m_events.clear();
    // A file URL needs a full path, so a relative one is resolved against the current folder
    // first.
    const QString url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString();
    const QJsonObject r = Call(QStringLiteral("Page.navigate"), {{QStringLiteral("url"), url}});
    // A navigation can fail although the call itself is answered; the reason is then in
    // "errorText" within the result.
    if (r.contains(QLatin1String("error")) || r.contains(QLatin1String("errorText"))) return false;
    return WaitFor(QStringLiteral("Page.loadEventFired"));
}

void HeadlessBrowser::Click(double x, double y) {
    // Both events go to the same point with a click count of 1, which the page sees as one single
    // click.
    for (const char* type : {"mousePressed", "mouseReleased"})
        Call(QStringLiteral("Input.dispatchMouseEvent"),
             {{QStringLiteral("type"), QLatin1String(type)}, {QStringLiteral("x"), x}, {QStringLiteral("y"), y},
              {QStringLiteral("button"), QStringLiteral("left")}, {QStringLiteral("clickCount"), 1}});
}

void HeadlessBrowser::Tap(double x, double y) {
    const QJsonArray at{QJsonObject{{QStringLiteral("x"), x}, {QStringLiteral("y"), y}}};
    Call(QStringLiteral("Input.dispatchTouchEvent"), {{QStringLiteral("type"), QStringLiteral("touchStart")},
                                                      {QStringLiteral("touchPoints"), at}});
    // The end of a touch lists the fingers still on the screen, so the list is empty for a single
    // tap.
    Call(QStringLiteral("Input.dispatchTouchEvent"), {{QStringLiteral("type"), QStringLiteral("touchEnd")},
                                                      {QStringLiteral("touchPoints"), QJsonArray()}});
}

void HeadlessBrowser::Key(const QString& key) {
    struct Named {
        const char* key;
        const char* code;
        int vk;
        const char* text;
    };
    // Keys whose code or text does not follow from their name. An empty text marks a key that
    // types nothing.
    static const Named named[] = {{"ArrowLeft", "ArrowLeft", 37, ""}, {"ArrowUp", "ArrowUp", 38, ""},
                                  {"ArrowRight", "ArrowRight", 39, ""}, {"ArrowDown", "ArrowDown", 40, ""},
                                  {"Enter", "Enter", 13, "\r"},         {"Tab", "Tab", 9, ""},
                                  {" ", "Space", 32, " "}};
    QString code, text = key;
    int vk = 0;
    for (const Named& n : named)
        if (key == QLatin1String(n.key)) {
            code = QLatin1String(n.code);
            vk = n.vk;
            text = QLatin1String(n.text);
        }
    // A letter is worked out instead of looked up: "s" gives the key code 83, that of "S", and the
    // code "KeyS", while the text stays "s".
    if (vk == 0 && key.size() == 1) {
        vk = key.at(0).toUpper().unicode();
        code = QStringLiteral("Key") + key.toUpper();
    }
    // A keyDown with text also enters that text, as Enter and letters do; keys without text, such
    // as the arrows, are sent as rawKeyDown.
    QJsonObject down{{QStringLiteral("type"), text.isEmpty() ? QStringLiteral("rawKeyDown") : QStringLiteral("keyDown")},
                     {QStringLiteral("key"), key},
                     {QStringLiteral("code"), code},
                     {QStringLiteral("windowsVirtualKeyCode"), vk}};
    if (!text.isEmpty()) down.insert(QStringLiteral("text"), text);
    Call(QStringLiteral("Input.dispatchKeyEvent"), down);
    Call(QStringLiteral("Input.dispatchKeyEvent"), {{QStringLiteral("type"), QStringLiteral("keyUp")},
                                                    {QStringLiteral("key"), key},
                                                    {QStringLiteral("code"), code},
                                                    {QStringLiteral("windowsVirtualKeyCode"), vk}});
}

void HeadlessBrowser::Type(const QString& text) {
    // The text is inserted in one step without key events, so key handlers in the page do not run;
    // use Key to reach those.
    Call(QStringLiteral("Input.insertText"), {{QStringLiteral("text"), text}});
}

QImage HeadlessBrowser::Screenshot(double x, double y, double width, double height) {
    const QJsonObject r = Call(QStringLiteral("Page.captureScreenshot"),
                               {{QStringLiteral("format"), QStringLiteral("png")},
                                {QStringLiteral("clip"), QJsonObject{{QStringLiteral("x"), x},
                                                                     {QStringLiteral("y"), y},
                                                                     {QStringLiteral("width"), width},
                                                                     {QStringLiteral("height"), height},
                                                                     {QStringLiteral("scale"), 1}}}});
    // The picture comes as base64 text in "data". After a failed call that is missing, the bytes
    // are empty and the returned image is null, so callers can test isNull.
    const QByteArray png = QByteArray::fromBase64(r.value(QLatin1String("data")).toString().toLatin1());
    return QImage::fromData(png, "PNG");
}
