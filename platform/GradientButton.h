#pragma once
// Push button of the first kind: a gradient face that lightens to a hover
// colour under the mouse. It reports the press of any mouse button
// (MouseDown, VB button codes 1 left, 2 right, 4 middle) and, like every
// push button, a click on the release of the left button.

#include <QAbstractButton>
#include <QColor>

class GradientButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit GradientButton(QWidget* parent = nullptr);

    void SetCaption(const QString& caption) { setText(caption); }
    QString Caption() const { return text(); }

    // Face gradient from top to bottom, and the colour the face takes under the mouse.
    void SetFaceColors(const QColor& top, const QColor& bottom);
    void SetHoverColor(const QColor& c);
    QColor HoverColor() const { return m_hover; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void MouseDown(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    QColor m_top{255, 255, 255};
    QColor m_bottom{176, 196, 235};
    QColor m_hover{255, 226, 150};
    bool m_hot = false;
};
