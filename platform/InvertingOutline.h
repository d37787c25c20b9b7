#pragma once
// A rubber-band outline that inverts the pixels under its border, drawn the
// way the screen's drawing context with an inverting pen draws it: over
// whatever the screen shows there, following the pointer anywhere.
//
// Where the platform lets a program place windows anywhere on the screen and
// read back what the screen shows (X11), the outline is a frameless window
// that takes no input, cut by a mask to the band, showing the inverse of what
// lay under the band before it came (no translucency: an X server without a
// compositor has none). The screen is read in tiles the first time the band
// reaches them, so a drag reads each part of the screen once and never reads
// the outline itself.
//
// Elsewhere (Wayland, the offscreen platform) it is drawn on an overlay that
// covers the top-level window, so it stops at the window's edge. Either way
// only the band is repainted when the outline changes, and the window's own
// widgets are neither moved nor redrawn.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRegion>

#include <memory>

class QWidget;

class InvertingOutline : public QObject {
    Q_OBJECT
public:
    // Where the outline can be seen.
    enum class Reach {
        Window,  // on an overlay over the top-level window only
        Screen,  // across the whole screen
    };

    // An outline for a drag in `window` (a top-level widget, which also owns
    // the outline). Reaches the whole screen where the platform allows it.
    explicit InvertingOutline(QWidget* window, int penWidth = 3);
    InvertingOutline(QWidget* window, int penWidth, Reach reach);
    ~InvertingOutline() override;

    // What this platform allows: Screen on X11 when the screen can be read.
    static Reach PlatformReach();
    Reach ReachOf() const { return m_reach; }

    // Shows or removes the outline of a rectangle in screen pixels given by
    // its edges; right and bottom lie just outside it. Edges may be crossed.
    void SetOutline(bool shown, int left, int top, int right, int bottom);
    bool OutlineShown() const { return m_shown; }
    // The band of pixels the outline inverts, in screen pixels.
    QRegion OutlineBand() const;
    // Number of outline changes that asked for a repaint (for checks).
    int RepaintRequests() const { return m_requests; }

    static QRegion Band(int left, int top, int right, int bottom, int penWidth);
    // True for the widgets the outline is drawn with, which the engine and
    // hit tests pass over.
    static bool IsOutlinePart(const QObject* o);

    class ScreenCopy;

private:
    void ShowOnOverlay(const QRegion& before, const QRegion& after);
    void ShowOnScreen(const QRegion& after);

    Reach m_reach;
    int m_pen;
    bool m_shown = false;
    int m_l = 0, m_t = 0, m_r = 0, m_b = 0;
    int m_requests = 0;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_overlay;           // Reach::Window
    QPointer<QWidget> m_onScreen;          // Reach::Screen
    std::unique_ptr<ScreenCopy> m_screen;  // what the screen showed under the band
};
