#include "platform/InvertingOutline.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

InvertingOutline::InvertingOutline(QWidget* window, int penWidth) : QWidget(window), m_pen(std::max(1, penWidth)) {
    setObjectName(QStringLiteral("InvertingOutline"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    if (window) {
        setGeometry(window->rect());
        window->installEventFilter(this);
    }
    raise();
    show();
}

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
    update((before ^ after).translated(-mapToGlobal(QPoint(0, 0))));
}

void InvertingOutline::paintEvent(QPaintEvent* e) {
    if (!m_shown) return;
    const QRegion band = OutlineBand().translated(-mapToGlobal(QPoint(0, 0))) & e->region();
    if (band.isEmpty()) return;
    QPainter p(this);
    // Difference with white turns every colour into its inverse and keeps
    // the pixels opaque; the band's rectangles do not overlap.
    p.setCompositionMode(QPainter::CompositionMode_Difference);
    for (const QRect& r : band) p.fillRect(r, Qt::white);
}

bool InvertingOutline::eventFilter(QObject* watched, QEvent* e) {
    if (watched == parentWidget()) {
        if (e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        if (e->type() == QEvent::ChildAdded) raise();
    }
    return QWidget::eventFilter(watched, e);
}
