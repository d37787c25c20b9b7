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
public:
    // textAt gives the readout for a point of the grid surface (its widget pixels).
    CursorReadout(QWidget* grid, QWidget* picture, QLabel* label, std::function<QString(QPointF)> textAt);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* m_grid;
    QWidget* m_picture;
    QLabel* m_label;
    std::function<QString(QPointF)> m_textAt;
};
