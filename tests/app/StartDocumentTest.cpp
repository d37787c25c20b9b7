// Start-up with a document named on the command line, as the desktop entry
// passes a .crd file: the document opens as File, Open... opens it.
#include "model/CoordinatesMod.h"
#include "app/Main.h"
#include "core/MainFrm.h"
#include "model/NumberText.h"
#include "platform/Prompt.h"
#include "support/TestSupport.h"
#include "support/MainFrmProbe.h"

#include "support/MainFrmControls.h"
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArrayList Encoded(const QStringList& arguments) {
    QByteArrayList bytes;
    for (const QString& a : arguments) bytes << QFile::encodeName(a);
    return bytes;
}

// The window ShowMainWindow made, closed at the end like the user closes it.
struct Started {
    explicit Started(const QStringList& arguments) : Started(Encoded(arguments)) {}
    explicit Started(const QByteArrayList& arguments) : w(ShowMainWindow(arguments)) {}
    ~Started() {
        if (w) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    MainFrm* operator->() const { return w.data(); }
    QPointer<MainFrm> w;
};

class StartDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
    }
    QString Copy(const char* fixture, const char* name) {
        const QString to = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(QFile::copy(TestDataPath(QStringLiteral("documents/") + QString::fromLatin1(fixture)), to));
        return to;
    }
    static QStringList Values(const MainFrm* w) { return PointValueTexts(*w); }
    // Caption, axis boxes, line and point lists, values and count, in one text.
    static std::string State(const MainFrm* w) {
        QStringList t{Caption(*w)};
        t << AxisBoxTexts(*w) << LineEntries(*w) << PointItems(*w);
        t << Values(w);
        t << NumberText(double(w->Document().CoordinateCount()));
        return t.join(QLatin1Char('|')).toStdString();
    }

    QTemporaryDir dir;
    ScriptedPrompt prompt;
};

}  // namespace

TEST_F(StartDocumentTest, ADocumentOnTheCommandLineOpensAsOpenWouldOpenIt) {
    const struct {
        const char* fixture;
        const char* name;
        bool damaged;
    } cases[] = {
        {"sound.crd", "sound.crd", false},
        {"truncated.crd", "truncated.crd", true},
        {"plain-points.crd", "plain points.crd", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Copy(c.fixture, c.name);
        // What File, Open... makes of the same file, and what it says.
        std::string viaMenu;
        QStringList menuMessages;
        {
            MainFrm m;
            m.show();
            prompt.Clear();
            prompt.QueueFile(path, QString::fromLatin1(c.name));
            MainFrmControls(m).mnuFileOpen->trigger();
            viaMenu = State(&m);
            for (const auto& r : prompt.Messages()) menuMessages << r.title + QLatin1Char('|') + r.text;
        }
        ASSERT_NE(viaMenu.find("|Line1|"), std::string::npos) << viaMenu;

        prompt.Clear();
        Started s({QStringLiteral("dotwise"), path});
        ASSERT_TRUE(s.w);
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(State(s.w), viaMenu);
        QStringList messages;
        for (const auto& r : prompt.Messages()) messages << r.title + QLatin1Char('|') + r.text;
        EXPECT_EQ(messages, menuMessages);
        EXPECT_EQ(messages.size(), c.damaged ? 1 : 0);
        EXPECT_TRUE(prompt.FileDialogs().isEmpty());
        // Nothing was plotted yet: a later Open... does not ask about saving.
        EXPECT_FALSE(s->Document().Changed());
    }
}

TEST_F(StartDocumentTest, TheFileIsOpenedAsNamedWhateverTheCaseOfItsExtension) {
    // The desktop gives *.CRD the program's file type too and names the file
    // that is there; the dialog's rule of adding ".crd" would look for another.
    const QString path = Copy("sound.crd", "PICTURE.CRD");
    Copy("empty.crd", "PICTURE.CRD.crd");
    Started s({QStringLiteral("dotwise"), path});
    EXPECT_EQ(Caption(*s.w), QStringLiteral("Dotwise - PICTURE.CRD"));
    EXPECT_EQ(Values(s.w), QStringList{"3,4 -2,7.5"});
    EXPECT_TRUE(prompt.Records().isEmpty());
}

TEST_F(StartDocumentTest, ARelativePathIsTakenFromTheCurrentFolder) {
    Copy("sound.crd", "sound.crd");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    {
        Started s({QStringLiteral("dotwise"), QStringLiteral("sound.crd")});
        QDir::setCurrent(before);
        EXPECT_EQ(Caption(*s.w), QStringLiteral("Dotwise - sound.crd"));
        EXPECT_EQ(Values(s.w), QStringList{"3,4 -2,7.5"});
    }
    QDir::setCurrent(before);
}

TEST_F(StartDocumentTest, OnlyTheFirstArgumentIsRead) {
    const QString path = Copy("sound.crd", "sound.crd");
    {
        Started s({QStringLiteral("dotwise")});
        EXPECT_EQ(Caption(*s.w), QStringLiteral("Dotwise - Untitled"));
        EXPECT_EQ(LineCount(s->Document().Lines()), 0);
    }
    {
        Started s({QStringLiteral("dotwise"), path, QStringLiteral("--help"), path});
        EXPECT_EQ(Caption(*s.w), QStringLiteral("Dotwise - sound.crd"));
        EXPECT_EQ(LineCount(s->Document().Lines()), 1);
    }
    EXPECT_TRUE(prompt.Records().isEmpty());
}

TEST_F(StartDocumentTest, AFileThatIsNotThereOrNotAFileIsReportedAndTheWindowStaysUntitled) {
    const QString unreadable = Copy("sound.crd", "locked.crd");
    QFile::setPermissions(unreadable, QFileDevice::WriteOwner);
    const bool canRefuse = !QFile(unreadable).open(QIODevice::ReadOnly);  // root reads everything
    QStringList paths = {dir.filePath(QStringLiteral("gone.crd")), dir.path()};
    if (canRefuse) paths << unreadable;
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        prompt.Clear();
        Started s({QStringLiteral("dotwise"), path});
        ASSERT_EQ(prompt.Messages().size(), 1);
        EXPECT_EQ(prompt.Messages()[0].icon, MsgIconExclamation);
        EXPECT_TRUE(prompt.Messages()[0].text.contains(QDir::toNativeSeparators(path)));
        EXPECT_EQ(Caption(*s.w), QStringLiteral("Dotwise - Untitled"));
        EXPECT_EQ(LineCount(s->Document().Lines()), 0);
        EXPECT_FALSE(MainFrmControls(*s.w).Cbo->isEnabled());
    }
}

// A file name need not be UTF-8: one made on an older system or copied from
// one is often Latin-1 ("caf\xe9.crd"). The desktop passes the name's bytes,
// and the file opens from them as any other; the caption and the messages
// show the name as far as it reads as text.
TEST_F(StartDocumentTest, ANameInBytesThatAreNoUtf8OpensTheFileItNames) {
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    // QTemporaryDir removes its folder through names decoded as text, which
    // cannot reach these entries: take them away by their bytes, however the
    // test ends.
    struct RemoveByBytes {
        QByteArray folder;
        ~RemoveByBytes() {
            for (const char* name : {"caf\xe9.crd", "d\xe9g\xe2t.crd"}) ::unlink((folder + name).constData());
            ::rmdir((folder + "dossier-\xe9t\xe9").constData());
        }
    } removeByBytes{folder};
    const auto Make = [&](const char* fixture, const QByteArray& name) {
        QFile from(TestDataPath(QStringLiteral("documents/") + QString::fromLatin1(fixture)));
        EXPECT_TRUE(from.open(QIODevice::ReadOnly));
        const QByteArray bytes = from.readAll();
        const int fd = ::open((folder + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        EXPECT_GE(fd, 0) << name.toStdString();
        EXPECT_EQ(::write(fd, bytes.constData(), std::size_t(bytes.size())), bytes.size());
        ::close(fd);
    };
    const QString shownFolder = dir.path() + QLatin1Char('/');
    const QString replacement(QChar::ReplacementCharacter);

    // Latin-1 e acute: the sound document opens, without a message.
    Make("sound.crd", "caf\xe9.crd");
    {
        prompt.Clear();
        const QByteArrayList arguments{"dotwise", folder + "caf\xe9.crd"};
        Started s(arguments);
        ASSERT_TRUE(s.w);
        EXPECT_EQ(Caption(*s.w).toStdString(), "Dotwise - caf\xef\xbf\xbd.crd");  // U+FFFD in UTF-8
        EXPECT_EQ(Values(s.w), QStringList{"3,4 -2,7.5"});
        EXPECT_EQ(AxisBoxTexts(*s.w), (QStringList{"-50", "-50", "50", "50"}));
        EXPECT_TRUE(prompt.Records().isEmpty());
    }
    // The same from the file's own folder, by the bare name.
    {
        prompt.Clear();
        const QString before = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        const QByteArrayList arguments{"dotwise", "caf\xe9.crd"};
        Started s(arguments);
        QDir::setCurrent(before);
        EXPECT_EQ(Values(s.w), QStringList{"3,4 -2,7.5"});
        EXPECT_TRUE(prompt.Records().isEmpty());
    }
    // A damaged one: its message names the file as it reads.
    Make("truncated.crd", "d\xe9g\xe2t.crd");
    {
        prompt.Clear();
        const QByteArrayList arguments{"dotwise", folder + "d\xe9g\xe2t.crd"};
        Started s(arguments);
        EXPECT_EQ(LineCount(s->Document().Lines()), 3);
        ASSERT_EQ(prompt.Messages().size(), 1);
        const QString shown = shownFolder + QStringLiteral("d") + replacement + QStringLiteral("g") + replacement +
                              QStringLiteral("t.crd");
        EXPECT_TRUE(prompt.Messages()[0].text.contains(QStringLiteral(":\n") + shown + QStringLiteral("\n")))
            << prompt.Messages()[0].text.toStdString();
    }
    // Not there, and a folder of such a name: reported, the window stays untitled.
    ASSERT_EQ(::mkdir((folder + "dossier-\xe9t\xe9").constData(), 0755), 0);
    for (const QByteArray& name : {QByteArray("gone-\xe9.crd"), QByteArray("dossier-\xe9t\xe9")}) {
        SCOPED_TRACE(name.toStdString());
        prompt.Clear();
        const QByteArrayList arguments{"dotwise", folder + name};
        Started s(arguments);
        ASSERT_EQ(prompt.Messages().size(), 1);
        EXPECT_TRUE(prompt.Messages()[0].text.contains(shownFolder + QFile::decodeName(name)));
        EXPECT_EQ(Caption(*s.w), QStringLiteral("Dotwise - Untitled"));
        EXPECT_EQ(LineCount(s->Document().Lines()), 0);
    }
}
