#pragma once
// The ready-made vertical slider: a range of whole numbers with the minimum
// at the bottom, reporting every change of its value.

#include <QSlider>

class VerticalSlider : public QSlider {
    Q_OBJECT
public:
    explicit VerticalSlider(QWidget* parent = nullptr);

    void SetRange(int min, int max) { setRange(min, max); }
    void SetValue(int v) { setValue(v); }
    int Value() const { return value(); }

Q_SIGNALS:
    // The value changed, by the user or by the program.
    void Change(int value);
};
