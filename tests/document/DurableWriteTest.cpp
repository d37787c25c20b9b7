// A saved file survives a power loss: every file the program writes (the
// document, the text export, the worksheet, the settings file) has its data
// flushed to the disk before it takes the name, and its folder flushed once
// the name points at it. A power loss cannot be made here; what each flush
// finds on the disk at the moment it is asked for can be seen.
#include "model/CoordinatesMod.h"
#include "store/REGbas.h"
#include "core/MainFrm.h"
#include "document/FileIObas.h"
#include "platform/AtomicFile.h"
#include "platform/Desktop.h"
#include "platform/Prompt.h"

#include "support/MainWindowTest.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>
#include <memory>
#include <vector>

#include <sys/stat.h>

namespace {

struct Node {
    dev_t device = 0;
    ino_t inode = 0;  // 0: nothing there
    bool operator==(const Node&) const = default;
};

Node NodeAt(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {st.st_dev, st.st_ino};
}

// Looks at the disk at each flush, then flushes for real (or fails the data
// flush, as a disk that reports an error does).
class WatchingSyncs final : public AtomicFile::Syncs {
public:
    struct Flush {
        bool folder = false;  // false: the new file's data
        Node flushed;         // the file or folder flushed
        off_t size = 0;       // bytes the flushed file held
        Node named;           // what the target's name pointed at then
    };

    explicit WatchingSyncs(const QString& target) : m_target(target) { Install(this); }
    ~WatchingSyncs() override { Install(nullptr); }

    bool SyncFile(int fd) override {
        Record(fd, false);
        if (failFileSync) {
            errno = EIO;
            return false;
        }
        return Syncs::SyncFile(fd);
    }
    bool SyncFolder(int fd) override {
        Record(fd, true);
        return Syncs::SyncFolder(fd);
    }

    std::vector<Flush> flushes;
    bool failFileSync = false;

private:
    void Record(int fd, bool folder) {
        struct stat st {};
        EXPECT_EQ(::fstat(fd, &st), 0);
        EXPECT_EQ(S_ISDIR(st.st_mode), folder);
        flushes.push_back({folder, {st.st_dev, st.st_ino}, st.st_size, NodeAt(m_target)});
    }
    QString m_target;
};

// The names in a folder, hidden ones too (a temporary file left behind).
std::string FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).join(QLatin1Char(' ')).toStdString();
}

class DurableWriteTest : public MainWindowTest {
protected:
    void SetUp() override {
        MakeWindow(QSize());
        w->Document().AddLine();
        w->Document().AddPoint(0, 0, 3, 4);
        w->Document().AddPoint(0, 0, -2, 7.5f);
    }
    void TearDown() override { w.reset(); }

    ScriptedDesktop desktop;
};

// The program's writes, each to the file named. A command tells its failure
// in a message; the settings write says it in its result ("0"), which write
// gives back (true for the commands).
struct Writer {
    const char* name;
    const char* file;
    std::function<bool(MainFrm&, ScriptedPrompt&, const QString& path)> write;
};

// Through the command's save dialog, answering Yes when it asks to overwrite
// (and OK in the worksheet dialog before it, for the worksheet).
bool ByCommand(QAction* command, ScriptedPrompt& prompt, const QString& path, bool window = false) {
    if (window) prompt.QueueWindow(ClickButton(QStringLiteral("cmdOK")));
    prompt.QueueFile(path, QFileInfo(path).fileName());
    prompt.QueueAnswer(MsgAnswer::Yes);
    command->trigger();
    return true;
}

const Writer Writers[] = {
    {"Save as", "picture.crd", [](MainFrm& w, ScriptedPrompt& p, const QString& path) { return ByCommand(MainFrmControls(w).mnuSave, p, path); }},
    {"text export", "listing.txt",
     [](MainFrm& w, ScriptedPrompt& p, const QString& path) { return ByCommand(MainFrmControls(w).mnuSend2Text, p, path); }},
    {"PDF worksheet", "sheet.pdf",
     [](MainFrm& w, ScriptedPrompt& p, const QString& path) { return ByCommand(MainFrmControls(w).mnuSend2Pdf, p, path, true); }},
    {"settings file", "Dotwise.ini",
     [](MainFrm&, ScriptedPrompt&, const QString& path) {
         return REGbas::WriteIniValue(QStringLiteral("Settings"), QStringLiteral("Xmax"), QStringLiteral("40"), path) ==
                QStringLiteral("1");
     }},
};

}  // namespace

TEST_F(DurableWriteTest, TheNewFileIsOnTheDiskBeforeItTakesTheNameAndTheNameAfter) {
    for (const Writer& writer : Writers) {
        for (const bool replacing : {false, true}) {
            SCOPED_TRACE(std::string(writer.name) + (replacing ? ", replacing a file" : ", a new file"));
            const QString path = dir.filePath(QString::fromLatin1(writer.file));
            QFile::remove(path);
            if (replacing) {
                QFile old(path);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("\r\n[Settings]\r\nXmax=50\r\nan old file that is longer than any of the new ones..." +
                          QByteArray(20000, '.'));
            }
            const Node before = NodeAt(path);
            prompt.Clear();
            WatchingSyncs syncs(path);
            EXPECT_TRUE(writer.write(*w, prompt, path));
            for (const auto& m : prompt.Messages()) EXPECT_NE(m.icon, MsgIcon::Error) << m.text.toStdString();

            ASSERT_EQ(syncs.flushes.size(), 2u);
            const auto& data = syncs.flushes[0];
            const auto& folder = syncs.flushes[1];
            EXPECT_FALSE(data.folder);
            EXPECT_TRUE(folder.folder);
            // The data flush came first, on the file that now has the name,
            // holding all of its bytes, while the name still showed the old file.
            const Node after = NodeAt(path);
            ASSERT_NE(after.inode, 0u);
            EXPECT_EQ(data.flushed, after);
            EXPECT_EQ(data.size, QFileInfo(path).size());
            EXPECT_GT(data.size, 0);
            EXPECT_EQ(data.named, before);
            // The folder flush came once the name pointed at the new file, on
            // the folder that holds the name.
            EXPECT_EQ(folder.named, after);
            EXPECT_EQ(folder.flushed, NodeAt(dir.path()));
            EXPECT_EQ(FilesIn(dir.path()), writer.file);
            QFile::remove(path);
        }
    }
}

TEST_F(DurableWriteTest, AFailedDataFlushKeepsTheOldFileAndIsReported) {
    for (const Writer& writer : Writers) {
        SCOPED_TRACE(writer.name);
        const QString path = dir.filePath(QString::fromLatin1(writer.file));
        const QByteArray old = "\r\n[Settings]\r\nXmax=50\r\nthe old file";
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(old);
        }
        const Node before = NodeAt(path);
        prompt.Clear();
        desktop.opened.clear();
        WatchingSyncs syncs(path);
        syncs.failFileSync = true;
        const bool saidOk = writer.write(*w, prompt, path);

        // Nothing took the name and the folder was not touched.
        ASSERT_EQ(syncs.flushes.size(), 1u);
        EXPECT_EQ(NodeAt(path), before);
        EXPECT_EQ(FileBytesOf(path), old);
        EXPECT_EQ(FilesIn(dir.path()), writer.file);
        EXPECT_TRUE(desktop.opened.isEmpty());
        if (writer.file == std::string("Dotwise.ini")) {
            EXPECT_FALSE(saidOk);  // "0", and nothing shown
            EXPECT_TRUE(prompt.Messages().isEmpty());
            continue;
        }
        ASSERT_FALSE(prompt.Messages().isEmpty());
        const auto& m = prompt.Messages().back();
        EXPECT_EQ(m.icon, MsgIcon::Error);
        EXPECT_TRUE(m.text.contains(path)) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(QString::fromLocal8Bit(std::strerror(EIO)))) << m.text.toStdString();
        QFile::remove(path);
    }
}
