// The program's folders are layers that only point down: a source may
// include headers of its own folder and of the layers below it, never of a
// layer above it or of a sibling on its own level. The libraries link the
// same way (see the top CMakeLists.txt), so an include that points up would
// bring back a link cycle.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Each folder's layer, from the bottom. Folders on one level (document and
// picture) know nothing of each other. Tests, benchmarks and fuzz harnesses
// stand above the program and may include any of it.
const QMap<QString, int>& Ranks() {
    static const QMap<QString, int> ranks{
        {QStringLiteral("platform"), 0}, {QStringLiteral("store"), 1},   {QStringLiteral("model"), 2},
        {QStringLiteral("document"), 3}, {QStringLiteral("picture"), 3}, {QStringLiteral("core"), 4},
        {QStringLiteral("app"), 5},      {QStringLiteral("support"), 6}, {QStringLiteral("tests"), 6},
        {QStringLiteral("bench"), 6},    {QStringLiteral("fuzz"), 6},
    };
    return ranks;
}

// The program's own folders, each a library.
const QStringList& ProgramFolders() {
    static const QStringList folders{QStringLiteral("platform"), QStringLiteral("store"),
                                     QStringLiteral("model"),    QStringLiteral("document"),
                                     QStringLiteral("picture"),  QStringLiteral("core"),
                                     QStringLiteral("app")};
    return folders;
}

// The includes of one source of `folder` that break the layers, one line
// each ("<line>: <include> (<why>)"). Only quoted includes name the
// program's headers; they always name the header's folder.
QStringList Violations(const QString& folder, const QString& text) {
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]*)")re"));
    QStringList found;
    const int own = Ranks().value(folder, -1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = include.match(lines[i]);
        if (!m.hasMatch()) continue;
        const QString header = m.captured(1);
        const QString where = QString::number(i + 1) + QStringLiteral(": ") + header;
        const qsizetype slash = header.indexOf(QLatin1Char('/'));
        if (slash <= 0) {
            found << where + QStringLiteral(" (names no folder)");
            continue;
        }
        const QString target = header.left(slash);
        if (target == folder) continue;
        if (!Ranks().contains(target)) {
            found << where + QStringLiteral(" (a folder with no layer)");
            continue;
        }
        const int rank = Ranks().value(target);
        if (rank > own)
            found << where + QStringLiteral(" (a layer above ") + folder + QLatin1Char(')');
        else if (rank == own)
            found << where + QStringLiteral(" (a sibling of ") + folder + QStringLiteral(" on its layer)");
    }
    return found;
}

TEST(Layers, AnIncludeIsJudgedByTheLayerOfItsFolder) {
    struct Case {
        const char* folder;
        const char* text;
        int violations;
    };
    const Case cases[] = {
        {"model", "#include \"model/NumberText.h\"\n#include \"store/IniFile.h\"\n#include <QString>\n", 0},
        {"model", "#include \"core/MainFrm.h\"\n", 1},                    // up
        {"picture", "  #  include \"document/FileIObas.h\"\n", 1},       // sibling
        {"document", "#include \"picture/PicEdgeFrm.h\"\n", 1},          // sibling
        {"core", "#include \"picture/m_API.h\"\n#include \"app/Main.h\"\n", 1},
        {"platform", "#include \"Surface.h\"\n", 1},                      // no folder
        {"store", "#include \"support/TestSupport.h\"\n", 1},             // the tests are above everything
        {"app", "#include \"gadgets/Thing.h\"\n", 1},                     // unknown folder
        {"app", "// #include \"app/Main.h\" is fine, \"core/x.h\" in a comment too\n#include <core/x.h>\n", 0},
        {"tests", "#include \"app/Main.h\"\n#include \"platform/Surface.h\"\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Violations(QString::fromLatin1(c.folder), QString::fromLatin1(c.text)).size(), c.violations);
    }
}

TEST(Layers, NoSourceOfTheProgramIncludesAHeaderFromAbove) {
    const QDir root(QStringLiteral(DOTWISE_SOURCE_DIR));
    int sources = 0;
    QStringList broken;
    for (const QString& folder : ProgramFolders()) {
        const QDir dir(root.filePath(folder));
        ASSERT_TRUE(dir.exists()) << qPrintable(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files)) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
            ++sources;
            for (const QString& v : Violations(folder, QString::fromUtf8(file.readAll())))
                broken << folder + QLatin1Char('/') + name + QLatin1Char(':') + v;
        }
    }
    EXPECT_GT(sources, 50);
    EXPECT_TRUE(broken.isEmpty()) << qPrintable(broken.join(QLatin1Char('\n')));
}

TEST(Layers, EveryFolderOfSourcesHasALayer) {
    // A new folder of sources needs a place in the layers (and a library).
    const QDir root(QStringLiteral(DOTWISE_SOURCE_DIR));
    // desktop/ holds the build's maker of the user guide, no part of the program.
    const QStringList ignored{QStringLiteral("tests"), QStringLiteral("bench"), QStringLiteral("fuzz"),
                              QStringLiteral("desktop")};
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir dir(root.filePath(folder));
        if (ignored.contains(folder) || dir.exists(QStringLiteral("CMakeCache.txt"))) continue;
        if (dir.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files).isEmpty()) continue;
        EXPECT_TRUE(ProgramFolders().contains(folder)) << qPrintable(folder) << " has sources but no layer";
    }
}

TEST(Layers, TheLibrariesLinkOnlyDownward) {
    // The top CMakeLists.txt names each library's layers below it; a link
    // cycle needs no workaround there.
    QFile file(QDir(QStringLiteral(DOTWISE_SOURCE_DIR)).filePath(QStringLiteral("CMakeLists.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_FALSE(text.contains(QStringLiteral("LINK_INTERFACE_MULTIPLICITY")));
    static const QRegularExpression library(QStringLiteral(R"re(dotwise_library\((\w+)\s+(\w+)([^)]*)\))re"));
    int libraries = 0;
    for (auto it = library.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString folder = m.captured(2);
        ASSERT_TRUE(ProgramFolders().contains(folder)) << qPrintable(folder);
        ++libraries;
        for (const QString& dep : m.captured(3).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            ASSERT_TRUE(dep.startsWith(QStringLiteral("dotwise_"))) << qPrintable(dep);
            const QString below = dep.mid(8);
            EXPECT_LT(Ranks().value(below, 99), Ranks().value(folder)) << qPrintable(folder + " -> " + below);
        }
    }
    EXPECT_EQ(libraries, ProgramFolders().size());
}

}  // namespace
