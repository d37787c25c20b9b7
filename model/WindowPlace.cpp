/*
 * Stores the window's place as seven whole numbers and later fits it to the screens at hand. Read
 * accepts the seven together or not at all, and Write puts them out in the same order. Fitted
 * works on the outer rectangle, frame included, and takes the frame off again at the end, so the
 * size it returns is an inner one like the size it was given.
 */
#include "model/WindowPlace.h"

#include "model/NumberText.h"
#include "store/IniFile.h"
#include "store/REGbas.h"

#include <algorithm>
#include <utility>

namespace WindowPlace {

namespace {

const QString kSection = QStringLiteral("Window");
// The order is shared: Read and Write use the same positions in their v arrays, so a key moved
// here must move there too.
const char* const kKeys[] = {"Left", "Top", "Width", "Height", "FrameWidth", "FrameHeight", "Maximised"};

// Coordinates far beyond any desktop are no place.
constexpr int kFar = 1 << 20;

std::optional<int> WholeNumber(const QString& text) {
    bool ok = false;
    const int v = text.toInt(&ok);
    // An empty text fails toInt, so a missing key counts as no number.
    if (!ok || v < -kFar || v > kFar) return std::nullopt;
    return v;
}

// rect moved by the least amount that puts it inside area (its top-left
// corner inside when it is larger).
QRect MovedInside(QRect rect, const QRect& area) {
    // Right and bottom go first so that left and top have the last word. With an area 1920 wide
    // from 0, a rect 2500 wide at 100 moves to -580, then back to 0.
    if (rect.right() > area.right()) rect.moveRight(area.right());
    if (rect.bottom() > area.bottom()) rect.moveBottom(area.bottom());
    if (rect.left() < area.left()) rect.moveLeft(area.left());
    if (rect.top() < area.top()) rect.moveTop(area.top());
    return rect;
}

}  // namespace

std::optional<Place> Read(const QString& settingsPath) {
    if (settingsPath.isEmpty()) return std::nullopt;
    const IniFile::Snapshot file = IniFile::Take(settingsPath);
    int v[7] = {};
    for (int i = 0; i < 7; ++i) {
        const std::optional<int> n =
            WholeNumber(REGbas::ReadIniValue(kSection, QString::fromLatin1(kKeys[i]), QString(), 12, file));
        if (!n) return std::nullopt;
        v[i] = *n;
    }
    // A frame may add nothing, but an inner size of zero is no window.
    if (v[2] <= 0 || v[3] <= 0 || v[4] < 0 || v[5] < 0) return std::nullopt;
    Place p;
    p.topLeft = QPoint(v[0], v[1]);
    p.size = QSize(v[2], v[3]);
    p.frameExtra = QSize(v[4], v[5]);
    p.maximised = v[6] != 0;
    return p;
}

bool Write(const QString& settingsPath, const Place& place) {
    if (settingsPath.isEmpty()) return false;
    const int v[7] = {place.topLeft.x(),        place.topLeft.y(),         place.size.width(), place.size.height(),
                      place.frameExtra.width(), place.frameExtra.height(), place.maximised ? 1 : 0};
    QList<std::pair<QString, QString>> values;
    for (int i = 0; i < 7; ++i) values.append({QString::fromLatin1(kKeys[i]), NumberText(double(v[i]))});
    return REGbas::WriteIniValues(kSection, values, settingsPath) == QLatin1String("1");
}

Place Fitted(const Place& place, const QList<QRect>& available, QSize minimumOuter) {
    Place out = place;
    QSize outer = (place.size + place.frameExtra).expandedTo(minimumOuter);
    QRect rect(place.topLeft, outer);
    // With no screen to fit to, the position stays and just the minimum size is applied.
    if (available.isEmpty()) {
        out.size = outer - place.frameExtra;
        return out;
    }
    // The screen the window lies on most.
    QRect screen = available.front();
    qint64 most = 0;
    QRect desktop;
    for (const QRect& s : available) {
        desktop |= s;
        const QRect common = s & rect;
        const qint64 area = qint64(common.width()) * common.height();
        // Strictly greater, so equal overlaps keep the earlier screen, and no overlap keeps the
        // first.
        if (!common.isEmpty() && area > most) {
            most = area;
            screen = s;
        }
    }
    // Larger than that screen: all the screens together hold it, as far as
    // they go (never below the window's smallest size).
    QRect area = screen;
    if (outer.width() > screen.width() || outer.height() > screen.height()) {
        area = desktop;
        // The minimum is applied last and so wins over a smaller desktop.
        outer = outer.boundedTo(desktop.size()).expandedTo(minimumOuter);
    }
    rect = MovedInside(QRect(rect.topLeft(), outer), area);
    out.topLeft = rect.topLeft();
    out.size = outer - place.frameExtra;
    return out;
}

}  // namespace WindowPlace
