#pragma once
// Push button of the second kind: a flat face in its back colour (the hover
// back colour under the mouse) that can act as a two-state, check-style
// button and can be clicked by the program (PerformClick, the same path as
// a click with the mouse: the state toggles and clicked() is emitted).

#include <QAbstractButton>
#include <QColor>

class TwoStateButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TwoStateButton(QWidget* parent = nullptr);

    void SetCaption(const QString& caption) { setText(caption); }
    QString Caption() const { return text(); }

    // Check style: each click toggles the button between up and down.
    void SetCheckStyle(bool on) { setCheckable(on); }

    void SetBackColor(const QColor& c);
    QColor BackColor() const { return m_back; }
    void SetHoverBackColor(const QColor& c);
    QColor HoverBackColor() const { return m_hoverBack; }

    void PerformClick() { click(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    QColor m_back{236, 233, 216};
    QColor m_hoverBack{250, 244, 210};
    bool m_hot = false;
};
