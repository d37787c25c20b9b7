#include "app/Main.h"

#include "app/NamedFile.h"
#include "app/StartUpLoads.h"
#include "app/Translations.h"
#include "model/CoordinatesMod.h"
#include "core/MainFrm.h"
#include "document/Recovery.h"
#include "platform/Prompt.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

void Main(const QByteArrayList& arguments) {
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

bool OfferLeftPictures(MainFrm& main, RecoveryWriter& writer, const QString& folder) {
    for (std::unique_ptr<LeftPicture>& left : LeftPicture::Find(folder)) {
        const MsgAnswer answer =
            MsgBox(&main,
                   QCoreApplication::translate("Main", "Dotwise was closed without saving the picture of %1. Restore it?")
                       .arg(left->WrittenAtText()),
                   QStringLiteral("Dotwise"), MsgIcon::Question, MsgButtons::YesNo);
        if (answer == MsgAnswer::Yes) {
            main.RestorePicture(left->Read());
            // The restored picture's file is this program's recovery file now.
            writer.Adopt(std::move(left));
            // Others left behind are offered at the next start.
            return true;
        }
        left->Delete();
    }
    return false;
}

MainFrm* ShowMainWindow(const QByteArrayList& arguments, CoordinatesMod::Settings settings,
                        const QString& recoveryFolder) {
    auto* main = new MainFrm(std::move(settings));
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    if (!recoveryFolder.isEmpty()) {
        auto* writer = new RecoveryWriter(main->Document(), recoveryFolder, main);
        // A clean end (Exit, or the window closed) takes the recovery file away.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, writer, &RecoveryWriter::Finish);
        if (OfferLeftPictures(*main, *writer, recoveryFolder)) return main;
    }
    if (arguments.size() < 2 || arguments.at(1).isEmpty()) return main;

    // The file is opened as named: a desktop names an existing file, whatever
    // the letter case of its extension.
    const NamedFile file(arguments.at(1));
    if (!file.readable) {
        MsgBox(main,
               QCoreApplication::translate(
                   "Main", "The coordinate file\n%1\ncould not be opened: there is no such file, or it cannot be read.")
                   .arg(file.shownPath),
               QStringLiteral("Dotwise"), MsgIconExclamation);
        return main;
    }
    main->OpenDocument(file.readPath, file.title, file.shownPath);
    return main;
}
