#include "platform/GradientButton.h"

#include "platform/Surface.h"

#include <QApplication>
#include <QCursor>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

GradientButton::GradientButton(QWidget* parent) : QAbstractButton(parent) {
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::ArrowCursor);
}

void GradientButton::SetFaceColors(const QColor& top, const QColor& bottom) {
    m_top = top;
    m_bottom = bottom;
    update();
}

void GradientButton::SetHoverColor(const QColor& c) {
    m_hover = c;
    update();
}

QSize GradientButton::sizeHint() const {
    const QSize t = fontMetrics().size(Qt::TextShowMnemonic, text());
    return QSize(t.width() + 16, t.height() + 10);
}

void GradientButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool down = isDown() || isChecked();
    QColor top = m_top, bottom = m_bottom;
    if (!isEnabled()) {
        top = QColor(240, 240, 240);
        bottom = QColor(214, 214, 214);
    } else if (down) {
        std::swap(top, bottom);
        bottom = m_hover.darker(110);
    } else if (m_hot) {
        bottom = m_hover;
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.setPen(isEnabled() ? QColor(58, 84, 140) : QColor(170, 170, 170));
    p.drawRoundedRect(r, 3, 3);
    if (hasFocus()) {
        p.setPen(QPen(QColor(58, 84, 140), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    }
    p.setPen(isEnabled() ? QColor(0, 0, 0) : QColor(150, 150, 150));
    p.setFont(font());
    const QRect textRect = down ? rect().translated(1, 1) : rect();
    p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

namespace {
// Notes, while it is installed, whether the press was taken elsewhere: a
// modal window blocked the others, or a mouse button was released anywhere.
class PressTakenWatch final : public QObject {
public:
    PressTakenWatch() { qApp->installEventFilter(this); }
    ~PressTakenWatch() override { qApp->removeEventFilter(this); }
    bool taken = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::WindowBlocked) taken = true;
        return false;
    }
};
}  // namespace

void GradientButton::mousePressEvent(QMouseEvent* e) {
    const QPointF pos = e->position();
    const QPointer<GradientButton> alive(this);
    bool taken = false;
    {
        PressTakenWatch watch;
        Q_EMIT MouseDown(VbButton(e->button()), VbShift(e->modifiers()), float(pos.x()), float(pos.y()));
        taken = watch.taken;
    }
    if (!alive) return;
    if (taken) {
        // A handler ran a modal window (Settings opens on the press): the
        // press and its release belong to that window, so the button is not
        // left down, and the mouse may have left without a leave event.
        m_hot = rect().contains(mapFromGlobal(QCursor::pos()));
        update();
        return;
    }
    QAbstractButton::mousePressEvent(e);
}

void GradientButton::enterEvent(QEnterEvent* e) {
    m_hot = true;
    update();
    QAbstractButton::enterEvent(e);
}

void GradientButton::leaveEvent(QEvent* e) {
    m_hot = false;
    update();
    QAbstractButton::leaveEvent(e);
}
