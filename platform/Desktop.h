#pragma once
// The desktop services the program hands work to: the clipboard, opening a
// file with the desktop's default program, and starting another program.
// Tests install a ScriptedDesktop that records what was handed over.

#include <QList>
#include <QString>
#include <QStringList>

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

    static Desktop& Current();
    static void Install(Desktop* desktop);  // not owned; nullptr puts the real one back
};

class QtDesktop final : public Desktop {
public:
    void SetClipboardText(const QString& text) override;
    bool OpenWithDefaultProgram(const QString& path) override;
    QString FindProgram(const QString& name) override;
    bool StartDetached(const QString& program, const QStringList& arguments) override;
};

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

    void SetClipboardText(const QString& text) override { clipboard = text; }
    bool OpenWithDefaultProgram(const QString& path) override;
    QString FindProgram(const QString& name) override;
    bool StartDetached(const QString& program, const QStringList& arguments) override;
};
