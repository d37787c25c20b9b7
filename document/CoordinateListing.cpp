#include "document/CoordinateListing.h"

#include "model/NumberText.h"
#include "document/FileIObas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <sys/types.h>

namespace CoordinateListing {

namespace {

void AppendNumber(QString& out, float v) {
    char buf[64];
    // The returned length marks the end of the text, so the buffer is not read as a terminated
    // string.
    const int n = NumberTextTo(buf, v);
    out.append(QLatin1String(buf, n));
}

}  // namespace

QString CoordinatesString(const AxisTexts& axis, const LineList& lines) {
    const int n = LineCount(lines);
    if (n == 0) return {};
    QString out;
    // Only an estimate to spare reallocations; the string still grows if the texts are longer.
    out.reserve(160 + n * 16 + TotalPoints(lines) * 24);
    out += QStringLiteral("\r\nDraw x-axis from ");
    out += axis.Xmin;
    out += QStringLiteral(" to ");
    out += axis.Xmax;
    out += QStringLiteral("\r\nand y-axis from ");
    out += axis.Ymin;
    out += QStringLiteral(" to ");
    out += axis.Ymax;
    out += QStringLiteral("\r\n\r\nPlot each point and join it to the next one as you go.");
    for (int i = 1; i <= n; ++i) {
        const Line& line = lines[std::size_t(i)];
        // Each block brings its own leading line breaks, which is why the listing never ends in
        // one.
        out += QStringLiteral("\r\n\r\n[line");
        AppendNumber(out, float(i));
        out += QLatin1Char(']');
        const int m = line.Count();
        if (m == 0) continue;
        out += QStringLiteral("\r\n");
        for (int j = 1; j <= m; ++j) {
            if (j > 1) out += QStringLiteral(" - ");
            out += QLatin1Char('(');
            AppendNumber(out, line.ValueX[std::size_t(j)]);
            out += QLatin1Char(',');
            AppendNumber(out, line.ValueY[std::size_t(j)]);
            out += QLatin1Char(')');
        }
    }
    return out;
}

QByteArray ListingBytes(const QString& listing) { return listing.toLatin1(); }

namespace {

void AppendEscaped(QByteArray& out, QChar c) {
    switch (c.unicode()) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default:
            // ASCII goes out as it is, anything else as UTF-8: U+00E9 becomes the two bytes C3 A9.
            if (c.unicode() < 0x80)
                out += char(c.unicode());
            else
                out += QString(c).toUtf8();
            break;
    }
}

// Whether the "-" at i begins a number: it stands at the start, after a
// blank, "(" or ",", and something other than a blank follows it (the
// hyphen of "x-axis" and the " - " between points do not).
bool IsMinusSign(QStringView line, qsizetype i) {
    if (i + 1 >= line.size() || line[i + 1] == QLatin1Char(' ')) return false;
    if (i == 0) return true;
    const QChar before = line[i - 1];
    return before == QLatin1Char(' ') || before == QLatin1Char('(') || before == QLatin1Char(',');
}

// One listing line as the content of a paragraph. A paragraph collapses runs
// of blanks and drops them at its ends, so the second and later blanks of a
// run, and every blank at either end, are written as <text:s/> elements; tabs become <text:tab/>. Characters XML
// cannot carry are dropped.
void AppendParagraph(QByteArray& out, QStringView line) {
    if (line.isEmpty()) {
        out += "   <text:p/>\n";
        return;
    }
    out += "   <text:p>";
    qsizetype i = 0;
    while (i < line.size()) {
        const QChar c = line[i];
        if (c == QLatin1Char(' ')) {
            qsizetype run = 0;
            while (i + run < line.size() && line[i + run] == QLatin1Char(' ')) ++run;
            qsizetype extra = run;
            if (i > 0 && i + run < line.size()) {
                out += ' ';
                extra = run - 1;
            }
            if (extra == 1) out += "<text:s/>";
            else if (extra > 1) {
                char buf[64];
                out += "<text:s text:c=\"";
                out.append(buf, NumberTextTo(buf, double(extra)));
                out += "\"/>";
            }
            i += run;
            continue;
        }
        if (c == QLatin1Char('\t')) out += "<text:tab/>";
        else if (c == QLatin1Char('-') && IsMinusSign(line, i)) {
            // The word processor breaks a line after a hyphen, also inside
            // "(15.5,-16.6)": a word joiner after a number's minus sign keeps
            // the number, and so the point, whole.
            out += "-\xE2\x81\xA0";  // U+2060 WORD JOINER, in UTF-8
        }
        else if (c.unicode() >= 0x20 && !c.isSurrogate() && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF)
            AppendEscaped(out, c);
        ++i;
    }
    out += "</text:p>\n";
}

}  // namespace

QByteArray FlatOpenDocument(const QString& listing) {
    QByteArray out;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<office:document"
           " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
           " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
           " office:version=\"1.2\""
           " office:mimetype=\"application/vnd.oasis.opendocument.text\">\n";
    out += " <office:body>\n  <office:text>\n";
    const QStringView all(listing);
    qsizetype start = 0;
    // The text after the last CR LF is a paragraph too, so n breaks give n + 1 paragraphs and an
    // empty listing gives one empty paragraph.
    while (true) {
        const qsizetype end = all.indexOf(QLatin1String("\r\n"), start);
        if (end < 0) {
            AppendParagraph(out, all.mid(start));
            break;
        }
        AppendParagraph(out, all.mid(start, end - start));
        start = end + 2;
    }
    out += "  </office:text>\n </office:body>\n</office:document>\n";
    return out;
}

namespace {

QString g_wordFolder;

// The file names of the handed documents: "Coordinates-PID-N.fodt".
const QString WordPrefix = QStringLiteral("Coordinates-");
const QString WordSuffix = QStringLiteral(".fodt");

}  // namespace

QString WordFolder() {
    if (!g_wordFolder.isEmpty()) return g_wordFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/word");
}

void SetWordFolder(const QString& folder) { g_wordFolder = folder; }

bool WriteWordDocument(const QString& listing, QString* path, QString* error) {
    const QString folder = WordFolder();
    // Only the user may look into the folder: the listing gives the picture away.
    if (!QDir().mkpath(folder) ||
        !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        if (error) *error = QCoreApplication::translate("CoordinateListing", "%1: could not be made").arg(folder);
        return false;
    }
    // A new file for every export: an earlier one may still be being read.
    static int exports = 0;
    ++exports;
    const QString file = folder + QLatin1Char('/') + WordPrefix + QString::number(QCoreApplication::applicationPid()) +
                         QLatin1Char('-') + QString::number(exports) + WordSuffix;
    if (!FileIObas::WriteFileAtomically(file, FlatOpenDocument(listing), error)) return false;
    if (path) *path = file;
    return true;
}

int RemoveOldWordDocuments() {
    QDir folder(WordFolder());
    int removed = 0;
    for (const QString& name : folder.entryList({WordPrefix + QStringLiteral("*") + WordSuffix}, QDir::Files)) {
        // The process id between the prefix and the next "-".
        const QStringView rest = QStringView(name).mid(WordPrefix.size());
        bool ok = false;
        const qint64 pid = rest.left(rest.indexOf(QLatin1Char('-'))).toLongLong(&ok);
        // The documents of a Dotwise still running stay: its word processor
        // may be opening one.
        if (ok && pid > 0 && (pid == QCoreApplication::applicationPid() || (::kill(pid_t(pid), 0) == 0 || errno == EPERM)))
            continue;
        if (folder.remove(name)) ++removed;
    }
    return removed;
}

QStringList WordProcessorArguments(const QString& file) {
    // The export's file name contains a blank, so it must stay one list element of its own.
    return {QStringLiteral("--nologo"), QStringLiteral("--norestore"), QStringLiteral("-n"), file};
}

}  // namespace CoordinateListing
