/*
 * Keeps a copy of unsaved work on disk while the program runs, and finds the copies that programs
 * now gone have left. Content changes feed RecoverySchedule, whose due time arms a timer;
 * WriteSnapshot then hands the picture's values to a writing thread through the single job slot in
 * Shared. A lock file beside each copy marks it as in use, which is how LeftPicture::Find tells
 * left copies from live ones. Adopt takes over a left copy together with its lock, and Finish
 * stops the thread, which removes the copy and then the lock.
 */
#include "document/Recovery.h"

#include "model/PictureDocument.h"
#include "platform/AtomicFile.h"
#include "store/IniFile.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

QString g_folder;

// This program's recovery files are named after it; the folder holds nothing else.
const QString FilePrefix = QStringLiteral("Dotwise-");
const QString FileSuffix = QStringLiteral(".crd");
const QString LockSuffix = QStringLiteral(".lock");

// Only prepares the lock; nothing is held until the caller's tryLock succeeds.
std::unique_ptr<QLockFile> NewLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path + LockSuffix);
    // A lock is stale only when its program is gone, however old it is: a
    // program may run for days.
    lock->setStaleLockTime(0);
    return lock;
}

}  // namespace

namespace Recovery {

QString Folder() {
    if (!g_folder.isEmpty()) return g_folder;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

void SetFolder(const QString& folder) { g_folder = folder; }

}  // namespace Recovery

// ---- RecoverySchedule ------------------------------------------------------------

void RecoverySchedule::Changed(qint64 now) {
    // A negative m_first means that no change is waiting. It keeps the time of the first waiting
    // change while m_last moves on with each one.
    if (m_first < 0) m_first = now;
    m_last = now;
}

// Each change puts the write off by m_idle, but not past m_longest after the first. With delays of
// 2000 and 10000 and changes at 0 and 9500, the result is 10000, not 11500. With no change waiting
// it is -1.
qint64 RecoverySchedule::DueAt() const {
    if (m_first < 0) return -1;
    return std::min(m_last + m_idle, m_first + m_longest);
}

// ---- LeftPicture ---------------------------------------------------------------------

LeftPicture::~LeftPicture() = default;  // the lock, if still held, goes with it

// Each picture returned holds its lock, so another program cannot claim it while the user decides.
// A missing folder gives an empty list.
std::vector<std::unique_ptr<LeftPicture>> LeftPicture::Find(const QString& folder) {
    std::vector<std::unique_ptr<LeftPicture>> found;
    const QDir dir(folder);
    if (!dir.exists()) return found;
    QStringList names;
    for (const QString& name : dir.entryList({FilePrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        // Lock files are looked at as well, so that one without a picture is cleared too:
        // "Dotwise-1-2.crd.lock" is cut to "Dotwise-1-2.crd".
        if (name.endsWith(FileSuffix)) names << name;
        else if (name.endsWith(FileSuffix + LockSuffix)) names << name.chopped(LockSuffix.size());
    }
    // A picture with its lock file beside it was entered twice.
    names.removeDuplicates();
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        std::unique_ptr<QLockFile> lock = NewLock(path);
        // Taken only when no program holds it: the lock was stale (its
        // program is gone) or there was none.
        if (!lock->tryLock(0)) continue;
        const QFileInfo info(path);
        if (!info.isFile()) continue;  // a lock without a picture: it goes with `lock`
        std::unique_ptr<LeftPicture> left(new LeftPicture);
        left->m_path = path;
        left->m_writtenAt = info.lastModified();
        left->m_lock = std::move(lock);
        found.push_back(std::move(left));
    }
    // Newest first.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a->WrittenAt() > b->WrittenAt(); });
    return found;
}

QString LeftPicture::WrittenAtText() const { return m_writtenAt.toLocalTime().toString(QStringLiteral("HH:mm")); }

CoordinateDocument::Contents LeftPicture::Read() const {
    IniFile::ClearCache();
    return CoordinateDocument::Read(m_path);
}

// The file goes while the lock is still held, so no other program can find the picture unlocked in
// between.
void LeftPicture::Delete() {
    QFile::remove(m_path);
    m_lock.reset();
}

// ---- RecoveryWriter --------------------------------------------------------------------

// What the window's thread and the writing thread share, under the mutex.
struct RecoveryWriter::Shared {
    std::mutex mutex;
    std::condition_variable wake, idle;
    RecoveryWriter* owner = nullptr;
    QString folder;
    QString path;
    std::unique_ptr<QLockFile> lock;
    // The one job waiting: the newest state replaces an older one not yet written.
    bool hasJob = false;
    bool remove = false;
    std::unique_ptr<PictureValues> values;
    QByteArray date;
    // True from the taking of a job until it is done. hasJob is already false by then, so
    // WaitUntilIdle needs both.
    bool busy = false;
    bool stop = false;
    QString lastError;
    std::thread thread;

    void Run();
    void WriteFile(const PictureValues& values, const QByteArray& date);
};

// The writing thread's loop. The mutex is held except during the file work, so the window's thread
// can post a newer job without waiting for the disk.
void RecoveryWriter::Shared::Run() {
    std::unique_lock<std::mutex> lk(mutex);
    for (;;) {
        // The condition is tested before waiting and after each wake, so a job posted early is not
        // missed and a wake without cause does nothing.
        wake.wait(lk, [&] { return hasJob || stop; });
        // Stopping comes before a waiting job, which is dropped: the file is about to be removed
        // anyway.
        if (stop) break;
        const bool removing = remove;
        std::unique_ptr<PictureValues> job = std::move(values);
        const QByteArray jobDate = date;
        hasJob = false;
        busy = true;
        lk.unlock();
        if (removing)
            QFile::remove(path);
        else if (job)
            WriteFile(*job, jobDate);
        // The values are freed before the mutex is taken again, to hold it no longer than needed.
        job.reset();
        lk.lock();
        busy = false;
        idle.notify_all();
    }
    // A clean end: the picture first, then the lock, so that a stop in
    // between leaves a stale lock alone, which the next start clears.
    QFile::remove(path);
    lock.reset();
    busy = false;
    idle.notify_all();
}

void RecoveryWriter::Shared::WriteFile(const PictureValues& picture, const QByteArray& jobDate) {
    // path and lock change only while this thread is idle (Adopt), so they
    // are read here without the mutex.
    QString error;
    // The lock is made at the first write, so a session without unsaved work leaves nothing in the
    // folder. If it fails, the next write tries again.
    if (!lock) {
        QDir().mkpath(folder);
        std::unique_ptr<QLockFile> own = NewLock(path);
        if (own->tryLock(0)) {
            lock = std::move(own);
        } else {
            error = QCoreApplication::translate("Recovery", "The recovery file's lock could not be made in %1").arg(folder);
        }
    }
    bool ok = false;
    // Nothing is written without the lock, because another program's Find would take the file for
    // one left behind.
    if (lock) ok = AtomicFile::Write(path, CoordinateDocument::Write(picture, jobDate), &error);
    {
        // LastError reads this from another thread. A successful write clears the earlier error.
        const std::lock_guard<std::mutex> g(mutex);
        lastError = ok ? QString() : error;
    }
    if (!ok) return;
    RecoveryWriter* to = owner;
    const QString written = path;
    // Queued, so the signal is emitted on the owner's thread and not here. The owner is still
    // there at this point, since its destructor joins this thread first.
    QMetaObject::invokeMethod(to, [to, written] { Q_EMIT to->written(written); }, Qt::QueuedConnection);
}

namespace {
QElapsedTimer& Clock() {
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock;
}
}  // namespace

// The process number alone can come round again after a crash, so the time in milliseconds is
// added to keep a new file's name apart from a left one.
RecoveryWriter::RecoveryWriter(PictureDocument& document, const QString& folder, QObject* parent)
    : QObject(parent), m_document(&document), m_shared(std::make_shared<Shared>()) {
    setObjectName(QStringLiteral("RecoveryWriter"));
    m_shared->owner = this;
    m_shared->folder = folder;
    m_shared->path = QDir(folder).filePath(FilePrefix + QString::number(QCoreApplication::applicationPid()) +
                                           QLatin1Char('-') + QString::number(QDateTime::currentMSecsSinceEpoch()) +
                                           FileSuffix);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryWriter::WriteSnapshot);
    connect(&document, &PictureDocument::contentChanged, this, &RecoveryWriter::ContentChanged);
    connect(&document, &PictureDocument::unsavedWorkChanged, this, &RecoveryWriter::UnsavedWorkChanged);
    Shared* shared = m_shared.get();
    // Started after the owner, folder and path are set, as the thread reads them. The plain
    // pointer is enough because Finish joins the thread before m_shared is released.
    m_shared->thread = std::thread([shared] { shared->Run(); });
    // The document may already hold unsaved work, for which no signal will come.
    ContentChanged();
}

RecoveryWriter::~RecoveryWriter() { Finish(); }

QString RecoveryWriter::FilePath() const {
    const std::lock_guard<std::mutex> g(m_shared->mutex);
    return m_shared->path;
}

QString RecoveryWriter::LastError() const {
    const std::lock_guard<std::mutex> g(m_shared->mutex);
    return m_shared->lastError;
}

// The new schedule forgets the waiting change, so ContentChanged is called to begin the wait again
// if there is unsaved work.
void RecoveryWriter::SetDelays(qint64 idleDelay, qint64 longestDelay) {
    m_schedule = RecoverySchedule(idleDelay, longestDelay);
    m_timer.stop();
    ContentChanged();
}

void RecoveryWriter::ContentChanged() {
    if (m_finished || !m_document || !m_document->HasUnsavedWork()) return;
    m_schedule.Changed(Clock().elapsed());
    Arm();
}

void RecoveryWriter::UnsavedWorkChanged(bool unsaved) {
    if (unsaved || m_finished) return;  // the content signal that follows schedules the write
    m_schedule.Done();
    m_timer.stop();
    // Once the work is saved the copy is of no use. This removal also replaces a write still
    // waiting in the slot.
    Post(true, nullptr, QByteArray());
}

void RecoveryWriter::Arm() {
    const qint64 due = m_schedule.DueAt();
    if (due < 0) return;
    // A due time already past gives 0 rather than a negative interval. Starting a running timer
    // restarts it, so the latest due time counts.
    m_timer.start(int(std::max<qint64>(0, due - Clock().elapsed())));
}

void RecoveryWriter::WriteSnapshot() {
    m_schedule.Done();
    if (m_finished || !m_document || !m_document->HasUnsavedWork()) return;
    const QByteArray date =
        CoordinateDocument::DateText(QDate::currentDate(), CoordinateDocument::SystemDateSeparator());
    // The thread gets its own PictureValues, so the document can go on changing during the write.
    Post(false, std::make_unique<PictureValues>(m_document->Values()), date);
}

// Fills the one slot, overwriting a job not yet begun; after Finish it does nothing.
void RecoveryWriter::Post(bool remove, std::unique_ptr<PictureValues> values, const QByteArray& date) {
    {
        const std::lock_guard<std::mutex> g(m_shared->mutex);
        if (m_shared->stop) return;
        m_shared->hasJob = true;
        m_shared->remove = remove;
        m_shared->values = std::move(values);
        m_shared->date = date;
    }
    m_shared->wake.notify_one();
}

void RecoveryWriter::WaitUntilIdle() {
    std::unique_lock<std::mutex> lk(m_shared->mutex);
    m_shared->idle.wait(lk, [&] { return !m_shared->hasJob && !m_shared->busy; });
}

// Takes over the left picture's file and lock, so later writes go to that file. The thread must be
// idle first, as it reads path and lock without the mutex.
void RecoveryWriter::Adopt(std::unique_ptr<LeftPicture> picture) {
    if (!picture || m_finished) return;
    WaitUntilIdle();
    const std::lock_guard<std::mutex> g(m_shared->mutex);
    // Our own file can exist only if our lock was taken. It is removed before the assignment below
    // releases that lock.
    if (m_shared->lock) QFile::remove(m_shared->path);
    m_shared->lock = std::move(picture->m_lock);
    m_shared->path = picture->m_path;
}

// Safe to call twice: the destructor calls it again. The join waits for a write in progress, and
// the thread then removes the recovery file, an adopted one included.
void RecoveryWriter::Finish() {
    if (m_finished) return;
    m_finished = true;
    m_timer.stop();
    if (m_document) disconnect(m_document, nullptr, this, nullptr);
    {
        // Set under the mutex, so that the thread cannot test its condition just before the change
        // and then sleep through the wake.
        const std::lock_guard<std::mutex> g(m_shared->mutex);
        m_shared->stop = true;
        m_shared->hasJob = false;
        m_shared->values.reset();
    }
    m_shared->wake.notify_one();
    if (m_shared->thread.joinable()) m_shared->thread.join();
}
