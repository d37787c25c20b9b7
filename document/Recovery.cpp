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
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

QString g_folder;

// This program's recovery files are named after it; the folder holds nothing else.
const QString FilePrefix = QStringLiteral("Dotwise-");
const QString FileSuffix = QStringLiteral(".crd");
const QString LockSuffix = QStringLiteral(".lock");

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// What lstat says of a name: nothing there, a regular file, or anything else
// (a link, a folder, a pipe), which recovery neither reads nor follows.
enum class NameIs { Missing, File, Other };
NameIs Lstat(const QString& path, struct stat* st = nullptr) {
    struct stat own {};
    struct stat& s = st ? *st : own;
    if (::lstat(Native(path).constData(), &s) != 0) return NameIs::Missing;
    return S_ISREG(s.st_mode) ? NameIs::File : NameIs::Other;
}

// Removes the copy at path where it is a regular file: a link or anything
// else with its name is left as it is.
void RemoveCopyFile(const QString& path) {
    if (Lstat(path) == NameIs::File) ::unlink(Native(path).constData());
}

void SyncFolderOf(const QString& path) {
    const int fd = ::open(Native(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    AtomicFile::Syncs::Current().SyncFolder(fd);
    ::close(fd);
}

}  // namespace

// A recovery copy's lock: "NAME.crd.lock", held while its descriptor is open
// and flock(2)ed. Whether a program holds it is the flock's answer alone, so a
// lock whose contents were lost (a power loss before they reached the disk)
// is stale as soon as its program is gone. Its contents (the program's id,
// name and machine) are for a person looking into the folder; they are
// flushed to the disk as the copy is.
class RecoveryLock {
public:
    // Takes the lock of the copy at path: made where there is none (create),
    // never through a link, and only when no live program holds it; null
    // otherwise. A lock taken to be kept (stamp) gets this program's id and
    // is flushed to the disk; one taken to delete its copy needs neither.
    static std::unique_ptr<RecoveryLock> Take(const QString& copyPath, bool create, bool stamp = true) {
        const QString lockPath = copyPath + LockSuffix;
        const QByteArray name = Native(lockPath);
        for (int attempt = 0; attempt < 3; ++attempt) {
            const int fd = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | (create ? O_CREAT : 0), 0600);
            if (fd < 0) return nullptr;
            struct stat held {}, named {};
            if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                ::close(fd);
                return nullptr;
            }
            // Another start may have taken this lock for stale and removed it
            // between the open and the flock: then the name is another file's.
            if (::lstat(name.constData(), &named) != 0 || named.st_dev != held.st_dev || named.st_ino != held.st_ino) {
                ::close(fd);
                if (!create) return nullptr;
                continue;
            }
            auto lock = std::unique_ptr<RecoveryLock>(new RecoveryLock(fd, lockPath));
            if (stamp) lock->Stamp();
            return lock;
        }
        return nullptr;
    }
    ~RecoveryLock() { ::close(m_fd); }
    RecoveryLock(const RecoveryLock&) = delete;
    RecoveryLock& operator=(const RecoveryLock&) = delete;

    // Removes the lock's name while it is held, then lets it go.
    static void Remove(std::unique_ptr<RecoveryLock> lock) {
        if (!lock) return;
        ::unlink(Native(lock->m_path).constData());
    }

    // Whether a live program holds the lock of the copy at path.
    static bool Held(const QString& copyPath) {
        const int fd = ::open(Native(copyPath + LockSuffix).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(fd);
        return held;
    }

private:
    RecoveryLock(int fd, QString path) : m_fd(fd), m_path(std::move(path)) {}
    void Stamp() {
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        const QByteArray text = QByteArray::number(qint64(::getpid())) + "\nDotwise\n" + QByteArray(host) + '\n';
        if (::ftruncate(m_fd, 0) == 0 && ::pwrite(m_fd, text.constData(), size_t(text.size()), 0) == text.size())
            AtomicFile::Syncs::Current().SyncFile(m_fd);
        SyncFolderOf(m_path);
    }
    int m_fd;
    QString m_path;
};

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

namespace {

// Removes a copy and its lock, held meanwhile.
bool DeleteCopy(const QString& path) {
    std::unique_ptr<RecoveryLock> lock = RecoveryLock::Take(path, true, false);
    if (!lock) return false;
    RemoveCopyFile(path);
    RecoveryLock::Remove(std::move(lock));
    return true;
}

// Whether the bytes begin as every recovery copy does: the document's axis section.
bool LooksLikeACopy(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return f.read(64).contains("[Axis]");
}

}  // namespace

std::vector<LeftPicture> LeftPicture::Find(const QString& folder) {
    std::vector<LeftPicture> found;
    const QDir dir(folder);
    if (!dir.exists()) return found;
    QStringList names;
    for (const QString& name :
         dir.entryList({FilePrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.endsWith(FileSuffix)) names << name;
        else if (name.endsWith(FileSuffix + LockSuffix)) names << name.chopped(LockSuffix.size());
    }
    names.removeDuplicates();
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        struct stat st {};
        const NameIs copy = Lstat(path, &st);
        const NameIs lock = Lstat(path + LockSuffix);
        // A link or any other kind of file is no copy of the program's.
        if (copy == NameIs::Other || lock == NameIs::Other) continue;
        if (lock == NameIs::File && RecoveryLock::Held(path)) continue;  // its program runs
        if (copy == NameIs::Missing) {
            // A stale lock without its picture goes.
            RecoveryLock::Remove(RecoveryLock::Take(path, false, false));
            continue;
        }
        LeftPicture left;
        left.m_path = path;
        left.m_writtenAt = QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec).addMSecs(st.st_mtim.tv_nsec / 1000000);
        found.push_back(std::move(left));
    }
    std::sort(found.begin(), found.end(), [](const LeftPicture& a, const LeftPicture& b) { return a.m_writtenAt > b.m_writtenAt; });
    // Only the newest are kept.
    while (found.size() > std::size_t(Recovery::KeptCopies)) {
        DeleteCopy(found.back().m_path);
        found.pop_back();
    }
    for (LeftPicture& left : found) {
        const CoordinateDocument::Contents contents = left.Read();
        left.m_lines = LineCount(contents.lines);
        left.m_points = TotalPoints(contents.lines);
        left.m_unread = contents.unreadEntries;
        left.m_unreadable = !LooksLikeACopy(left.m_path);
    }
    return found;
}

QString LeftPicture::WrittenAtText() const { return m_writtenAt.toLocalTime().toString(QStringLiteral("HH:mm")); }

CoordinateDocument::Contents LeftPicture::Read() const {
    IniFile::ClearCache();
    return CoordinateDocument::Read(m_path);
}

bool LeftPicture::Delete() const { return DeleteCopy(m_path); }

// ---- RecoveryWriter --------------------------------------------------------------------

// What the window's thread and the writing thread share, under the mutex.
struct RecoveryWriter::Shared {
    std::mutex mutex;
    std::condition_variable wake, idle;
    RecoveryWriter* owner = nullptr;
    QString folder;
    QString path;
    std::unique_ptr<RecoveryLock> lock;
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

void RecoveryWriter::Shared::Run() {
    std::unique_lock<std::mutex> lk(mutex);
    for (;;) {
        wake.wait(lk, [&] { return hasJob || stop; });
        if (stop) break;
        const bool removing = remove;
        std::unique_ptr<PictureValues> job = std::move(values);
        const QByteArray jobDate = date;
        hasJob = false;
        busy = true;
        lk.unlock();
        if (removing)
            RemoveCopyFile(path);
        else if (job)
            WriteFile(*job, jobDate);
        job.reset();
        lk.lock();
        busy = false;
        idle.notify_all();
    }
    // A clean end: the picture first, then the lock, so that a stop in
    // between leaves a stale lock alone, which the next start clears.
    RemoveCopyFile(path);
    RecoveryLock::Remove(std::move(lock));
    busy = false;
    idle.notify_all();
}

void RecoveryWriter::Shared::WriteFile(const PictureValues& picture, const QByteArray& jobDate) {
    // path and lock change only while this thread is idle (Adopt), so they
    // are read here without the mutex.
    QString error;
    if (!lock) {
        QDir().mkpath(folder);
        lock = RecoveryLock::Take(path, true);
        if (!lock)
            error = QCoreApplication::translate("Recovery", "The recovery file's lock could not be made in %1").arg(folder);
    }
    // Written as a regular file of its own name in the folder: a link there
    // is replaced, never followed.
    const bool ok = lock && AtomicFile::WriteName(path, CoordinateDocument::Write(picture, jobDate), &error);
    {
        const std::lock_guard<std::mutex> g(mutex);
        lastError = ok ? QString() : error;
    }
    if (!ok) return;
    RecoveryWriter* to = owner;
    const QString written = path;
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

bool RecoveryWriter::Adopt(const LeftPicture& picture) {
    if (m_finished) return false;
    WaitUntilIdle();
    std::unique_ptr<RecoveryLock> taken = RecoveryLock::Take(picture.m_path, true);
    if (!taken) return false;
    const std::lock_guard<std::mutex> g(m_shared->mutex);
    if (m_shared->lock) {
        RemoveCopyFile(m_shared->path);
        RecoveryLock::Remove(std::move(m_shared->lock));
    }
    m_shared->lock = std::move(taken);
    m_shared->path = picture.m_path;
    return true;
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
