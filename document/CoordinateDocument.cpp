#include "document/CoordinateDocument.h"

#include "store/IniFile.h"
#include "store/REGbas.h"
#include "model/NumberText.h"
#include "document/FileIObas.h"

#include <QLocale>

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

void AppendNumber(QByteArray& out, int n) {
    char buf[64];
    out.append(buf, NumberTextTo(buf, float(n)));
}

void AppendTwoDigits(QByteArray& out, int n) {
    if (n < 10) out.append('0');
    AppendNumber(out, n);
}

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
    AppendNumber(out, year);
    return out;
}

namespace {

// The document of n lines; count(i) is the number of points of line i and
// value(i, j, x, y) gives point j of it.
template <typename Count, typename Value>
QByteArray WriteDocument(const AxisTexts& axis, int n, int totalPoints, Count count, Value value,
                         const QByteArray& dateText) {
    QByteArray out;
    out.reserve(96 + qsizetype(n) * 24 + qsizetype(totalPoints) * 24);
    out += "\r\n[Axis]\r\nXmax=";
    out += axis.Xmax.toLatin1();
    out += "\r\nXmin=";
    out += axis.Xmin.toLatin1();
    out += "\r\nYmax=";
    out += axis.Ymax.toLatin1();
    out += "\r\nYmin=";
    out += axis.Ymin.toLatin1();
    out += "\r\nLines=";
    AppendNumber(out, n);
    out += "\r\n";
    char pair[160];
    for (int i = 1; i <= n; ++i) {
        const int m = count(i);
        out += "\r\n[line";
        AppendNumber(out, i);
        out += "]\r\nPoints=";
        AppendNumber(out, m);
        out += "\r\n";
        for (int j = 1; j <= m; ++j) {
            float x = 0, y = 0;
            value(i, j, x, y);
            int len = NumberTextTo(pair, x);
            pair[len++] = ',';
            len += NumberTextTo(pair + len, y);
            FileIObas::ScrambleInPlace(pair, len);
            AppendNumber(out, j);
            out += '=';
            out.append(pair, len);
            out += "\r\n";
        }
    }
    out += "\r\nFile Created - ";
    out += dateText;
    return out;
}

}  // namespace

QByteArray Write(const AxisTexts& axis, const LineList& lines, const QByteArray& dateText) {
    return WriteDocument(
        axis, LineCount(lines), TotalPoints(lines), [&](int i) { return lines[std::size_t(i)].Count(); },
        [&](int i, int j, float& x, float& y) {
            const Line& line = lines[std::size_t(i)];
            x = line.ValueX[std::size_t(j)];
            y = line.ValueY[std::size_t(j)];
        },
        dateText);
}

QByteArray Write(const PictureValues& values, const QByteArray& dateText) {
    return WriteDocument(
        values.Axis, values.LineCount(), values.TotalPoints(), [&](int i) { return values.Count(i); },
        [&](int i, int j, float& x, float& y) {
            const std::size_t at = std::size_t(values.LineStart(i) + j - 1);
            x = values.ValueX[at];
            y = values.ValueY[at];
        },
        dateText);
}

namespace {

// True when the text starts with a number (after blanks), as a count must.
bool StartsWithNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    if (i < text.size() && text[i] == QLatin1Char('-')) ++i;
    return i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9');
}

// A count as the document holds it: the number at the start of the text,
// rounded; 0 for a text without one or a negative number, capped at limit.
// damaged is set when the text was not a usable count.
int ReadCount(const QString& text, int limit, bool& damaged) {
    damaged = true;
    if (!StartsWithNumber(text)) return 0;
    const double v = std::round(LeadingNumber(text));
    if (v < 0) return 0;
    if (v > limit) return limit;
    damaged = false;
    return int(v);
}

// prefix followed by the number, as a section or key name.
QString NumberedName(const char* prefix, int prefixLength, int n) {
    char buf[80];
    std::memcpy(buf, prefix, std::size_t(prefixLength));
    return QString::fromLatin1(buf, prefixLength + NumberTextTo(buf + prefixLength, float(n)));
}

// The point keys "1", "2", ... made once and shared by every line.
class PointKeys {
public:
    const QString& Key(int j) {
        while (int(m_keys.size()) < j) m_keys.push_back(NumberedName("", 0, int(m_keys.size()) + 1));
        return m_keys[std::size_t(j) - 1];
    }

private:
    std::vector<QString> m_keys;
};

// Unscrambles a stored point and reads its two numbers; false when it is
// missing or is not a pair of numbers.
bool ReadStoredPoint(const QString& stored, float& x, float& y) {
    // The reader's width keeps a value below 50 characters.
    constexpr qsizetype maxLength = 64;
    const qsizetype n = stored.size();
    if (n == 0 || n > maxLength) return false;
    char bytes[maxLength];
    for (qsizetype i = 0; i < n; ++i) bytes[i] = char(stored[i].unicode() & 0xFF);
    FileIObas::ScrambleInPlace(bytes, n);
    char16_t plain[maxLength];
    for (qsizetype i = 0; i < n; ++i) plain[i] = char16_t(static_cast<unsigned char>(bytes[i]));
    return ReadPair(QStringView(plain, n), x, y);
}

}  // namespace

Contents Read(const QString& path) {
    // The file is checked afresh at every open (it may have changed since an
    // earlier read), and every key below is read from that one parse of it:
    // a file replaced meanwhile is read whole, the old or the new one, and
    // readers of other files on other threads do not push it out of the cache.
    const IniFile::Snapshot file = IniFile::Take(path);
    Contents c;
    const QString axis = QStringLiteral("Axis");
    // The axis texts: at most 5 characters each.
    c.axis.Xmin = REGbas::ReadIniValue(axis, QStringLiteral("Xmin"), QStringLiteral("-50"), 6, file);
    c.axis.Ymin = REGbas::ReadIniValue(axis, QStringLiteral("Ymin"), QStringLiteral("-50"), 6, file);
    c.axis.Xmax = REGbas::ReadIniValue(axis, QStringLiteral("Xmax"), QStringLiteral("50"), 6, file);
    c.axis.Ymax = REGbas::ReadIniValue(axis, QStringLiteral("Ymax"), QStringLiteral("50"), 6, file);

    // A missing "Lines" is an empty picture (a file that is no document at all).
    const QString linesText = REGbas::ReadIniValue(axis, QStringLiteral("Lines"), QStringLiteral("0"), 50, file);
    bool damaged = false;
    const int n = ReadCount(linesText, MaxLines, damaged);
    if (damaged) ++c.unreadEntries;

    // Of a file the INI layer reads only in part, a missing axis text or
    // count may lie in the part not read: it is not taken as missing but
    // counted as left out (the points of the lines are counted below anyway).
    c.readInPart = file.ReadInPart();
    if (c.readInPart) {
        for (const char* key : {"Xmin", "Ymin", "Xmax", "Ymax", "Lines"})
            if (!file.Read("Axis", key)) ++c.unreadEntries;
    }

    c.lines.reserve(std::size_t(n) + 1);
    int pointsLeft = MaxPoints;
    const QString pointsKey = QStringLiteral("Points");
    const QString noValue;
    PointKeys keys;
    for (int i = 1; i <= n; ++i) {
        const QString section = NumberedName("line", 4, i);
        // An empty text here is a missing key: the line then has no points.
        const QString pointsText = REGbas::ReadIniValue(section, pointsKey, noValue, 50, file);
        int m = ReadCount(pointsText, MaxPoints, damaged);
        if (damaged) ++c.unreadEntries;
        if (m > pointsLeft) {
            // Points past the picture's limit are not read.
            if (!damaged) ++c.unreadEntries;
            m = pointsLeft;
        }
        pointsLeft -= m;

        // The line's arrays are made at their full size once; entries left
        // out shorten them at the end.
        c.lines.push_back(Line{std::vector<float>(std::size_t(m) + 1), std::vector<float>(std::size_t(m) + 1),
                               std::vector<float>(std::size_t(m) + 1), std::vector<float>(std::size_t(m) + 1)});
        Line& line = c.lines.back();
        std::size_t kept = 0;
        for (int j = 1; j <= m; ++j) {
            const QString stored = REGbas::ReadIniValue(section, keys.Key(j), noValue, 50, file);
            float x = 0, y = 0;
            if (!ReadStoredPoint(stored, x, y)) {
                ++c.unreadEntries;
                continue;
            }
            ++kept;
            line.ValueX[kept] = x;
            line.ValueY[kept] = y;
        }
        line.PixelX.resize(kept + 1);
        line.PixelY.resize(kept + 1);
        line.ValueX.resize(kept + 1);
        line.ValueY.resize(kept + 1);
    }
    return c;
}

}  // namespace CoordinateDocument
