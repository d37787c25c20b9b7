#include "picture/BackgroundImage.h"

#include "picture/HandOver.h"
#include "picture/PicEdgeFrm.h"
#include "platform/Surface.h"

#include <QImage>

void TakeHandedOverPicture(Surface& grid, Surface& box, const QImage& drawing) {
    const QSize outer = grid.OuterSize();
    const HandOver::Place place = HandOver::Geometry(drawing.width(), drawing.height(), outer.width(), outer.height());
    box.resize(place.width, place.height);
    if (!place.scaled)
        box.BlockCopy(0, 0, drawing.width(), drawing.height(), drawing, 0, 0);
    else
        box.StretchCopy(0, 0, place.width, place.height, drawing, 0, 0, drawing.width(), drawing.height(),
                        SetHalftoneMode());
    // The box's place is counted in the grid's client pixels, inside its border.
    const int border = grid.BorderWidth();
    box.move(border + place.left, border + place.top);
    box.Image();  // ends the drawing batch
    box.update();
}
