#pragma once
// Screen metrics for windows laid out in twips (1/1440 inch).

class QWidget;

namespace ScreenMetrics {
// Twips per pixel from the screen's logical DPI (15 at 96 DPI).
double TwipsPerPixelX();
double TwipsPerPixelY();
// Twips to whole pixels and back, rounded to nearest.
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
}  // namespace ScreenMetrics
