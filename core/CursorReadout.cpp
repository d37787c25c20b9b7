#include "core/CursorReadout.h"

#include "model/CoordinateMapping.h"
#include "model/NumberText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

QString CursorReadoutText(float px, float py, const AxisRange& range, QSize outerSize, int16_t tolerance) {
    if (!GridGeometryOf(range, outerSize).valid) return QString();
    float vx = 0, vy = 0;
    if (!PixelToValue(px, py, range, outerSize, tolerance, vx, vy)) return QString();
    return QCoreApplication::translate("MainFrm", "x = %1, y = %2").arg(NumberText(vx), NumberText(vy));
}

CursorReadout::CursorReadout(QWidget* grid, QWidget* picture, QLabel* label, std::function<QString(QPointF)> textAt)
    : QObject(grid), m_grid(grid), m_picture(picture), m_label(label), m_textAt(std::move(textAt)) {
    for (QWidget* w : {grid, picture}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

void CursorReadout::ShowCarried(QPointF p) {
    m_carried = true;
    m_label->setText(m_textAt(p));
}

void CursorReadout::EndCarried(QPointF p) {
    m_carried = false;
    ShowPointerAt(p);
}

void CursorReadout::ShowPointerAt(QPointF p) {
    if (m_grid->rect().contains(p.toPoint()))
        m_label->setText(m_textAt(p));
    else
        m_label->clear();
}

bool CursorReadout::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            if (m_carried) break;
            // Over the picture the place is the grid's pixel under it.
            QPointF p = static_cast<QMouseEvent*>(e)->position();
            if (o == m_picture) p += QPointF(m_picture->pos());
            // A drag that began on the grid goes on reporting outside it.
            ShowPointerAt(p);
            break;
        }
        case QEvent::Leave:
            // Leaving the surface for the picture on it is followed by a move over the picture at once.
            if (o == m_grid && !m_carried) m_label->clear();
            break;
        default: break;
    }
    return false;
}
