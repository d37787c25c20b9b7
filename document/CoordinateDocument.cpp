#include "document/CoordinateDocument.h"

#include "store/IniFile.h"
#include "store/IniText.h"
#include "model/NumberText.h"
#include "document/FileIObas.h"
#include "platform/Parallel.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace CoordinateDocument {

QString SystemDateSeparator() {
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    for (const QChar c : format) {
        if (c.isLetter() || c == QLatin1Char('\'') || c.isSpace()) continue;
        // The document is single-byte text.
        if (c.unicode() > 0xFF) break;
        return QString(c);
    }
    return QStringLiteral("/");
}

namespace {

// Counts, line numbers and point keys are whole numbers: their text is their
// digits (the NumberText of the number, without going through a float).
char* PutWhole(char* p, int n) {
    if (n > -10000000 && n < 10000000) return p + WholeNumberTextTo(p, n);
    return p + NumberTextTo(p, float(n));
}

template <std::size_t N>
char* Put(char* p, const char (&text)[N]) {
    std::memcpy(p, text, N - 1);
    return p + N - 1;
}

char* Put(char* p, const QByteArray& text) {
    std::memcpy(p, text.constData(), std::size_t(text.size()));
    return p + text.size();
}

void AppendTwoDigits(QByteArray& out, int n) {
    char buf[32];
    if (n < 10) out.append('0');
    out.append(buf, PutWhole(buf, n) - buf);
}

// Room for a number written by PutWhole, NumberTextTo (see NumberText.h) or
// a Counter.
constexpr qsizetype NumberRoom = 64;

// The text of a number counted up from 1, one step at a time: a step
// changes only the digits that change. The digits are held as one word of
// ASCII bytes, the first digit in the lowest byte, and written with one
// store. The same text as PutWhole below 10^7; from there PutWhole's.
class Counter {
public:
    // The counter at v (1 or more).
    void Set(int v) {
        m_value = v;
        if (v >= Limit) return;
        char digits[16];
        m_length = WholeNumberTextTo(digits, v);
        m_word = 0;
        for (int i = 0; i < m_length; ++i) m_word |= std::uint64_t(static_cast<unsigned char>(digits[i])) << (8 * i);
    }
    void Next() {
        if (++m_value >= Limit) return;
        int i = m_length - 1;
        while (i >= 0 && ((m_word >> (8 * i)) & 0xFF) == '9') {
            m_word -= std::uint64_t(9) << (8 * i);  // "9" becomes "0"
            --i;
        }
        if (i < 0) {
            m_word = m_word << 8 | '1';  // all nines: a "1" in front of the zeros
            ++m_length;
        } else {
            m_word += std::uint64_t(1) << (8 * i);
        }
    }
    // p has room for NumberRoom bytes.
    char* Put(char* p) const {
        if (m_value >= Limit) return PutWhole(p, m_value);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(p, &m_word, sizeof m_word);
        } else {
            for (int i = 0; i < m_length; ++i) p[i] = char(m_word >> (8 * i));
        }
        return p + m_length;
    }

private:
    static constexpr int Limit = 10000000;
    std::uint64_t m_word = '1';
    int m_length = 1;
    int m_value = 1;
};

}  // namespace

QByteArray DateText(const QDate& date, const QString& separator) {
    const QByteArray sep = separator.toLatin1();
    QByteArray out;
    AppendTwoDigits(out, date.day());
    out += sep;
    AppendTwoDigits(out, date.month());
    out += sep;
    const int year = date.year();
    if (year < 1000) out.append(year < 10 ? "000" : year < 100 ? "00" : "0");
    char buf[32];
    out.append(buf, PutWhole(buf, year) - buf);
    return out;
}

namespace {

// The points of one line for the writer: m of them, point j (1..m) at
// x[j - 1], y[j - 1].
struct LinePoints {
    int m = 0;
    const float* x = nullptr;
    const float* y = nullptr;
};

// A place among the entries the writer writes for the lines: the section
// head of line i (its name and its count) at point 0, its points at 1..m.
struct Place {
    int line = 1, point = 0;
};

// The most bytes a section head and a point entry can take.
constexpr qsizetype HeadRoom = qsizetype(sizeof "\r\n[line]\r\nPoints=\r\n") + 2 * NumberRoom;
constexpr qsizetype PointRoom = qsizetype(sizeof "=,\r\n") + 3 * NumberRoom;

// Writes the entries from `from` up to `to` (not included) at p, which has
// room for them; the end of what was written.
template <typename LineOf>
char* PutEntries(char* p, Place from, Place to, const LineOf& line) {
    Counter lineNumber, key;
    lineNumber.Set(from.line);
    for (int i = from.line; i <= to.line; ++i, lineNumber.Next()) {
        if (i == to.line && to.point == 0) break;
        const LinePoints points = line(i);
        int j = i == from.line ? from.point : 0;
        const int end = i == to.line ? to.point : points.m + 1;
        if (j == 0) {
            p = Put(p, "\r\n[line");
            p = lineNumber.Put(p);
            p = Put(p, "]\r\nPoints=");
            p = PutWhole(p, points.m);
            p = Put(p, "\r\n");
            j = 1;
        }
        key.Set(j);
        for (; j < end; ++j, key.Next()) {
            p = key.Put(p);
            *p++ = '=';
            char* pair = p;
            p += NumberTextTo(p, points.x[j - 1]);
            *p++ = ',';
            p += NumberTextTo(p, points.y[j - 1]);
            FileIObas::ScrambleInPlace(pair, p - pair);
            p = Put(p, "\r\n");
        }
    }
    return p;
}

// The places where the tasks of about perTask entries each begin, and the
// end: after the last point of line n.
template <typename LineOf>
std::vector<Place> TaskPlaces(int n, const LineOf& line, int perTask) {
    std::vector<Place> places{Place{1, 0}};
    int filled = 0;  // entries of the last task so far
    for (int i = 1; i <= n; ++i) {
        const int entries = line(i).m + 1;
        int at = 0;  // the line's entries before `at` are in earlier tasks
        while (entries - at >= perTask - filled) {
            at += perTask - filled;
            filled = 0;
            places.push_back(at == entries ? Place{i + 1, 0} : Place{i, at});
        }
        filled += entries - at;
    }
    if (places.back().line != n + 1 || places.back().point != 0 || places.size() == 1) places.push_back(Place{n + 1, 0});
    return places;
}

// The document of n lines of totalPoints points in all; line(i) gives the
// points of line i. Large pictures are written in parts side by side, each
// into a buffer made large enough for the longest texts its numbers can
// have, and put together at the end.
template <typename LineOf>
QByteArray WriteDocument(const AxisTexts& axis, int n, int totalPoints, LineOf line, const QByteArray& dateText,
                         int perTask) {
    QByteArray start = "\r\n[Axis]\r\nXmax=" + axis.Xmax.toLatin1() + "\r\nXmin=" + axis.Xmin.toLatin1() +
                       "\r\nYmax=" + axis.Ymax.toLatin1() + "\r\nYmin=" + axis.Ymin.toLatin1() + "\r\nLines=";
    char count[NumberRoom];
    start.append(count, PutWhole(count, n) - count).append("\r\n");
    const QByteArray finish = "\r\nFile Created - " + dateText;

    const std::vector<Place> places = TaskPlaces(n, line, std::max(1, perTask));
    const int tasks = int(places.size()) - 1;
    auto room = [&](int t) {
        const Place a = places[std::size_t(t)], b = places[std::size_t(t) + 1];
        qsizetype points = 0;
        for (int i = a.line; i <= std::min(b.line, n); ++i) points += line(i).m;
        return qsizetype(b.line - a.line + 1) * HeadRoom + points * PointRoom;
    };
    if (tasks == 1) {
        const qsizetype room = qsizetype(n + 1) * HeadRoom + qsizetype(totalPoints) * PointRoom;
        QByteArray out(start.size() + room + finish.size(), Qt::Uninitialized);
        char* q = Put(out.data(), start);
        q = PutEntries(q, places[0], places[1], line);
        q = Put(q, finish);
        out.resize(q - out.constData());
        return out;
    }
    struct Part {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
    };
    std::vector<Part> parts(static_cast<std::size_t>(tasks));
    Parallel::Spread(tasks, [&](int t) {
        Part& part = parts[std::size_t(t)];
        part.bytes = std::make_unique_for_overwrite<char[]>(std::size_t(room(t)));
        const char* end = PutEntries(part.bytes.get(), places[std::size_t(t)], places[std::size_t(t) + 1], line);
        part.size = std::size_t(end - part.bytes.get());
    });
    qsizetype size = start.size() + finish.size();
    for (const Part& part : parts) size += qsizetype(part.size);
    QByteArray out(size, Qt::Uninitialized);
    char* q = Put(out.data(), start);
    for (const Part& part : parts) {
        std::memcpy(q, part.bytes.get(), part.size);
        q += part.size;
    }
    Put(q, finish);
    return out;
}

}  // namespace

QByteArray Write(const AxisTexts& axis, const LineList& lines, const QByteArray& dateText, int entriesPerTask) {
    return WriteDocument(
        axis, LineCount(lines), TotalPoints(lines),
        [&](int i) {
            const Line& l = lines[std::size_t(i)];
            return LinePoints{l.Count(), l.ValueX.data() + 1, l.ValueY.data() + 1};
        },
        dateText, entriesPerTask);
}

QByteArray Write(const PictureValues& values, const QByteArray& dateText, int entriesPerTask) {
    return WriteDocument(
        values.Axis, values.LineCount(), values.TotalPoints(),
        [&](int i) {
            const std::size_t start = std::size_t(values.LineStart(i));
            return LinePoints{values.Count(i), values.ValueX.data() + start, values.ValueY.data() + start};
        },
        dateText, entriesPerTask);
}

namespace {

// ---- Reading ----------------------------------------------------------------
//
// The document is read with the INI layer's rules for lines, sections and
// keys (store/IniText.h): names in any letter case, sections in any order (a
// section that comes twice is read as one), and the first of two keys of the
// same name wins. What the reader keeps is only what it asks for: the axis
// keys, and per section "line" + i its "Points" and the keys 1, 2, ...
// whose texts are those numbers.
//
// A large document is read in parts side by side, each part whole lines: a
// part's pass splits its lines, sorts each section and key line by what its
// name stands for, and unscrambles and reads every point's value (most of
// the work). One pass in file order over what the parts found then follows
// the sections as the INI layer does, and the lines' arrays are made side
// by side again.

// Parts of this many bytes (ending at the next line start) are read side by side.
constexpr qsizetype PartBytes = 64 * 1024;
// Lines of the picture made at a time on one thread.
constexpr int LinesPerTask = 2048;

// A value as the INI layer gives it: its bytes in the text (at most
// IniFile::MaxValueBytes), or none.
struct Value {
    qint32 begin = -1;
    qint32 size = 0;
    bool Found() const { return begin >= 0; }
};

// The number a section or key name stands for when it is the text the writer
// makes for a number from 1 to limit (digits, no sign, no leading zero); 0
// for any other name.
int NumberName(const char* d, qsizetype n, int limit) {
    if (n < 1 || n > 5 || d[0] < '1' || d[0] > '9') return 0;
    int v = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (d[i] < '0' || d[i] > '9') return 0;
        v = v * 10 + (d[i] - '0');
    }
    return v <= limit ? v : 0;
}

// The keys of the axis section the reader asks for, in the order of Contents.
enum AxisKey { XminKey, YminKey, XmaxKey, YmaxKey, LinesKey, AxisKeys };
constexpr const char* AxisKeyNames[AxisKeys] = {"Xmin", "Ymin", "Xmax", "Ymax", "Lines"};

// The widths the reader reads with: 5 characters of an axis text, 49 of any
// other value.
constexpr qsizetype AxisKeep = 5;
constexpr qsizetype ValueKeep = 49;

// Unscrambles a stored point and reads its two numbers; false when it is
// empty or is not a pair of numbers.
bool ReadStoredPoint(QByteArrayView stored, float& x, float& y) {
    if (stored.isEmpty()) return false;
    char plain[ValueKeep];
    std::memcpy(plain, stored.data(), std::size_t(stored.size()));
    FileIObas::ScrambleInPlace(plain, stored.size());
    return ReadPair(QByteArrayView(plain, stored.size()), x, y);
}

// A section or key line as a part's pass finds it, sorted by what its name
// stands for. Key lines whose names are too long to match are left out.
struct Found {
    enum Kind : quint8 {
        AxisSection,
        LineSection,
        OtherSection,
        LongSection,  // a section name too long to match: its keys belong to no section
        AxisKeyLine,
        PointsLine,
        PointLine,
        OtherKey
    };
    Kind kind = OtherKey;
    bool ok = false;     // PointLine: the value is a pair of numbers
    quint16 number = 0;  // the line of a LineSection, the AxisKey of an AxisKeyLine, the point of a PointLine
    Value value;         // of a key line
    float x = 0, y = 0;  // of a PointLine: its two numbers, read as the reader reads
                         // them (the first 49 bytes of the value unscrambled)
};

// A part's pass: the section and key lines of text[begin, end), whole lines.
void FindLines(const QByteArray& text, qsizetype begin, qsizetype end, std::vector<Found>& out) {
    using IniFile::LineInfo;
    const char* d = text.constData() + begin;
    IniFile::ForEachLine(d, end - begin, [&](const LineInfo& l) {
        if (l.kind == LineInfo::Other) return true;
        const QByteArrayView name(d + l.name.begin, l.name.size());
        Found f;
        if (l.kind == LineInfo::Section) {
            int line = 0;
            if (name.size() > IniFile::MaxNameBytes) {
                f.kind = Found::LongSection;
            } else if (IniFile::SameName(name, "Axis")) {
                f.kind = Found::AxisSection;
            } else if (name.size() > 4 && IniFile::SameName(name.first(4), "line") &&
                       (line = NumberName(name.data() + 4, name.size() - 4, MaxLines)) > 0) {
                f.kind = Found::LineSection;
                f.number = quint16(line);
            } else {
                f.kind = Found::OtherSection;
            }
            out.push_back(f);
            return true;
        }
        if (name.size() > IniFile::MaxNameBytes) return true;
        f.value = Value{qint32(begin + l.value.begin), qint32(std::min(l.value.size(), IniFile::MaxValueBytes))};
        if (const int key = NumberName(name.data(), name.size(), MaxPoints)) {
            f.kind = Found::PointLine;
            f.number = quint16(key);
            const QByteArrayView stored(text.constData() + f.value.begin, std::min<qsizetype>(f.value.size, ValueKeep));
            f.ok = ReadStoredPoint(stored, f.x, f.y);
        } else if (IniFile::SameName(name, "Points")) {
            f.kind = Found::PointsLine;
        } else {
            for (int k = 0; k < AxisKeys; ++k)
                if (IniFile::SameName(name, AxisKeyNames[k])) {
                    f.kind = Found::AxisKeyLine;
                    f.number = quint16(k);
                    break;
                }
        }
        out.push_back(f);
        return true;
    });
}

// Where the parts of text[0, end) begin, about partBytes apart, each at the
// start of a line (after a LF, or after a CR that no LF follows); the last
// element is end.
std::vector<qsizetype> PartStarts(const QByteArray& text, qsizetype end, qsizetype partBytes) {
    const char* d = text.constData();
    std::vector<qsizetype> starts{0};
    for (qsizetype p = partBytes; p < end; p = starts.back() + partBytes) {
        while (p < end && !(d[p - 1] == '\n' || (d[p - 1] == '\r' && d[p] != '\n'))) ++p;
        if (p >= end) break;
        starts.push_back(p);
    }
    starts.push_back(end);
    return starts;
}

// What the parts of text[0, end) find, part by part, in file order.
std::vector<std::vector<Found>> FindInParts(const QByteArray& text, qsizetype end, qsizetype partBytes) {
    const std::vector<qsizetype> starts = PartStarts(text, end, partBytes);
    std::vector<std::vector<Found>> parts(starts.size() - 1);
    Parallel::Spread(int(parts.size()), [&](int k) {
        const qsizetype begin = starts[std::size_t(k)], partEnd = starts[std::size_t(k) + 1];
        // Filled on this thread's own and handed over at the end: the parts'
        // vectors lie side by side, and growing them in place would pass
        // their cache lines from core to core at every line.
        std::vector<Found> found;
        // About one section or key line in every 10 bytes of a document.
        found.reserve(std::size_t((partEnd - begin) / 10 + 8));
        FindLines(text, begin, partEnd, found);
        parts[std::size_t(k)] = std::move(found);
    });
    return parts;
}

// A point key met in a line's section: its point, and the next point key
// met in the same line's sections.
struct PointEntry {
    float x = 0, y = 0;
    qint32 next = -1;
    quint16 key = 0;
    bool ok = false;
};

// What the sections of one line (all their occurrences) hold.
struct LineSections {
    Value points;
    qint32 first = -1, last = -1;  // its point entries in file order, each key once
    qint32 keys = 0;               // entries in that chain
    bool inOrder = true;           // the chain holds the keys 1, 2, ..., keys in that order
};

// Keys (line, point) of lines whose point keys came out of order, so that a
// later key of the same name is known as such: open addressing, seeded as
// the INI layer's index is.
class KeySet {
public:
    // False when the key was there already.
    bool Insert(quint32 key) {
        if ((m_count + 1) * 2 > m_slots.size()) Grow();
        if (!Place(key)) return false;
        ++m_count;
        return true;
    }

private:
    bool Place(quint32 key) {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = qHash(quint64(key), QHashSeed::globalSeed()) & mask;; i = (i + 1) & mask) {
            if (m_slots[i] == key) return false;
            if (m_slots[i] == 0) {
                m_slots[i] = key;
                return true;
            }
        }
    }
    void Grow() {
        std::vector<quint32> old = std::move(m_slots);
        m_slots.assign(std::max<std::size_t>(64, old.size() * 2), 0);
        for (const quint32 k : old)
            if (k != 0) Place(k);
    }
    std::vector<quint32> m_slots;
    std::size_t m_count = 0;
};

// The reader's view of a document's text.
struct Scanned {
    Value axis[AxisKeys];
    std::vector<LineSections> lines;  // by line number; 0 unused
    std::vector<PointEntry> points;
    KeySet outOfOrder;

    void AddPoint(int line, const Found& f) {
        LineSections& l = lines[std::size_t(line)];
        const int key = f.number;
        if (l.inOrder) {
            // The chain holds 1..keys: a key among them comes again.
            if (key <= l.keys) return;
            if (key != l.keys + 1) {
                l.inOrder = false;
                for (int k = 1; k <= l.keys; ++k) outOfOrder.Insert(quint32(line) << 16 | quint32(k));
            }
        }
        if (!l.inOrder && !outOfOrder.Insert(quint32(line) << 16 | quint32(key))) return;
        const qint32 at = qint32(points.size());
        points.push_back(PointEntry{f.x, f.y, -1, quint16(key), f.ok});
        if (l.last >= 0)
            points[std::size_t(l.last)].next = at;
        else
            l.first = at;
        l.last = at;
        ++l.keys;
    }
};

// Follows the sections through what the parts found, in file order, as the
// INI layer's index does. With countEntries, gives up (false) as soon as the
// text has more section and key lines than the INI layer indexes: the
// caller then learns from the layer how far its index goes.
bool FollowSections(const std::vector<std::vector<Found>>& parts, bool countEntries, Scanned& out) {
    enum { NoSection, AxisSection, LineSection, OtherSection } current = NoSection;
    int line = 0;
    qsizetype entries = 0;
    std::size_t pointLines = 0;
    for (const std::vector<Found>& part : parts)
        for (const Found& f : part) pointLines += f.kind == Found::PointLine;
    out.points.reserve(pointLines);
    for (const std::vector<Found>& part : parts) {
        for (const Found& f : part) {
            switch (f.kind) {
            case Found::AxisSection:
            case Found::LineSection:
            case Found::OtherSection:
            case Found::LongSection:
                if (countEntries && ++entries > IniFile::MaxEntries) return false;
                if (f.kind == Found::LongSection) {
                    current = NoSection;
                } else if (f.kind == Found::AxisSection) {
                    current = AxisSection;
                } else if (f.kind == Found::LineSection) {
                    current = LineSection;
                    line = f.number;
                    if (std::size_t(line) >= out.lines.size()) out.lines.resize(std::size_t(line) + 1);
                } else {
                    current = OtherSection;
                }
                continue;
            default:
                break;
            }
            if (current == NoSection) continue;
            if (countEntries && ++entries > IniFile::MaxEntries) return false;
            if (current == LineSection) {
                if (f.kind == Found::PointLine) {
                    out.AddPoint(line, f);
                } else if (f.kind == Found::PointsLine) {
                    Value& points = out.lines[std::size_t(line)].points;
                    if (!points.Found()) points = f.value;
                }
            } else if (current == AxisSection && f.kind == Found::AxisKeyLine) {
                if (!out.axis[f.number].Found()) out.axis[f.number] = f.value;
            }
        }
    }
    return true;
}

// The text a key gives the reader: at most keep bytes of its value, or the
// default when it is missing.
QByteArrayView TextOf(const QByteArray& text, Value v, qsizetype keep, QByteArrayView defaultText) {
    if (!v.Found()) return defaultText.first(std::min(defaultText.size(), keep));
    return QByteArrayView(text.constData() + v.begin, std::min<qsizetype>(v.size, keep));
}

// True when the text starts with a number (after blanks), as a count must.
bool StartsWithNumber(QByteArrayView text) {
    qsizetype i = 0;
    while (i < text.size() && IniFile::IsBlank(text[i])) ++i;
    if (i < text.size() && text[i] == '-') ++i;
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// A count as the document holds it: the number at the start of the text,
// rounded; 0 for a text without one or a negative number, capped at limit.
// damaged is set when the text was not a usable count.
int ReadCount(QByteArrayView text, int limit, bool& damaged) {
    // The count as the writer makes it, digits alone: its number is theirs.
    if (text.size() >= 1 && text.size() <= 9) {
        int v = 0;
        qsizetype i = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) v = v * 10 + (text[i] - '0');
        if (i == text.size()) {
            // A count past the limit is cut to it, and counts as damaged.
            damaged = v > limit;
            return std::min(v, limit);
        }
    }
    damaged = true;
    if (!StartsWithNumber(text)) return 0;
    const double v = std::round(LeadingNumber(text));
    if (v < 0) return 0;
    if (v > limit) return limit;
    damaged = false;
    return int(v);
}

// Runs work(first, last) over the lines 1..n in tasks side by side.
void ForLineTasks(int n, const std::function<void(int, int, int)>& work) {
    const int tasks = (n + LinesPerTask - 1) / LinesPerTask;
    Parallel::Spread(tasks, [&](int t) { work(t, 1 + t * LinesPerTask, std::min(n, (t + 1) * LinesPerTask)); });
}

Contents ReadText(const QByteArray& text, bool inPart, qsizetype partBytes) {
    Scanned s;
    qsizetype end = text.size();
    if (!FollowSections(FindInParts(text, end, partBytes), true, s)) {
        // More section and key lines than the INI layer indexes: read what
        // its index holds, as a lookup would.
        end = IniFile::IndexedLength(text);
        inPart = inPart || end < text.size();
        s = Scanned{};
        FollowSections(FindInParts(text, end, partBytes), false, s);
    }

    Contents c;
    c.readInPart = inPart;
    QString* axisTexts[] = {&c.axis.Xmin, &c.axis.Ymin, &c.axis.Xmax, &c.axis.Ymax};
    const char* axisDefaults[] = {"-50", "-50", "50", "50"};
    for (int k = 0; k < 4; ++k) {
        const QByteArrayView t = TextOf(text, s.axis[k], AxisKeep, axisDefaults[k]);
        *axisTexts[k] = QString::fromLatin1(t.data(), t.size());
    }
    // A missing "Lines" is an empty picture (a file that is no document at all).
    bool damaged = false;
    const int n = ReadCount(TextOf(text, s.axis[LinesKey], ValueKeep, "0"), MaxLines, damaged);
    if (damaged) ++c.unreadEntries;
    // Of a file read only in part, a missing axis text or count may lie in
    // the part not read: it is not taken as missing but counted as left out
    // (the points of the lines are counted below anyway).
    if (inPart)
        for (const Value& v : s.axis)
            if (!v.Found()) ++c.unreadEntries;

    auto sectionsOf = [&](int i) {
        return std::size_t(i) < s.lines.size() ? &s.lines[std::size_t(i)] : nullptr;
    };
    // The count of each line (a missing count is an empty text: the line
    // then has no points); points past the picture's limit are not read.
    std::vector<int> counts(std::size_t(n) + 1);
    int pointsLeft = MaxPoints;
    for (int i = 1; i <= n; ++i) {
        const LineSections* sections = sectionsOf(i);
        int m = ReadCount(TextOf(text, sections ? sections->points : Value{}, ValueKeep, ""), MaxPoints, damaged);
        if (damaged) ++c.unreadEntries;
        if (m > pointsLeft) {
            if (!damaged) ++c.unreadEntries;
            m = pointsLeft;
        }
        pointsLeft -= m;
        counts[std::size_t(i)] = m;
    }

    // The lines, their arrays made once at the size of the points kept, side
    // by side: of the entries of keys 1..m, those that are there and two
    // numbers, in key order; the others are left out.
    c.lines.resize(std::size_t(n) + 1, Line{{}, {}, {}, {}});
    std::vector<int> leftOut(std::size_t((n + LinesPerTask - 1) / LinesPerTask));
    ForLineTasks(n, [&](int task, int first, int last) {
        std::vector<qint32> byKey;  // a line's entries by key, when they came out of order
        std::vector<qint32> kept;   // the entries a line keeps, in key order
        int left = 0;
        for (int i = first; i <= last; ++i) {
            const LineSections* sections = sectionsOf(i);
            const int m = counts[std::size_t(i)];
            kept.clear();
            auto take = [&](qint32 e) {
                if (e >= 0 && s.points[std::size_t(e)].ok) kept.push_back(e);
            };
            if (m > 0 && sections && !sections->inOrder) {
                byKey.assign(std::size_t(m) + 1, -1);
                for (qint32 e = sections->first; e >= 0; e = s.points[std::size_t(e)].next)
                    if (s.points[std::size_t(e)].key <= m) byKey[s.points[std::size_t(e)].key] = e;
                for (int j = 1; j <= m; ++j) take(byKey[std::size_t(j)]);
            } else {
                // The chain holds the keys 1, 2, ... in order: key j is its j-th entry.
                qint32 e = sections ? sections->first : -1;
                for (int j = 1; j <= m && e >= 0; ++j, e = s.points[std::size_t(e)].next) take(e);
            }
            left += m - int(kept.size());
            Line& line = c.lines[std::size_t(i)];
            const std::size_t size = kept.size() + 1;
            line.PixelX.assign(size, 0.0f);
            line.PixelY.assign(size, 0.0f);
            line.ValueX.resize(size);
            line.ValueY.resize(size);
            line.ValueX[0] = line.ValueY[0] = 0.0f;
            for (std::size_t k = 0; k < kept.size(); ++k) {
                const PointEntry& p = s.points[std::size_t(kept[k])];
                line.ValueX[k + 1] = p.x;
                line.ValueY[k + 1] = p.y;
            }
        }
        leftOut[std::size_t(task)] = left;
    });
    for (const int l : leftOut) c.unreadEntries += l;
    return c;
}

}  // namespace

Contents Read(const QString& path) { return Read(path, PartBytes); }

Contents Read(const QString& path, qsizetype partBytes) {
    // The file is read afresh at every open (it may have changed since an
    // earlier read), with the INI layer's limits.
    const std::optional<IniFile::FileText> text = IniFile::ReadFileText(path);
    if (!text) return Contents{};
    return ReadText(text->data, text->inPart, std::max<qsizetype>(1, partBytes));
}

}  // namespace CoordinateDocument
