#pragma once
// "Make Dots from Picture": the modal window that turns the background
// picture into a first draft of lines, for the grid the pupils will draw on.
// A large preview shows that grid with the picture where it will lie and
// exactly the lines "Create Lines" makes: the full picture is traced off the
// window thread once for each choice of what and how to trace, and placed
// and simplified again for a change of the points. "Create Lines" hands the
// previewed lines back (waiting, with Cancel, for a trace still under way);
// the window writes into nothing.

#include "model/ClassroomGrid.h"
#include "model/PictureModel.h"
#include "picture/mdlTrace.h"

#include <QDialog>
#include <memory>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class Surface;

// The choices of the window's controls, kept from one use to the next
// (section [MakeDots] of the settings file).
struct DotsChoices {
    mdlTrace::Source source = mdlTrace::Source::Subject;
    bool autoThreshold = true;
    int threshold = 40;  // 1..255, used when not automatic
    mdlTrace::Shape shape = mdlTrace::Shape::Outline;
    int points = mdlTrace::DefaultDraftPoints;  // MinDraftPoints..MaxDraftPoints
    int smallest = 4;                           // 0..50 grid pixels
    int shortest = 2;                           // 0..50 grid pixels
    bool smooth = true;
    QString grid = QStringLiteral("axis");       // "axis" (the axis as it is) or a classroom grid's word
    bool operator==(const DotsChoices&) const = default;
};

// What the window works from.
struct DotsInput {
    QImage picture;           // the prepared picture at full size, as the manipulator handed it over
    // The picture as loaded, with its transparency, in the drawing's pixels:
    // what the subject's outline is traced from; null where only the
    // drawing exists (then the drawing is traced, and the window says so).
    QImage loaded;
    QRectF box;               // where it lies on the grid surface: place and size in the surface's inner pixels
    QSize surfaceOuter;       // the grid surface's outer size
    AxisRange range;          // the axis range
    int16_t tolerance = 2;    // the point tolerance
    int pointsInPicture = 0;  // points the picture holds already
    int linesInPicture = 0;   // lines the picture holds already
    DotsChoices choices;      // what the controls show first
};

class DotsFrm : public QDialog {
    Q_OBJECT
public:
    explicit DotsFrm(DotsInput input, QWidget* parent = nullptr);
    ~DotsFrm() override;

    // Shows the window modally (through Prompt). True after "Create Lines":
    // `lines` then holds the new lines in order, each point with its pixel
    // position on the grid surface and its snapped value. False after Cancel
    // or the close box, with `lines` as it was.
    bool MakeDots(std::vector<Line>& lines);
    // After Create Lines: the classroom grid the lines were made for (their
    // values lie on it; nullptr for the axis as it is), and where the
    // picture lies under them on the grid surface (inner pixels).
    const ClassroomGrid::Grid* MadeForGrid() const { return m_madeFor; }
    QRectF PictureBox() const { return m_pictureBox; }
    // The rectangle dragged on the preview round a photo's subject, in the
    // picture's pixels; empty for none (the picture less 5% on each side).
    QRect SubjectRect() const { return m_rect; }

    // The choices of the controls, for an image of `unit` pixels to a grid pixel.
    mdlTrace::TraceOptions Options(double unit) const;
    // The controls' choices as they stand, to keep for the next use.
    DotsChoices Chosen() const;
    // The choices kept in the settings file at iniPath; the defaults for
    // what is missing or damaged there (and for an empty path), numbers
    // held to the controls' ranges.
    static DotsChoices ReadChoices(const QString& iniPath);
    // Writes what differs from the file; false when a write failed.
    static bool WriteChoices(const QString& iniPath, const DotsChoices& choices);
    // The draft the preview shows, which Create Lines makes; waits (running
    // the events) for a trace still under way.
    const mdlTrace::Dots& Draft();
    // Whether the draft for the choices as they stand is ready.
    bool DraftReady() const;
    // The grid the choices make the lines for; nullptr for the axis as it is.
    const ClassroomGrid::Grid* ChosenGrid() const;

    // The window's texts.
    static QString Caption();
    static QString NoOutlinesText();
    static QString LimitText(int room, int leftOut);
    static QString PictureFullText();
    static QString DraftText(int points, int lines);
    static QString TracingText();
    static QString DrawingOnlyText();

    Surface* picPreview = nullptr;
    QComboBox* cboGrid = nullptr;              // the grid the dots are made for
    QRadioButton* optSourceSubject = nullptr;  // the subject's outline
    QRadioButton* optSourceMarked = nullptr;  // the marked pixels (Line Draw, Edge Draw)
    QRadioButton* optSourceEdges = nullptr;   // the edges of a photo (Exact Copy)
    QLabel* lblThreshold = nullptr;
    QSlider* sldThreshold = nullptr;          // the weakest edge kept
    QCheckBox* chkAutoThreshold = nullptr;    // or chosen from the picture
    QRadioButton* optTraceOutline = nullptr;  // outlines of the shapes
    QRadioButton* optTraceCentre = nullptr;   // centre lines of thin strokes
    QLabel* lblPoints = nullptr;
    QSlider* sldPoints = nullptr;    // points in all, 10..2000
    QLabel* lblSmallest = nullptr;
    QSlider* sldSmallest = nullptr;  // smallest part kept, grid pixels
    QLabel* lblShortest = nullptr;
    QSlider* sldShortest = nullptr;  // shortest segment, grid pixels
    QCheckBox* chkSmooth = nullptr;
    QLabel* lblDraft = nullptr;      // what the draft holds, or that there is nothing
    QLabel* lblSourceNote = nullptr; // the subject traced from the drawing, the picture as loaded not at hand
    QPushButton* cmdCreateLines = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdCreateLines_Click();
    void cmdCancel_Click();
    // Follows a change of any control: the labels, then the draft and the preview.
    void UpdatePreview();

private:
    struct Job;
    void BuildControls();
    void UpdateLabels();
    void DrawPreview();
    mdlTrace::DotsPlacement Placement() const;
    // What the trace depends on, and what the draft depends on besides.
    QString TraceKey() const;
    QString DraftKey() const;
    void StartDraft();
    void Finished(std::shared_ptr<const mdlTrace::TracedPicture> traced, QString tracedFor, mdlTrace::Dots dots,
                  QString draftFor);
    void DrawBase(const AxisRange& range, const QRectF& pictureBox);

    DotsInput m_in;
    // The last trace, for the choices that made it (TraceKey).
    std::shared_ptr<const mdlTrace::TracedPicture> m_traced;
    QString m_tracedFor;
    // The draft shown, for the choices that made it (DraftKey).
    mdlTrace::Dots m_draft;
    QString m_draftFor;
    // One job at a time: it is started only when none runs, so the job that
    // finishes is always the last one started.
    bool m_running = false;
    double m_previewScale = 1;  // preview pixels to a grid pixel
    QImage m_base;              // the grid with the picture, as the preview shows it
    QString m_baseFor;
    std::vector<Line> m_result;
    const ClassroomGrid::Grid* m_madeFor = nullptr;
    QRectF m_pictureBox;
    // The subject's rectangle: dragged on the preview, in the picture's pixels.
    QRect m_rect;
    QPointF m_dragFrom;  // where a drag began, in the picture's pixels
    bool m_dragging = false;
    QRectF m_shownBox;   // where the preview shows the picture, in grid surface pixels
    QPointF PicturePixel(float x, float y) const;
};
