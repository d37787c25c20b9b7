// Send Coordinates to MS Word when the word processor's document cannot be
// written (the temporary folder lies on a full disk): the user is told,
// nothing is started, and the other exports go on working. The program's
// temporary folder is made at its first export, so this test has an
// executable of its own.
#include "model/CoordinatesMod.h"
#include "core/MainFrm.h"
#include "platform/Desktop.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"
#include "platform/TwoStateButton.h"
#include "support/FailingTarget.h"

#include "support/MainFrmControls.h"
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTest>

TEST(WordExportFailure, AFullTemporaryFolderIsReportedAndNothingStarts) {
    FailingTarget full(FailingTargetKind::DiskFull, QStringLiteral("old.txt"), QByteArray("kept"));
    if (!full.SkipReason().isEmpty()) GTEST_SKIP() << "disk full: " << full.SkipReason().toStdString();
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(QFileInfo(full.Path()).path()));

    ScriptedPrompt prompt;
    ScriptedDesktop desktop;
    desktop.programsOnPath = {QStringLiteral("/usr/bin/soffice")};
    {
        MainFrm w;
        w.show();
        QTest::mouseClick(MainFrmControls(w).Command4, Qt::LeftButton);
        const int b = MainFrmControls(w).P1->BorderWidth();
        for (const QPoint p : {QPoint(100, 100), QPoint(150, 120)}) QTest::mouseClick(MainFrmControls(w).P1, Qt::LeftButton, {}, p + QPoint(b, b));
        QTest::mouseClick(MainFrmControls(w).Command4, Qt::LeftButton);

        MainFrmControls(w).mnuSend2Word->trigger();
        ASSERT_EQ(prompt.Messages().size(), 1);
        EXPECT_EQ(prompt.Messages()[0].icon, MsgIcon::Error);
        // Not the message for a word processor that is not there.
        EXPECT_NE(prompt.Messages()[0].title, QStringLiteral("Document creation cancelled."));
        EXPECT_TRUE(desktop.started.isEmpty());
        EXPECT_EQ(FileBytesOf(full.Path()), QByteArray("kept"));

        // The program goes on: the clipboard export still works.
        prompt.Clear();
        MainFrmControls(w).mnuSend2CLipboard->trigger();
        EXPECT_EQ(desktop.clipboard, w.GetCoordinatesString());
        ASSERT_EQ(prompt.Messages().size(), 1);
        EXPECT_EQ(prompt.Messages()[0].title, QStringLiteral("Dotwise"));
    }
    if (savedTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTmp);
}
