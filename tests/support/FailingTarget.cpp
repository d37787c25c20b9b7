/*
 * Builds places on Linux where writing fails, and checks afterwards that the old contents
 * survived. The constructor makes one case in a temporary folder: it writes the old file and its
 * companions first, then takes write access away or fills the disk. A step that fails leaves a
 * reason in m_skip, which a test has to look at before it uses the case. Changes compares the
 * folder's names and bytes with what was put there, and the destructor undoes mounts and
 * permissions so that the folder can be deleted. FileSizeLimit makes writes fail another way,
 * through a limit on the whole process.
 */
#include "support/FailingTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

bool PutFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // The flush matters: QFile buffers, so a full disk may only show when the bytes go out.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

// Hidden and System bring in dot files and broken links, so a leftover temporary file cannot go
// unnoticed. The order by name lets the lists be compared directly.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The caller passes errno as a value, so calls made while the text is built cannot change it.
QString SysError(const char* what, int error) {
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

const char* FailingTargetName(FailingTargetKind kind) {
    switch (kind) {
    case FailingTargetKind::ReadOnlyFolder: return "read-only folder";
    case FailingTargetKind::TargetIsDirectory: return "target is a directory";
    case FailingTargetKind::DiskFull: return "disk full";
    case FailingTargetKind::SymlinkToProtected: return "symlink to a protected file";
    }
    return "?";
}

std::string FailingTargetTestName(FailingTargetKind kind) {
    std::string name = FailingTargetName(kind);
    // GoogleTest allows only letters, digits and underscores in a parameter's name.
    for (char& c : name)
        if (c == ' ' || c == '-') c = '_';
    return name;
}

std::string FailingTargetParamName(const ::testing::TestParamInfo<FailingTargetKind>& info) {
    return FailingTargetTestName(info.param);
}

// What a later remount or unmount needs: the mount point in the file system's encoding, and the
// options to pass again.
struct FailingTarget::Mount {
    QByteArray dir;
    QByteArray options;
};

bool FailingTarget::MountTmpfs(const QString& dir, const char* size, std::unique_ptr<Mount>& out) {
    if (::geteuid() != 0) {
        m_skip = QStringLiteral("needs root to mount a small tmpfs for this case");
        return false;
    }
    auto m = std::make_unique<Mount>();
    m->dir = Native(dir);
    m->options = QByteArray("size=") + size + ",mode=0755";
    if (::mount("tmpfs", m->dir.constData(), "tmpfs", MS_NOSUID | MS_NODEV, m->options.constData()) != 0) {
        m_skip = SysError("mounting a tmpfs was refused", errno);
        return false;
    }
    // Handed over only once the mount stands, so the destructor never unmounts something that was
    // not mounted.
    out = std::move(m);
    return true;
}

bool FailingTarget::RemountReadOnly(Mount& m) {
    // A remount sets the flags and options anew, so the first ones are repeated with read-only
    // added.
    if (::mount("tmpfs", m.dir.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                m.options.constData()) != 0) {
        m_skip = SysError("remounting the tmpfs read-only was refused", errno);
        return false;
    }
    return true;
}

// Has to run while the folder can still be written to, and on the small disk before the filler
// takes the space.
bool FailingTarget::PutCompanions() {
    for (const auto& [name, bytes] : m_companions)
        if (!PutFile(QDir(m_folder).filePath(name), bytes)) {
            m_skip = QStringLiteral("cannot write ") + name;
            return false;
        }
    return true;
}

FailingTarget::FailingTarget(FailingTargetKind kind, const QString& fileName, const QByteArray& oldBytes,
                             const QList<std::pair<QString, QByteArray>>& companions)
    : m_kind(kind), m_fileName(fileName), m_old(oldBytes), m_companions(companions) {
    if (!m_root.isValid()) {
        m_skip = QStringLiteral("no scratch folder");
        return;
    }
    const bool root = ::geteuid() == 0;
    m_folder = m_root.filePath(QStringLiteral("folder"));
    if (!QDir().mkpath(m_folder)) {
        m_skip = QStringLiteral("cannot make the scratch folder");
        return;
    }
    switch (kind) {
    case FailingTargetKind::ReadOnlyFolder:
        if (root) {
            // Root writes through permission bits: only a read-only file system stops it.
            if (!MountTmpfs(m_folder, "1m", m_mount)) return;
            if (!PutFile(Path(), m_old)) m_skip = QStringLiteral("cannot write the old file");
            else if (PutCompanions()) RemountReadOnly(*m_mount);
        } else {
            // The order is fixed: once write permission is gone, no file can be created here. Read
            // and execute stay, so that Changes can still list the folder and open its files.
            if (!PutFile(Path(), m_old)) m_skip = QStringLiteral("cannot write the old file");
            else if (!PutCompanions()) return;
            else if (!QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner)) m_skip = QStringLiteral("chmod failed");
            else m_chmodded << m_folder;
        }
        break;
    case FailingTargetKind::TargetIsDirectory:
        // The old bytes go into a file inside the directory, which also keeps the directory from
        // being empty, so a plain rmdir cannot clear it away.
        if (!QDir(m_folder).mkdir(m_fileName) || !PutFile(Path() + QStringLiteral("/keep"), m_old))
            m_skip = QStringLiteral("cannot make the directory");
        else PutCompanions();
        break;
    case FailingTargetKind::DiskFull: {
        if (!MountTmpfs(m_folder, "64k", m_mount)) return;
        if (!PutFile(Path(), m_old)) {
            m_skip = QStringLiteral("cannot write the old file");
            return;
        }
        if (!PutCompanions()) return;
        // Fill every block that is left.
        m_filler = QDir(m_folder).filePath(QStringLiteral("filler"));
        // Plain system calls instead of QFile: without a buffer, each write tells at once how much
        // fitted.
        const int fd = ::open(Native(m_filler).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) {
            m_skip = SysError("cannot make the filler", errno);
            return;
        }
        const QByteArray block(4096, 'f');
        int error = 0;
        // At most 4 MiB, 64 times the size of the tmpfs, so the loop ends even if the size limit
        // does not hold.
        for (int i = 0; i < 1024; ++i) {
            const ssize_t n = ::write(fd, block.constData(), std::size_t(block.size()));
            if (n < block.size()) {
                // A short write sets no errno but still means that the space ran out, so it counts
                // as ENOSPC.
                error = n < 0 ? errno : ENOSPC;
                break;
            }
        }
        // Single bytes use up what a whole block no longer fitted into.
        while (::write(fd, "f", 1) == 1) {
        }
        ::close(fd);
        if (error != ENOSPC) m_skip = SysError("the tmpfs did not fill up", error);
        break;
    }
    case FailingTargetKind::SymlinkToProtected: {
        // The protected file gets a folder of its own, so the link's folder stays writable. A save
        // that swaps the link for a new file would therefore succeed, and Changes would report it.
        const QString lockedFolder = m_root.filePath(QStringLiteral("protected"));
        QDir().mkpath(lockedFolder);
        m_protected = QDir(lockedFolder).filePath(QStringLiteral("locked.dat"));
        if (root) {
            if (!MountTmpfs(lockedFolder, "1m", m_mount)) return;
            if (!PutFile(m_protected, m_old) || !RemountReadOnly(*m_mount)) {
                // RemountReadOnly leaves its own, more exact reason; this one is for a failed
                // PutFile.
                if (m_skip.isEmpty()) m_skip = QStringLiteral("cannot write the protected file");
                return;
            }
        } else {
            if (!PutFile(m_protected, m_old) || !QFile::setPermissions(m_protected, QFile::ReadOwner) ||
                !QFile::setPermissions(lockedFolder, QFile::ReadOwner | QFile::ExeOwner)) {
                m_skip = QStringLiteral("cannot protect the file");
                return;
            }
            // Only the folder needs its permission back: deleting a file depends on its folder,
            // not on the file's own bits.
            m_chmodded << lockedFolder;
        }
        if (::symlink(Native(m_protected).constData(), Native(Path()).constData()) != 0)
            m_skip = SysError("cannot make the symlink", errno);
        else PutCompanions();
        break;
    }
    }
}

FailingTarget::~FailingTarget() {
    // Runs before the members are destroyed, and so before m_root deletes its tree, which a mount
    // inside would block. MNT_DETACH takes the mount out of the tree even while a file on it is
    // open.
    if (m_mount) ::umount2(m_mount->dir.constData(), MNT_DETACH);
    for (const QString& folder : m_chmodded)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString FailingTarget::Path() const { return QDir(m_folder).filePath(m_fileName); }

QString FailingTarget::WritablePath(const QString& fileName) const { return m_root.filePath(fileName); }

std::string FailingTarget::Changes() const {
    QStringList problems;
    // The full list of names the folder may hold. A missing file and an extra one both make the
    // comparison below fail.
    QStringList expected{m_fileName};
    if (m_kind == FailingTargetKind::DiskFull) expected << QStringLiteral("filler");
    for (const auto& [name, bytes] : m_companions) {
        expected << name;
        if (FileBytesOf(QDir(m_folder).filePath(name)) != bytes) problems << name + QStringLiteral(" was changed");
    }
    expected.sort();
    const QStringList found = Entries(m_folder);
    if (found != expected)
        problems << QStringLiteral("the folder holds [%1] instead of [%2]").arg(found.join(u','), expected.join(u','));
    // Where the old bytes lie depends on the kind: at the path itself, in the file inside the
    // directory, or at the link's target.
    QString kept = Path();
    switch (m_kind) {
    case FailingTargetKind::TargetIsDirectory:
        if (!QFileInfo(Path()).isDir()) problems << QStringLiteral("the directory is gone");
        else if (Entries(Path()) != QStringList{QStringLiteral("keep")})
            problems << QStringLiteral("the directory holds [%1]").arg(Entries(Path()).join(u','));
        kept = Path() + QStringLiteral("/keep");
        break;
    case FailingTargetKind::SymlinkToProtected: {
        const QFileInfo link(Path());
        if (!link.isSymLink() || link.symLinkTarget() != m_protected)
            problems << QStringLiteral("the symlink was replaced or retargeted");
        const QStringList locked = Entries(QFileInfo(m_protected).path());
        if (locked != QStringList{QStringLiteral("locked.dat")})
            problems << QStringLiteral("the protected folder holds [%1]").arg(locked.join(u','));
        kept = m_protected;
        break;
    }
    default: break;
    }
    const QByteArray now = FileBytesOf(kept);
    // The message gives sizes only, so a change of equal length shows the same number twice.
    if (now != m_old)
        problems << QStringLiteral("the old file now holds %1 bytes (%2 before)").arg(now.size()).arg(m_old.size());
    return problems.join(QStringLiteral("; ")).toStdString();
}

FileSizeLimit::FileSizeLimit(unsigned long long bytes) {
    rlimit saved{};
    if (::getrlimit(RLIMIT_FSIZE, &saved) != 0) return;
    m_savedSoft = saved.rlim_cur;
    m_savedHard = saved.rlim_max;
    // Ignored before the limit is set, because SIGXFSZ ends the process by default; when it is
    // ignored, the write returns an error instead.
    m_savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit goes down. With the hard one untouched, Lift can raise it again without
    // special rights.
    small.rlim_cur = bytes;
    m_set = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    if (!m_set) std::signal(SIGXFSZ, m_savedSignal);
}

// Safe to call twice: m_set is cleared first, so the destructor does nothing after an early call.
// Nested limits must be lifted in reverse order, since each puts back what it found.
void FileSizeLimit::Lift() {
    if (!m_set) return;
    m_set = false;
    const rlimit saved{rlim_t(m_savedSoft), rlim_t(m_savedHard)};
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Put back after the limit, so that no write can meet the small limit with the default action
    // in force.
    std::signal(SIGXFSZ, m_savedSignal);
}
