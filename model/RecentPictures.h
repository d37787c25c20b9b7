#pragma once
// File, "Recent Pictures": the documents last opened or saved, newest first,
// kept in the settings file (section "Recent", keys "File1" to "File8")
// through the INI routines. Each path is written percent-encoded as UTF-8,
// so that any file name (blanks at its ends, letters beyond Latin-1) is one
// plain line of the file and reads back as it was.

#include <QString>
#include <QStringList>
#include <functional>

class RecentPictures {
public:
    static constexpr int MaxEntries = 8;

    // settingsPath: the settings file (empty: the list lives for this run only).
    explicit RecentPictures(QString settingsPath);

    // The list as it stands, newest first.
    const QStringList& Paths() const { return m_paths; }
    // A document opened or saved goes to the front (a listed one moves
    // there); the oldest beyond MaxEntries drops off.
    void Add(const QString& path);
    void Remove(const QString& path);
    void Clear();
    // Called after every change of the list.
    void OnChange(std::function<void()> changed) { m_changed = std::move(changed); }

    // The list with path in front, without duplicates, at most MaxEntries.
    static QStringList WithFront(const QStringList& paths, const QString& path);
    // The text a path is kept as in the settings file, and back.
    static QString Encoded(const QString& path);
    static QString Decoded(const QString& text);
    // The list kept in the settings file at settingsPath (empty entries and
    // repeats left out).
    static QStringList Read(const QString& settingsPath);

private:
    // Takes in what another Dotwise may have stored meanwhile, changes the
    // list and writes it back.
    template <typename Change>
    void Update(Change change);

    QString m_settingsPath;
    QStringList m_paths;
    std::function<void()> m_changed;
};
