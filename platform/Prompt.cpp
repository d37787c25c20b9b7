/*
 * Routes message boxes, file choosers and modal dialogs through one replaceable object, so the
 * same calling code runs against real Qt windows or against queued answers. MsgBox and
 * ShowModalDialog look up the current prompt at every call, and QtPrompt serves them while none is
 * installed. A ScriptedPrompt installs itself on construction, records each request and takes its
 * reply from the front of the queue for that kind of request. Replies must therefore be queued
 * before the code that asks for them runs.
 */
#include "platform/Prompt.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {
QtPrompt g_realPrompt;
// Not owned here: an installed prompt must stay alive until it is replaced or cleared with null.
Prompt* g_prompt = nullptr;
}  // namespace

Prompt& Prompt::Current() { return g_prompt ? *g_prompt : g_realPrompt; }

void Prompt::Install(Prompt* prompt) { g_prompt = prompt; }

MsgAnswer MsgBox(QWidget* owner, const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) {
    return Prompt::Current().ShowMessage(owner, text, title, icon, buttons);
}

int ShowModalDialog(QDialog& dialog) { return Prompt::Current().ShowDialog(dialog); }

MsgAnswer QtPrompt::ShowMessage(QWidget* owner, const QString& text, const QString& title, MsgIcon icon,
                                MsgButtons buttons) {
    QMessageBox box(owner);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
        case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            // Escape or the title bar's close button counts as No here, and as Cancel with three
            // buttons.
            box.setEscapeButton(QMessageBox::No);
            break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
    }
    const int r = box.exec();
    switch (buttons) {
        case MsgButtons::Ok: return MsgAnswer::Ok;
        case MsgButtons::YesNo: return r == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
        case MsgButtons::YesNoCancel:
            return r == QMessageBox::Yes ? MsgAnswer::Yes : r == QMessageBox::No ? MsgAnswer::No : MsgAnswer::Cancel;
    }
    // Reached only when buttons matches none of the cases above.
    return MsgAnswer::Ok;
}

FileDialogResult QtPrompt::ShowFile(const FileDialogRequest& request) {
    QFileDialog dialog(request.owner, request.title, request.initialFolder);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The callers ask about overwriting themselves; no default extension.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::ReadOnly, false);
    QStringList filters;
    for (const FileFilter& f : request.filters) {
        // Qt reads the patterns from the last parentheses of a filter text,
        // separated by blanks; the program's patterns are separated by ';'.
        QString patterns = f.pattern;
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString shown = f.description;
        // "Text (*.txt)" stays as it is, and its pattern is not used. "Images (*.png;*.jpg)" has a
        // ';' Qt would not split at, so it becomes "Images (*.png;*.jpg) (*.png *.jpg)".
        if (!shown.contains(QLatin1Char('(')) || shown.contains(QLatin1Char(';')))
            shown += QStringLiteral(" (") + patterns + QLatin1Char(')');
        filters << shown;
    }
    dialog.setNameFilters(filters);
    if (!filters.isEmpty()) dialog.selectNameFilter(filters.first());
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return {};
    FileDialogResult result;
    result.confirmed = true;
    result.path = chosen.first();
    result.fileTitle = QFileInfo(result.path).fileName();
    return result;
}

// Any other result code, such as done(2), counts as Rejected.
int QtPrompt::ShowDialog(QDialog& dialog) { return dialog.exec() == QDialog::Accepted ? QDialog::Accepted : QDialog::Rejected; }

ScriptedPrompt::ScriptedPrompt() { Prompt::Install(this); }

ScriptedPrompt::~ScriptedPrompt() {
    // A prompt that was replaced meanwhile must not remove its successor. Clearing goes back to
    // the Qt prompt, not to one installed earlier.
    if (&Prompt::Current() == this) Prompt::Install(nullptr);
}

void ScriptedPrompt::QueueFile(const QString& path, const QString& fileTitle) {
    FileDialogResult r;
    r.confirmed = true;
    r.path = path;
    r.fileTitle = fileTitle.isEmpty() ? QFileInfo(path).fileName() : fileTitle;
    m_files.push_back(r);
}

MsgAnswer ScriptedPrompt::ShowMessage(QWidget*, const QString& text, const QString& title, MsgIcon icon,
                                      MsgButtons buttons) {
    Record r;
    r.text = text;
    r.title = title;
    r.icon = icon;
    r.buttons = buttons;
    m_records << r;
    m_messages << r;
    // A queued answer is returned without checking that the box offers that button. With an empty
    // queue, YesNoCancel yields No, not Cancel.
    if (!m_answers.empty()) {
        const MsgAnswer a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
}

FileDialogResult ScriptedPrompt::ShowFile(const FileDialogRequest& request) {
    Record r;
    r.isFileDialog = true;
    r.title = request.title;
    r.dialog = request;
    m_records << r;
    m_fileDialogs << r;
    if (m_files.empty()) return {};
    const FileDialogResult a = m_files.front();
    m_files.pop_front();
    return a;
}

int ScriptedPrompt::ShowDialog(QDialog& dialog) {
    Record r;
    r.isWindow = true;
    r.title = dialog.windowTitle();
    r.windowName = dialog.objectName();
    m_records << r;
    m_windowRecords << r;
    // Without a queued answer the dialog is recorded but never shown.
    if (m_windows.empty()) return QDialog::Rejected;
    const WindowAnswer answer = std::move(m_windows.front());
    // Removed before it runs, so a dialog opened from inside the answer takes the next one.
    m_windows.pop_front();
    dialog.setResult(QDialog::Rejected);
    dialog.setModal(true);
    // Unlike exec(), show() returns at once, so the answer works on the open dialog.
    dialog.show();
    answer(dialog);
    // An answer that leaves the dialog open counts as cancelling; it has to accept the dialog
    // itself to get Accepted.
    if (dialog.isVisible()) dialog.reject();
    return dialog.result() == QDialog::Accepted ? QDialog::Accepted : QDialog::Rejected;
}
