#pragma once
// The ready-made progress bar that shows its percentage in its middle.

#include <QProgressBar>

class PercentProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit PercentProgressBar(QWidget* parent = nullptr);
};
