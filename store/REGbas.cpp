#include "store/REGbas.h"

#include "store/IniFile.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QVarLengthArray>
#include <algorithm>

namespace REGbas {

namespace {

// The routines' own failure: the user sees "ERROR 1" and the caller gets an empty text.
QString OwnError() {
    MsgBox(nullptr, QCoreApplication::translate("REGbas", "ERROR 1"), QStringLiteral("Dotwise"), MsgIcon::None, MsgButtons::Ok);
    return QString();
}

// A text that can be stored on one line of an INI file: single bytes, no line break, no zero byte.
bool FitsOnALine(const QByteArray& bytes) {
    return !bytes.contains('\r') && !bytes.contains('\n') && !bytes.contains('\0');
}

bool ToLatin1(const QString& text, QVarLengthArray<char, 128>& out) {
    out.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 255) return false;
        out[i] = char(c);
    }
    return true;
}

}  // namespace

namespace {

// ReadIniValue on a lookup of (section, key, characters to keep).
template <typename Lookup>
QString ReadValue(const QString& section, const QString& key, const QString& defaultText, int width,
                  const Lookup& lookup) {
    if (width < 0) return OwnError();
    // Names as single bytes (short ones without touching the heap: a
    // document is read key by key).
    QVarLengthArray<char, 128> s, k;
    if (!ToLatin1(section, s) || !ToLatin1(key, k)) return OwnError();
    // The caller's buffer holds width characters including the terminator.
    const qsizetype keep = std::max(0, width - 1);
    if (keep == 0) return QString();
    if (auto value = lookup(QByteArrayView(s.data(), s.size()), QByteArrayView(k.data(), k.size()), keep))
        return *std::move(value);
    return defaultText.left(keep);
}

}  // namespace

QString ReadIniValue(const QString& section, const QString& key, const QString& defaultText, int width,
                     const QString& path) {
    return ReadValue(section, key, defaultText, width, [&](QByteArrayView s, QByteArrayView k, qsizetype keep) {
        return IniFile::ReadText(path, s, k, keep);
    });
}

QString ReadIniValue(const QString& section, const QString& key, const QString& defaultText, int width,
                     const IniFile::Snapshot& file) {
    return ReadValue(section, key, defaultText, width, [&](QByteArrayView s, QByteArrayView k, qsizetype keep) {
        return file.ReadText(s, k, keep);
    });
}

QString WriteIniValue(const QString& section, const QString& key, const QString& value, const QString& path) {
    const auto s = IniFile::ToBytes(section);
    const auto k = IniFile::ToBytes(key);
    const auto v = IniFile::ToBytes(value);
    if (!s || !k || !v || !FitsOnALine(*s) || !FitsOnALine(*k) || !FitsOnALine(*v)) return OwnError();
    return IniFile::Write(path, *s, *k, *v) ? QStringLiteral("1") : QStringLiteral("0");
}

QString WriteIniValues(const QString& section, const QList<std::pair<QString, QString>>& values, const QString& path) {
    const auto s = IniFile::ToBytes(section);
    if (!s || !FitsOnALine(*s)) return OwnError();
    QList<IniFile::KeyValue> bytes;
    bytes.reserve(values.size());
    for (const auto& [key, value] : values) {
        const auto k = IniFile::ToBytes(key);
        const auto v = IniFile::ToBytes(value);
        if (!k || !v || !FitsOnALine(*k) || !FitsOnALine(*v)) return OwnError();
        bytes.append({*k, *v});
    }
    return IniFile::Write(path, *s, bytes) ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace REGbas
