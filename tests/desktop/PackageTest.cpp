// Builds the Debian package from this build, as `make deb` does, and checks
// it with Debian's own tools: lintian, dpkg-deb and apt-get.
#include "support/Pictures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Runs cpack once for the whole suite, unpacks the archive it makes into a temporary folder, and
// lets each test examine that one build: its name, control fields, contents or behaviour. The
// suite's set-up leaves the paths, or the reason why nothing was built, in static members that the
// tests reach through small helpers. A tool that is not on the PATH is looked up as an empty
// string, and the skip checks rest on that. No test needs what another one leaves behind, so each
// can be run alone.
QString Tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

class Package : public ::testing::Test {
protected:
    // Runs once, before the first test. A failing ASSERT only ends this function, so a failed
    // build leaves deb empty for SetUp to notice.
    static void SetUpTestSuite() {
        work = new QTemporaryDir();
        ASSERT_TRUE(work->isValid());
#if defined(__SANITIZE_ADDRESS__)
        // The reason is stored, not reported here, so that SetUp can skip each test with it.
        // Returning now leaves deb empty.
        missing = QStringLiteral("the package is made from a plain build, and this one has the sanitizers");
        return;
#endif
        if (Tool("dpkg-deb").isEmpty() || Tool("dpkg-shlibdeps").isEmpty()) {
            missing = QStringLiteral("dpkg-deb or dpkg-shlibdeps (dpkg-dev) is not installed");
            return;
        }
        // cpack is taken from the folder of the configured cmake: /usr/bin/cmake gives
        // /usr/bin/cpack.
        const QString cpack = QFileInfo(QStringLiteral(DOTWISE_CMAKE_COMMAND)).dir().filePath(QStringLiteral("cpack"));
        // -B sends the output into the temporary folder, so the search for *.deb below sees
        // packages of this run only.
        const ToolRun made = RunProgram(cpack, {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                                                QStringLiteral(DOTWISE_BUILD_DIR "/CPackConfig.cmake"),
                                                QStringLiteral("-B"), work->path()});
        ASSERT_EQ(made.code, 0) << (made.out + made.err).toStdString();
        const QStringList debs = QDir(work->path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        // With no package front() would have nothing to return, and with two the choice between
        // them would be arbitrary.
        ASSERT_EQ(debs.size(), 1) << debs.join(QLatin1Char(' ')).toStdString();
        deb = work->filePath(debs.front());
        unpacked = work->filePath(QStringLiteral("root"));
        // -x extracts the files without installing them, so it needs no root rights and leaves the
        // system's package database alone.
        const ToolRun x = RunProgram(Tool("dpkg-deb"), {QStringLiteral("-x"), deb, unpacked});
        ASSERT_EQ(x.code, 0) << x.err.toStdString();
    }
    static void TearDownTestSuite() {
        // Deleting the QTemporaryDir also removes the folder, with the package and the unpacked
        // tree in it.
        delete work;
        work = nullptr;
    }
    void SetUp() override {
        // Tested before deb, which is empty in this case too: the other order would turn a skip
        // into a failure.
        if (!missing.isEmpty()) GTEST_SKIP() << missing.toStdString();
        ASSERT_FALSE(deb.isEmpty());
    }
    // dpkg-deb -f with one field name prints just the value. The newline after it is trimmed so
    // that callers can compare for equality; a failed call shows up as an empty or wrong value.
    static QString Field(const char* name) {
        return RunProgram(Tool("dpkg-deb"), {QStringLiteral("-f"), deb, QString::fromLatin1(name)}).out.trimmed();
    }
    static QString Unpacked(const QString& relative) { return unpacked + QLatin1Char('/') + relative; }

    // GoogleTest makes a new fixture object for each test, so what the suite shares has to be
    // static.
    static inline QTemporaryDir* work = nullptr;
    static inline QString missing, deb, unpacked;
};

TEST_F(Package, IsNamedForItsVersionAndArchitecture) {
    const QString arch = RunProgram(Tool("dpkg"), {QStringLiteral("--print-architecture")}).out.trimmed();
    ASSERT_FALSE(arch.isEmpty());
    // Debian's name_version_architecture form: on amd64 the file name ends in "_amd64.deb".
    EXPECT_EQ(QFileInfo(deb).fileName(), QStringLiteral("dotwise_" DOTWISE_VERSION "_") + arch + QStringLiteral(".deb"));
    EXPECT_EQ(Field("Package"), QStringLiteral("dotwise"));
    EXPECT_EQ(Field("Version"), QStringLiteral(DOTWISE_VERSION));
    EXPECT_EQ(Field("Architecture"), arch);
}

TEST_F(Package, DeclaresTheLibrariesFontsAndWriter) {
    // From dpkg-shlibdeps over the program and the tracer module: OpenCV's
    // libraries come only from the module.
    const QStringList depends = Field("Depends").split(QStringLiteral(", "));
    // Cuts each entry at its first space, which drops the version condition: "libqt6widgets6 (>=
    // 6.4)" becomes "libqt6widgets6".
    auto names = [](const QStringList& list) {
        QStringList out;
        for (const QString& d : list) out << d.section(QLatin1Char(' '), 0, 0);
        return out;
    };
    const QStringList packages = names(depends);
    // contains() compares whole names, so a longer name such as "libqt6svg6-dev" would not do, and
    // a build against an OpenCV with another number in its package names fails here.
    for (const QString& wanted : {QStringLiteral("libqt6widgets6"), QStringLiteral("libqt6svg6"),
                                  QStringLiteral("libopencv-core406"), QStringLiteral("libopencv-imgproc406"),
                                  QStringLiteral("libopencv-contrib406"), QStringLiteral("fonts-liberation2"),
                                  QStringLiteral("fonts-comic-neue"), QStringLiteral("qt6-image-formats-plugins")})
        EXPECT_TRUE(packages.contains(wanted)) << wanted.toStdString() << " in " << depends.join(", ").toStdString();
    // As a recommendation the writer is installed by apt by default, yet the package can be
    // installed without it.
    EXPECT_TRUE(names(Field("Recommends").split(QStringLiteral(", "))).contains(QStringLiteral("libreoffice-writer")));
}

TEST_F(Package, HasNoMaintainerScripts) {
    // dpkg's triggers update the MIME, desktop and icon caches.
    const QString control = work->filePath(QStringLiteral("control"));
    ASSERT_EQ(RunProgram(Tool("dpkg-deb"), {QStringLiteral("-e"), deb, control}).code, 0);
    QStringList files = QDir(control).entryList(QDir::Files);
    files.sort();
    // The sorted list must match exactly, so a postinst or prerm, or another control file such as
    // conffiles, fails the test.
    EXPECT_EQ(files, (QStringList{QStringLiteral("control"), QStringLiteral("md5sums")}));
}

TEST_F(Package, HoldsStrippedBinariesAndEveryFileADesktopReads) {
    // The module's folder carries the multiarch name, for instance
    // usr/lib/x86_64-linux-gnu/dotwise.
    const QString arch = RunProgram(Tool("dpkg-architecture"), {QStringLiteral("-qDEB_HOST_MULTIARCH")}).out.trimmed();
    const QString module = QStringLiteral("usr/lib/") + arch + QStringLiteral("/dotwise/libdotwise_trace.so");
    for (const QString& f :
         {QStringLiteral("usr/bin/dotwise"), module, QStringLiteral("usr/share/applications/dotwise.desktop"),
          QStringLiteral("usr/share/metainfo/org.dotwise.Dotwise.metainfo.xml"),
          QStringLiteral("usr/share/mime/packages/dotwise.xml"), QStringLiteral("usr/share/man/man1/dotwise.1.gz"),
          QStringLiteral("usr/share/bash-completion/completions/dotwise"),
          QStringLiteral("usr/share/icons/hicolor/16x16/apps/dotwise.png"),
          QStringLiteral("usr/share/doc/dotwise/copyright"), QStringLiteral("usr/share/doc/dotwise/changelog.gz"),
          QStringLiteral("usr/share/doc/dotwise/user-guide.html")})
        EXPECT_TRUE(QFileInfo::exists(Unpacked(f))) << f.toStdString();
    // The skip covers only the section checks: a file found missing above still fails the test.
    if (Tool("readelf").isEmpty()) GTEST_SKIP() << "readelf (binutils) is not installed";
    for (const QString& binary : {QStringLiteral("usr/bin/dotwise"), module}) {
        const ToolRun sections = RunProgram(Tool("readelf"), {QStringLiteral("-S"), Unpacked(binary)});
        ASSERT_EQ(sections.code, 0) << sections.err.toStdString();
        // Stripping removes .symtab but keeps .dynsym, which the dynamic linker needs and which
        // this search does not match.
        EXPECT_FALSE(sections.out.contains(QStringLiteral(".symtab"))) << binary.toStdString();
        EXPECT_FALSE(sections.out.contains(QStringLiteral(".debug_"))) << binary.toStdString();
    }
}

TEST_F(Package, LintianFindsNoErrorsOrWarnings) {
    if (Tool("lintian").isEmpty()) GTEST_SKIP() << "lintian is not installed";
    // --no-cfg ignores any lintian configuration on this machine, so the result does not depend on
    // who runs the test.
    const ToolRun lint = RunProgram(Tool("lintian"), {QStringLiteral("--no-cfg"), deb});
    ASSERT_TRUE(lint.started);
    QStringList tags;
    // Lintian starts each finding with its severity letter; lines such as "I: " are passed over.
    for (const QString& line : lint.out.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("E: ")) || line.startsWith(QLatin1String("W: "))) tags << line;
    EXPECT_TRUE(tags.isEmpty()) << tags.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lint.code, 0) << (lint.out + lint.err).toStdString();
}

TEST_F(Package, TheUnpackedProgramRunsAndTracesWithItsOwnModule) {
    const QString program = Unpacked(QStringLiteral("usr/bin/dotwise"));
    const ToolRun version = RunProgram(program, {QStringLiteral("--version")});
    EXPECT_EQ(version.code, 0) << version.err.toStdString();
    EXPECT_EQ(version.out, QStringLiteral("Dotwise " DOTWISE_VERSION "\n"));

    // Dots from a picture need the tracer module where the package put it;
    // the document made is then exported as the plotting instruction.
    const QTemporaryDir run;
    ASSERT_TRUE(run.isValid());
    ASSERT_TRUE(BlackDisc().save(run.filePath(QStringLiteral("disc.png"))));
    // HOME points into the temporary folder, so the runs neither read nor change the user's own
    // home.
    const QStringList home = {QStringLiteral("HOME=") + run.path()};
    const ToolRun dots = RunProgram(program, {QStringLiteral("--dots"), QStringLiteral("disc.png"), QStringLiteral("disc.crd")},
                                    run.path(), home);
    ASSERT_EQ(dots.code, 0) << dots.err.toStdString();
    // The "-" sends the text to standard output, where the checks below read it.
    const ToolRun text = RunProgram(program, {QStringLiteral("--export-text"), QStringLiteral("-"), QStringLiteral("disc.crd")},
                                    run.path(), home);
    EXPECT_EQ(text.code, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("Plot each point and join it to the next one as you go.")))
        << text.out.toStdString();
    // The disc traced as its outline: a line of many points.
    EXPECT_GE(text.out.count(QRegularExpression(QStringLiteral("\\(-?[0-9.]+,-?[0-9.]+\\)"))), 10) << text.out.toStdString();
}

TEST_F(Package, ItsDependenciesResolve) {
    if (Tool("apt-get").isEmpty()) GTEST_SKIP() << "apt-get is not installed";
    // --simulate changes nothing and needs no root rights. Leaving out the recommended packages
    // means that only the entries in Depends have to resolve, from the package lists this machine
    // has.
    const ToolRun apt = RunProgram(Tool("apt-get"), {QStringLiteral("install"), QStringLiteral("--simulate"),
                                                     QStringLiteral("--no-install-recommends"), deb});
    EXPECT_EQ(apt.code, 0) << (apt.out + apt.err).toStdString();
    EXPECT_TRUE(apt.out.contains(QStringLiteral("Inst dotwise (" DOTWISE_VERSION))) << apt.out.toStdString();
}

}  // namespace
