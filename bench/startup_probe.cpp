// Start-up probe: runs the program's Main() and quits as soon as the main
// window has been painted for the first time, so that the whole process can
// be timed from outside (for example with /usr/bin/time).
#include "app/Main.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class FirstPaint final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!m_done && e->type() == QEvent::Paint) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->window() && w->window()->objectName() == QStringLiteral("MainFrm")) {
                m_done = true;
                // Quit once this paint has been delivered.
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            }
        }
        return false;
    }

private:
    bool m_done = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dotwise"));
    FirstPaint probe;
    app.installEventFilter(&probe);
    Main();
    return app.exec();
}
