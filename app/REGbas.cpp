#include "app/REGbas.h"

#include "app/IniFile.h"
#include "platform/Prompt.h"

#include <algorithm>

namespace REGbas {

namespace {

// The routines' own failure: the user sees "ERROR 1" and the caller gets an empty text.
QString OwnError() {
    MsgBox(nullptr, QStringLiteral("ERROR 1"), QStringLiteral("Dotwise"), MsgIcon::None, MsgButtons::Ok);
    return QString();
}

// A text that can be stored on one line of an INI file: single bytes, no line break, no zero byte.
bool FitsOnALine(const QByteArray& bytes) {
    return !bytes.contains('\r') && !bytes.contains('\n') && !bytes.contains('\0');
}

}  // namespace

QString ReadIniValue(const QString& section, const QString& key, const QString& defaultText, int width,
                     const QString& path) {
    if (width < 0) return OwnError();
    const auto s = IniFile::ToBytes(section);
    const auto k = IniFile::ToBytes(key);
    if (!s || !k) return OwnError();
    // The caller's buffer holds width characters including the terminator.
    const qsizetype keep = std::max(0, width - 1);
    if (keep == 0) return QString();
    if (const auto value = IniFile::Read(path, *s, *k))
        return QString::fromLatin1(value->constData(), std::min(value->size(), keep));
    return defaultText.left(keep);
}

QString WriteIniValue(const QString& section, const QString& key, const QString& value, const QString& path) {
    const auto s = IniFile::ToBytes(section);
    const auto k = IniFile::ToBytes(key);
    const auto v = IniFile::ToBytes(value);
    if (!s || !k || !v || !FitsOnALine(*s) || !FitsOnALine(*k) || !FitsOnALine(*v)) return OwnError();
    return IniFile::Write(path, *s, *k, *v) ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace REGbas
