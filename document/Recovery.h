#pragma once
// Recovery after a crash. While the picture holds unsaved work, a copy of it
// is kept in a recovery file: a coordinate document (.crd) in the recovery
// folder of the user's data folder, one per running program, held by a
// QLockFile beside it ("NAME.crd.lock"). A clean exit, a save and New remove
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
class QLockFile;

namespace Recovery {

// The recovery folder: "recovery" in the user's data folder
// (QStandardPaths::AppDataLocation), unless another was set.
QString Folder();
// Points the recovery folder elsewhere (tests); an empty path puts the
// user's data folder back.
void SetFolder(const QString& folder);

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

// A picture left behind by a program that is gone: its recovery file, whose
// lock this program now holds (so no other start offers it meanwhile).
class LeftPicture {
public:
    ~LeftPicture();
    LeftPicture(const LeftPicture&) = delete;
    LeftPicture& operator=(const LeftPicture&) = delete;

    // The left pictures in the folder, newest first. A file whose program
    // still runs is not among them; a stale lock without a file is removed.
    static std::vector<std::unique_ptr<LeftPicture>> Find(const QString& folder);

    const QString& Path() const { return m_path; }
    // When its program last wrote it, as the question names it (HH:MM).
    const QDateTime& WrittenAt() const { return m_writtenAt; }
    QString WrittenAtText() const;
    // The picture, read as Open reads a document.
    CoordinateDocument::Contents Read() const;
    // Removes the file and its lock.
    void Delete();

private:
    friend class RecoveryWriter;
    LeftPicture() = default;
    QString m_path;
    QDateTime m_writtenAt;
    std::unique_ptr<QLockFile> m_lock;
};

// Keeps the recovery file of one picture document, as described above.
class RecoveryWriter : public QObject {
    Q_OBJECT
public:
    RecoveryWriter(PictureDocument& document, const QString& folder, QObject* parent = nullptr);
    // As Finish.
    ~RecoveryWriter() override;

    // The picture restored from a left picture becomes this program's own:
    // its file and lock are kept and written from now on.
    void Adopt(std::unique_ptr<LeftPicture> picture);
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
