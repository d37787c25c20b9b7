/*
 * Sets up the slider's steps and forwards each valueChanged to Change, signal to signal.
 */
#include "platform/VerticalSlider.h"

VerticalSlider::VerticalSlider(QWidget* parent) : QSlider(Qt::Vertical, parent) {
    setTickPosition(QSlider::NoTicks);
    setSingleStep(1);
    setPageStep(10);
    connect(this, &QSlider::valueChanged, this, &VerticalSlider::Change);
}
