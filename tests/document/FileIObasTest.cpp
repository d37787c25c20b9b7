/*
 * Checks the helpers behind opening and saving files: scrambling a point's text, asking for a file
 * name, completing its extension, testing for existence and replacing a file's contents.
 * Scrambling is compared with fixed bytes and then undone again. The dialogs run against a
 * ScriptedPrompt that holds the answer before the call and the request after it. Disk tests work
 * in a temporary folder of their own, write the old file with the very function under test, and
 * then look at bytes, permissions and the folder's listing. Tests that change the creation mask or
 * the file-size limit put it back before they check results.
 */
#include "document/FileIObas.h"

#include "model/CoordinatesMod.h"
#include "platform/Prompt.h"
#include "support/FailingTarget.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace FileIObas;

namespace {

// Taking int lets the callers list codes such as 0xb1 in braces; as char they would be a narrowing
// error where char is signed.
QByteArray Bytes(std::initializer_list<int> codes) {
    QByteArray b;
    for (int c : codes) b.append(char(c));
    return b;
}

// The permission bits of a file (0 when there is none).
unsigned ModeOf(const QString& path) {
    // The word struct is needed here because the function stat hides the type of the same name.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    // The mask drops the file type: a regular file with st_mode 0100604 gives 0604.
    return st.st_mode & 07777;
}

}  // namespace

// The stored form of a point is part of the document format: documents saved
// once must open forever. These bytes pin the key, the generator and its start.
TEST(ScrambleText, StoredBytesOfKnownPointsNeverChange) {
    // The first case by hand: "3,4" is 33 2c 34, the stream begins 82 a4 96, and combining them by
    // exclusive or gives b1 88 a2.
    const struct {
        QByteArray plain;
        QByteArray stored;
    } cases[] = {
        {"3,4", Bytes({0xb1, 0x88, 0xa2})},
        {"-2,7.5", Bytes({0xaf, 0x96, 0xba, 0xa5, 0x83, 0xab})},
    };
    // Both directions are checked, since old documents depend on reading as well as on writing;
    // hex makes a mismatch readable in the test's output.
    for (const auto& c : cases) {
        EXPECT_EQ(ScrambleText(c.plain).toHex(), c.stored.toHex()) << c.plain.constData();
        EXPECT_EQ(ScrambleText(c.stored), c.plain);
    }
    // The stream is checked apart from any text, so a change of generator shows here even past the
    // six bytes that the longer case uses.
    EXPECT_EQ(ScrambleStream(16).toHex(), QByteArray("82a49692ad9ec0b3e190a4b4e59ea086"));
    EXPECT_EQ(QByteArray(ScrambleKey).size(), ScrambleKeyLength);
}

// The runs of 49, 63, 64, 65 and 200 equal characters go well beyond a normal point, so the stream
// is also tried on long texts and on both sides of 64 bytes.
TEST(ScrambleText, IsItsOwnInverseAndKeepsPlainPointsInTheHighHalf) {
    // Every plain point byte is below 128, so every stored byte is 128..255:
    // never a line break, "=", a blank, a quote or a zero byte.
    const QByteArray plains[] = {"0", "12.5,-3", "-0.1,0.5", "-1234567,7654321", "-99.99999,-99.99999",
                                 QByteArray(49, '7'), QByteArray(63, '-'), QByteArray(64, '1'), QByteArray(65, '9'),
                                 QByteArray(200, '.')};
    for (const QByteArray& plain : plains) {
        const QByteArray stored = ScrambleText(plain);
        ASSERT_EQ(stored.size(), plain.size());
        // Without the cast a signed char would make 0xb1 negative, and the comparison with 128
        // would fail for a correct byte.
        for (char c : stored) EXPECT_GE(static_cast<unsigned char>(c), 128) << plain.constData();
        EXPECT_EQ(ScrambleText(stored), plain);
        // The stream ScrambleText uses is the one the generator makes from its reset.
        QByteArray direct = plain;
        // Asking for exactly the text's length gives one stream byte per character. Each text
        // starts the stream anew, so a point's stored form does not depend on the points scrambled
        // before it.
        const QByteArray k = ScrambleStream(plain.size());
        for (qsizetype i = 0; i < direct.size(); ++i) direct[i] = char(direct[i] ^ k[i]);
        EXPECT_EQ(stored, direct) << plain.size();
    }
    // The text form works on single-byte characters, as the INI reader gives them.
    const QString stored = ScrambleText(QStringLiteral("-2,7.5"));
    // Stored characters lie in U+0080 to U+00FF, so Latin-1 gives one byte for each; UTF-8 would
    // give two and break the comparison.
    EXPECT_EQ(stored.toLatin1(), Bytes({0xaf, 0x96, 0xba, 0xa5, 0x83, 0xab}));
    EXPECT_EQ(ScrambleText(stored), QStringLiteral("-2,7.5"));
    EXPECT_TRUE(ScrambleText(QByteArray()).isEmpty());
}

// Callers differ in title, filters and whether they save; the folder and the option flags are the
// same for the four.
TEST(ShowFileDialog, TheFourCallersAskWithTheirTitlesAndFilters) {
    const QString appDir = QStringLiteral("/tmp/dotwise-app/");
    const struct {
        const DialogCaller& caller;
        bool save;
        const char* title;
        QList<std::pair<const char*, const char*>> filters;  // description, pattern
    } cases[] = {
        {OpenCoordinatesDialog, false, " Selec the coordinates file to open :", {{"Coordinate file (*.crd)", "*.crd"}}},
        {SaveCoordinatesDialog, true, " Save coordinates as:", {{"Coordinate file (*.crd)", "*.crd"}}},
        {ExportTextDialog, true, " Export to :", {{"Text file (*.txt)", "*.txt"}}},
        // The classic three first, then every kind the picture reader takes.
        {LoadPictureDialog,
         false,
         " Select a picture to open:",
         {{"Picture (*.bmp;*.jpg;*.gif)", "*.bmp;*.jpg;*.gif"},
          {"All pictures (*.bmp *.jpg *.jpeg *.gif *.png *.webp *.tif *.tiff)",
           "*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.webp;*.tif;*.tiff"}}},
    };
    for (const auto& c : cases) {
        // A new prompt for each case keeps the record at one dialog, so index 0 below is this
        // case's request.
        ScriptedPrompt prompt;
        prompt.QueueFile(QStringLiteral("/tmp/dotwise-app/pic"), QStringLiteral("pic"));
        const FileDialogResult r = ShowCallerDialog(nullptr, c.caller, appDir);
        EXPECT_TRUE(r.confirmed);
        // The picked name comes back as it was, without ".crd" or ".txt", even from a save dialog;
        // adding one is WithExtension's work.
        EXPECT_EQ(r.path, QStringLiteral("/tmp/dotwise-app/pic"));
        EXPECT_EQ(r.fileTitle, QStringLiteral("pic"));
        ASSERT_EQ(prompt.FileDialogs().size(), 1);
        const FileDialogRequest& req = prompt.FileDialogs()[0].dialog;
        EXPECT_EQ(req.save, c.save) << c.title;
        EXPECT_EQ(req.title, QString::fromLatin1(c.title));
        EXPECT_EQ(req.initialFolder, QStringLiteral("/tmp/dotwise-app/"));
        // Stops the test before the loop indexes a list of another length.
        ASSERT_EQ(req.filters.size(), c.filters.size());
        for (qsizetype i = 0; i < c.filters.size(); ++i) {
            EXPECT_EQ(req.filters[i].description, QString::fromLatin1(c.filters[i].first));
            EXPECT_EQ(req.filters[i].pattern, QString::fromLatin1(c.filters[i].second));
        }
        EXPECT_EQ(req.options, OFN_Explorer | OFN_PathMustExist | OFN_FileMustExist | OFN_HideReadOnly);
    }
}

TEST(ShowFileDialog, CancelReturnsNothing) {
    ScriptedPrompt prompt;
    prompt.QueueCancel();
    // Options of 0 still reach the dialog as OFN_HideReadOnly, which ShowFileDialog adds by
    // itself.
    const FileDialogResult r = ShowFileDialog(nullptr, QString(), QStringLiteral(" t"), {}, 0, false);
    EXPECT_FALSE(r.confirmed);
    EXPECT_TRUE(r.path.isEmpty());
    EXPECT_TRUE(r.fileTitle.isEmpty());
    // A cancelled dialog is recorded too, so its request can be examined.
    ASSERT_EQ(prompt.FileDialogs().size(), 1);
    EXPECT_EQ(prompt.FileDialogs()[0].dialog.options, int(OFN_HideReadOnly));
}

TEST(FileExists, OnlyNoSuchFileCountsAsMissing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("there.crd"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(FileExists(QString()));
    EXPECT_TRUE(FileExists(file));
    // A folder counts as existing, so a true result does not mean that the path can be opened as a
    // file.
    EXPECT_TRUE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(dir.filePath(QStringLiteral("missing.crd"))));
    EXPECT_FALSE(FileExists(dir.filePath(QStringLiteral("nodir/missing.crd"))));
    // Here the system reports "not a directory" instead of "no such file", and that has to count
    // as missing as well.
    EXPECT_FALSE(FileExists(file + QStringLiteral("/below-a-file")));
}

// The comparison minds case and includes the dot: "PIC.CRD" becomes "PIC.CRD.crd", and "crd"
// becomes "crd.crd". An extension in the middle, as in "b.crd.txt", does not count.
TEST(WithExtension, AppendsUnlessTheExactExtensionEndsThePath) {
    const struct {
        const char* path;
        const char* ext;
        const char* expected;
    } cases[] = {
        {"pic", ".crd", "pic.crd"},         {"pic.crd", ".crd", "pic.crd"},
        {"PIC.CRD", ".crd", "PIC.CRD.crd"}, {"out", ".txt", "out.txt"},
        {"OUT.TXT", ".txt", "OUT.TXT.txt"}, {"/a/b.crd.txt", ".crd", "/a/b.crd.txt.crd"},
        {"crd", ".crd", "crd.crd"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithExtension(QString::fromLatin1(c.path), QString::fromLatin1(c.ext)),
                  QString::fromLatin1(c.expected));
}

TEST(WriteFileAtomically, ReplacesTheWholeFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.crd"));
    QString error;
    ASSERT_TRUE(WriteFileAtomically(file, QByteArray("a much longer first content\r\n"), &error)) << error.toStdString();
    ASSERT_TRUE(WriteFileAtomically(file, QByteArray("short"), &error));
    // The second content is shorter on purpose: a write over the old bytes without cutting the
    // file would leave the first one's tail.
    EXPECT_EQ(FileBytesOf(file), QByteArray("short"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.crd")});
}

// Replacing a file by renaming a new one over it would turn a link into a plain file and lose the
// old mode, so both need care in WriteFileAtomically.
TEST(WriteFileAtomically, ALinkStaysALinkAndAReplacedFileKeepsItsPermissions) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QString target = dir.filePath(QStringLiteral("sub/target.crd"));
    const QString link = dir.filePath(QStringLiteral("link.crd"));
    ASSERT_TRUE(WriteFileAtomically(target, "old", nullptr));
    // A link relative to its own folder, as a user makes one.
    ASSERT_EQ(::symlink("sub/target.crd", QFile::encodeName(link).constData()), 0);
    // 0604 is a mode that the usual creation masks do not produce, so finding it afterwards shows
    // that it was carried over.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0604), 0);

    QString error;
    ASSERT_TRUE(WriteFileAtomically(link, "new through the link", &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(FileBytesOf(target), QByteArray("new through the link"));
    EXPECT_EQ(ModeOf(target), 0604u);
    // Hidden entries are listed too, so a temporary file left beside the link's target would show
    // even with a leading dot.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("sub"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("target.crd")});

    // A new file gets what the user's creation mask leaves of read and write for all.
    const mode_t saved = ::umask(027);
    // The result is kept and checked later because a failed ASSERT leaves the test at once, and
    // the mask would then stay changed for the whole process.
    const bool written = WriteFileAtomically(dir.filePath(QStringLiteral("new.crd")), "x", nullptr);
    ::umask(saved);
    ASSERT_TRUE(written);
    // 0666 without the bits of 027 is 0640.
    EXPECT_EQ(ModeOf(dir.filePath(QStringLiteral("new.crd"))), 0640u);
}

TEST(WriteFileAtomically, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.crd"));
    const QByteArray old("\r\n[Axis]\r\nXmax=50");
    ASSERT_TRUE(WriteFileAtomically(file, old, nullptr));

    // No folder to write into.
    QString error;
    // Missing parent folders are an error; they are not created.
    EXPECT_FALSE(WriteFileAtomically(dir.filePath(QStringLiteral("no/such/folder.crd")), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    // The target is a folder.
    error.clear();
    EXPECT_FALSE(WriteFileAtomically(dir.path(), "x", &error));
    EXPECT_FALSE(error.isEmpty());

    // The disk fills up half way: the file-size limit stops the write.
    FileSizeLimit full(4096);
    // Without the limit in force both writes below would succeed, and their failures would mean
    // nothing.
    ASSERT_TRUE(full.Set());
    // A large write and a small one (which a buffered file would only cut
    // short at its commit, without an error).
    QString errors[2];
    // Both sizes exceed the 4096-byte limit, the small one by 904 bytes. Elements in braces are
    // evaluated in order, and each call has its own error text, so one failure cannot hide the
    // other's missing message.
    const bool written[2] = {WriteFileAtomically(file, QByteArray(100000, 'x'), &errors[0]),
                             WriteFileAtomically(file, QByteArray(5000, 'x'), &errors[1])};
    // Lifted before the checks, so that none of them runs under the limit.
    full.Lift();
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(written[i]) << i;
        EXPECT_FALSE(errors[i].isEmpty()) << i;
    }
    // After both failures the old bytes are still whole, so the new content cannot have been
    // written straight into the file.
    EXPECT_EQ(FileBytesOf(file), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.crd")});
}
