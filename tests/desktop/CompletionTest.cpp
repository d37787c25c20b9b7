// The bash completion made at build time: what bash offers at a Tab, run
// through bash-completion's own machinery in a folder of every kind of file.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// The tests call the completion function in a real bash and compare what it offers with the
// program's --help and with a table of expected answers. The suite fills one temporary folder with
// sample files, which the tests share as the working directory of each completion. Complete turns
// a list of words into the variables bash sets at a Tab and reads back the offers, while
// HelpOptions turns the help text into a map from option to description. Comparing the two from
// both sides shows an option or a value that was changed in one place only.
const QString kBashCompletion = QStringLiteral("/usr/share/bash-completion/bash_completion");
const QString kCompletion = QStringLiteral(DOTWISE_BUILD_DIR "/completion/dotwise");
const QString kProgram = QStringLiteral(DOTWISE_BUILD_DIR "/dotwise");

// The files of the folder the completions run in.
const QStringList kFiles = {QStringLiteral("owl.crd"),   QStringLiteral("BIG.CRD"),   QStringLiteral("owl.png"),
                            QStringLiteral("photo.JPG"), QStringLiteral("notes.txt"), QStringLiteral("sheet.pdf"),
                            QStringLiteral("pic.svg"),   QStringLiteral("scan.tiff"), QStringLiteral("owl.html")};
// A folder is offered wherever a file is, as the way to files deeper down, so this name stands
// beside the files in the expected lists.
const QString kFolder = QStringLiteral("sheets");

class Completion : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new QTemporaryDir();
        ASSERT_TRUE(folder->isValid());
        for (const QString& f : kFiles) ASSERT_TRUE(WriteWholeFile(folder->filePath(f), "x"));
        ASSERT_TRUE(QDir(folder->path()).mkdir(kFolder));
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    // A missing bash-completion skips the test, since it belongs to the machine. A missing
    // completion file fails it, since the build makes that file.
    void SetUp() override {
        if (!QFileInfo::exists(kBashCompletion)) GTEST_SKIP() << "bash-completion is not installed";
        ASSERT_TRUE(QFileInfo::exists(kCompletion));
    }
    // What a Tab offers after the words (the last one is the word being
    // completed, empty after a space), sorted.
    static QStringList Complete(const QStringList& words) {
        // The word after the script becomes $0, so the two sourced files are $1 and $2 and, after
        // the shift, "$@" is the command line from dotwise on. For the words --paper and l,
        // COMP_WORDS is (dotwise --paper l), COMP_CWORD is 2 and COMP_POINT is 17, the end of the
        // line.
        static const QString script = QStringLiteral(
            "source \"$1\"; source \"$2\"; shift 2\n"
            "COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); COMP_LINE=\"$*\"; COMP_POINT=${#COMP_LINE}\n"
            "_dotwise\n"
            "printf '%s\\n' \"${COMPREPLY[@]}\"\n");
        const ToolRun run = RunProgram(QStringLiteral("bash"),
                                       QStringList{QStringLiteral("-c"), script, QStringLiteral("bash"), kBashCompletion,
                                                   kCompletion, QStringLiteral("dotwise")} +
                                           words,
                                       folder->path());
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        // The exit code is that of the last command, printf, so an error in sourcing or in the
        // function may show only here.
        EXPECT_EQ(run.err, QString()) << run.err.toStdString();
        // With nothing to offer, printf still writes one empty line. Skipping empty parts turns it
        // into an empty list.
        QStringList offered = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        offered.sort();
        return offered;
    }
    static inline QTemporaryDir* folder = nullptr;
};

// Each option of dotwise --help with its description.
QMap<QString, QString> HelpOptions() {
    const ToolRun help = RunProgram(kProgram, {QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    QMap<QString, QString> options;
    QStringList current;
    // The lookbehind keeps a hyphen inside a word from starting a match: --export-text gives one
    // name, not also -text. Placeholders in capitals do not match.
    static const QRegularExpression name(QStringLiteral("(?<![\\w-])--?[a-z][a-z-]*"));
    bool inOptions = false;
    for (const QString& line : help.out.split(QLatin1Char('\n'))) {
        if (line == QLatin1String("Options:")) inOptions = true;
        if (!inOptions || line.isEmpty()) continue;
        if (line.startsWith(QLatin1String("  -"))) {
            current.clear();
            // Two spaces end the names. From "  -h, --help  Text" this takes "-h, --help", and
            // both names then get the rest of the line as their description.
            const QString names = line.mid(2).section(QStringLiteral("  "), 0, 0);
            for (auto m = name.globalMatch(names); m.hasNext();) current << m.next().captured();
            for (const QString& o : current) options[o] = line.mid(2 + names.size());
        } else if (line.startsWith(QLatin1String("   "))) {
            // A deeper indented line continues the description of the names read last, so it is
            // added to each of them.
            for (const QString& o : current) options[o] += QLatin1Char(' ') + line.trimmed();
        }
    }
    return options;
}

TEST_F(Completion, OffersEveryOptionOfTheHelpAndNoOther) {
    const QMap<QString, QString> help = HelpOptions();
    ASSERT_GE(help.size(), 10);
    QStringList longOptions;
    for (const QString& o : help.keys())
        if (o.startsWith(QLatin1String("--"))) longOptions << o;
    longOptions.sort();
    EXPECT_EQ(Complete({QStringLiteral("--")}), longOptions);
    // A single dash must offer short and long options together, which is the number of keys in the
    // map.
    EXPECT_EQ(Complete({QStringLiteral("-")}).size(), help.size());
    // Every option from its first letters.
    for (const QString& o : longOptions) {
        // Four characters are the two dashes and two letters, so --export-text is asked for as
        // --ex. Other options may share that start, so the offer may hold more than one, but none
        // with another start.
        const QStringList offered = Complete({o.left(4)});
        EXPECT_TRUE(offered.contains(o)) << o.toStdString() << " from " << o.left(4).toStdString();
        for (const QString& other : offered) EXPECT_TRUE(other.startsWith(o.left(4))) << other.toStdString();
    }
}

// The words follow dotwise on the command line, and the last is the one being completed. The
// offers are compared as a whole list, so an extra one fails as a missing one does.
struct Case {
    QStringList words;
    QStringList offered;
};

TEST_F(Completion, OffersTheFilesAndValuesEachPlaceTakes) {
    const Case cases[] = {
        // The window and the exports take documents.
        {{QString()}, {"BIG.CRD", "owl.crd", "sheets"}},
        {{"--export-text", "notes.txt", ""}, {"BIG.CRD", "owl.crd", "sheets"}},
        {{"--export-worksheet", "sheets/", "owl.crd", ""}, {"BIG.CRD", "owl.crd", "sheets"}},
        // OUT: the kind of file each export writes, or a folder.
        {{"--export-text", ""}, {"notes.txt", "sheets"}},
        {{"--export-worksheet", ""}, {"sheet.pdf", "sheets"}},
        {{"--export-image", ""}, {"owl.png", "pic.svg", "sheets"}},
        {{"--export-activity", ""}, {"owl.html", "sheets"}},
        // Dots: the pictures, then OUT, a document.
        {{"--dots", ""}, {"BIG.CRD", "owl.crd", "owl.png", "photo.JPG", "scan.tiff", "sheets"}},
        {{"--dots", "owl.png", "--points", "300", ""}, {"BIG.CRD", "owl.crd", "owl.png", "photo.JPG", "scan.tiff", "sheets"}},
        // The values of the choices.
        {{"--export-worksheet", "s.pdf", "owl.crd", "--paper", ""}, {"a4", "letter", "locale"}},
        {{"--paper", "l"}, {"letter", "locale"}},
        {{"--grid", ""}, {"axis", "fit"}},
        {{"--notation", ""}, {"de", "en", "fr"}},
        {{"--level", ""}, {"10", "15", "20", "25", "drawn", "page"}},
        {{"--pages", "worksheet,p"}, {"worksheet,puzzle", "worksheet,puzzle-key"}},
        {{"--pages", ""}, {"key", "puzzle", "puzzle-key", "worksheet"}},
        {{"--format", ""}, {"png", "svg"}},
        {{"--prepare", ""}, {"copy", "edge", "line"}},
        {{"--trace", "c"}, {"centre"}},
        {{"--tolerance", ""}, {"0", "1", "2"}},
        {{"--source", ""}, {"edges", "marked", "subject"}},
        {{"--place", ""}, {"fit", "hand-over"}},
        {{"--export-worksheet", "s.pdf", "owl.crd", "--key-in-colour", ""}, {"off", "on"}},
        // A text, a number or a size is the user's own: nothing is offered.
        {{"--title", ""}, {}},
        {{"--points", ""}, {}},
        {{"--grid-size", ""}, {}},
    };
    for (const Case& c : cases) {
        QStringList want = c.offered;
        // Complete sorts its answer, so the table may list the offers in any order.
        want.sort();
        EXPECT_EQ(Complete(c.words), want) << c.words.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(Completion, TheValuesOfferedAreTheOnesTheHelpNames) {
    // A value renamed in the program and not here would be offered wrongly.
    const QMap<QString, QString> help = HelpOptions();
    int checked = 0;
    for (auto it = help.cbegin(); it != help.cend(); ++it) {
        if (!it.key().startsWith(QLatin1String("--"))) continue;
        for (const QString& value : Complete({it.key(), QString()})) {
            // Files and the folder are offered by what lies in the working directory, so the help
            // cannot name them.
            if (kFiles.contains(value) || value == kFolder) continue;
            // The value must stand as a word of its own, with hyphens counted as part of a word:
            // puzzle is not found in puzzle-key.
            EXPECT_TRUE(it.value().contains(QRegularExpression(QStringLiteral("(^|[^\\w-])") + QRegularExpression::escape(value) +
                                                               QStringLiteral("($|[^\\w-])"))))
                << it.key().toStdString() << " offers " << value.toStdString() << "; its help: " << it.value().toStdString();
            ++checked;
        }
    }
    // Without a lower bound the test would pass if no values were offered at all.
    EXPECT_GE(checked, 20);
}

}  // namespace
