// Save as, the text export and the worksheet export aimed at a place that
// cannot be written: the user is told, the old file stays byte for byte as it
// was, and the same command works again at once on a writable place.
#include "model/CoordinatesMod.h"
#include "store/IniFile.h"
#include "core/MainFrm.h"
#include "document/CoordinateDocument.h"
#include "document/FileIObas.h"
#include "platform/Desktop.h"
#include "platform/GradientButton.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "platform/TwoStateButton.h"
#include "support/FailingTarget.h"
#include "support/MainWindowTest.h"
#include "support/TestSupport.h"
#include "support/MainFrmProbe.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include <memory>
#include <tuple>

namespace {

const QByteArray OldDocument = "\r\n[Axis]\r\nXmax=50\r\nXmin=-50\r\nYmax=50\r\nYmin=-50\r\nLines=0\r\n\r\nFile Created - 01/02/2023";

enum class Command { SaveAs, TextExport, Worksheet };

struct CommandInfo {
    const char* name;
    const char* fileName;  // the name the user picks
};
CommandInfo Info(Command c) {
    switch (c) {
    case Command::SaveAs: return {"save_as", "pic.crd"};
    case Command::TextExport: return {"text_export", "out.txt"};
    case Command::Worksheet: return {"worksheet", "sheet.pdf"};
    }
    return {"?", "?"};
}

using Param = std::tuple<Command, FailingTargetKind>;

class MainWindowWriteFailure : public MainWindowTest, public ::testing::WithParamInterface<Param> {
protected:
    void SetUp() override {
        target = std::make_unique<FailingTarget>(std::get<1>(GetParam()),
                                                 QString::fromLatin1(Info(std::get<0>(GetParam())).fileName), OldDocument);
        if (!target->SkipReason().isEmpty())
            GTEST_SKIP() << FailingTargetName(std::get<1>(GetParam())) << ": " << target->SkipReason().toStdString();
        IniFile::ClearCache();
        MakeWindow();
        UseGrid540();
        // Two lines of plotted points.
        PlotLines({{{270, 220}, {300, 200}, {320, 260}}, {{100, 100}, {120, 140}}});
    }

    void Run() {
        switch (std::get<0>(GetParam())) {
        case Command::SaveAs: ui.mnuSave->trigger(); break;
        case Command::TextExport: ui.mnuSend2Text->trigger(); break;
        case Command::Worksheet:
            prompt.QueueWindow(ClickButton(QStringLiteral("cmdOK")));  // the worksheet dialog's choices as they are
            ui.mnuSend2Pdf->trigger();
            break;
        }
    }
    // "x,y" of every point, line by line.
    static QString Values(const LineList& lines) {
        QString out;
        for (std::size_t k = 1; k < lines.size(); ++k) {
            out += QStringLiteral("|");
            for (int j = 1; j <= lines[k].Count(); ++j)
                out += QString::number(lines[k].ValueX[std::size_t(j)]) + u',' +
                       QString::number(lines[k].ValueY[std::size_t(j)]) + u' ';
        }
        return out;
    }

    std::unique_ptr<FailingTarget> target;
    ScriptedDesktop desktop;
};

std::string ParamName(const ::testing::TestParamInfo<Param>& info) {
    return std::string(Info(std::get<0>(info.param)).name) + "_" + FailingTargetTestName(std::get<1>(info.param));
}

}  // namespace

TEST_P(MainWindowWriteFailure, TheUserIsToldTheOldFileIsKeptAndTheProgramGoesOn) {
    const Command command = std::get<0>(GetParam());
    ASSERT_EQ(LineCount(w->Document().Lines()), 2);
    const QString picture = Values(w->Document().Lines());
    const QString caption = Caption(*w);
    const QString fileName = QString::fromLatin1(Info(command).fileName);

    // The file is there (or asking about it is refused): the user answers Yes to replacing it.
    prompt.QueueFile(target->Path(), fileName);
    prompt.QueueAnswer(MsgAnswer::Yes);
    Run();
    const QList<ScriptedPrompt::Record> messages = prompt.Messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].title, QStringLiteral("File Exists"));
    // Then the failure, naming the file.
    EXPECT_NE(messages[1].title, QStringLiteral("File Exists"));
    EXPECT_EQ(messages[1].icon, MsgIcon::Error);
    EXPECT_EQ(messages[1].buttons, MsgButtons::Ok);
    EXPECT_TRUE(messages[1].text.contains(target->Path())) << messages[1].text.toStdString();
    EXPECT_EQ(target->Changes(), "");
    EXPECT_EQ(Values(w->Document().Lines()), picture);
    EXPECT_EQ(Caption(*w), caption);
    EXPECT_TRUE(desktop.opened.isEmpty());

    // The program goes on: the same command to a writable place works.
    prompt.Clear();
    const QString elsewhere = target->WritablePath(fileName);
    prompt.QueueFile(elsewhere, fileName);
    Run();
    EXPECT_TRUE(prompt.Messages().isEmpty());
    EXPECT_EQ(target->Changes(), "");
    if (command == Command::SaveAs) {
        EXPECT_EQ(Caption(*w), QStringLiteral("Dotwise - ") + fileName);
        EXPECT_EQ(Values(CoordinateDocument::Read(elsewhere).lines), picture);
    } else {
        EXPECT_EQ(desktop.opened, QStringList{elsewhere});
        if (command == Command::TextExport)
            EXPECT_EQ(QString::fromLatin1(FileBytesOf(elsewhere)), w->GetCoordinatesString());
        else
            EXPECT_TRUE(FileBytesOf(elsewhere).startsWith("%PDF-"));
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, MainWindowWriteFailure,
                         ::testing::Combine(::testing::Values(Command::SaveAs, Command::TextExport, Command::Worksheet),
                                            ::testing::ValuesIn(AllFailingTargets)),
                         ParamName);
