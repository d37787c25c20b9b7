/*
 * Runs the modal window in which a picture file is turned into a drawing to trace. Load_Picture
 * decodes the file, gives the Source and Dest views pictures of the same size and stays in exec()
 * until the window is closed or hidden. RunScan reads Source and writes Dest strip by strip and
 * lets events run in between, so other handlers can act in the middle of a scan; they leave their
 * effect in m_destOverwritten, m_dismissed and m_pendingFilters, which the scan looks at later.
 * Cancelled settles the outcome: starting a scan or a copy sets it to 0, the user's closing sets
 * it to 1, and the drawing is handed over at 0.
 */
#include "picture/PicEdgeFrm.h"

#include "model/NumberText.h"
#include "picture/PictureFile.h"
#include "picture/mdlFilter.h"
#include "platform/Accessibility.h"
#include "platform/PercentProgressBar.h"
#include "platform/Prompt.h"
#include "platform/ScreenMetrics.h"
#include "platform/Surface.h"
#include "platform/VerticalSlider.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cmath>
#include <cstdlib>
#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

// The window's texts, character for character.
namespace Texts {
// These are functions rather than constants so that tr() looks the text up at the time of the
// call, after a translator has been installed. The trailing blank is part of the lookup key.
QString Caption() { return PicEdgeFrm::tr("Picture Manipulator "); }
QString OriginalPicture() { return PicEdgeFrm::tr("Original Picture"); }
QString Options() { return PicEdgeFrm::tr("Options:"); }
QString Use() { return PicEdgeFrm::tr("Use:"); }
QString RedValues() { return PicEdgeFrm::tr("Red Values"); }
QString GreenValues() { return PicEdgeFrm::tr("Green Values"); }
QString BlueValues() { return PicEdgeFrm::tr("Blue Values"); }
QString InvertImage() { return PicEdgeFrm::tr("Invert Image"); }
QString ToleranceLevel() { return PicEdgeFrm::tr("Tolerance Level:"); }
QString LineDraw() { return PicEdgeFrm::tr("Line Draw"); }
QString EdgeDraw() { return PicEdgeFrm::tr("Edge Draw  "); }
QString ExactCopy() { return PicEdgeFrm::tr("Exact Copy"); }
QString BackgroundPicture() { return PicEdgeFrm::tr("Background Picture"); }
// A plain constant, since it holds no words to translate. The label member has the same name, so
// the text has to be written as Texts::PercentDone.
const QString PercentDone = QStringLiteral("100%");
QString Lighter() { return PicEdgeFrm::tr("Lighter"); }
QString Darker() { return PicEdgeFrm::tr("Darker"); }
QString ResetImage() { return PicEdgeFrm::tr("Reset Image"); }
QString UseBackground() { return PicEdgeFrm::tr("Use this Background Picture"); }
QString UnreadableTitle() { return PicEdgeFrm::tr("Load Picture"); }
QString Unreadable() { return PicEdgeFrm::tr("The picture could not be read. The file may be damaged, or it is not a BMP, JPEG, GIF, PNG, WebP or TIFF "
    "picture."); }
// Both figures are taken from PictureFile's own limits, so the message follows when those
// constants change.
QString TooLarge() {
    return PicEdgeFrm::tr("The picture is too large to be decoded: its pixels would take more than the %1 MB a picture "
                          "may take (%2 megapixels, 8 bytes a pixel for a 16-bit PNG).")
        .arg(PictureFile::AllocationLimitMB)
        .arg(PictureFile::MaxPixels / (1024 * 1024));
}
QString ResetUnreadableTitle() { return PicEdgeFrm::tr("Reset Image"); }
QString ResetUnreadable() { return PicEdgeFrm::tr("The picture file could not be read again, so the picture stays as it is now."); }
}  // namespace Texts

// At 15 twips a pixel (96 dpi) the client area comes to 687 x 446 pixels.
constexpr int kClientWidth = 10305, kClientHeight = 6690;  // twips
constexpr int kStripHeight = 300;
// The starting tolerance, used for both the slider and the label beside it, so that the two agree
// before the first change. It has to lie within the slider's range of 0 to 255.
constexpr int kTolerance = 157;
// The scroll bars' small changes in twips (at least one pixel each).
constexpr int kSmallChangeH = 1, kSmallChangeV = 150;

int TwX(double twips) { return ScreenMetrics::TwipsToPixelsX(twips); }
int TwY(double twips) { return ScreenMetrics::TwipsToPixelsY(twips); }

// Places a control at its layout position in twips, relative to its parent.
void Place(QWidget* w, int left, int top, int width, int height) {
    // Position and size are converted separately, so at scales where they don't divide evenly,
    // edges that meet in twips may lie a pixel apart.
    w->setGeometry(TwX(left), TwY(top), TwX(width), TwY(height));
}
void PlaceAt(QWidget* w, int left, int top) {
    // The label takes the size of its text in the current font, so the window's font has to be set
    // before this is called.
    w->adjustSize();
    w->move(TwX(left), TwY(top));
}

void SetBackground(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    // A plain child widget doesn't paint its palette's window colour by itself; without this the
    // colour would not show.
    w->setAutoFillBackground(true);
}

void SetButtonFace(QPushButton* b, const QColor& c) {
    QPalette p = b->palette();
    p.setColor(QPalette::Button, c);
    b->setPalette(p);
}

void SetTextColour(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

// Hands the widget back with its own type, so that creating, naming and storing it stay one
// expression.
template <class T>
T* Named(T* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double v) { return int(std::nearbyint(v)); }

// A blank picture for a view. Large ones are asked for in huge pages where
// the system offers them: the scans walk the picture column by column, and
// with small pages nearly every pixel of a column lies on a page of its own.
QImage ViewImage(QSize size) {
#ifdef __linux__
    constexpr qsizetype kHuge = 2 * 1024 * 1024;
    // Four bytes a pixel for Format_RGB32, so each line starts on the 32-bit boundary QImage asks
    // for without padding.
    const qsizetype stride = qsizetype(size.width()) * 4;
    const qsizetype bytes = stride * size.height();
    // Huge pages are tried from 8 MB (8,388,608 bytes) up: 1500 x 1500 pixels take 9,000,000 bytes
    // and qualify, 1000 x 1000 take 4,000,000 and go the ordinary way.
    if (size.width() > 0 && size.height() > 0 && bytes >= 4 * kHuge) {
        // aligned_alloc wants a size that is a multiple of the alignment: 9,000,000 bytes are
        // rounded up to five pages of 2 MB, 10,485,760 bytes.
        const qsizetype rounded = (bytes + kHuge - 1) / kHuge * kHuge;
        if (void* mem = std::aligned_alloc(kHuge, size_t(rounded))) {
            // This is a hint to the kernel. Its result is not needed, because the memory works
            // with small pages as well.
            madvise(mem, size_t(rounded), MADV_HUGEPAGE);
            // QImage doesn't own a buffer it is given; the cleanup function frees it when the last
            // image sharing it goes. It must be std::free, to match aligned_alloc. The pixels are
            // still unset here.
            return QImage(static_cast<uchar*>(mem), size.width(), size.height(), stride, QImage::Format_RGB32,
                          [](void* p) { std::free(p); }, mem);
        }
    }
#endif
    // Reached for small pictures, on other systems, and when the aligned block could not be had.
    // These pixels are unset too.
    return QImage(size, QImage::Format_RGB32);
}

// Lets go of a view's picture.
void ReleaseViewPicture(Surface* view) {
    view->resize(0, 0);
    view->Image();
}

// Gives a view its own full-size picture: white, with the decoded picture
// painted on it when one is given (transparent pixels stay white). The old
// picture goes first, so that only the new one and the decoded one are held.
void GiveViewPicture(Surface* view, QSize size, const QImage& picture = QImage()) {
    // Callers that pass a picture must hold it in an image of their own, since the view's pixels
    // are gone after this line.
    ReleaseViewPicture(view);
    QImage image = ViewImage(size);
    if (image.isNull()) image = QImage(size, QImage::Format_RGB32);
    // ViewImage leaves the pixels unset, so the image has to be filled before the view gets it.
    if (picture.isNull())
        image.fill(Qt::white);
    else
        PictureFile::PaintOnWhite(image, picture);
    // The image is in place before the widget changes its size, so that the resize meets a picture
    // that already fits.
    view->Image() = image;
    view->resize(size);
}

// Swallows the user's input to every window but one, and their closing.
class InputBlock : public QObject {
public:
    // A filter on the application object sees the events of the objects in the main thread before
    // they do, so one filter covers all the windows, including those opened later.
    explicit InputBlock(QWidget* except) : m_except(except) { qApp->installEventFilter(this); }
    ~InputBlock() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The listed kinds are the ones held back. Painting, timers and the rest go through, so
        // the other windows still redraw while they are blocked.
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::ContextMenu:
            case QEvent::Close:
                break;
            default:
                return false;
        }
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w) {
            // Objects that are no widgets include the native window objects, which get mouse and
            // key input first. That input passes here and is judged when Qt delivers it to the
            // widget; a closing has to be stopped at this stage.
            if (event->type() == QEvent::Close) event->ignore();
            // A menu's keyboard shortcut goes to its action, not to a window.
            return event->type() == QEvent::Close || event->type() == QEvent::Shortcut;
        }
        // isAncestorOf counts widgets within the same window, so a separate dialog owned by the
        // exempt window is blocked too. If the exempt window has been destroyed, m_except is null
        // and no widget is let through.
        if (m_except && (w == m_except || m_except->isAncestorOf(w))) return false;
        // A close event starts out accepted, and swallowing it alone would let the window close;
        // ignoring it is what makes close() refuse.
        event->ignore();
        return true;
    }

private:
    QPointer<QWidget> m_except;
};

// A push button whose caption wraps onto several lines when it is wider than
// the button, as the tall hand-over button needs.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // The style draws the button without its caption, because it would put the text on one
        // line; drawText below adds it wrapped.
        option.text.clear();
        p.drawControl(QStyle::CE_PushButton, option);
        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(2, 2, -2, -2);
        // With a pen set by hand the style's greying is lost, so the disabled colour has to be
        // chosen here.
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text());
    }
};

}  // namespace

// Sets no state: the result is what TakeHandedOverPicture passes to StretchCopy as its last
// argument when a drawing has to be shrunk.
bool SetHalftoneMode() { return true; }

// The controls come first, since Form_Load measures the window and reads Source and Dest.
PicEdgeFrm::PicEdgeFrm(QWidget* owner) : QDialog(owner), m_owner(owner) {
    setObjectName(QStringLiteral("PicEdgeFrm"));
    BuildControls();
    Form_Load();
}

PicEdgeFrm::~PicEdgeFrm() = default;  // m_inputBlock goes with the window

void PicEdgeFrm::BuildControls() {
    setWindowTitle(Texts::Caption());
    // With CustomizeWindowHint the title bar has just the parts listed here, so there are no
    // minimise and maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    QFont f = font();
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    f.setPointSize(8);
    setFont(f);
    SetBackground(this, QColor(192, 192, 255));
    setFixedSize(TwX(kClientWidth), TwY(kClientHeight));

    QFont bold = f;
    bold.setBold(true);

    // The original picture.
    Frame1 = Named(new QWidget(this), QStringLiteral("Frame1"));
    Place(Frame1, 105, 120, 4200, 5130);
    Label3 = Named(new QLabel(Texts::OriginalPicture(), Frame1), QStringLiteral("Label3"));
    PlaceAt(Label3, 105, -30);
    // The box clips its child: Source can be much larger than the box and is scrolled by moving it
    // to negative positions inside it. Picture1 does the same for Dest.
    SourceContainer = Named(new QWidget(Frame1), QStringLiteral("SourceContainer"));
    Place(SourceContainer, 90, 225, 3840, 4650);
    SetBackground(SourceContainer, QColor(224, 224, 224));
    Source = Named(new Surface(SourceContainer), QStringLiteral("Source"));
    Source->SetBackColor(Qt::white);
    Source->SetAutoSize(true);
    Source->move(0, 0);
    SScrollH = Named(new QScrollBar(Qt::Horizontal, Frame1), QStringLiteral("SScrollH"));
    Place(SScrollH, 60, 4875, 3870, 150);
    SScrollV = Named(new QScrollBar(Qt::Vertical, Frame1), QStringLiteral("SScrollV"));
    Accessibility::Describe(Frame1, Texts::OriginalPicture());
    Accessibility::Describe(SourceContainer, tr("Original picture view"));
    Accessibility::Describe(Source, Texts::OriginalPicture(), tr("The picture as it was loaded, lighter or darker."));
    Accessibility::Describe(SScrollH, tr("Move the original picture sideways"));
    Accessibility::Describe(SScrollV, tr("Move the original picture up or down"));
    Place(SScrollV, 3930, 210, 150, 4665);

    // The options.
    Frame4 = Named(new QGroupBox(Texts::Options(), this), QStringLiteral("Frame4"));
    Place(Frame4, 4335, 255, 1665, 4890);
    Label2 = Named(new QLabel(Texts::Use(), Frame4), QStringLiteral("Label2"));
    PlaceAt(Label2, 135, 270);
    uRed = Named(new QCheckBox(Texts::RedValues(), Frame4), QStringLiteral("uRed"));
    Place(uRed, 135, 495, 1440, 255);
    uGreen = Named(new QCheckBox(Texts::GreenValues(), Frame4), QStringLiteral("uGreen"));
    Place(uGreen, 135, 810, 1440, 255);
    uBlue = Named(new QCheckBox(Texts::BlueValues(), Frame4), QStringLiteral("uBlue"));
    Place(uBlue, 135, 1125, 1440, 255);
    Invert = Named(new QCheckBox(Texts::InvertImage(), Frame4), QStringLiteral("Invert"));
    Place(Invert, 135, 1440, 1440, 255);
    // At least one channel has to be on from the start, because Channel_Click keeps that rule for
    // clicks and doesn't establish it.
    uRed->setChecked(true);
    uGreen->setChecked(true);
    tslide = Named(new VerticalSlider(Frame4), QStringLiteral("tslide"));
    Accessibility::Describe(tslide, tr("Tolerance level"), tr("How dark a colour value counts as a line for Line Draw."));
    Place(tslide, 135, 1800, 225, 1545);
    tslide->SetRange(0, 255);
    // Change is connected further down, so this doesn't reach the Tol label; its first text is set
    // from the same constant.
    tslide->SetValue(kTolerance);
    Label1 = Named(new QLabel(Texts::ToleranceLevel(), Frame4), QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(Label1, 405, 1875, 1200, 420);
    Tol = Named(new QLabel(NumberText(double(kTolerance)), Frame4), QStringLiteral("Tol"));
    Tol->setFont(bold);
    SetTextColour(Tol, QColor(0, 0, 192));
    Place(Tol, 420, 2310, 615, 285);
    StartLineArt = Named(new QPushButton(Texts::LineDraw(), Frame4), QStringLiteral("StartLineArt"));
    Place(StartLineArt, 15, 3615, 1620, 420);
    StartEdgeDetect = Named(new QPushButton(Texts::EdgeDraw(), Frame4), QStringLiteral("StartEdgeDetect"));
    Place(StartEdgeDetect, 30, 4020, 1620, 420);
    cmdCopy = Named(new QPushButton(Texts::ExactCopy(), Frame4), QStringLiteral("cmdCopy"));
    Place(cmdCopy, 30, 4425, 1620, 435);

    // The drawing.
    Frame2 = Named(new QWidget(this), QStringLiteral("Frame2"));
    Place(Frame2, 6075, 120, 4200, 5130);
    Label4 = Named(new QLabel(Texts::BackgroundPicture(), Frame2), QStringLiteral("Label4"));
    PlaceAt(Label4, 150, -30);
    PercentDone = Named(new QLabel(Texts::PercentDone, Frame2), QStringLiteral("PercentDone"));
    PercentDone->setFont(bold);
    PercentDone->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetTextColour(PercentDone, QColor(0, 0, 255));
    Place(PercentDone, 3510, -30, 690, 255);
    Picture1 = Named(new QWidget(Frame2), QStringLiteral("Picture1"));
    Place(Picture1, 90, 210, 3840, 4650);
    SetBackground(Picture1, QColor(224, 224, 224));
    Dest = Named(new Surface(Picture1), QStringLiteral("Dest"));
    Dest->SetBackColor(Qt::white);
    Dest->SetAutoSize(true);
    Dest->move(0, 0);
    DScrollH = Named(new QScrollBar(Qt::Horizontal, Frame2), QStringLiteral("DScrollH"));
    Place(DScrollH, 90, 4860, 3840, 150);
    DScrollV = Named(new QScrollBar(Qt::Vertical, Frame2), QStringLiteral("DScrollV"));
    Accessibility::Describe(Frame2, Texts::BackgroundPicture());
    Accessibility::Describe(Picture1, tr("Background picture view"));
    Accessibility::Describe(Dest, Texts::BackgroundPicture(),
                            tr("The picture to trace, as Use this Background Picture puts it on the grid."));
    Accessibility::Describe(DScrollH, tr("Move the background picture sideways"));
    Accessibility::Describe(DScrollV, tr("Move the background picture up or down"));
    Place(DScrollV, 3915, 210, 150, 4650);

    for (QScrollBar* bar : {SScrollH, SScrollV, DScrollH, DScrollV}) {
        const bool horizontal = bar->orientation() == Qt::Horizontal;
        // Until a picture is loaded the bars have nothing to scroll. SetScrollRanges gives the
        // real ranges, and leaves a bar at 0 to 0 when the picture fits in its direction.
        bar->setRange(0, 0);
        bar->setSingleStep(horizontal ? SmallChangeFor(kSmallChangeH, false, ScreenMetrics::TwipsPerPixelX())
                                      : SmallChangeFor(kSmallChangeV, false, ScreenMetrics::TwipsPerPixelY()));
        bar->setPageStep(500);
        bar->setEnabled(false);
    }

    // The brightness buttons and the hand-over.
    const QString filterTexts[3] = {Texts::Lighter(), Texts::Darker(), Texts::ResetImage()};
    // Left, top, width and height in twips, in the order of the texts above. The index is what
    // cmdFilter_Click goes by, not the place on screen: from left to right the buttons are 2, 1,
    // 0.
    const int filterPlace[3][4] = {{2865, 5250, 1080, 345}, {1815, 5250, 1050, 345}, {195, 5250, 1380, 345}};
    for (int i = 0; i < 3; ++i) {
        cmdFilter[i] = Named(new QPushButton(filterTexts[i], this), QStringLiteral("cmdFilter(%1)").arg(i));
        Place(cmdFilter[i], filterPlace[i][0], filterPlace[i][1], filterPlace[i][2], filterPlace[i][3]);
        SetButtonFace(cmdFilter[i], QColor(236, 233, 216));
        // The index is captured by value; the loop variable is gone by the time a button is
        // pressed.
        connect(cmdFilter[i], &QPushButton::clicked, this, [this, i] { cmdFilter_Click(i); });
    }
    cmdUse = Named(new WrappingButton(Texts::UseBackground(), this), QStringLiteral("cmdUse"));
    cmdUse->setFont(bold);
    SetButtonFace(cmdUse, QColor(255, 192, 128));
    Place(cmdUse, 8535, 5310, 1605, 1200);

    // The progress strip, docked to the bottom edge over everything else.
    Picture2 = Named(new QWidget(this), QStringLiteral("Picture2"));
    // Counted from the window's final height, so setFixedSize has to come earlier. At 15 twips a
    // pixel the strip takes the lowest 20 of the 446 pixels.
    Picture2->setGeometry(0, height() - TwY(kStripHeight), width(), TwY(kStripHeight));
    SetBackground(Picture2, QColor(128, 128, 255));
    prg1 = Named(new PercentProgressBar(Picture2), QStringLiteral("prg1"));
    Accessibility::Describe(Picture2, tr("Progress"));
    Accessibility::Describe(prg1, tr("Progress"));
    Place(prg1, 3465, 60, 3510, 210);
    prg1->hide();
    // The strip must stay on top: it begins at 6390 twips, while the hand-over button reaches down
    // to 6510.
    Picture2->raise();

    // None of the buttons is a default button: Enter does not press one.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        // Push buttons in a dialog are auto-default unless told otherwise. The loop finds just the
        // buttons that exist by now, so a new one has to be created above it.
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // The connections come after the setup, so that the starting values set above don't run the
    // handlers.
    connect(SScrollH, &QScrollBar::valueChanged, this, [this] { SScrollH_Change(); });
    connect(SScrollV, &QScrollBar::valueChanged, this, [this] { SScrollV_Change(); });
    connect(DScrollH, &QScrollBar::valueChanged, this, [this] { DScrollH_Change(); });
    connect(DScrollV, &QScrollBar::valueChanged, this, [this] { DScrollV_Change(); });
    // clicked is raised by the user's action and not by setChecked(), so Channel_Click can put a
    // tick back without being called again.
    connect(uRed, &QCheckBox::clicked, this, [this] { uRed_Click(); });
    connect(uGreen, &QCheckBox::clicked, this, [this] { uGreen_Click(); });
    connect(uBlue, &QCheckBox::clicked, this, [this] { uBlue_Click(); });
    connect(tslide, &VerticalSlider::Change, this, [this] { tslide_Change(); });
    connect(cmdUse, &QPushButton::clicked, this, [this] { cmdUse_Click(); });
    connect(StartLineArt, &QPushButton::clicked, this, [this] { StartLineArt_Click(); });
    connect(StartEdgeDetect, &QPushButton::clicked, this, [this] { StartEdgeDetect_Click(); });
    // The copy is made on the press rather than on the click, so it hangs on an event filter
    // instead of the clicked signal.
    cmdCopy->installEventFilter(this);
}

// ---- Opening, closing ------------------------------------------------------

void PicEdgeFrm::Form_Load() {
    if (m_owner) {
        // Centred over the main window's outer rectangle, measured with this
        // window's inner size.
        const QRect outer = m_owner->frameGeometry();
        const double tx = ScreenMetrics::TwipsPerPixelX(), ty = ScreenMetrics::TwipsPerPixelY();
        const double innerW = width() * tx, innerH = height() * ty;
        // Worked in twips and turned into pixels once at the end. Sideways, at 15 twips a pixel,
        // an owner 1001 pixels wide at x = 100 and this window of 687 give (15015 - 10305) / 2 +
        // 1500 = 3855 twips, which is x = 257.
        const double top = (ty * outer.height() - innerH) / 2 + ty * outer.top();
        const double left = (tx * outer.width() - innerW) / 2 + tx * outer.left();
        move(TwX(left), TwY(top));
    }
    Dest->resize(Source->size());
    // There is nothing to hand over until a scan or a copy has been started.
    Cancelled = 1;
}

void PicEdgeFrm::Form_QueryUnload(bool userClose) {
    // Closing the window by hand discards the drawing, even a finished one. Load_Picture's own
    // close() leaves the verdict as it was.
    if (userClose) Cancelled = 1;
}

void PicEdgeFrm::closeEvent(QCloseEvent* e) {
    // Load_Picture sets m_programClose just before it calls close(); a closing without it came
    // from outside this class's own flow.
    const bool userClose = !m_programClose;
    Form_QueryUnload(userClose);
    // Tells a scan that is waiting in processEvents() to stop at its next check.
    if (userClose) m_dismissed = true;
    e->accept();
    // QDialog's own closeEvent would go through reject(), which does nothing here, and the window
    // would stay open. done() ends exec() directly.
    QDialog::done(QDialog::Rejected);
}

// Escape does not close the window: only its close box and the hand-over do.
void PicEdgeFrm::reject() {}

// Carries one picture from file to hand-over and returns true when a drawing was kept in
// m_drawing. If the file can't be decoded, the window is never shown and the answer is false.
bool PicEdgeFrm::Load_Picture(const QString& path) {
    // Reset Image decodes the file again from this path.
    PicturePath = path;
    PictureFile::Refusal refusal = PictureFile::Refusal::None;
    QImage picture = PictureFile::Decode(path, &refusal);
    bool result = false;
    if (picture.isNull()) {
        MsgBox(m_owner ? m_owner : this,
               refusal == PictureFile::Refusal::TooLarge ? Texts::TooLarge() : Texts::Unreadable(),
               Texts::UnreadableTitle(), MsgIconExclamation);
    } else {
        // Both views get their own full-size pictures; the decoded one is
        // kept, with its transparency, for tracing the subject on the grid.
        GiveViewPicture(Source, picture.size(), picture);
        // Moved only after Source has been painted from it. The local picture is empty from here
        // on, which is why Dest takes its size from Source.
        m_loaded = std::move(picture);
        GiveViewPicture(Dest, Source->size());
        Source->move(0, 0);
        Dest->move(0, 0);
        for (QScrollBar* bar : {SScrollH, SScrollV, DScrollH, DScrollV}) bar->setValue(0);
        SetScrollRanges();

        // Returns after done() or hide(). When a scan is running at that moment, its handler sits
        // on top of this loop and has to finish first, so the code below finds the drawing
        // complete or the scan stopped.
        exec();

        hide();
        // Run before the input block is lifted: clicks and keys that piled up for the other
        // windows during a scan are swallowed now instead of reaching them afterwards.
        QCoreApplication::processEvents();
        m_inputBlock.reset();
        // The original is not handed over: it goes first.
        ReleaseViewPicture(Source);
        // 0 means that a scan or a copy was started and the user did not close the window by hand.
        if (Cancelled == 0) {
            HandOver();
            result = true;
        }
    }
    // Has to be set before close(), or closeEvent would take this for the user's closing.
    m_programClose = true;
    close();
    // The pictures go with the window; the hand-over keeps the drawing.
    ReleaseViewPicture(Source);
    // QImage shares its pixels between copies, so the drawing kept in m_drawing outlives the
    // view's reference to it.
    ReleaseViewPicture(Dest);
    // The decoded original is kept only along with a drawing that was handed over.
    if (!result) m_loaded = QImage();
    return result;
}

// ---- Scrolling ---------------------------------------------------------------

PicEdgeFrm::ScrollRange PicEdgeFrm::ScrollRangeFor(int picturePx, int viewPx, double twipsPerPixel) {
    ScrollRange r;
    // A picture that just fits needs no scrolling; the default range, not enabled, is returned.
    if (picturePx <= viewPx) return r;
    r.enabled = true;
    // The range is counted in twips while it fits in 16 bits. With a view of 256 pixels at 15
    // twips a pixel, a picture of 1000 gives 744 x 15 = 11160.
    const int twips = RoundHalfEven((double(picturePx) - viewPx) * twipsPerPixel);
    if (twips <= 32767) {
        r.max = twips;
    } else {
        // Beyond 32767 the bar counts pixels instead: a picture of 3000 in the same view would
        // need 41160 twips, so the range becomes 2744 pixels. ScrollView has to know which unit
        // applies.
        r.inPixels = true;
        r.max = picturePx - viewPx;
    }
    // A page is a fifth of the range, 2232 for a range of 11160. A range of 2 would round to 0 and
    // the bar would not page, hence the lower limit of 1.
    r.largeChange = std::max(1, RoundHalfEven(r.max / 5.0));
    return r;
}

int PicEdgeFrm::SmallChangeFor(int twips, bool inPixels, double twipsPerPixel) {
    // At 15 twips a pixel, 150 twips become 10 pixels; 1 twip would round to 0 and is raised to 1.
    if (inPixels) return std::max(1, int(std::lround(twips / twipsPerPixel)));
    // A whole number of twips that is at least one pixel: each click then
    // moves the view by at least one pixel, however the twips are rounded.
    return std::max(twips, int(std::ceil(twipsPerPixel - 1e-9)));
}

void PicEdgeFrm::SetScrollRanges() {
    // Measured on Source alone: Load_Picture gives Dest the same size and the two boxes are laid
    // out equally large, so one range serves both views.
    const ScrollRange v =
        ScrollRangeFor(Source->height(), SourceContainer->height(), ScreenMetrics::TwipsPerPixelY());
    const ScrollRange h =
        ScrollRangeFor(Source->width(), SourceContainer->width(), ScreenMetrics::TwipsPerPixelX());
    // The units are stored before the bars get their ranges, because setRange can change a bar's
    // value and so run ScrollView, which reads them.
    m_pixelScrollY = v.inPixels;
    m_pixelScrollX = h.inPixels;
    for (QScrollBar* bar : {SScrollV, DScrollV}) {
        bar->setEnabled(v.enabled);
        if (!v.enabled) continue;
        bar->setRange(0, v.max);
        bar->setPageStep(v.largeChange);
        bar->setSingleStep(SmallChangeFor(kSmallChangeV, v.inPixels, ScreenMetrics::TwipsPerPixelY()));
    }
    for (QScrollBar* bar : {SScrollH, DScrollH}) {
        bar->setEnabled(h.enabled);
        if (!h.enabled) continue;
        bar->setRange(0, h.max);
        bar->setPageStep(h.largeChange);
        bar->setSingleStep(SmallChangeFor(kSmallChangeH, h.inPixels, ScreenMetrics::TwipsPerPixelX()));
    }
}

void PicEdgeFrm::ScrollView(Surface* view, QScrollBar* bar, bool horizontal) {
    const bool pixels = horizontal ? m_pixelScrollX : m_pixelScrollY;
    // The bar's value is turned into pixels unless it counts them already: 11160 twips at 15 a
    // pixel move the view to -744. The other coordinate is left alone, so the two directions don't
    // disturb each other.
    const int offset = pixels ? bar->value() : (horizontal ? TwX(bar->value()) : TwY(bar->value()));
    if (horizontal)
        view->move(-offset, view->y());
    else
        view->move(view->x(), -offset);
}

void PicEdgeFrm::SScrollH_Change() { ScrollView(Source, SScrollH, true); }
void PicEdgeFrm::SScrollV_Change() { ScrollView(Source, SScrollV, false); }
void PicEdgeFrm::DScrollH_Change() { ScrollView(Dest, DScrollH, true); }
void PicEdgeFrm::DScrollV_Change() { ScrollView(Dest, DScrollV, false); }

// ---- Options ---------------------------------------------------------------

void PicEdgeFrm::Channel_Click(QCheckBox* clicked) {
    // The last channel can't be switched off: with red alone ticked, a click on it clears it and
    // the tick is put back at once. A scan therefore never reads the options with no channel on.
    if (!uRed->isChecked() && !uGreen->isChecked() && !uBlue->isChecked()) clicked->setChecked(true);
}

void PicEdgeFrm::uRed_Click() { Channel_Click(uRed); }
void PicEdgeFrm::uGreen_Click() { Channel_Click(uGreen); }
void PicEdgeFrm::uBlue_Click() { Channel_Click(uBlue); }

// The label alone follows here. A running scan picks up the new tolerance itself when it reads its
// options again before the next strip.
void PicEdgeFrm::tslide_Change() { Tol->setText(NumberText(double(tslide->Value()))); }

// ---- The drawings ----------------------------------------------------------

bool PicEdgeFrm::eventFilter(QObject* watched, QEvent* event) {
    // The second press of a double click arrives as a double click.
    if (watched == cmdCopy && cmdCopy->isEnabled() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
        cmdCopy_MouseDown(VbButton(static_cast<QMouseEvent*>(event)->button()));
    // The press is passed on after the copy, so the button still goes down and up as usual.
    return QDialog::eventFilter(watched, event);
}

// The button number is not looked at, so any mouse button makes the copy.
void PicEdgeFrm::cmdCopy_MouseDown(int) {
    Cancelled = 0;
    // A scan running meanwhile goes on over the copy, adding its marks.
    if (Scanning()) m_destOverwritten = true;
    const QImage& src = Source->Image();
    // Replaces the whole drawing with Source as it looks now, with any brightness steps applied.
    Dest->BlockCopy(0, 0, src.width(), src.height(), src, 0, 0);
    Dest->Refresh();
}

void PicEdgeFrm::WhitenUnscanned(int x) {
    // Once an exact copy lies on the drawing, the part to the right of the scan is wanted and must
    // not be wiped.
    if (m_destOverwritten) return;
    QImage& drawing = Dest->Image();
    // Just the part in view is whitened, which keeps this cheap on large pictures. With the scan
    // at column 300 and columns 256 to 511 showing, 300 to 511 are cleared. At the end of the scan
    // the rectangle is empty.
    const QRect rest = Dest->visibleRegion().boundingRect().intersected(
        QRect(x, 0, drawing.width() - x, drawing.height()));
    if (rest.isEmpty()) return;
    for (int y = rest.top(); y <= rest.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(drawing.scanLine(y));
        // right() is the last column itself, whereas std::fill stops before its end, hence the +
        // 1.
        std::fill(line + rest.left(), line + rest.right() + 1, mdlFilter::WhiteColour);
    }
}

void PicEdgeFrm::RunScan(bool eventsFirst, const std::function<void()>& readOptions,
                         const std::function<void(int x0, int x1, mdlFilter::ScanWrite write)>& drawColumns) {
    // Events run between strips, so a second call could arrive before the first has returned.
    if (Scanning()) return;  // the scan buttons are disabled meanwhile
    // Set at the start, so that pressing the hand-over button in the middle of a scan already
    // counts as a drawing made.
    Cancelled = 0;
    StartLineArt->setEnabled(false);
    StartEdgeDetect->setEnabled(false);
    // The scan writes every pixel of the drawing, so the drawing is not
    // cleared first; one of another size than the picture is.
    const QSize size = Source->Image().size();
    if (Dest->Image().size() != size) Dest->Cls();
    const int W = size.width();
    // Cleared before any events can run; a copy made from here on sets it and turns the remaining
    // strips to marks only.
    m_destOverwritten = false;
    // processEvents() can lead to this window being destroyed. The guard lives on the stack, so it
    // can still be asked when the members are gone.
    QPointer<PicEdgeFrm> alive(this);
    ++m_scanDepth;
    // The first strip needs its options before any event pass has taken place.
    readOptions();
    const auto showProgress = [&](int done) {
        WhitenUnscanned(done);
        Dest->Refresh();
        prg1->show();
        // Worked in 64 bits, since 100 times a very large column number could overflow an int.
        // With 1000 columns, done = 500 shows 49 and the end shows 99; the bar is hidden right
        // after.
        prg1->setValue(int(100LL * (done - 1) / W));  // the last column finished
    };
    mdlFilter::Sweep(
        0, W,
        [&](int x0, int x1) {
            // Decided for each strip, so a copy made between two strips takes effect from the next
            // one.
            drawColumns(x0, x1, m_destOverwritten ? mdlFilter::ScanWrite::MarksOnly : mdlFilter::ScanWrite::All);
        },
        [&](int done) {
            // Edge Draw shows a strip before events run, Line Draw after them. The order matters
            // when a copy arrives in that pass: Line Draw's display already takes it into account.
            if (!eventsFirst) showProgress(done);
            QCoreApplication::processEvents();
            // The guard is asked first, because reading m_dismissed would touch a window that is
            // gone. Returning false ends the sweep with the remaining columns undrawn.
            if (!alive || m_dismissed) return false;
            if (eventsFirst)
                showProgress(done);
            else
                WhitenUnscanned(done);  // the view may have been scrolled
            // Options changed while events ran apply from the next strip.
            readOptions();
            return true;
        });
    if (!alive) return;  // the window went while events ran: touch nothing
    // Also reached when the user closed the window but the object still exists, so the counter and
    // the buttons are put right in that case too.
    --m_scanDepth;
    Dest->Refresh();
    StartLineArt->setEnabled(true);
    StartEdgeDetect->setEnabled(true);
    prg1->hide();
    // Comes after the counter has gone down; while a scan counts as running, cmdFilter_Click would
    // just queue the steps again.
    RunPendingFilters();
}

void PicEdgeFrm::RunPendingFilters() {
    QPointer<PicEdgeFrm> alive(this);
    // The conditions are tested again for each step, because Reset Image may open a message box,
    // and while that is up events run that can change any of them.
    while (alive && !m_dismissed && !Scanning() && !m_pendingFilters.empty()) {
        const int index = m_pendingFilters.front();
        // Taken off the list before it is run, so that a nested pass through here can't carry out
        // the same step twice.
        m_pendingFilters.erase(m_pendingFilters.begin());
        cmdFilter_Click(index);
    }
}

void PicEdgeFrm::StartLineArt_Click() {
    // Lives on the stack for the whole scan, which is long enough because RunScan doesn't return
    // before the sweep has ended. The first callback refills it before each strip and the second
    // one draws with it.
    mdlFilter::LineDrawOptions o;
    RunScan(
        true,
        [&] {
            o.red = uRed->isChecked();
            o.green = uGreen->isChecked();
            o.blue = uBlue->isChecked();
            o.invert = Invert->isChecked();
            o.tolerance = tslide->Value();
        },
        [&](int x0, int x1, mdlFilter::ScanWrite write) {
            mdlFilter::LineDrawColumns(Source->Image(), Dest->Image(), x0, x1, o, write);
        });
}

void PicEdgeFrm::StartEdgeDetect_Click() {
    // The channel boxes play no part in this drawing: just the inversion and the tolerance are
    // read.
    mdlFilter::EdgeDrawOptions o;
    RunScan(
        false,
        [&] {
            o.invert = Invert->isChecked();
            o.tolerance = tslide->Value();
        },
        [&](int x0, int x1, mdlFilter::ScanWrite write) {
            mdlFilter::EdgeDrawColumns(Source->Image(), Dest->Image(), x0, x1, o, write);
        });
}

// ---- Brightness ----------------------------------------------------------

void PicEdgeFrm::cmdFilter_Click(int index) {
    // A scan reads Source between its strips: a step pressed meanwhile waits
    // until the scan has finished.
    if (Scanning()) {
        // Steps are kept in the order pressed, repeats included: Lighter twice and then Reset
        // Image wait as 0, 0, 2.
        m_pendingFilters.push_back(index);
        return;
    }
    prg1->show();
    // The index follows the order of filterTexts in BuildControls: 0 is Lighter, 1 is Darker and 2
    // is Reset Image.
    if (index == 0) {
        ApplyFilter(2);
    } else if (index == 1) {
        ApplyFilter(4);
    } else if (index == 2) {
        // The current picture stays until the file has been decoded again.
        const QImage picture = PictureFile::Decode(PicturePath);
        if (picture.isNull())
            MsgBox(this, Texts::ResetUnreadable(), Texts::ResetUnreadableTitle(), MsgIconExclamation);
        else {
            // The kept original is replaced along with the view, so both come from the same
            // reading of the file. Brightness steps made so far are dropped; the drawing in Dest
            // stays as it is.
            m_loaded = picture;
            GiveViewPicture(Source, picture.size(), picture);
        }
    }
    prg1->hide();
}

void PicEdgeFrm::ApplyFilter(int n) {
    // The step changes Source's own pixels, so repeated steps build on each other and later scans
    // read the result. m_loaded is not touched.
    QImage& picture = Source->Image();
    const int W = picture.width();
    // No events run during a brightness step; the view and the progress
    // are repainted directly as the step sweeps the picture.
    mdlFilter::FilterPicture(n, picture, -1, -1, -1, -1, [&](int x) {
        Source->Refresh();
        prg1->setValue(int(100LL * x / W));
    });
    prg1->hide();
    Source->Refresh();
}

// ---- The hand-over ---------------------------------------------------------

void PicEdgeFrm::cmdUse_Click() {
    // Hidden during a scan, the window no longer holds the others off: the
    // scan runs to its end and Load_Picture hands over before they may act.
    if (Scanning()) m_inputBlock = std::make_unique<InputBlock>(this);
    // Hiding ends exec() without passing through closeEvent, so Cancelled keeps its value. If no
    // drawing was made it is still 1, and Load_Picture returns false.
    hide();
}

void PicEdgeFrm::HandOver() {
    // The drawing is kept at full size; the owner places it on its grid.
    m_drawing = Dest->Image();
}
