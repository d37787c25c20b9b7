#pragma once
// The main window's place, size and maximised state, kept in the settings
// file at exit (section "Window") and given back at the next start, fitted
// to the screens there are then.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace WindowPlace {

struct Place {
    QPoint topLeft;    // the outer frame's top-left corner on the desktop
    QSize size;        // the inner size (without the frame)
    QSize frameExtra;  // what the frame adds to the inner size
    bool maximised = false;
};

// The place kept in the settings file at settingsPath; nullopt when none is
// kept (the first run) or what is kept is no place.
std::optional<Place> Read(const QString& settingsPath);
// Keeps the place in the settings file with one write; false when it could not be written.
bool Write(const QString& settingsPath, const Place& place);

// The place moved and sized to lie inside the available screens: an outer
// size of at least minimumOuter, at most the screen the place lies on most
// (the primary screen, the first of available, when it lies on none), or
// all of them together when it is larger than that one and minimumOuter
// allows; moved just far enough to lie inside.
Place Fitted(const Place& place, const QList<QRect>& available, QSize minimumOuter);

}  // namespace WindowPlace
