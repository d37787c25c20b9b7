// The recovery file: when it is written, what it holds, and how a file left
// by a program that is gone is told from one whose program still runs.
#include "document/Recovery.h"

#include "document/CoordinateDocument.h"
#include "model/PictureDocument.h"
#include "platform/AtomicFile.h"
#include "support/MainFrmProbe.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>
#include <mutex>

#include <QCoreApplication>

namespace {

// Every file in the folder, sorted.
QStringList Files(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A picture with unsaved work: two lines, three points.
void Plot(PictureDocument& d) {
    d.AddLine();
    d.AddPoint(10, 10, 1, 2);
    d.AddPoint(20, 20, -3, 4.5f);
    d.AddLine();
    d.AddPoint(30, 30, 0, 0);
}

// The values of each line, as texts "x,y" joined by blanks.
QStringList ValueTexts(const LineList& lines) {
    QStringList out;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        QStringList points;
        for (int j = 1; j <= lines[k].Count(); ++j)
            points << QString::number(lines[k].ValueX[j]) + QLatin1Char(',') + QString::number(lines[k].ValueY[j]);
        out << points.join(QLatin1Char(' '));
    }
    return out;
}

// A child that holds a recovery lock on `file` (and has written the file)
// until it is killed.
struct LockHolder {
    QProcess child;
    explicit LockHolder(const QString& file) {
        child.start(QStringLiteral(DOTWISE_RECOVERY_CHILD), {QStringLiteral("lock"), file});
        started = child.waitForStarted() && child.waitForReadyRead(20000) && child.readLine().trimmed() == "ready";
    }
    // Ends it as a crash would, and reaps it: its process is gone.
    void Kill() {
        // (Never kill(0): that would be this test's own process group.)
        if (child.processId() > 0) ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished(20000);
    }
    ~LockHolder() {
        if (child.state() != QProcess::NotRunning) Kill();
    }
    bool started = false;
};

}  // namespace

TEST(RecoverySchedule, WritesFiveSecondsAfterTheLastChangeAndAtLeastEveryThirtySeconds) {
    struct Case {
        const char* name;
        std::vector<qint64> changes;
        qint64 due;
    };
    const Case cases[] = {
        {"nothing changed", {}, -1},
        {"one change", {1000}, 6000},
        {"a second change waits again", {1000, 4000}, 9000},
        {"a change every 4 s: written 30 s after the first", {0, 4000, 8000, 12000, 16000, 20000, 24000, 28000}, 30000},
        {"a change every second, long after", {0, 1000, 2000, 29000}, 30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecoverySchedule s;
        for (qint64 t : c.changes) s.Changed(t);
        EXPECT_EQ(s.DueAt(), c.due);
    }
    // After a write the next change starts the count again.
    RecoverySchedule s;
    s.Changed(0);
    s.Changed(29000);
    s.Done();
    EXPECT_EQ(s.DueAt(), -1);
    s.Changed(31000);
    EXPECT_EQ(s.DueAt(), 36000);
}

TEST(RecoveryFile, IsTheDocumentSaveAsWrites) {
    // The flat values give the same bytes as the lines they come from.
    const LineList pictures[] = {
        EmptyLines(),
        MakeLines({{}}),
        MakeLines({{{3, 4}, {-2, 7.5f}}, {}, {{0.1f, -0.25f}}, {}}),
        MakeLines({{{100, -100}}, {{1e-3f, 12345.67f}}}),
    };
    AxisTexts axis;
    axis.Xmin = QStringLiteral("-12.5");
    for (const LineList& lines : pictures) {
        EXPECT_EQ(CoordinateDocument::Write(PictureValues::Of(axis, lines), "22/12/2026"),
                  CoordinateDocument::Write(axis, lines, "22/12/2026"));
    }
}

TEST(RecoveryFile, IsWrittenWhileThereIsUnsavedWorkAndGoesWithIt) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    PictureDocument d;
    RecoveryWriter writer(d, folder);
    writer.SetDelays(10, 50);
    QSignalSpy written(&writer, &RecoveryWriter::written);

    // Changes that are no unsaved work write nothing.
    d.AddLine();
    d.SetAxisText(2, QStringLiteral("40"));
    d.MovePoint(1, 1, 3, 3);
    EXPECT_FALSE(writer.WriteScheduled());

    Plot(d);
    EXPECT_TRUE(writer.WriteScheduled());
    ASSERT_TRUE(written.wait(20000));
    writer.WaitUntilIdle();
    const QString file = writer.FilePath();
    EXPECT_EQ(written.at(0).at(0).toString(), file);
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QStringLiteral("Dotwise-")));
    EXPECT_EQ(Files(folder), (QStringList{QFileInfo(file).fileName(), QFileInfo(file).fileName() + ".lock"}));
    const CoordinateDocument::Contents back = CoordinateDocument::Read(file);
    EXPECT_EQ(ValueTexts(back.lines), (QStringList{"", "1,2 -3,4.5", "0,0"}));
    EXPECT_EQ(back.axis.Xmax, QStringLiteral("40"));
    EXPECT_TRUE(writer.LastError().isEmpty());

    // Another change is written again.
    d.AddPoint(40, 40, 7, 7);
    ASSERT_TRUE(written.wait(20000));
    writer.WaitUntilIdle();
    EXPECT_EQ(ValueTexts(CoordinateDocument::Read(file).lines), (QStringList{"", "1,2 -3,4.5", "0,0 7,7"}));

    // A line's colour, fill and name are work the copy keeps too.
    LineStyle style;
    style.Colour = LineColour::Green;
    style.Name = QStringLiteral("Stem");
    d.SetLineStyle(2, style);
    ASSERT_TRUE(written.wait(20000));
    writer.WaitUntilIdle();
    EXPECT_EQ(CoordinateDocument::Read(file).lines[2].Style, style);

    // Saved: the file goes, the lock stays while the program runs.
    d.MarkSaved();
    writer.WaitUntilIdle();
    EXPECT_FALSE(writer.WriteScheduled());
    EXPECT_EQ(Files(folder), QStringList{QFileInfo(file).fileName() + ".lock"});

    // Unsaved again, then a clean end: nothing is left.
    d.AddPoint(50, 50, 8, 8);
    ASSERT_TRUE(written.wait(20000));
    writer.Finish();
    EXPECT_EQ(Files(folder), QStringList{});
    d.AddPoint(60, 60, 9, 9);  // after the end nothing is written
    EXPECT_FALSE(writer.WriteScheduled());
}

TEST(RecoveryFile, OnlyAFileWhoseProgramIsGoneIsLeftBehind) {
    QTemporaryDir dir;
    const QString folder = dir.path();

    // This program's own writer: its program runs.
    PictureDocument d;
    RecoveryWriter writer(d, folder);
    writer.SetDelays(0, 0);
    QSignalSpy written(&writer, &RecoveryWriter::written);
    Plot(d);
    ASSERT_TRUE(written.wait(20000));

    // Another program holding its file, then killed.
    const QString other = dir.filePath(QStringLiteral("Dotwise-1-2.crd"));
    LockHolder holder(other);
    ASSERT_TRUE(holder.started) << holder.child.readAllStandardError().toStdString();
    EXPECT_TRUE(LeftPicture::Find(folder).empty());
    holder.Kill();

    // A stale lock without its picture and a picture without a lock.
    const QString lockOnly = dir.filePath(QStringLiteral("Dotwise-3-4.crd"));
    {
        LockHolder second(lockOnly);
        ASSERT_TRUE(second.started);
        second.Kill();
    }
    QFile::remove(lockOnly);
    const QString noLock = dir.filePath(QStringLiteral("Dotwise-5-6.crd"));
    QFile::copy(other, noLock);
    {
        QFile f(noLock);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }

    std::vector<LeftPicture> left = LeftPicture::Find(folder);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].Path(), other);  // newest first
    EXPECT_EQ(left[1].Path(), noLock);
    EXPECT_EQ(left[1].WrittenAtText(),
              QDateTime::currentDateTime().addSecs(-3600).toString(QStringLiteral("HH:mm")));
    EXPECT_EQ(left[0].Read().axis.Xmax, QStringLiteral("20"));
    EXPECT_FALSE(QFile::exists(lockOnly + ".lock"));  // the stale lock alone was cleared

    // Deleted: file and lock gone; the other stays for the next start.
    EXPECT_TRUE(left[0].Delete());
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_FALSE(QFile::exists(other + ".lock"));
    left = LeftPicture::Find(folder);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Path(), noLock);

    // Adopted by a writer: it becomes that program's own file, which no
    // other search finds and no other writer can take.
    PictureDocument restored;
    RecoveryWriter next(restored, folder);
    ASSERT_TRUE(next.Adopt(left[0]));
    EXPECT_EQ(next.FilePath(), noLock);
    EXPECT_TRUE(LeftPicture::Find(folder).empty());
    PictureDocument third;
    RecoveryWriter late(third, folder);
    EXPECT_FALSE(late.Adopt(left[0]));
    EXPECT_FALSE(left[0].Delete());
    EXPECT_TRUE(QFile::exists(noLock));
    next.Finish();
    EXPECT_FALSE(QFile::exists(noLock));
    EXPECT_FALSE(QFile::exists(noLock + ".lock"));
}

namespace {

// The program's file handles open now.
int OpenHandles() { return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System | QDir::Files).size()); }

// A copy left by a program that is gone: a document of one point with Xmax
// xmax, its lock holding `lockBytes` (no lock for a null), written seconds ago.
void LeaveCopy(const QString& path, int xmax, const char* lockBytes, qsizetype lockSize, int secondsAgo) {
    LineList lines = EmptyLines();
    lines.emplace_back();
    lines.back().AddPoint(0, 0, 1, 2);
    AxisTexts axis;
    axis.Xmax = QString::number(xmax);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(CoordinateDocument::Write(axis, lines, "01/01/2027"));
    f.flush();
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime));
    f.close();
    if (lockBytes) {
        QFile lock(path + ".lock");
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(lockBytes, lockSize);
    }
}

}  // namespace

// A lock that no live program holds is stale whatever it holds (a power loss
// may leave it empty, of NUL bytes, or of any bytes): its copy is offered at
// the first start. One that a live program holds is never offered, whatever
// has become of its contents.
TEST(RecoveryFile, ALockNoLiveProgramHoldsIsStaleWhateverItsContents) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QByteArray random = QByteArray::fromHex("8f00d3a1ff7e0012c4");
    const struct {
        const char* name;
        QByteArray lock;
    } cases[] = {
        {"Dotwise-1-1.crd", QByteArray()},
        {"Dotwise-2-2.crd", QByteArray(64, '\0')},
        {"Dotwise-3-3.crd", random},
        {"Dotwise-4-4.crd", QByteArray("123456\nDotwise\nsomewhere-else\n")},
    };
    int age = 10;
    for (const auto& c : cases) LeaveCopy(dir.filePath(QLatin1String(c.name)), 20, c.lock.constData(), c.lock.size(), age++);
    // A live program whose lock's contents were written over with NUL bytes.
    const QString held = dir.filePath(QStringLiteral("Dotwise-5-5.crd"));
    LockHolder holder(held);
    ASSERT_TRUE(holder.started);
    {
        QFile lock(held + ".lock");
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.write(QByteArray(40, '\0'));
    }
    const std::vector<LeftPicture> left = LeftPicture::Find(folder);
    QStringList found;
    for (const LeftPicture& l : left) found << QFileInfo(l.Path()).fileName();
    EXPECT_EQ(found, (QStringList{"Dotwise-1-1.crd", "Dotwise-2-2.crd", "Dotwise-3-3.crd", "Dotwise-4-4.crd"}));
    for (const LeftPicture& l : left) {
        EXPECT_EQ(l.Points(), 1);
        EXPECT_EQ(l.Read().axis.Xmax, QStringLiteral("20"));
    }
    holder.Kill();
    EXPECT_EQ(LeftPicture::Find(folder).size(), 5u);
}

// The lock of a recovery copy is flushed to the disk as the copy is, so a
// power loss cannot leave it without its contents while the copy stays.
TEST(RecoveryFile, ItsLockIsFlushedToTheDiskAsTheCopyIs) {
    struct Recording final : AtomicFile::Syncs {
        std::mutex lock;
        QStringList synced;
        Recording() { Install(this); }
        ~Recording() override { Install(nullptr); }
        bool SyncFile(int fd) override {
            const QString name = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
            const std::lock_guard<std::mutex> hold(lock);
            synced << QFileInfo(name).fileName();
            return true;
        }
    } syncs;
    QTemporaryDir dir;
    PictureDocument d;
    RecoveryWriter writer(d, dir.path());
    writer.SetDelays(0, 0);
    QSignalSpy written(&writer, &RecoveryWriter::written);
    Plot(d);
    ASSERT_TRUE(written.wait(20000));
    writer.WaitUntilIdle();
    const QString name = QFileInfo(writer.FilePath()).fileName();
    const std::lock_guard<std::mutex> hold(syncs.lock);
    EXPECT_TRUE(syncs.synced.contains(name + ".lock")) << syncs.synced.join(QLatin1Char(' ')).toStdString();
    // The lock's contents name this program.
    EXPECT_TRUE(WholeFile(writer.FilePath() + ".lock").startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n"));
}

// A link in the recovery folder named like a copy or a lock is neither
// offered nor followed, and a copy is written as a regular file of the folder
// even where a link has taken its name: the file the link leads to keeps its
// bytes.
TEST(RecoveryFile, ALinkInTheFolderIsNeitherOfferedNorFollowed) {
    QTemporaryDir dir, outside;
    const QString folder = dir.path();
    const QString precious = outside.filePath(QStringLiteral("precious.crd"));
    ASSERT_TRUE(WriteWholeFile(precious, "the teacher's own picture"));
    ASSERT_TRUE(QFile::link(precious, dir.filePath(QStringLiteral("Dotwise-7-7.crd"))));
    LeaveCopy(dir.filePath(QStringLiteral("Dotwise-8-8.crd")), 30, nullptr, 0, 5);
    ASSERT_TRUE(QFile::link(precious, dir.filePath(QStringLiteral("Dotwise-8-8.crd.lock"))));
    EXPECT_TRUE(LeftPicture::Find(folder).empty());
    EXPECT_EQ(WholeFile(precious), "the teacher's own picture");

    // The program's own copy replaced by a link between two writes.
    PictureDocument d;
    RecoveryWriter writer(d, folder);
    writer.SetDelays(0, 0);
    QSignalSpy written(&writer, &RecoveryWriter::written);
    Plot(d);
    ASSERT_TRUE(written.wait(20000));
    writer.WaitUntilIdle();
    const QString own = writer.FilePath();
    ASSERT_TRUE(QFile::remove(own));
    ASSERT_TRUE(QFile::link(precious, own));
    d.AddPoint(40, 40, 7, 7);
    ASSERT_TRUE(written.wait(20000));
    writer.WaitUntilIdle();
    EXPECT_EQ(WholeFile(precious), "the teacher's own picture");
    EXPECT_FALSE(QFileInfo(own).isSymLink());
    EXPECT_EQ(ValueTexts(CoordinateDocument::Read(own).lines), (QStringList{"1,2 -3,4.5", "0,0 7,7"}));
}

// Thousands of left copies are looked through without a file handle each,
// and only the newest are kept: the others are deleted.
TEST(RecoveryFile, ThousandsOfLeftCopiesTakeNoHandleEachAndOnlyTheNewestAreKept) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    constexpr int Left = 1500;
    for (int i = 0; i < Left; ++i)
        LeaveCopy(dir.filePath(QStringLiteral("Dotwise-%1-1.crd").arg(i)), i % 100, i % 2 ? "" : "x", i % 2 ? 0 : 1, Left - i);
    const int before = OpenHandles();
    const std::vector<LeftPicture> left = LeftPicture::Find(folder);
    EXPECT_EQ(OpenHandles(), before);
    ASSERT_EQ(int(left.size()), Recovery::KeptCopies);
    for (int k = 0; k < Recovery::KeptCopies; ++k)
        EXPECT_EQ(QFileInfo(left[std::size_t(k)].Path()).fileName(), QStringLiteral("Dotwise-%1-1.crd").arg(Left - 1 - k));
    // What is left in the folder: the kept copies and their locks.
    EXPECT_EQ(Files(folder).size(), 2 * Recovery::KeptCopies);
}
