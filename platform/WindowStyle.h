#pragma once
// The two window style bits the program changes on its main window, mapped
// onto Qt: the sizing border (the user can resize the window) and the
// maximise box (the title bar offers maximising).

#include <cstdint>

class QWidget;

namespace WindowStyle {

constexpr uint32_t WS_MAXIMIZEBOX = 65536;
constexpr uint32_t WS_THICKFRAME = 262144;

// The style of a top-level window as far as these two bits go.
uint32_t GetWindowStyle(const QWidget* window);

// Applies the two bits of `style`; other bits are ignored. Without the sizing
// border the window keeps its present size (its size limits are kept and put
// back when the border returns); without the maximise box the title bar has
// no maximise button. The window stays shown and is not re-created.
void SetWindowStyle(QWidget* window, uint32_t style);

}  // namespace WindowStyle
