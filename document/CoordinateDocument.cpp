#include "document/CoordinateDocument.h"

#include "store/IniFile.h"
#include "store/IniText.h"
#include "model/NumberText.h"
#include "document/FileIObas.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>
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
    void Reset() {
        m_word = '1';
        m_length = 1;
        m_value = 1;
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

// The document of n lines of totalPoints points in all; line(i) gives the
// points of line i.
template <typename LineOf>
QByteArray WriteDocument(const AxisTexts& axis, int n, int totalPoints, LineOf line, const QByteArray& dateText) {
    const QByteArray xmax = axis.Xmax.toLatin1(), xmin = axis.Xmin.toLatin1(), ymax = axis.Ymax.toLatin1(),
                     ymin = axis.Ymin.toLatin1();
    // One buffer, made large enough for the longest texts the numbers can
    // have, and cut to what was written at the end.
    const qsizetype perLine = qsizetype(sizeof "\r\n[line]\r\nPoints=\r\n") + 2 * NumberRoom;
    const qsizetype perPoint = qsizetype(sizeof "=,\r\n") + 3 * NumberRoom;
    const qsizetype bound = qsizetype(sizeof "\r\n[Axis]\r\nXmax=\r\nXmin=\r\nYmax=\r\nYmin=\r\nLines=\r\n") +
                            NumberRoom + xmax.size() + xmin.size() + ymax.size() + ymin.size() +
                            qsizetype(n) * perLine + qsizetype(totalPoints) * perPoint +
                            qsizetype(sizeof "\r\nFile Created - ") + dateText.size();
    QByteArray out(bound, Qt::Uninitialized);
    char* p = out.data();
    p = Put(p, "\r\n[Axis]\r\nXmax=");
    p = Put(p, xmax);
    p = Put(p, "\r\nXmin=");
    p = Put(p, xmin);
    p = Put(p, "\r\nYmax=");
    p = Put(p, ymax);
    p = Put(p, "\r\nYmin=");
    p = Put(p, ymin);
    p = Put(p, "\r\nLines=");
    p = PutWhole(p, n);
    p = Put(p, "\r\n");
    Counter lineNumber, key;
    for (int i = 1; i <= n; ++i, lineNumber.Next()) {
        const LinePoints points = line(i);
        const int m = points.m;
        p = Put(p, "\r\n[line");
        p = lineNumber.Put(p);
        p = Put(p, "]\r\nPoints=");
        p = PutWhole(p, m);
        p = Put(p, "\r\n");
        key.Reset();
        for (int j = 1; j <= m; ++j, key.Next()) {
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
    p = Put(p, "\r\nFile Created - ");
    std::memcpy(p, dateText.data(), std::size_t(dateText.size()));
    p += dateText.size();
    out.resize(p - out.constData());
    return out;
}

}  // namespace

QByteArray Write(const AxisTexts& axis, const LineList& lines, const QByteArray& dateText) {
    return WriteDocument(
        axis, LineCount(lines), TotalPoints(lines),
        [&](int i) {
            const Line& l = lines[std::size_t(i)];
            return LinePoints{l.Count(), l.ValueX.data() + 1, l.ValueY.data() + 1};
        },
        dateText);
}

QByteArray Write(const PictureValues& values, const QByteArray& dateText) {
    return WriteDocument(
        values.Axis, values.LineCount(), values.TotalPoints(),
        [&](int i) {
            const std::size_t start = std::size_t(values.LineStart(i));
            return LinePoints{values.Count(i), values.ValueX.data() + start, values.ValueY.data() + start};
        },
        dateText);
}

namespace {

// ---- Reading ----------------------------------------------------------------
//
// The document is read in one pass over its bytes, with the INI layer's rules
// for lines, sections and keys (store/IniText.h): names in any letter case,
// sections in any order (a section that comes twice is read as one), and the
// first of two keys of the same name wins. What the pass keeps is only what
// the reader asks for: the axis keys, and per section "line" + i its
// "Points" and the keys 1, 2, ... whose texts are those numbers.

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

// A point key met in a line's section: its point, read as the reader reads
// it (the first 49 bytes of the value unscrambled and split into two
// numbers; ok false when they are not two numbers), and the next point key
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

// The reader's view of a document's text after one pass.
struct Scanned {
    Value axis[AxisKeys];
    std::vector<LineSections> lines;  // by line number; 0 unused
    std::vector<PointEntry> points;
    KeySet outOfOrder;

    void AddPoint(int line, int key, QByteArrayView value) {
        LineSections& l = lines[std::size_t(line)];
        const quint32 both = quint32(line) << 16 | quint32(key);
        if (l.inOrder) {
            // The chain holds 1..keys: a key among them comes again.
            if (key <= l.keys) return;
            if (key != l.keys + 1) {
                l.inOrder = false;
                for (int k = 1; k <= l.keys; ++k) outOfOrder.Insert(quint32(line) << 16 | quint32(k));
            }
        }
        if (!l.inOrder && !outOfOrder.Insert(both)) return;
        const qint32 at = qint32(points.size());
        PointEntry& e = points.emplace_back();
        e.key = quint16(key);
        e.ok = ReadStoredPoint(value.first(std::min(value.size(), ValueKeep)), e.x, e.y);
        if (l.last >= 0)
            points[std::size_t(l.last)].next = at;
        else
            l.first = at;
        l.last = at;
        ++l.keys;
    }
};

// Goes through text[0, end) once. With countEntries, gives up (false) as soon
// as the text has more section and key lines than the INI layer indexes:
// the caller then learns from the layer how far its index goes.
bool Scan(const QByteArray& text, qsizetype end, bool countEntries, Scanned& out) {
    using IniFile::LineInfo;
    const char* d = text.constData();
    enum { NoSection, AxisSection, LineSection, OtherSection } current = NoSection;
    int line = 0;
    qsizetype entries = 0;
    bool full = false;
    IniFile::ForEachLine(d, end, [&](const LineInfo& l) {
        if (l.kind == LineInfo::Section) {
            if (countEntries && ++entries > IniFile::MaxEntries) return !(full = true);
            const QByteArrayView name(d + l.name.begin, l.name.size());
            if (name.size() > IniFile::MaxNameBytes) {
                // Keys under a name that long belong to no section.
                current = NoSection;
            } else if (IniFile::SameName(name, "Axis")) {
                current = AxisSection;
            } else if (name.size() > 4 && IniFile::SameName(name.first(4), "line") &&
                       (line = NumberName(name.data() + 4, name.size() - 4, MaxLines)) > 0) {
                current = LineSection;
                if (std::size_t(line) >= out.lines.size()) out.lines.resize(std::size_t(line) + 1);
            } else {
                current = OtherSection;
            }
            return true;
        }
        if (l.kind != LineInfo::Key || current == NoSection || l.name.size() > IniFile::MaxNameBytes) return true;
        if (countEntries && ++entries > IniFile::MaxEntries) return !(full = true);
        const QByteArrayView name(d + l.name.begin, l.name.size());
        const Value value{qint32(l.value.begin), qint32(std::min(l.value.size(), IniFile::MaxValueBytes))};
        if (current == LineSection) {
            if (const int key = NumberName(name.data(), name.size(), MaxPoints)) {
                out.AddPoint(line, key, QByteArrayView(d + value.begin, value.size));
            } else if (IniFile::SameName(name, "Points")) {
                Value& points = out.lines[std::size_t(line)].points;
                if (!points.Found()) points = value;
            }
        } else if (current == AxisSection) {
            for (int k = 0; k < AxisKeys; ++k)
                if (IniFile::SameName(name, AxisKeyNames[k])) {
                    if (!out.axis[k].Found()) out.axis[k] = value;
                    break;
                }
        }
        return true;
    });
    return !full;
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
    damaged = true;
    if (!StartsWithNumber(text)) return 0;
    const double v = std::round(LeadingNumber(text));
    if (v < 0) return 0;
    if (v > limit) return limit;
    damaged = false;
    return int(v);
}

Contents ReadText(const QByteArray& text, bool inPart) {
    Scanned s;
    qsizetype end = text.size();
    if (!Scan(text, end, true, s)) {
        // More section and key lines than the INI layer indexes: read what
        // its index holds, as a lookup would.
        end = IniFile::IndexedLength(text);
        inPart = inPart || end < text.size();
        s = Scanned{};
        Scan(text, end, false, s);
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

    c.lines.reserve(std::size_t(n) + 1);
    int pointsLeft = MaxPoints;
    std::vector<float> xs, ys;   // the values of a line's points kept, after a 0 for the placeholder
    std::vector<qint32> byKey;   // a line's entries by key, when they came out of order
    for (int i = 1; i <= n; ++i) {
        const LineSections* sections = std::size_t(i) < s.lines.size() ? &s.lines[std::size_t(i)] : nullptr;
        // A missing count here is an empty text: the line then has no points.
        int m = ReadCount(TextOf(text, sections ? sections->points : Value{}, ValueKeep, ""), MaxPoints, damaged);
        if (damaged) ++c.unreadEntries;
        if (m > pointsLeft) {
            // Points past the picture's limit are not read.
            if (!damaged) ++c.unreadEntries;
            m = pointsLeft;
        }
        pointsLeft -= m;

        // The points kept, in key order: of the entries of keys 1..m, those
        // that are there and two numbers; the others are left out.
        xs.assign(1, 0.0f);
        ys.assign(1, 0.0f);
        auto take = [&](qint32 e) {
            if (e >= 0 && s.points[std::size_t(e)].ok) {
                xs.push_back(s.points[std::size_t(e)].x);
                ys.push_back(s.points[std::size_t(e)].y);
            }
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
        const std::size_t kept = xs.size() - 1;
        c.unreadEntries += m - int(kept);

        // The line's arrays are made once, at the size of the points kept.
        c.lines.emplace_back(Line{std::vector<float>(kept + 1), std::vector<float>(kept + 1),
                                  std::vector<float>(xs.begin(), xs.end()), std::vector<float>(ys.begin(), ys.end())});
    }
    return c;
}

}  // namespace

Contents Read(const QString& path) {
    // The file is read afresh at every open (it may have changed since an
    // earlier read), with the INI layer's limits.
    const std::optional<IniFile::FileText> text = IniFile::ReadFileText(path);
    if (!text) return Contents{};
    return ReadText(text->data, text->inPart);
}

}  // namespace CoordinateDocument
