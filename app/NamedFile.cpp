#include "app/NamedFile.h"

#include "store/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

NamedFile::NamedFile(const QByteArray& name) {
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

NamedFile::~NamedFile() {
    if (m_fd < 0) return;
    ::close(m_fd);
    // The number names another file from now on.
    IniFile::ClearCache();
}
