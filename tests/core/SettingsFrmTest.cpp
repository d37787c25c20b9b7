// The settings window: the tolerance options, Apply on a mouse press, the
// close box, storing the current axis as the default, and its background.
#include "model/CoordinatesMod.h"
#include "platform/GraphicsBas.h"
#include "store/IniFile.h"
#include "core/SettingsFrm.h"
#include "core/MainFrm.h"
#include "platform/GradientButton.h"
#include "support/TestSupport.h"

#include "support/MainFrmControls.h"
#include <gtest/gtest.h>

#include <QFile>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

// The value of a key in the settings file as its lines read, or "<none>".
QString StoredValue(const QString& path, const QString& key) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<none>");
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        const int eq = line.indexOf('=');
        if (eq > 0 && line.left(eq).trimmed().compare(key.toLatin1(), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(line.mid(eq + 1).trimmed());
    }
    return QStringLiteral("<none>");
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(WriteWholeFile(path, bytes));
    // Written behind the INI layer's back, possibly within one timestamp tick.
    IniFile::ClearCache();
}

// A fresh settings folder for every test, read as the program's start reads it.
class SettingsFrmTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        settings = CoordinatesMod::StartUp(dir.path());
    }
    void Restart() { settings = CoordinatesMod::StartUp(dir.path()); }
    QString Ini() const { return settings.SettingsPath; }

    QTemporaryDir dir;
    CoordinatesMod::Settings settings;  // as the program's start read them
    AxisTexts axis;  // what the main window's axis boxes hold
    std::function<AxisTexts()> boxes = [this] { return axis; };
};

int CheckedOption(const SettingsFrm& f) {
    for (int i = 0; i < 3; ++i)
        if (f.Option1[i]->isChecked()) return i;
    return -1;
}

}  // namespace

TEST_F(SettingsFrmTest, ShowsTheProgramsTextsAsAFixedToolWindow) {
    SettingsFrm f(nullptr, settings, boxes);
    EXPECT_EQ(f.objectName(), "SettingsFrm");
    EXPECT_EQ(f.windowTitle(), "Settings");
    EXPECT_EQ(f.Lb->text(),
              "When the coordinates are plotted they are placed at the exact position that the user clicks on. When "
              "the lines are redrawn however each point is repositioned to the nearest value dependant on the Point "
              "Telerance Level. The default is to position to the nearest whole number. Please select below what "
              "point tolerance you would like to use.");
    EXPECT_EQ(f.Frame1->title(), "Point Tolerance Level:");
    const char* captions[3] = {"Redraw coordinates to one decimal place",
                               "Redraw coordinates to the nearest half number",
                               "Redraw coordinates to the nearest whole number"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.Option1[i]->text(), captions[i]);
        EXPECT_EQ(f.Option1[i]->objectName(), QStringLiteral("Option1(%1)").arg(i));
        EXPECT_EQ(f.Option1[i]->parentWidget(), f.Frame1);
        if (i > 0) {
            EXPECT_GT(f.Option1[i]->y(), f.Option1[i - 1]->y());
        }
    }
    EXPECT_EQ(f.cmdDefault->text(), "Set current axis as the default");
    EXPECT_EQ(f.cmdApply->text(), "Apply");
    EXPECT_LT(f.cmdDefault->x(), f.cmdApply->x());
    EXPECT_GT(f.cmdDefault->y(), f.Frame1->geometry().bottom());
    EXPECT_GT(f.Frame1->y(), f.Lb->y());

    const Qt::WindowFlags flags = f.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    EXPECT_EQ(f.size(), QSize(323, 256));
}

TEST_F(SettingsFrmTest, OpensWithTheOptionOfTheCurrentTolerance) {
    struct Case {
        QByteArray file;  // settings file content; empty: no file
        int expected;
    };
    const Case cases[] = {
        {QByteArray(), 2},  // first run: the default whole-number option
        {"[Settings]\r\nPointTolerance=0\r\n", 0},
        {"[Settings]\r\nPointTolerance=1\r\n", 1},
        {"[Settings]\r\nPointTolerance=2\r\n", 2},
    };
    for (const Case& c : cases) {
        QFile::remove(Ini());
        if (!c.file.isEmpty()) {
            WriteFile(Ini(), c.file);
        }
        Restart();
        SettingsFrm f(nullptr, settings, boxes);
        EXPECT_EQ(CheckedOption(f), c.expected) << c.file.constData();
    }
}

TEST_F(SettingsFrmTest, ApplyOnAPressOfAnyButtonStoresTheToleranceAndCloses) {
    struct Case {
        Qt::MouseButton button;
        int option;
    };
    const Case cases[] = {{Qt::LeftButton, 0}, {Qt::RightButton, 1}, {Qt::MiddleButton, 0}, {Qt::LeftButton, 2}};
    for (const Case& c : cases) {
        SettingsFrm f(nullptr, settings, boxes);
        f.show();
        QTest::mouseClick(f.Option1[c.option], Qt::LeftButton);
        ASSERT_TRUE(f.Option1[c.option]->isChecked());
        // The press alone applies; no release follows.
        QTest::mousePress(f.cmdApply, c.button);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(settings.PointTolerance, c.option);
        EXPECT_EQ(StoredValue(Ini(), QStringLiteral("PointTolerance")), QString::number(c.option));

        // Reopening, and the next start, show the applied option.
        SettingsFrm again(nullptr, settings, boxes);
        EXPECT_EQ(CheckedOption(again), c.option);
        Restart();
        EXPECT_EQ(settings.PointTolerance, c.option);
    }
}

// Every command is reachable from the keyboard: Space on Apply applies, as
// a press of a mouse button does (the window opens from the keyboard through
// the main window's Edit, Settings...). Return, with no default button, does not.
TEST_F(SettingsFrmTest, ApplyIsWorkedWithSpaceFromTheKeyboardToo) {
    SettingsFrm f(nullptr, settings, boxes);
    f.show();
    QTest::mouseClick(f.Option1[0], Qt::LeftButton);
    f.cmdApply->setFocus();
    QTest::keyClick(f.cmdApply, Qt::Key_Return);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(settings.PointTolerance, 2);
    EXPECT_FALSE(QFile::exists(Ini()));
    QTest::keyClick(f.cmdApply, Qt::Key_Space);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(settings.PointTolerance, 0);
    EXPECT_EQ(StoredValue(Ini(), QStringLiteral("PointTolerance")), QStringLiteral("0"));
}

// A language in which every text of the program reads otherwise.
class OtherLanguage : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        return QStringLiteral("<%1>").arg(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

// The settings file is the same in every language: the window, shown in
// another one, writes its section and keys under their own names, and the
// next start reads them.
TEST_F(SettingsFrmTest, WritesTheSettingsSectionUnderItsOwnNameInEveryLanguage) {
    axis = {QStringLiteral("-20"), QStringLiteral("-10"), QStringLiteral("30"), QStringLiteral("40")};
    OtherLanguage language;
    QCoreApplication::installTranslator(&language);
    {
        SettingsFrm f(nullptr, settings, boxes);
        f.show();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("<Settings>"));
        QTest::mouseClick(f.cmdDefault, Qt::LeftButton);
        QTest::mouseClick(f.Option1[0], Qt::LeftButton);
        QTest::mousePress(f.cmdApply, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    }
    QCoreApplication::removeTranslator(&language);
    EXPECT_EQ(FileBytesOf(Ini()),
              QByteArray("[Settings]\r\nXmax=30\r\nXmin=-20\r\nYmax=40\r\nYmin=-10\r\nPointTolerance=0\r\n"));
    Restart();
    EXPECT_EQ(settings.PointTolerance, 0);
    EXPECT_EQ(settings.DefaultAxis.Xmin, QStringLiteral("-20"));
    EXPECT_EQ(settings.DefaultAxis.Ymax, QStringLiteral("40"));
}

// Opened from the keyboard (Edit, Settings...), the window has the focus on
// the option chosen, and the arrow keys move the choice from there.
TEST_F(SettingsFrmTest, OpensWithTheFocusOnTheChosenOptionAndArrowsMoveTheChoice) {
    for (int16_t tolerance : {int16_t(0), int16_t(1), int16_t(2)}) {
        SCOPED_TRACE(tolerance);
        settings.PointTolerance = tolerance;
        SettingsFrm f(nullptr, settings, boxes);
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_EQ(QApplication::focusWidget(), f.Option1[tolerance]);
        const int up = tolerance == 0 ? 0 : tolerance - 1;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_EQ(CheckedOption(f), up);
        EXPECT_EQ(QApplication::focusWidget(), f.Option1[up]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(CheckedOption(f), up + 1);
    }
}

TEST_F(SettingsFrmTest, CloseBoxDiscardsTheChosenOption) {
    WriteFile(Ini(), "[Settings]\r\nPointTolerance=1\r\n");
    Restart();
    const QByteArray before = FileBytesOf(Ini());
    SettingsFrm f(nullptr, settings, boxes);
    f.show();
    QTest::mouseClick(f.Option1[0], Qt::LeftButton);
    ASSERT_TRUE(f.Option1[0]->isChecked());
    EXPECT_TRUE(f.close());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(settings.PointTolerance, 1);
    EXPECT_EQ(FileBytesOf(Ini()), before);
}

TEST_F(SettingsFrmTest, SetDefaultStoresTheAxisBoxesAndStaysOpen) {
    WriteFile(Ini(), "[Settings]\r\nPointTolerance=1\r\n");
    Restart();
    axis.Xmin = QStringLiteral("-20");
    axis.Ymin = QStringLiteral("-10");
    axis.Xmax = QStringLiteral("30");
    axis.Ymax = QStringLiteral("40");
    SettingsFrm f(nullptr, settings, boxes);
    f.show();
    QTest::mouseClick(f.Option1[0], Qt::LeftButton);  // chosen, not applied
    QTest::mouseClick(f.cmdDefault, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(StoredValue(Ini(), "Xmax"), "30");
    EXPECT_EQ(StoredValue(Ini(), "Xmin"), "-20");
    EXPECT_EQ(StoredValue(Ini(), "Ymax"), "40");
    EXPECT_EQ(StoredValue(Ini(), "Ymin"), "-10");
    EXPECT_EQ(StoredValue(Ini(), "PointTolerance"), "1");
    EXPECT_EQ(settings.DefaultAxis.Xmin, "-20");
    EXPECT_EQ(settings.DefaultAxis.Ymin, "-10");
    EXPECT_EQ(settings.DefaultAxis.Xmax, "30");
    EXPECT_EQ(settings.DefaultAxis.Ymax, "40");

    // The axis boxes are read at the press, not when the window opened.
    axis.Xmax = QStringLiteral("100");
    QTest::mouseClick(f.cmdDefault, Qt::LeftButton);
    EXPECT_EQ(StoredValue(Ini(), "Xmax"), "100");

    // Closing with the close box keeps the stored axis; the next start reads it.
    f.close();
    EXPECT_EQ(settings.PointTolerance, 1);
    Restart();
    EXPECT_EQ(settings.DefaultAxis.Xmin, "-20");
    EXPECT_EQ(settings.DefaultAxis.Ymin, "-10");
    EXPECT_EQ(settings.DefaultAxis.Xmax, "100");
    EXPECT_EQ(settings.DefaultAxis.Ymax, "40");
    EXPECT_EQ(settings.PointTolerance, 1);
}

TEST_F(SettingsFrmTest, PaintsWhiteToGreyBandsRisingFromTheBottomBehindGreyControls) {
    SettingsFrm f(nullptr, settings, boxes);
    f.show();
    const QImage shot = f.grab().toImage();
    SaveShot(&f, QStringLiteral("SettingsFrm"));
    ASSERT_EQ(shot.size(), f.size());
    // The bands are measured on the outer size and drawn from the inner
    // origin; a column clear of the controls shows them as they fall.
    const QRect outer = f.frameGeometry();
    const QList<GraphicsBas::BandFill> fills = GraphicsBas::BandGradientFills(
        outer.width(), outer.height(), QColor(255, 255, 255), QColor(195, 195, 195), 2);
    const int x = 3;
    for (int y = 0; y < shot.height(); ++y) {
        QColor expected;
        for (const GraphicsBas::BandFill& fill : fills)
            if (fill.rect.contains(x, y)) expected = fill.color;
        ASSERT_TRUE(expected.isValid()) << y;
        EXPECT_EQ(shot.pixelColor(x, y), expected) << y;
    }
    // White above, grey below.
    EXPECT_GE(shot.pixelColor(x, 0).red(), 250);
    EXPECT_LE(shot.pixelColor(x, shot.height() - 1).red(), 200);

    // The frame and the options keep their own flat grey.
    const QPoint inFrame = f.Frame1->mapTo(&f, QPoint(f.Frame1->width() / 2, f.Frame1->height() - 4));
    EXPECT_EQ(shot.pixelColor(inFrame), QColor(235, 235, 235));
    const QPoint inOption = f.Option1[1]->mapTo(&f, QPoint(f.Option1[1]->width() - 2, 1));
    EXPECT_EQ(shot.pixelColor(inOption), QColor(235, 235, 235));
}

// ---- Through the main window's "Settings" button ---------------------------

namespace {

// Runs once the next modal window is up: hands it to the action, which must close it.
template <typename Action>
void WhenModal(Action action) {
    QTimer::singleShot(0, [action] {
        auto* w = qobject_cast<SettingsFrm*>(QApplication::activeModalWidget());
        action(w);
        if (w && w->isVisible()) w->close();
    });
}

}  // namespace

TEST_F(SettingsFrmTest, OpensModallyOnAPressOfAnyButtonOnTheSettingsButton) {
    MainFrm m(settings);
    m.show();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton, Qt::MiddleButton}) {
        bool opened = false;
        QRect geometry;
        WhenModal([&](SettingsFrm* w) {
            opened = w != nullptr;
            if (w) geometry = QRect(w->frameGeometry().topLeft(), w->size());
        });
        // The press alone opens it, and the call returns when it closes.
        QTest::mousePress(MainFrmControls(m).Command1, button);
        EXPECT_TRUE(opened) << int(button);
        QTest::mouseRelease(MainFrmControls(m).Command1, button);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // Centred over the main window: its outer size against the inner size.
        const QRect outer = m.frameGeometry();
        EXPECT_EQ(geometry.x(), outer.left() + (outer.width() - geometry.width()) / 2);
        EXPECT_EQ(geometry.y(), outer.top() + (outer.height() - geometry.height()) / 2);
    }
}

TEST_F(SettingsFrmTest, ApplyFromTheMainWindowStoresTheToleranceForTheNextOpening) {
    MainFrm m(settings);
    m.show();
    int shown = -1;
    WhenModal([&](SettingsFrm* w) {
        ASSERT_NE(w, nullptr);
        shown = CheckedOption(*w);
        QTest::mouseClick(w->Option1[0], Qt::LeftButton);
        QTest::mousePress(w->cmdApply, Qt::LeftButton);
    });
    QTest::mousePress(MainFrmControls(m).Command1, Qt::RightButton);
    QTest::mouseRelease(MainFrmControls(m).Command1, Qt::RightButton);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(m.Settings().PointTolerance, 0);
    EXPECT_EQ(StoredValue(Ini(), "PointTolerance"), "0");
    WhenModal([&](SettingsFrm* w) { shown = w ? CheckedOption(*w) : -1; });
    QTest::mousePress(MainFrmControls(m).Command1, Qt::LeftButton);
    QTest::mouseRelease(MainFrmControls(m).Command1, Qt::LeftButton);
    EXPECT_EQ(shown, 0);
}

TEST_F(SettingsFrmTest, TheMainWindowsAxisBecomesTheDefaultOfTheNextStart) {
    {
        MainFrm m(settings);
        m.show();
        const char* texts[4] = {"-20", "-10", "30", "40"};  // Xmin, Ymin, Xmax, Ymax
        for (int i = 0; i < 4; ++i) MainFrmControls(m).Text1[i]->setText(QString::fromLatin1(texts[i]));
        WhenModal([&](SettingsFrm* w) {
            ASSERT_NE(w, nullptr);
            QTest::mouseClick(w->cmdDefault, Qt::LeftButton);
            EXPECT_TRUE(w->isVisible());
        });
        QTest::mousePress(MainFrmControls(m).Command1, Qt::LeftButton);
        QTest::mouseRelease(MainFrmControls(m).Command1, Qt::LeftButton);
    }
    EXPECT_EQ(StoredValue(Ini(), "Xmax"), "30");
    EXPECT_EQ(StoredValue(Ini(), "Xmin"), "-20");
    EXPECT_EQ(StoredValue(Ini(), "Ymax"), "40");
    EXPECT_EQ(StoredValue(Ini(), "Ymin"), "-10");

    Restart();
    MainFrm next(settings);
    next.show();
    EXPECT_EQ(MainFrmControls(next).Text1[0]->text(), "-20");
    EXPECT_EQ(MainFrmControls(next).Text1[1]->text(), "-10");
    EXPECT_EQ(MainFrmControls(next).Text1[2]->text(), "30");
    EXPECT_EQ(MainFrmControls(next).Text1[3]->text(), "40");
}
