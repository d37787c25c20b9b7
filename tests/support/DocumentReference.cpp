/*
 * Turns floats into text, builds a coordinate document from lines, and reads one back, each by the
 * plainest route. Writing sends each number, counts included, through NumberText and scrambles
 * each point's pair; reading passes the stored text through the same scrambling routine to get the
 * pair back. Reading takes one snapshot of the file and asks it for the keys one at a time, while
 * a budget of points is shared by all lines. What is damaged or over a limit is counted in the
 * result, and reading goes on.
 */
#include "support/DocumentReference.h"

#include "document/FileIObas.h"
#include "model/NumberText.h"
#include "store/IniFile.h"
#include "store/REGbas.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace DocumentReference {

namespace {

// The significant digits and the exponent of v in scientific notation, with
// at most `precision` digits after the first, or the shortest when negative.
void Scientific(float v, int precision, std::string& digits, int& exponent) {
    char sci[64];
    char* end = precision < 0 ? std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific).ptr
                                    : std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, precision).ptr;
    const std::string text(sci, end);
    const std::size_t e = text.find('e');
    digits.clear();
    // Keeps the digits alone, dropping the minus sign and the point, so the caller has to add the
    // sign itself.
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] >= '0' && text[i] <= '9') digits += text[i];
    // The text after the e carries its own sign, as in +07 or -02, which stoi accepts.
    exponent = std::stoi(text.substr(e + 1));
}

}  // namespace

std::string NumberText(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    // Negative zero compares equal to zero as well, so it gives "0" without a sign.
    if (v == 0) return "0";
    std::string digits;
    int exponent = 0;
    Scientific(v, -1, digits, exponent);
    // The second conversion starts from the float again rather than from the longer digits, so
    // rounding happens once, and the exponent is renewed in case rounding carries. For example
    // 16777216 has eight shortest digits, becomes 1.677722e+07 and ends as "16777220".
    if (digits.size() > 7) Scientific(v, 6, digits, exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const std::string sign = v < 0 ? "-" : "";
    const int whole = exponent + 1;  // digits before the point
    // For 0.05 the digits are "5" and the exponent is -2, so whole is -1 and one zero goes between
    // the point and the digits.
    if (whole <= 0) return sign + "0." + std::string(std::size_t(-whole), '0') + digits;
    // For 1200 the digits are "12" and whole is 4, so two zeros fill the places up to the point.
    if (int(digits.size()) <= whole) return sign + digits + std::string(std::size_t(whole) - digits.size(), '0');
    return sign + digits.substr(0, std::size_t(whole)) + "." + digits.substr(std::size_t(whole));
}

namespace {

QByteArray Text(float v) { return QByteArray::fromStdString(NumberText(v)); }
// Counts take the same route as coordinates, so up to seven digits they come out exactly.
QByteArray Count(int n) { return Text(float(n)); }

}  // namespace

QByteArray Write(const AxisTexts& axis, const LineList& lines, const QByteArray& dateText) {
    const int n = LineCount(lines);
    QByteArray out = "\r\n[Axis]\r\nXmax=" + axis.Xmax.toLatin1() + "\r\nXmin=" + axis.Xmin.toLatin1() +
                     "\r\nYmax=" + axis.Ymax.toLatin1() + "\r\nYmin=" + axis.Ymin.toLatin1() + "\r\nLines=" + Count(n) +
                     "\r\n";
    // Lines and their points are counted from 1, in the arrays as well as in the section names and
    // keys.
    for (int i = 1; i <= n; ++i) {
        const Line& line = lines[std::size_t(i)];
        out += "\r\n[line" + Count(i) + "]\r\nPoints=" + Count(line.Count()) + "\r\n";
        for (int j = 1; j <= line.Count(); ++j) {
            // The pair is joined before scrambling, so the comma is scrambled along with the
            // numbers.
            const QByteArray pair = Text(line.ValueX[std::size_t(j)]) + ',' + Text(line.ValueY[std::size_t(j)]);
            out += Count(j) + '=' + FileIObas::ScrambleText(pair) + "\r\n";
        }
    }
    return out + "\r\nFile Created - " + dateText;
}

namespace {

// True when the text starts with a number (after blanks), as a count must.
bool StartsWithNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    // A minus is let through here so that ReadCount can round first: "-0.4" becomes a count of 0,
    // while "-3" is damaged.
    if (i < text.size() && text[i] == QLatin1Char('-')) ++i;
    return i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9');
}

// A count: the number at the start of the text, rounded, as claimed (up to
// INT_MAX); 0 for an empty text; damaged (and 0) for a text without a
// number or with a negative one.
int ReadCount(const QString& text, bool& damaged) {
    damaged = false;
    if (text.isEmpty()) return 0;
    damaged = true;
    if (!StartsWithNumber(text)) return 0;
    const double v = std::round(LeadingNumber(text));
    if (v < 0) return 0;
    damaged = false;
    // The limit is compared as a double before the cast, because converting a double beyond the
    // range of int is undefined.
    return v >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(v);
}

// Unscrambles a stored point and reads its two numbers.
bool ReadStoredPoint(const QString& stored, float& x, float& y) {
    // An empty text is what Read asks for as the default of a point key, so a missing point ends
    // here.
    if (stored.isEmpty()) return false;
    return ReadPair(FileIObas::ScrambleText(stored), x, y);
}

}  // namespace

CoordinateDocument::Contents Read(const QString& path) {
    // Every read parses the file afresh, and reads every key from that parse.
    IniFile::ClearCache();
    const IniFile::Snapshot file = IniFile::Take(path);
    CoordinateDocument::Contents c;
    const QString axis = QStringLiteral("Axis");
    c.axis.Xmin = REGbas::ReadIniValue(axis, QStringLiteral("Xmin"), QStringLiteral("-50"), 6, file);
    c.axis.Ymin = REGbas::ReadIniValue(axis, QStringLiteral("Ymin"), QStringLiteral("-50"), 6, file);
    c.axis.Xmax = REGbas::ReadIniValue(axis, QStringLiteral("Xmax"), QStringLiteral("50"), 6, file);
    c.axis.Ymax = REGbas::ReadIniValue(axis, QStringLiteral("Ymax"), QStringLiteral("50"), 6, file);
    bool damaged = false;
    const int claimedLines =
        ReadCount(REGbas::ReadIniValue(axis, QStringLiteral("Lines"), QStringLiteral("0"), 50, file), damaged);
    if (damaged) ++c.unreadEntries;
    const int n = std::min(claimedLines, MaxLines);
    c.linesOverLimit = claimedLines - n;
    c.readInPart = file.ReadInPart();
    // In a file read only in part, a missing key may lie in the part not read, so its default is
    // used but the entry is counted as unread.
    if (c.readInPart)
        for (const char* key : {"Xmin", "Ymin", "Xmax", "Ymax", "Lines"})
            if (!file.Read("Axis", key)) ++c.unreadEntries;

    // This budget is for the whole document, not for each line.
    int pointsLeft = MaxPoints;
    for (int i = 1; i <= n; ++i) {
        const QString section = QStringLiteral("line") + QString::number(i);
        if (c.readInPart && !file.Read(section.toLatin1(), "Points")) ++c.unreadEntries;
        const int claimed =
            ReadCount(REGbas::ReadIniValue(section, QStringLiteral("Points"), QStringLiteral("0"), 50, file), damaged);
        if (damaged) ++c.unreadEntries;
        // With 10 points left, a line claiming 25 gets 10 and adds 15 to the excess; lines after
        // it get none but are still added, empty.
        const int m = std::min(claimed, pointsLeft);
        c.pointsOverLimit += claimed - m;
        pointsLeft -= m;
        Line line;
        for (int j = 1; j <= m; ++j) {
            float x = 0, y = 0;
            // A point that cannot be read leaves no gap: the points after it move up one place in
            // the line.
            if (ReadStoredPoint(REGbas::ReadIniValue(section, QString::number(j), QString(), 50, file), x, y))
                line.AddPoint(0, 0, x, y);
            else
                ++c.unreadEntries;
        }
        c.lines.push_back(std::move(line));
    }
    IniFile::ClearCache();
    return c;
}

}  // namespace DocumentReference
