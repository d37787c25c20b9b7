#pragma once
// The picture manipulator: prepares a picture file for tracing and hands the
// drawing back to its owner, which makes it the background picture.
//
// Where the drawing then goes on the grid: picture/HandOver.h.
//
// Usage: create it on the main window (a local object or one the caller
// deletes), call Load_Picture once, take HandedOverDrawing when it returned
// true, then discard it. Load_Picture closes the window and lets go of its
// pictures before it returns.

#include <QDialog>
#include <QImage>
#include <functional>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class Surface;
class VerticalSlider;
class PercentProgressBar;
namespace mdlFilter {
enum class ScanWrite;
}

// Every stretched copy into the background picture box is smoothed
// (area-averaging); returns the smooth flag for Surface::StretchCopy.
bool SetHalftoneMode();

class PicEdgeFrm : public QDialog {
    Q_OBJECT
public:
    // owner: the main window, which the manipulator is centred over and
    // which its messages belong to.
    explicit PicEdgeFrm(QWidget* owner);
    ~PicEdgeFrm() override;

    // Loads the file, runs the window modally and returns true if and only if
    // a drawing was handed over (HandedOverDrawing holds it). A file that
    // cannot be read as a picture is reported to the user and the window does
    // not open. The window is closed before it returns.
    bool Load_Picture(const QString& path);
    // The finished drawing at full resolution, once Load_Picture handed it over.
    const QImage& HandedOverDrawing() const { return m_drawing; }
    // The picture as its file was decoded (the last Reset Image's), with its
    // transparency, once Load_Picture handed a drawing over; its pixels lie
    // 1 : 1 on the drawing's from the top left.
    const QImage& LoadedPicture() const { return m_loaded; }

    // ---- Window state ------------------------------------------------------
    QString PicturePath;
    int16_t Cancelled = 1;  // 1: nothing is to be handed over

    // ---- Controls (each widget's objectName is its member name) ----------
    QWidget* Frame1 = nullptr;
    QLabel* Label3 = nullptr;             // "Original Picture"
    QWidget* SourceContainer = nullptr;   // grey view clipping Source
    Surface* Source = nullptr;
    QScrollBar* SScrollH = nullptr;
    QScrollBar* SScrollV = nullptr;
    QGroupBox* Frame4 = nullptr;          // "Options:"
    QLabel* Label2 = nullptr;             // "Use:"
    QCheckBox* uRed = nullptr;
    QCheckBox* uGreen = nullptr;
    QCheckBox* uBlue = nullptr;
    QCheckBox* Invert = nullptr;
    VerticalSlider* tslide = nullptr;
    QLabel* Label1 = nullptr;             // "Tolerance Level:"
    QLabel* Tol = nullptr;
    QPushButton* StartLineArt = nullptr;     // "Line Draw"
    QPushButton* StartEdgeDetect = nullptr;  // "Edge Draw  "
    QPushButton* cmdCopy = nullptr;          // "Exact Copy" (acts on mouse-down)
    QWidget* Frame2 = nullptr;
    QLabel* Label4 = nullptr;             // "Background Picture"
    QLabel* PercentDone = nullptr;
    QWidget* Picture1 = nullptr;          // grey view clipping Dest
    Surface* Dest = nullptr;
    QScrollBar* DScrollH = nullptr;
    QScrollBar* DScrollV = nullptr;
    QPushButton* cmdFilter[3] = {};       // "Lighter", "Darker", "Reset Image"
    QPushButton* cmdUse = nullptr;        // "Use this Background Picture"
    QWidget* Picture2 = nullptr;          // strip along the bottom
    PercentProgressBar* prg1 = nullptr;

    // ---- Handlers ---------------------------------------------------------
    void Form_Load();
    // Runs when the window is about to close; userClose: through its close box.
    void Form_QueryUnload(bool userClose);
    void SScrollH_Change();
    void SScrollV_Change();
    void DScrollH_Change();
    void DScrollV_Change();
    void uRed_Click();
    void uGreen_Click();
    void uBlue_Click();
    void tslide_Change();
    void cmdUse_Click();
    void cmdCopy_MouseDown(int button);
    void StartLineArt_Click();
    void StartEdgeDetect_Click();
    void cmdFilter_Click(int index);
    void ApplyFilter(int n);

    // ---- Pure pieces ---------------------------------------------------------
    // A scroll bar's range for a picture side against its view side (pixels).
    // The bars count twips; when the range does not fit their 16-bit values
    // they count pixels instead.
    struct ScrollRange {
        bool enabled = false;
        bool inPixels = false;
        int max = 0;
        int largeChange = 500;
    };
    static ScrollRange ScrollRangeFor(int picturePx, int viewPx, double twipsPerPixel);
    // A bar's small change (an arrow click) in its units, for the step given
    // in twips: never less than one pixel, so that every click moves the view.
    static int SmallChangeFor(int twips, bool inPixels, double twipsPerPixel);

    // True while a Line Draw or Edge Draw scan runs.
    bool Scanning() const { return m_scanDepth > 0; }
    // Brightness buttons pressed during a scan, in order: they run once it has finished.
    const std::vector<int>& PendingFilters() const { return m_pendingFilters; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void Channel_Click(QCheckBox* clicked);
    void SetScrollRanges();
    void ScrollView(Surface* view, QScrollBar* bar, bool horizontal);
    void HandOver();
    // The Line Draw and Edge Draw scan: draws Dest from left to right in
    // strips (drawColumns(x0, x1, write)), and about every 16 ms lets pending
    // events run, repaints Dest and shows the progress (events before the
    // repaint and the progress when eventsFirst, after them otherwise), then
    // reads the options again for the strips that follow (readOptions).
    void RunScan(bool eventsFirst, const std::function<void()>& readOptions,
                 const std::function<void(int x0, int x1, mdlFilter::ScanWrite write)>& drawColumns);
    // Shows the columns from x on that the scan has not reached as white, as
    // far as they are on screen (the scan itself writes each pixel once).
    void WhitenUnscanned(int x);
    // Runs the brightness buttons pressed during the scan that just ended.
    void RunPendingFilters();

    QWidget* m_owner = nullptr;
    QImage m_drawing;  // what the hand-over gives back
    QImage m_loaded;   // the decoded file, handed back beside it
    bool m_programClose = false;
    bool m_dismissed = false;  // closed by the user
    int m_scanDepth = 0;
    // Exact Copy ran during the scan: from then on it only adds marks.
    bool m_destOverwritten = false;
    std::vector<int> m_pendingFilters;
    bool m_pixelScrollX = false;
    bool m_pixelScrollY = false;
    // While a scan finishes behind the hidden window, the other windows take
    // no input: nothing may start, or close the main window, under it.
    std::unique_ptr<QObject> m_inputBlock;
};
