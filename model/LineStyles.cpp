/*
 * Turns a line's colour, fill and name into document text and back, and supplies the colours for
 * drawing. One table holds each colour's word, translatable name and RGB value, and the lookups by
 * colour go through a range-checked accessor. Names pass through the same cleaning on writing and
 * on reading, so both directions keep the same rules.
 */
#include "model/LineStyles.h"

#include <QCoreApplication>
#include <QList>

namespace LineStyles {

namespace {

// Table rows stand in the order of LineColour's values, because Info uses the enum value as the
// index; a new colour needs its row at the matching place.
struct ColourInfo {
    const char* word;
    const char* name;  // the text shown, through tr
    QRgb rgb;
};

// Strong enough to tell apart as a thin line on white, yellow included.
constexpr ColourInfo kColours[LineColourCount] = {
    {"none", QT_TRANSLATE_NOOP("LineStyles", "none"), 0},
    {"red", QT_TRANSLATE_NOOP("LineStyles", "red"), qRgb(220, 30, 30)},
    {"orange", QT_TRANSLATE_NOOP("LineStyles", "orange"), qRgb(240, 130, 0)},
    {"yellow", QT_TRANSLATE_NOOP("LineStyles", "yellow"), qRgb(225, 195, 0)},
    {"green", QT_TRANSLATE_NOOP("LineStyles", "green"), qRgb(20, 150, 50)},
    {"blue", QT_TRANSLATE_NOOP("LineStyles", "blue"), qRgb(30, 80, 220)},
    {"purple", QT_TRANSLATE_NOOP("LineStyles", "purple"), qRgb(130, 50, 180)},
    {"pink", QT_TRANSLATE_NOOP("LineStyles", "pink"), qRgb(235, 90, 170)},
    {"brown", QT_TRANSLATE_NOOP("LineStyles", "brown"), qRgb(130, 75, 30)},
    {"grey", QT_TRANSLATE_NOOP("LineStyles", "grey"), qRgb(120, 120, 120)},
    {"black", QT_TRANSLATE_NOOP("LineStyles", "black"), qRgb(0, 0, 0)},
};

const ColourInfo& Info(LineColour colour) {
    const int i = int(colour);
    // A value outside the enum's range reads row 0, "none", instead of going past the table.
    return kColours[i >= 0 && i < LineColourCount ? i : 0];
}

// Letters, digits and "-._~" stay as they are; every other byte is %XX.
const QByteArray kNoExceptions;

}  // namespace

QColor Rgb(LineColour colour) {
    if (colour == LineColour::None) return QColor();
    return QColor::fromRgb(Info(colour).rgb);
}

QColor FillRgb(LineColour colour) {
    if (colour == LineColour::None) return QColor();
    const QColor c = Rgb(colour);
    // A third of the colour in white: light enough to plot over.
    auto mix = [](int v) { return 255 - (255 - v) / 3; };
    // Red (220, 30, 30) becomes (244, 180, 180): 255 - 35 / 3 and 255 - 225 / 3, in whole numbers.
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

QByteArray Word(LineColour colour) { return QByteArray(Info(colour).word); }

LineColour FromWord(QByteArrayView word) {
    const QByteArray lower = word.trimmed().toByteArray().toLower();
    // Starts at 1 because "none" and unknown words both end at None below.
    for (int i = 1; i < LineColourCount; ++i)
        if (lower == kColours[i].word) return LineColour(i);
    return LineColour::None;
}

QString DisplayName(LineColour colour) { return QCoreApplication::translate("LineStyles", Info(colour).name); }

QString CleanName(const QString& name) {
    QString s = name;
    for (QChar& c : s)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    s = s.trimmed();
    if (s.size() > MaxLineNameLength) {
        qsizetype keep = MaxLineNameLength;
        // Cutting between the halves of a pair would leave a lone surrogate, so the whole
        // character goes.
        if (s.at(keep - 1).isHighSurrogate()) --keep;
        s.truncate(keep);
        // The cut can leave a blank at the new end.
        s = s.trimmed();
    }
    return s;
}

QByteArray Encode(const LineStyle& style) {
    return Word(style.Colour) + ',' + (style.Fill ? QByteArray("fill") : QByteArray()) + ',' +
           CleanName(style.Name).toUtf8().toPercentEncoding(kNoExceptions);
}

LineStyle Decode(QByteArrayView value) {
    LineStyle style;
    // Split before percent-decoding, so a "%2C" in the name cannot act as a separator. Missing
    // parts come back empty from value(): "brown" alone gives brown, no fill and no name.
    const QList<QByteArray> parts = value.toByteArray().split(',');
    style.Colour = FromWord(parts.value(0));
    style.Fill = parts.value(1).trimmed().toLower() == "fill";
    // Cleaned after decoding, since "%0A" only then becomes a line break.
    style.Name = CleanName(QString::fromUtf8(QByteArray::fromPercentEncoding(parts.value(2).trimmed())));
    return style;
}

}  // namespace LineStyles
