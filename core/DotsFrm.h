#pragma once
// "Make Dots from Picture": the modal window that turns the prepared
// background picture into a first draft of lines. A large preview shows the
// grid surface with the picture where it lies and the lines the current
// choices would make; every change of a control traces a reduced copy again
// at once. "Create Lines" traces the full picture and hands the lines back;
// the window writes into nothing.

#include "model/PictureModel.h"
#include "picture/mdlTrace.h"

#include <QDialog>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <cstdint>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class Surface;

// The choices of the window's controls, kept from one use to the next
// (section [MakeDots] of the settings file).
struct DotsChoices {
    mdlTrace::Source source = mdlTrace::Source::Marked;
    bool autoThreshold = true;
    int threshold = 40;  // 1..255, used when not automatic
    mdlTrace::Shape shape = mdlTrace::Shape::Outline;
    int points = mdlTrace::DefaultDraftPoints;  // MinDraftPoints..MaxDraftPoints
    int smallest = 4;                           // 0..50 grid pixels
    int shortest = 2;                           // 0..50 grid pixels
    bool smooth = true;
    bool operator==(const DotsChoices&) const = default;
};

// What the window works from.
struct DotsInput {
    QImage picture;           // the prepared picture at full size, as the manipulator handed it over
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
    // The draft the preview shows, traced on the reduced copy.
    const mdlTrace::GridLines& Draft() const { return m_draft; }

    // The window's texts.
    static QString Caption();
    static QString NoOutlinesText();
    static QString LimitText(int room, int leftOut);
    static QString PictureFullText();

    Surface* picPreview = nullptr;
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
    QPushButton* cmdCreateLines = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdCreateLines_Click();
    void cmdCancel_Click();
    // Follows a change of any control: the labels, then the draft and the preview.
    void UpdatePreview();

private:
    void BuildControls();
    void PrepareCopies();
    void UpdateLabels();
    void DrawPreview();
    mdlTrace::GridPlacement Placement(QSizeF traced) const;

    DotsInput m_in;
    double m_fullUnit = 1;     // picture pixels to a grid pixel
    double m_previewUnit = 1;  // reduced-copy pixels to a grid pixel
    QImage m_reducedMarked;    // the marked pixels of the full picture, reduced
    QImage m_reducedPicture;   // the picture reduced, for its edges
    QImage m_edgeMask;         // the edges of the reduced picture for m_edgeThreshold
    int m_edgeThreshold = 0;
    bool m_edgeMaskMade = false;
    // The reduced copy's lines before simplifying, for the choices that made them.
    std::vector<mdlTrace::Polyline> m_followed;
    QString m_followedFor;
    double m_previewScale = 1;  // preview pixels to a grid pixel
    QImage m_base;              // the grid surface with the picture, as the preview shows it
    mdlTrace::GridLines m_draft;
    std::vector<Line> m_result;
};
