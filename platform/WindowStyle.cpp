/*
 * Reads and changes two style bits of a window, keeping their state on the window itself: the
 * frame bit in dynamic properties, the maximise bit in its window flags. SetWindowStyle compares
 * each bit with the present state first, so setting the same style again changes nothing.
 */
#include "platform/WindowStyle.h"

#include <QWidget>
#include <QWindow>

namespace WindowStyle {

namespace {
const char* const kFixedFrame = "WindowStyleFixedFrame";  // set while the sizing border is off
const char* const kSavedMin = "WindowStyleSavedMinimum";
const char* const kSavedMax = "WindowStyleSavedMaximum";

// The title-bar buttons spelled out, so that the maximise button can be left out.
constexpr Qt::WindowFlags kTitleBar = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

bool HasMaximizeBox(Qt::WindowFlags f) {
    // Without CustomizeWindowHint the title bar has its default buttons, which count here as
    // including maximise.
    return !(f & Qt::CustomizeWindowHint) || (f & Qt::WindowMaximizeButtonHint);
}
}  // namespace

uint32_t GetWindowStyle(const QWidget* window) {
    if (!window) return 0;
    uint32_t style = 0;
    if (!window->property(kFixedFrame).toBool()) style |= WS_THICKFRAME;
    if (HasMaximizeBox(window->windowFlags())) style |= WS_MAXIMIZEBOX;
    return style;
}

void SetWindowStyle(QWidget* window, uint32_t style) {
    if (!window) return;
    const bool wantFrame = style & WS_THICKFRAME;
    const bool fixed = window->property(kFixedFrame).toBool();
    if (!wantFrame && !fixed) {
        // The limits must be saved before setFixedSize, which overwrites both minimum and maximum.
        window->setProperty(kSavedMin, window->minimumSize());
        window->setProperty(kSavedMax, window->maximumSize());
        window->setProperty(kFixedFrame, true);
        window->setFixedSize(window->size());
    } else if (wantFrame && fixed) {
        const QSize size = window->size();
        window->setMinimumSize(window->property(kSavedMin).toSize());
        window->setMaximumSize(window->property(kSavedMax).toSize());
        // An invalid QVariant removes a dynamic property, so kFixedFrame reads as false again and
        // the next removal of the border saves fresh limits.
        window->setProperty(kSavedMin, QVariant());
        window->setProperty(kSavedMax, QVariant());
        window->setProperty(kFixedFrame, QVariant());
        window->resize(size);
    }

    const bool wantMax = style & WS_MAXIMIZEBOX;
    const Qt::WindowFlags flags = window->windowFlags();
    if (wantMax == HasMaximizeBox(flags)) return;
    Qt::WindowFlags next = flags;
    if (wantMax) {
        next |= Qt::WindowMaximizeButtonHint;
    } else {
        // Default flags may name no buttons, so the ones to keep are spelled out before maximise
        // is taken away.
        if (!(next & Qt::CustomizeWindowHint)) next |= kTitleBar;
        next &= ~Qt::WindowMaximizeButtonHint;
    }
    // Tell the window system directly: setWindowFlags would hide the window
    // and create it afresh.
    window->overrideWindowFlags(next);
    // overrideWindowFlags only records the flags in the widget; a native window that already
    // exists gets them here.
    if (QWindow* handle = window->windowHandle()) handle->setFlags(next);
}

}  // namespace WindowStyle
