// The windows' icon as the X server holds it (_NET_WM_ICON, which task bars,
// Alt+Tab and window titles show): the hicolor icon, its 16-pixel size the
// drawing made for that size.
#include "app/Main.h"
#include "core/SettingsFrm.h"
#include "support/RealXMainWindowTest.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>

namespace {

// The images of a window's _NET_WM_ICON by their width, as xprop reads the
// property: width, height, then the pixels as ARGB, for each size.
QMap<int, QImage> NetWmIcons(quint64 window, QString* why) {
    const ToolRun xprop = RunProgram(QStringLiteral("xprop"),
                                     {QStringLiteral("-id"), QString::number(window), QStringLiteral("-notype"),
                                      QStringLiteral("32c"), QStringLiteral("_NET_WM_ICON")});
    QMap<int, QImage> icons;
    const qsizetype equals = xprop.out.indexOf(QLatin1Char('='));
    if (xprop.code != 0 || equals < 0) {
        *why = QStringLiteral("xprop: ") + xprop.out + xprop.err;
        return icons;
    }
    const QStringList words = xprop.out.mid(equals + 1).split(QLatin1Char(','));
    QList<quint32> values;
    for (const QString& w : words) values << w.trimmed().toUInt();
    for (qsizetype at = 0; at + 2 <= values.size();) {
        const int width = int(values[at]), height = int(values[at + 1]);
        at += 2;
        if (width <= 0 || height <= 0 || at + qsizetype(width) * height > values.size()) {
            *why = QStringLiteral("a size of %1 x %2 without its pixels").arg(width).arg(height);
            return {};
        }
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) image.setPixel(x, y, values[at++]);
        icons.insert(width, image);
    }
    return icons;
}

// Pixels that differ, compared as premultiplied by their alpha: the toolkit
// keeps an icon premultiplied, and a half-transparent edge pixel comes back
// from that one step off.
int DifferingPixels(const QImage& shown, const QImage& drawn) {
    if (shown.size() != drawn.size()) return shown.width() * shown.height() + 1;
    const QImage a = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qAlpha(p) - qAlpha(q)) > 1 || std::abs(qRed(p) - qRed(q)) > 1 ||
                std::abs(qGreen(p) - qGreen(q)) > 1 || std::abs(qBlue(p) - qBlue(q)) > 1)
                ++differing;
        }
    return differing;
}

QImage Drawn(int size) {
    return QImage(QStringLiteral(DOTWISE_SOURCE_DIR "/desktop/icons/%1x%1/dotwise.png").arg(size));
}

void ExpectTheIcon(const QMap<int, QImage>& icons, const char* window) {
    EXPECT_EQ(icons.keys(), (QList<int>{16, 32, 48, 64})) << window;
    for (auto it = icons.cbegin(); it != icons.cend(); ++it) {
        EXPECT_EQ(it.value().height(), it.key()) << window;
        EXPECT_EQ(DifferingPixels(it.value(), Drawn(it.key())), 0) << window << ", " << it.key() << " pixels";
    }
}

class ProgramIcon : public RealXMainWindowTest {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty()) GTEST_SKIP() << "xprop (x11-utils) is not installed";
        // As the program's start does, before its first window.
        QApplication::setWindowIcon(::WindowIcon());
        RealXMainWindowTest::SetUp();
    }
    void TearDown() override {
        RealXMainWindowTest::TearDown();
        QApplication::setWindowIcon(QIcon());
    }
};

TEST_F(ProgramIcon, TheMainWindowAndItsDialogsShowTheHicolorIcon) {
    QString why;
    const QMap<int, QImage> main = NetWmIcons(w->winId(), &why);
    ASSERT_FALSE(main.isEmpty()) << why.toStdString();
    ExpectTheIcon(main, "the main window");

    SettingsFrm dialog(w.get(), settings, [] { return AxisTexts(); });
    dialog.show();
    ASSERT_TRUE(RealX::WaitExposed(&dialog));
    ExpectTheIcon(NetWmIcons(dialog.winId(), &why), "the settings window");
    dialog.close();
}

TEST_F(ProgramIcon, TheSixteenPixelIconIsItsOwnDrawing) {
    // Not the large icon scaled down: the committed PNG is the drawing for
    // its size (desktop/dotwise-16.xpm, rendered by desktop/make-icons.sh).
    const QImage drawing(QStringLiteral(DOTWISE_SOURCE_DIR "/desktop/dotwise-16.xpm"));
    ASSERT_EQ(drawing.size(), QSize(16, 16));
    EXPECT_EQ(DifferingPixels(Drawn(16), drawing), 0);
    const QImage scaled = Drawn(64).scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(DifferingPixels(Drawn(16), scaled), 100);
}

TEST_F(ProgramIcon, TheProgramSetsItWithoutAnInstalledTheme) {
    // A copy of the program alone in a folder, as one carried on a stick:
    // no icon theme beside it, the icon is its own.
    const QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    const QString program = copy.filePath(QStringLiteral("dotwise"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(DOTWISE_BUILD_DIR "/dotwise"), program));
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), copy.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), copy.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), copy.filePath(QStringLiteral("none")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), RealX::DisplayName());
    run.setProcessEnvironment(env);
    run.setWorkingDirectory(copy.path());
    run.start(program, {});
    ASSERT_TRUE(run.waitForStarted(30000));
    // Its window, once the program has mapped it.
    quint64 window = 0;
    for (QDeadlineTimer deadline(60000); window == 0 && !deadline.hasExpired();) {
        const ToolRun search = RunProgram(QStringLiteral("xdotool"),
                                          {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                           QString::number(run.processId()), QStringLiteral("--name"), QStringLiteral("Dotwise")},
                                          {}, {QStringLiteral("DISPLAY=") + RealX::DisplayName()});
        window = search.out.section(QLatin1Char('\n'), 0, 0).toULongLong();
        if (window == 0) QThread::msleep(100);
    }
    QString why;
    const QMap<int, QImage> icons = window ? NetWmIcons(window, &why) : QMap<int, QImage>();
    run.kill();
    run.waitForFinished(30000);
    ASSERT_NE(window, 0u) << run.readAllStandardError().constData();
    ASSERT_FALSE(icons.isEmpty()) << why.toStdString();
    ExpectTheIcon(icons, "the program's window");
}

}  // namespace
