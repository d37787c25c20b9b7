#pragma once
// A rubber-band outline that inverts the pixels under its border, drawn on a
// transparent overlay covering a top-level window. The overlay takes no mouse
// input; only the border band is repainted when the outline changes, so the
// window's own widgets are neither moved nor redrawn in full.

#include <QRect>
#include <QRegion>
#include <QWidget>

class InvertingOutline : public QWidget {
    Q_OBJECT
public:
    // Covers `window` (a top-level widget) and stays above its children.
    explicit InvertingOutline(QWidget* window, int penWidth = 3);

    // Shows or removes the outline of a rectangle in screen pixels given by
    // its edges; right and bottom lie just outside it. Edges may be crossed.
    void SetOutline(bool shown, int left, int top, int right, int bottom);
    bool OutlineShown() const { return m_shown; }
    // The band of pixels the outline inverts, in screen pixels.
    QRegion OutlineBand() const;
    // Number of outline changes that asked for a repaint (for checks).
    int RepaintRequests() const { return m_requests; }

    static QRegion Band(int left, int top, int right, int bottom, int penWidth);

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    int m_pen;
    bool m_shown = false;
    int m_l = 0, m_t = 0, m_r = 0, m_b = 0;
    int m_requests = 0;
};
