// A write that must not replace anything (the command line without --force):
// whatever has the name when the new file is about to take it (something
// another program made while the bytes were written) is left as it was, and
// the write says that the name was taken.
#include "platform/AtomicFile.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs a step at the new file's data flush, the last moment before it takes
// its name, and flushes nothing.
class SyncsThatStep final : public AtomicFile::Syncs {
public:
    explicit SyncsThatStep(std::function<void()> step) : m_step(std::move(step)) { Install(this); }
    ~SyncsThatStep() override { Install(nullptr); }
    bool SyncFile(int) override {
        if (m_step) m_step();
        return true;
    }
    bool SyncFolder(int) override { return true; }

private:
    std::function<void()> m_step;
};

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(AtomicFileWriteNew, WhatHasTheNameByTheLastStepIsLeftAsItWas) {
    enum class There { Nothing, File, Link, Folder };
    const struct {
        const char* what;
        bool before;   // there before the write starts, else made at the last step
        There there;
    } cases[] = {
        {"a free name", false, There::Nothing},
        {"a file there before", true, There::File},
        {"a file made at the last step", false, There::File},
        {"a link to nowhere made at the last step", false, There::Link},
        {"a folder made at the last step", false, There::Folder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString name = dir.filePath(QStringLiteral("sheet.txt"));
        const auto take = [&] {
            switch (c.there) {
            case There::Nothing: break;
            case There::File: ASSERT_TRUE(WriteWholeFile(name, "the teacher's own notes")); break;
            case There::Link: ASSERT_EQ(::symlink("elsewhere.txt", Native(name).constData()), 0); break;
            case There::Folder: ASSERT_TRUE(QDir().mkdir(name)); break;
            }
        };
        if (c.before) take();
        bool taken = true;
        QString error;
        bool written = false;
        {
            const SyncsThatStep syncs(c.before ? std::function<void()>() : std::function<void()>(take));
            written = AtomicFile::WriteNew(name, "the new worksheet", &error, &taken);
        }
        const bool free = c.there == There::Nothing;
        EXPECT_EQ(written, free) << error.toStdString();
        EXPECT_EQ(taken, !free);
        EXPECT_EQ(error.isEmpty(), free) << error.toStdString();

        const QFileInfo info(name);
        switch (c.there) {
        case There::Nothing: EXPECT_EQ(WholeFile(name), "the new worksheet"); break;
        case There::File: EXPECT_EQ(WholeFile(name), "the teacher's own notes"); break;
        case There::Link:
            EXPECT_TRUE(info.isSymLink());
            EXPECT_EQ(QFile::symLinkTarget(name), dir.filePath(QStringLiteral("elsewhere.txt")));
            break;
        case There::Folder:
            EXPECT_TRUE(info.isDir());
            EXPECT_TRUE(Entries(name).isEmpty());
            break;
        }
        // No new file left behind under another name.
        EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("sheet.txt")});
    }
}

TEST(AtomicFileWriteNew, FollowsALinkToAFreeNameAndTellsOtherFailuresApart) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A link whose file is not there yet: the file is made where it leads.
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_EQ(::symlink("made.txt", Native(link).constData()), 0);
    bool taken = true;
    QString error;
    ASSERT_TRUE(AtomicFile::WriteNew(link, "through the link", &error, &taken)) << error.toStdString();
    EXPECT_FALSE(taken);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(WholeFile(dir.filePath(QStringLiteral("made.txt"))), "through the link");
    // Now the link leads to a file that is there.
    EXPECT_FALSE(AtomicFile::WriteNew(link, "again", &error, &taken));
    EXPECT_TRUE(taken);
    EXPECT_EQ(WholeFile(dir.filePath(QStringLiteral("made.txt"))), "through the link");

    // A folder that is not there is another failure than a taken name.
    error.clear();
    EXPECT_FALSE(AtomicFile::WriteNew(dir.filePath(QStringLiteral("no/such.txt")), "x", &error, &taken));
    EXPECT_FALSE(taken);
    EXPECT_FALSE(error.isEmpty());

    // A new file gets what the user's creation mask leaves of read and write for all.
    const QString fresh = dir.filePath(QStringLiteral("fresh.txt"));
    const mode_t saved = ::umask(027);
    const bool written = AtomicFile::WriteNew(fresh, "x", nullptr);
    ::umask(saved);
    ASSERT_TRUE(written);
    struct stat st {};
    ASSERT_EQ(::stat(Native(fresh).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(dir.path()), QStringList({QStringLiteral("fresh.txt"), QStringLiteral("link.txt"),
                                                QStringLiteral("made.txt")}));
}

// A write to the name itself: a link there is replaced, and the file it led
// to is left as it was; a regular file is replaced with the creation mask's
// bits; a folder stays, the write fails and leaves nothing behind.
TEST(AtomicFileWriteName, ReplacesWhatHasTheNameAndNeverFollowsALink) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString precious = dir.filePath(QStringLiteral("precious.txt"));
    ASSERT_TRUE(AtomicFile::Write(precious, "keep me", nullptr));
    const QString name = dir.filePath(QStringLiteral("copy.crd"));
    ASSERT_EQ(::symlink("precious.txt", Native(name).constData()), 0);
    QString error;
    ASSERT_TRUE(AtomicFile::WriteName(name, "the copy", &error)) << error.toStdString();
    EXPECT_FALSE(QFileInfo(name).isSymLink());
    EXPECT_EQ(WholeFile(name), "the copy");
    EXPECT_EQ(WholeFile(precious), "keep me");

    ASSERT_EQ(::chmod(Native(name).constData(), 0600), 0);
    const mode_t saved = ::umask(027);
    const bool written = AtomicFile::WriteName(name, "again", &error);
    ::umask(saved);
    ASSERT_TRUE(written) << error.toStdString();
    EXPECT_EQ(WholeFile(name), "again");
    struct stat st {};
    ASSERT_EQ(::lstat(Native(name).constData(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    const QString folder = dir.filePath(QStringLiteral("folder.crd"));
    ASSERT_TRUE(QDir().mkdir(folder));
    error.clear();
    EXPECT_FALSE(AtomicFile::WriteName(folder, "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(Entries(dir.path()), QStringList({QStringLiteral("copy.crd"), QStringLiteral("folder.crd"),
                                                QStringLiteral("precious.txt")}));
}

}  // namespace
