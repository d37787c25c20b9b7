#pragma once
// The colours a line can be given and how a line's colour, fill and name are
// written into a document: the colour's English word, "fill" or nothing,
// and the name as percent-encoded UTF-8 (so any letters fit in the
// single-byte file and no comma, "=", blank or line break can reach it),
// joined by commas: "brown,fill,Left%20ear".

#include "model/PictureModel.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QString>

namespace LineStyles {

// The colour as drawn (None gives an invalid QColor).
QColor Rgb(LineColour colour);
// The light colour a filled line is coloured inside with: the colour mixed
// into white, opaque, so the grid lines drawn over it stay plain.
QColor FillRgb(LineColour colour);
// The word a document keeps ("brown"); "none" for None.
QByteArray Word(LineColour colour);
// The colour of a document's word (any letter case); None for any other text.
LineColour FromWord(QByteArrayView word);
// The colour's name in the language in use ("brown", "braun"); the line
// window lists them.
QString DisplayName(LineColour colour);

// A name as a line keeps it: line breaks and other control characters
// become blanks, blanks at the ends go, and at most MaxLineNameLength
// characters are kept (never half of a surrogate pair).
QString CleanName(const QString& name);

// The value a document keeps for a style, and the style read from one
// (damaged parts read as none).
QByteArray Encode(const LineStyle& style);
LineStyle Decode(QByteArrayView value);

}  // namespace LineStyles
