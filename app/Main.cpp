#include "app/Main.h"

#include "app/NamedFile.h"
#include "app/StartUpLoads.h"
#include "app/Translations.h"
#include "model/CoordinatesMod.h"
#include "core/MainFrm.h"
#include "core/RecoverFrm.h"
#include "model/NumberText.h"
#include "document/CoordinateListing.h"
#include "document/Recovery.h"
#include "platform/Prompt.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

void Main(const QByteArrayList& arguments) {
    // The documents handed to the word processor by programs that have ended
    // (never at their own exit: the word processor may still be opening one).
    CoordinateListing::RemoveOldWordDocuments();
    ShowMainWindow(arguments, CoordinatesMod::StartUp(QCoreApplication::applicationDirPath()), Recovery::Folder());
}

namespace {

// While the application is made, the toolkit's messages are held back: where
// it finds no display to show the window on it says so in its own words
// (several lines, "could not connect to display", the platform plugins it
// tried) and aborts. The program says it in one line of its own instead, in
// the user's language, and ends with status 1; otherwise the messages held
// back are passed on as they came.
struct HeldMessage {
    QtMsgType type;
    QString text;
};
QList<HeldMessage>& Held() {
    static QList<HeldMessage> held;
    return held;
}

void HoldMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        Held().append({type, message});
        return;
    }
    const QByteArray line = "dotwise: " + Translations::Standalone(NoDisplayText()).toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

class MessagesHeldWhileMade {
public:
    MessagesHeldWhileMade() : m_previous(qInstallMessageHandler(HoldMessage)) {}
    ~MessagesHeldWhileMade() {
        qInstallMessageHandler(m_previous);
        const QList<HeldMessage> held = std::exchange(Held(), {});
        for (const HeldMessage& m : held) {
            const QMessageLogContext context;
            qt_message_output(m.type, context, m.text);
        }
    }

private:
    QtMessageHandler m_previous;
};

}  // namespace

const char* NoDisplayText() {
    return QT_TRANSLATE_NOOP("Main",
                             "there is no display to show the window on (DISPLAY and WAYLAND_DISPLAY name "
                             "none that can be reached); the exports work without one, see dotwise --help");
}

QIcon WindowIcon() {
    // Each size as drawn for it: the 16-pixel icon is a drawing of its own,
    // not the large one scaled down. Larger sizes come from the desktop
    // entry's theme icon; every window sends these few to the X server.
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/%1x%1/dotwise.png").arg(size), QSize(size, size));
    return icon;
}

int RunWindowProgram(int& argc, char** argv, const std::function<void(QApplication&)>& ready) {
    // The fonts and image plugins load on other cores while the window is built.
    StartUpLoads loads;
    std::optional<MessagesHeldWhileMade> held(std::in_place);
    QApplication app(argc, argv);
    held.reset();
    loads.ApplicationMade();
    QApplication::setApplicationName(QStringLiteral("Dotwise"));
    QApplication::setApplicationVersion(QStringLiteral(DOTWISE_VERSION));
    QApplication::setWindowIcon(WindowIcon());
    // Wayland's docks match the windows to the desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("dotwise"));
    Translations::Install();
    if (ready) ready(app);
    // The toolkit has taken its own options (-platform and the like) out of
    // argv. What is left is kept as bytes: QCoreApplication::arguments()
    // reads them as UTF-8 and loses a file name that is not.
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i) arguments << QByteArray(argv[i]);
    Main(arguments);
    const int code = app.exec();
    loads.Finish();
    return code;
}

namespace {

// The left pictures the user chooses to restore, newest first; those chosen
// to go are deleted, the others wait for the next start. One is asked about
// in a question, several are listed in one window.
std::vector<LeftPicture> ChooseLeftPictures(MainFrm& main, std::vector<LeftPicture> left) {
    if (left.empty()) return {};
    if (left.size() == 1) {
        const MsgAnswer answer =
            MsgBox(&main, QCoreApplication::translate("Main", "Dotwise was closed without saving the picture of %1. Restore it?").arg(left[0].WrittenAtText()),
                   QStringLiteral("Dotwise"), MsgIcon::Question, MsgButtons::YesNo);
        if (answer == MsgAnswer::Yes) return left;
        left[0].Delete();
        return {};
    }
    QList<RecoverFrm::Copy> copies;
    for (const LeftPicture& l : left)
        copies << RecoverFrm::Copy{l.WrittenAt(), l.Points(), l.Lines(), l.Unreadable() || l.UnreadEntries() > 0};
    RecoverFrm window(copies, &main);
    if (ShowModalDialog(window) != QDialog::Accepted) return {};
    const QList<int> ticked = window.Ticked();
    std::vector<LeftPicture> chosen;
    for (int i = 0; i < int(left.size()); ++i) {
        if (ticked.contains(i))
            chosen.push_back(left[std::size_t(i)]);
        else
            left[std::size_t(i)].Delete();
    }
    return chosen;
}

// Restores the picture into the window as an unsaved, untitled picture whose
// recovery file it now is; says so when it could not be read whole.
bool RestoreLeftPicture(MainFrm& main, RecoveryWriter& writer, const LeftPicture& left) {
    if (left.Unreadable()) {
        MsgBox(&main,
               QCoreApplication::translate("Main", "The picture of %1 could not be restored: its recovery copy is empty or damaged, and nothing "
                        "of it can be read. The copy has been deleted.")
                   .arg(left.WrittenAtText()),
               QStringLiteral("Dotwise"), MsgIconExclamation);
        left.Delete();
        return false;
    }
    if (!writer.Adopt(left)) {
        MsgBox(&main,
               QCoreApplication::translate("Main", "The picture of %1 has been restored by another Dotwise started meanwhile.").arg(left.WrittenAtText()),
               QStringLiteral("Dotwise"), MsgIcon::Information);
        return false;
    }
    const CoordinateDocument::Contents picture = left.Read();
    main.RestorePicture(picture);
    if (picture.unreadEntries > 0) {
        const QString time = left.WrittenAtText();
        MsgBox(&main,
               picture.unreadEntries == 1
                   ? QCoreApplication::translate("Main", "1 entry of the picture of %1 could not be read from its recovery "
                                                         "copy and was left out. The rest of the picture has been restored.")
                         .arg(time)
                   : QCoreApplication::translate("Main", "%1 entries of the picture of %2 could not be read from its "
                                                         "recovery copy and were left out. The rest of the picture has "
                                                         "been restored.")
                         .arg(NumberText(double(picture.unreadEntries)), time),
               QCoreApplication::translate("Main", "Damaged recovery copy"), MsgIconExclamation);
    }
    return true;
}

}  // namespace

bool OfferLeftPictures(MainFrm& main, RecoveryWriter& writer, const QString& folder, const QString& namedDocument) {
    const std::vector<LeftPicture> chosen = ChooseLeftPictures(main, LeftPicture::Find(folder));
    if (chosen.empty()) return false;
    // The window shows one picture: with a document named as well, the user
    // says which, and the other is not lost (the document stays where it is,
    // a picture not restored is offered again).
    if (!namedDocument.isEmpty()) {
        const MsgAnswer answer = MsgBox(
            &main,
            QCoreApplication::translate("Main", "The picture of %1 can be restored, and the coordinate file\n%2\nwas to be opened. Dotwise shows "
                     "one picture at a time.\n\nShow the restored picture? Yes restores it; the coordinate file stays "
                     "as it is, and File, Open... opens it later. No opens the coordinate file; the picture of %1 is "
                     "offered again at the next start.")
                .arg(chosen.front().WrittenAtText(), namedDocument),
            QStringLiteral("Dotwise"), MsgIcon::Question, MsgButtons::YesNo);
        if (answer != MsgAnswer::Yes) return false;
    }
    // The newest chosen; the others chosen wait for the next start.
    return RestoreLeftPicture(main, writer, chosen.front());
}

MainFrm* ShowMainWindow(const QByteArrayList& arguments, CoordinatesMod::Settings settings,
                        const QString& recoveryFolder) {
    auto* main = new MainFrm(std::move(settings));
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    const bool named = arguments.size() >= 2 && !arguments.at(1).isEmpty();
    // The file is opened as named: a desktop names an existing file, whatever
    // the letter case of its extension.
    const std::optional<NamedFile> file = named ? std::make_optional<NamedFile>(arguments.at(1)) : std::nullopt;
    if (!recoveryFolder.isEmpty()) {
        auto* writer = new RecoveryWriter(main->Document(), recoveryFolder, main);
        // A clean end (Exit, or the window closed) takes the recovery file away.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, writer, &RecoveryWriter::Finish);
        if (OfferLeftPictures(*main, *writer, recoveryFolder, file && file->readable ? file->shownPath : QString()))
            return main;
    }
    if (!file) return main;
    if (!file->readable) {
        MsgBox(main,
               QCoreApplication::translate(
                   "Main", "The coordinate file\n%1\ncould not be opened: there is no such file, or it cannot be read.")
                   .arg(file->shownPath),
               QStringLiteral("Dotwise"), MsgIconExclamation);
        return main;
    }
    main->OpenDocument(file->readPath, file->title, file->shownPath);
    return main;
}
