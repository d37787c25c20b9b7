#include "document/CoordinateDocument.h"

#include "app/REGbas.h"
#include "core/CoordinateMapping.h"
#include "core/NumberText.h"
#include "document/FileIObas.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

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

QByteArray Write(const AxisTexts& axis, const LineList& lines, const QByteArray& dateText) {
    const int n = LineCount(lines);
    QByteArray out;
    out.reserve(96 + qsizetype(n) * 24 + qsizetype(TotalPoints(lines)) * 24);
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
        const Line& line = lines[std::size_t(i)];
        const int m = line.Count();
        out += "\r\n[line";
        AppendNumber(out, i);
        out += "]\r\nPoints=";
        AppendNumber(out, m);
        out += "\r\n";
        for (int j = 1; j <= m; ++j) {
            int len = NumberTextTo(pair, line.ValueX[std::size_t(j)]);
            pair[len++] = ',';
            len += NumberTextTo(pair + len, line.ValueY[std::size_t(j)]);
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

QString NumberKey(int n) {
    char buf[64];
    return QString::fromLatin1(buf, NumberTextTo(buf, float(n)));
}

}  // namespace

Contents Read(const QString& path) {
    Contents c;
    const QString axis = QStringLiteral("Axis");
    // The axis texts: at most 5 characters each.
    c.axis.Xmin = REGbas::ReadIniValue(axis, QStringLiteral("Xmin"), QStringLiteral("-50"), 6, path);
    c.axis.Ymin = REGbas::ReadIniValue(axis, QStringLiteral("Ymin"), QStringLiteral("-50"), 6, path);
    c.axis.Xmax = REGbas::ReadIniValue(axis, QStringLiteral("Xmax"), QStringLiteral("50"), 6, path);
    c.axis.Ymax = REGbas::ReadIniValue(axis, QStringLiteral("Ymax"), QStringLiteral("50"), 6, path);

    // A missing "Lines" is an empty picture (a file that is no document at all).
    const QString linesText = REGbas::ReadIniValue(axis, QStringLiteral("Lines"), QStringLiteral("0"), 50, path);
    bool damaged = false;
    const int n = ReadCount(linesText, MaxLines, damaged);
    if (damaged) ++c.unreadEntries;

    c.lines.reserve(std::size_t(n) + 1);
    int pointsLeft = MaxPoints;
    const QString pointsKey = QStringLiteral("Points");
    const QString noValue;
    for (int i = 1; i <= n; ++i) {
        const QString section = QStringLiteral("line") + NumberKey(i);
        // An empty text here is a missing key: the line then has no points.
        const QString pointsText = REGbas::ReadIniValue(section, pointsKey, noValue, 50, path);
        int m = ReadCount(pointsText, MaxPoints, damaged);
        if (damaged) ++c.unreadEntries;
        if (m > pointsLeft) {
            // Points past the picture's limit are not read.
            if (!damaged) ++c.unreadEntries;
            m = pointsLeft;
        }
        pointsLeft -= m;

        Line& line = c.lines.emplace_back();
        line.PixelX.reserve(std::size_t(m) + 1);
        line.PixelY.reserve(std::size_t(m) + 1);
        line.ValueX.reserve(std::size_t(m) + 1);
        line.ValueY.reserve(std::size_t(m) + 1);
        for (int j = 1; j <= m; ++j) {
            const QString stored = REGbas::ReadIniValue(section, NumberKey(j), noValue, 50, path);
            float x = 0, y = 0;
            if (stored.isEmpty() || !ReadPair(FileIObas::ScrambleText(stored), x, y)) {
                ++c.unreadEntries;
                continue;
            }
            line.AddPoint(0, 0, x, y);
        }
    }
    return c;
}

void PlacePoints(LineList& lines, const AxisRange& range, QSize outerSize) {
    // Far-off values of a damaged document stay far off the grid without
    // becoming positions the drawing cannot take.
    constexpr float farOff = 1.0e6f;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        Line& line = lines[k];
        for (int j = 1; j <= line.Count(); ++j) {
            float px = 0, py = 0;
            const QString pixel = ValueToPixelText(line.ValueX[std::size_t(j)], line.ValueY[std::size_t(j)], range,
                                                   outerSize);
            if (!ReadPair(pixel, px, py)) px = py = farOff;
            line.PixelX[std::size_t(j)] = std::clamp(px, -farOff, farOff);
            line.PixelY[std::size_t(j)] = std::clamp(py, -farOff, farOff);
        }
    }
}

}  // namespace CoordinateDocument
