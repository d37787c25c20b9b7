#pragma once
// A drawing surface with a persistent backing image, as the program's grid
// surface, picture boxes and gradient panels need it: everything drawn goes
// into the image, and the widget shows the image whenever it repaints.
//
// Coordinates are pixels of the inner area (inside the optional border),
// origin at its top-left corner, Y growing downwards. Child widgets show only
// inside the inner area, as child windows show only in a window's client
// area: where one reaches over the border it is cut off there. Colours read from and
// written to single pixels are packed colours: red in bits 0..7, green in
// 8..15, blue in 16..23 (see PackedColor below).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cstdint>
#include <memory>

using PackedColor = std::uint32_t;

inline PackedColor PackRGB(int r, int g, int b) {
    return PackedColor(r & 255) | (PackedColor(g & 255) << 8) | (PackedColor(b & 255) << 16);
}
inline PackedColor PackQRgb(QRgb c) { return PackRGB(qRed(c), qGreen(c), qBlue(c)); }
inline QRgb UnpackToQRgb(PackedColor c) { return qRgb(int(c & 255), int((c >> 8) & 255), int((c >> 16) & 255)); }

class Surface : public QWidget {
    Q_OBJECT
public:
    enum class FillStyle { Solid, Transparent };

    explicit Surface(QWidget* parent = nullptr);
    ~Surface() override;

    // The border drawn around the inner area (0 = none; 2 = the classic sunken frame).
    void SetBorderWidth(int px);
    int BorderWidth() const { return m_border; }
    QSize InnerSize() const;
    QSize OuterSize() const { return size(); }

    void SetBackColor(const QColor& c);
    QColor BackColor() const { return m_back; }

    // When set, the surface takes the size of every picture it is given (plus its border).
    void SetAutoSize(bool on) { m_autoSize = on; }

    // The backing image. Direct access ends any drawing batch first.
    QImage& Image();
    const QImage& Image() const;

    // Drawing state used by the drawing operations below.
    void SetPen(const QColor& c, int width = 1);
    void SetFill(const QColor& c, FillStyle style = FillStyle::Solid);

    // Clears the image to the background colour and schedules a repaint.
    void Cls();
    // True while the image holds nothing but the background colour it was
    // last cleared to: set by Cls(), ended by any drawing or direct access.
    bool IsPlain() const;
    void DrawLine(int x1, int y1, int x2, int y2);
    // A one-pixel line in the pen's colour between two whole-pixel positions
    // of any size, far outside the image too: the pixels of DrawLine for the
    // same ends, clipped to the image.
    void DrawClippedLine(double x1, double y1, double x2, double y2);
    // Ellipse in the box (left, top) to (right, bottom), right and bottom edge
    // excluded, outlined with the pen and filled with the fill.
    void DrawEllipse(int left, int top, int right, int bottom);
    // Filled rectangle (left, top) to (right, bottom), right and bottom excluded, no outline.
    void FillRect(int left, int top, int right, int bottom, const QColor& c);
    // Text with its top-left corner at (x, y), transparent background.
    bool DrawText(int x, int y, const QString& text, const QFont& font, const QColor& color);

    // Single pixels. Point returns 0xFFFFFFFF outside the image.
    PackedColor Point(int x, int y) const;
    void PSet(int x, int y, PackedColor c);

    // Plain block copy of a source rectangle to (dx, dy); clipped to the image.
    void BlockCopy(int dx, int dy, int w, int h, const QImage& src, int sx = 0, int sy = 0);
    // Stretched copy of a source rectangle onto (dx, dy, dw, dh). Smooth selects
    // area-averaging resampling; otherwise nearest pixel.
    void StretchCopy(int dx, int dy, int dw, int dh, const QImage& src, int sx, int sy, int sw, int sh,
                     bool smooth);

    // Gives the surface a new picture: the image becomes a copy of it (and the
    // widget takes its size when auto-size is on).
    void SetPicture(const QImage& picture);

    // Shows the backing image now.
    void Refresh();

    // A painter on the backing image for a batch of drawing; it stays open
    // until Image(), Refresh() or the next repaint ends it.
    QPainter& Painter();
    void EndPainting();

Q_SIGNALS:
    // Mouse events in inner-area pixels. Button: 1 left, 2 right, 4 middle;
    // shift: 1 Shift, 2 Ctrl, 4 Alt.
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void DoubleClick();
    void Resized();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void childEvent(QChildEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Keeps a child's mask to the part of it that lies in the inner area.
    void ClipChild(QWidget* child) const;
    void ClipChildren() const;
    void ResizeImage(QSize inner) const;
    void SyncImageSize() const;
    void ApplyState(QPainter& p) const;

    // Mutable: the image follows the widget's size lazily, since a hidden
    // widget gets its resize event only when it is first shown.
    mutable QImage m_image;
    mutable std::unique_ptr<QPainter> m_painter;
    QColor m_back = Qt::white;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
    QColor m_fillColor = Qt::black;
    FillStyle m_fillStyle = FillStyle::Transparent;
    int m_border = 0;
    bool m_autoSize = false;
    mutable bool m_plain = false;
    QRgb m_plainColor = 0;
};

// Mouse button and modifier codes as the program's handlers take them.
int VbButton(Qt::MouseButton b);
int VbButtons(Qt::MouseButtons b);
int VbShift(Qt::KeyboardModifiers m);
