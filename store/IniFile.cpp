#include "store/IniFile.h"

#include "store/IniText.h"

#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHashFunctions>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include <sys/stat.h>

namespace IniFile {

// A file's text with an index of its sections and keys: one open-addressing
// table of entries that point into the text, hashed on the lower-cased name
// (and, for keys, their section), so building it and looking up allocate
// nothing per name.
struct Parsed {
    struct Entry {
        quint64 hash;
        qint32 section;  // -1 for a section, else the index of its section's entry
        quint32 nameBegin, nameSize;
        quint32 valueBegin, valueSize;
    };
    QByteArray data;
    std::vector<Entry> entries;
    std::vector<quint32> slots;  // 0 empty, else entry index + 1; size a power of two
    // The text or the index stops short of the file: it is longer than
    // MaxReadBytes, or holds more than MaxEntries sections and keys.
    bool inPart = false;
    // The lines of data[0, indexedEnd) are in the index: all of them, or
    // those before the line at which the index held MaxEntries entries.
    qsizetype indexedEnd = 0;
    // Where the last lookup ended: hints that save hashing, each always a
    // valid entry index or -1 and checked by name before it is used, so
    // readers on several threads may share one parsed file.
    mutable std::atomic<qint32> lastSection{-1};  // entry of the section the last lookup found
    mutable std::atomic<qint32> lastFound{-1};    // entry the last lookup found (a section or a key)

    // The entry after the last one found, when it is the section or key asked
    // for: entries stand in file order, and a reader that asks for the names
    // in that order (a document, line by line) finds each one without hashing.
    qint32 Next(qint32 section, QByteArrayView name) const {
        const std::size_t next = std::size_t(lastFound.load(std::memory_order_relaxed) + 1);
        if (next >= entries.size()) return -1;
        const Entry& e = entries[next];
        return (e.section == section && SameName(Name(e), name)) ? qint32(next) : -1;
    }

    // Seeded per process (as QHash is), so a file cannot be made of names
    // that all fall on one slot. Names are at most MaxNameBytes long here.
    static quint64 Hash(qint32 section, QByteArrayView name) {
        char lowered[MaxNameBytes];
        const qsizetype n = std::min(name.size(), MaxNameBytes);
        for (qsizetype i = 0; i < n; ++i) lowered[i] = char(kLower[static_cast<unsigned char>(name[i])]);
        const std::size_t seed = QHashSeed::globalSeed() ^ (std::size_t(quint32(section + 1)) * 0x9E3779B97F4A7C15ull);
        return quint64(qHashBits(lowered, std::size_t(n), seed));
    }
    QByteArrayView Name(const Entry& e) const { return QByteArrayView(data.constData() + e.nameBegin, e.nameSize); }

    // Index of the entry of the name in the section (-1 for sections), or -1.
    qint32 Find(qint32 section, QByteArrayView name, quint64 h) const {
        if (slots.empty()) return -1;
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = std::size_t(h) & mask;; i = (i + 1) & mask) {
            const quint32 slot = slots[i];
            if (slot == 0) return -1;
            const Entry& e = entries[slot - 1];
            if (e.hash == h && e.section == section && SameName(Name(e), name)) return qint32(slot - 1);
        }
    }
    qint32 Find(qint32 section, QByteArrayView name) const { return Find(section, name, Hash(section, name)); }

    // Adds an entry unless its name is there already; the index of the entry either way.
    qint32 Add(qint32 section, Span name, Span value) {
        const QByteArrayView n(data.constData() + name.begin, name.size());
        const quint64 h = Hash(section, n);
        const qint32 found = Find(section, n, h);
        if (found >= 0) return found;
        if ((entries.size() + 1) * 2 > slots.size()) Grow();
        entries.push_back({h, section, quint32(name.begin), quint32(name.size()), quint32(value.begin),
                           quint32(value.size())});
        Place(quint32(entries.size()));
        return qint32(entries.size() - 1);
    }
    void Place(quint32 slot) {
        const std::size_t mask = slots.size() - 1;
        std::size_t i = std::size_t(entries[slot - 1].hash) & mask;
        while (slots[i] != 0) i = (i + 1) & mask;
        slots[i] = slot;
    }
    void Grow() {
        slots.assign(std::max<std::size_t>(64, slots.size() * 2), 0);
        for (quint32 k = 1; k <= entries.size(); ++k) Place(k);
    }
};

namespace {

// Parses INI text as ReadFileText gives it; inPart when the file goes on
// after it.
std::shared_ptr<Parsed> Parse(QByteArray data, bool inPart) {
    auto p = std::make_shared<Parsed>();
    p->inPart = inPart;
    p->data = std::move(data);
    const char* d = p->data.constData();
    qint32 current = -1;  // no section yet
    p->indexedEnd = p->data.size();
    ForEachLine(d, p->data.size(), [&](const LineInfo& line) {
        const bool indexed = line.kind == LineInfo::Section ||
                             (line.kind == LineInfo::Key && current >= 0 && line.name.size() <= MaxNameBytes);
        if (indexed && int(p->entries.size()) >= MaxEntries) {
            p->inPart = true;
            p->indexedEnd = line.content.begin;
            return false;
        }
        if (line.kind == LineInfo::Section) {
            current = line.name.size() > MaxNameBytes ? -1 : p->Add(-1, line.name, {});
        } else if (line.kind == LineInfo::Key && current >= 0 && line.name.size() <= MaxNameBytes) {
            Span v = line.value;
            v.end = std::min(v.end, v.begin + MaxValueBytes);
            p->Add(current, line.name, v);
        }
        return true;
    });
    return p;
}

// The first MaxReadBytes of data as lookups see them: when data goes on
// after them, up to their last line break (the last line is left out: it
// may end in the middle of a value, and a value cut short could read as
// another one). True when data was cut.
bool CutToReadLimit(QByteArray& data, qsizetype fullSize) {
    if (fullSize <= MaxReadBytes) return false;
    data.truncate(MaxReadBytes);
    const qsizetype lastBreak = std::max(data.lastIndexOf('\n'), data.lastIndexOf('\r'));
    data.truncate(lastBreak + 1);
    return true;
}

// The value's bytes in the parsed text, or nullopt.
std::optional<QByteArrayView> Lookup(const Parsed& p, QByteArrayView section, QByteArrayView key) {
    if (section.size() > MaxNameBytes || key.size() > MaxNameBytes) return std::nullopt;
    // A reader asks for the keys of one section in a row (a document: a
    // line's count, then its points): the last section found is kept.
    qint32 s = p.lastSection.load(std::memory_order_relaxed);
    if (s < 0 || !SameName(p.Name(p.entries[std::size_t(s)]), section)) {
        s = p.Next(-1, section);
        if (s < 0) s = p.Find(-1, section);
        if (s < 0) return std::nullopt;
        p.lastSection.store(s, std::memory_order_relaxed);
        p.lastFound.store(s, std::memory_order_relaxed);
    }
    qint32 k = p.Next(s, key);
    if (k < 0) k = p.Find(s, key);
    if (k < 0) return std::nullopt;
    p.lastFound.store(k, std::memory_order_relaxed);
    const Parsed::Entry& e = p.entries[std::size_t(k)];
    return QByteArrayView(p.data.constData() + e.valueBegin, e.valueSize);
}

// What identifies a file's content on disk: a write, a replacement or a
// truncation changes at least one of these.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    bool operator==(const Stamp& o) const {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

// The stamp of a regular file, or nullopt when there is none at the path.
std::optional<Stamp> StampOf(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return Stamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// The text of the regular file with that stamp at path, as lookups see it.
std::optional<FileText> ReadFile(const QString& path, const Stamp& stamp) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Ask for no more than the file holds: read() reserves what it is asked for.
    FileText text;
    text.data = file.read(std::min<qint64>(stamp.size, MaxReadBytes));
    text.inPart = CutToReadLimit(text.data, stamp.size);
    return text;
}

// Parsed files by path. A file's stamp is checked again when the last check
// is older than RecheckMs: a document of 32767 points is read key by key
// within one command, and one stat per key would cost more than the reads.
// A change made within that interval is seen at the next check, or at once
// by a reader that calls ExpireChecks or takes a Snapshot when it begins;
// writes through this layer forget the parsed files at once.
//
// The cache is shared by every thread (a batch of the command line reads its
// documents in parallel): one lock guards the list, and a file is read and
// parsed outside it, so readers of different files do not wait for each
// other. A parsed file never changes once made, and the list hands out
// shared pointers, so a reader keeps its file while others replace it.
constexpr qint64 RecheckMs = 200;

struct CacheEntry {
    QString path;
    Stamp stamp;
    std::shared_ptr<const Parsed> parsed;
    qint64 checkedAt = 0;  // monotonic ms
    quint64 lastUse = 0;
};
struct Cache {
    std::mutex lock;
    std::vector<CacheEntry> entries;
    quint64 useCounter = 0;

    static Cache& Instance() {
        static Cache cache;
        return cache;
    }
    std::vector<CacheEntry>::iterator Find(const QString& path) {
        return std::find_if(entries.begin(), entries.end(), [&](const CacheEntry& e) { return e.path == path; });
    }
};

qint64 NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The parsed file at path, or null when there is no readable regular file
// there. checkNow: check the file's stamp whatever the time of the last check.
std::shared_ptr<const Parsed> ParsedFile(const QString& path, bool checkNow = false) {
    Cache& cache = Cache::Instance();
    const qint64 now = NowMs();
    std::shared_ptr<const Parsed> known;
    Stamp knownStamp;
    {
        const std::lock_guard<std::mutex> hold(cache.lock);
        const auto it = cache.Find(path);
        if (it != cache.entries.end()) {
            if (!checkNow && now - it->checkedAt < RecheckMs) {
                it->lastUse = ++cache.useCounter;
                return it->parsed;
            }
            known = it->parsed;
            knownStamp = it->stamp;
        }
    }
    const std::optional<Stamp> stamp = StampOf(path);
    std::shared_ptr<const Parsed> parsed;
    if (known && stamp && *stamp == knownStamp) {
        parsed = known;
    } else if (stamp) {
        if (std::optional<FileText> text = ReadFile(path, *stamp))
            parsed = Parse(std::move(text->data), text->inPart);
    }

    const std::lock_guard<std::mutex> hold(cache.lock);
    const auto it = cache.Find(path);
    if (!parsed) {
        if (it != cache.entries.end() && it->parsed == known) cache.entries.erase(it);
        return nullptr;
    }
    if (it != cache.entries.end()) {
        // Another reader may have parsed the file meanwhile: the one seen
        // last is kept, since its stamp was taken last.
        it->stamp = *stamp;
        it->parsed = parsed;
        it->checkedAt = now;
        it->lastUse = ++cache.useCounter;
        return parsed;
    }
    if (int(cache.entries.size()) >= MaxCachedFiles) {
        const auto oldest = std::min_element(cache.entries.begin(), cache.entries.end(),
                                             [](const CacheEntry& a, const CacheEntry& b) { return a.lastUse < b.lastUse; });
        cache.entries.erase(oldest);
    }
    cache.entries.push_back(CacheEntry{path, *stamp, parsed, now, ++cache.useCounter});
    return parsed;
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
    QByteArray text = data;
    const bool inPart = CutToReadLimit(text, data.size());
    const auto v = Lookup(*Parse(std::move(text), inPart), section, key);
    if (!v) return std::nullopt;
    return v->toByteArray();
}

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
            replaceBegin = line.equals + 1;
            replaceEnd = line.content.end;
            return false;
        }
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
    const bool endsOpen = !data.isEmpty() && data.back() != '\n' && data.back() != '\r';
    if (endsOpen)
        block.prepend("\r\n");
    else
        block.append("\r\n");
    return data + block;
}

std::optional<QByteArray> Read(const QString& path, QByteArrayView section, QByteArrayView key) {
    if (path.isEmpty()) return std::nullopt;
    return Snapshot(ParsedFile(path)).Read(section, key);
}

std::optional<QString> ReadText(const QString& path, QByteArrayView section, QByteArrayView key, qsizetype maxChars) {
    if (path.isEmpty()) return std::nullopt;
    return Snapshot(ParsedFile(path)).ReadText(section, key, maxChars);
}

bool Write(const QString& path, QByteArrayView section, QByteArrayView key, QByteArrayView value) {
    return Write(path, section, QList<KeyValue>{{key.toByteArray(), value.toByteArray()}});
}

bool Write(const QString& path, QByteArrayView section, const QList<KeyValue>& values) {
    if (path.isEmpty()) return false;
    // Other spellings of the same path may be cached too: forget them all.
    ClearCache();
    const QFileInfo info(path);
    QByteArray data;
    if (info.exists()) {
        if (!info.isFile() || info.size() > MaxWriteBytes) return false;
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) return false;
        // Ask for what the file holds (read() reserves what it is asked for);
        // a file that grew meanwhile is left alone rather than cut short.
        data = in.read(info.size() + 1);
        if (in.error() != QFileDevice::NoError || data.size() > MaxWriteBytes || !in.atEnd()) return false;
    }
    for (const KeyValue& kv : values) data = WithValue(data, section, kv.key, kv.value);
    const bool ok = AtomicFile::Write(path, data, nullptr);
    ClearCache();
    return ok;
}

bool ReadInPart(const QString& path) {
    if (path.isEmpty()) return false;
    return Snapshot(ParsedFile(path)).ReadInPart();
}

std::optional<FileText> ReadFileText(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    const std::optional<Stamp> stamp = StampOf(path);
    if (!stamp) return std::nullopt;
    return ReadFile(path, *stamp);
}

qsizetype IndexedLength(const QByteArray& text) { return Parse(text, false)->indexedEnd; }

void ClearCache() {
    Cache& cache = Cache::Instance();
    const std::lock_guard<std::mutex> hold(cache.lock);
    cache.entries.clear();
}

void ExpireChecks() {
    Cache& cache = Cache::Instance();
    const std::lock_guard<std::mutex> hold(cache.lock);
    for (CacheEntry& e : cache.entries) e.checkedAt = NowMs() - RecheckMs;
}

Snapshot Take(const QString& path) {
    if (path.isEmpty()) return Snapshot();
    return Snapshot(ParsedFile(path, true));
}

std::optional<QByteArray> Snapshot::Read(QByteArrayView section, QByteArrayView key) const {
    if (!m_parsed) return std::nullopt;
    const auto v = Lookup(*m_parsed, section, key);
    if (!v) return std::nullopt;
    return v->toByteArray();
}

std::optional<QString> Snapshot::ReadText(QByteArrayView section, QByteArrayView key, qsizetype maxChars) const {
    if (!m_parsed) return std::nullopt;
    const auto v = Lookup(*m_parsed, section, key);
    if (!v) return std::nullopt;
    return QString::fromLatin1(v->data(), std::min(v->size(), std::max<qsizetype>(0, maxChars)));
}

bool Snapshot::ReadInPart() const { return m_parsed && m_parsed->inPart; }

}  // namespace IniFile
