#include "document/CoordinateListing.h"
#include "app/Translations.h"
#include "support/MainFrmProbe.h"
#include "support/Pictures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <random>

using namespace CoordinateListing;

namespace {


// The paragraphs of a flat OpenDocument text as a word processor reads
// them: <text:s text:c="n"/> is n blanks, <text:tab/> a tab.
QStringList Paragraphs(const QByteArray& fodt, QString* mimetype) {
    QXmlStreamReader xml(fodt);
    QStringList out;
    QString current;
    bool inParagraph = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.qualifiedName() == QLatin1String("office:document") && mimetype)
                *mimetype = xml.attributes().value(QLatin1String("office:mimetype")).toString();
            if (xml.qualifiedName() == QLatin1String("text:p")) {
                inParagraph = true;
                current.clear();
            } else if (xml.qualifiedName() == QLatin1String("text:s")) {
                // Without text:c the view is empty and the element stands for one blank; with
                // c="2" it adds two.
                const QStringView c = xml.attributes().value(QLatin1String("text:c"));
                current += QString(c.isEmpty() ? 1 : c.toInt(), QLatin1Char(' '));
            } else if (xml.qualifiedName() == QLatin1String("text:tab")) {
                current += QLatin1Char('\t');
            }
        } else if (xml.isCharacters() && inParagraph) {
            // Text outside a paragraph, such as line breaks between elements, is dropped.
            current += xml.text();
        } else if (xml.isEndElement() && xml.qualifiedName() == QLatin1String("text:p")) {
            out << current;
            inParagraph = false;
        }
    }
    // The loop also ends on malformed XML, so the error is checked here. EXPECT is used because
    // ASSERT cannot return from a function with a result.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return out;
}

// The word joiner the word processor's document puts after a number's minus sign.
const QChar WordJoiner(0x2060);

QStringList WithoutWordJoiners(QStringList paragraphs) {
    for (QString& p : paragraphs) p.remove(WordJoiner);
    return paragraphs;
}

}  // namespace

TEST(CoordinatesString, TwoLinesAsTheListingShowsThem) {
    const LineList lines = MakeLines({{{3, 4}, {-2, 7.5f}, {1, 1}}, {{0, 0}, {5, 5}}});
    const QString expected = QStringLiteral(
        "\r\nDraw x-axis from -50 to 50\r\nand y-axis from -50 to 50\r\n\r\n"
        "Plot each point and join it to the next one as you go.\r\n\r\n[line1]\r\n(3,4) - (-2,7.5) - (1,1)"
        "\r\n\r\n[line2]\r\n(0,0) - (5,5)");
    EXPECT_EQ(CoordinatesString(AxisTexts{}, lines), expected);
}

TEST(CoordinatesString, AxisTextsAsTheyStandAndLinesWithoutPoints) {
    // Arguments go Xmin, Ymin, Xmax, Ymax: -10 and 100 end up in the x sentence, 0 and 7.5 in the
    // y sentence.
    const AxisTexts axis = Axis("-10", "0", "100", "7.5");
    // A line without points keeps its number and heading, so the one point is listed under
    // [line2].
    const LineList lines = MakeLines({{}, {{0.5f, -0.1f}}, {}});
    EXPECT_EQ(CoordinatesString(axis, lines),
              QStringLiteral("\r\nDraw x-axis from -10 to 100\r\nand y-axis from 0 to 7.5\r\n\r\n"
                             "Plot each point and join it to the next one as you go.\r\n\r\n[line1]"
                             "\r\n\r\n[line2]\r\n(0.5,-0.1)\r\n\r\n[line3]"));
    EXPECT_TRUE(CoordinatesString(AxisTexts{}, EmptyLines()).isEmpty());
    EXPECT_TRUE(CoordinatesString(AxisTexts{}, LineList{}).isEmpty());
}

TEST(CoordinatesString, ValuesAreTheirSevenDigitTexts) {
    // 1/3 is rounded to seven digits, -1234567 has just seven and stays whole, and negative zero
    // loses its sign.
    const LineList lines = MakeLines({{{1.0f / 3.0f, -1234567.0f}, {-0.0f, 12.34567f}}});
    const QString listing = CoordinatesString(AxisTexts{}, lines);
    EXPECT_TRUE(listing.endsWith(QStringLiteral("\r\n(0.3333333,-1234567) - (0,12.34567)"))) << listing.toStdString();
}

TEST(ListingBytes, SingleByteWithTheSameCharacters) {
    const QString listing = QStringLiteral("\r\nDraw x-axis from -50 to 50");
    const QByteArray bytes = ListingBytes(listing);
    EXPECT_EQ(bytes, QByteArray("\r\nDraw x-axis from -50 to 50"));
}

TEST(FlatOpenDocument, OneParagraphPerListingLine) {
    const LineList lines = MakeLines({{{3, 4}, {-2, 7.5f}}, {}});
    const QString listing = CoordinatesString(AxisTexts{}, lines);
    QString mimetype;
    const QStringList paragraphs = Paragraphs(FlatOpenDocument(listing), &mimetype);
    EXPECT_EQ(mimetype, QStringLiteral("application/vnd.oasis.opendocument.text"));
    EXPECT_EQ(WithoutWordJoiners(paragraphs), listing.split(QStringLiteral("\r\n")));
    EXPECT_EQ(paragraphs.first(), QString());
    EXPECT_EQ(paragraphs.last(), QStringLiteral("[line2]"));
}

// The minus sign of a number is joined to it; a hyphen in a word and the
// " - " between points are not.
TEST(FlatOpenDocument, TheMinusSignOfANumberIsJoinedToIt) {
    const QString j = QString(WordJoiner);
    const struct {
        const char* line;
        QString paragraph;
    } cases[] = {
        {"(3,4) - (-2,7.5) - (1,-1)", "(3,4) - (-" + j + "2,7.5) - (1,-" + j + "1)"},
        {"(-0.5,-0.1)", "(-" + j + "0.5,-" + j + "0.1)"},
        {"Draw x-axis from -50 to 50", "Draw x-axis from -" + j + "50 to 50"},
        {"-3 at the start", "-" + j + "3 at the start"},
        {"(1,-Infinity)", "(1,-" + j + "Infinity)"},
        {"a - b and a -", "a - b and a -"},
        {"[line1]", "[line1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const QStringList paragraphs = Paragraphs(FlatOpenDocument(QStringLiteral("\r\n") + QString::fromLatin1(c.line)), nullptr);
        ASSERT_EQ(paragraphs.size(), 2);
        EXPECT_EQ(paragraphs[1], c.paragraph);
    }
}

TEST(FlatOpenDocument, EscapesMarkupAndKeepsBlanks) {
    // Covers markup characters, blanks at the start, middle and end of a line, a tab, and a letter
    // outside ASCII.
    const QString listing = QStringLiteral("\r\n<a & \"b\" 'c'>\r\n  two  blanks   three \r\n\ttab\r\n\u00e9");
    QString mimetype;
    const QByteArray fodt = FlatOpenDocument(listing);
    EXPECT_TRUE(fodt.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_EQ(Paragraphs(fodt, &mimetype), listing.split(QStringLiteral("\r\n")));
}

TEST(WriteWordDocument, NewPrivateFileForEveryExport) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SetWordFolder(dir.filePath(QStringLiteral("data/word")));
    QString first, second, error;
    ASSERT_TRUE(WriteWordDocument(QStringLiteral("\r\nA"), &first, &error)) << error.toStdString();
    ASSERT_TRUE(WriteWordDocument(QStringLiteral("\r\nB"), &second, &error));
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.startsWith(dir.filePath(QStringLiteral("data/word/")))) << first.toStdString();
    EXPECT_TRUE(first.endsWith(QStringLiteral(".fodt")));
    QFile f(first);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), FlatOpenDocument(QStringLiteral("\r\nA")));
    // Only the user may look into the folder.
    const QFileInfo folder(QFileInfo(first).absolutePath());
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther |
                                      QFile::ExeGroup | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_EQ(WordProcessorArguments(first),
              (QStringList{QStringLiteral("--nologo"), QStringLiteral("--norestore"), QStringLiteral("-n"), first}));
    SetWordFolder(QString());
}

// A folder that cannot be made is said in the user's language.
TEST(WriteWordDocument, AFolderThatCannotBeMadeIsSaidInTheUsersLanguage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("a file"));
    ASSERT_TRUE(WriteWholeFile(file, "not a folder"));
    const QString folder = file + QStringLiteral("/word");
    SetWordFolder(folder);
    const struct {
        const char* locale;
        QString error;
    } cases[] = {
        {"en", folder + QStringLiteral(": could not be made")},
        {"de", folder + QStringLiteral(": konnte nicht angelegt werden")},
        {"fr", folder + QStringLiteral(" : n'a pas pu être créé")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        Translations::Install(QLocale(QString::fromLatin1(c.locale)));
        QString path, error;
        EXPECT_FALSE(WriteWordDocument(QStringLiteral("\r\nA"), &path, &error));
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(path.isEmpty());
    }
    Translations::UseEnglish();
    SetWordFolder(QString());
}

// The handed documents stay when the program ends and go at the next start:
// those of programs that have ended, never those of one still running.
TEST(WriteWordDocument, TheNextStartRemovesTheDocumentsOfProgramsThatHaveEnded) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SetWordFolder(dir.path());
    QString mine, error;
    ASSERT_TRUE(WriteWordDocument(QStringLiteral("\r\nA"), &mine, &error)) << error.toStdString();
    // A program that has ended: a child that ran and was waited for.
    QProcess child;
    child.start(QStringLiteral("/bin/true"), {});
    ASSERT_TRUE(child.waitForFinished(30000));
    const qint64 ended = child.processId() > 0 ? child.processId() : 0;
    QProcess running;
    running.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(running.waitForStarted(30000));
    const struct {
        QString name;
        bool stays;
    } cases[] = {
        {QFileInfo(mine).fileName(), true},
        {QStringLiteral("Coordinates-%1-3.fodt").arg(running.processId()), true},
        {QStringLiteral("Coordinates-%1-1.fodt").arg(ended ? ended : 999999999), false},
        {QStringLiteral("Coordinates-999999999-2.fodt"), false},
        {QStringLiteral("Coordinates-x-2.fodt"), false},  // no program's
        {QStringLiteral("notes.fodt"), true},             // no handed document
        {QStringLiteral("Coordinates-1.txt"), true},
    };
    for (const auto& c : cases) {
        if (c.name == QFileInfo(mine).fileName()) continue;
        ASSERT_TRUE(WriteWholeFile(dir.filePath(c.name), "x"));
    }
    // The child's process id is free now (waited for), unless the system
    // gave it out again meanwhile.
    EXPECT_EQ(RemoveOldWordDocuments(), 3);
    for (const auto& c : cases) EXPECT_EQ(QFile::exists(dir.filePath(c.name)), c.stays) << c.name.toStdString();
    running.kill();
    running.waitForFinished(30000);
    SetWordFolder(QString());
}

namespace {

// A real LibreOffice, without windows, with a profile of its own in folder:
// converts file into folder as format. The converted file, or empty with
// why when soffice cannot be started or gives nothing.
QString ConvertWithLibreOffice(const QString& file, const QString& format, const QString& folder, QString& why) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        why = QStringLiteral("soffice is not installed (scripts/setup.sh installs libreoffice-writer-nogui)");
        return {};
    }
    QProcess lo;
    lo.setProcessChannelMode(QProcess::MergedChannels);
    lo.start(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(folder + QStringLiteral("/profile")).toString(),
                       QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"), format,
                       QStringLiteral("--outdir"), folder, file});
    if (!lo.waitForStarted(30000) || !lo.waitForFinished(180000) || lo.exitCode() != 0) {
        why = QStringLiteral("soffice could not start or convert: ") + QString::fromLocal8Bit(lo.readAll());
        lo.kill();
        return {};
    }
    const QString out = folder + QLatin1Char('/') + QFileInfo(file).completeBaseName() + QLatin1Char('.') +
                        format.section(QLatin1Char(':'), 0, 0);
    if (!QFileInfo::exists(out)) {
        why = QStringLiteral("soffice wrote no file: ") + QString::fromLocal8Bit(lo.readAll());
        return {};
    }
    return out;
}

// A traced picture's lines: many points, half their values negative, each
// line longer than a page is wide.
LineList TracedLines() {
    LineList lines = EmptyLines();
    std::mt19937 rng(28);
    std::uniform_int_distribution<int> tenths(-500, 500);
    for (int i = 0; i < 4; ++i) {
        Line line;
        for (int j = 0; j < 60; ++j) line.AddPoint(0, 0, float(tenths(rng)) / 10, float(tenths(rng)) / 10);
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

// The document handed to the word processor, laid out by a real LibreOffice
// and written as a PDF: no line ends inside a point or a number (a pupil
// would read "16.6" of "(15.5,-16.6)" on the next line as positive), and the
// text LibreOffice reads back has the lines of the text export, apart from
// its byte-order mark, its line ends and the word joiners.
TEST(WordProcessorDocument, ALineNeverBreaksInsideAPointInARealLibreOffice) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString listing = CoordinatesString(Axis("-50", "-40", "50", "40"), TracedLines());
    const QString fodt = dir.filePath(QStringLiteral("traced.fodt"));
    {
        QFile f(fodt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(FlatOpenDocument(listing));
    }
    QString why;
    const QString pdf = ConvertWithLibreOffice(fodt, QStringLiteral("pdf"), dir.path(), why);
    if (pdf.isEmpty()) GTEST_SKIP() << why.toStdString();
    // -layout keeps the page's lines as they are (the plain mode joins a
    // line ending on a hyphen to the next).
    const auto text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text) << "pdftotext (poppler-utils) is needed";
    int pointLines = 0, broken = 0;
    for (QString line : QString::fromUtf8(*text).split(QLatin1Char('\n'))) {
        line.remove(WordJoiner);
        line = line.trimmed();
        if (line.isEmpty()) continue;
        if (line.contains(QLatin1Char('('))) ++pointLines;
        // Every point opened on the line closes on it, and the line ends
        // neither inside a number's sign nor inside a point.
        int open = 0;
        bool whole = true;
        for (const QChar c : line) {
            if (c == QLatin1Char('(')) whole = whole && open++ == 0;
            if (c == QLatin1Char(')')) whole = whole && --open == 0;
        }
        const bool endsOnSign = line.endsWith(QLatin1Char('-')) && !line.endsWith(QStringLiteral(" -"));
        if (!whole || open != 0 || endsOnSign) {
            ++broken;
            ADD_FAILURE() << "a line breaks inside a point: " << line.toStdString();
        }
    }
    // The points of each line of the picture take several lines of the page.
    EXPECT_GT(pointLines, 4 * 3);
    EXPECT_EQ(broken, 0);

    const QString txt = ConvertWithLibreOffice(fodt, QStringLiteral("txt:Text (encoded):UTF8"), dir.path(), why);
    ASSERT_FALSE(txt.isEmpty()) << why.toStdString();
    QString back = QString::fromUtf8(FileBytesOf(txt));
    if (back.startsWith(QChar(0xFEFF))) back.remove(0, 1);
    back.remove(WordJoiner);
    back.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList backLines = back.split(QLatin1Char('\n'));
    if (!backLines.isEmpty() && backLines.last().isEmpty()) backLines.removeLast();
    EXPECT_EQ(backLines, QString::fromLatin1(ListingBytes(listing)).split(QStringLiteral("\r\n")));
}
