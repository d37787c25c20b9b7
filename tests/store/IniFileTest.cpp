/*
 * Checks INI lookup and editing on byte arrays in memory, without touching a file on disk. Tables
 * of cases feed Find, which returns a value or nothing, and WithValue, which returns the whole
 * edited text; each edited text then goes back through Find. The remaining tests cover the
 * conversion of text to bytes and the limits on value length, name length and number of entries.
 */
#include "store/IniFile.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct FindCase {
    const char* what;
    QByteArray file;
    const char* section;
    const char* key;
    // nullopt means the key was not found, which differs from a key found with an empty value.
    std::optional<QByteArray> expected;
};

// Copies up to the first zero byte, so the case texts can hold bytes 128 to 255 but no zero.
QByteArray B(const char* s) { return QByteArray(s); }

}  // namespace

TEST(IniFile, FindsValuesByTheFileRules) {
    // Sections and keys match without regard to case, and a section that is opened again carries
    // on. With [S] a=1, [T] b=0, [s] b=2, looking up b in S gives 2: the 0 belongs to T, and [s]
    // is S again.
    const FindCase cases[] = {
        {"plain", B("\r\n[Settings]\r\nXmin=-100\r\n"), "Settings", "Xmin", B("-100")},
        {"names in other case", B("[settings]\r\nxmin=5"), "SETTINGS", "XMIN", B("5")},
        {"Latin-1 capitals match", B("[\xc4rger]\r\n\xe9t\xc9=1"), "\xe4RGER", "\xc9T\xe9", B("1")},
        {"blanks around value", B("[S]\r\nk =  1 \t\r\n"), "S", "k", B("1")},
        {"blanks around key and header", B("  [ S ]  \r\n \tk\t = v"), "S", "k", B("v")},
        {"value after the first =", B("[S]\r\nk=a=b"), "S", "k", B("a=b")},
        {"empty value is found", B("[S]\r\nk=\r\n"), "S", "k", B("")},
        {"LF line ends", B("[S]\nk=1\nj=2"), "S", "j", B("2")},
        {"CR line ends", B("[S]\rk=1\rj=2\r"), "S", "j", B("2")},
        {"mixed line ends", B("[A]\r\na=1\n[S]\rj=3\r\n"), "S", "j", B("3")},
        {"bytes 128..255 kept", B("[line1]\r\n1=\x80\xff\xa0\xe9\xc4"), "line1", "1", B("\x80\xff\xa0\xe9\xc4")},
        {"first of two keys", B("[S]\r\nk=1\r\nK=2"), "S", "k", B("1")},
        {"section given twice is one", B("[S]\r\na=1\r\n[T]\r\nb=0\r\n[s]\r\nb=2"), "S", "b", B("2")},
        {"line without = ignored", B("[S]\r\njunk\r\nk=1"), "S", "k", B("1")},
        {"missing file text", B(""), "S", "k", std::nullopt},
        {"missing section", B("[A]\r\nk=1"), "S", "k", std::nullopt},
        {"missing key", B("[S]\r\nj=1"), "S", "k", std::nullopt},
        {"key of another section", B("[A]\r\nk=1\r\n[B]\r\nj=2"), "B", "k", std::nullopt},
        {"key before any section", B("k=1\r\n[S]\r\n"), "S", "k", std::nullopt},
        {"unclosed header is no section", B("[S\r\nk=1"), "S", "k", std::nullopt},
        {"prefix of a key", B("[S]\r\nkey=1"), "S", "k", std::nullopt},
    };
    for (const FindCase& c : cases) {
        // Every case fails on the same line below, so the trace names the one at fault.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IniFile::Find(c.file, c.section, c.key), c.expected);
    }
}

namespace {
struct WriteCase {
    const char* what;
    QByteArray before;
    const char* section;
    const char* key;
    QByteArray value;
    QByteArray after;
};
}  // namespace

TEST(IniFile, WritesInPlaceAppendsToSectionAddsSectionAndKeepsOtherBytes) {
    // A replacement keeps the line up to its = and drops the blanks around the old value: "XMAX =
    // 50  " set to 7 becomes "XMAX =7". An added key goes straight after the section's last entry,
    // before any blank lines. Added breaks are CR LF even in a CR file, and a last line without a
    // break leaves the new last line without one too.
    const WriteCase cases[] = {
        {"replace in place", B("\r\n[Axis]\r\nXmax=50\r\nXmin=-50\r\n"), "Axis", "Xmax", B("10"),
         B("\r\n[Axis]\r\nXmax=10\r\nXmin=-50\r\n")},
        {"replace keeps the file's key and line ends", B("[s]\nXMAX = 50  \nz=1"), "S", "xmax", B("7"),
         B("[s]\nXMAX =7\nz=1")},
        {"replace in the right section", B("[A]\r\nk=1\r\n[B]\r\nk=2\r\n"), "B", "k", B("3"),
         B("[A]\r\nk=1\r\n[B]\r\nk=3\r\n")},
        {"append at end of section", B("[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n"), "A", "c", B("3"),
         B("[A]\r\na=1\r\nc=3\r\n\r\n[B]\r\nb=2\r\n")},
        {"append to last section without final break", B("[A]\r\na=1"), "A", "c", B("3"), B("[A]\r\na=1\r\nc=3")},
        {"append after a bare header", B("[A]"), "a", "k", B("v"), B("[A]\r\nk=v")},
        {"append in a CR file", B("[A]\ra=1\r"), "A", "b", B("2"), B("[A]\ra=1\rb=2\r\n")},
        {"new section at end", B("[A]\r\na=1\r\n"), "B", "b", B("2"), B("[A]\r\na=1\r\n[B]\r\nb=2\r\n")},
        {"new section after an open last line", B("[A]\r\na=1"), "B", "b", B("2"), B("[A]\r\na=1\r\n[B]\r\nb=2")},
        {"new file", B(""), "Settings", "Xmin", B("-50"), B("[Settings]\r\nXmin=-50\r\n")},
        {"scrambled bytes of other lines kept", B("[line1]\r\n1=\x80\xff\xa0\r\n"), "line1", "Points", B("1"),
         B("[line1]\r\n1=\x80\xff\xa0\r\nPoints=1\r\n")},
        {"value with high bytes", B("[S]\r\nk=1\r\n"), "S", "k", B("\xe9\x80"), B("[S]\r\nk=\xe9\x80\r\n")},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray after = IniFile::WithValue(c.before, c.section, c.key, c.value);
        EXPECT_EQ(after, c.after);
        // What was written must be found again under the names used to write it, even where the
        // file spells them in another case.
        EXPECT_EQ(IniFile::Find(after, c.section, c.key), c.value);
    }
}

TEST(IniFile, ToBytesRefusesCharactersAboveLatin1) {
    // Byte 255 is the last Latin-1 character, so it still converts.
    EXPECT_EQ(IniFile::ToBytes(QString::fromLatin1("a\xff")), QByteArray("a\xff"));
    EXPECT_EQ(IniFile::ToBytes(QStringLiteral("a\u20ac")), std::nullopt);
}

TEST(IniFile, LongValuesAreCutAndLongNamesNeverMatch) {
    const QByteArray longValue(IniFile::MaxValueBytes + 100, 'v');
    const QByteArray longName(IniFile::MaxNameBytes + 1, 'n');
    // The long name serves once as a key and once as a section header, so both kinds of name are
    // tried.
    const QByteArray file = "[S]\r\nbig=" + longValue + "\r\n" + longName + "=1\r\n[" + longName + "]\r\nk=2\r\n";
    // A value that is too long is still found, cut to its first MaxValueBytes bytes.
    EXPECT_EQ(IniFile::Find(file, "S", "big"), longValue.left(IniFile::MaxValueBytes));
    EXPECT_EQ(IniFile::Find(file, "S", longName), std::nullopt);
    EXPECT_EQ(IniFile::Find(file, longName, "k"), std::nullopt);
}

TEST(IniFile, StopsIndexingAfterTheEntryLimit) {
    QByteArray file = "[S]\n";
    for (int i = 1; i <= IniFile::MaxEntries + 10; ++i) file += QByteArray::number(i) + "=x\n";
    EXPECT_EQ(IniFile::Find(file, "S", "1"), QByteArray("x"));
    // The section header takes one entry itself, so key number MaxEntries - 1 is the last that
    // fits.
    EXPECT_EQ(IniFile::Find(file, "S", QByteArray::number(IniFile::MaxEntries - 1)), QByteArray("x"));
    EXPECT_EQ(IniFile::Find(file, "S", QByteArray::number(IniFile::MaxEntries + 5)), std::nullopt);
}
