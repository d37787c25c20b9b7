// The one routine behind Save as, the text export and the worksheet: each
// step in its order, and each way out of it.
#include "document/ExportFile.h"

#include "platform/Desktop.h"
#include "platform/Prompt.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Each test builds a command with Make, queues the user's replies in prompt, then runs
// ExportFile::WriteChosenFile and checks steps, messages, opened files and the bytes on disk.
// GoogleTest creates a new fixture for each test, so flags, queues and the folder start afresh;
// within one test they carry over, and loops have to clear them.
class ExportFileTest : public ::testing::Test {
protected:
    // A command that writes "new" to the file the dialog gives, and records its steps.
    ExportFile::Command Make(bool open) {
        // The callbacks capture this and read goOn and bytesMade when they run, not when Make is
        // called. A command must therefore not outlive the fixture.
        ExportFile::Command c;
        c.beforeDialog = [this] {
            steps << QStringLiteral("before");
            return goOn;
        };
        // The dialog goes through the current prompt, so a file or cancel has to be queued before
        // the command runs.
        c.chooseFile = [this] {
            steps << QStringLiteral("dialog");
            return Prompt::Current().ShowFile(FileDialogRequest{});
        };
        c.extension = QStringLiteral(".txt");
        // The bytes are filled in even when the step fails, so a failure has to be recognised from
        // the returned false. The error pointer is written to without a check and must be valid in
        // that case.
        c.bytes = [this](QByteArray& bytes, QString* error) {
            steps << QStringLiteral("bytes");
            bytes = "new";
            if (!bytesMade) *error = QStringLiteral("no room");
            return bytesMade;
        };
        c.failedText = QStringLiteral("Not written to\n");
        c.failedTail = QStringLiteral("\n\nKept.");
        c.title = QStringLiteral("Export");
        // The written text is the only thing that differs between a command that opens its file
        // and one that doesn't.
        if (open) c.writtenText = QStringLiteral("Written to\n");
        return c;
    }
    QString Path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    ScriptedPrompt prompt;
    ScriptedDesktop desktop;
    QStringList steps;
    bool goOn = true;
    bool bytesMade = true;
};

TEST_F(ExportFileTest, NothingToWriteSaysSoAndStops) {
    ExportFile::Command c = Make(true);
    c.nothingToWrite = true;
    EXPECT_FALSE(ExportFile::WriteChosenFile(nullptr, c));
    ASSERT_EQ(prompt.Records().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].text, QStringLiteral("There are no lines created to be saved!"));
    EXPECT_EQ(prompt.Messages()[0].title, QStringLiteral("Nothing to save"));
    EXPECT_EQ(prompt.Messages()[0].icon, MsgIcon::Information);
    // An empty list shows that this check comes before even the command's own first step.
    EXPECT_TRUE(steps.isEmpty());
}

TEST_F(ExportFileTest, TheCommandsOwnStepsAndTheDialogCanEndIt) {
    // The first run stops before the dialog, so nothing is queued for it; the cancel is queued
    // only for the second run.
    goOn = false;
    EXPECT_FALSE(ExportFile::WriteChosenFile(nullptr, Make(true)));
    EXPECT_EQ(steps, QStringList{"before"});
    goOn = true;
    steps.clear();
    prompt.QueueCancel();
    EXPECT_FALSE(ExportFile::WriteChosenFile(nullptr, Make(true)));
    EXPECT_EQ(steps, (QStringList{"before", "dialog"}));
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

TEST_F(ExportFileTest, WritesTheChosenFileWithItsExtensionAndOpensIt) {
    // The chosen name has no extension: "listing" is written and opened as "listing.txt", while
    // the returned fileTitle stays "listing" as the dialog gave it.
    prompt.QueueFile(Path(QStringLiteral("listing")), QStringLiteral("listing"));
    const std::optional<FileDialogResult> chosen = ExportFile::WriteChosenFile(nullptr, Make(true));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->fileTitle, QStringLiteral("listing"));
    EXPECT_EQ(steps, (QStringList{"before", "dialog", "bytes"}));
    EXPECT_EQ(FileBytesOf(Path(QStringLiteral("listing.txt"))), QByteArray("new"));
    EXPECT_EQ(desktop.opened, QStringList{Path(QStringLiteral("listing.txt"))});
    EXPECT_TRUE(prompt.Messages().isEmpty());
    // Without a written text (Save as) nothing is opened.
    prompt.QueueFile(Path(QStringLiteral("other.txt")));
    EXPECT_TRUE(ExportFile::WriteChosenFile(nullptr, Make(false)));
    // The one entry is from the first write; the second added none.
    EXPECT_EQ(desktop.opened.size(), 1);
}

TEST_F(ExportFileTest, AnExistingFileIsReplacedOnlyOnYes) {
    const QString path = Path(QStringLiteral("old.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    // QFile buffers its writes, so closing puts "old" on the disk before the routine and
    // FileBytesOf look at the file.
    f.close();
    // No has to come first: after Yes the file holds "new", and the check that No keeps "old"
    // would fail.
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        SCOPED_TRACE(answer == MsgAnswer::Yes ? "Yes" : "No");
        prompt.Clear();
        steps.clear();
        prompt.QueueFile(path);
        prompt.QueueAnswer(answer);
        EXPECT_EQ(bool(ExportFile::WriteChosenFile(nullptr, Make(false))), answer == MsgAnswer::Yes);
        ASSERT_EQ(prompt.Messages().size(), 1);
        EXPECT_EQ(prompt.Messages()[0].text, QStringLiteral("This file already exists do you wish to overwrite it?"));
        EXPECT_EQ(prompt.Messages()[0].title, QStringLiteral("File Exists"));
        EXPECT_EQ(prompt.Messages()[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(FileBytesOf(path), answer == MsgAnswer::Yes ? QByteArray("new") : QByteArray("old"));
        // The bytes are made only once the file may be written.
        EXPECT_EQ(steps.contains(QStringLiteral("bytes")), answer == MsgAnswer::Yes);
    }
}

TEST_F(ExportFileTest, FailuresAreReportedWithThePathAndTheReason) {
    // Bytes that cannot be made, and a folder that does not exist.
    struct Case {
        const char* what;
        bool bytesMade;
        QString path;
        // For the first case this is the text that Make's bytes callback puts in the error, which
        // has to reach the user's message.
        QString reasonPart;
    };
    const Case cases[] = {
        {"no bytes", false, Path(QStringLiteral("a.txt")), QStringLiteral("no room")},
        {"no folder", true, Path(QStringLiteral("missing/a.txt")), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompt.Clear();
        bytesMade = c.bytesMade;
        prompt.QueueFile(c.path);
        EXPECT_FALSE(ExportFile::WriteChosenFile(nullptr, Make(true)));
        ASSERT_EQ(prompt.Messages().size(), 1);
        const QString text = prompt.Messages()[0].text;
        // The message is the failed text, the path, a blank line, the reason and the tail, as in
        // "Not written to\n", path, "\n\nno room", "\n\nKept.".
        EXPECT_TRUE(text.startsWith(QStringLiteral("Not written to\n") + c.path + QStringLiteral("\n\n"))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("\n\nKept."))) << text.toStdString();
        EXPECT_TRUE(text.contains(c.reasonPart));
        EXPECT_EQ(prompt.Messages()[0].title, QStringLiteral("Export"));
        EXPECT_EQ(prompt.Messages()[0].icon, MsgIcon::Error);
        EXPECT_FALSE(QFile::exists(c.path));
        // The opened list is not cleared between cases, as it has to stay empty throughout.
        EXPECT_TRUE(desktop.opened.isEmpty());
    }
}

TEST_F(ExportFileTest, AFileNoProgramCanShowIsStillWrittenAndTheUserIsTold) {
    desktop.openSucceeds = false;
    prompt.QueueFile(Path(QStringLiteral("b.txt")));
    // The result tells whether the file was written, so a failed opening still returns the chosen
    // file and shows an exclamation, not an error.
    EXPECT_TRUE(ExportFile::WriteChosenFile(nullptr, Make(true)));
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].text, QStringLiteral("Written to\n") + Path(QStringLiteral("b.txt")) +
                                             QStringLiteral("\n\nbut no program could be started to show the file."));
    EXPECT_EQ(prompt.Messages()[0].icon, MsgIconExclamation);
    EXPECT_EQ(FileBytesOf(Path(QStringLiteral("b.txt"))), QByteArray("new"));
}

}  // namespace
