#pragma once
// Every modal message box and every file dialog of the program goes through
// Prompt. The real one shows QMessageBox / QFileDialog; tests install a
// ScriptedPrompt that records what was asked and answers from a queue.

#include <QList>
#include <QString>
#include <deque>
#include <functional>

class QDialog;
class QWidget;

enum class MsgIcon { None, Information, Warning, Error, Question };
// The program's "exclamation" and "warning" icons are the same icon.
constexpr MsgIcon MsgIconExclamation = MsgIcon::Warning;
// YesNoCancel is for a question whose Cancel (or Esc) changes nothing; in
// YesNo, Esc answers No.
enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel };

struct FileFilter {
    QString description;  // shown to the user, e.g. "Coordinate file (*.crd)"
    QString pattern;      // patterns separated by ';', e.g. "*.bmp;*.jpg;*.gif"
};

// Dialog options as the callers pass them; the dialog always hides its read-only box.
enum FileDialogOption : int {
    OFN_Explorer = 0x80000,
    OFN_PathMustExist = 0x800,
    OFN_FileMustExist = 0x1000,
    OFN_HideReadOnly = 0x4,
};

struct FileDialogRequest {
    QWidget* owner = nullptr;
    QString initialFolder;
    QString title;
    QList<FileFilter> filters;
    int options = 0;
    bool save = false;
};

struct FileDialogResult {
    bool confirmed = false;
    QString path;       // full path of the chosen file
    QString fileTitle;  // the file's name as the dialog shows it, without the folder
};

class Prompt {
public:
    virtual ~Prompt() = default;
    virtual MsgAnswer ShowMessage(QWidget* owner, const QString& text, const QString& title, MsgIcon icon,
                                  MsgButtons buttons) = 0;
    virtual FileDialogResult ShowFile(const FileDialogRequest& request) = 0;
    // Runs one of the program's own modal windows; returns QDialog::Accepted
    // or QDialog::Rejected, as the window's own buttons decided.
    virtual int ShowDialog(QDialog& dialog) = 0;

    // The prompt in use: the real one unless another was installed.
    static Prompt& Current();
    // Installs a prompt (not owned); nullptr puts the real one back.
    static void Install(Prompt* prompt);
};

// Shorthand for a message box through the current prompt.
MsgAnswer MsgBox(QWidget* owner, const QString& text, const QString& title, MsgIcon icon,
                 MsgButtons buttons = MsgButtons::Ok);
// Shorthand for a modal window through the current prompt.
int ShowModalDialog(QDialog& dialog);

// The real prompt on Qt's dialogs.
class QtPrompt final : public Prompt {
public:
    MsgAnswer ShowMessage(QWidget* owner, const QString& text, const QString& title, MsgIcon icon,
                          MsgButtons buttons) override;
    FileDialogResult ShowFile(const FileDialogRequest& request) override;
    int ShowDialog(QDialog& dialog) override;
};

// A prompt for tests: records every request and answers from queues. With an
// empty queue a message is answered Ok (or No for a question, also one with
// Cancel), and a file dialog and a modal window are cancelled.
class ScriptedPrompt final : public Prompt {
public:
    struct Record {
        bool isFileDialog = false;
        bool isWindow = false;  // one of the program's own modal windows
        QString text;
        QString title;
        MsgIcon icon = MsgIcon::None;
        MsgButtons buttons = MsgButtons::Ok;
        FileDialogRequest dialog;
        QString windowName;  // the modal window's object name
    };
    // Works the modal window while it is shown (clicks its controls, reads
    // them); the window's result is what its own buttons made of it, and a
    // window still open when the answer returns is cancelled.
    using WindowAnswer = std::function<void(QDialog&)>;

    ScriptedPrompt();   // installs itself
    ~ScriptedPrompt() override;  // puts the real prompt back

    void QueueAnswer(MsgAnswer a) { m_answers.push_back(a); }
    void QueueFile(const QString& path, const QString& fileTitle = QString());
    void QueueCancel() { m_files.push_back(FileDialogResult{}); }
    void QueueWindow(WindowAnswer answer) { m_windows.push_back(std::move(answer)); }

    const QList<Record>& Records() const { return m_records; }
    // The message boxes and the file dialogs among the records. Kept as lists
    // of their own, so a reference into them stays good while the test reads it.
    const QList<Record>& Messages() const { return m_messages; }
    const QList<Record>& FileDialogs() const { return m_fileDialogs; }
    const QList<Record>& Windows() const { return m_windowRecords; }
    void Clear() {
        m_records.clear();
        m_messages.clear();
        m_fileDialogs.clear();
        m_windowRecords.clear();
    }

    MsgAnswer ShowMessage(QWidget* owner, const QString& text, const QString& title, MsgIcon icon,
                          MsgButtons buttons) override;
    FileDialogResult ShowFile(const FileDialogRequest& request) override;
    int ShowDialog(QDialog& dialog) override;

private:
    QList<Record> m_records;
    QList<Record> m_messages;
    QList<Record> m_fileDialogs;
    QList<Record> m_windowRecords;
    std::deque<MsgAnswer> m_answers;
    std::deque<FileDialogResult> m_files;
    std::deque<WindowAnswer> m_windows;
};
