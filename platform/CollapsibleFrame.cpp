/*
 * Draws a frame with a clickable bar and switches it between full height and bar height. The bar
 * paints from the frame's caption, colours and expanded state, so the setters that change these
 * must also repaint the bar. A click runs HeaderClicked, which switches through SetExpanded and
 * then emits the signal. The resize reaches resizeEvent, which lays the bar out again and records
 * the height only while the frame is expanded.
 */
#include "platform/CollapsibleFrame.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

CollapsibleFrameHeader::CollapsibleFrameHeader(CollapsibleFrame* frame) : QAbstractButton(frame), m_frame(frame) {
    setObjectName(QStringLiteral("Header"));
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
}

void CollapsibleFrameHeader::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, m_frame->CaptionLeft());
    g.setColorAt(1, m_hot ? m_frame->CaptionRight().lighter(112) : m_frame->CaptionRight());
    QPainterPath path;
    path.addRoundedRect(r, 4, 4);
    p.fillPath(path, g);
    p.setPen(QColor(20, 50, 110));
    p.drawPath(path);

    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // The 22 pixels kept free on the right make room for the chevron, which spans from 16 to 8
    // pixels before the edge.
    p.drawText(rect().adjusted(8, 0, -22, 0), Qt::AlignVCenter | Qt::AlignLeft, m_frame->Caption());

    // Chevron: up while expanded (a click collapses), down while collapsed.
    const qreal cx = width() - 12, cy = height() / 2.0;
    QPainterPath chevron;
    if (m_frame->Expanded()) {
        chevron.moveTo(cx - 4, cy + 2);
        chevron.lineTo(cx, cy - 2);
        chevron.lineTo(cx + 4, cy + 2);
    } else {
        chevron.moveTo(cx - 4, cy - 2);
        chevron.lineTo(cx, cy + 2);
        chevron.lineTo(cx + 4, cy - 2);
    }
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chevron);
}

void CollapsibleFrameHeader::enterEvent(QEnterEvent* e) {
    m_hot = true;
    update();
    QAbstractButton::enterEvent(e);
}

void CollapsibleFrameHeader::leaveEvent(QEvent* e) {
    m_hot = false;
    update();
    QAbstractButton::leaveEvent(e);
}

CollapsibleFrame::CollapsibleFrame(QWidget* parent) : QWidget(parent), m_header(new CollapsibleFrameHeader(this)) {
    connect(m_header, &QAbstractButton::clicked, this, &CollapsibleFrame::HeaderClicked);
    m_header->setGeometry(0, 0, width(), HeaderHeight);
}

void CollapsibleFrame::SetCaption(const QString& caption) {
    m_caption = caption;
    m_header->setText(caption);
    m_header->update();
}

void CollapsibleFrame::SetCaptionColors(const QColor& left, const QColor& right) {
    m_capLeft = left;
    m_capRight = right;
    m_header->update();
}

void CollapsibleFrame::SetBodyColor(const QColor& c) {
    m_body = c;
    update();
}

void CollapsibleFrame::SetExpanded(bool expanded) {
    if (expanded == m_expanded) return;
    if (expanded) {
        m_expanded = true;
        resize(width(), m_expandedHeight);
    } else {
        // The height is read first and the flag cleared before the resize, because resizeEvent
        // stores the new height while the flag is set. A frame 200 high keeps 200 and shrinks to
        // 20; with the flag still set, 20 would overwrite the 200 and expanding would change
        // nothing.
        const int keep = height();
        m_expanded = false;
        m_expandedHeight = keep;
        resize(width(), HeaderHeight);
    }
    m_header->update();
}

void CollapsibleFrame::HeaderClicked() {
    SetExpanded(!m_expanded);
    Q_EMIT ExpandCollapse(m_expanded);
}

void CollapsibleFrame::resizeEvent(QResizeEvent* e) {
    if (m_expanded) m_expandedHeight = e->size().height();
    m_header->setGeometry(0, 0, width(), HeaderHeight);
    // Children added after the bar stack above it, so it is raised again to stay visible and
    // clickable.
    m_header->raise();
    QWidget::resizeEvent(e);
}

void CollapsibleFrame::paintEvent(QPaintEvent*) {
    if (!m_expanded) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath body;
    body.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.fillPath(body, m_body);
    p.setPen(QColor(20, 50, 110));
    p.drawPath(body);
}
