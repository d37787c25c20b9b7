#pragma once
// The INI layer under ReadIniValue / WriteIniValue: a small reader and writer
// of 8-bit INI text (settings file, coordinate documents). No widgets.
//
// Rules:
// - A line whose first non-blank character is "[" and which holds a "]"
//   opens the section named by the text between them (blanks trimmed).
// - A line holding "=" is a key: the name is the text before the first "="
//   and the value the text after it, both without leading and trailing
//   blanks (space and tab). Other lines and lines before the first section
//   are kept but never read.
// - Section and key names match without regard to letter case (ASCII and
//   Latin-1 letters). The first occurrence of a key wins; a section that
//   appears twice is read as one.
// - Lines end in CR LF, LF or CR. Bytes are kept as they are: texts are
//   Latin-1 in QString, one character per byte, so values 128..255 come back
//   unchanged.
//
// Outside files are untrusted, so reading is bounded (see the limits below):
// a damaged or huge file costs at most a fixed amount of time and memory.
// A file that was parsed once is answered from memory. Its size, times and
// inode are checked again at most every 200 ms (one stat per key would cost
// more than the lookups of a large document) and at once after ExpireChecks;
// a write through this layer forgets every parsed file at once. A reader
// that asks for many keys of one file (the document reader) takes a
// Snapshot of it when it begins: the file's stamp is checked then, and every
// lookup sees the file as it was at that moment.
//
// Every routine here may be called from any thread.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace IniFile {

struct Parsed;

// Bytes read from a file for lookups; the rest of a longer file is not seen.
// The largest coordinate document (32767 points on 32767 lines) is about 2 MB.
constexpr qsizetype MaxReadBytes = 16 * 1024 * 1024;
// Bytes of a value that a lookup can give back (a read width is 16-bit, so
// no caller can take more than 32766 characters).
constexpr qsizetype MaxValueBytes = 32767;
// Section and key names longer than this are never matched.
constexpr qsizetype MaxNameBytes = 1024;
// Sections plus keys indexed per file; later ones are not found. The largest
// coordinate document has about 65600.
constexpr int MaxEntries = 262144;
// Largest file a write edits; a longer one is left untouched and the write fails.
constexpr qsizetype MaxWriteBytes = 64 * 1024 * 1024;
// Parsed files kept in memory at once.
constexpr int MaxCachedFiles = 4;

// The text as single bytes; nullopt when it holds a character above 255.
std::optional<QByteArray> ToBytes(const QString& text);

// The value of key in section of the INI text, or nullopt when either is missing.
std::optional<QByteArray> Find(const QByteArray& data, QByteArrayView section, QByteArrayView key);

// The INI text with key set to value in section: an existing key's value is
// replaced in place, a new key goes after the last non-empty line of its
// section, a new section goes at the end of the text. Every other byte stays
// as it was; new lines end in CR LF.
QByteArray WithValue(const QByteArray& data, QByteArrayView section, QByteArrayView key, QByteArrayView value);

// Lookup in the file at path, through the cache; nullopt when the file,
// section or key is missing or the file cannot be read.
std::optional<QByteArray> Read(const QString& path, QByteArrayView section, QByteArrayView key);

// The same lookup as Latin-1 text of at most maxChars characters.
std::optional<QString> ReadText(const QString& path, QByteArrayView section, QByteArrayView key, qsizetype maxChars);

// A file as parsed at one moment. Lookups in it never touch the disk or the
// cache, and one snapshot may be read from several threads at once.
class Snapshot {
public:
    Snapshot() = default;  // no file: every lookup misses
    explicit Snapshot(std::shared_ptr<const Parsed> parsed) : m_parsed(std::move(parsed)) {}

    // As Read and ReadText above, in this snapshot of the file.
    std::optional<QByteArray> Read(QByteArrayView section, QByteArrayView key) const;
    std::optional<QString> ReadText(QByteArrayView section, QByteArrayView key, qsizetype maxChars) const;
    // As ReadInPart below.
    bool ReadInPart() const;

private:
    std::shared_ptr<const Parsed> m_parsed;
};

// The file at path as it is now (its stamp checked at once), through the
// cache: a file read before and unchanged is not parsed again. A missing or
// unreadable file gives a snapshot in which every lookup misses.
Snapshot Take(const QString& path);

// Stores the value in the file at path, replacing the file through AtomicFile;
// false when the file cannot be read, is too long or cannot be written.
bool Write(const QString& path, QByteArrayView section, QByteArrayView key, QByteArrayView value);
// Several keys of one section in one replacement of the file, in order.
struct KeyValue {
    QByteArray key, value;
};
bool Write(const QString& path, QByteArrayView section, const QList<KeyValue>& values);

// The text of the file at path as lookups see it: its first MaxReadBytes,
// and of a longer file (inPart) only up to their last line break. nullopt
// when there is no regular file at path or it cannot be read. For readers
// that go through a whole file in one pass with the rules of IniText.h.
struct FileText {
    QByteArray data;
    bool inPart = false;
};
std::optional<FileText> ReadFileText(const QString& path);

// The length of the part of text whose lines the index of lookups holds:
// the whole text, or the lines before the one at which MaxEntries sections
// and keys (each name counted once) were indexed. Builds the whole index:
// for the rare text with more section and key lines than MaxEntries.
qsizetype IndexedLength(const QByteArray& text);

// True when lookups in the file at path see only its first part: the file
// is longer than MaxReadBytes (the last line within them is not read
// either), or it holds more than MaxEntries sections and keys. A reader that
// misses a key in such a file cannot tell whether the key is there.
bool ReadInPart(const QString& path);

// Forgets every parsed file.
void ClearCache();
// Makes the next read of each parsed file check its stamp again, as if the
// recheck interval had passed: a file replaced since (a document saved by
// this program, or changed by another) is then parsed anew.
void ExpireChecks();

}  // namespace IniFile
