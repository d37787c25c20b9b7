#pragma once
// A real headless Chromium driven through its DevTools protocol, for the
// activity page's tests and its probe. The protocol runs over two pipes
// (--remote-debugging-pipe: the browser reads our messages on its fd 3 and
// writes its own on fd 4, each ended by a NUL), so no port is opened and
// tests can run side by side. The browser gets a fresh profile folder of its
// own, taken away when it ends.

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class HeadlessBrowser {
public:
    // Starts the browser with one page attached; null with the reason when
    // no browser can start here (none installed, or it does not answer).
    static std::unique_ptr<HeadlessBrowser> Start(QString* why);
    ~HeadlessBrowser();
    HeadlessBrowser(const HeadlessBrowser&) = delete;
    HeadlessBrowser& operator=(const HeadlessBrowser&) = delete;

    // The browser's program, or empty when there is none.
    static QString Program();

    // One protocol call on the page's session; the result, or an object
    // with "error" when the browser answered with one or did not answer.
    QJsonObject Call(const QString& method, const QJsonObject& params = {});
    // A script's value in the page (promises awaited), as JSON.
    QJsonValue Evaluate(const QString& expression);
    // Waits for an event of the page's session; false when none came in time.
    bool WaitFor(const QString& event, int milliseconds = 20000);

    // The viewport in CSS pixels, at one device pixel per CSS pixel unless said.
    void SetViewport(int width, int height, double scale = 1);
    // Opens the file and waits for its load event; the events seen so far are forgotten.
    bool Open(const QString& path);
    // A left click (press and release) at the viewport point.
    void Click(double x, double y);
    // A tap of one finger at the viewport point.
    void Tap(double x, double y);
    // A key pressed and let go: key names as the DOM gives them ("ArrowUp",
    // "Enter", "s").
    void Key(const QString& key);
    // Text typed into the focused element.
    void Type(const QString& text);
    // The viewport's pixels in the rectangle (CSS pixels), as shown.
    QImage Screenshot(double x, double y, double width, double height);
    // Every event the page's session sent since it was opened.
    const std::vector<QJsonObject>& Events() const { return m_events; }

private:
    HeadlessBrowser() = default;
    bool Send(const QJsonObject& message);
    // The next message, or an empty object after `milliseconds`.
    QJsonObject Receive(int milliseconds);
    QJsonObject CallOn(const QString& session, const QString& method, const QJsonObject& params);

    QTemporaryDir m_profile;
    int m_pid = -1;
    int m_toBrowser = -1, m_fromBrowser = -1;
    QByteArray m_buffer;
    int m_nextId = 1;
    QString m_session;
    std::vector<QJsonObject> m_events;
};
