// The lines' colours, fills and names in the coordinate document: a section
// of their own that the plain reading of a document never meets, read back
// by the program's reader on any cut of the text into parts.
#include "document/CoordinateDocument.h"
#include "document/CoordinateListing.h"
#include "document/FileIObas.h"
#include "model/LineStyles.h"
#include "model/NumberText.h"
#include "model/PictureValues.h"
#include "support/DocumentReference.h"
#include "support/MainFrmProbe.h"

#include "support/Pictures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Line 1 a closed triangle, brown and filled, "Left ear"; line 2 plain;
// line 3 without points, named; line 4 blue.
LineList Picture(bool styled) {
    LineList lines = MakeLines({{{0, 0}, {5, 0}, {0, 5}, {0, 0}}, {{-2.5f, 7.25f}}, {}, {{1, 1}, {2, 2}}});
    if (styled) {
        lines[1].Style = Style(LineColour::Brown, true, "Left ear");
        lines[3].Style = Style(LineColour::None, false, "Œil, gauche");
        lines[4].Style = Style(LineColour::Blue, false, "");
    }
    return lines;
}

std::vector<LineStyle> Styles(const LineList& lines) {
    std::vector<LineStyle> out;
    for (std::size_t k = 1; k < lines.size(); ++k) out.push_back(lines[k].Style);
    return out;
}

}  // namespace

TEST(LineStyleDocument, APictureWithoutStylesIsWrittenAsAlwaysAndStylesOnlyAddTheirSection) {
    const QByteArray plain = CoordinateDocument::Write(AxisTexts{}, Picture(false), "21/12/2023");
    EXPECT_EQ(plain, DocumentReference::Write(AxisTexts{}, Picture(false), "21/12/2023"));
    EXPECT_FALSE(plain.contains("Colours"));

    const QByteArray styled = CoordinateDocument::Write(AxisTexts{}, Picture(true), "21/12/2023");
    const QByteArray section =
        "\r\n[Colours]\r\nline1=brown,fill,Left%20ear\r\nline3=none,,%C5%92il%2C%20gauche\r\nline4=blue,,\r\n";
    ASSERT_TRUE(styled.contains(section)) << styled.toStdString();
    // Take the section out and the document is the plain one, byte for byte;
    // the date line stays last.
    QByteArray without = styled;
    without.replace(section, "");
    EXPECT_EQ(without, plain);
    EXPECT_TRUE(styled.endsWith("\r\n\r\nFile Created - 21/12/2023"));
    // Single-byte text, whatever letters the names hold.
    EXPECT_EQ(QString::fromLatin1(styled).toLatin1(), styled);

    // The picture's values give the same bytes as its lines, styles and all
    // (Save and the recovery copy write from them), in parts of any size.
    const LineList lines = Picture(true);
    const PictureValues values = PictureValues::Of(AxisTexts{}, lines);
    for (const int perTask : {1, 2, 3, 8192})
        EXPECT_EQ(CoordinateDocument::Write(values, "21/12/2023", perTask), styled) << perTask;
}

TEST(LineStyleDocument, AReaderOfTheAxisAndLinesAloneReadsAColouredDocumentsPointsUnchanged) {
    DocumentFolder folder;
    const QString plainPath = folder.Put(CoordinateDocument::Write(AxisTexts{}, Picture(false), "x"));
    const CoordinateDocument::Contents plain = DocumentReference::Read(plainPath);
    const QString path = folder.Put(CoordinateDocument::Write(AxisTexts{}, Picture(true), "x"));
    const CoordinateDocument::Contents reference = DocumentReference::Read(path);
    EXPECT_EQ(reference.unreadEntries, 0);
    EXPECT_EQ(reference.axis, plain.axis);
    EXPECT_EQ(PointTexts(reference.lines), PointTexts(plain.lines));
    EXPECT_EQ(PointTexts(reference.lines), PointTexts(Picture(false)));

    // The listing of the clipboard, the text file and the word processor is
    // the plain picture's.
    CoordinateDocument::Contents read = CoordinateDocument::Read(path);
    EXPECT_EQ(CoordinateListing::CoordinatesString(read.axis, read.lines),
              CoordinateListing::CoordinatesString(plain.axis, plain.lines));
}

TEST(LineStyleDocument, TheProgramsReaderReadsTheStylesBackOnEveryCutOfTheText) {
    DocumentFolder folder;
    const QString path = folder.Put(CoordinateDocument::Write(AxisTexts{}, Picture(true), "x"));
    for (const qsizetype partBytes : {qsizetype(1), qsizetype(2), qsizetype(7), qsizetype(40), qsizetype(65536)}) {
        SCOPED_TRACE(partBytes);
        const CoordinateDocument::Contents c = CoordinateDocument::Read(path, partBytes);
        EXPECT_EQ(c.unreadEntries, 0);
        EXPECT_EQ(PointTexts(c.lines), PointTexts(Picture(true)));
        EXPECT_EQ(Styles(c.lines), Styles(Picture(true)));
    }
}

TEST(LineStyleDocument, TheStylesSectionIsReadByTheRulesOfTheIniLayer) {
    // Two lines of one point each, then what the case puts in.
    const QByteArray head = "\r\n[Axis]\r\nLines=2\r\n[line1]\r\nPoints=1\r\n1=" +
                            FileIObas::ScrambleText(QByteArray("1,1")) + "\r\n[line2]\r\nPoints=1\r\n1=" +
                            FileIObas::ScrambleText(QByteArray("2,2")) + "\r\n";
    const struct {
        const char* name;
        QByteArray tail;
        LineStyle line1, line2;
        QByteArray before = QByteArray();
    } cases[] = {
        {"names in any letter case, blanks trimmed", "[ colours ]\r\nLINE2 = RED,Fill,Nose \r\n", {},
         Style(LineColour::Red, true, "Nose")},
        {"the first key of a line wins", "[Colours]\r\nline1=red,,\r\nline1=blue,,\r\n",
         Style(LineColour::Red, false, ""), {}},
        {"a section met twice is one", "[Colours]\r\nline1=red,,\r\n[Other]\r\nline2=pink,,\r\n[Colours]\r\nline2=green,,\r\n",
         Style(LineColour::Red, false, ""), Style(LineColour::Green, false, "")},
        {"a line the picture does not have", "[Colours]\r\nline3=red,,A\r\nline0=red,,B\r\n", {}, {}},
        {"a style key in a line's own section is not one", "[line1]\r\nline1=red,,\r\n", {}, {}},
        {"keys that are no line's", "[Colours]\r\n1=red,,\r\nline=red,,\r\nline01=red,,\r\nline1x=red,,\r\n", {}, {}},
        {"before the lines in the file", "", {}, Style(LineColour::Brown, false, "Tail"), "\r\n[Colours]\r\nline2=brown,,Tail"},
    };
    DocumentFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.Put(c.before + head + c.tail);
        for (const qsizetype partBytes : {qsizetype(1), qsizetype(5), qsizetype(65536)}) {
            const CoordinateDocument::Contents r = CoordinateDocument::Read(path, partBytes);
            ASSERT_EQ(LineCount(r.lines), 2);
            EXPECT_EQ(PointTexts(r.lines), (std::vector<std::vector<std::string>>{{"1,1"}, {"2,2"}}));
            EXPECT_EQ(r.lines[1].Style, c.line1) << partBytes;
            EXPECT_EQ(r.lines[2].Style, c.line2) << partBytes;
        }
    }
}
