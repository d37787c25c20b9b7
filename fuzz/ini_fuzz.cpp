// The INI reader over arbitrary file bytes, section, key and width: no crash,
// no hang, results no longer than the width allows; and a value stored with
// the writer is read back.
#include "FuzzSupport.h"
#include "store/IniFile.h"
#include "store/REGbas.h"

#include <QDir>
#include <QFile>
#include <cstdlib>

namespace {
bool Clean(QByteArrayView s) {
    if (s.isEmpty()) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}
}  // namespace

// Input: width byte, section length, key length, section, key, then the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    if (size < 3) return 0;
    const int width = int(int8_t(data[0]));
    const size_t sectionLen = std::min<size_t>(data[1], size - 3);
    const size_t keyLen = std::min<size_t>(data[2], size - 3 - sectionLen);
    const char* p = reinterpret_cast<const char*>(data + 3);
    const QByteArray section(p, qsizetype(sectionLen));
    const QByteArray key(p + sectionLen, qsizetype(keyLen));
    const QByteArray file(p + sectionLen + keyLen, qsizetype(size - 3 - sectionLen - keyLen));

    // The pure lookup and writer.
    (void)IniFile::Find(file, section, key);
    if (Clean(section) && Clean(key)) {
        const QByteArray stored = IniFile::WithValue(file, section, key, "v1");
        const std::optional<QByteArray> back = IniFile::Find(stored, section, key);
        if (!back || *back != "v1") std::abort();
    }

    // The routine the program calls, on a real file.
    static const QString path = (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
                               QStringLiteral("/dotwise-fuzz-%1.ini").arg(getpid());
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(file);
    }
    IniFile::ClearCache();
    const QString value = REGbas::ReadIniValue(QString::fromLatin1(section), QString::fromLatin1(key),
                                               QStringLiteral("default"), width, path);
    if (width >= 1 && value.size() > width - 1) std::abort();
    if (width < 1 && !value.isEmpty()) std::abort();
    return 0;
}
