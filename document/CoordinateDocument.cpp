#include "document/CoordinateDocument.h"

#include "store/IniFile.h"
#include "store/IniText.h"
#include "model/LineStyles.h"
#include "model/NumberText.h"
#include "document/FileIObas.h"
#include "platform/Parallel.h"

#include <QLocale>

#include <algorithm>
#include <limits>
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

// The section of the lines' colours, fills and names, after the lines: none
// when no line has any, so such a document is what it always was. A reader
// that asks only for the axis and the lines never meets it.
QByteArray StylesSection(const std::vector<std::pair<int, LineStyle>>& styles) {
    if (styles.empty()) return QByteArray();
    QByteArray out = "\r\n[" + QByteArray(StylesSectionName) + "]\r\n";
    char number[NumberRoom];
    for (const auto& [k, style] : styles)
        out.append("line").append(number, PutWhole(number, k) - number).append('=').append(LineStyles::Encode(style)).append("\r\n");
    return out;
}

// The document of n lines of totalPoints points in all; line(i) gives the
// points of line i. Large pictures are written in parts side by side, each
// into a buffer made large enough for the longest texts its numbers can
// have, and put together at the end.
template <typename LineOf>
QByteArray WriteDocument(const AxisTexts& axis, int n, int totalPoints, LineOf line, const QByteArray& dateText,
                         int perTask, const std::vector<std::pair<int, LineStyle>>& styles) {
    QByteArray start = "\r\n[Axis]\r\nXmax=" + axis.Xmax.toLatin1() + "\r\nXmin=" + axis.Xmin.toLatin1() +
                       "\r\nYmax=" + axis.Ymax.toLatin1() + "\r\nYmin=" + axis.Ymin.toLatin1() + "\r\nLines=";
    char count[NumberRoom];
    start.append(count, PutWhole(count, n) - count).append("\r\n");
    const QByteArray finish = StylesSection(styles) + "\r\nFile Created - " + dateText;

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
    std::vector<std::pair<int, LineStyle>> styles;
    for (int k = 1; k <= LineCount(lines); ++k)
        if (!lines[std::size_t(k)].Style.IsPlain()) styles.emplace_back(k, lines[std::size_t(k)].Style);
    return WriteDocument(
        axis, LineCount(lines), TotalPoints(lines),
        [&](int i) {
            const Line& l = lines[std::size_t(i)];
            return LinePoints{l.Count(), l.ValueX.data() + 1, l.ValueY.data() + 1};
        },
        dateText, entriesPerTask, styles);
}

QByteArray Write(const PictureValues& values, const QByteArray& dateText, int entriesPerTask) {
    return WriteDocument(
        values.Axis, values.LineCount(), values.TotalPoints(),
        [&](int i) {
            const std::size_t start = std::size_t(values.LineStart(i));
            return LinePoints{values.Count(i), values.ValueX.data() + start, values.ValueY.data() + start};
        },
        dateText, entriesPerTask, values.Styles);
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
// A large document is read in parts side by side, each part whole lines. A
// part's pass splits its lines and notes every section line with the key
// lines after it up to the next one (an occurrence of the section): of a
// line's section its first "Points" and its point keys, each value
// unscrambled and read (most of the work), of the axis section its axis
// keys. The key lines before a part's first section line belong to the
// section the part before ends in. A short pass in file order over the
// occurrences then follows the sections as the INI layer does and finds the
// occurrences of each line, and the lines' arrays are made side by side
// again, straight from the points the parts read.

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

// A point key line as a part's pass reads it.
struct PointKey {
    float x = 0, y = 0;  // its two numbers, read as the reader reads them
                         // (the first 49 bytes of the value unscrambled)
    quint16 key = 0;     // 1..MaxPoints
    bool ok = false;     // the value is a pair of numbers
};

// A section line and the key lines after it, up to the next section line or
// the end of the part, as one part's pass finds them. The first occurrence
// of a part holds the key lines before its first section line (Continued);
// whose they are, the pass in file order decides, and sets kind and line.
struct Occurrence {
    enum Kind : quint8 {
        Continued,
        NoSection,  // keys before the first section, or after a section name too long to match
        AxisSection,
        LineSection,
        StylesSection,
        OtherSection
    };
    Kind kind = Continued;
    bool inOrder = true;    // its point keys are firstKey, firstKey + 1, ... in that order
    quint16 line = 0;       // of a LineSection
    quint16 firstKey = 0;   // the key of its first point key
    qint32 keys = 0;        // its key lines that the INI layer indexes (no name too long to match)
    Value points;           // its first "Points" (noted while it may be a line's section)
    qint32 firstPoint = 0;  // its point keys: the part's points from firstPoint on,
    qint32 pointCount = 0;  // pointCount of them (noted while it may be a line's section)
};

// An axis key line met where an axis section may be.
struct AxisKeyLine {
    qint32 occurrence = 0;  // of its part
    AxisKey key = XminKey;
    Value value;
};

// A line's style key ("line3=...") met where the styles section may be.
struct StyleKeyLine {
    qint32 occurrence = 0;  // of its part
    int line = 0;
    Value value;
};

// What one part's pass finds.
struct PartFound {
    std::vector<Occurrence> occurrences;  // in file order, the first Continued
    std::vector<PointKey> points;
    std::vector<AxisKeyLine> axisKeys;
    std::vector<StyleKeyLine> styleKeys;
    int lastLine = 0;  // the highest line number of its line sections
};

// A part's pass over the section and key lines of text[begin, end), whole lines.
void FindLines(const QByteArray& text, qsizetype begin, qsizetype end, PartFound& out) {
    using IniFile::LineInfo;
    const char* d = text.constData() + begin;
    out.occurrences.push_back(Occurrence{});
    IniFile::ForEachLine(d, end - begin, [&](const LineInfo& l) {
        if (l.kind == LineInfo::Other) return true;
        const QByteArrayView name(d + l.name.begin, l.name.size());
        if (l.kind == LineInfo::Section) {
            Occurrence o;
            o.firstPoint = qint32(out.points.size());
            int line = 0;
            if (name.size() > IniFile::MaxNameBytes) {
                o.kind = Occurrence::NoSection;
            } else if (IniFile::SameName(name, "Axis")) {
                o.kind = Occurrence::AxisSection;
            } else if (IniFile::SameName(name, StylesSectionName)) {
                o.kind = Occurrence::StylesSection;
            } else if (name.size() > 4 && IniFile::SameName(name.first(4), "line") &&
                       (line = NumberName(name.data() + 4, name.size() - 4, MaxLines)) > 0) {
                o.kind = Occurrence::LineSection;
                o.line = quint16(line);
                out.lastLine = std::max(out.lastLine, line);
            } else {
                o.kind = Occurrence::OtherSection;
            }
            out.occurrences.push_back(o);
            return true;
        }
        if (name.size() > IniFile::MaxNameBytes) return true;
        Occurrence& o = out.occurrences.back();
        ++o.keys;
        const bool lineKeys = o.kind == Occurrence::Continued || o.kind == Occurrence::LineSection;
        const bool axisKeys = o.kind == Occurrence::Continued || o.kind == Occurrence::AxisSection;
        const bool styleKeys = o.kind == Occurrence::Continued || o.kind == Occurrence::StylesSection;
        if (!lineKeys && !axisKeys && !styleKeys) return true;
        const Value value{qint32(begin + l.value.begin), qint32(std::min(l.value.size(), IniFile::MaxValueBytes))};
        // "line3" of the styles section ("Lines" of the axis section is no such key).
        if (styleKeys && name.size() > 4 && IniFile::SameName(name.first(4), "line"))
            if (const int line = NumberName(name.data() + 4, name.size() - 4, MaxLines)) {
                out.styleKeys.push_back(StyleKeyLine{qint32(out.occurrences.size()) - 1, line, value});
                return true;
            }
        if (const int key = NumberName(name.data(), name.size(), MaxPoints)) {
            if (!lineKeys) return true;
            PointKey p;
            p.key = quint16(key);
            const QByteArrayView stored(text.constData() + value.begin, std::min<qsizetype>(value.size, ValueKeep));
            p.ok = ReadStoredPoint(stored, p.x, p.y);
            if (o.pointCount == 0)
                o.firstKey = quint16(key);
            else if (key != o.firstKey + o.pointCount)
                o.inOrder = false;
            out.points.push_back(p);
            ++o.pointCount;
        } else if (IniFile::SameName(name, "Points")) {
            if (lineKeys && !o.points.Found()) o.points = value;
        } else if (axisKeys) {
            for (int k = 0; k < AxisKeys; ++k)
                if (IniFile::SameName(name, AxisKeyNames[k])) {
                    out.axisKeys.push_back(AxisKeyLine{qint32(out.occurrences.size()) - 1, AxisKey(k), value});
                    break;
                }
        }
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
// rounded, as claimed (up to INT_MAX): the caller cuts it to its limit. An
// empty text is a count left empty, 0. damaged is set for a text without a
// number or with a negative one (0 then).
int ReadCount(QByteArrayView text, bool& damaged) {
    damaged = false;
    if (text.isEmpty()) return 0;
    // The count as the writer makes it, digits alone: its number is theirs.
    if (text.size() <= 9) {
        int v = 0;
        qsizetype i = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) v = v * 10 + (text[i] - '0');
        if (i == text.size()) return v;
    }
    damaged = true;
    if (!StartsWithNumber(text)) return 0;
    const double v = std::round(LeadingNumber(text));
    if (v < 0) return 0;
    damaged = false;
    return v >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(v);
}

// The lines' count as the first part has it: the first "Lines" of an axis
// section there (the first of the file); 0 without one.
int FirstPartLines(const QByteArray& text, const PartFound& first) {
    for (const AxisKeyLine& a : first.axisKeys)
        if (a.key == LinesKey && first.occurrences[std::size_t(a.occurrence)].kind == Occurrence::AxisSection) {
            bool damaged = false;
            return std::min(ReadCount(TextOf(text, a.value, ValueKeep, "0"), damaged), MaxLines);
        }
    return 0;
}

// What the parts of text[0, end) find, part by part, in file order. The
// task of the first part then makes the picture's lines for the count it
// found (lines), while the other parts are read: making them is most of
// the rest of the reading, and the count the reader ends up with nearly
// always is that one.
std::vector<PartFound> FindInParts(const QByteArray& text, qsizetype end, qsizetype partBytes, LineList& lines) {
    const std::vector<qsizetype> starts = PartStarts(text, end, partBytes);
    std::vector<PartFound> parts(starts.size() - 1);
    Parallel::Spread(int(parts.size()), [&](int k) {
        const qsizetype begin = starts[std::size_t(k)], partEnd = starts[std::size_t(k) + 1];
        // Filled on this thread's own and handed over at the end: the parts
        // lie side by side, and growing their vectors in place would pass
        // their cache lines from core to core at every line.
        PartFound found;
        // A document has a section in every 30 bytes or so, and a point in
        // every 15 to 35.
        found.occurrences.reserve(std::size_t((partEnd - begin) / 24 + 2));
        found.points.reserve(std::size_t((partEnd - begin) / 12 + 2));
        FindLines(text, begin, partEnd, found);
        if (k == 0) lines.resize(std::size_t(FirstPartLines(text, found)) + 1);
        parts[std::size_t(k)] = std::move(found);
    });
    return parts;
}

// The occurrences of one line's sections: the first, and whether there are more.
struct LineOccurrences {
    qint32 part = -1;  // none when negative
    qint32 index = 0;
    bool more = false;
};

// An occurrence of a line's section met more than once.
struct LineOccurrence {
    qint32 line = 0, part = 0, index = 0;
};

// The reader's view of a document's text.
struct Scanned {
    std::vector<PartFound> parts;
    Value axis[AxisKeys];
    std::vector<LineOccurrences> lines;  // by line number; 0 unused
    std::vector<LineOccurrence> more;    // every occurrence of the lines met more than once, by line, in file order

    // Calls f(occurrence, its part) for each occurrence of line i's sections, in file order.
    template <typename F>
    void ForEachOccurrence(int i, F f) const {
        if (std::size_t(i) >= lines.size()) return;
        const LineOccurrences& l = lines[std::size_t(i)];
        if (l.part < 0) return;
        if (!l.more) {
            const PartFound& part = parts[std::size_t(l.part)];
            f(part.occurrences[std::size_t(l.index)], part);
            return;
        }
        auto at = std::lower_bound(more.begin(), more.end(), i,
                                   [](const LineOccurrence& o, int line) { return o.line < line; });
        for (; at != more.end() && at->line == i; ++at) {
            const PartFound& part = parts[std::size_t(at->part)];
            f(part.occurrences[std::size_t(at->index)], part);
        }
    }
};

// Follows the sections through the parts' occurrences, in file order, as the
// INI layer's index does: gives each Continued occurrence its section, finds
// the occurrences of every line and the first of each axis key. With
// countEntries, gives up (false) when the text has more section and key
// lines than the INI layer indexes: the caller then learns from the layer
// how far its index goes.
bool FollowSections(Scanned& s, bool countEntries) {
    int lastLine = 0;
    for (const PartFound& part : s.parts) lastLine = std::max(lastLine, part.lastLine);
    s.lines.assign(std::size_t(lastLine) + 1, LineOccurrences{});
    Occurrence::Kind current = Occurrence::NoSection;
    quint16 currentLine = 0;
    qsizetype entries = 0;
    for (std::size_t p = 0; p < s.parts.size(); ++p) {
        std::vector<Occurrence>& occurrences = s.parts[p].occurrences;
        for (std::size_t k = 0; k < occurrences.size(); ++k) {
            Occurrence& o = occurrences[k];
            if (o.kind == Occurrence::Continued) {
                o.kind = current;
                o.line = currentLine;
            } else {
                ++entries;  // the section line
                current = o.kind;
                currentLine = o.line;
            }
            if (o.kind != Occurrence::NoSection) entries += o.keys;
            if (countEntries && entries > IniFile::MaxEntries) return false;
            if (o.kind != Occurrence::LineSection) continue;
            LineOccurrences& l = s.lines[o.line];
            const LineOccurrence here{o.line, qint32(p), qint32(k)};
            if (l.part < 0) {
                l.part = here.part;
                l.index = here.index;
            } else {
                if (!l.more) s.more.push_back(LineOccurrence{o.line, l.part, l.index});
                l.more = true;
                s.more.push_back(here);
            }
        }
    }
    for (const PartFound& part : s.parts)
        for (const AxisKeyLine& a : part.axisKeys)
            if (part.occurrences[std::size_t(a.occurrence)].kind == Occurrence::AxisSection && !s.axis[a.key].Found())
                s.axis[a.key] = a.value;
    std::stable_sort(s.more.begin(), s.more.end(),
                     [](const LineOccurrence& a, const LineOccurrence& b) { return a.line < b.line; });
    return true;
}

// Runs work(first, last) over the lines 1..n in tasks side by side.
void ForLineTasks(int n, const std::function<void(int, int, int)>& work) {
    const int tasks = (n + LinesPerTask - 1) / LinesPerTask;
    Parallel::Spread(tasks, [&](int t) { work(t, 1 + t * LinesPerTask, std::min(n, (t + 1) * LinesPerTask)); });
}

Contents ReadText(const QByteArray& text, bool inPart, qsizetype partBytes) {
    Scanned s;
    Contents c;
    qsizetype end = text.size();
    s.parts = FindInParts(text, end, partBytes, c.lines);
    if (!FollowSections(s, true)) {
        // More section and key lines than the INI layer indexes: read what
        // its index holds, as a lookup would.
        end = IniFile::IndexedLength(text);
        inPart = inPart || end < text.size();
        s = Scanned{};
        s.parts = FindInParts(text, end, partBytes, c.lines);
        FollowSections(s, false);
    }

    c.readInPart = inPart;
    QString* axisTexts[] = {&c.axis.Xmin, &c.axis.Ymin, &c.axis.Xmax, &c.axis.Ymax};
    const char* axisDefaults[] = {"-50", "-50", "50", "50"};
    for (int k = 0; k < 4; ++k) {
        const QByteArrayView t = TextOf(text, s.axis[k], AxisKeep, axisDefaults[k]);
        *axisTexts[k] = QString::fromLatin1(t.data(), t.size());
    }
    // A missing or empty "Lines" is an empty picture (a file that is no
    // document at all); the lines past the picture's limit are left out.
    bool damaged = false;
    const int claimedLines = ReadCount(TextOf(text, s.axis[LinesKey], ValueKeep, "0"), damaged);
    if (damaged) ++c.unreadEntries;
    const int n = std::min(claimedLines, MaxLines);
    c.linesOverLimit = claimedLines - n;
    // Of a file read only in part, a missing axis text or count may lie in
    // the part not read: it is not taken as missing but counted as left out
    // (the points of the lines are counted below anyway).
    if (inPart)
        for (const Value& v : s.axis)
            if (!v.Found()) ++c.unreadEntries;

    // The count of each line, from the first "Points" of its sections (a
    // line without a section or a count has no points); points past the
    // picture's limit are not read.
    std::vector<int> counts(std::size_t(n) + 1);
    int pointsLeft = MaxPoints;
    for (int i = 1; i <= n; ++i) {
        Value points;
        s.ForEachOccurrence(i, [&](const Occurrence& o, const PartFound&) {
            if (!points.Found()) points = o.points;
        });
        if (inPart && !points.Found()) ++c.unreadEntries;
        const int claimed = ReadCount(TextOf(text, points, ValueKeep, "0"), damaged);
        if (damaged) ++c.unreadEntries;
        const int m = std::min(claimed, pointsLeft);
        c.pointsOverLimit += claimed - m;
        pointsLeft -= m;
        counts[std::size_t(i)] = m;
    }

    // The lines, their arrays made once at the size of the points kept, side
    // by side: of the first entries of keys 1..m in the line's sections,
    // those that are two numbers, in key order; the others are left out.
    c.lines.resize(std::size_t(n) + 1);  // most often made already, while the parts were read
    std::vector<int> leftOut(std::size_t((n + LinesPerTask - 1) / LinesPerTask));
    ForLineTasks(n, [&](int task, int first, int last) {
        // The entries a line keeps, in key order: runs of a section's
        // entries where the keys go on from one occurrence to the next
        // (a line read in parts, or written in order), else one by one.
        struct Run {
            const PointKey* p;
            int count;
        };
        std::vector<Run> runs;
        std::vector<const PointKey*> byKey;  // a line's first entries by key, where they are not simply in order
        int left = 0;
        for (int i = first; i <= last; ++i) {
            const int m = counts[std::size_t(i)];
            runs.clear();
            const LineOccurrences* l = std::size_t(i) < s.lines.size() ? &s.lines[std::size_t(i)] : nullptr;
            if (m > 0 && l && l->part >= 0) {
                // The keys 1, 2, ... in order through the line's occurrences
                // in file order: key j is the j-th entry, and none comes twice.
                int next = 1;
                s.ForEachOccurrence(i, [&](const Occurrence& o, const PartFound& part) {
                    if (next == 0 || o.pointCount == 0) return;
                    if (!o.inOrder || o.firstKey != next) {
                        next = 0;
                        return;
                    }
                    const int take = std::min(o.pointCount, m + 1 - next);
                    if (take > 0) runs.push_back(Run{part.points.data() + o.firstPoint, take});
                    next += o.pointCount;
                });
                if (next == 0) {
                    runs.clear();
                    byKey.assign(std::size_t(m) + 1, nullptr);
                    s.ForEachOccurrence(i, [&](const Occurrence& each, const PartFound& itsPart) {
                        const PointKey* p = itsPart.points.data() + each.firstPoint;
                        for (int k = 0; k < each.pointCount; ++k)
                            if (p[k].key <= m && !byKey[p[k].key]) byKey[p[k].key] = &p[k];
                    });
                    for (int j = 1; j <= m; ++j)
                        if (byKey[std::size_t(j)]) runs.push_back(Run{byKey[std::size_t(j)], 1});
                }
            }
            std::size_t kept = 0;
            for (const Run& r : runs)
                for (int k = 0; k < r.count; ++k) kept += r.p[k].ok;
            left += m - int(kept);
            Line& line = c.lines[std::size_t(i)];
            const std::size_t size = kept + 1;
            line.PixelX.assign(size, 0.0f);
            line.PixelY.assign(size, 0.0f);
            line.ValueX.resize(size);
            line.ValueY.resize(size);
            float* x = line.ValueX.data();
            float* y = line.ValueY.data();
            *x = *y = 0.0f;
            for (const Run& r : runs)
                for (int k = 0; k < r.count; ++k)
                    if (r.p[k].ok) {
                        *++x = r.p[k].x;
                        *++y = r.p[k].y;
                    }
        }
        leftOut[std::size_t(task)] = left;
    });
    for (const int l : leftOut) c.unreadEntries += l;

    // The lines' colours, fills and names: the first key of each line in
    // the styles section, for the lines the picture has.
    std::vector<bool> styled(std::size_t(n) + 1);
    for (const PartFound& part : s.parts)
        for (const StyleKeyLine& key : part.styleKeys) {
            if (part.occurrences[std::size_t(key.occurrence)].kind != Occurrence::StylesSection) continue;
            if (key.line > n || styled[std::size_t(key.line)]) continue;
            styled[std::size_t(key.line)] = true;
            c.lines[std::size_t(key.line)].Style =
                LineStyles::Decode(QByteArrayView(text.constData() + key.value.begin, key.value.size));
        }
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
