// Send Coordinates to MS Word when the word processor's document cannot be
// written (its folder lies on a full disk): the user is told, nothing is
// started, and the other exports go on working.
#include "document/CoordinateListing.h"
#include "platform/Desktop.h"
#include "support/FailingTarget.h"
#include "support/MainWindowTest.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTest>

using WordExportFailure = MainWindowTest;

TEST_F(WordExportFailure, AFullTemporaryFolderIsReportedAndNothingStarts) {
    FailingTarget full(FailingTargetKind::DiskFull, QStringLiteral("old.txt"), QByteArray("kept"));
    if (!full.SkipReason().isEmpty()) GTEST_SKIP() << "disk full: " << full.SkipReason().toStdString();
    CoordinateListing::SetWordFolder(QFileInfo(full.Path()).path() + QStringLiteral("/word"));

    ScriptedDesktop desktop;
    desktop.programsOnPath = {QStringLiteral("/usr/bin/soffice")};
    MakeWindow(QSize());
    PlotLine({{100, 100}, {150, 120}});

    ui.mnuSend2Word->trigger();
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].icon, MsgIcon::Error);
    // Not the message for a word processor that is not there.
    EXPECT_NE(prompt.Messages()[0].title, QStringLiteral("Document creation cancelled."));
    EXPECT_TRUE(desktop.started.isEmpty());
    EXPECT_EQ(FileBytesOf(full.Path()), QByteArray("kept"));

    // The program goes on: the clipboard export still works.
    prompt.Clear();
    ui.mnuSend2CLipboard->trigger();
    EXPECT_EQ(desktop.clipboard, w->GetCoordinatesString());
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].title, QStringLiteral("Dotwise"));
    CoordinateListing::SetWordFolder(QString());
}
