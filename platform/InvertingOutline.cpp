#include "platform/InvertingOutline.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// Marks the widgets the outline is drawn with.
const char* const kPartMark = "InvertingOutlinePart";

// The screen is read in squares of this many pixels.
constexpr int kTile = 64;

}  // namespace

// ---- What the screen showed under the band ---------------------------------

class InvertingOutline::ScreenCopy {
public:
    // Reads every part of `area` (screen pixels) not read before. False when
    // a screen could not be read.
    bool Ensure(const QRegion& area) {
        for (QScreen* screen : QGuiApplication::screens()) {
            const QRect g = screen->geometry();
            const QRegion on = area & g;
            if (on.isEmpty()) continue;
            Part& part = PartFor(screen);
            QPainter painter;
            for (const QRect& r : on) {
                const int c0 = (r.left() - g.left()) / kTile, c1 = (r.right() - g.left()) / kTile;
                const int r0 = (r.top() - g.top()) / kTile, r1 = (r.bottom() - g.top()) / kTile;
                for (int row = r0; row <= r1; ++row) {
                    for (int col = c0; col <= c1;) {
                        if (part.Known(col, row)) {
                            ++col;
                            continue;
                        }
                        // One read for a run of tiles not read yet.
                        int end = col;
                        while (end + 1 <= c1 && !part.Known(end + 1, row)) ++end;
                        const QRect tiles =
                            QRect(g.left() + col * kTile, g.top() + row * kTile, (end - col + 1) * kTile, kTile) & g;
                        const QPixmap shot = screen->grabWindow(0, tiles.left() - g.left(), tiles.top() - g.top(),
                                                                tiles.width(), tiles.height());
                        if (shot.isNull()) return false;
                        if (!painter.isActive()) painter.begin(&part.image);
                        painter.drawPixmap(QPointF(tiles.topLeft() - g.topLeft()), shot);
                        for (int c = col; c <= end; ++c) part.known[std::size_t(row * part.cols + c)] = true;
                        col = end + 1;
                    }
                }
            }
        }
        return true;
    }

    // Paints the inverse of what the screen showed at `onScreen` onto `p`,
    // whose origin lies at `origin` on the screen.
    void PaintInverse(QPainter& p, const QRect& onScreen, QPoint origin) const {
        for (const Part& part : m_parts) {
            const QRect piece = onScreen & part.geometry;
            if (piece.isEmpty()) continue;
            const QPointF from = QPointF(piece.topLeft() - part.geometry.topLeft()) * part.dpr;
            QImage pixels = part.image.copy(QRectF(from, QSizeF(piece.size()) * part.dpr).toAlignedRect());
            pixels.invertPixels();
            pixels.setDevicePixelRatio(part.dpr);
            p.drawImage(piece.topLeft() - origin, pixels);
        }
    }

private:
    struct Part {
        QScreen* screen = nullptr;
        QRect geometry;
        qreal dpr = 1;
        QImage image;
        std::vector<bool> known;
        int cols = 0;
        bool Known(int col, int row) const { return known[std::size_t(row * cols + col)]; }
    };

    Part& PartFor(QScreen* screen) {
        for (Part& part : m_parts)
            if (part.screen == screen) return part;
        Part part;
        part.screen = screen;
        part.geometry = screen->geometry();
        part.dpr = screen->devicePixelRatio();
        part.image = QImage((QSizeF(part.geometry.size()) * part.dpr).toSize(), QImage::Format_RGB32);
        part.image.setDevicePixelRatio(part.dpr);
        part.cols = (part.geometry.width() + kTile - 1) / kTile;
        const int rows = (part.geometry.height() + kTile - 1) / kTile;
        part.known.assign(std::size_t(part.cols) * std::size_t(rows), false);
        m_parts.push_back(std::move(part));
        return m_parts.back();
    }

    std::vector<Part> m_parts;
};

namespace {

// The outline inside a top-level window: an overlay over all of it that
// takes no input and inverts the pixels of the band under it.
class OutlineOverlay final : public QWidget {
public:
    OutlineOverlay(QWidget* window, const InvertingOutline* outline) : QWidget(window), m_outline(outline) {
        setObjectName(QStringLiteral("InvertingOutline"));
        setProperty(kPartMark, true);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(window->rect());
        window->installEventFilter(this);
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        if (!m_outline->OutlineShown()) return;
        const QRegion band = m_outline->OutlineBand().translated(-mapToGlobal(QPoint(0, 0))) & e->region();
        if (band.isEmpty()) return;
        QPainter p(this);
        // Difference with white turns every colour into its inverse and keeps
        // the pixels opaque; the band's rectangles do not overlap.
        p.setCompositionMode(QPainter::CompositionMode_Difference);
        for (const QRect& r : band) p.fillRect(r, Qt::white);
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == parentWidget()) {
            if (e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
            if (e->type() == QEvent::ChildAdded) raise();
        }
        return QWidget::eventFilter(watched, e);
    }

private:
    const InvertingOutline* m_outline;
};

// The band on the screen: a frameless window that takes no input, cut by a
// mask to the band, showing the inverse of what the screen showed there. A
// new outline only changes the mask and repaints the band; the window itself
// is moved and sized only when the band leaves it (it then takes room to
// spare, so that happens a few times in a drag, not at every step).
class OutlineWindow final : public QWidget {
public:
    OutlineWindow(QWidget* owner, const InvertingOutline::ScreenCopy* copy)
        : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                             Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput |
                             Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint),
          m_copy(copy) {
        setObjectName(QStringLiteral("InvertingOutlineWindow"));
        setProperty(kPartMark, true);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

    void ShowBand(const QRegion& band) {
        m_band = band;
        if (band.isEmpty()) {
            hide();
            return;
        }
        const QRect need = band.boundingRect();
        if (!isVisible() || !geometry().contains(need)) {
            QRect room = isVisible() ? (geometry() | need) : need;
            const int dx = room.width() / 4 + 16, dy = room.height() / 4 + 16;
            room = room.adjusted(-dx, -dy, dx, dy) & Desktop();
            setGeometry(room | need);
        }
        const QRegion local = band.translated(-pos());
        setMask(local);
        update(local);
        if (!isVisible()) {
            show();
            raise();
        }
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        const QPoint origin = pos();
        for (const QRect& r : e->region() & m_band.translated(-origin))
            m_copy->PaintInverse(p, r.translated(origin), origin);
    }

private:
    static QRect Desktop() {
        QRect all;
        for (const QScreen* screen : QGuiApplication::screens()) all |= screen->geometry();
        return all;
    }

    const InvertingOutline::ScreenCopy* m_copy;
    QRegion m_band;  // screen pixels
};

}  // namespace

// ---- The outline ------------------------------------------------------------

InvertingOutline::InvertingOutline(QWidget* window, int penWidth)
    : InvertingOutline(window, penWidth, PlatformReach()) {}

InvertingOutline::InvertingOutline(QWidget* window, int penWidth, Reach reach)
    : QObject(window), m_reach(reach), m_pen(std::max(1, penWidth)), m_window(window) {
    setObjectName(QStringLiteral("InvertingOutline"));
    if (m_reach == Reach::Screen)
        m_screen = std::make_unique<ScreenCopy>();
    else if (window)
        m_overlay = new OutlineOverlay(window, this);
}

InvertingOutline::~InvertingOutline() {
    delete m_overlay.data();
    delete m_onScreen.data();
}

InvertingOutline::Reach InvertingOutline::PlatformReach() {
    // Other platforms either cannot place a window at a screen position
    // (Wayland) or have no screen to read (offscreen).
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return Reach::Window;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->grabWindow(0, 0, 0, 1, 1).isNull()) return Reach::Window;
    return Reach::Screen;
}

bool InvertingOutline::IsOutlinePart(const QObject* o) { return o && o->property(kPartMark).toBool(); }

QRegion InvertingOutline::Band(int left, int top, int right, int bottom, int penWidth) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    // The pen is centred on the rectangle's outline, which runs along the
    // pixels left .. right - 1 and top .. bottom - 1.
    const int half = penWidth / 2;
    const QRect outer(QPoint(left - half, top - half), QPoint(right - 1 + half, bottom - 1 + half));
    const QRect inner(QPoint(left + half + 1, top + half + 1), QPoint(right - 2 - half, bottom - 2 - half));
    QRegion band(outer);
    if (inner.isValid()) band -= QRegion(inner);
    return band;
}

QRegion InvertingOutline::OutlineBand() const {
    if (!m_shown) return QRegion();
    return Band(m_l, m_t, m_r, m_b, m_pen);
}

void InvertingOutline::SetOutline(bool shown, int left, int top, int right, int bottom) {
    const QRegion before = OutlineBand();
    m_shown = shown;
    m_l = left;
    m_t = top;
    m_r = right;
    m_b = bottom;
    const QRegion after = OutlineBand();
    if (before == after) return;
    ++m_requests;
    if (m_reach == Reach::Screen)
        ShowOnScreen(after);
    else
        ShowOnOverlay(before, after);
}

void InvertingOutline::ShowOnOverlay(const QRegion& before, const QRegion& after) {
    if (m_overlay) m_overlay->update((before ^ after).translated(-m_overlay->mapToGlobal(QPoint(0, 0))));
}

void InvertingOutline::ShowOnScreen(const QRegion& after) {
    // Read what lies under the new band before the window covers it there.
    if (!m_screen->Ensure(after)) {
        // The screen could not be read after all: the outline stays on the window.
        delete m_onScreen.data();
        m_reach = Reach::Window;
        if (m_window) m_overlay = new OutlineOverlay(m_window, this);
        ShowOnOverlay(QRegion(), after);
        return;
    }
    if (!m_onScreen) m_onScreen = new OutlineWindow(m_window, m_screen.get());
    static_cast<OutlineWindow*>(m_onScreen.data())->ShowBand(after);
}
