/*
 * Looks up and changes single values in INI text, working on bytes throughout. Read takes a file's
 * parsed form from a shared cache and Find parses the bytes it is given; both end in Lookup, which
 * searches an index by lower-cased name. Write does not use that index: it reads the file afresh,
 * lets WithValue edit the text in one place and replaces the file, dropping the path's cache entry
 * before and after. ForEachLine splits lines for both ways, so reading and writing agree on what a
 * section or key is.
 */
#include "app/IniFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace IniFile {

namespace {

// Lower-case of a byte for name matching: ASCII letters and the Latin-1
// capitals 0xC0..0xDE (except the multiplication sign 0xD7).
constexpr std::array<unsigned char, 256> MakeLowerTable() {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) {
        int l = c;
        if (c >= 'A' && c <= 'Z') l = c + 32;
        // The small letter lies 32 above its capital here too: 0xC4 becomes 0xE4. Without the
        // exception 0xD7 would become 0xF7, the division sign, and two different signs would
        // match.
        if (c >= 0xC0 && c <= 0xDE && c != 0xD7) l = c + 32;
        t[std::size_t(c)] = static_cast<unsigned char>(l);
    }
    return t;
}
constexpr std::array<unsigned char, 256> kLower = MakeLowerTable();

QByteArray Lowered(QByteArrayView s) {
    QByteArray out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) out[i] = char(kLower[static_cast<unsigned char>(s[i])]);
    return out;
}

// Folds case through the same table as Lowered, so WithValue matches names the way the index does.
bool SameName(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (kLower[static_cast<unsigned char>(a[i])] != kLower[static_cast<unsigned char>(b[i])]) return false;
    return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A half-open range of byte offsets into the text. Offsets, unlike pointers, stay right when the
// QByteArray holding the text is moved.
struct Span {
    qsizetype begin = 0, end = 0;
    qsizetype size() const { return end - begin; }
};

Span Trimmed(const char* d, Span s) {
    while (s.begin < s.end && IsBlank(d[s.begin])) ++s.begin;
    while (s.end > s.begin && IsBlank(d[s.end - 1])) --s.end;
    return s;
}

// One line of INI text: its content (without the line break) and where the
// next line starts.
struct LineInfo {
    enum Kind { Other, Section, Key } kind = Other;
    Span content;
    qsizetype next = 0;
    Span name;   // section or key name, trimmed
    // Stays -1 unless kind is Key.
    qsizetype equals = -1;  // position of the key's first "="
    Span value;  // key value, trimmed
};

// Calls f(LineInfo) for every line of d[0, n) until f returns false.
template <typename F>
void ForEachLine(const char* d, qsizetype n, F&& f) {
    qsizetype i = 0;
    while (i < n) {
        qsizetype j = i;
        while (j < n && d[j] != '\n' && d[j] != '\r') ++j;
        LineInfo line;
        line.content = {i, j};
        line.next = j;
        // CR LF counts as one break, a lone CR or LF as a whole one. In "a=1\r\nb=2" the first
        // line ends at 3 and the next starts at 5. Only a last line without a break has next equal
        // to content.end, which WithValue relies on.
        if (j < n) line.next = (d[j] == '\r' && j + 1 < n && d[j + 1] == '\n') ? j + 2 : j + 1;
        const Span t = Trimmed(d, line.content);
        // Text after the "]" is ignored. A line with "[" but no "]" goes on to the test for "=",
        // so "[a=b" is a key named "[a".
        if (t.size() > 0 && d[t.begin] == '[') {
            const void* close = std::memchr(d + t.begin + 1, ']', std::size_t(t.end - t.begin - 1));
            if (close) {
                line.kind = LineInfo::Section;
                line.name = Trimmed(d, {t.begin + 1, static_cast<const char*>(close) - d});
            }
        }
        if (line.kind == LineInfo::Other) {
            // The first "=" splits the line, so "a=b=c" gives a the value "b=c". Comment lines get
            // no special treatment: "; a=1" is a key named "; a", which a search for "a" does not
            // match.
            const void* eq = std::memchr(d + i, '=', std::size_t(j - i));
            if (eq) {
                line.kind = LineInfo::Key;
                line.equals = static_cast<const char*>(eq) - d;
                line.name = Trimmed(d, {i, line.equals});
                line.value = Trimmed(d, {line.equals + 1, j});
            }
        }
        if (!f(line)) return;
        i = line.next;
    }
}

// A file's text with an index of its sections and keys by lower-cased name.
struct Parsed {
    // The spans in sections are offsets into these bytes, so they must not change once indexed.
    QByteArray data;
    QHash<QByteArray, QHash<QByteArray, Span>> sections;
};

std::shared_ptr<Parsed> Parse(QByteArray data) {
    auto p = std::make_shared<Parsed>();
    p->data = std::move(data);
    const char* d = p->data.constData();
    // Points into p->sections, where an insertion may move the values. Only a section line inserts
    // there, and it sets the pointer anew. While it is null, before the first section or under one
    // with an overlong name, keys are skipped.
    QHash<QByteArray, Span>* current = nullptr;
    int entries = 0;
    ForEachLine(d, p->data.size(), [&](const LineInfo& line) {
        if (line.kind == LineInfo::Section) {
            current = nullptr;
            if (line.name.size() > MaxNameBytes) return true;
            const QByteArray name = Lowered(QByteArrayView(d + line.name.begin, line.name.size()));
            auto it = p->sections.find(name);
            if (it == p->sections.end()) {
                // Sections and keys count against one limit. Reaching it ends the parse, and what
                // was indexed until then stays usable.
                if (++entries > MaxEntries) return false;
                it = p->sections.insert(name, {});
            }
            current = &it.value();
        } else if (line.kind == LineInfo::Key && current && line.name.size() <= MaxNameBytes) {
            const QByteArray name = Lowered(QByteArrayView(d + line.name.begin, line.name.size()));
            // The first of several equal keys wins, also across repeated sections of one name,
            // which share one index. WithValue replaces that same first key.
            if (!current->contains(name)) {
                if (++entries > MaxEntries) return false;
                Span v = line.value;
                v.end = std::min(v.end, v.begin + MaxValueBytes);
                current->insert(name, v);
            }
        }
        return true;
    });
    return p;
}

std::optional<QByteArray> Lookup(const Parsed& p, QByteArrayView section, QByteArrayView key) {
    const auto s = p.sections.constFind(Lowered(section));
    if (s == p.sections.cend()) return std::nullopt;
    const auto k = s->constFind(Lowered(key));
    if (k == s->cend()) return std::nullopt;
    // A key with nothing after its "=" gives an empty array, not nullopt, so callers can tell it
    // from a missing key.
    return p.data.mid(k->begin, k->size());
}

// Parsed files, identified by absolute path, size and modification times.
struct CacheEntry {
    QString path;
    qint64 size = 0;
    QDateTime modified;
    // Shows a rewrite that kept the size and had its modification time set back.
    QDateTime changed;
    std::shared_ptr<Parsed> parsed;
    quint64 lastUse = 0;
};
std::vector<CacheEntry>& Cache() {
    static std::vector<CacheEntry> cache;
    return cache;
}
quint64 g_useCounter = 0;

void Forget(const QString& absolutePath) {
    auto& cache = Cache();
    cache.erase(std::remove_if(cache.begin(), cache.end(), [&](const CacheEntry& e) { return e.path == absolutePath; }),
                cache.end());
}

std::shared_ptr<Parsed> ParsedFile(const QString& path) {
    const QFileInfo info(path);
    const QString abs = info.absoluteFilePath();
    if (!info.isFile()) {
        Forget(abs);
        return nullptr;
    }
    // Size and times are taken before the file is read. If it changes in between, the entry
    // carries the old ones and the next call parses again.
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    const QDateTime changed = info.metadataChangeTime();
    auto& cache = Cache();
    for (CacheEntry& e : cache) {
        if (e.path != abs) continue;
        if (e.size == size && e.modified == modified && e.changed == changed) {
            e.lastUse = ++g_useCounter;
            return e.parsed;
        }
        // Erasing invalidates e and the loop's iterators, so the loop must end here.
        Forget(abs);
        break;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    // Ask for no more than the file holds: read() reserves what it is asked for.
    QByteArray data = file.read(std::min<qint64>(size, MaxReadBytes));
    file.close();
    CacheEntry entry{abs, size, modified, changed, Parse(std::move(data)), ++g_useCounter};
    if (int(cache.size()) >= MaxCachedFiles) {
        auto oldest = std::min_element(cache.begin(), cache.end(),
                                       [](const CacheEntry& a, const CacheEntry& b) { return a.lastUse < b.lastUse; });
        // Callers still holding this entry's shared_ptr keep their parsed text.
        cache.erase(oldest);
    }
    cache.push_back(entry);
    return entry.parsed;
}

}  // namespace

std::optional<QByteArray> ToBytes(const QString& text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 255) return std::nullopt;
        out[i] = char(c);
    }
    return out;
}

std::optional<QByteArray> Find(const QByteArray& data, QByteArrayView section, QByteArrayView key) {
    return Lookup(*Parse(data.left(MaxReadBytes)), section, key);
}

// Replaces the key's value if a section of that name has it, else adds the key to the section's
// first occurrence, else appends a new section. All other bytes stay. Adding y=2 to A in
// "[A]\r\nx=1\r\n\r\n[B]\r\n" puts it at offset 10, right after x=1 and before the blank line.
QByteArray WithValue(const QByteArray& data, QByteArrayView section, QByteArrayView key, QByteArrayView value) {
    const char* d = data.constData();
    bool inSection = false;      // the current section has the wanted name
    bool sectionSeen = false;    // its first occurrence has begun
    bool firstOccurrence = false;
    qsizetype insertAfter = -1;  // the last non-empty line of the section's first occurrence
    bool insertAfterEndsFile = false;
    qsizetype replaceBegin = -1, replaceEnd = -1;
    ForEachLine(d, data.size(), [&](const LineInfo& line) {
        if (line.kind == LineInfo::Section) {
            inSection = SameName(QByteArrayView(d + line.name.begin, line.name.size()), section);
            firstOccurrence = inSection && !sectionSeen;
            if (inSection) sectionSeen = true;
        } else if (inSection && line.kind == LineInfo::Key &&
                   SameName(QByteArrayView(d + line.name.begin, line.name.size()), key)) {
            // Everything between the "=" and the line break goes, blanks included: "x = 1" set to
            // 2 becomes "x =2".
            replaceBegin = line.equals + 1;
            replaceEnd = line.content.end;
            return false;
        }
        // The section's own line passes this test too, so insertAfter is set whenever sectionSeen
        // is true, even for a section without keys.
        if (firstOccurrence && Trimmed(d, line.content).size() > 0) {
            insertAfter = line.next;
            insertAfterEndsFile = line.next == line.content.end;
        }
        return true;
    });
    QByteArray out;
    if (replaceBegin >= 0) {
        out.reserve(data.size() + value.size());
        out.append(QByteArrayView(d, replaceBegin)).append(value).append(QByteArrayView(d + replaceEnd, data.size() - replaceEnd));
        return out;
    }
    QByteArray entry = QByteArray(key.data(), key.size()) + '=' + QByteArray(value.data(), value.size());
    if (sectionSeen) {
        // A section's last line without a line break is the file's last line:
        // the new key then goes on a new last line, again without a break.
        if (insertAfterEndsFile)
            entry.prepend("\r\n");
        else
            entry.append("\r\n");
        out.reserve(data.size() + entry.size());
        out.append(QByteArrayView(d, insertAfter)).append(entry).append(QByteArrayView(d + insertAfter, data.size() - insertAfter));
        return out;
    }
    QByteArray block = '[' + QByteArray(section.data(), section.size()) + "]\r\n" + entry;
    // Text without a final line break stays so: "a" becomes "a\r\n[S]\r\nk=v". Empty text gets no
    // leading break, and the new block ends with one.
    const bool endsOpen = !data.isEmpty() && data.back() != '\n' && data.back() != '\r';
    if (endsOpen)
        block.prepend("\r\n");
    else
        block.append("\r\n");
    return data + block;
}

std::optional<QByteArray> Read(const QString& path, QByteArrayView section, QByteArrayView key) {
    if (path.isEmpty()) return std::nullopt;
    const std::shared_ptr<Parsed> parsed = ParsedFile(path);
    if (!parsed) return std::nullopt;
    return Lookup(*parsed, section, key);
}

bool Write(const QString& path, QByteArrayView section, QByteArrayView key, QByteArrayView value) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    Forget(info.absoluteFilePath());
    QByteArray data;
    if (info.exists()) {
        // A file over the limit is refused, not cut, since the part left unread would be lost when
        // the file is replaced.
        if (!info.isFile() || info.size() > MaxWriteBytes) return false;
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) return false;
        // The one extra byte reveals a file that has grown past the limit since its size was
        // checked.
        data = in.read(MaxWriteBytes + 1);
        if (in.error() != QFileDevice::NoError || data.size() > MaxWriteBytes) return false;
    }
    const QByteArray updated = WithValue(data, section, key, value);
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failed write
    // leaves the old file as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (out.write(updated) != updated.size()) {
        out.cancelWriting();
        return false;
    }
    const bool ok = out.commit();
    Forget(info.absoluteFilePath());
    return ok;
}

// Needed when a path may come to name another file, as a /proc/self/fd path does once NamedFile
// closes its descriptor.
void ClearCache() { Cache().clear(); }

}  // namespace IniFile
