// Recovery after a crash, from the start of the program: a program that
// plotted and was killed leaves its picture behind, and the next start
// offers it back and restores it; a picture whose program still runs is
// never offered.
#include "app/Main.h"
#include "core/MainFrm.h"
#include "core/RecoverFrm.h"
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
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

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

// Pictures left by programs that are gone, each with an axis of its own (its
// Xmax), the newest the largest, written `xmax` seconds from now.
void LeaveCopies(const QString& folder, std::initializer_list<int> xmaxes, const QString& dataHome) {
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const int xmax : xmaxes) {
        const QString file = QDir(folder).filePath(QStringLiteral("Dotwise-%1.crd").arg(xmax));
        Child child({QStringLiteral("lock"), file, QString::number(xmax)}, dataHome);
        ASSERT_TRUE(child.Ready());
        child.Kill();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addSecs(xmax), QFileDevice::FileModificationTime);
    }
}

TEST_F(RecoveryStartTest, NoDeletesTheOnePictureLeft) {
    LeaveCopies(Folder(), {30}, dir.path());
    prompt.QueueAnswer(MsgAnswer::No);
    {
        Started first(Start());
        ASSERT_EQ(prompt.Messages().size(), 1);
        EXPECT_EQ(AxisBoxTexts(*first.w).at(2), QStringLiteral("50"));
    }
    EXPECT_EQ(Files(), QStringList{});
}

// Several pictures left: one window lists them newest first with their time
// and points; the ticked are restored (the newest of them shown, the others
// kept for the next start) and the others deleted; Decide Later keeps all.
TEST_F(RecoveryStartTest, SeveralPicturesLeftAreListedInOneWindow) {
    LeaveCopies(Folder(), {10, 20, 30, 40}, dir.path());
    QStringList rows;
    prompt.QueueWindow([&](QDialog& d) {
        auto* w = qobject_cast<RecoverFrm*>(&d);
        ASSERT_TRUE(w);
        for (int i = 0; i < w->lstCopies->count(); ++i) rows << w->lstCopies->item(i)->text();
        EXPECT_FALSE(w->lblOne->isVisible());
        w->cmdLater->click();
    });
    {
        Started later(Start());
        EXPECT_TRUE(prompt.Messages().isEmpty());
        EXPECT_EQ(AxisBoxTexts(*later.w).at(2), QStringLiteral("50"));
    }
    ASSERT_EQ(prompt.Windows().size(), 1);
    EXPECT_EQ(prompt.Windows()[0].windowName, QStringLiteral("RecoverFrm"));
    const QString time40 = QDateTime::currentDateTime().addSecs(40).toString(QStringLiteral("HH:mm"));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], QStringLiteral("The picture of ") + time40 + QStringLiteral(": 0 points in 0 lines"));
    EXPECT_EQ(Files().size(), 8);  // Decide Later: all kept

    // The second and the fourth ticked: the second (the newer) is shown,
    // the fourth waits, the first and third go.
    prompt.Clear();
    prompt.QueueWindow([&](QDialog& d) {
        auto* w = qobject_cast<RecoverFrm*>(&d);
        ASSERT_TRUE(w);
        for (int i = 0; i < 4; ++i) w->lstCopies->item(i)->setCheckState(i == 1 || i == 3 ? Qt::Checked : Qt::Unchecked);
        EXPECT_FALSE(w->lblOne->isHidden());
        w->cmdRestore->click();
    });
    {
        Started restored(Start());
        EXPECT_EQ(AxisBoxTexts(*restored.w).at(2), QStringLiteral("30"));
        EXPECT_FALSE(QFileInfo::exists(QDir(Folder()).filePath(QStringLiteral("Dotwise-40.crd"))));
        EXPECT_FALSE(QFileInfo::exists(QDir(Folder()).filePath(QStringLiteral("Dotwise-20.crd"))));
    }
    EXPECT_EQ(Files(), (QStringList{"Dotwise-10.crd", "Dotwise-10.crd.lock"}));
}

// A document named on the command line and a picture to restore: the user is
// asked which of the two to show, and the other is not lost.
TEST_F(RecoveryStartTest, ADocumentNamedBesideAPictureToRestoreIsAskedAbout) {
    const QString document = dir.filePath(QStringLiteral("good.crd"));
    ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("documents/sound.crd")), document));
    const QByteArrayList arguments{QByteArray("dotwise"), QFile::encodeName(document)};
    LeaveCopies(Folder(), {30}, dir.path());

    // Restore, then No: the document is shown, the picture waits.
    prompt.QueueAnswer(MsgAnswer::Yes);
    prompt.QueueAnswer(MsgAnswer::No);
    {
        Started opened(ShowMainWindow(arguments, settings, Folder()));
        ASSERT_EQ(prompt.Messages().size(), 2);
        EXPECT_TRUE(prompt.Messages()[1].text.contains(QDir::toNativeSeparators(document))) << prompt.Messages()[1].text.toStdString();
        EXPECT_TRUE(prompt.Messages()[1].text.contains(QStringLiteral("offered again at the next start")));
        EXPECT_EQ(Caption(*opened.w), QStringLiteral("Dotwise - good.crd"));
    }
    EXPECT_TRUE(QFileInfo::exists(QDir(Folder()).filePath(QStringLiteral("Dotwise-30.crd"))));

    // Restore, then Yes: the picture is shown; the document stays as it was.
    prompt.Clear();
    const QByteArray before = WholeFile(document);
    prompt.QueueAnswer(MsgAnswer::Yes);
    prompt.QueueAnswer(MsgAnswer::Yes);
    {
        Started restored(ShowMainWindow(arguments, settings, Folder()));
        ASSERT_EQ(prompt.Messages().size(), 2);
        EXPECT_EQ(AxisBoxTexts(*restored.w).at(2), QStringLiteral("30"));
        EXPECT_EQ(Caption(*restored.w), QStringLiteral("Dotwise - Untitled"));
    }
    EXPECT_EQ(WholeFile(document), before);
}

// A damaged copy restores what can be read of it and says so; an empty one
// cannot be restored, says so and goes.
TEST_F(RecoveryStartTest, ADamagedOrEmptyCopySaysSo) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QString damaged = QDir(Folder()).filePath(QStringLiteral("Dotwise-1-1.crd"));
    ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("documents/truncated.crd")), damaged));
    prompt.QueueAnswer(MsgAnswer::Yes);
    {
        Started restored(Start());
        ASSERT_EQ(prompt.Messages().size(), 2);
        EXPECT_EQ(prompt.Messages()[1].title, QStringLiteral("Damaged recovery copy"));
        EXPECT_TRUE(prompt.Messages()[1].text.contains(QStringLiteral("could not be read from its recovery copy")))
            << prompt.Messages()[1].text.toStdString();
        EXPECT_TRUE(restored.w->isWindowModified());  // what could be read, as an unsaved picture
    }
    QFile::remove(damaged);
    prompt.Clear();
    const QString empty = QDir(Folder()).filePath(QStringLiteral("Dotwise-2-2.crd"));
    ASSERT_TRUE(WriteWholeFile(empty, QByteArray()));
    prompt.QueueAnswer(MsgAnswer::Yes);
    {
        Started started(Start());
        ASSERT_EQ(prompt.Messages().size(), 2);
        EXPECT_TRUE(prompt.Messages()[1].text.contains(QStringLiteral("is empty or damaged")))
            << prompt.Messages()[1].text.toStdString();
        EXPECT_FALSE(started.w->isWindowModified());  // nothing was restored
    }
    EXPECT_FALSE(QFileInfo::exists(empty));
}
