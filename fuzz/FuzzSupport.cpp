#include "FuzzSupport.h"

#include "platform/Prompt.h"

#include <QApplication>

namespace {
// Answers every message with its default and cancels every file dialog and
// modal window, keeping nothing, so a long run does not grow.
class SilentPrompt final : public Prompt {
public:
    MsgAnswer ShowMessage(QWidget*, const QString&, const QString&, MsgIcon, MsgButtons buttons) override {
        return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
    FileDialogResult ShowFile(const FileDialogRequest&) override { return {}; }
    int ShowDialog(QDialog&) override { return 0; }  // QDialog::Rejected
};
}  // namespace

void FuzzInit() {
    static bool done = false;
    if (done) return;
    done = true;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "dotwise-fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    static SilentPrompt prompt;
    Prompt::Install(&prompt);
}
