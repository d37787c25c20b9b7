// The program started as a user starts it from a script, with no display:
// the commands choose the offscreen platform themselves, read no settings
// file, write nothing but the files asked for, and end with the exit status
// that says how it went.
#include "document/CoordinateDocument.h"
#include "support/Pictures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cmath>

namespace {

// A black disc of radius 50 on a white 200 x 160 picture.
QImage Disc() {
    QImage disc(200, 160, QImage::Format_RGB32);
    disc.fill(Qt::white);
    for (int y = 0; y < disc.height(); ++y)
        for (int x = 0; x < disc.width(); ++x)
            if (std::hypot(x - 100, y - 80) < 50) disc.setPixel(x, y, qRgb(0, 0, 0));
    return disc;
}

// Every file and folder below root, as paths relative to it.
QStringList Tree(const QString& root) {
    QStringList all;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) all << QDir(root).relativeFilePath(it.next());
    all.sort();
    return all;
}

struct Ran {
    int status = -1;
    QByteArray out, err;
};

class CommandLineProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* d : {"bin", "home", "run", "tmp", "work"}) ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromLatin1(d)));
        QFile::setPermissions(Path("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The program beside a settings file of its own, as a portable copy
        // keeps it: the commands must not read it.
        program = Path("bin/dotwise");
        ASSERT_TRUE(QFile::copy(QStringLiteral(DOTWISE_BUILD_DIR "/dotwise"), program));
        // A copy carries its picture tracer beside it.
        tracer = Path("bin/") + QFileInfo(QStringLiteral(DOTWISE_TRACE_MODULE)).fileName();
        ASSERT_TRUE(QFile::copy(QStringLiteral(DOTWISE_TRACE_MODULE), tracer));
        ASSERT_TRUE(WriteWholeFile(Path("bin/Dotwise.ini"),
                               "[Settings]\r\nPointTolerance=0\r\nXmin=-10\r\nXmax=10\r\nYmin=-10\r\nYmax=10\r\n"
                               "[Worksheet]\r\nTitle=Secret heading\r\nLevel=10\r\nPages=key\r\n"));
        settingsBytes = WholeFile(Path("bin/Dotwise.ini"));
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // The program in the work folder, with no display and a fresh home; in
    // a session with its runtime folder, or without one (a cron job), its
    // temporary folder a fresh one.
    Ran Start(const QStringList& args, bool session = true, const QString& standardOutput = QString(),
              int timeoutMs = 120000, const QList<std::pair<const char*, const char*>>& more = {}) const {
        QProcess p;
        if (!standardOutput.isEmpty()) p.setStandardOutputFile(standardOutput);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                              "XDG_DATA_HOME", "XDG_STATE_HOME", "QT_LOGGING_RULES"})
            env.remove(QString::fromLatin1(v));
        // A platform that needs a display: the commands must not take it.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("HOME"), Path("home"));
        // The messages in English, whatever language the suite runs in.
        env.remove(QStringLiteral("LANGUAGE"));
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Path("run"));
        if (!session) env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.insert(QStringLiteral("TMPDIR"), Path("tmp"));
        for (const auto& [name, value] : more) {
            if (value)
                env.insert(QLatin1String(name), QLatin1String(value));
            else
                env.remove(QLatin1String(name));
        }
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(Path("work"));
        p.start(program, args);
        Ran r;
        if (!p.waitForFinished(timeoutMs)) {
            p.kill();
            p.waitForFinished();
            return r;
        }
        r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

    QTemporaryDir dir;
    QString program;
    QString tracer;
    QByteArray settingsBytes;
};

TEST_F(CommandLineProcessTest, WithoutADisplayTheCommandsWriteWhatIsAskedAndNothingElse) {
    ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("documents/sound.crd")), Path("work/sound.crd")));
    ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("documents/truncated.crd")), Path("work/broken.crd")));
    ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("pictures/hugeclaim.jpg")), Path("work/cut.jpg")));
    ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("pictures/badcrc.png")), Path("work/flipped.png")));
    ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("pictures/truncated.tif")), Path("work/short.tif")));
    ASSERT_TRUE(Disc().save(Path("work/disc.png")));
    const QStringList home = Tree(Path("home")), bin = Tree(Path("bin"));

    const Ran text = Start({QStringLiteral("--export-text"), QStringLiteral("sound.txt"), QStringLiteral("sound.crd")});
    EXPECT_EQ(text.status, 0) << text.err.constData();
    EXPECT_TRUE(WholeFile(Path("work/sound.txt")).startsWith("\r\nDraw x-axis from -50 to 50\r\n"));

    const Ran sheets = Start({QStringLiteral("--export-worksheet"), QStringLiteral("sheets/"), QStringLiteral("sound.crd"),
                              QStringLiteral("broken.crd")});
    EXPECT_EQ(sheets.status, 1);
    EXPECT_TRUE(WholeFile(Path("work/sheets/sound.pdf")).startsWith("%PDF-"));
    EXPECT_TRUE(sheets.err.startsWith("dotwise: broken.crd: ")) << sheets.err.constData();
    EXPECT_EQ(sheets.err.count('\n'), 2) << sheets.err.constData();  // the file, then the count; no progress
    // The worksheet dialog's choices in the settings file are not the command line's.
    const auto words = RunTool(QStringLiteral("pdftotext"), {Path("work/sheets/sound.pdf"), QStringLiteral("-")});
    ASSERT_TRUE(words.has_value());
    EXPECT_FALSE(words->contains("Secret heading"));
    EXPECT_TRUE(words->contains("Mystery picture"));

    const Ran image = Start({QStringLiteral("--export-image"), QStringLiteral("sound.png"), QStringLiteral("sound.crd")});
    EXPECT_EQ(image.status, 0) << image.err.constData();
    EXPECT_EQ(DecodedPng(WholeFile(Path("work/sound.png"))).size(), QSize(508, 479));

    // Damaged pictures among sound ones: one line each, and the count; the
    // decoders' own complaints (that the picture passes its allocation limit,
    // a checksum that does not match, a strip cut short) are left out.
    const Ran someDots = Start({QStringLiteral("--dots"), QStringLiteral("disc.png"), QStringLiteral("cut.jpg"),
                                QStringLiteral("flipped.png"), QStringLiteral("short.tif"), QStringLiteral("dots/")});
    EXPECT_EQ(someDots.status, 1);
    QList<QByteArray> failed = someDots.err.split('\n');
    ASSERT_EQ(failed.size(), 5) << someDots.err.constData();  // three files, the count, and after the last line break
    EXPECT_TRUE(failed.takeLast().isEmpty());
    EXPECT_TRUE(failed.takeLast().startsWith("dotwise: 3 of 4 files failed")) << someDots.err.constData();
    std::sort(failed.begin(), failed.end());  // made in parallel, told as they fail
    EXPECT_EQ(failed, (QList<QByteArray>{"dotwise: cut.jpg: is too large to be decoded: its pixels would take more "
                                         "than the 256 MB a picture may take (64 megapixels, 8 bytes a pixel for a "
                                         "16-bit PNG)",
                                         "dotwise: flipped.png: could not be read as a picture: it is damaged, or it "
                                         "is not a BMP, JPEG, GIF, PNG, WebP or TIFF picture",
                                         "dotwise: short.tif: could not be read as a picture: it is damaged, or it is "
                                         "not a BMP, JPEG, GIF, PNG, WebP or TIFF picture"}))
        << someDots.err.constData();
    EXPECT_TRUE(QFile::exists(Path("work/dots/disc.crd")));

    const Ran dots = Start({QStringLiteral("--dots"), QStringLiteral("disc.png"), QStringLiteral("disc.crd")});
    EXPECT_EQ(dots.status, 0) << dots.err.constData();
    const CoordinateDocument::Contents c = CoordinateDocument::Read(Path("work/disc.crd"));
    // The settings file's axis and tolerance are not the command line's either.
    EXPECT_EQ(c.axis.Xmin, QStringLiteral("-50"));
    ASSERT_EQ(LineCount(c.lines), 1);
    for (int j = 1; j <= c.lines[1].Count(); ++j)
        EXPECT_EQ(c.lines[1].ValueX[std::size_t(j)], std::round(c.lines[1].ValueX[std::size_t(j)]));

    const Ran usage = Start({QStringLiteral("--export-text"), QStringLiteral("x.txt")});
    EXPECT_EQ(usage.status, 2);
    EXPECT_TRUE(usage.err.startsWith("dotwise: no coordinate file")) << usage.err.constData();

    // Without a runtime folder the toolkit would make one in the temporary
    // folder and say so; the command line leaves no folder and says nothing.
    const Ran noSession =
        Start({QStringLiteral("--force"), QStringLiteral("--export-text"), QStringLiteral("sound.txt"),
               QStringLiteral("sound.crd")},
              false);
    EXPECT_EQ(noSession.status, 0);
    EXPECT_TRUE(noSession.err.isEmpty()) << noSession.err.constData();

    const Ran help = Start({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: dotwise"));

    // Nothing but the files asked for.
    EXPECT_EQ(Tree(Path("work")), QStringList({"broken.crd", "cut.jpg", "disc.crd", "disc.png", "dots", "dots/disc.crd",
                                               "flipped.png", "sheets", "sheets/sound.pdf", "short.tif", "sound.crd",
                                               "sound.png", "sound.txt"}));
    EXPECT_EQ(Tree(Path("home")), home);
    EXPECT_EQ(Tree(Path("bin")), bin);
    EXPECT_EQ(WholeFile(Path("bin/Dotwise.ini")), settingsBytes);
    EXPECT_TRUE(Tree(Path("run")).isEmpty()) << Tree(Path("run")).join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(Tree(Path("tmp")).isEmpty()) << Tree(Path("tmp")).join(QLatin1Char(' ')).toStdString();
}

// A file to standard output that cannot be written there (a full disk) is
// a file not written: named with the reason, and the exit status 1.
TEST_F(CommandLineProcessTest, AFileThatStandardOutputCannotTakeIsNamedAsNotWritten) {
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "this system has no /dev/full";
    ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("documents/sound.crd")), Path("work/sound.crd")));
    for (const char* command : {"--export-text", "--export-worksheet", "--export-image"}) {
        SCOPED_TRACE(command);
        const Ran full = Start({QLatin1String(command), QStringLiteral("-"), QStringLiteral("sound.crd")}, true,
                               QStringLiteral("/dev/full"));
        EXPECT_EQ(full.status, 1);
        EXPECT_EQ(full.err, "dotwise: sound.crd: standard output could not be written: No space left on device\n");
    }
}

// A copy of the program without its tracer module: each picture given to
// --dots is named with the reason and nothing is written for it; the other
// commands work as ever.
TEST_F(CommandLineProcessTest, WithoutItsTracerDotsSayWhyForEachPicture) {
    ASSERT_TRUE(QFile::remove(tracer));
    ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("documents/sound.crd")), Path("work/sound.crd")));
    ASSERT_TRUE(Disc().save(Path("work/a.png")));
    ASSERT_TRUE(Disc().save(Path("work/b.png")));

    const Ran dots = Start({QStringLiteral("--dots"), QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("out/")});
    EXPECT_EQ(dots.status, 1);
    QList<QByteArray> lines = dots.err.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3) << dots.err.constData();  // each picture, then the count
    // The pictures are made in parallel and each failure is told as it happens,
    // so the two lines come in either order.
    std::sort(lines.begin(), lines.begin() + 2);
    for (int i = 0; i < 2; ++i) {
        const QByteArray& line = lines.at(i);
        EXPECT_TRUE(line.startsWith(i == 0 ? "dotwise: a.png: " : "dotwise: b.png: ")) << line.constData();
        EXPECT_TRUE(line.contains("The picture tracer could not be loaded, so no dots can be made from the picture"))
            << line.constData();
        EXPECT_TRUE(line.contains(QFile::encodeName(tracer))) << line.constData();
    }
    EXPECT_EQ(lines.at(2), QByteArray("dotwise: 2 of 2 files failed; 0 written"));
    EXPECT_FALSE(QFileInfo::exists(Path("work/out/a.crd")));
    EXPECT_FALSE(QFileInfo::exists(Path("work/out/b.crd")));

    const Ran text = Start({QStringLiteral("--export-text"), QStringLiteral("sound.txt"), QStringLiteral("sound.crd")});
    EXPECT_EQ(text.status, 0) << text.err.constData();
}

// The largest resident size of any child this process has waited for, in bytes.
qint64 LargestChild() {
    struct rusage usage {};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

}  // namespace

// Crafted pictures, given to --dots and kept beside documents for
// --export-image: a text chunk right after the header claiming 2 GB (207
// bytes in all), a header of width 0, one wider than the PNG decoder takes, a
// picture cut short, a 16-bit picture too large to decode. Each gives its one
// line and nothing of the decoders' own, and none makes the program take more
// memory than a sound picture would.
TEST_F(CommandLineProcessTest, CraftedPicturesGiveOneLineEachAndTakeNoMemoryForWhatTheyClaim) {
    QByteArray bomb = PngSignatureBytes() + PngIhdr(100, 100);
    bomb += QByteArray("\x7f\xff\xff\xff", 4) + "tEXt" + "Dotwise.Left" + '\0' + QByteArray(153, 'x');
    const struct {
        const char* name;
        QByteArray bytes;
        const char* says;
    } pictures[] = {
        {"bomb.png", bomb, "could not be read as a picture"},
        {"nowidth.png", PngWithHeader(0, 20), "could not be read as a picture"},
        {"wide.png", PngWithHeader(2000000, 1, 8, 0), "could not be read as a picture"},
        {"cut.png", PngWithHeader(20, 20).chopped(20), "could not be read as a picture"},
        {"deep.png", PngWithHeader(6000, 6000, 16, 4), "is too large to be decoded"},
    };
    QStringList args{QStringLiteral("--dots")};
    for (const auto& p : pictures) {
        ASSERT_TRUE(WriteWholeFile(Path("work/") + QLatin1String(p.name), p.bytes));
        args << QLatin1String(p.name);
        // The same bytes kept beside a document.
        const QString document = Path("work/") + QLatin1String(p.name).chopped(4) + QStringLiteral(".crd");
        ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("documents/sound.crd")), document));
        ASSERT_TRUE(WriteWholeFile(document + QStringLiteral(".png"), p.bytes));
    }
    ASSERT_EQ(bomb.size(), 207);
    const Ran dots = Start(args + QStringList{QStringLiteral("dots/")});
    EXPECT_EQ(dots.status, 1);
    QList<QByteArray> lines = dots.err.split('\n');
    ASSERT_TRUE(lines.takeLast().isEmpty());
    ASSERT_EQ(lines.size(), 6) << dots.err.constData();  // one a picture, then the count
    EXPECT_EQ(lines.takeLast(), "dotwise: 5 of 5 files failed; 0 written");
    std::sort(lines.begin(), lines.end());
    for (const auto& p : pictures)
        EXPECT_TRUE(std::count_if(lines.begin(), lines.end(), [&](const QByteArray& l) {
                        return l.startsWith(QByteArray("dotwise: ") + p.name + ": " + p.says);
                    }) == 1)
            << p.name << "\n" << dots.err.constData();

    QStringList documents{QStringLiteral("--export-image"), QStringLiteral("images/")};
    for (const auto& p : pictures) documents << QLatin1String(p.name).chopped(4) + QStringLiteral(".crd");
    const Ran images = Start(documents);
    EXPECT_EQ(images.status, 1);
    const QList<QByteArray> imageLines = images.err.trimmed().split('\n');
    ASSERT_EQ(imageLines.size(), 6) << images.err.constData();
    for (const QByteArray& l : imageLines.first(5))
        EXPECT_TRUE(l.contains(".crd: the background picture kept beside it (")) << l.constData();
    // A sound picture's run takes well under 300 MB; a claim read as it stands took 2 GB.
    EXPECT_LT(LargestChild(), 1024LL * 1024 * 1024);
}

// A background picture beside the document that is a named pipe, or a link
// to one, is read as damaged at once: nothing waits for a writer.
TEST_F(CommandLineProcessTest, ABackgroundPictureThatIsAPipeIsDamagedAndNothingWaits) {
    for (const char* name : {"piped", "linked"}) {
        SCOPED_TRACE(name);
        const QString document = Path("work/") + QLatin1String(name) + QStringLiteral(".crd");
        ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("documents/sound.crd")), document));
        const QByteArray pipe = QFile::encodeName(Path("work/") + QLatin1String(name) + QStringLiteral(".pipe"));
        ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
        if (QLatin1String(name) == QLatin1String("piped"))
            ASSERT_EQ(::rename(pipe.constData(), QFile::encodeName(document + QStringLiteral(".png")).constData()), 0);
        else
            ASSERT_TRUE(QFile::link(QFile::decodeName(pipe), document + QStringLiteral(".png")));
        const Ran r = Start({QStringLiteral("--export-image"), QLatin1String(name) + QStringLiteral(".png"),
                             QLatin1String(name) + QStringLiteral(".crd")},
                            true, QString(), 20000);
        EXPECT_EQ(r.status, 1) << "it did not end";
        EXPECT_EQ(r.err, QByteArray("dotwise: ") + name + ".crd: the background picture kept beside it (" + name +
                             ".crd.png) is damaged or is no picture that Dotwise saved\ndotwise: 1 of 1 file failed; 0 written\n");
    }
}

// The window started where there is no display it can reach (none named, or
// one that refuses the connection), with a document or without: one line in
// the user's language, nothing of the toolkit's own, and the exit status 1.
TEST_F(CommandLineProcessTest, TheWindowWithoutADisplaySaysSoInOneLineAndEndsWithOne) {
    ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("documents/sound.crd")), Path("work/sound.crd")));
    const QByteArray english =
        "dotwise: there is no display to show the window on (DISPLAY and WAYLAND_DISPLAY name none that can be "
        "reached); the exports work without one, see dotwise --help\n";
    const QByteArray german =
        "dotwise: es gibt keine Anzeige, auf der das Fenster erscheinen kann (DISPLAY und WAYLAND_DISPLAY nennen "
        "keine erreichbare); die Exporte gehen auch ohne, siehe dotwise --help\n";
    const struct {
        const char* what;
        QStringList args;
        QList<std::pair<const char*, const char*>> env;  // set; a null value takes the variable away
        QByteArray says;
    } cases[] = {
        {"no display named", {}, {}, english},
        {"no display named, the toolkit's platform left to choose", {QStringLiteral("sound.crd")}, {{"QT_QPA_PLATFORM", nullptr}}, english},
        {"a display that refuses the connection", {QStringLiteral("sound.crd")}, {{"DISPLAY", ":87"}}, english},
        {"a Wayland display that is not there", {}, {{"QT_QPA_PLATFORM", nullptr}, {"WAYLAND_DISPLAY", "nowhere"}, {"XDG_SESSION_TYPE", "wayland"}}, english},
        {"in German", {}, {{"LANG", "de_DE.UTF-8"}}, german},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Ran r = Start(c.args, true, QString(), 60000, c.env);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.says);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.constData();
    }
}
