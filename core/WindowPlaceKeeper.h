#pragma once
// Remembers a top-level window's place: while it is neither maximised nor
// minimised, its place and size as the user left them; at the end, that
// place (the one it returns to from maximised) and whether it is maximised,
// kept in the settings file for the next start.

#include "model/WindowPlace.h"

#include <QObject>
#include <QString>

class QWidget;

class WindowPlaceKeeper final : public QObject {
public:
    // Puts the window where the settings file says it was, fitted to the
    // screens there are now, and maximises it when it was; without a kept
    // place (the first run) the window stays where it is.
    WindowPlaceKeeper(QWidget* window, QString settingsPath, QSize minimumOuter);

    // The place as the window has it now.
    WindowPlace::Place Current() const;
    // Keeps it in the settings file.
    void Keep() const;
    // The available areas of the screens, the primary one first.
    static QList<QRect> AvailableScreens();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Record();

    QWidget* m_window;
    QString m_settingsPath;
    WindowPlace::Place m_normal;  // the last place while neither maximised nor minimised
    bool m_recorded = false;
};
