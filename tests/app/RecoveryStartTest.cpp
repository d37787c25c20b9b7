// Recovery after a crash, from the start of the program: a program that
// plotted and was killed leaves its picture behind, and the next start
// offers it back and restores it; a picture whose program still runs is
// never offered.
#include "app/Main.h"
#include "core/MainFrm.h"
#include "document/Recovery.h"
#include "platform/Prompt.h"
#include "support/MainFrmControls.h"
#include "support/MainFrmProbe.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

namespace {

// A child process of dotwise_recovery_child, ended with SIGKILL.
struct Child {
    QProcess process;
    Child(const QStringList& args, const QString& dataHome) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The user's data folder of the child: the test's own.
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   QStringLiteral("offscreen:configfile=" DOTWISE_TEST_DATA "/screens/desktop.json"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(DOTWISE_RECOVERY_CHILD), args);
    }
    // The lines it says up to "ready" and after it, up to an empty line
    // (none for a child that says nothing more); false when it never got there.
    bool Ready(QStringList* said = nullptr) {
        if (!process.waitForStarted(20000)) return false;
        bool ready = false;
        for (;;) {
            while (!process.canReadLine())
                if (!process.waitForReadyRead(90000)) return false;
            const QString line = QString::fromUtf8(process.readLine()).chopped(1);
            if (!ready) {
                ready = line == QLatin1String("ready");
                if (ready && !said) return true;
                continue;
            }
            // (said is there: without it the loop ended at "ready". g++ 12
            // cannot follow that and takes the append for one on a null list,
            // -Wnonnull, unless it is asked here.)
            if (line.isEmpty() || !said) return true;
            said->append(line);
        }
    }
    void Kill() {
        // (Never kill(0): that would be this test's own process group.)
        if (process.processId() > 0) ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished(20000);  // reaped: its process is gone
    }
    ~Child() {
        if (process.state() != QProcess::NotRunning) Kill();
    }
};

// A window ShowMainWindow made, closed at the end as the user closes it.
struct Started {
    explicit Started(MainFrm* window) : w(window) {}
    ~Started() {
        if (w) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QPointer<MainFrm> w;
};

class RecoveryStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        settings.AppDir = dir.path() + QLatin1Char('/');
    }
    // The program's recovery folder for a data folder of dir (as Recovery::Folder finds it there).
    QString Folder() const { return dir.filePath(QStringLiteral("Dotwise/recovery")); }
    MainFrm* Start() { return ShowMainWindow({QByteArray("dotwise")}, settings, Folder()); }
    QStringList Files() const { return QDir(Folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir dir;
    CoordinatesMod::Settings settings;
    ScriptedPrompt prompt;
};

}  // namespace

TEST_F(RecoveryStartTest, AKilledProgramsPictureIsOfferedAndRestored) {
    Child child({QStringLiteral("plot")}, dir.path());
    QStringList plotted;
    ASSERT_TRUE(child.Ready(&plotted)) << child.process.readAllStandardError().toStdString();
    ASSERT_EQ(plotted.size(), 2);
    ASSERT_EQ(Files().size(), 2) << Files().join(QLatin1Char(' ')).toStdString();  // the file and its lock
    const QString file = QDir(Folder()).filePath(Files().at(0));
    const QString writtenAt = QFileInfo(file).lastModified().toString(QStringLiteral("HH:mm"));

    // While its program runs, its picture is not offered.
    {
        Started live(Start());
        EXPECT_TRUE(prompt.Records().isEmpty());
    }

    child.Kill();
    prompt.QueueAnswer(MsgAnswer::Yes);
    Started restored(Start());
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_EQ(prompt.Messages()[0].text,
              QStringLiteral("Dotwise was closed without saving the picture of ") + writtenAt +
                  QStringLiteral(". Restore it?"));
    EXPECT_EQ(prompt.Messages()[0].title, QStringLiteral("Dotwise"));
    EXPECT_EQ(prompt.Messages()[0].buttons, MsgButtons::YesNo);
    // The same lines, as an unsaved, untitled picture.
    EXPECT_EQ(PointValueTexts(*restored.w), plotted);
    EXPECT_EQ(Caption(*restored.w), QStringLiteral("Dotwise - Untitled"));
    EXPECT_TRUE(restored.w->isWindowModified());
    EXPECT_TRUE(restored.w->Document().FilePath().isEmpty());
    // The file is this program's own now: kept, and never offered elsewhere.
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(LeftPicture::Find(Folder()).empty());

    // Closed cleanly (the work given up): nothing is left.
    prompt.QueueAnswer(MsgAnswer::No);
    EXPECT_TRUE(restored.w->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Files(), QStringList{});
}

TEST_F(RecoveryStartTest, NoDeletesAPictureAndYesLeavesTheOthersForTheNextStart) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    // Three programs gone, each leaving a picture of its own axis, the newest last.
    for (const char* xmax : {"10", "20", "30"}) {
        Child child({QStringLiteral("lock"), QDir(Folder()).filePath(QStringLiteral("Dotwise-%1.crd").arg(xmax)),
                     QString::fromLatin1(xmax)},
                    dir.path());
        ASSERT_TRUE(child.Ready());
        child.Kill();
        QFile f(QDir(Folder()).filePath(QStringLiteral("Dotwise-%1.crd").arg(xmax)));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addSecs(QString::fromLatin1(xmax).toInt()),
                      QFileDevice::FileModificationTime);
    }
    // The newest is declined and deleted; the next is restored; the oldest stays.
    prompt.QueueAnswer(MsgAnswer::No);
    prompt.QueueAnswer(MsgAnswer::Yes);
    {
        Started first(Start());
        ASSERT_EQ(prompt.Messages().size(), 2);
        EXPECT_EQ(AxisBoxTexts(*first.w).at(2), QStringLiteral("20"));
        EXPECT_FALSE(QFileInfo::exists(QDir(Folder()).filePath(QStringLiteral("Dotwise-30.crd"))));
        // No point: nothing unsaved, so nothing asks and the file goes at the close.
        EXPECT_FALSE(first.w->isWindowModified());
    }
    EXPECT_EQ(Files(), (QStringList{"Dotwise-10.crd"}));
    prompt.Clear();
    prompt.QueueAnswer(MsgAnswer::No);
    {
        Started second(Start());
        ASSERT_EQ(prompt.Messages().size(), 1);
        EXPECT_EQ(AxisBoxTexts(*second.w).at(2), QStringLiteral("50"));
    }
    EXPECT_EQ(Files(), QStringList{});
}
