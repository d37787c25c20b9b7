/*
 * Sets up a progress bar from 0 to 100 with centred percentage text.
 */
#include "platform/PercentProgressBar.h"

PercentProgressBar::PercentProgressBar(QWidget* parent) : QProgressBar(parent) {
    setRange(0, 100);
    setValue(0);
    setTextVisible(true);
    setFormat(QStringLiteral("%p%"));
    setAlignment(Qt::AlignCenter);
}
