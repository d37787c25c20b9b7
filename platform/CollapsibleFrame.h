#pragma once
// A group frame with a gradient caption bar. The caption bar is a header
// button: a click collapses the frame to the bar (its children are clipped
// away) or expands it to its full height again, and then reports the
// change with ExpandCollapse. Children lie in the frame's own coordinates,
// the caption bar included.

#include <QAbstractButton>
#include <QColor>
#include <QWidget>

class CollapsibleFrame;

// The caption bar of a CollapsibleFrame.
class CollapsibleFrameHeader : public QAbstractButton {
    Q_OBJECT
public:
    explicit CollapsibleFrameHeader(CollapsibleFrame* frame);

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    CollapsibleFrame* m_frame;
    bool m_hot = false;
};

class CollapsibleFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int HeaderHeight = 20;

    explicit CollapsibleFrame(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString Caption() const { return m_caption; }

    void SetCaptionColors(const QColor& left, const QColor& right);
    QColor CaptionLeft() const { return m_capLeft; }
    QColor CaptionRight() const { return m_capRight; }
    void SetBodyColor(const QColor& c);

    // A pinned frame stays where the program puts it.
    void SetPinned(bool on) { m_pinned = on; }
    bool Pinned() const { return m_pinned; }

    bool Expanded() const { return m_expanded; }
    // Collapses or expands without reporting it.
    void SetExpanded(bool expanded);
    // The height the frame takes when expanded.
    int ExpandedHeight() const { return m_expandedHeight; }

    QAbstractButton* HeaderButton() const { return m_header; }

Q_SIGNALS:
    void ExpandCollapse(bool expanded);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void HeaderClicked();

    CollapsibleFrameHeader* m_header;
    QString m_caption;
    QColor m_capLeft{25, 71, 152};
    QColor m_capRight{129, 168, 225};
    QColor m_body{236, 242, 252};
    bool m_pinned = false;
    bool m_expanded = true;
    int m_expandedHeight = 0;
};
