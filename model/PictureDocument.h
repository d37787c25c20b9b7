#pragma once
// The one picture of a run: its lines of points (each point's pixel position
// on the grid and its axis values), the four axis texts, the state flags, the
// document's file title and the background picture. The main window owns it
// and hands it to whoever needs it; the axis boxes, the lists, the count label
// and the caption show it, and every change goes through it.
//
// Changes are announced with signals, each after the change is made: the one
// that says what changed, then unsavedWorkChanged() when the change turned
// unsaved work on or off, then contentChanged() when what Save as writes
// changed (lines, points, values, axis texts; not pixel positions), and last
// documentModified() for any change that a document file or the screen shows
// (not for the view state Plotting and CoordinateCount). Signals go out only
// when something changed.
//
// Unsaved work: the document keeps the values of its last save or open
// (MarkSaved) and holds unsaved work exactly while Save as would write other
// axis texts or values than those, with three exceptions: lines without
// points at the end do not count (a line just started is no work), a
// picture without a single point holds no work, and the date line is not
// compared. Pixel positions are not saved, so Redraw Coordinates and a
// resize are never unsaved work. The background picture counts while it is
// kept with the document (SetBackgroundKept).
//
// The lines are shared with every Snapshot taken of them and copied only when
// they change while a snapshot still holds them, so a snapshot is cheap and
// stays as it was taken, also when read on another thread.

#include "model/PictureModel.h"
#include "model/PictureValues.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>

class QSize;

// The prepared background picture, kept after the picture manipulator has
// closed until a newer one replaces it, and its place on the grid.
struct BackgroundImageData {
    QImage BackgroundDC;  // the finished drawing at full resolution
    // The picture as its file was decoded, with its transparency, lying 1 : 1
    // on the drawing from its top left; null where only the drawing exists
    // (a picture opened from beside a document, or restored).
    QImage LoadedPicture;
    int BackgroundWidth = 0;
    int BackgroundHeight = 0;
    QRect Box;          // the picture box's place and size on the grid, in the grid's drawing pixels (inside its border)
    bool Loaded = false;  // a picture has been put on the grid
    bool Locked = false;  // fixed in place and painted into the grid under the grid lines
    bool Hidden = false;  // the locked picture is not painted
};

class PictureDocument : public QObject {
    Q_OBJECT
public:
    explicit PictureDocument(QObject* parent = nullptr);
    ~PictureDocument() override;

    // What a document file holds of the picture, as it stood when taken.
    struct Snapshot {
        AxisTexts Axis;
        std::shared_ptr<const LineList> Lines;
        QString FileTitle;
    };
    Snapshot TakeSnapshot() const;

    // ---- The lines ---------------------------------------------------------
    const LineList& Lines() const { return *m_lines; }
    int LineCount() const { return ::LineCount(*m_lines); }
    int TotalPoints() const { return m_totalPoints; }
    // What the document file holds: the axis texts and the values, flat.
    PictureValues Values() const { return PictureValues::Of(m_axis, *m_lines); }

    // A new, empty current line at the end.
    void AddLine();
    // Line k (1..N + 1) put in with its points; line k and those after it
    // move down one place.
    void InsertLine(int k, Line line);
    // A point at the end of the current (last) line; nothing without a line.
    void AddPoint(float px, float py, float vx, float vy);
    // A point put in at place j (1..n + 1) of line k; the point there and
    // those after it move down one place.
    void InsertPoint(int k, int j, float px, float py, float vx, float vy);
    // Takes the last point off the current line; nothing when it has none.
    void RemoveLastPoint();
    // Takes the current line off the end, points and all.
    void RemoveLastLine();
    // Point j (1..n) of line k (1..N); later points move up one place.
    void RemovePoint(int k, int j);
    // New values for point j of line k; the pixel position stays.
    void EditPoint(int k, int j, float vx, float vy);
    // New pixel position for point j of line k; the values stay.
    void MovePoint(int k, int j, float px, float py);
    // Line k (1..N); later lines move up one place.
    void RemoveLine(int k);
    // Line k's colour, fill and name (the name as LineStyles::CleanName keeps it).
    void SetLineStyle(int k, const LineStyle& style);
    // The whole picture at once (New, Open, a picture made elsewhere).
    void ReplaceLines(LineList lines);
    // Moves every point's pixel position onto its value for the range and the
    // grid surface's outer size (see PlacePointsOnValues).
    void PlacePointsOnValues(const AxisRange& range, QSize outerSize);

    // ---- The axis: the texts of the four axis boxes (0 Xmin, 1 Ymin, 2 Xmax, 3 Ymax)
    const AxisTexts& Axis() const { return m_axis; }
    const QString& AxisText(int box) const;
    void SetAxisText(int box, const QString& text);
    void SetAxis(const AxisTexts& axis);
    // The axis texts read as 32-bit floats, 0 for a text that is not a number.
    AxisRange LiveAxis() const;

    // ---- Flags and counts ----------------------------------------------------
    // Plotting is on: left clicks on the grid add points to the current line.
    bool Plotting() const { return m_plotting; }
    void SetPlotting(bool on);
    // The picture has changed since the run began (or since it was last saved).
    bool Changed() const { return m_changed; }
    void SetChanged(bool changed);
    // The points on the grid as last counted, as the count label shows them.
    int16_t CoordinateCount() const { return m_count; }
    void SetCoordinateCount(int16_t count);

    // ---- The document's file title, as the caption shows it ("Untitled" for a new picture)
    const QString& FileTitle() const { return m_fileTitle; }
    void SetFileTitle(const QString& title);
    // The file the picture was opened from or last saved as, where Save
    // writes; empty for a new picture.
    const QString& FilePath() const { return m_filePath; }
    void SetFilePath(const QString& path) { m_filePath = path; }

    // ---- Unsaved work (see above) ------------------------------------------------
    bool HasUnsavedWork() const { return m_unsaved; }
    // The picture as it stands is what its file now holds: after a save, an
    // open, New, or a picture restored from elsewhere.
    void MarkSaved();
    // As MarkSaved, but the picture as it stands is not in any file (a
    // restored picture): every point of it is unsaved work.
    void MarkUnsaved();
    // Whether Save as writes the background picture beside the document
    // ("Keep Picture with Document"): then a new picture, another box, a
    // lock or a hide since the last save or open is unsaved work too (a box
    // in the grid's pixels: a resize of the window moves no picture).
    bool BackgroundKept() const { return m_backgroundKept; }
    void SetBackgroundKept(bool kept);

    // ---- The background picture ----------------------------------------------
    const BackgroundImageData& BackgroundImage() const { return m_background; }
    // A newly handed-over picture: loaded, unlocked and shown, in its box;
    // loaded is the picture it was drawn from (see BackgroundImageData).
    void SetBackgroundPicture(const QImage& image, const QRect& box, const QImage& loaded = QImage());
    void SetBackgroundBox(const QRect& box);
    void SetBackgroundLocked(bool locked);
    void SetBackgroundHidden(bool hidden);

Q_SIGNALS:
    // Any change to what a document file or the grid shows.
    void documentModified();
    // What Save as writes changed: lines, points, values or axis texts.
    void contentChanged();
    // Unsaved work began (true) or ended (false).
    void unsavedWorkChanged(bool unsaved);
    // The lines changed from line `first` on (1..N; LineCount() + 1 when only
    // lines at the end went away).
    void linesChanged(int first);
    void axisChanged(int box);
    void plottingChanged(bool on);
    void changedChanged(bool changed);
    void coordinateCountChanged(int count);
    void fileTitleChanged(const QString& title);
    void backgroundChanged();

private:
    LineList& EditableLines();
    // Announces a change of the lines from line `first` on; content is false
    // when only pixel positions changed.
    void LinesChangedFrom(int first, bool content = true);
    bool HasUnsavedWorkNow() const;
    void UpdateUnsavedWork();
    // The background picture as a save keeps it, to tell a change.
    struct BackgroundState {
        bool loaded = false, locked = false, hidden = false;
        QRect box;
        qint64 image = 0;  // the picture's cache key
        bool operator==(const BackgroundState&) const = default;
    };
    BackgroundState CurrentBackground() const;
    void BackgroundChanged();  // announces a change of the background picture

    std::shared_ptr<LineList> m_lines;
    int m_totalPoints = 0;  // of *m_lines, kept as the lines change
    AxisTexts m_axis;
    bool m_plotting = false;
    bool m_changed = false;
    int16_t m_count = 0;
    QString m_fileTitle = QStringLiteral("Untitled");
    QString m_filePath;
    BackgroundImageData m_background;
    PictureValues m_saved;  // of the last save or open
    BackgroundState m_savedBackground;
    bool m_backgroundKept = false;
    bool m_unsaved = false;
};
