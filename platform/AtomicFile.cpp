#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {

namespace {

Syncs g_realSyncs;
Syncs* g_syncs = nullptr;

// A sync that the file system does not offer (EINVAL: a special file
// system) cannot be had by asking again; the write goes on without it.
bool Synced(bool ok) { return ok || errno == EINVAL; }

bool Fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}
bool FailErrno(QString* error, int err) { return Fail(error, QString::fromLocal8Bit(std::strerror(err))); }

// The folder part of a file name ("." for a bare name).
QByteArray FolderOf(const QByteArray& name) {
    const qsizetype slash = name.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    if (slash == 0) return QByteArrayLiteral("/");
    return name.left(slash);
}

// The file a write to name replaces: name itself, or the end of the chain of
// symbolic links that starts there (which need not exist yet).
bool FollowLinks(QByteArray& name, int& err) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(name.constData(), target, sizeof target);
        if (n < 0 || n == ssize_t(sizeof target)) {
            err = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        const QByteArray to(target, n);
        name = to.startsWith('/') ? to : FolderOf(name) + '/' + to;
    }
    err = ELOOP;
    return false;
}

// A name beside final that nothing has yet: final, "." and six letters.
QByteArray UniqueName(const QByteArray& final) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = final + '.';
    for (int i = 0; i < 6; ++i) name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return name;
}

// The new file while it is written: without a name as long as the file
// system allows it (nothing is left behind if the program stops half way),
// else under a name of its own beside the target. Closed, and its name
// removed, unless the write got through.
struct NewFile {
    int fd = -1;
    QByteArray name;  // empty while the file has no name

    ~NewFile() {
        if (fd >= 0) ::close(fd);
        if (!name.isEmpty()) ::unlink(name.constData());
    }

    bool Create(const QByteArray& folder, const QByteArray& final, mode_t mode, int& err) {
        // The unnamed file can get its name only through /proc.
        static const bool procThere = ::access("/proc/self/fd", X_OK) == 0;
        if (procThere) {
            fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
            if (fd >= 0) return true;
            if (errno != EISDIR && errno != EOPNOTSUPP && errno != EINVAL) {
                err = errno;
                return false;
            }
        }
        for (int tries = 0; tries < 100; ++tries) {
            const QByteArray candidate = UniqueName(final);
            fd = ::open(candidate.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
            if (fd >= 0) {
                name = candidate;
                return true;
            }
            if (errno != EEXIST) break;
        }
        err = errno;
        return false;
    }

    // Gives an unnamed file a name beside final, for the rename.
    bool Name(const QByteArray& final, int& err) {
        if (!name.isEmpty()) return true;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        for (int tries = 0; tries < 100; ++tries) {
            const QByteArray candidate = UniqueName(final);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, candidate.constData(), AT_SYMLINK_FOLLOW) == 0) {
                name = candidate;
                return true;
            }
            if (errno != EEXIST) break;
        }
        err = errno;
        return false;
    }
};

bool WriteAll(int fd, const QByteArray& bytes, int& err) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, std::size_t(std::min<qsizetype>(left, 1 << 30)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            err = n < 0 ? errno : ENOSPC;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

}  // namespace

bool Syncs::SyncFile(int fd) { return ::fsync(fd) == 0; }
bool Syncs::SyncFolder(int fd) { return ::fsync(fd) == 0; }

Syncs& Syncs::Current() { return g_syncs ? *g_syncs : g_realSyncs; }
void Syncs::Install(Syncs* syncs) { g_syncs = syncs; }

namespace {

// A new file ready to take a target's name: written, flushed and named
// beside the target. Removed again unless it took the name.
struct Prepared {
    QByteArray final;   // the file the write replaces (links followed but for ReplaceName)
    QByteArray folder;  // its folder
    bool existed = false;
    NewFile file;
};

// What a write does with the file that has the name already.
enum class Old {
    Replace,      // replaced, links followed, its permission bits kept
    Refuse,       // the write fails (out.existed)
    ReplaceName,  // whatever has the name goes, a link itself; never looked at
};

// Writes bytes into a new file for path, as Write describes, up to the
// rename; false with the reason when any step fails.
bool Prepare(const QString& path, const QByteArray& bytes, Prepared& out, QString* error, Old old = Old::Replace) {
    if (path.isEmpty()) return FailErrno(error, ENOENT);
    out.final = QFile::encodeName(path);
    int err = 0;
    if (old != Old::ReplaceName && !FollowLinks(out.final, err)) return FailErrno(error, err);

    struct stat was {};
    out.existed = old != Old::ReplaceName && ::stat(out.final.constData(), &was) == 0;
    if (!out.existed && old != Old::ReplaceName && errno != ENOENT) return FailErrno(error, errno);
    if (out.existed && old == Old::Refuse) return FailErrno(error, EEXIST);
    if (out.existed && S_ISDIR(was.st_mode)) return FailErrno(error, EISDIR);
    if (out.existed && !S_ISREG(was.st_mode)) return Fail(error, QCoreApplication::translate("AtomicFile", "It is not a regular file."));
    if (out.existed && ::access(out.final.constData(), W_OK) != 0) return FailErrno(error, errno);

    out.folder = FolderOf(out.final);
    NewFile& file = out.file;
    // Until it has the old file's bits, a replacement is private to the user.
    if (!file.Create(out.folder, out.final, out.existed ? 0600 : 0666, err)) return FailErrno(error, err);
    if (out.existed) ::fchmod(file.fd, was.st_mode & 07777);
    if (!WriteAll(file.fd, bytes, err)) return FailErrno(error, err);
    if (!Synced(Syncs::Current().SyncFile(file.fd))) return FailErrno(error, errno);
    if (!file.Name(out.final, err)) return FailErrno(error, err);
    // A file system may report a failed write only when the file is closed.
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0) return FailErrno(error, errno);
    return true;
}

// Flushes a folder once its entries name the new files. Should that fail,
// the saved files are still there and readable: the write has succeeded.
void SyncFolder(const QByteArray& folder) {
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        Syncs::Current().SyncFolder(dir);
        ::close(dir);
    }
}

}  // namespace

namespace {
bool WriteReplacing(const QString& path, const QByteArray& bytes, QString* error, Old old) {
    Prepared p;
    if (!Prepare(path, bytes, p, error, old)) return false;
    if (::rename(p.file.name.constData(), p.final.constData()) != 0) return FailErrno(error, errno);
    p.file.name.clear();
    SyncFolder(p.folder);
    return true;
}
}  // namespace

bool Write(const QString& path, const QByteArray& bytes, QString* error) {
    return WriteReplacing(path, bytes, error, Old::Replace);
}

bool WriteName(const QString& path, const QByteArray& bytes, QString* error) {
    return WriteReplacing(path, bytes, error, Old::ReplaceName);
}

namespace {

// Gives the new file at from the name to, unless something has that name:
// in one step where the file system offers one, so that a file that appeared
// at the name meanwhile is never replaced. errno is EEXIST when the name was
// taken.
bool RenameNoReplace(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
    // EINVAL: the file system knows no such rename; a second hard link is
    // made only where the name is free, just as well.
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return true;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) return false;
    // No hard links either (a FAT stick): the name is claimed with an empty
    // file that only this write can have made, and the new file replaces it.
    const int fd = ::open(to.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    if (::rename(from.constData(), to.constData()) == 0) return true;
    const int err = errno;
    ::unlink(to.constData());
    errno = err;
    return false;
}

}  // namespace

bool WriteNew(const QString& path, const QByteArray& bytes, QString* error, bool* nameTaken) {
    if (nameTaken) *nameTaken = false;
    Prepared p;
    bool ok = Prepare(path, bytes, p, error, Old::Refuse);
    if (ok && !RenameNoReplace(p.file.name, p.final)) {
        p.existed = errno == EEXIST;
        ok = FailErrno(error, errno);
    }
    if (!ok) {
        if (nameTaken) *nameTaken = p.existed;
        return false;
    }
    p.file.name.clear();
    SyncFolder(p.folder);
    return true;
}

bool WriteTogether(const QList<FileBytes>& files, QString* error, QString* failedPath) {
    const auto failed = [&](const QString& path) {
        if (failedPath) *failedPath = path;
        return false;
    };
    // Every new file first; a failure here has touched no old file.
    std::vector<std::unique_ptr<Prepared>> ready;
    for (const FileBytes& f : files) {
        ready.push_back(std::make_unique<Prepared>());
        if (!Prepare(f.path, f.bytes, *ready.back(), error)) return failed(f.path);
    }
    // Then the names, in order. An old file stays reachable under a second
    // name until every new file has its name, so that a rename refused half
    // way can put the earlier ones back.
    std::vector<QByteArray> kept(ready.size());
    const auto putBack = [&](std::size_t count) {
        for (std::size_t i = count; i-- > 0;) {
            if (!kept[i].isEmpty())
                ::rename(kept[i].constData(), ready[i]->final.constData());
            else if (!ready[i]->existed)
                ::unlink(ready[i]->final.constData());
        }
    };
    for (std::size_t i = 0; i < ready.size(); ++i) {
        Prepared& p = *ready[i];
        if (p.existed) {
            // Where the file system has no hard links the old file cannot be
            // kept aside; the rename still replaces it in one step.
            for (int tries = 0; tries < 100; ++tries) {
                const QByteArray candidate = UniqueName(p.final);
                if (::link(p.final.constData(), candidate.constData()) == 0) {
                    kept[i] = candidate;
                    break;
                }
                if (errno != EEXIST) break;
            }
        }
        if (::rename(p.file.name.constData(), p.final.constData()) != 0) {
            const int err = errno;
            putBack(i);
            for (std::size_t j = 0; j < kept.size(); ++j)
                if (!kept[j].isEmpty()) ::unlink(kept[j].constData());
            FailErrno(error, err);
            return failed(files[qsizetype(i)].path);
        }
        p.file.name.clear();
    }
    for (const QByteArray& k : kept)
        if (!k.isEmpty()) ::unlink(k.constData());
    std::vector<QByteArray> folders;
    for (const auto& p : ready)
        if (std::find(folders.begin(), folders.end(), p->folder) == folders.end()) folders.push_back(p->folder);
    for (const QByteArray& folder : folders) SyncFolder(folder);
    return true;
}

}  // namespace AtomicFile
