#pragma once
// The desktop services the program hands work to: the clipboard, opening a
// file with the desktop's default program, and starting another program.
// Tests install a ScriptedDesktop that records what was handed over.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Desktop {
public:
    virtual ~Desktop() = default;
    // Clears the clipboard and puts plain text on it.
    virtual void SetClipboardText(const QString& text) = 0;
    // Opens the file with the desktop's default program, without waiting.
    virtual bool OpenWithDefaultProgram(const QString& path) = 0;
    // Full path of a program found on the PATH, or empty.
    virtual QString FindProgram(const QString& name) = 0;
    // Starts a program detached, with an argument list (never through a shell).
    virtual bool StartDetached(const QString& program, const QStringList& arguments) = 0;
    // Whether the LibreOffice started as `program` (its soffice) can show
    // windows, told from what is installed: one built without them (Debian's
    // -nogui packages) has no window plug-in (libvclplug_*) beside the soffice
    // its link leads to. True where that cannot be told.
    virtual bool OfficeShowsWindows(const QString& program) = 0;
    // Watches the screen for a LibreOffice window that was not there when the
    // watch began, and calls done(true) once one is shown, or done(false)
    // after timeoutMs without one. Where the windows of other programs cannot
    // be seen (on X11 they can), nothing is watched and done is never called.
    virtual void WatchForOfficeWindow(int timeoutMs, std::function<void(bool appeared)> done) = 0;

    static Desktop& Current();
    static void Install(Desktop* desktop);  // not owned; nullptr puts the real one back
};

class QtDesktop final : public Desktop {
public:
    void SetClipboardText(const QString& text) override;
    bool OpenWithDefaultProgram(const QString& path) override;
    QString FindProgram(const QString& name) override;
    bool StartDetached(const QString& program, const QStringList& arguments) override;
    bool OfficeShowsWindows(const QString& program) override;
    void WatchForOfficeWindow(int timeoutMs, std::function<void(bool appeared)> done) override;
};

// The LibreOffice windows shown on the X11 display named by the environment
// (DISPLAY), by their window ids: the top-level windows whose class names
// LibreOffice. Empty when no X11 display can be reached.
QList<quint32> OfficeWindowsOnX11();

// For tests: records every request; programs are "found" only when listed.
class ScriptedDesktop final : public Desktop {
public:
    struct Started {
        QString program;
        QStringList arguments;
    };
    ScriptedDesktop();   // installs itself
    ~ScriptedDesktop() override;

    QString clipboard;
    QStringList opened;
    QList<Started> started;
    QStringList programsOnPath;  // full paths; FindProgram matches their file name
    bool openSucceeds = true;
    bool startSucceeds = true;
    bool officeShowsWindows = true;
    // The last watch for a LibreOffice window: its time and what it calls.
    int watchTimeoutMs = -1;
    std::function<void(bool appeared)> watchDone;

    void SetClipboardText(const QString& text) override { clipboard = text; }
    bool OpenWithDefaultProgram(const QString& path) override;
    QString FindProgram(const QString& name) override;
    bool StartDetached(const QString& program, const QStringList& arguments) override;
    bool OfficeShowsWindows(const QString&) override { return officeShowsWindows; }
    void WatchForOfficeWindow(int timeoutMs, std::function<void(bool appeared)> done) override {
        watchTimeoutMs = timeoutMs;
        watchDone = std::move(done);
    }
};
