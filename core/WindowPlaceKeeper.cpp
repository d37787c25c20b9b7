/*
 * Restores a window's place from the settings file, then follows its move, resize and state events
 * to remember the last place it had as a normal window. m_normal holds that place, and m_recorded
 * tells whether the file or an event has filled it yet. Current adds the live maximised state and
 * Keep writes the result; nothing here calls Keep, so the owner has to.
 */
#include "core/WindowPlaceKeeper.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QList<QRect> WindowPlaceKeeper::AvailableScreens() {
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen()) areas.append(primary->availableGeometry());
    for (const QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen()) areas.append(s->availableGeometry());
    return areas;
}

WindowPlaceKeeper::WindowPlaceKeeper(QWidget* window, QString settingsPath, QSize minimumOuter)
    : QObject(window), m_window(window), m_settingsPath(std::move(settingsPath)) {
    if (const std::optional<WindowPlace::Place> kept = WindowPlace::Read(m_settingsPath)) {
        const WindowPlace::Place p = WindowPlace::Fitted(*kept, AvailableScreens(), minimumOuter);
        // Size and position are set before the maximised state, so that the window has a normal
        // place to return to.
        window->resize(p.size);
        window->move(p.topLeft);
        m_normal = p;
        m_recorded = true;
        if (p.maximised) window->setWindowState(window->windowState() | Qt::WindowMaximized);
    }
    window->installEventFilter(this);
}

bool WindowPlaceKeeper::eventFilter(QObject*, QEvent* e) {
    if (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::WindowStateChange) Record();
    return false;
}

void WindowPlaceKeeper::Record() {
    // Geometry in these states would overwrite the place to return to.
    if (!m_window->isVisible() || (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized |
                                                               Qt::WindowFullScreen)))
        return;
    m_normal.topLeft = m_window->pos();
    m_normal.size = m_window->size();
    // size() leaves out the window frame and frameGeometry() includes it: 816 by 639 around 800 by
    // 600 gives 16 by 39.
    m_normal.frameExtra = m_window->frameGeometry().size() - m_window->size();
    m_recorded = true;
}

WindowPlace::Place WindowPlaceKeeper::Current() const {
    WindowPlace::Place p = m_normal;
    if (!m_recorded) {
        // Never shown as a normal window: the place it would return to.
        const QRect normal = m_window->normalGeometry();
        p.topLeft = normal.topLeft();
        p.size = normal.size();
    }
    p.maximised = m_window->isMaximized();
    return p;
}

void WindowPlaceKeeper::Keep() const {
    if (m_settingsPath.isEmpty()) return;
    WindowPlace::Write(m_settingsPath, Current());
}
