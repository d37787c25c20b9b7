#include "platform/Surface.h"

#include "platform/ThinLine.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

Surface::Surface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    ResizeImage(InnerSize());
}

Surface::~Surface() = default;

void Surface::SetBorderWidth(int px) {
    m_border = std::max(0, px);
    ResizeImage(InnerSize());
    ClipChildren();
    update();
}

namespace {
// Marks a mask as the surface's own clip, so that it never replaces or
// removes a mask the child was given elsewhere.
const char* const kClipMark = "SurfaceClip";
}  // namespace

void Surface::ClipChild(QWidget* child) const {
    if (child->isWindow()) return;
    const bool ours = child->property(kClipMark).toBool();
    if (!ours && !child->mask().isEmpty()) return;
    const QRect inner = rect().adjusted(m_border, m_border, -m_border, -m_border);
    const QRect visible = child->rect() & inner.translated(-child->pos());
    if (m_border == 0 || visible == child->rect()) {
        if (ours) {
            child->clearMask();
            child->setProperty(kClipMark, QVariant());
        }
        return;
    }
    // A child wholly on the border shows nothing: a mask beside its
    // rectangle, since an empty mask would mean no mask at all.
    child->setMask(visible.isEmpty() ? QRegion(-1, -1, 1, 1) : QRegion(visible));
    child->setProperty(kClipMark, true);
}

void Surface::ClipChildren() const {
    for (QObject* o : children())
        if (o->isWidgetType()) ClipChild(static_cast<QWidget*>(o));
}

void Surface::childEvent(QChildEvent* e) {
    if (e->added() && e->child()->isWidgetType()) e->child()->installEventFilter(this);
    if (e->removed()) e->child()->removeEventFilter(this);
    QWidget::childEvent(e);
}

bool Surface::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type t = e->type();
    if ((t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show) && watched->isWidgetType() &&
        watched->parent() == this)
        ClipChild(static_cast<QWidget*>(watched));
    return QWidget::eventFilter(watched, e);
}

QSize Surface::InnerSize() const {
    return QSize(std::max(0, width() - 2 * m_border), std::max(0, height() - 2 * m_border));
}

void Surface::SetBackColor(const QColor& c) {
    m_back = c;
    update();
}

void Surface::SyncImageSize() const {
    if (m_image.size() != InnerSize()) ResizeImage(InnerSize());
}

QImage& Surface::Image() {
    EndPainting();
    SyncImageSize();
    m_plain = false;  // the caller may draw into it
    return m_image;
}

const QImage& Surface::Image() const {
    const_cast<Surface*>(this)->EndPainting();
    SyncImageSize();
    return m_image;
}

QPainter& Surface::Painter() {
    if (m_painter && m_image.size() != InnerSize()) EndPainting();
    if (!m_painter) {
        SyncImageSize();
        m_plain = false;
        m_painter = std::make_unique<QPainter>(&m_image);
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    }
    return *m_painter;
}

void Surface::EndPainting() {
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
}

void Surface::SetPen(const QColor& c, int width) {
    m_penColor = c;
    m_penWidth = width;
}

void Surface::SetFill(const QColor& c, FillStyle style) {
    m_fillColor = c;
    m_fillStyle = style;
}

void Surface::ApplyState(QPainter& p) const {
    QPen pen(m_penColor);
    pen.setWidth(m_penWidth <= 1 ? 0 : m_penWidth);  // width 0: the one-pixel cosmetic pen
    p.setPen(pen);
    if (m_fillStyle == FillStyle::Solid)
        p.setBrush(m_fillColor);
    else
        p.setBrush(Qt::NoBrush);
}

void Surface::Cls() {
    Image().fill(m_back);
    m_plain = true;
    m_plainColor = m_back.rgb();
    update();
}

bool Surface::IsPlain() const { return m_plain && m_plainColor == m_back.rgb() && m_image.size() == InnerSize(); }

void Surface::DrawClippedLine(double x1, double y1, double x2, double y2) {
    QImage& img = Image();
    if (img.depth() == 32) {
        ThinLine line;
        if (PrepareThinLine(x1, y1, x2, y2, img.size(), line))
            StepThinLine(line, img.bits(), img.bytesPerLine(), img.width(), 0, img.height(), m_penColor.rgb());
        return;
    }
    // Not a 32-bit image: clip along the line to a pixel around the image
    // and let the painter draw what is left.
    const double xmin = -1, ymin = -1, xmax = img.width() + 1, ymax = img.height() + 1;
    if (!ClipSegmentToBox(x1, y1, x2, y2, xmin, xmax, ymin, ymax)) return;
    QPainter& p = Painter();
    QPen pen(m_penColor);
    pen.setWidth(0);
    p.setPen(pen);
    p.drawLine(QLineF(x1, y1, x2, y2));
}

void Surface::DrawLine(int x1, int y1, int x2, int y2) {
    QPainter& p = Painter();
    ApplyState(p);
    p.drawLine(x1, y1, x2, y2);
}

void Surface::DrawEllipse(int left, int top, int right, int bottom) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (right - left < 2 || bottom - top < 2) return;
    QPainter& p = Painter();
    ApplyState(p);
    // A one-pixel outline of QRect(l, t, w, h) covers l..l+w, so the box
    // without its right and bottom edge is w = right - left - 1.
    p.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void Surface::FillRect(int left, int top, int right, int bottom, const QColor& c) {
    if (right <= left || bottom <= top) return;
    Painter().fillRect(QRect(left, top, right - left, bottom - top), c);
}

bool Surface::DrawText(int x, int y, const QString& text, const QFont& font, const QColor& color) {
    QPainter& p = Painter();
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRect(x, y, 100000, 100000), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    return true;
}

PackedColor Surface::Point(int x, int y) const {
    const QImage& img = Image();
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return 0xFFFFFFFFu;
    return PackQRgb(img.pixel(x, y));
}

void Surface::PSet(int x, int y, PackedColor c) {
    QImage& img = Image();
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return;
    img.setPixel(x, y, UnpackToQRgb(c));
}

void Surface::BlockCopy(int dx, int dy, int w, int h, const QImage& src, int sx, int sy) {
    if (w <= 0 || h <= 0 || src.isNull()) return;
    QPainter& p = Painter();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(dx, dy), src, QRect(sx, sy, w, h));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Surface::StretchCopy(int dx, int dy, int dw, int dh, const QImage& src, int sx, int sy, int sw, int sh,
                          bool smooth) {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || src.isNull()) return;
    const QRect srcRect(sx, sy, sw, sh);
    const QImage part = (srcRect == src.rect()) ? src : src.copy(srcRect);
    const QImage scaled = (part.width() == dw && part.height() == dh)
                              ? part
                              : part.scaled(dw, dh, Qt::IgnoreAspectRatio,
                                            smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
    QPainter& p = Painter();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(dx, dy), scaled);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Surface::SetPicture(const QImage& picture) {
    EndPainting();
    m_plain = false;
    if (m_autoSize && !picture.isNull())
        resize(picture.width() + 2 * m_border, picture.height() + 2 * m_border);
    ResizeImage(InnerSize());
    m_image.fill(m_back);
    if (!picture.isNull()) {
        QPainter p(&m_image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), picture);
    }
    update();
}

void Surface::Refresh() {
    EndPainting();
    repaint();
}

void Surface::ResizeImage(QSize inner) const {
    const_cast<Surface*>(this)->EndPainting();
    if (m_image.size() == inner && !m_image.isNull()) return;
    // The new area is the background colour, so a plain image stays plain
    // only when it was cleared to that colour.
    m_plain = m_plain && m_plainColor == m_back.rgb();
    QImage next(inner.isEmpty() ? QSize(1, 1) : inner, QImage::Format_RGB32);
    next.fill(m_back);
    // A plain image is the background colour all over: the filled one is
    // already what the copy would give.
    if (!m_image.isNull() && !inner.isEmpty() && !m_plain) {
        QPainter p(&next);
        p.drawImage(QPoint(0, 0), m_image);
    }
    if (inner.isEmpty()) next = QImage(QSize(0, 0), QImage::Format_RGB32);
    m_image = next;
}

void Surface::paintEvent(QPaintEvent* e) {
    EndPainting();
    SyncImageSize();
    QPainter p(this);
    if (m_border > 0) {
        const QRect r = rect();
        p.fillRect(r, palette().color(QPalette::Window));
        // Classic sunken frame: dark outer top-left, light outer bottom-right.
        for (int i = 0; i < m_border; ++i) {
            const QRect f = r.adjusted(i, i, -i - 1, -i - 1);
            p.setPen(i == 0 ? QColor(160, 160, 160) : QColor(105, 105, 105));
            p.drawLine(f.topLeft(), f.topRight());
            p.drawLine(f.topLeft(), f.bottomLeft());
            p.setPen(i == 0 ? QColor(255, 255, 255) : QColor(227, 227, 227));
            p.drawLine(f.bottomLeft(), f.bottomRight());
            p.drawLine(f.topRight(), f.bottomRight());
        }
    }
    // Rectangle by rectangle of what is to be painted: with each one the
    // clip, the painter copies the image's rows straight into the window
    // instead of filling along the spans of the whole uneven region (and
    // starting threads for it, at the first paint of the window).
    const QPoint at(m_border, m_border);
    for (const QRect& r : e->region()) {
        const QRect part = r & QRect(at, m_image.size());
        if (part.isEmpty()) continue;
        p.setClipRect(part);
        p.drawImage(part.topLeft(), m_image, part.translated(-at));
    }
}

void Surface::resizeEvent(QResizeEvent* e) {
    ResizeImage(InnerSize());
    ClipChildren();
    QWidget::resizeEvent(e);
    Q_EMIT Resized();
}

int VbButton(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

int VbButtons(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int VbShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

void Surface::mousePressEvent(QMouseEvent* e) {
    const QPointF p = e->position() - QPointF(m_border, m_border);
    Q_EMIT MouseDown(VbButton(e->button()), VbShift(e->modifiers()), float(p.x()), float(p.y()));
}

void Surface::mouseMoveEvent(QMouseEvent* e) {
    const QPointF p = e->position() - QPointF(m_border, m_border);
    Q_EMIT MouseMove(VbButtons(e->buttons()), VbShift(e->modifiers()), float(p.x()), float(p.y()));
}

void Surface::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF p = e->position() - QPointF(m_border, m_border);
    Q_EMIT MouseUp(VbButton(e->button()), VbShift(e->modifiers()), float(p.x()), float(p.y()));
}

void Surface::mouseDoubleClickEvent(QMouseEvent* e) {
    Q_EMIT DoubleClick();
    // A double click is also a press, as the program's handlers expect.
    mousePressEvent(e);
}
