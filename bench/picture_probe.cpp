// Picture probe: opens the picture manipulator on a picture file over a main
// window, presses the buttons named on the command line in turn and exits, so
// that the whole process's memory can be measured from outside (for example
// with /usr/bin/time -v). Not part of the program.
//
//   dotwise_picture_probe FILE [copy|line|edge|lighter|darker|reset|use|close]...
//
// Without steps it makes an exact copy and hands it over. It prints the
// resident memory before the load, the peak and what is left afterwards.
#include "core/MainFrm.h"
#include "picture/BackgroundImage.h"
#include "tests/support/MainFrmControls.h"
#include "picture/PicEdgeFrm.h"
#include "platform/Prompt.h"
#include "platform/Surface.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1.
long StatusKb(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key) && line.size() > qsizetype(qstrlen(key)) && line[qstrlen(key)] == ':')
            return line.mid(qstrlen(key) + 1).trimmed().split(' ').value(0).toLong();
    return -1;
}

void Press(QWidget* w, bool release = true) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    if (!release) return;
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &up);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: dotwise_picture_probe FILE [copy|line|edge|lighter|darker|reset|use|close]...\n");
        return 2;
    }
    QStringList steps = args.mid(2);
    if (steps.isEmpty()) steps = {QStringLiteral("copy"), QStringLiteral("use")};

    ScriptedPrompt prompt;  // messages are answered and counted, never shown
    bool handed = false;
    {
        MainFrm main;
        main.show();
        const long before = StatusKb("VmRSS");
        PicEdgeFrm frm(&main);
        bool known = true;
        QTimer::singleShot(0, &frm, [&] {
            for (const QString& step : steps) {
                if (step == QLatin1String("copy")) Press(frm.cmdCopy);
                else if (step == QLatin1String("line")) Press(frm.StartLineArt);
                else if (step == QLatin1String("edge")) Press(frm.StartEdgeDetect);
                else if (step == QLatin1String("lighter")) Press(frm.cmdFilter[0]);
                else if (step == QLatin1String("darker")) Press(frm.cmdFilter[1]);
                else if (step == QLatin1String("reset")) Press(frm.cmdFilter[2]);
                else if (step == QLatin1String("use")) Press(frm.cmdUse);
                else if (step == QLatin1String("close")) frm.close();
                else known = false;
            }
            if (frm.isVisible()) frm.close();
        });
        handed = frm.Load_Picture(args[1]);
        if (handed) TakeHandedOverPicture(*MainFrmControls(main).P1, *MainFrmControls(main).P2, frm.HandedOverDrawing());
        const QImage drawing = frm.HandedOverDrawing();
        if (!known) std::fprintf(stderr, "unknown step ignored\n");
        for (const ScriptedPrompt::Record& m : prompt.Messages())
            std::fprintf(stderr, "message: %s\n", qPrintable(m.text));
        std::printf("before load %ld kB, peak %ld kB, after %ld kB; picture %dx%d %s\n", before, StatusKb("VmHWM"),
                    StatusKb("VmRSS"), drawing.width(), drawing.height(),
                    handed ? "handed over" : "not handed over");
    }
    return handed ? 0 : 1;
}
