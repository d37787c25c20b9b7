/*
 * Holds the picture being edited (axis texts, lines, file title, background) and announces each
 * real change by signals. A line edit checks its indices, takes a private copy of the lines if a
 * snapshot shares them, keeps the running point total in step and then reports the first line
 * affected. Lines and points are numbered from 1; element 0 of the lists is a placeholder. Unsaved
 * work is found by comparing the present state with the one kept at the last save, not by counting
 * edits.
 */
#include "model/PictureDocument.h"

#include "model/CoordinateMapping.h"
#include "model/LineStyles.h"
#include "model/NumberText.h"

#include <QSize>

PictureDocument::PictureDocument(QObject* parent)
    : QObject(parent), m_lines(std::make_shared<LineList>(EmptyLines())) {
    setObjectName(QStringLiteral("PictureDocument"));
}

PictureDocument::~PictureDocument() = default;

// Shares the line list rather than copying it, so a snapshot is cheap; the copy is made by the
// first edit that follows while the snapshot is alive.
PictureDocument::Snapshot PictureDocument::TakeSnapshot() const { return Snapshot{m_axis, m_lines, m_fileTitle}; }

// Every change to an existing list must go through here, or it would show up in snapshots. Callers
// check their arguments first, so a refused edit costs no copy. Don't keep the reference past the
// edit: after a later snapshot, writing through it would alter that snapshot too.
LineList& PictureDocument::EditableLines() {
    // A snapshot still holds these lines: it keeps them as they were.
    if (m_lines.use_count() > 1) m_lines = std::make_shared<LineList>(*m_lines);
    return *m_lines;
}

// Call this last, with m_totalPoints already up to date, because the unsaved check reads it. With
// content false only pixel positions changed, so the unsaved check and contentChanged are skipped,
// while documentModified still goes out.
void PictureDocument::LinesChangedFrom(int first, bool content) {
    Q_EMIT linesChanged(first);
    if (content) {
        UpdateUnsavedWork();
        Q_EMIT contentChanged();
    }
    Q_EMIT documentModified();
}

// ---- Unsaved work -------------------------------------------------------------

bool PictureDocument::HasUnsavedWorkNow() const {
    // Without points there is nothing to lose: changed axis texts or a background alone do not
    // count as unsaved work.
    if (m_totalPoints == 0) return false;
    // The background takes part only while it is kept with the document.
    return !SameWork(m_axis, *m_lines, m_totalPoints, m_saved) ||
           (m_backgroundKept && !(CurrentBackground() == m_savedBackground));
}

PictureDocument::BackgroundState PictureDocument::CurrentBackground() const {
    const BackgroundImageData& b = m_background;
    // The image is compared by its cache key, not its pixels, which is quick; loading the same
    // picture again can therefore count as a change.
    return BackgroundState{b.Loaded, b.Locked, b.Hidden, b.Box, b.Loaded ? b.BackgroundDC.cacheKey() : 0};
}

void PictureDocument::SetBackgroundKept(bool kept) {
    if (m_backgroundKept == kept) return;
    m_backgroundKept = kept;
    // The switch alone can change the answer, as it decides whether background differences count.
    UpdateUnsavedWork();
}

void PictureDocument::BackgroundChanged() {
    Q_EMIT backgroundChanged();
    UpdateUnsavedWork();
    Q_EMIT documentModified();
}

void PictureDocument::UpdateUnsavedWork() {
    const bool unsaved = HasUnsavedWorkNow();
    // Signals only when the answer flips, so this can be called after any change.
    if (unsaved == m_unsaved) return;
    m_unsaved = unsaved;
    Q_EMIT unsavedWorkChanged(unsaved);
}

void PictureDocument::MarkSaved() {
    m_saved = Values();
    m_savedBackground = CurrentBackground();
    UpdateUnsavedWork();
}

// Compares with empty values from now on; a document without points still reports no unsaved work.
void PictureDocument::MarkUnsaved() {
    m_saved = PictureValues{};
    m_savedBackground = BackgroundState{};
    UpdateUnsavedWork();
}

// ---- The lines ----------------------------------------------------------------

void PictureDocument::AddLine() {
    EditableLines().emplace_back();
    LinesChangedFrom(LineCount());
}

// k may be one past the last line, which appends: with 3 lines, 4 is accepted. Lines from k on
// move up by one.
void PictureDocument::InsertLine(int k, Line line) {
    if (k < 1 || k > LineCount() + 1) return;
    // Counted before the line is moved into the list and its contents are gone.
    const int count = line.Count();
    if (count < 0) return;  // not a line: its arrays lack element 0
    LineList& lines = EditableLines();
    lines.insert(lines.begin() + k, std::move(line));
    m_totalPoints += count;
    LinesChangedFrom(k);
}

void PictureDocument::AddPoint(float px, float py, float vx, float vy) {
    // With no lines, back() would be the placeholder, which must not receive points.
    if (LineCount() == 0) return;
    EditableLines().back().AddPoint(px, py, vx, vy);
    ++m_totalPoints;
    LinesChangedFrom(LineCount());
}

void PictureDocument::InsertPoint(int k, int j, float px, float py, float vx, float vy) {
    // j may be one past the last point, to append to the line.
    if (k < 1 || k > LineCount() || j < 1 || j > Lines()[std::size_t(k)].Count() + 1) return;
    EditableLines()[std::size_t(k)].InsertPoint(j, px, py, vx, vy);
    ++m_totalPoints;
    LinesChangedFrom(k);
}

void PictureDocument::RemoveLastPoint() {
    if (LineCount() == 0 || m_lines->back().Count() == 0) return;
    EditableLines().back().RemoveLastPoint();
    --m_totalPoints;
    LinesChangedFrom(LineCount());
}

void PictureDocument::RemoveLastLine() {
    if (LineCount() == 0) return;
    // The line's points leave the total while the line can still be counted.
    m_totalPoints -= m_lines->back().Count();
    EditableLines().pop_back();
    LinesChangedFrom(LineCount() + 1);
}

void PictureDocument::RemovePoint(int k, int j) {
    if (k < 1 || k > LineCount() || j < 1 || j > Lines()[std::size_t(k)].Count()) return;
    EditableLines()[std::size_t(k)].RemovePoint(j);
    --m_totalPoints;
    LinesChangedFrom(k);
}

void PictureDocument::EditPoint(int k, int j, float vx, float vy) {
    if (k < 1 || k > LineCount() || j < 1 || j > Lines()[std::size_t(k)].Count()) return;
    Line& ln = EditableLines()[std::size_t(k)];
    ln.ValueX[std::size_t(j)] = vx;
    ln.ValueY[std::size_t(j)] = vy;
    LinesChangedFrom(k);
}

// Moves the point on screen only; its values stay, so this is no change of content.
void PictureDocument::MovePoint(int k, int j, float px, float py) {
    if (k < 1 || k > LineCount() || j < 1 || j > Lines()[std::size_t(k)].Count()) return;
    Line& ln = EditableLines()[std::size_t(k)];
    ln.PixelX[std::size_t(j)] = px;
    ln.PixelY[std::size_t(j)] = py;
    LinesChangedFrom(k, false);
}

void PictureDocument::RemoveLine(int k) {
    if (k < 1 || k > LineCount()) return;
    m_totalPoints -= m_lines->at(std::size_t(k)).Count();
    LineList& lines = EditableLines();
    lines.erase(lines.begin() + k);
    // Later lines have moved down by one, so everything from k on is different.
    LinesChangedFrom(k);
}

void PictureDocument::SetLineStyle(int k, const LineStyle& style) {
    if (k < 1 || k > LineCount()) return;
    LineStyle clean = style;
    // Cleaned before comparing, so a name that differs only in blanks at its ends changes nothing.
    clean.Name = LineStyles::CleanName(style.Name);
    if (Lines()[std::size_t(k)].Style == clean) return;
    EditableLines()[std::size_t(k)].Style = std::move(clean);
    LinesChangedFrom(k);
}

void PictureDocument::ReplaceLines(LineList lines) {
    // Element 0 must exist even in a picture without lines.
    if (lines.empty()) lines = EmptyLines();
    // A fresh list leaves the old one to any snapshots without copying it.
    m_lines = std::make_shared<LineList>(std::move(lines));
    m_totalPoints = ::TotalPoints(*m_lines);
    LinesChangedFrom(1);
}

void PictureDocument::PlacePointsOnValues(const AxisRange& range, QSize outerSize) {
    if (TotalPoints() == 0 || !ValueToPixelMapping(range, outerSize).HasScale()) return;
    ::PlacePointsOnValues(EditableLines(), range, outerSize);
    LinesChangedFrom(1, false);
}

// ---- The axis -------------------------------------------------------------------

namespace {
// Fixes the box numbers used by the axis methods and axisChanged: 0 Xmin, 1 Ymin, 2 Xmax, 3 Ymax.
QString AxisTexts::*const BoxText[4] = {&AxisTexts::Xmin, &AxisTexts::Ymin, &AxisTexts::Xmax, &AxisTexts::Ymax};
}  // namespace

const QString& PictureDocument::AxisText(int box) const {
    // Returned by reference for a bad box number, so it has to outlive the call.
    static const QString none;
    if (box < 0 || box > 3) return none;
    return m_axis.*BoxText[box];
}

void PictureDocument::SetAxisText(int box, const QString& text) {
    if (box < 0 || box > 3 || m_axis.*BoxText[box] == text) return;
    m_axis.*BoxText[box] = text;
    Q_EMIT axisChanged(box);
    UpdateUnsavedWork();
    Q_EMIT contentChanged();
    Q_EMIT documentModified();
}

void PictureDocument::SetAxis(const AxisTexts& axis) {
    // Each box that differs sends its own signals, so a listener can briefly see a new Xmin beside
    // the old Xmax.
    for (int box = 0; box < 4; ++box) SetAxisText(box, axis.*BoxText[box]);
}

AxisRange PictureDocument::LiveAxis() const {
    auto read = [](const QString& s) {
        float v = 0;
        // A text that is not a complete number counts as 0, such as "", "5." or "1e5" while
        // someone is typing.
        if (!ParseNumber(s, v)) v = 0;
        return v;
    };
    AxisRange r;
    r.Xmin = read(m_axis.Xmin);
    r.Ymin = read(m_axis.Ymin);
    r.Xmax = read(m_axis.Xmax);
    r.Ymax = read(m_axis.Ymax);
    return r;
}

// ---- Flags and counts --------------------------------------------------------------

void PictureDocument::SetPlotting(bool on) {
    if (m_plotting == on) return;
    m_plotting = on;
    Q_EMIT plottingChanged(on);
}

void PictureDocument::SetChanged(bool changed) {
    if (m_changed == changed) return;
    m_changed = changed;
    Q_EMIT changedChanged(changed);
}

void PictureDocument::SetCoordinateCount(int16_t count) {
    if (m_count == count) return;
    m_count = count;
    Q_EMIT coordinateCountChanged(count);
}

void PictureDocument::SetFileTitle(const QString& title) {
    if (m_fileTitle == title) return;
    m_fileTitle = title;
    Q_EMIT fileTitleChanged(title);
    // The title belongs to the snapshot but not to the content, so the unsaved check is left out.
    Q_EMIT documentModified();
}

// ---- The background picture -----------------------------------------------------------

void PictureDocument::SetBackgroundPicture(const QImage& image, const QRect& box, const QImage& loaded) {
    // Not compared with the present picture: each call announces a change, and the new picture
    // starts unlocked and visible. All fields are set before the signals go out.
    m_background.BackgroundDC = image;
    m_background.LoadedPicture = loaded;
    m_background.BackgroundWidth = image.width();
    m_background.BackgroundHeight = image.height();
    m_background.Box = box;
    m_background.Loaded = true;
    m_background.Locked = false;
    m_background.Hidden = false;
    BackgroundChanged();
}

// Box, lock and hidden state belong to the state compared with the last save, so changing one
// alone can make the work unsaved.
void PictureDocument::SetBackgroundBox(const QRect& box) {
    if (m_background.Box == box) return;
    m_background.Box = box;
    BackgroundChanged();
}

void PictureDocument::SetBackgroundLocked(bool locked) {
    if (m_background.Locked == locked) return;
    m_background.Locked = locked;
    BackgroundChanged();
}

void PictureDocument::SetBackgroundHidden(bool hidden) {
    if (m_background.Hidden == hidden) return;
    m_background.Hidden = hidden;
    BackgroundChanged();
}
