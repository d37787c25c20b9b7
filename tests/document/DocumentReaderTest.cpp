// The document reader goes through a file in one pass, and the writer fills
// one buffer; both are held against the plain way (support/DocumentReference):
// the reader against reading every key through the INI routines, on random
// documents damaged in every way the INI rules have an answer for, and the
// writer byte for byte against appending the texts.
#include "document/CoordinateDocument.h"

#include "document/FileIObas.h"
#include "model/PictureValues.h"
#include "store/IniFile.h"
#include "support/DocumentReference.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace {

// The bytes as a C string literal, for a failure message.
std::string Escaped(const QByteArray& bytes) {
    std::string out;
    for (const char c : bytes.left(4000)) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n\n";
        else if (u < 32 || u >= 127 || c == '\\') out += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0').toStdString();
        else out += c;
    }
    return out;
}

// The two readings of one file are the same: axis texts, counts, every
// value to the bit, and the arrays' sizes.
void ExpectSameContents(const CoordinateDocument::Contents& got, const CoordinateDocument::Contents& want) {
    EXPECT_EQ(got.axis.Xmin, want.axis.Xmin);
    EXPECT_EQ(got.axis.Ymin, want.axis.Ymin);
    EXPECT_EQ(got.axis.Xmax, want.axis.Xmax);
    EXPECT_EQ(got.axis.Ymax, want.axis.Ymax);
    EXPECT_EQ(got.unreadEntries, want.unreadEntries);
    EXPECT_EQ(got.linesOverLimit, want.linesOverLimit);
    EXPECT_EQ(got.pointsOverLimit, want.pointsOverLimit);
    EXPECT_EQ(got.readInPart, want.readInPart);
    ASSERT_EQ(got.lines.size(), want.lines.size());
    for (std::size_t k = 0; k < got.lines.size(); ++k) {
        const Line& g = got.lines[k];
        const Line& w = want.lines[k];
        ASSERT_EQ(g.Count(), w.Count()) << "line " << k;
        ASSERT_EQ(g.PixelX.size(), g.ValueX.size());
        ASSERT_EQ(g.PixelY.size(), g.ValueX.size());
        ASSERT_EQ(g.ValueY.size(), g.ValueX.size());
        for (int j = 0; j <= g.Count(); ++j) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(g.ValueX[std::size_t(j)]), std::bit_cast<std::uint32_t>(w.ValueX[std::size_t(j)]))
                << "line " << k << " point " << j;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(g.ValueY[std::size_t(j)]), std::bit_cast<std::uint32_t>(w.ValueY[std::size_t(j)]))
                << "line " << k << " point " << j;
            EXPECT_EQ(g.PixelX[std::size_t(j)], 0.0f);
            EXPECT_EQ(g.PixelY[std::size_t(j)], 0.0f);
        }
    }
}

// The reader, as the program calls it and with the text cut into parts of
// a few bytes (so that the parts' borders fall on every kind of line and
// line break), against the reading key by key.
void ExpectSameReadings(const QString& path, std::initializer_list<qsizetype> partSizes) {
    const CoordinateDocument::Contents want = DocumentReference::Read(path);
    {
        SCOPED_TRACE("parts of 64 KiB");
        ExpectSameContents(CoordinateDocument::Read(path), want);
    }
    for (const qsizetype partBytes : partSizes) {
        SCOPED_TRACE("parts of " + std::to_string(partBytes) + " bytes");
        ExpectSameContents(CoordinateDocument::Read(path, partBytes), want);
    }
}

// Both readers on the bytes.
void ExpectReadAsByKey(DocumentFolder& folder, const QByteArray& bytes) {
    const QString path = folder.Put(bytes);
    SCOPED_TRACE(Escaped(bytes));
    ExpectSameReadings(path, {1, 2, 7, 40});
}

// ---- Random documents ---------------------------------------------------------

class Maker {
public:
    explicit Maker(unsigned seed) : m_rng(seed) {}

    int Below(int n) { return n <= 0 ? 0 : int(m_rng() % unsigned(n)); }
    bool OneIn(int n) { return Below(n) == 0; }
    template <typename T>
    const T& Pick(const std::vector<T>& v) { return v[std::size_t(Below(int(v.size())))]; }

    // A name in the letter case the writer uses, or in another.
    QByteArray Cased(QByteArray name) {
        if (!OneIn(3)) return name;
        for (char& c : name)
            if (OneIn(2)) c = char(std::isupper(static_cast<unsigned char>(c)) ? std::tolower(c) : std::toupper(c));
        return name;
    }
    // Blanks around a name or value now and then.
    QByteArray Padded(const QByteArray& text) {
        if (!OneIn(8)) return text;
        const char* blanks[] = {" ", "\t", "  ", " \t"};
        return QByteArray(blanks[Below(4)]) + text + QByteArray(OneIn(2) ? blanks[Below(4)] : "");
    }

    QByteArray Number() {
        switch (Below(6)) {
        case 0: return QByteArray::number(Below(201) - 100);
        case 1: return QByteArray::number(double(Below(2001) - 1000) / 20);
        case 2: return QByteArray::fromStdString(DocumentReference::NumberText(float(Below(2000001) - 1000000) / 7777.0f));
        case 3: return QByteArray::fromStdString(DocumentReference::NumberText(std::bit_cast<float>(std::uint32_t(m_rng()))));
        case 4: return Pick<QByteArray>({"-0", "007", "0.5", "-0.1", "100000000000000000000000000000000000000000", "1.000000001"});
        default: return QByteArray::number(Below(100000));
        }
    }

    // A point's stored value: mostly sound, sometimes damaged.
    QByteArray StoredPoint() {
        const QByteArray pair = Number() + ',' + Number();
        switch (Below(14)) {
        case 0: return pair;                                         // not scrambled
        case 1: return FileIObas::ScrambleText(Number());             // one number
        case 2: return FileIObas::ScrambleText(pair + ',' + Number());  // three
        case 3: return QByteArray();                                 // empty
        case 4: return FileIObas::ScrambleText(pair).left(Below(int(pair.size()) + 1));  // cut
        case 5: return FileIObas::ScrambleText(pair + QByteArray(40 + Below(30), '5'));  // past 49 bytes
        case 6: {
            QByteArray s = FileIObas::ScrambleText(pair);
            s.insert(Below(int(s.size()) + 1), '\0');
            return s;
        }
        case 7: return QByteArray(1 + Below(60), char(0x80 + Below(128)));
        default: return FileIObas::ScrambleText(pair);
        }
    }

    // A count, or now and then a damaged one; claims past the picture's
    // limits only when huge (they cost the reference a lookup per line).
    QByteArray Count(int n, bool huge = true) {
        switch (Below(16)) {
        case 0: return Pick<QByteArray>({"abc", "", "-", "- 3", "+3", ".5", "x7"});
        case 1: return "-" + QByteArray::number(1 + Below(5));
        case 2: return QByteArray::number(n) + Pick<QByteArray>({".4", ".5", ".6", "x", " 9", "e3", ",2"});
        case 3: return QByteArray::number(n + Below(5) - 2);
        case 4:
            if (!huge) return "-0.4";
            return Pick<QByteArray>({"99999", "40000", "32767", "32768", "2000000000", "-0.4", "-0.5"});
        case 5: return "0" + QByteArray::number(n);
        case 6: return QByteArray(60, '0') + QByteArray::number(n);  // the number lies past 49 characters
        default: return QByteArray::number(n);
        }
    }

    // Key lines of a section: "name=value" with a name in any case and
    // blanks, now and then a line that is no key.
    QByteArray KeyLine(const QByteArray& name, const QByteArray& value) {
        return Padded(Cased(name)) + '=' + Padded(value);
    }

    QByteArray Document() {
        using Block = std::vector<QByteArray>;
        std::vector<Block> blocks;
        const int n = OneIn(10) ? Below(60) : Below(8);
        Block axis;
        axis.push_back("[" + Cased("Axis") + "]");
        const std::vector<QByteArray> axisKeys{"Xmax", "Xmin", "Ymax", "Ymin", "Lines"};
        for (const QByteArray& key : axisKeys) {
            if (OneIn(10)) continue;
            const QByteArray value = key == "Lines" ? Count(n, OneIn(4))
                                     : OneIn(6) ? Pick<QByteArray>({"-100", "12345", "-12.5", "abc", "", "5 0", "\t-7"})
                                                : QByteArray::number(Below(201) - 100);
            axis.push_back(KeyLine(key, value));
            if (OneIn(12)) axis.push_back(KeyLine(key, "77"));  // a second one: the first wins
        }
        blocks.push_back(axis);
        for (int i = 1; i <= n + (OneIn(5) ? 2 : 0); ++i) {
            if (OneIn(15)) continue;  // the line's section is missing
            const int m = OneIn(8) ? Below(40) : Below(6);
            Block line;
            QByteArray header = "[" + Cased("line") + QByteArray::number(i) + "]";
            if (OneIn(25)) header = Pick<QByteArray>({"[ line" + QByteArray::number(i) + " ]", "[line0" + QByteArray::number(i) + "]",
                                                      "[line" + QByteArray::number(i) + "] after", "[line" + QByteArray::number(i)});
            line.push_back(Padded(header));
            if (!OneIn(12)) line.push_back(KeyLine("Points", Count(m, OneIn(4))));
            std::vector<QByteArray> keys;
            for (int j = 1; j <= m; ++j) {
                if (OneIn(15)) continue;
                QByteArray name = QByteArray::number(j);
                if (OneIn(30)) name = Pick<QByteArray>({"0" + name, "+" + name, name + "x", name + ".0"});
                keys.push_back(KeyLine(name, StoredPoint()));
                if (OneIn(12)) keys.push_back(KeyLine(QByteArray::number(1 + Below(m)), StoredPoint()));  // again
            }
            if (OneIn(6)) std::shuffle(keys.begin(), keys.end(), m_rng);
            if (OneIn(12)) keys.push_back(KeyLine("Points", Count(m, false)));  // a late second count
            // Now and then the section comes twice, the rest of its keys in the second.
            const std::size_t split = OneIn(6) ? std::size_t(Below(int(keys.size()) + 1)) : keys.size();
            line.insert(line.end(), keys.begin(), keys.begin() + qsizetype(split));
            blocks.push_back(line);
            if (split < keys.size()) {
                Block rest{Padded("[" + Cased("line") + QByteArray::number(i) + "]")};
                rest.insert(rest.end(), keys.begin() + qsizetype(split), keys.end());
                blocks.push_back(rest);
            }
        }
        // Other sections, and lines no reader asks for.
        if (OneIn(4)) blocks.push_back({"[Notes]", "1=" + StoredPoint(), "Points=3", "Lines=9", "Xmin=-1"});
        if (OneIn(8)) blocks.push_back({"[" + QByteArray(1100, 'n') + "]", "Points=2", "1=" + StoredPoint()});
        if (OneIn(3)) std::shuffle(blocks.begin() + (OneIn(2) ? 0 : 1), blocks.end(), m_rng);

        const std::vector<QByteArray> breaks{"\r\n", "\n", "\r"};
        const int style = Below(4);  // one kind of line break, or a mix
        auto lineBreak = [&] { return style < 3 ? breaks[std::size_t(style)] : Pick(breaks); };
        QByteArray d;
        if (OneIn(5)) d += "Lines=3" + lineBreak();  // a key before any section
        for (const Block& b : blocks) {
            d += lineBreak();
            for (const QByteArray& l : b) {
                d += l + lineBreak();
                if (OneIn(20)) d += Pick<QByteArray>({"; a comment", "no key here", "", "   ", "=5", "[", "]x[y"}) + lineBreak();
            }
        }
        d += lineBreak() + "File Created - 21/12/2023";
        // Damage of the whole file: cut short, a NUL or another byte put in.
        if (OneIn(6)) d.truncate(Below(int(d.size()) + 1));
        if (OneIn(8)) d.insert(Below(int(d.size()) + 1), '\0');
        if (OneIn(10) && !d.isEmpty()) d[Below(int(d.size()))] = char(m_rng());
        return d;
    }

    std::mt19937& Rng() { return m_rng; }

private:
    std::mt19937 m_rng;
};

}  // namespace

TEST(DocumentReader, RandomDamagedDocumentsReadAsTheINIRoutinesReadThem) {
    DocumentFolder folder;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        SCOPED_TRACE(seed);
        Maker make(seed);
        ExpectReadAsByKey(folder, make.Document());
        if (::testing::Test::HasFailure()) break;
    }
}

// The damaged documents of the other tests and the fuzz harness's seeds.
TEST(DocumentReader, TheDocumentFixturesReadAsTheINIRoutinesReadThem) {
    DocumentFolder folder;
    int files = 0;
    for (const QString& where : {TestDataPath(QStringLiteral("documents")),
                                 QStringLiteral(DOTWISE_SOURCE_DIR "/fuzz/corpus/document")}) {
        const QDir dir(where);
        for (const QString& name : dir.entryList({QStringLiteral("*.crd")}, QDir::Files)) {
            SCOPED_TRACE(name.toStdString());
            QFile f(dir.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            ExpectReadAsByKey(folder, f.readAll());
            ++files;
        }
    }
    EXPECT_GE(files, 40);
}

namespace {

QByteArray Point(int x, int y) { return FileIObas::ScrambleText(QByteArray::number(x) + ',' + QByteArray::number(y)); }

const QByteArray SoundDocument = "\r\n[Axis]\r\nXmax=20\r\nXmin=-20\r\nYmax=10\r\nYmin=-10\r\nLines=2\r\n\r\n[line1]\r\n"
                                 "Points=2\r\n1=" + Point(3, 4) + "\r\n2=" + Point(-2, 7) +
                                 "\r\n\r\n[line2]\r\nPoints=1\r\n1=" + Point(5, 5) + "\r\n\r\nFile Created - 21/12/2023";

// count sections of one key each, which the INI layer indexes as two entries apiece.
QByteArray Notes(int count) {
    QByteArray d;
    d.reserve(qsizetype(count) * 16);
    for (int i = 1; i <= count; ++i) d += "[n" + QByteArray::number(i) + "]\r\nk=x\r\n";
    return d;
}

// Comment lines up to size bytes in all.
void PadTo(QByteArray& d, qsizetype size) {
    const QByteArray line = "; " + QByteArray(76, '-') + "\r\n";
    while (size - d.size() > 2 * line.size()) d += line;
    const qsizetype rest = size - d.size();
    if (rest >= 3) d += ';' + QByteArray(rest - 3, '-') + "\r\n";
}

}  // namespace

// The INI layer's limits (16 MiB, 262144 sections and keys) cut a document
// where lookups stop seeing it, whichever way the cut falls: a document
// with more key lines than entries (repeated keys count once) goes through
// the layer's own index to learn how far it reaches.
TEST(DocumentReader, DocumentsAtTheINILimitsReadAsTheINIRoutinesReadThem) {
    static_assert(IniFile::MaxEntries == 262144 && IniFile::MaxReadBytes == 16 * 1024 * 1024);
    const int half = IniFile::MaxEntries / 2;
    std::mt19937 rng(3);
    auto repeatedKeys = [&](int count, bool shuffled) {
        QByteArray d = "\r\n[line1]\r\nPoints=40\r\n";
        std::vector<int> keys;
        for (int i = 0; i < count; ++i) keys.push_back(1 + i % 40);
        if (shuffled) std::shuffle(keys.begin(), keys.end(), rng);
        for (const int k : keys) d += QByteArray::number(k) + '=' + Point(k, int(rng() % 100)) + "\r\n";
        return d;
    };
    const struct {
        const char* name;
        std::function<QByteArray()> make;
    } cases[] = {
        {"the document after the entries", [&] { return Notes(half) + SoundDocument; }},
        {"the index full within line 1", [&] { return Notes(half - 2) + SoundDocument; }},
        {"the index full within line 2", [&] { return Notes(half - 6) + SoundDocument; }},
        {"the document, then more entries", [&] { return SoundDocument + "\r\n" + Notes(half + 10); }},
        {"more key lines than entries, all repeated", [&] { return SoundDocument + repeatedKeys(IniFile::MaxEntries + 50, false); }},
        {"repeated keys out of order past the limit", [&] { return Notes(half - 30) + repeatedKeys(IniFile::MaxEntries, true) + SoundDocument; }},
        {"unique keys of many lines past the limit", [&] {
             QByteArray d = "\r\n[Axis]\r\nLines=32767\r\n";
             for (int i = 1; i <= 32767; ++i) {
                 d += "[line" + QByteArray::number(i) + "]\r\nPoints=9\r\n";
                 for (int j = 9; j >= 1; --j) d += QByteArray::number(j) + '=' + Point(i % 50, j) + "\r\n";
             }
             return d;
         }},
        {"the document past 16 MiB", [&] {
             QByteArray d;
             PadTo(d, IniFile::MaxReadBytes + 100);
             return d + SoundDocument;
         }},
        {"a point cut by the 16 MiB", [&] {
             QByteArray d = "\r\n[Axis]\r\nLines=1\r\n[line1]\r\nPoints=2\r\n1=" + Point(3, 4) + "\r\n";
             PadTo(d, IniFile::MaxReadBytes - 6 - 2);
             d += "2=" + FileIObas::ScrambleText(QByteArray("12.5,37")) + "\r\n";
             PadTo(d, IniFile::MaxReadBytes + 1000);
             return d;
         }},
        {"exactly 16 MiB", [&] {
             QByteArray d = SoundDocument + "\r\n";
             PadTo(d, IniFile::MaxReadBytes);
             return d;
         }},
    };
    DocumentFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.Put(c.make());
        ExpectSameReadings(path, {997});
    }
}

TEST(DocumentReader, FilesThatAreNoDocumentReadAsAnEmptyPicture) {
    QTemporaryDir dir;
    for (const QString& path : {dir.filePath(QStringLiteral("missing.crd")), dir.path(), QString()}) {
        SCOPED_TRACE(path.toStdString());
        const CoordinateDocument::Contents c = CoordinateDocument::Read(path);
        ExpectSameReadings(path, {1});
        EXPECT_EQ(LineCount(c.lines), 0);
        EXPECT_EQ(c.axis.Xmin, QStringLiteral("-50"));
        EXPECT_EQ(c.unreadEntries, 0);
    }
}

// ---- The writer ---------------------------------------------------------------

TEST(DocumentWriter, RandomPicturesAreWrittenByteForByteAsTheTextsAppended) {
    std::mt19937 rng(11);
    auto below = [&](int n) { return int(rng() % unsigned(n)); };
    auto value = [&]() -> float {
        switch (below(7)) {
        case 0: return std::bit_cast<float>(std::uint32_t(rng()));  // any float, NaN and infinity too
        case 1: return float(below(2001) - 1000) / 10;
        case 2: return float(below(2001) - 1000) / 20 + 0.05f;
        case 3: return std::uniform_real_distribution<float>(-100, 100)(rng);
        case 4: return float(below(40000000) - 20000000);  // whole, past seven digits too
        case 5: return below(2) ? -0.0f : 0.0f;
        default: return std::uniform_real_distribution<float>(-1e-3f, 1e-3f)(rng);
        }
    };
    const QStringList axisTexts{"-50", "50", "", "-100", "7.25", "abcdefgh", QString::fromUtf8("\xc3\xa9-5"), QString::fromUtf8("\xe2\x82\xac")};
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        AxisTexts axis;
        axis.Xmin = axisTexts[below(int(axisTexts.size()))];
        axis.Ymin = axisTexts[below(int(axisTexts.size()))];
        axis.Xmax = axisTexts[below(int(axisTexts.size()))];
        axis.Ymax = axisTexts[below(int(axisTexts.size()))];
        LineList lines = EmptyLines();
        const int n = round % 50 == 0 ? 120 : below(12);
        for (int i = 0; i < n; ++i) {
            lines.push_back(Line{});
            const int m = round % 37 == 0 && i == 0 ? 1234 : below(4) == 0 ? 0 : below(30);
            for (int j = 0; j < m; ++j) lines.back().AddPoint(0, 0, value(), value());
        }
        const QByteArray date = below(2) ? QByteArray("21/12/2023") : QByteArray("01.02.0999");
        const QByteArray want = DocumentReference::Write(axis, lines, date);
        ASSERT_EQ(CoordinateDocument::Write(axis, lines, date), want);
        // The flat values the recovery file is written from give the same bytes.
        ASSERT_EQ(CoordinateDocument::Write(PictureValues::Of(axis, lines), date), want);
        // So do parts of a few entries each, written side by side, whatever
        // the heads and points their borders fall between.
        const int perTask = 1 + below(9);
        SCOPED_TRACE(perTask);
        ASSERT_EQ(CoordinateDocument::Write(axis, lines, date, perTask), want);
        ASSERT_EQ(CoordinateDocument::Write(PictureValues::Of(axis, lines), date, perTask), want);
    }
    // Line and point numbers as they grow a digit, also where a part begins.
    LineList lines = EmptyLines();
    for (int i = 0; i < 1001; ++i) lines.push_back(Line{});
    for (int j = 0; j < 10001; ++j) lines[1000].AddPoint(0, 0, float(j) / 4, -float(j) / 8);
    const QByteArray want = DocumentReference::Write(AxisTexts{}, lines, "x");
    EXPECT_EQ(CoordinateDocument::Write(AxisTexts{}, lines, "x"), want);
    for (const int perTask : {1, 9, 10, 99, 100, 1000, 1001, 1002})
        EXPECT_EQ(CoordinateDocument::Write(AxisTexts{}, lines, "x", perTask), want) << perTask;
    // The largest picture, in lines of every length, as the program writes it.
    std::mt19937 sizes(5);
    LineList large = EmptyLines();
    for (int left = MaxPoints; left > 0;) {
        const int m = std::min(left, sizes() % 4 == 0 ? int(sizes() % 3000) : int(sizes() % 5));
        large.push_back(Line{});
        for (int j = 0; j < m; ++j) large.back().AddPoint(0, 0, float(left - j) / 16, float(j) / 3);
        left -= m;
    }
    EXPECT_EQ(CoordinateDocument::Write(AxisTexts{}, large, "x"), DocumentReference::Write(AxisTexts{}, large, "x"));
}
