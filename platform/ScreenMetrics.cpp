/*
 * Converts twips to whole pixels from the primary screen's logical DPI, which is read afresh at
 * each call.
 */
#include "platform/ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace ScreenMetrics {
namespace {
double Dpi(bool horizontal) {
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? (horizontal ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY()) : 96.0;
    // The conversions divide by this value, so it must stay above zero.
    return dpi > 0 ? dpi : 96.0;
}
}  // namespace

double TwipsPerPixelX() { return 1440.0 / Dpi(true); }
double TwipsPerPixelY() { return 1440.0 / Dpi(false); }
// At 120 DPI a pixel is 12 twips: 100 twips give 8.33, rounded to 8.
int TwipsToPixelsX(double twips) { return int(std::lround(twips / TwipsPerPixelX())); }
int TwipsToPixelsY(double twips) { return int(std::lround(twips / TwipsPerPixelY())); }
}  // namespace ScreenMetrics
