/*
 * Checks the text listing of a picture's lines and the forms made from it: single bytes, a flat
 * OpenDocument text and a private file handed to a word processor. CoordinatesString builds the
 * listing from axis texts and lines, and the other functions take that finished string, so its
 * \r\n breaks decide where paragraphs fall. Paragraphs parses the XML back, which lets the tests
 * compare the document with the listing split at \r\n rather than with fixed markup.
 */
#include "document/CoordinateListing.h"
#include "support/MainFrmProbe.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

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
    // The listing begins with \r\n, so the split yields an empty first entry, and the document
    // must have an empty paragraph for it.
    EXPECT_EQ(paragraphs, listing.split(QStringLiteral("\r\n")));
    EXPECT_EQ(paragraphs.first(), QString());
    EXPECT_EQ(paragraphs.last(), QStringLiteral("[line2]"));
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
    QString first, second, error;
    ASSERT_TRUE(WriteWordDocument(QStringLiteral("\r\nA"), &first, &error)) << error.toStdString();
    ASSERT_TRUE(WriteWordDocument(QStringLiteral("\r\nB"), &second, &error));
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.endsWith(QStringLiteral(".fodt")));
    QFile f(first);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), FlatOpenDocument(QStringLiteral("\r\nA")));
    // Only the user may look into the folder.
    const QFileInfo folder(QFileInfo(first).absolutePath());
    // The mask leaves out the owner's bits, so only rights of group and others can make this fail.
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther |
                                      QFile::ExeGroup | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_EQ(WordProcessorArguments(first),
              (QStringList{QStringLiteral("--nologo"), QStringLiteral("--norestore"), QStringLiteral("-n"), first}));
}
