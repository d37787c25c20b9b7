#include "model/RecentPictures.h"

#include "store/IniFile.h"
#include "store/REGbas.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace {

const QString kSection = QStringLiteral("Recent");

QString KeyOf(int i) { return QStringLiteral("File") + QString::number(i); }

// Bytes left as they are in the settings file besides letters and digits:
// the path's separators and the usual punctuation of names.
const QByteArray kPlain = QByteArrayLiteral("/._-~()+,@");

// Paths compare as the same file: absolute and without "." or "..".
QString Normal(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

}  // namespace

RecentPictures::RecentPictures(QString settingsPath) : m_settingsPath(std::move(settingsPath)) {
    if (!m_settingsPath.isEmpty()) m_paths = Read(m_settingsPath);
}

QString RecentPictures::Encoded(const QString& path) {
    return QString::fromLatin1(path.toUtf8().toPercentEncoding(kPlain));
}

QString RecentPictures::Decoded(const QString& text) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toLatin1()));
}

QStringList RecentPictures::WithFront(const QStringList& paths, const QString& path) {
    QStringList out;
    out.reserve(MaxEntries);
    if (!path.isEmpty()) out.append(Normal(path));
    for (const QString& p : paths) {
        if (out.size() >= MaxEntries) break;
        const QString n = Normal(p);
        if (!p.isEmpty() && !out.contains(n)) out.append(n);
    }
    return out;
}

QStringList RecentPictures::Read(const QString& settingsPath) {
    const IniFile::Snapshot file = IniFile::Take(settingsPath);
    QStringList paths;
    for (int i = 1; i <= MaxEntries; ++i) {
        const QString text = REGbas::ReadIniValue(kSection, KeyOf(i), QString(), IniFile::MaxValueBytes, file);
        if (!text.isEmpty()) paths.append(Decoded(text));
    }
    return WithFront(paths, QString());
}

template <typename Change>
void RecentPictures::Update(Change change) {
    if (!m_settingsPath.isEmpty() && QFileInfo::exists(m_settingsPath)) {
        // Another Dotwise may have added to the list since: its entries stay,
        // after this window's own.
        QStringList merged = m_paths;
        for (const QString& p : Read(m_settingsPath))
            if (!merged.contains(p)) merged.append(p);
        m_paths = WithFront(merged, QString());
    }
    change(m_paths);
    if (m_changed) m_changed();
    if (m_settingsPath.isEmpty()) return;
    QList<std::pair<QString, QString>> values;
    for (int i = 1; i <= MaxEntries; ++i)
        values.append({KeyOf(i), i <= m_paths.size() ? Encoded(m_paths[i - 1]) : QString()});
    // A settings file that cannot be written keeps the list for this run.
    REGbas::WriteIniValues(kSection, values, m_settingsPath);
}

void RecentPictures::Add(const QString& path) {
    if (path.isEmpty()) return;
    Update([&](QStringList& paths) { paths = WithFront(paths, path); });
}

void RecentPictures::Remove(const QString& path) {
    Update([&](QStringList& paths) { paths.removeAll(Normal(path)); });
}

void RecentPictures::Clear() {
    Update([](QStringList& paths) { paths.clear(); });
}
