#include "app/Main.h"

#include "model/CoordinatesMod.h"
#include "store/IniFile.h"
#include "core/MainFrm.h"
#include "document/Recovery.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The document named on the command line, by its name's bytes. Qt reads
// every file name as UTF-8, so a name in other bytes (a Latin-1 "café.crd",
// made on an older system or copied from one) has no QString that finds the
// file again. Such a file is opened by its bytes here and read through
// /proc/self/fd, which names the open file; messages and the caption show
// the name as far as it reads as text.
class NamedDocument {
public:
    explicit NamedDocument(const QByteArray& name) {
        const QString decoded = QFile::decodeName(name);
        const QFileInfo info(decoded);
        title = info.fileName();
        shownPath = QDir::toNativeSeparators(info.absoluteFilePath());
        if (QFile::encodeName(decoded) == name) {
            readable = info.isFile() && info.isReadable();
            readPath = info.absoluteFilePath();
            return;
        }
        // Non-blocking, so that a named pipe does not wait for a writer.
        m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        struct stat st {};
        readable = m_fd >= 0 && ::fstat(m_fd, &st) == 0 && S_ISREG(st.st_mode);
        readPath = QStringLiteral("/proc/self/fd/") + QString::number(m_fd);
    }
    ~NamedDocument() {
        if (m_fd < 0) return;
        ::close(m_fd);
        // The number names another file from now on.
        IniFile::ClearCache();
    }
    NamedDocument(const NamedDocument&) = delete;
    NamedDocument& operator=(const NamedDocument&) = delete;

    bool readable = false;
    QString readPath;   // where the file is read
    QString shownPath;  // the file as messages name it
    QString title;      // the file's name, for the caption

private:
    int m_fd = -1;
};

}  // namespace

void Main(const QByteArrayList& arguments) {
    ShowMainWindow(arguments, CoordinatesMod::StartUp(QCoreApplication::applicationDirPath()), Recovery::Folder());
}

bool OfferLeftPictures(MainFrm& main, RecoveryWriter& writer, const QString& folder) {
    for (std::unique_ptr<LeftPicture>& left : LeftPicture::Find(folder)) {
        const MsgAnswer answer =
            MsgBox(&main,
                   QStringLiteral("Dotwise was closed without saving the picture of ") + left->WrittenAtText() +
                       QStringLiteral(". Restore it?"),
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
    const NamedDocument file(arguments.at(1));
    if (!file.readable) {
        MsgBox(main,
               QStringLiteral("The coordinate file\n") + file.shownPath +
                   QStringLiteral("\ncould not be opened: there is no such file, or it cannot be read."),
               QStringLiteral("Dotwise"), MsgIconExclamation);
        return main;
    }
    main->OpenDocument(file.readPath, file.title, file.shownPath);
    return main;
}
