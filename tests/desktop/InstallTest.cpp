// Installs the built program into a temporary prefix and checks that a
// desktop finds everything it needs there.
#include "picture/mdlTrace_Engine.h"
#include "support/Pictures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// The built program is installed once with cmake --install into a temporary folder, and the tests
// then examine that tree the way a desktop would. They share the prefix, which exists from
// SetUpTestSuite to TearDownTestSuite, and reach into it through Path. Some read the installed
// files directly, some load or run the installed binaries, and others hand the files to tools such
// as man or appstreamcli. A test that needs a tool the machine lacks is skipped, in some cases
// only after the checks that do without it.
class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix = new QTemporaryDir();
        ASSERT_TRUE(prefix->isValid());
        QProcess install;
        install.start(QStringLiteral(DOTWISE_CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(DOTWISE_BUILD_DIR), QStringLiteral("--prefix"),
                       prefix->path()});
        ASSERT_TRUE(install.waitForFinished(120000));
        // Both output streams are kept, so a failed install shows its own messages in the test
        // report.
        installOutput = QString::fromLocal8Bit(install.readAllStandardOutput() + install.readAllStandardError());
        ASSERT_EQ(install.exitCode(), 0) << installOutput.toStdString();
    }
    static void TearDownTestSuite() {
        // Deleting the QTemporaryDir also removes the installed tree from the disk.
        delete prefix;
        prefix = nullptr;
    }
    // Needs the prefix made in SetUpTestSuite, as the pointer is null before and after the suite.
    static QString Path(const QString& relative) { return prefix->path() + QLatin1Char('/') + relative; }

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
        QStringLiteral("share/doc/dotwise/copyright"),
        QStringLiteral("share/doc/dotwise/changelog.gz"),
        QStringLiteral("share/man/man1/dotwise.1.gz"),
        QStringLiteral("share/bash-completion/completions/dotwise"),
        QStringLiteral("share/metainfo/org.dotwise.Dotwise.metainfo.xml"),
    };
    // EXPECT rather than ASSERT, so one run names every file that is missing.
    for (const QString& f : files) EXPECT_TRUE(QFileInfo::exists(Path(f))) << f.toStdString();
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("bin/dotwise"))).isExecutable());
}

TEST_F(Installed, TheInstalledProgramFindsItsTracerModule) {
    // The program loads its picture tracer at the first trace from the
    // libraries' folder of its own prefix, never from the build tree.
    const QStringList candidates = mdlTrace::EngineCandidates(Path(QStringLiteral("bin")));
    // Must stop the test when the list is empty, because front() below needs an element.
    ASSERT_FALSE(candidates.isEmpty());
    // With the build tree's module among the candidates, loading could succeed although the
    // install had left the module out.
    EXPECT_FALSE(candidates.contains(QStringLiteral(DOTWISE_TRACE_MODULE)));
    // The first candidate itself has to exist, so the engine is not merely found at a later
    // fallback place.
    EXPECT_TRUE(QFileInfo(candidates.front()).isFile()) << candidates.front().toStdString();
    QString error;
    const mdlTrace::Engine* engine = mdlTrace::LoadEngine(candidates, &error);
    ASSERT_NE(engine, nullptr) << error.toStdString();
    // One black pixel on white is enough to show that the loaded module really works: the mask
    // must be 255 at that pixel and 0 at a white one away from it.
    QImage dot(20, 20, QImage::Format_RGB32);
    dot.fill(Qt::white);
    dot.setPixel(10, 10, qRgb(0, 0, 0));
    const QImage mask = engine->markedPixels(dot, mdlTrace::TraceOptions());
    // The sizes are compared first, since reading a pixel outside the mask would be invalid.
    ASSERT_EQ(mask.size(), dot.size());
    EXPECT_EQ(qGray(mask.pixel(10, 10)), 255);
    EXPECT_EQ(qGray(mask.pixel(3, 3)), 0);
}

TEST_F(Installed, TheInstalledProgramMakesDotsFromAPicture) {
    // The installed program itself, outside the build tree: its command line
    // traces a picture with the module of its own prefix.
    const QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    ASSERT_TRUE(BlackDisc().save(work.filePath(QStringLiteral("disc.png"))));
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Anything looked up under HOME now comes from the temporary folder, not from the account that
    // runs the tests.
    env.insert(QStringLiteral("HOME"), work.path());
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // LANGUAGE and LC_ALL both take precedence over LANG, so setting LANG alone would not be
    // enough where one of them is set.
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_ALL"));
    run.setProcessEnvironment(env);
    // The picture and the document are given as bare names, so they are read and written in this
    // folder.
    run.setWorkingDirectory(work.path());
    run.start(Path(QStringLiteral("bin/dotwise")), {QStringLiteral("--dots"), QStringLiteral("disc.png"), QStringLiteral("disc.crd")});
    ASSERT_TRUE(run.waitForFinished(120000));
    // Read once and kept, because a second read would return nothing and several messages below
    // use the text.
    const QByteArray err = run.readAllStandardError();
    // An exit code means something only after a normal exit, so a crash is checked for separately.
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << err.constData();
    QFile crd(work.filePath(QStringLiteral("disc.crd")));
    ASSERT_TRUE(crd.open(QIODevice::ReadOnly)) << err.constData();
    // Exit code 0 alone does not show that dots were made. The document must also hold the heading
    // of a first line.
    EXPECT_TRUE(crd.readAll().contains("[line1]"));
}

TEST_F(Installed, DesktopEntryNamesTheProgramAndTheCrdType) {
    QFile f(Path(QStringLiteral("share/applications/dotwise.desktop")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // The list is searched for whole lines, so a longer value or a key that merely ends in Name
    // does not match.
    EXPECT_TRUE(lines.contains(QStringLiteral("Name=Dotwise")));
    // One main category: Education with Graphics would list it twice.
    EXPECT_TRUE(lines.contains(QStringLiteral("Categories=Education;Math;")));
    EXPECT_TRUE(lines.contains(QStringLiteral("MimeType=application/x-dotwise-crd;")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Icon=dotwise")));

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // The checks above need no tool and have already run when the test is skipped here.
    if (validator.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed";
    QProcess check;
    check.start(validator, {f.fileName()});
    ASSERT_TRUE(check.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(check.readAllStandardOutput() + check.readAllStandardError());
    EXPECT_EQ(check.exitCode(), 0) << out.toStdString();
    // Not even a hint.
    EXPECT_EQ(out, QString()) << out.toStdString();
}

TEST_F(Installed, MimeTypeIsWellFormedAndGivesCrdItsOwnType) {
    QFile f(Path(QStringLiteral("share/mime/packages/dotwise.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QString type, comment, glob, parent;
    QMap<QString, QString> translated;  // the comment in other languages
    // The loop also ends at a syntax error, as atEnd() is then true. That is why hasError() is
    // asked afterwards, before the values are compared.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("mime-type")) type = xml.attributes().value(QLatin1String("type")).toString();
        if (xml.name() == QLatin1String("comment")) {
            // The attribute is read before the text, since readElementText() moves the reader on
            // to the end tag. The comment without a language is the original, and the others are
            // kept by language.
            const QString lang = xml.attributes().value(QLatin1String("xml:lang")).toString();
            (lang.isEmpty() ? comment : translated[lang]) = xml.readElementText();
        }
        if (xml.name() == QLatin1String("glob")) glob = xml.attributes().value(QLatin1String("pattern")).toString();
        if (xml.name() == QLatin1String("sub-class-of")) parent = xml.attributes().value(QLatin1String("type")).toString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(type, QStringLiteral("application/x-dotwise-crd"));
    EXPECT_EQ(comment, QStringLiteral("Dotwise coordinate picture"));
    // A QMap gives its keys in order, so this asks for exactly these two translations however the
    // file lists them.
    EXPECT_EQ(translated.keys(), (QStringList{"de", "fr"}));
    EXPECT_EQ(glob, QStringLiteral("*.crd"));
    // A document's points are scrambled bytes: no text editor is offered for it.
    EXPECT_EQ(parent, QStringLiteral("application/octet-stream"));
}

TEST_F(Installed, DesktopDatabasesKnowTheCrdTypeAndItsProgram) {
    // The install updates the prefix's MIME and desktop databases when the
    // tools are there, so a file manager offers Dotwise for .crd files at once.
    if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty())
        GTEST_SKIP() << "update-mime-database or update-desktop-database is not installed";
    QFile globs(Path(QStringLiteral("share/mime/globs2")));
    ASSERT_TRUE(globs.open(QIODevice::ReadOnly));
    // Each line of globs2 starts with a weight, which is left out here so that only the type and
    // its pattern count.
    EXPECT_TRUE(globs.readAll().contains("application/x-dotwise-crd:*.crd"));
    QFile cache(Path(QStringLiteral("share/applications/mimeinfo.cache")));
    ASSERT_TRUE(cache.open(QIODevice::ReadOnly));
    EXPECT_TRUE(cache.readAll().contains("application/x-dotwise-crd=dotwise.desktop;"));
    const QByteArray subclasses = WholeFile(Path(QStringLiteral("share/mime/subclasses")));
    // The line break at the end makes sure that the parent's name ends there.
    EXPECT_TRUE(subclasses.contains("application/x-dotwise-crd application/octet-stream\n")) << subclasses.constData();
    EXPECT_FALSE(subclasses.contains("application/x-dotwise-crd text/plain")) << subclasses.constData();
}

// The long and short options the installed program's --help lists.
QStringList HelpOptions(const QString& program) {
    const ToolRun help = RunProgram(program, {QStringLiteral("--help")});
    QStringList options;
    static const QRegularExpression name(QStringLiteral("(?<![\\w-])--?[a-z][a-z-]*"));
    for (const QString& line : help.out.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("  -"))) continue;
        // Only the part before the first two spaces holds names, so an option mentioned in a
        // description is not taken for an entry.
        const QString names = line.mid(2).section(QStringLiteral("  "), 0, 0);
        for (auto m = name.globalMatch(names); m.hasNext();) options << m.next().captured();
    }
    return options;
}

TEST_F(Installed, ManPageShowsTheWindowAndEveryOption) {
    if (QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty()) GTEST_SKIP() << "man (man-db) is not installed";
    const QString page = Path(QStringLiteral("share/man/man1/dotwise.1.gz"));
    // The option -l reads this very file instead of searching for an installed page of that name.
    // The width of 300 makes it unlikely that a phrase looked for below is broken over two lines.
    const ToolRun man = RunProgram(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-l"), page},
                                   {}, {QStringLiteral("MANWIDTH=300"), QStringLiteral("MAN_KEEP_FORMATTING=")});
    ASSERT_EQ(man.code, 0) << man.err.toStdString();
    // groff's warnings (a bad request, a line that cannot be broken) go to standard error.
    EXPECT_EQ(man.err, QString()) << man.err.toStdString();
    QString text = man.out;
    // In this string \b is the backspace character, not a word boundary of the expression. Bold is
    // printed as N, backspace, N and underlining as _, backspace, x, so removing a character with
    // the backspace after it leaves N and x.
    text.remove(QRegularExpression(QStringLiteral(".\b")));  // no bold or underlining
    // groff may print a hyphen as U+2010, and option names would then not match their plain
    // spelling.
    text.replace(QChar(0x2010), QLatin1Char('-'));
    EXPECT_TRUE(text.contains(QStringLiteral("dotwise - make dot-to-dot coordinate pictures"))) << text.toStdString();
    // The line breaks on both sides ask for a heading alone at the left margin, not for the word
    // within a sentence.
    for (const char* section : {"SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES", "EXAMPLES", "SEE ALSO"})
        EXPECT_TRUE(text.contains(QLatin1Char('\n') + QLatin1String(section) + QLatin1Char('\n'))) << section;
    EXPECT_TRUE(text.contains(QStringLiteral("Without a command it opens its window"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Dotwise " DOTWISE_VERSION))) << text.toStdString();
    const QStringList options = HelpOptions(Path(QStringLiteral("bin/dotwise")));
    // An empty list from a failed --help would let the loop below pass without checking anything.
    ASSERT_GE(options.size(), 10);
    // Cut down to the OPTIONS section, so an option that appears only in the synopsis or an
    // example does not count as described.
    const QString optionsPart = text.section(QStringLiteral("\nOPTIONS\n"), 1).section(QStringLiteral("\nFILES\n"), 0, 0);
    for (const QString& o : options) {
        static const QRegularExpression dash(QStringLiteral("^-+"));
        // The option must begin an indented line, alone or after a short form. In "  -h, --help"
        // both -h and --help are found. The character required after it keeps a longer option with
        // the same beginning from matching.
        const QRegularExpression asTag(QStringLiteral("(^|\\n) +(-\\w, )?") + QRegularExpression::escape(o) +
                                       QStringLiteral("([ ,\\n]|$)"));
        EXPECT_TRUE(optionsPart.contains(asTag)) << o.toStdString() << " is not an option of the man page";
    }
}

TEST_F(Installed, AppStreamMetainfoIsValidAndMatchesTheProgram) {
    const QString metainfo = Path(QStringLiteral("share/metainfo/org.dotwise.Dotwise.metainfo.xml"));
    QFile f(metainfo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QString id, firstRelease, launchable, mediatype, license;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("id")) id = xml.readElementText();
        if (xml.name() == QLatin1String("project_license")) license = xml.readElementText();
        if (xml.name() == QLatin1String("launchable")) launchable = xml.readElementText();
        if (xml.name() == QLatin1String("mediatype")) mediatype = xml.readElementText();
        // Only the first release element is kept, while the other values would be overwritten by a
        // later element of the same name. The list therefore has to begin with the newest release.
        if (xml.name() == QLatin1String("release") && firstRelease.isEmpty())
            firstRelease = xml.attributes().value(QLatin1String("version")).toString();
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(id, QStringLiteral("org.dotwise.Dotwise"));
    EXPECT_EQ(license, QStringLiteral("GPL-3.0-or-later"));
    // The newest release is this version, and what it names is installed beside it.
    EXPECT_EQ(firstRelease, QStringLiteral(DOTWISE_VERSION));
    // The launchable element holds the file name of a desktop entry, so it is looked up in the
    // applications folder of the prefix.
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("share/applications/")) + launchable)) << launchable.toStdString();
    EXPECT_EQ(mediatype, QStringLiteral("application/x-dotwise-crd"));

    if (QStandardPaths::findExecutable(QStringLiteral("appstreamcli")).isEmpty())
        GTEST_SKIP() << "appstreamcli (appstream) is not installed";
    // Without the network the result does not depend on web addresses being reachable. Without
    // colour no escape codes stand before the prefixes looked for below.
    const ToolRun check = RunProgram(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                                                      QStringLiteral("--no-color"), metainfo});
    EXPECT_EQ(check.code, 0) << (check.out + check.err).toStdString();
    // An informational remark does not change the exit code, so the lines are searched for their
    // prefixes as well.
    for (const QString& line : check.out.split(QLatin1Char('\n')))
        EXPECT_FALSE(line.startsWith(QLatin1String("E:")) || line.startsWith(QLatin1String("W:")) ||
                     line.startsWith(QLatin1String("I:")))
            << line.toStdString();
}

TEST_F(Installed, ChangelogStartsWithThisVersion) {
    // With -dc gzip writes the text to standard output and leaves the installed file as it is.
    const ToolRun changelog = RunProgram(QStringLiteral("gzip"), {QStringLiteral("-dc"), Path(QStringLiteral("share/doc/dotwise/changelog.gz"))});
    ASSERT_EQ(changelog.code, 0) << changelog.err.toStdString();
    // The closing bracket belongs to the comparison, so a longer version that only begins with
    // this one does not match.
    EXPECT_TRUE(changelog.out.startsWith(QStringLiteral("dotwise (" DOTWISE_VERSION ") "))) << changelog.out.toStdString();
}

}  // namespace
