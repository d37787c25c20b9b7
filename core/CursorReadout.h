#pragma once
// The live coordinates in the main window's top bar: while the pointer is
// over the grid surface (or the picture lying on it), the value a left click
// there would plot, snapped to the point tolerance, as "x = 12, y = -3";
// nothing once the pointer has left the grid.

#include "model/PictureModel.h"

#include <QObject>
#include <QPointF>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

class QLabel;
class QWidget;

// The readout for a grid pixel (the grid surface's inner pixels), as the
// mapping of a click gives it; empty when the range gives no scale.
QString CursorReadoutText(float px, float py, const AxisRange& range, QSize outerSize, int16_t tolerance);

class CursorReadout final : public QObject {
    Q_OBJECT
public:
    // textAt gives the readout for a point of the grid surface (its widget pixels).
    CursorReadout(QWidget* grid, QWidget* picture, QLabel* label, std::function<QString(QPointF)> textAt);

    // While a point is carried over the grid, the readout shows the value it
    // takes at p (the grid surface's widget pixels), on the grid or off it;
    // the pointer's own moves are not read meanwhile (whoever carries the
    // point may take them before the readout sees them).
    void ShowCarried(QPointF p);
    // The point is let go: the readout follows the pointer again, now at p.
    void EndCarried(QPointF p);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ShowPointerAt(QPointF p);  // the grid surface's widget pixels
    QWidget* m_grid;
    QWidget* m_picture;
    QLabel* m_label;
    std::function<QString(QPointF)> m_textAt;
    bool m_carried = false;
};
