#pragma once
// The one way the start-up probes end: an application-wide event filter that
// quits as soon as a window named "MainFrm" has had its first paint delivered,
// so that the whole process can be timed from outside (/usr/bin/time).

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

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
