// Installs the built program into a temporary prefix and checks that a
// desktop finds everything it needs there.
#include "picture/mdlTrace_Engine.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// The fixture installs once for the whole suite, because an install is slow, and each test then
// reads the same prefix. Members are static since SetUpTestSuite runs before a test object exists.
// A test that changed files under the prefix would change what the tests after it see.
class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix = new QTemporaryDir();
        ASSERT_TRUE(prefix->isValid());
        QProcess install;
        // The DOTWISE_ macros must be string literals set by the build, as QStringLiteral takes
        // nothing else. The prefix on the command line sends the files to the temporary folder.
        install.start(QStringLiteral(DOTWISE_CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(DOTWISE_BUILD_DIR), QStringLiteral("--prefix"),
                       prefix->path()});
        // False both when CMake cannot be started and when it runs for more than two minutes (the
        // limit is in milliseconds).
        ASSERT_TRUE(install.waitForFinished(120000));
        // Both streams are joined so that a failed exit code below is reported with whatever CMake
        // said about it.
        installOutput = QString::fromLocal8Bit(install.readAllStandardOutput() + install.readAllStandardError());
        ASSERT_EQ(install.exitCode(), 0) << installOutput.toStdString();
    }
    static void TearDownTestSuite() {
        // Deleting the QTemporaryDir also removes the installed tree from disk, so this must wait
        // until the last test is done.
        delete prefix;
        prefix = nullptr;
    }
    static QString Path(const QString& relative) { return prefix->path() + QLatin1Char('/') + relative; }

    // A pointer, so that the folder is made in SetUpTestSuite and not during static
    // initialisation, and is removed at a known time.
    static inline QTemporaryDir* prefix = nullptr;
    static inline QString installOutput;
};

TEST_F(Installed, PutsProgramEntryIconsAndFileTypeInPlace) {
    const QStringList files = {
        QStringLiteral("bin/dotwise"),
        QStringLiteral("share/applications/dotwise.desktop"),
        QStringLiteral("share/mime/packages/dotwise.xml"),
        QStringLiteral("share/icons/hicolor/scalable/apps/dotwise.svg"),
        QStringLiteral("share/icons/hicolor/16x16/apps/dotwise.png"),
        QStringLiteral("share/icons/hicolor/32x32/apps/dotwise.png"),
        QStringLiteral("share/icons/hicolor/48x48/apps/dotwise.png"),
        QStringLiteral("share/icons/hicolor/64x64/apps/dotwise.png"),
        QStringLiteral("share/icons/hicolor/128x128/apps/dotwise.png"),
        QStringLiteral("share/icons/hicolor/256x256/apps/dotwise.png"),
        QStringLiteral("share/doc/dotwise/user-guide.html"),
        QStringLiteral("share/doc/dotwise/docs/mainwindow.png"),
    };
    // EXPECT rather than ASSERT: one run names each file that is missing.
    for (const QString& f : files) EXPECT_TRUE(QFileInfo::exists(Path(f))) << f.toStdString();
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("bin/dotwise"))).isExecutable());
}

TEST_F(Installed, TheInstalledProgramFindsItsTracerModule) {
    // The program loads its picture tracer at the first trace from the
    // libraries' folder of its own prefix, never from the build tree.
    const QStringList candidates = mdlTrace::EngineCandidates(Path(QStringLiteral("bin")));
    ASSERT_FALSE(candidates.isEmpty());
    // If the build tree's module were among the candidates, loading could succeed here although
    // the install had left the module out.
    EXPECT_FALSE(candidates.contains(QStringLiteral(DOTWISE_TRACE_MODULE)));
    // The front candidate itself has to exist; a module found only further down the list would not
    // do.
    EXPECT_TRUE(QFileInfo(candidates.front()).isFile()) << candidates.front().toStdString();
    QString error;
    const mdlTrace::Engine* engine = mdlTrace::LoadEngine(candidates, &error);
    ASSERT_NE(engine, nullptr) << error.toStdString();
    // One black pixel on white is the smallest picture with a known answer: the mask must be white
    // (255) at that pixel and black (0) on the empty ground at (3,3).
    QImage dot(20, 20, QImage::Format_RGB32);
    dot.fill(Qt::white);
    dot.setPixel(10, 10, qRgb(0, 0, 0));
    const QImage mask = engine->markedPixels(dot, mdlTrace::TraceOptions());
    // The sizes are asserted first because the pixel reads below are only valid inside the mask.
    ASSERT_EQ(mask.size(), dot.size());
    EXPECT_EQ(qGray(mask.pixel(10, 10)), 255);
    EXPECT_EQ(qGray(mask.pixel(3, 3)), 0);
}

TEST_F(Installed, TheInstalledProgramMakesDotsFromAPicture) {
    // The installed program itself, outside the build tree: its command line
    // traces a picture with the module of its own prefix.
    const QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    QImage disc(160, 120, QImage::Format_RGB32);
    disc.fill(Qt::white);
    // A filled disc of radius 40 about (80,60). The comparison is strict: (119,60) gives 39 * 39 =
    // 1521 and is black, (120,60) gives 1600 and stays white. The disc covers x 41 to 119 and y 21
    // to 99, so it touches no edge of the 160 by 120 picture.
    for (int y = 0; y < disc.height(); ++y)
        for (int x = 0; x < disc.width(); ++x)
            if ((x - 80) * (x - 80) + (y - 60) * (y - 60) < 40 * 40) disc.setPixel(x, y, qRgb(0, 0, 0));
    ASSERT_TRUE(disc.save(work.filePath(QStringLiteral("disc.png"))));
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // HOME points into the work folder, so the run does not depend on the home folder of whoever
    // runs the test.
    env.insert(QStringLiteral("HOME"), work.path());
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // LANGUAGE and LC_ALL take precedence over LANG, so they have to go for the C.UTF-8 set above
    // to count.
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_ALL"));
    run.setProcessEnvironment(env);
    // The two file names on the command line are relative and resolve against this folder.
    run.setWorkingDirectory(work.path());
    run.start(Path(QStringLiteral("bin/dotwise")), {QStringLiteral("--dots"), QStringLiteral("disc.png"), QStringLiteral("disc.crd")});
    ASSERT_TRUE(run.waitForFinished(120000));
    const QByteArray err = run.readAllStandardError();
    // Checked apart from the exit code, which means nothing after a crash.
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << err.constData();
    QFile crd(work.filePath(QStringLiteral("disc.crd")));
    ASSERT_TRUE(crd.open(QIODevice::ReadOnly)) << err.constData();
    // Only the header of the first line's section is looked for, so the test does not depend on
    // how many points the tracer makes.
    EXPECT_TRUE(crd.readAll().contains("[line1]"));
}

TEST_F(Installed, DesktopEntryNamesTheProgramAndTheCrdType) {
    QFile f(Path(QStringLiteral("share/applications/dotwise.desktop")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Split into lines because contains() on a list compares whole entries: a longer line that
    // merely includes the wanted text does not match.
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("Name=Dotwise")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Categories=Education;Graphics;")));
    EXPECT_TRUE(lines.contains(QStringLiteral("MimeType=application/x-dotwise-crd;")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Icon=dotwise")));

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // The skip comes after the checks of the entry itself, so those count even on a machine
    // without the validator.
    if (validator.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed";
    QProcess check;
    check.start(validator, {f.fileName()});
    ASSERT_TRUE(check.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(check.readAllStandardOutput() + check.readAllStandardError());
    EXPECT_EQ(check.exitCode(), 0) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("error"))) << out.toStdString();
}

TEST_F(Installed, MimeTypeIsWellFormedAndGivesCrdItsOwnType) {
    QFile f(Path(QStringLiteral("share/mime/packages/dotwise.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QString type, comment, glob;
    QMap<QString, QString> translated;  // the comment in other languages
    // atEnd() also turns true on a parse error, so broken XML ends the loop and is reported by
    // hasError() below.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("mime-type")) type = xml.attributes().value(QLatin1String("type")).toString();
        if (xml.name() == QLatin1String("comment")) {
            // The comment without a language is the default text; the others go into the map under
            // their language. The map is only indexed when there is a language, so it gets no
            // empty key.
            const QString lang = xml.attributes().value(QLatin1String("xml:lang")).toString();
            (lang.isEmpty() ? comment : translated[lang]) = xml.readElementText();
        }
        if (xml.name() == QLatin1String("glob")) glob = xml.attributes().value(QLatin1String("pattern")).toString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(type, QStringLiteral("application/x-dotwise-crd"));
    EXPECT_EQ(comment, QStringLiteral("Dotwise coordinate picture"));
    // QMap returns its keys sorted, so the order in the file does not matter, but a missing or
    // additional language fails.
    EXPECT_EQ(translated.keys(), (QStringList{"de", "fr"}));
    EXPECT_EQ(glob, QStringLiteral("*.crd"));
}

TEST_F(Installed, DesktopDatabasesKnowTheCrdTypeAndItsProgram) {
    // The install updates the prefix's MIME and desktop databases when the
    // tools are there, so a file manager offers Dotwise for .crd files at once.
    if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty())
        GTEST_SKIP() << "update-mime-database or update-desktop-database is not installed";
    QFile globs(Path(QStringLiteral("share/mime/globs2")));
    ASSERT_TRUE(globs.open(QIODevice::ReadOnly));
    // A globs2 line also carries a weight before the type; the search leaves it out.
    EXPECT_TRUE(globs.readAll().contains("application/x-dotwise-crd:*.crd"));
    QFile cache(Path(QStringLiteral("share/applications/mimeinfo.cache")));
    ASSERT_TRUE(cache.open(QIODevice::ReadOnly));
    // The match needs dotwise.desktop directly after the equals sign, that is, as the first
    // program listed for the type.
    EXPECT_TRUE(cache.readAll().contains("application/x-dotwise-crd=dotwise.desktop;"));
}

}  // namespace
