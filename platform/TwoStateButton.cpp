/*
 * Paints a button by hand from two stored colours and the state the base class keeps. The setters
 * and hover events record a value and ask for a repaint with update(); paintEvent then works out
 * the whole look afresh.
 */
#include "platform/TwoStateButton.h"

#include <QPainter>

TwoStateButton::TwoStateButton(QWidget* parent) : QAbstractButton(parent) { setAttribute(Qt::WA_Hover); }

void TwoStateButton::SetBackColor(const QColor& c) {
    m_back = c;
    update();
}

void TwoStateButton::SetHoverBackColor(const QColor& c) {
    m_hoverBack = c;
    update();
}

QSize TwoStateButton::sizeHint() const {
    const QSize t = fontMetrics().size(Qt::TextShowMnemonic, text());
    // Leaves 8 pixels on either side of the centred caption and 4 above and below it.
    return QSize(t.width() + 16, t.height() + 8);
}

void TwoStateButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const bool down = isDown() || isChecked();
    QColor face = (m_hot && isEnabled()) ? m_hoverBack : m_back;
    // darker(112) divides the brightness by 1.12: a value of 236 falls to about 210.
    if (down) face = face.darker(112);
    // Comes last, so a disabled button is grey even when checked.
    if (!isEnabled()) face = QColor(236, 236, 236);
    p.fillRect(r, face);
    // Classic raised (or, when down, sunken) edge.
    const QColor light = down ? QColor(128, 128, 128) : QColor(255, 255, 255);
    const QColor dark = down ? QColor(255, 255, 255) : QColor(105, 105, 105);
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (hasFocus()) {
        p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        p.drawRect(r.adjusted(3, 3, -3, -3));
    }
    p.setPen(isEnabled() ? QColor(0, 0, 0) : QColor(160, 160, 160));
    // The caption shifts one pixel right and down along with the sunken edge.
    p.drawText(down ? rect().translated(1, 1) : rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

void TwoStateButton::enterEvent(QEnterEvent* e) {
    m_hot = true;
    update();
    QAbstractButton::enterEvent(e);
}

void TwoStateButton::leaveEvent(QEvent* e) {
    m_hot = false;
    update();
    QAbstractButton::leaveEvent(e);
}
