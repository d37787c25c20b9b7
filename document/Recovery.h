#pragma once
// Recovery after a crash. While the picture holds unsaved work, a copy of it
// is kept in a recovery file: a coordinate document (.crd) in the recovery
// folder of the user's data folder, one per running program, held by a lock
// beside it ("NAME.crd.lock", locked with flock(2) while its program runs). A clean exit, a save and New remove
// it. When a program is killed, crashes or loses its power, its lock goes
// stale (its process is gone), and the next start offers the picture back.
//
// The writing never holds up the window: on the window's thread the
// picture's values are copied flat (PictureValues, a copy of two arrays),
// and a thread of the writer's own turns them into the document and writes
// it through AtomicFile (the new file takes the name only when it is whole
// and on the disk). When to write is RecoverySchedule's: 5 s after the last
// change, and at least every 30 s while changes keep coming.

#include "document/CoordinateDocument.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>
#include <vector>

class PictureDocument;
class RecoveryLock;

namespace Recovery {

// The recovery folder: "recovery" in the user's data folder
// (QStandardPaths::AppDataLocation), unless another was set.
QString Folder();
// Points the recovery folder elsewhere (tests); an empty path puts the
// user's data folder back.
void SetFolder(const QString& folder);

// How many left pictures are kept: the newest; older ones beyond them are
// deleted when the folder is looked through.
inline constexpr int KeptCopies = 10;

}  // namespace Recovery

// When the recovery file is written: IdleDelay after the last change, and
// no later than LongestDelay after the first change not yet written, so a
// steady stream of changes is written at least that often. Times are in
// milliseconds of any steady clock.
class RecoverySchedule {
public:
    static constexpr qint64 IdleDelay = 5000;
    static constexpr qint64 LongestDelay = 30000;

    RecoverySchedule(qint64 idleDelay = IdleDelay, qint64 longestDelay = LongestDelay)
        : m_idle(idleDelay), m_longest(longestDelay) {}
    // A change not yet written, made at now.
    void Changed(qint64 now);
    // Everything so far is written (or needs no writing any more).
    void Done() { m_first = m_last = -1; }
    // When the next write is due; -1 while nothing waits.
    qint64 DueAt() const;

private:
    qint64 m_idle, m_longest;
    qint64 m_first = -1, m_last = -1;
};

// A picture left behind by a program that is gone: its recovery file, found
// in the folder. Nothing of it is held open: its lock is taken only while it
// is deleted or restored (a folder of thousands of them must not use up the
// program's file handles).
class LeftPicture {
public:
    // The left pictures in the folder, newest first, at most
    // Recovery::KeptCopies of them: older ones beyond them are deleted. A
    // picture whose program still runs (its lock held) is not among them,
    // whatever its lock holds; a lock no live program holds is stale, whatever
    // its contents, and a stale lock without its picture is removed. A name
    // in the folder that is a link, or anything but a regular file, is
    // neither offered nor followed.
    static std::vector<LeftPicture> Find(const QString& folder);

    const QString& Path() const { return m_path; }
    // When its program last wrote it, as the question names it (HH:MM).
    const QDateTime& WrittenAt() const { return m_writtenAt; }
    QString WrittenAtText() const;
    // What it holds, as Open reads it.
    int Points() const { return m_points; }
    int Lines() const { return m_lines; }
    // Entries that could not be read (as Open counts them), and whether the
    // file is no recovery copy at all (empty, or without its axis).
    int UnreadEntries() const { return m_unread; }
    bool Unreadable() const { return m_unreadable; }
    // The picture, read as Open reads a document.
    CoordinateDocument::Contents Read() const;
    // Removes the file and its lock, unless another program has taken it
    // meanwhile (false then).
    bool Delete() const;

private:
    friend class RecoveryWriter;
    QString m_path;
    QDateTime m_writtenAt;
    int m_points = 0, m_lines = 0, m_unread = 0;
    bool m_unreadable = false;
};

// Keeps the recovery file of one picture document, as described above.
class RecoveryWriter : public QObject {
    Q_OBJECT
public:
    RecoveryWriter(PictureDocument& document, const QString& folder, QObject* parent = nullptr);
    // As Finish.
    ~RecoveryWriter() override;

    // The picture restored from a left picture becomes this program's own:
    // its lock is taken and its file is written from now on. False when
    // another program has taken it meanwhile.
    bool Adopt(const LeftPicture& picture);
    // The program ends cleanly: the recovery file and its lock go, and the
    // thread ends once it has done so. Nothing is written afterwards.
    void Finish();

    // This program's recovery file (it exists only while there is unsaved
    // work and it has been written).
    QString FilePath() const;
    // Other delays than the user's 5 s and 30 s (tests).
    void SetDelays(qint64 idleDelay, qint64 longestDelay);
    // Waits until the thread has done everything handed to it (tests, bench).
    void WaitUntilIdle();
    // The error of the last write that failed, in the system's words; empty
    // after one that worked. A failed write is tried again with the next
    // change; it is not reported to the user.
    QString LastError() const;

    // A write is waiting for its time.
    bool WriteScheduled() const { return m_timer.isActive(); }

Q_SIGNALS:
    // The recovery file at path has been written (sent on the window's thread).
    void written(const QString& path);

private:
    struct Shared;
    void ContentChanged();
    void UnsavedWorkChanged(bool unsaved);
    void Arm();
    void WriteSnapshot();
    void Post(bool remove, std::unique_ptr<PictureValues> values, const QByteArray& date);

    // The document, while it lives: a window deletes it with its other
    // children, which may go before this writer.
    QPointer<PictureDocument> m_document;
    RecoverySchedule m_schedule;
    QTimer m_timer;
    std::shared_ptr<Shared> m_shared;
    bool m_finished = false;
};
