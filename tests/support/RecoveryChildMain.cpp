// A child process for the recovery tests, killed by the test with SIGKILL
// as a crash or a power loss would end the program.
//
//   dotwise_recovery_child lock FILE [XMAX]
//       holds FILE's recovery lock, writes FILE (a document of no lines with
//       that Xmax, 20 unless given), says "ready" and waits.
//   dotwise_recovery_child plot
//       starts as the program starts (Main: the settings, the main window,
//       its recovery file in the user's data folder), plots two lines with
//       the mouse, waits until the recovery file is on the disk, says
//       "ready" followed by one line per plotted line (its values as
//       PointValueTexts gives them) and an empty line, and waits.
#include "app/Main.h"
#include "core/MainFrm.h"
#include "document/Recovery.h"
#include "support/MainFrmControls.h"
#include "support/MainFrmProbe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

void Say(const QString& line) {
    std::puts(line.toUtf8().constData());
    std::fflush(stdout);
}

int HoldLock(const QString& file, const QString& xmax) {
    QLockFile lock(file + QStringLiteral(".lock"));
    if (!lock.tryLock(0)) return 2;
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write("\r\n[Axis]\r\nXmax=" + xmax.toLatin1()) < 0) return 3;
    out.close();
    Say(QStringLiteral("ready"));
    for (;;) QThread::sleep(60);
}

int PlotAndWait(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dotwise"));
    Main({QByteArray(argv[0])});
    MainFrm* w = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<MainFrm*>(top)) w = m;
    if (!w) return 4;
    const MainFrmControls ui(*w);
    const int b = ui.P1->BorderWidth();
    auto click = [&](int x, int y) { QTest::mouseClick(ui.P1, Qt::LeftButton, {}, QPoint(x + b, y + b)); };
    QTest::mouseClick(ui.Command4, Qt::LeftButton);
    click(100, 100);
    click(200, 100);
    click(200, 200);
    QTest::mouseClick(ui.Command4, Qt::LeftButton);
    QTest::mouseClick(ui.Command4, Qt::LeftButton);
    click(300, 250);
    click(320, 150);
    // The recovery file takes its name only once it is whole.
    const QDir folder(Recovery::Folder());
    if (!QTest::qWaitFor([&] { return !folder.entryList({QStringLiteral("Dotwise-*.crd")}, QDir::Files).isEmpty(); },
                         60000))
        return 5;
    Say(QStringLiteral("ready"));
    for (const QString& line : PointValueTexts(*w)) Say(line);
    Say(QString());
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("lock") && (argc == 3 || argc == 4)) {
        QCoreApplication app(argc, argv);
        return HoldLock(QString::fromLocal8Bit(argv[2]),
                        argc == 4 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("20"));
    }
    if (mode == QLatin1String("plot") && argc == 2) return PlotAndWait(argc, argv);
    return 1;
}
