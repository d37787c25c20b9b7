#include "document/Worksheet.h"

#include "document/WorksheetLayout.h"
#include "document/WorksheetPuzzle.h"
#include "model/LineStyles.h"
#include "model/NumberText.h"
#include "platform/ThinLine.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

// The sheet's words, for translation.
class WorksheetText {
    Q_DECLARE_TR_FUNCTIONS(Worksheet)
};

namespace Worksheet {

using WorksheetLayout::GridPlan;
using WorksheetLayout::GridRange;
using WorksheetLayout::Mm;

namespace {

// Layout in points (1/72 inch); pages are painted in tenths of a point, so a
// PDF at 720 dots per inch needs no transform and fonts get whole pixel sizes.
constexpr double kUnit = 10;
constexpr double kMargin = 36;        // about 13 mm on every side
constexpr double kFooterBase = 20;    // the footer's baseline above the page's bottom edge
constexpr double kGutterLeft = 28;    // room for the y numbers beside a grid's left edge
constexpr double kGutterRight = 28;   // the x axis's arrowhead and name, or the numbers of a large grid
constexpr double kGutterTop = 18;     // the y axis's arrowhead and name
constexpr double kGutterBottom = 14;  // the x numbers under a grid's bottom edge
constexpr double kArrow = 7;          // an axis's arrowhead beyond the grid
constexpr double kNumberGap = 2.5;    // between a grid's edge or axis and its numbers
constexpr double kRowHeight = 17;     // a plotting row: 6 mm
constexpr double kBlockGap = 6;       // between two lines' blocks
constexpr double kTileLabel = 16;     // "Grid part 1 of 4: ..." above a tile
constexpr double kTickBox = 8.5;      // a tick box's side
constexpr double kTickGap = 3;        // before the tick box
constexpr double kStopGap = 10;       // before "STOP — lift your pencil"

const QColor kMinorLine(172, 172, 172);
const QColor kMajorLine(110, 110, 110);
const QColor kOverlap(232, 232, 232);
const QColor kGrey(105, 105, 105);
const QColor kKeyNumber(130, 130, 130);

QFont Face(double points, bool bold = false, bool italic = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(int(std::lround(points * kUnit)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Points to the painting's units, on whole units: a PDF writes whole numbers
// in a few bytes, and a page of thousands of points is mostly numbers.
QPointF Dv(double x, double y) { return QPointF(std::round(x * kUnit), std::round(y * kUnit)); }
QPointF Dv(QPointF p) { return Dv(p.x(), p.y()); }
QRectF Dv(const QRectF& r) { return QRectF(Dv(r.topLeft()), Dv(r.bottomRight())); }

// Round marks of the given radius (in points) at every point (in painting
// units), as the round ends of zero-length lines: a few bytes each in a PDF,
// where a filled circle is four curves.
void DrawMarks(QPainter& p, const QList<QPointF>& at, double radius, const QColor& colour) {
    if (at.isEmpty()) return;
    QPen pen(colour, 2 * radius * kUnit);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawPoints(at.constData(), int(at.size()));
}

QPen Pen(const QColor& c, double points, Qt::PenCapStyle cap = Qt::FlatCap) {
    QPen pen(c, points * kUnit);
    pen.setCapStyle(cap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A font with its measures in points.
class Text {
public:
    Text() = default;
    explicit Text(const QFont& font) : m_font(font), m_fm(std::make_shared<QFontMetricsF>(font)) {}
    const QFont& font() const { return m_font; }
    double Width(const QString& s) const { return m_fm->horizontalAdvance(s) / kUnit; }
    double Ascent() const { return m_fm->ascent() / kUnit; }
    double Height() const { return m_fm->height() / kUnit; }
    QString Elided(const QString& s, double width) const {
        return m_fm->elidedText(s, Qt::ElideMiddle, width * kUnit);
    }

private:
    QFont m_font;
    std::shared_ptr<QFontMetricsF> m_fm;
};

// A font's glyphs for Latin-1, the arrow and the dash, with their advances:
// the rows and the puzzle's numbers are written as glyph runs placed by these
// advances, so each text is measured once and nothing is shaped per row.
class Glyphs {
public:
    Glyphs() = default;
    explicit Glyphs(const QFont& font) : m_raw(QRawFont::fromFont(font)) {
        QString chars;
        for (int c = 0; c < 256; ++c) chars += QChar(c);
        chars += QChar(0x2192);
        chars += QChar(0x2014);
        const QList<quint32> g = m_raw.glyphIndexesForString(chars);
        if (g.size() != kCount) return;
        const QList<QPointF> adv = m_raw.advancesForGlyphIndexes(g, QRawFont::UseDesignMetrics);
        for (int i = 0; i < kCount; ++i) {
            m_glyph[std::size_t(i)] = g[i];
            m_advance[std::size_t(i)] = adv.value(i).x() / kUnit;
        }
        m_ok = true;
    }
    // True when every character of the text has a glyph of its own here.
    bool Covers(QStringView s) const {
        if (!m_ok) return false;
        for (QChar c : s) {
            const int i = Slot(c);
            if (i < 0 || (m_glyph[std::size_t(i)] == 0 && c != QChar(0))) return false;
        }
        return true;
    }
    double Width(QStringView s) const {
        double w = 0;
        for (QChar c : s) w += m_advance[std::size_t(std::max(0, Slot(c)))];
        return w;
    }
    double Advance(char c) const { return m_advance[std::size_t(uchar(c))]; }
    // Appends the text's glyphs from (x, baseline) in points; returns the x after it.
    double Append(QStringView s, double x, double baseline, QList<quint32>& glyphs, QList<QPointF>& at) const {
        for (QChar c : s) {
            const int i = std::max(0, Slot(c));
            glyphs.append(m_glyph[std::size_t(i)]);
            at.append(Dv(x, baseline));
            x += m_advance[std::size_t(i)];
        }
        return x;
    }
    const QRawFont& Raw() const { return m_raw; }

private:
    static constexpr int kCount = 258;
    static int Slot(QChar c) {
        const char16_t u = c.unicode();
        if (u < 256) return u;
        if (u == 0x2192) return 256;
        if (u == 0x2014) return 257;
        return -1;
    }
    QRawFont m_raw;
    std::array<quint32, kCount> m_glyph{};
    std::array<double, kCount> m_advance{};
    bool m_ok = false;
};

// Collects glyphs of one font and draws them as one run.
class GlyphRun {
public:
    explicit GlyphRun(const Glyphs& g) : m_g(g) {}
    double Add(QStringView s, double x, double baseline) { return m_g.Append(s, x, baseline, m_glyphs, m_at); }
    void Draw(QPainter& p) {
        if (m_glyphs.isEmpty()) return;
        QGlyphRun run;
        run.setRawFont(m_g.Raw());
        run.setGlyphIndexes(m_glyphs);
        run.setPositions(m_at);
        p.drawGlyphRun(QPointF(0, 0), run);
        m_glyphs.clear();
        m_at.clear();
    }

private:
    const Glyphs& m_g;
    QList<quint32> m_glyphs;
    QList<QPointF> m_at;
};

// Draws a text at its baseline: as glyphs where the table has them all,
// otherwise through the painter's own text layout.
void DrawWith(QPainter& p, const Glyphs& g, const Text& t, const QString& s, double x, double baseline) {
    if (g.Covers(s)) {
        GlyphRun run(g);
        run.Add(s, x, baseline);
        run.Draw(p);
        return;
    }
    p.setFont(t.font());
    p.drawText(Dv(x, baseline), s);
}
double WidthWith(const Glyphs& g, const Text& t, const QString& s) { return g.Covers(s) ? g.Width(s) : t.Width(s); }

// Words broken into lines no wider than width.
QStringList WrapWords(const QString& text, const Text& t, double width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && t.Width(candidate) > width) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

enum class Kind { Grid, Rows, Puzzle };

struct PageInfo {
    Part part = Part::Worksheet;
    Kind kind = Kind::Grid;
    bool landscape = false;
    int tile = 0;                // grid pages: the tile shown
    int rowFrom = 0, rowTo = 0;  // the plotting rows on the page
    double rowsTop = 0;          // where they start, in points from the page's top
    int number = 1, of = 1;      // the page's place within its part
    double notesTop = 0;         // where the colouring instructions begin; 0: none on the page
};

QString NumberWord(double v) {
    char buf[400];
    return QString::fromLatin1(buf, NumberTextTo(buf, v));
}

}  // namespace

// Which grid lines carry numbers, where, and the unit cells along the axes
// that a line of the picture passes through (no number goes there).
struct Numbering {
    int stepX = 1, stepY = 1;     // every line, every second, fifth or tenth
    bool right = false, top = false;  // numbers along the right and top edges too
    GridRange range;
    // Per column x (from range.xmin), the cell below the x axis (y from -1 to 0).
    std::vector<char> underX;
    // Per row y (from range.ymin), the cells left of the y axis (x from -k-1 to -k).
    static constexpr int kLeftCells = 4;
    std::vector<std::array<char, kLeftCells>> leftOfY;

    // Whether the cells under the x axis from x0 to x1 are all free and inside t.
    bool FreeUnderX(double x0, double x1, const GridRange& t) const {
        const int c0 = int(std::floor(x0)), c1 = int(std::ceil(x1)) - 1;
        if (c0 < t.xmin || c1 >= t.xmax) return false;
        for (int c = c0; c <= c1; ++c)
            if (underX.at(std::size_t(c - range.xmin))) return false;
        return true;
    }
    // Whether the cells left of the y axis, `wide` units out, from y0 to y1 are free and inside t.
    bool FreeLeftOfY(double y0, double y1, double wide, const GridRange& t) const {
        const int r0 = int(std::floor(y0)), r1 = int(std::ceil(y1)) - 1;
        const int k = int(std::ceil(wide));
        if (r0 < t.ymin || r1 >= t.ymax || k > kLeftCells || -k < t.xmin) return false;
        for (int r = r0; r <= r1; ++r)
            for (int j = 0; j < k; ++j)
                if (leftOfY.at(std::size_t(r - range.ymin))[std::size_t(j)]) return false;
        return true;
    }
};

class Layout {
public:
    Picture picture;
    Choices choices;
    int level = 0;   // the level the sheet is made at: One page resolved
    QPageSize pageSize;
    QString title;   // the sheet's heading
    QString name;    // the picture's name, for the keys
    LineList sheetLines;

    Text titleText, headText, bodyText, smallText, rowText, rowBold, stopText, axisName;
    Glyphs rowGlyphs, boldGlyphs, stopGlyphs, numberGlyphs;

    // The grid pages.
    GridPlan grid;
    Numbering numbering;
    Text numberText;       // the numbers along the grid's edges
    Text axisNumberText;   // the small ones beside the axes
    QStringList instruction;
    double headerBottom = 0;  // the grid pages' header ends here
    QPointF gridTopLeft[2];   // where the grid's lines start, portrait and landscape
    double gridFirstRoom = 0; // room for rows under an untiled portrait grid

    // The plotting rows.
    std::vector<int> shownLine;  // per shown line its index in sheetLines
    std::vector<std::vector<QString>> texts;
    std::vector<std::vector<float>> widths;
    std::vector<WorksheetLayout::Row> rows;
    std::vector<WorksheetLayout::PlacedRow> placed;
    double headColumn = 0, arrow = 0, tick = 0;
    double pointsWidth = 0;  // a row's room after the heading column
    QString arrowText, stopWords;

    // The puzzle.
    WorksheetPuzzle::Plan puzzle;
    WorksheetPuzzle::NumberMetrics numberMetrics;
    bool puzzleLandscape = false;
    double puzzleHeaderBottom = 0;
    bool anyLoop = false;
    QString sharedExample;  // the label of a dot of several numbers, as the legend's example
    QString difficulty;     // the keys' line, and the designer's

    // The lines' colours and names: the instructions, each wrapped.
    QStringList sheetNotes, keyNotes, puzzleNotes;

    std::vector<PageInfo> pages;

    QSizeF PageSize(bool landscape) const {
        const QSizeF s = pageSize.size(QPageSize::Point);
        return landscape ? QSizeF(s.height(), s.width()) : s;
    }
};

namespace {

// ---------------------------------------------------------------- the level

// A level's classroom grid: low..high on both axes.
int GridLow(int level) { return level == PlusMinus10 ? -10 : 0; }
int GridHigh(int level) { return level == PlusMinus10 ? 10 : level; }

// The classroom grid One page puts a picture on whose grid takes more than
// one page, and the picture on it: -10..10 for a picture in more than one
// quadrant, else the first of 0..20 and 0..25 on which its lines keep enough
// of the drawn ones.
int ClassroomLevel(const LineList& lines, LineList& onGrid) {
    const WorksheetLayout::Extent e = WorksheetLayout::PointsExtent(lines);
    if (!e.empty && ((e.xmin < 0 && e.xmax > 0) || (e.ymin < 0 && e.ymax > 0))) {
        onGrid = WorksheetLayout::OnClassroomGrid(lines, GridLow(PlusMinus10), GridHigh(PlusMinus10));
        return PlusMinus10;
    }
    for (const int n : {20, 25}) {
        const LineList moved = WorksheetLayout::MovedOntoGrid(lines, 0, n);
        onGrid = WorksheetLayout::SnappedOntoGrid(moved, 0, n);
        if (WorksheetLayout::Overlap(onGrid, moved, 0, n) >= MinOverlap) return n;
    }
    return 25;
}

// ------------------------------------------------------- colours and names

// "Line 3", or with its name "Line 3 (Left ear)": line k of the sheet's lines,
// the shown'th (0-based) of those with points, as the rows number them.
QString LineLabel(const Line& line, int shown, bool withName) {
    const QString label = WorksheetText::tr("Line %1").arg(shown + 1);
    if (!withName || line.Style.Name.isEmpty()) return label;
    return WorksheetText::tr("%1 (%2)").arg(label, line.Style.Name);
}

// "You should now be at (4, 7).", with the line's name where names go on the pupils' pages.
QString CheckText(const Layout& L, const WorksheetLayout::Row& row) {
    const QString& point = L.texts[std::size_t(row.line)][std::size_t(row.to - 1)];
    const Line& line = L.sheetLines[std::size_t(L.shownLine[std::size_t(row.line)])];
    if (!L.choices.namesOnSheet || line.Style.Name.isEmpty())
        return WorksheetText::tr("You should now be at %1.").arg(point);
    return WorksheetText::tr("You should now be at %1 (%2).").arg(point, line.Style.Name);
}

// A line coloured inside on the sheets: filled, closed and with a colour.
bool ColouredInside(const Line& line) { return line.Filled() && line.Style.Colour != LineColour::None; }

// The colouring instructions and the key's list of the named and coloured
// lines, wrapped to `width`.
void MakeNotes(Layout& L, double width) {
    const Choices& c = L.choices;
    int shown = 0;
    for (std::size_t k = 1; k < L.sheetLines.size(); ++k) {
        const Line& line = L.sheetLines[k];
        if (line.Count() == 0) continue;
        const QString colour = LineStyles::DisplayName(line.Style.Colour);
        if (c.colouring && ColouredInside(line))
            L.sheetNotes += WrapWords(WorksheetText::tr("Colour the inside of %1: %2")
                                          .arg(LineLabel(line, shown, c.namesOnSheet), colour),
                                      L.bodyText, width);
        QString entry;
        if (c.colouring && ColouredInside(line))
            entry = WorksheetText::tr("%1: colour the inside %2").arg(LineLabel(line, shown, true), colour);
        else if (c.keyInColour && line.Style.Colour != LineColour::None)
            entry = WorksheetText::tr("%1: %2").arg(LineLabel(line, shown, true), colour);
        else if (!line.Style.Name.isEmpty())
            entry = LineLabel(line, shown, true);
        if (!entry.isEmpty()) L.keyNotes += WrapWords(entry, L.bodyText, width);
        ++shown;
    }
}

// The rows' height of the notes.
double NotesHeight(const Layout& L, const QStringList& notes) { return double(notes.size()) * (L.bodyText.Height() + 2); }

void DrawNotes(QPainter& p, const Layout& L, const QStringList& notes, double top) {
    p.setFont(L.bodyText.font());
    p.setPen(Qt::black);
    double y = top;
    for (const QString& line : notes) {
        p.drawText(Dv(kMargin, y + L.bodyText.Ascent()), line);
        y += L.bodyText.Height() + 2;
    }
}

// ---------------------------------------------------------------- the grid

struct Axes {
    double ax = 0, ay = 0;      // where the y axis and the x axis are drawn
    bool yInside = false, xInside = false;
};

void DrawArrow(QPainter& p, QPointF tip, QPointF dir) {
    const QPointF n(-dir.y(), dir.x());
    QPolygonF head;
    head << Dv(tip) << Dv(tip - dir * 6.5 + n * 2.6) << Dv(tip - dir * 6.5 - n * 2.6);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

void DrawNumber(QPainter& p, const Text& t, const QString& s, QPointF anchor, Qt::Alignment align, bool backed) {
    const double w = t.Width(s), a = t.Ascent();
    const double h = a * 0.78;  // the digits' height
    double x = anchor.x(), top = anchor.y();
    if (align & Qt::AlignHCenter) x -= w / 2;
    else if (align & Qt::AlignRight) x -= w;
    if (align & Qt::AlignVCenter) top -= h / 2;
    else if (align & Qt::AlignBottom) top -= h;
    if (backed) p.fillRect(Dv(QRectF(x - 0.7, top - 0.6, w + 1.4, h + 1.2)), Qt::white);
    p.drawText(Dv(x, top + h), s);
}

// The grid's numbers: along its edges, out of the pupils' way (left and
// bottom, and right and top on a large grid), and small ones beside axes that
// run through the grid, only in cells no line of the picture passes through.
void DrawGridNumbers(QPainter& p, const Layout& L, const GridRange& t, QPointF topLeft, const Axes& a, bool endLeft,
                     bool endRight, bool endTop, bool endBottom) {
    const double cell = L.grid.cell;
    auto X = [&](double v) { return topLeft.x() + (v - t.xmin) * cell; };
    auto Y = [&](double v) { return topLeft.y() + (t.ymax - v) * cell; };
    const double left = X(t.xmin), right = X(t.xmax), top = Y(t.ymax), bottom = Y(t.ymin);
    const Numbering& n = L.numbering;
    p.setPen(Qt::black);
    p.setFont(L.numberText.font());
    // The y numbers at the corners move inwards, clear of the x numbers there.
    // A first quadrant's corner has one 0, below and left of it.
    const bool corner0 = t.xmin == 0 && t.ymin == 0;
    if (corner0)
        DrawNumber(p, L.numberText, QStringLiteral("0"), QPointF(left - kNumberGap, bottom + kNumberGap + 0.5),
                   Qt::AlignRight | Qt::AlignTop, false);
    for (int v = t.xmin; v <= t.xmax; ++v) {
        if (v % n.stepX != 0 || (v == 0 && corner0)) continue;
        const Qt::Alignment align = Qt::AlignHCenter;
        const double x = X(v);
        // The y axis's arrowheads stand where 0 would. Half a point further
        // down than the gap, as the y numbers stand out: clear of the x
        // axis's arrowhead where that axis runs along the bottom edge.
        if (!(v == 0 && endBottom))
            DrawNumber(p, L.numberText, NumberWord(v), QPointF(x, bottom + kNumberGap + 0.5), align | Qt::AlignTop, false);
        if (n.top && !(v == 0 && endTop))
            DrawNumber(p, L.numberText, NumberWord(v), QPointF(x, top - kNumberGap), align | Qt::AlignBottom, false);
    }
    for (int v = t.ymin; v <= t.ymax; ++v) {
        if (v % n.stepY != 0) continue;
        Qt::Alignment align = Qt::AlignVCenter;
        double y = Y(v);
        if (v == 0 && corner0) {
            // the corner's 0 stands for both edges; the right edge still has its own
            if (n.right && !endRight)
                DrawNumber(p, L.numberText, NumberWord(v), QPointF(right + kNumberGap + 0.5, y - 1.5),
                           Qt::AlignBottom | Qt::AlignLeft, false);
            continue;
        }
        if (v == t.ymin && v != t.ymax) {
            align = Qt::AlignBottom;
            y -= 1.5;
        } else if (v == t.ymax) {
            align = Qt::AlignTop;
            y += 1.5;
        }
        if (!(v == 0 && endLeft))
            DrawNumber(p, L.numberText, NumberWord(v), QPointF(left - kNumberGap - 0.5, y), align | Qt::AlignRight, false);
        if (n.right && !(v == 0 && endRight))
            DrawNumber(p, L.numberText, NumberWord(v), QPointF(right + kNumberGap + 0.5, y), align | Qt::AlignLeft, false);
    }

    // Beside the axes inside the grid: under the x axis and left of the y
    // axis, each in its own free cells, the origin's 0 below and left of it.
    p.setFont(L.axisNumberText.font());
    const bool xInside = t.ymin < 0 && 0 < t.ymax, yInside = t.xmin < 0 && 0 < t.xmax;
    if (xInside)
        for (int v = t.xmin + 1; v < t.xmax; ++v) {
            if (v % n.stepX != 0 || (v == 0 && yInside)) continue;
            const QString s = NumberWord(v);
            const double half = (L.axisNumberText.Width(s) / 2 + 1) / cell;
            if (!n.FreeUnderX(v - half, v + half, t)) continue;
            DrawNumber(p, L.axisNumberText, s, QPointF(X(v), a.ay + kNumberGap), Qt::AlignHCenter | Qt::AlignTop, false);
        }
    if (yInside)
        for (int v = t.ymin + 1; v < t.ymax; ++v) {
            if (v % n.stepY != 0 || (v == 0 && xInside)) continue;
            const QString s = NumberWord(v);
            const double wide = (L.axisNumberText.Width(s) + kNumberGap + 1) / cell;
            const double half = (L.axisNumberText.Ascent() * 0.5 + 1) / cell;
            if (!n.FreeLeftOfY(v - half, v + half, wide, t)) continue;
            DrawNumber(p, L.axisNumberText, s, QPointF(a.ax - kNumberGap - 0.5, Y(v)), Qt::AlignRight | Qt::AlignVCenter, false);
        }
    if (xInside && yInside) {
        const QString s = QStringLiteral("0");
        const double wide = (L.axisNumberText.Width(s) + kNumberGap + 1) / cell;
        if (n.FreeUnderX(-wide, 0, t) && n.FreeLeftOfY(-1, 0, wide, t))
            DrawNumber(p, L.axisNumberText, s, QPointF(a.ax - kNumberGap - 0.5, a.ay + kNumberGap),
                       Qt::AlignRight | Qt::AlignTop, false);
    }
}

void DrawGrid(QPainter& p, const Layout& L, const GridRange& t, QPointF topLeft) {
    const GridRange& whole = L.grid.range;
    const double cell = L.grid.cell;
    auto X = [&](double v) { return topLeft.x() + (v - t.xmin) * cell; };
    auto Y = [&](double v) { return topLeft.y() + (t.ymax - v) * cell; };
    const double left = X(t.xmin), right = X(t.xmax), top = Y(t.ymax), bottom = Y(t.ymin);

    // The strips this tile shares with its neighbours, lightly shaded.
    if (L.grid.Tiled()) {
        if (t.xmin > whole.xmin) p.fillRect(Dv(QRectF(left, top, cell, bottom - top)), kOverlap);
        if (t.xmax < whole.xmax) p.fillRect(Dv(QRectF(right - cell, top, cell, bottom - top)), kOverlap);
        if (t.ymax < whole.ymax) p.fillRect(Dv(QRectF(left, top, right - left, cell)), kOverlap);
        if (t.ymin > whole.ymin) p.fillRect(Dv(QRectF(left, bottom - cell, right - left, cell)), kOverlap);
    }

    // One line per unit; every fifth darker, for counting.
    QList<QLineF> minor, major;
    for (int v = t.xmin; v <= t.xmax; ++v)
        (v % 5 == 0 ? major : minor).append(QLineF(Dv(X(v), top), Dv(X(v), bottom)));
    for (int v = t.ymin; v <= t.ymax; ++v)
        (v % 5 == 0 ? major : minor).append(QLineF(Dv(left, Y(v)), Dv(right, Y(v))));
    p.setPen(Pen(kMinorLine, 0.35));
    p.drawLines(minor);
    p.setPen(Pen(kMajorLine, 0.6));
    p.drawLines(major);

    // The axes, or the grid's left and bottom edges where the range holds no zero.
    Axes a;
    a.yInside = t.xmin <= 0 && 0 <= t.xmax;
    a.xInside = t.ymin <= 0 && 0 <= t.ymax;
    a.ax = a.yInside ? X(0) : left;
    a.ay = a.xInside ? Y(0) : bottom;
    // Arrowheads and names where an axis ends: at the whole grid's edges, on
    // the axes themselves, or on the edge lines that stand for them on an
    // untiled grid; a tile's edge line is only a line of numbers.
    const bool tiled = L.grid.Tiled();
    const bool xArrows = a.xInside || !tiled, yArrows = a.yInside || !tiled;
    // The positive ends always carry one, with the axis's name; the negative
    // ends only where the grid goes below zero (not at a first quadrant's origin).
    const bool endLeft = xArrows && t.xmin == whole.xmin && whole.xmin < 0;
    const bool endRight = xArrows && t.xmax == whole.xmax;
    const bool endTop = yArrows && t.ymax == whole.ymax;
    const bool endBottom = yArrows && t.ymin == whole.ymin && whole.ymin < 0;
    p.setPen(Pen(Qt::black, 1.1));
    p.drawLine(Dv(left - (endLeft ? kArrow - 1 : 0), a.ay), Dv(right + (endRight ? kArrow - 1 : 0), a.ay));
    p.drawLine(Dv(a.ax, top - (endTop ? kArrow - 1 : 0)), Dv(a.ax, bottom + (endBottom ? kArrow - 1 : 0)));
    if (endRight) DrawArrow(p, QPointF(right + kArrow, a.ay), QPointF(1, 0));
    if (endLeft) DrawArrow(p, QPointF(left - kArrow, a.ay), QPointF(-1, 0));
    if (endTop) DrawArrow(p, QPointF(a.ax, top - kArrow), QPointF(0, -1));
    if (endBottom) DrawArrow(p, QPointF(a.ax, bottom + kArrow), QPointF(0, 1));
    p.setPen(Qt::black);
    p.setFont(L.axisName.font());
    if (endRight) {
        const double h = L.axisName.Ascent() * 0.55;
        p.drawText(Dv(right + kArrow + 2, a.ay + h / 2), QStringLiteral("x"));
    }
    if (endTop) {
        const double w = L.axisName.Width(QStringLiteral("y"));
        p.drawText(Dv(a.ax - w / 2, top - kArrow - 2.5), QStringLiteral("y"));
    }

    DrawGridNumbers(p, L, t, topLeft, a, endLeft, endRight, endTop, endBottom);
}

// The finished picture on a grid (or one tile of it).
void DrawPicture(QPainter& p, const Layout& L, const GridRange& t, QPointF topLeft) {
    const double cell = L.grid.cell;
    auto X = [&](double v) { return topLeft.x() + (v - t.xmin) * cell; };
    auto Y = [&](double v) { return topLeft.y() + (t.ymax - v) * cell; };
    const QRectF rect(X(t.xmin), Y(t.ymax), t.Width() * cell, t.Height() * cell);
    p.save();
    p.setClipRect(Dv(rect.adjusted(-2, -2, 2, 2)));
    p.setPen(Pen(Qt::black, 1.3, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QList<QPointF> dots;
    // Points far off the grid are beyond what a PDF can hold as a number:
    // each segment is cut where it leaves a box a little larger than the
    // clip, on its own line, so it runs off the side its point lies beyond.
    const QRectF box = Dv(rect.adjusted(-12, -12, 12, 12));
    QPolygonF poly;
    auto flush = [&] {
        if (poly.size() > 1) p.drawPolyline(poly);
        poly.clear();
    };
    const bool colours = L.choices.keyInColour;
    for (std::size_t k = 1; k < L.sheetLines.size(); ++k) {
        const Line& line = L.sheetLines[k];
        QPointF prev;
        // In colour, a line with a colour of its own is drawn in it.
        if (colours)
            p.setPen(Pen(line.Style.Colour != LineColour::None ? LineStyles::Rgb(line.Style.Colour) : QColor(Qt::black),
                         1.3, Qt::RoundCap));
        for (int j = 1; j <= line.Count(); ++j) {
            const QPointF pt = Dv(X(line.ValueX[std::size_t(j)]), Y(line.ValueY[std::size_t(j)]));
            if (box.contains(pt)) dots.append(pt);
            if (j > 1) {
                double x1 = prev.x(), y1 = prev.y(), x2 = pt.x(), y2 = pt.y();
                if (ClipSegmentToBox(x1, y1, x2, y2, box.left(), box.right(), box.top(), box.bottom())) {
                    const QPointF from(x1, y1), to(x2, y2);
                    if (poly.isEmpty() || poly.last() != from) {
                        flush();
                        poly << from;
                    }
                    poly << to;
                    if (to != pt) flush();  // it left the box
                } else {
                    flush();
                }
            }
            prev = pt;
        }
        flush();
    }
    DrawMarks(p, dots, 1.7, Qt::black);
    p.restore();
}

// The answer key's filled insides in their light colours, for under the grid lines.
void DrawFills(QPainter& p, const Layout& L, const GridRange& t, QPointF topLeft) {
    const double cell = L.grid.cell;
    auto X = [&](double v) { return topLeft.x() + (v - t.xmin) * cell; };
    auto Y = [&](double v) { return topLeft.y() + (t.ymax - v) * cell; };
    const QRectF rect(X(t.xmin), Y(t.ymax), t.Width() * cell, t.Height() * cell);
    p.save();
    p.setClipRect(Dv(rect));
    p.setPen(Qt::NoPen);
    for (std::size_t k = 1; k < L.sheetLines.size(); ++k) {
        const Line& line = L.sheetLines[k];
        if (!ColouredInside(line)) continue;
        QPolygonF polygon;
        for (int j = 1; j <= line.Count(); ++j) {
            const double x = line.ValueX[std::size_t(j)], y = line.ValueY[std::size_t(j)];
            // Far off the grid a point is beyond what a PDF holds: kept near it.
            polygon << Dv(std::clamp(X(x), rect.left() - 1000, rect.right() + 1000),
                          std::clamp(Y(y), rect.top() - 1000, rect.bottom() + 1000));
        }
        p.setBrush(LineStyles::FillRgb(line.Style.Colour));
        p.drawPolygon(polygon, Qt::OddEvenFill);
    }
    p.restore();
}

// ------------------------------------------------------------ page parts

void DrawFooter(QPainter& p, const Layout& L, const PageInfo& info, QSizeF page) {
    QString part;
    switch (info.part) {
        case Part::Worksheet: part = L.title; break;
        case Part::Key: part = WorksheetText::tr("Answer key"); break;
        case Part::Puzzle: part = WorksheetText::tr("%1: dot-to-dot").arg(L.title); break;
        case Part::PuzzleKey: part = WorksheetText::tr("Answer key: dot-to-dot"); break;
    }
    QString text = L.smallText.Elided(part, (page.width() - 2 * kMargin) * 0.7);
    if (info.of > 1) text = WorksheetText::tr("%1 \u2013 page %2 of %3").arg(text).arg(info.number).arg(info.of);
    p.setFont(L.smallText.font());
    p.setPen(kGrey);
    p.drawText(Dv((page.width() - L.smallText.Width(text)) / 2, page.height() - kFooterBase), text);
}

// "Name: ______   Date: ______" along the top of a pupil's page.
void DrawNameRow(QPainter& p, const Layout& L, double width) {
    const double base = kMargin + L.bodyText.Ascent();
    const QString name = WorksheetText::tr("Name:"), date = WorksheetText::tr("Date:");
    p.setFont(L.bodyText.font());
    p.setPen(Qt::black);
    const double dateLeft = kMargin + width * 0.64;
    p.drawText(Dv(kMargin, base), name);
    p.drawText(Dv(dateLeft, base), date);
    p.setPen(Pen(Qt::black, 0.6));
    p.drawLine(Dv(kMargin + L.bodyText.Width(name) + 5, base + 2), Dv(dateLeft - 14, base + 2));
    p.drawLine(Dv(dateLeft + L.bodyText.Width(date) + 5, base + 2), Dv(kMargin + width, base + 2));
}

// The top of a page: the name row (or, on a key, the sheet's title in small
// print) and the heading; returns where the text under the heading begins.
double DrawHeading(QPainter& p, const Layout& L, bool key, const QString& heading, double width,
                   double headingWidth = -1) {
    if (headingWidth < 0) headingWidth = width;
    if (key) {
        p.setFont(L.bodyText.font());
        p.setPen(kGrey);
        p.drawText(Dv(kMargin, kMargin + L.bodyText.Ascent()), L.bodyText.Elided(L.title, width));
    } else {
        DrawNameRow(p, L, width);
    }
    const double top = kMargin + L.bodyText.Height() + 10;
    p.setFont(L.titleText.font());
    p.setPen(Qt::black);
    p.drawText(Dv(kMargin, top + L.titleText.Ascent()), L.titleText.Elided(heading, headingWidth));
    return top + L.titleText.Height() + 4;
}

QString KeyHeading(const Layout& L) {
    return L.name.isEmpty() ? WorksheetText::tr("Answer key")
                            : WorksheetText::tr("Answer key: %1").arg(L.name);
}

QString TileLabel(const Layout& L, int tile) {
    const GridRange& t = L.grid.tiles[std::size_t(tile)];
    return WorksheetText::tr("Grid part %1 of %2: x from %3 to %4, y from %5 to %6")
        .arg(tile + 1)
        .arg(int(L.grid.tiles.size()))
        .arg(NumberWord(t.xmin), NumberWord(t.xmax), NumberWord(t.ymin), NumberWord(t.ymax));
}

// The map of a grid's parts: at the right of the heading, from the heading's
// top to the part's label, its squares as large as that allows (9 points at most).
double TitleTop(const Layout& L) { return kMargin + L.bodyText.Height() + 10; }
double MapSquare(const Layout& L) {
    const double room = L.headerBottom + kTileLabel - 2 - TitleTop(L);
    return std::min(9.0, (room - (L.grid.rows - 1) * 2.0) / L.grid.rows);
}
double MapWidth(const Layout& L) { return L.grid.Tiled() ? L.grid.columns * (MapSquare(L) + 2) + 10 : 0; }

// The map itself, this page's part filled.
void DrawTileMap(QPainter& p, const Layout& L, int tile, double right) {
    const double gap = 2, s = MapSquare(L);
    const double left = right - L.grid.columns * (s + gap) + gap;
    for (int r = 0; r < L.grid.rows; ++r)
        for (int c = 0; c < L.grid.columns; ++c) {
            const QRectF cell(left + c * (s + gap), TitleTop(L) + r * (s + gap), s, s);
            const bool here = r * L.grid.columns + c == tile;
            p.setPen(Pen(kGrey, 0.6));
            p.setBrush(here ? QBrush(kGrey) : QBrush(Qt::NoBrush));
            p.drawRect(Dv(cell));
        }
    p.setBrush(Qt::NoBrush);
}

// The key's line for the teacher: how hard the sheet is and how long it takes.
void DrawDifficulty(QPainter& p, const Layout& L, double y, double width) {
    p.setFont(L.bodyText.font());
    p.setPen(kGrey);
    p.drawText(Dv(kMargin, y + L.bodyText.Ascent()), L.bodyText.Elided(L.difficulty, width));
}

void DrawGridPage(QPainter& p, const Layout& L, const PageInfo& info, QSizeF page, bool key) {
    const double width = page.width() - 2 * kMargin;
    double y = DrawHeading(p, L, key, key ? KeyHeading(L) : L.title, width, width - MapWidth(L));
    if (!key) {
        p.setFont(L.bodyText.font());
        p.setPen(Qt::black);
        for (const QString& line : L.instruction) {
            p.drawText(Dv(kMargin, y + L.bodyText.Ascent()), line);
            y += L.bodyText.Height() + 1;
        }
    } else {
        DrawDifficulty(p, L, y, width - MapWidth(L));
    }
    if (L.grid.Tiled()) {
        const double top = L.headerBottom;
        p.setFont(L.headText.font());
        p.setPen(Qt::black);
        p.drawText(Dv(kMargin, top + L.headText.Ascent()), TileLabel(L, info.tile));
        DrawTileMap(p, L, info.tile, kMargin + width);
    }
    const QPointF at = L.gridTopLeft[info.landscape ? 1 : 0];
    const GridRange& tile = L.grid.tiles[std::size_t(info.tile)];
    if (key && L.choices.keyInColour) DrawFills(p, L, tile, at);
    DrawGrid(p, L, tile, at);
    if (key) DrawPicture(p, L, tile, at);
}

void DrawRows(QPainter& p, const Layout& L, const PageInfo& info) {
    GlyphRun points(L.rowGlyphs);
    const bool ticks = L.choices.ticks;
    const double x0 = kMargin + L.headColumn;
    const double lift = (kRowHeight - L.rowText.Height()) / 2 + L.rowText.Ascent();
    std::vector<QRectF> boxes;
    for (int r = info.rowFrom; r < info.rowTo; ++r) {
        const WorksheetLayout::Row& row = L.rows[std::size_t(r)];
        const double base = info.rowsTop + L.placed[std::size_t(r)].top + lift;
        const int line = row.line;
        if (row.check) {
            p.setPen(Qt::black);
            const QString words = L.stopText.Elided(CheckText(L, row), L.pointsWidth);
            DrawWith(p, L.stopGlyphs, L.stopText, words, x0, base);
            continue;
        }
        if (row.first) {
            p.setPen(Qt::black);
            DrawWith(p, L.boldGlyphs, L.rowBold,
                     LineLabel(L.sheetLines[std::size_t(L.shownLine[std::size_t(line)])], line, L.choices.namesOnSheet),
                     kMargin, base);
        }
        const auto& texts = L.texts[std::size_t(line)];
        const auto& widths = L.widths[std::size_t(line)];
        const int n = int(texts.size());
        double x = x0;
        for (int j = row.from; j < row.to; ++j) {
            points.Add(texts[std::size_t(j)], x, base);
            x += widths[std::size_t(j)];
            if (ticks) {
                boxes.emplace_back(x + kTickGap, base - kTickBox + 0.8, kTickBox, kTickBox);
                x += L.tick;
            }
            if (j + 1 < n) x = points.Add(L.arrowText, x, base);
        }
        p.setPen(Qt::black);
        points.Draw(p);
        if (row.stop) {
            if (row.to > row.from) x += kStopGap;
            DrawWith(p, L.stopGlyphs, L.stopText, L.stopWords, x, base);
        }
    }
    if (!boxes.empty()) {
        p.setPen(Pen(Qt::black, 0.6));
        p.setBrush(Qt::NoBrush);
        for (const QRectF& b : boxes) p.drawRect(Dv(b));
    }
}

void DrawRowsPage(QPainter& p, const Layout& L, QSizeF page, bool continued) {
    const double width = page.width() - 2 * kMargin;
    const QString name = WorksheetText::tr("Name:");
    const double base = kMargin + L.headText.Ascent();
    p.setFont(L.headText.font());
    p.setPen(Qt::black);
    const QString heading = continued ? WorksheetText::tr("%1 (continued)").arg(L.title)
                                      : WorksheetText::tr("%1: the lines to plot").arg(L.title);
    p.drawText(Dv(kMargin, base), L.headText.Elided(heading, width * 0.55));
    const double nameLeft = kMargin + width * 0.64;
    p.setFont(L.bodyText.font());
    p.drawText(Dv(nameLeft, base), name);
    p.setPen(Pen(Qt::black, 0.6));
    p.drawLine(Dv(nameLeft + L.bodyText.Width(name) + 5, base + 2), Dv(kMargin + width, base + 2));
}

// ------------------------------------------------------------ the puzzle

// Lines' starts: hollow rings, each with a dot in it where its line ends
// there too; drawn as layers of round marks (black, white, black).
void DrawStartMarks(QPainter& p, const QList<QPointF>& starts, const QList<QPointF>& loops, double radius) {
    const double ring = std::max(0.5, radius * 0.22);
    QList<QPointF> all = starts + loops;
    DrawMarks(p, all, radius, Qt::black);
    DrawMarks(p, all, radius - ring, Qt::white);
    DrawMarks(p, loops, radius * 0.32, Qt::black);
}
void DrawStartMark(QPainter& p, QPointF at, double radius, bool loop) {
    const QList<QPointF> one{Dv(at)};
    DrawStartMarks(p, loop ? QList<QPointF>() : one, loop ? one : QList<QPointF>(), radius);
}

QRectF PuzzleArea(const Layout& L, bool landscape) {
    const QSizeF page = L.PageSize(landscape);
    return QRectF(kMargin, L.puzzleHeaderBottom, page.width() - 2 * kMargin,
                  page.height() - kMargin - L.puzzleHeaderBottom);
}

void DrawPuzzlePage(QPainter& p, const Layout& L, QSizeF page, bool key) {
    const double width = page.width() - 2 * kMargin;
    double y = DrawHeading(p, L, key, key ? KeyHeading(L) : L.title, width);
    const auto& plan = L.puzzle;
    if (key) DrawDifficulty(p, L, y, width);
    if (!key) {
        p.setFont(L.bodyText.font());
        p.setPen(Qt::black);
        p.drawText(Dv(kMargin, y + L.bodyText.Ascent()), WorksheetText::tr("Join the dots in number order: 1, 2, 3 \u2026"));
        y += L.bodyText.Height() + 3;
        // The marks explained, each drawn beside its words.
        const double mid = y + L.bodyText.Height() / 2;
        const double mark = 4;
        double x = kMargin + mark;
        DrawStartMark(p, QPointF(x, mid), mark, false);
        x += mark + 5;
        const QString starts = WorksheetText::tr("a new line starts here: lift your pencil and start again");
        p.setFont(L.bodyText.font());
        p.setPen(Qt::black);
        p.drawText(Dv(x, y + L.bodyText.Ascent()), starts);
        if (L.anyLoop) {
            x += L.bodyText.Width(starts) + 18 + mark;
            DrawStartMark(p, QPointF(x, mid), mark, true);
            x += mark + 5;
            p.setFont(L.bodyText.font());
            p.setPen(Qt::black);
            p.drawText(Dv(x, y + L.bodyText.Ascent()), WorksheetText::tr("its line ends back here"));
        }
        if (!L.sharedExample.isEmpty()) {
            y += L.bodyText.Height() + 3;
            p.setFont(L.bodyText.font());
            p.setPen(Qt::black);
            p.drawText(Dv(kMargin, y + L.bodyText.Ascent()),
                       WorksheetText::tr("%1: one dot for each of these numbers; go through it each time").arg(L.sharedExample));
        }
    }
    if (!L.puzzleNotes.isEmpty()) {
        // Under the marks on the puzzle, under the teacher's line on its key.
        y += L.bodyText.Height() + 3;
        for (const QString& note : L.puzzleNotes) {
            p.setFont(L.bodyText.font());
            p.setPen(Qt::black);
            p.drawText(Dv(kMargin, y + L.bodyText.Ascent()), note);
            y += L.bodyText.Height() + 3;
        }
    }
    if (key) {
        p.setPen(Pen(QColor(40, 40, 40), 1.1, Qt::RoundCap));
        for (const auto& stroke : plan.strokes) {
            QPolygonF poly;
            for (int i : stroke) poly << Dv(plan.dots[std::size_t(i)].at);
            if (poly.size() > 1) p.drawPolyline(poly);
        }
    }
    // Dots, then the start marks over them, then the numbers.
    QList<QPointF> dots, starts, loops;
    for (const auto& d : plan.dots) (d.start ? (d.loop ? loops : starts) : dots).append(Dv(d.at));
    DrawMarks(p, dots, plan.dotRadius, Qt::black);
    DrawStartMarks(p, starts, loops, plan.startRadius);
    p.setPen(key ? kKeyNumber : QColor(Qt::black));
    for (const double font : WorksheetPuzzle::FontSteps) {
        QRawFont raw = L.numberGlyphs.Raw();
        raw.setPixelSize(font * kUnit);
        const double scale = font / WorksheetPuzzle::FontSteps[0];
        QList<quint32> glyphs;
        QList<QPointF> at;
        for (const auto& label : plan.labels) {
            if (label.font != font) continue;
            const double base = label.box.bottom() - L.numberMetrics.descent * font;
            const qsizetype first = at.size();
            // A blank after each number keeps neighbouring numbers apart as words
            // for whoever copies the text out of the PDF.
            L.numberGlyphs.Append(WorksheetPuzzle::LabelText(plan.dots[std::size_t(label.dot)]) + QLatin1Char(' '), 0, 0,
                                  glyphs, at);
            for (qsizetype i = first; i < at.size(); ++i) at[i] = Dv(label.box.left(), base) + at[i] * scale;
        }
        if (glyphs.isEmpty()) continue;
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions(at);
        p.drawGlyphRun(QPointF(0, 0), run);
    }
}

// ------------------------------------------------------------ the layout

// After every `checkpoints` points of the sheet, counted on across its lines,
// a row of its own with the point the pupil should have reached: a row is
// split there, and a line's STOP on a row of its own comes first.
void AddCheckRows(Layout& L) {
    const int every = L.choices.checkpoints;
    if (every <= 0) return;
    std::vector<WorksheetLayout::Row> out;
    std::optional<WorksheetLayout::Row> pending;
    auto flush = [&] {
        if (pending) out.push_back(*pending);
        pending.reset();
    };
    int count = 0;
    for (const WorksheetLayout::Row& row : L.rows) {
        if (row.to == row.from) {
            out.push_back(row);
            continue;
        }
        flush();
        bool first = row.first;
        for (int from = row.from; from < row.to;) {
            const int to = std::min(row.to, from + (every - count % every));
            WorksheetLayout::Row part = row;
            part.from = from;
            part.to = to;
            part.first = first;
            part.stop = row.stop && to == row.to;
            flush();
            out.push_back(part);
            count += to - from;
            first = false;
            from = to;
            if (count % every == 0) {
                WorksheetLayout::Row check;
                check.line = row.line;
                check.from = check.to = to;
                check.check = true;
                pending = check;
            }
        }
    }
    flush();
    L.rows = std::move(out);
}

void LayOutRows(Layout& L, double width) {
    const bool ticks = L.choices.ticks;
    L.arrowText = QStringLiteral(" \u2192 ");
    L.stopWords = WorksheetText::tr("STOP \u2014 lift your pencil");
    L.arrow = L.rowGlyphs.Width(L.arrowText);
    L.tick = kTickGap + kTickBox;
    // The heading column holds the widest "Line N".
    int shown = 0;
    for (std::size_t k = 1; k < L.sheetLines.size(); ++k)
        if (L.sheetLines[k].Count() > 0) ++shown;
    L.headColumn = WidthWith(L.boldGlyphs, L.rowBold, WorksheetText::tr("Line %1").arg(std::max(1, shown))) + 9;
    // With the names on the sheet, the widest "Line N (name)".
    if (L.choices.namesOnSheet) {
        int s = 0;
        for (std::size_t k = 1; k < L.sheetLines.size(); ++k)
            if (L.sheetLines[k].Count() > 0)
                L.headColumn = std::max(L.headColumn,
                                        WidthWith(L.boldGlyphs, L.rowBold, LineLabel(L.sheetLines[k], s++, true)) + 9);
    }

    // Each point's text once, its width the sum of its characters' advances.
    char buf[160];
    const Notation notation = SheetNotation(L.choices.notation);
    for (std::size_t k = 1; k < L.sheetLines.size(); ++k) {
        const Line& line = L.sheetLines[k];
        const int m = line.Count();
        if (m == 0) continue;
        L.shownLine.push_back(int(k));
        std::vector<QString> texts;
        std::vector<float> widths;
        texts.reserve(std::size_t(m));
        widths.reserve(std::size_t(m));
        for (int j = 1; j <= m; ++j) {
            const int n = SheetPointTo(buf, line.ValueX[std::size_t(j)], line.ValueY[std::size_t(j)], notation);
            double w = 0;
            for (int i = 0; i < n; ++i) w += L.rowGlyphs.Advance(buf[i]);
            texts.push_back(QString::fromLatin1(buf, n));
            widths.push_back(float(w));
        }
        L.texts.push_back(std::move(texts));
        L.widths.push_back(std::move(widths));
    }
    WorksheetLayout::RowMetrics m;
    m.arrow = L.arrow;
    m.tick = L.tick;
    m.stop = kStopGap + WidthWith(L.stopGlyphs, L.stopText, L.stopWords);
    m.width = width - L.headColumn;
    L.pointsWidth = m.width;
    L.rows = WorksheetLayout::WrapRows(L.widths, m, ticks);
    AddCheckRows(L);
}

// The grid's numbers: at least 9 points (10 on cells of 6 mm, 11 from 8 mm),
// on every line where they fit between their neighbours, else on every
// second, fifth or tenth; along the right and top edges too when the grid is
// more than 20 units across or up.
void NumberTheGrid(Layout& L) {
    const GridRange& r = L.grid.range;
    const double cell = L.grid.cell;
    const double size = cell + 1e-9 >= 8 * Mm ? 11 : cell + 1e-9 >= WorksheetLayout::GoodCell ? 10 : 9;
    L.numberText = Text(Face(size));
    L.axisNumberText = Text(Face(9));
    Numbering& n = L.numbering;
    n.range = r;
    double widest = 0;
    for (const int v : {r.xmin, r.xmax, r.ymin, r.ymax}) widest = std::max(widest, L.numberText.Width(NumberWord(v)));
    const double high = L.numberText.Ascent() * 0.78;
    auto step = [&](double need) {
        for (const int s : {1, 2, 5, 10})
            if (s * cell >= need) return s;
        return 10;
    };
    n.stepX = step(widest + 3);
    n.stepY = step(high + 3);
    n.right = r.Width() > 20;
    n.top = r.Height() > 20;

    // The cells along the axes that the picture's lines pass through or touch.
    n.underX.assign(std::size_t(std::max(0, r.Width())), 0);
    n.leftOfY.assign(std::size_t(std::max(0, r.Height())), {});
    auto mark = [](std::vector<char>& cells, int from, double lo, double hi) {
        const int c0 = std::max(from, int(std::ceil(lo)) - 1), c1 = std::min(from + int(cells.size()) - 1, int(std::floor(hi)));
        for (int c = c0; c <= c1; ++c) cells[std::size_t(c - from)] = 1;
    };
    for (std::size_t k = 1; k < L.sheetLines.size(); ++k) {
        const Line& line = L.sheetLines[k];
        for (int j = 1; j <= line.Count(); ++j) {
            // A line's lone point counts as a segment of no length.
            const int from = j > 1 ? j - 1 : j;
            if (j == 1 && line.Count() > 1) continue;
            const double ax = line.ValueX[std::size_t(from)], ay = line.ValueY[std::size_t(from)];
            const double bx = line.ValueX[std::size_t(j)], by = line.ValueY[std::size_t(j)];
            double x1 = ax, y1 = ay, x2 = bx, y2 = by;
            if (ClipSegmentToBox(x1, y1, x2, y2, r.xmin, r.xmax, -1, 0))
                mark(n.underX, r.xmin, std::min(x1, x2), std::max(x1, x2));
            for (int c = 0; c < Numbering::kLeftCells; ++c) {
                x1 = ax, y1 = ay, x2 = bx, y2 = by;
                if (!ClipSegmentToBox(x1, y1, x2, y2, -c - 1, -c, r.ymin, r.ymax)) continue;
                const int r0 = std::max(r.ymin, int(std::ceil(std::min(y1, y2))) - 1);
                const int r1 = std::min(r.ymax - 1, int(std::floor(std::max(y1, y2))));
                for (int row = r0; row <= r1; ++row) n.leftOfY[std::size_t(row - r.ymin)][std::size_t(c)] = 1;
            }
        }
    }
}

void LayOutGrid(Layout& L) {
    const int low = GridLow(L.level), high = GridHigh(L.level);
    const GridRange limit = L.level != 0 ? GridRange{low, high, low, high} : WorksheetLayout::AxisGrid(L.picture.axis);
    const GridRange range = L.choices.grid == GridChoice::Fit
                                ? WorksheetLayout::FitGrid(WorksheetLayout::PointsExtent(L.sheetLines), limit)
                                : limit;
    const QSizeF portrait = L.PageSize(false);
    const double width = portrait.width() - 2 * kMargin;

    // The header: name row, heading, instruction; a tile's label under it.
    QString words = WorksheetText::tr("Plot each point and join it to the next one as you go.") + QLatin1Char(' ') +
                    WorksheetText::tr("When you reach STOP, lift your pencil and start the next line at its first point.");
    if (L.choices.ticks) words += QLatin1Char(' ') + WorksheetText::tr("Tick each box when you have plotted its point.");
    // Whether the grid is tiled is known only after the header's height: a
    // tiled grid's pages say how the parts join, so their header is measured with it.
    const QString join = WorksheetText::tr("Join the grid parts first: lay each shaded strip over the same strip of the next part.");
    auto header = [&](bool tiled) {
        // A tiled grid's pages keep room at the right for the map of its parts.
        const double room = tiled ? width - (L.grid.columns * 11 + 10) : width;
        L.instruction = WrapWords(tiled ? words + QLatin1Char(' ') + join : words, L.bodyText, room);
        L.headerBottom = kMargin + L.bodyText.Height() + 10 + L.titleText.Height() + 4 +
                         double(L.instruction.size()) * (L.bodyText.Height() + 1) + 8;
    };
    header(false);

    auto room = [&](bool landscape) {
        const QSizeF page = L.PageSize(landscape);
        return QSizeF(page.width() - 2 * kMargin - kGutterLeft - kGutterRight,
                      page.height() - kMargin - L.headerBottom - kGutterTop - kGutterBottom);
    };
    const double rowsNeed = WorksheetLayout::RowsHeight(L.rows, kRowHeight, kBlockGap) + 12;
    L.grid = WorksheetLayout::PlanGrid(range, room(false), room(true), rowsNeed, kTileLabel);
    if (L.grid.Tiled()) {
        const double before = L.headerBottom;
        header(true);
        if (L.headerBottom > before)
            L.grid = WorksheetLayout::PlanGrid(range, room(false), room(true), rowsNeed, kTileLabel);
        if (!L.grid.Tiled()) header(false);
    }
    NumberTheGrid(L);

    // The grid's place, the same on every grid page and its key.
    int widestTile = 0, tallestTile = 0;
    for (const GridRange& t : L.grid.tiles) {
        widestTile = std::max(widestTile, t.Width());
        tallestTile = std::max(tallestTile, t.Height());
    }
    for (int o = 0; o < 2; ++o) {
        const QSizeF r = room(o == 1);
        const double w = widestTile * L.grid.cell;
        L.gridTopLeft[o] = QPointF(kMargin + kGutterLeft + std::max(0.0, (r.width() - w) / 2),
                                   L.headerBottom + (L.grid.Tiled() ? kTileLabel : 0) + kGutterTop);
    }
    const double gridBottom = L.gridTopLeft[0].y() + tallestTile * L.grid.cell;
    L.gridFirstRoom = 0;
    if (!L.grid.Tiled() && !L.grid.landscape) {
        const double free = portrait.height() - kMargin - (gridBottom + kGutterBottom + 12);
        if (free >= 2 * kRowHeight) L.gridFirstRoom = free;
    }
}

void LayOutPuzzle(Layout& L) {
    L.puzzleHeaderBottom = kMargin + L.bodyText.Height() + 10 + L.titleText.Height() + 4 +
                           2 * (L.bodyText.Height() + 3) + 8;
    // The orientation that draws the picture larger.
    const WorksheetLayout::Extent e = WorksheetLayout::PointsExtent(L.picture.lines);
    const double w = e.empty ? 1 : e.xmax - e.xmin, h = e.empty ? 1 : e.ymax - e.ymin;
    auto scale = [&](bool landscape) {
        const QRectF a = PuzzleArea(L, landscape);
        return std::min(w > 0 ? a.width() / w : 1e300, h > 0 ? a.height() / h : 1e300);
    };
    L.puzzleLandscape = scale(true) > scale(false) * 1.08;
    // The digits' measures per point of font size, from the glyphs the numbers are written with.
    WorksheetPuzzle::NumberMetrics& m = L.numberMetrics;
    const double size = WorksheetPuzzle::FontSteps[0];
    m.digit = L.numberGlyphs.Advance('0') / size;
    m.slash = L.numberGlyphs.Advance('/') / size;
    QRectF ink;
    const QList<quint32> digits = L.numberGlyphs.Raw().glyphIndexesForString(QStringLiteral("0123456789"));
    for (const quint32 g : digits) ink |= L.numberGlyphs.Raw().boundingRect(g);
    m.height = ink.height() / kUnit / size;
    m.descent = std::max(0.0, ink.bottom()) / kUnit / size;
    L.puzzle = WorksheetPuzzle::MakePlan(L.picture.lines, PuzzleArea(L, L.puzzleLandscape), m);
    for (const auto& d : L.puzzle.dots) {
        L.anyLoop = L.anyLoop || d.loop;
        if (d.numbers.size() > 1 && L.sharedExample.isEmpty()) L.sharedExample = WorksheetPuzzle::LabelText(d);
    }
    // The colour words: which numbers' shape is coloured inside, and how.
    if (L.choices.puzzleColours) {
        const double width = L.PageSize(L.puzzleLandscape).width() - 2 * kMargin;
        for (std::size_t i = 0; i < L.puzzle.strokeLine.size(); ++i) {
            const Line& line = L.picture.lines[std::size_t(L.puzzle.strokeLine[i])];
            if (!ColouredInside(line)) continue;
            const auto [first, last] = L.puzzle.strokeNumbers[i];
            L.puzzleNotes += WrapWords(WorksheetText::tr("Colour the inside of the shape %1 to %2: %3")
                                           .arg(first)
                                           .arg(last)
                                           .arg(LineStyles::DisplayName(line.Style.Colour)),
                                       L.bodyText, width);
        }
    }
    // A dot of several numbers is explained on a row of its own under the
    // marks; the colour words follow.
    const double extra = (L.sharedExample.isEmpty() ? 0 : L.bodyText.Height() + 3) +
                         double(L.puzzleNotes.size()) * (L.bodyText.Height() + 3);
    if (extra > 0) {
        L.puzzleHeaderBottom += extra;
        L.puzzle = WorksheetPuzzle::MakePlan(L.picture.lines, PuzzleArea(L, L.puzzleLandscape), m);
    }
}

void AddPages(Layout& L) {
    const Choices& c = L.choices;
    std::vector<PageInfo> sheet, key;
    if (c.worksheet || c.key) {
        for (int t = 0; t < int(L.grid.tiles.size()); ++t) {
            PageInfo info;
            info.part = Part::Worksheet;
            info.kind = Kind::Grid;
            info.landscape = L.grid.landscape;
            info.tile = t;
            sheet.push_back(info);
            info.part = Part::Key;
            key.push_back(info);
        }
    }
    if (c.worksheet) {
        const double rowsTop = kMargin + L.headText.Height() + 14;
        const double pageRoom = L.PageSize(false).height() - kMargin - rowsTop;
        const double firstRoom = L.gridFirstRoom;
        L.placed = WorksheetLayout::PlaceRows(L.rows, firstRoom, pageRoom, kRowHeight, kBlockGap);
        const double gridRowsTop = L.PageSize(false).height() - kMargin - firstRoom;
        for (std::size_t r = 0; r < L.rows.size(); ++r) {
            const int p = L.placed[r].page;
            const int index = p == 0 ? 0 : int(L.grid.tiles.size()) + p - 1;
            while (int(sheet.size()) <= index) {
                PageInfo info;
                info.part = Part::Worksheet;
                info.kind = Kind::Rows;
                info.rowsTop = rowsTop;
                info.rowFrom = info.rowTo = int(r);
                sheet.push_back(info);
            }
            PageInfo& page = sheet[std::size_t(index)];
            if (page.rowFrom == page.rowTo) {
                page.rowFrom = int(r);
                if (p == 0) page.rowsTop = gridRowsTop;
            }
            page.rowTo = int(r) + 1;
        }
        // The colouring instructions after the last row, or on a page of their own.
        if (!L.sheetNotes.isEmpty()) {
            const double need = kBlockGap + NotesHeight(L, L.sheetNotes);
            PageInfo* last = nullptr;
            double bottom = 0;
            if (!L.placed.empty()) {
                const int p = L.placed.back().page;
                last = &sheet[std::size_t(p == 0 ? 0 : int(L.grid.tiles.size()) + p - 1)];
                bottom = last->rowsTop + L.placed.back().top + kRowHeight;
            }
            if (last && bottom + need <= L.PageSize(last->landscape).height() - kMargin) {
                last->notesTop = bottom + kBlockGap;
            } else {
                PageInfo info;
                info.part = Part::Worksheet;
                info.kind = Kind::Rows;
                info.rowsTop = rowsTop;
                info.rowFrom = info.rowTo = int(L.rows.size());
                info.notesTop = rowsTop;
                sheet.push_back(info);
            }
        }
        for (std::size_t i = 0; i < sheet.size(); ++i) {
            sheet[i].number = int(i) + 1;
            sheet[i].of = int(sheet.size());
        }
        L.pages.insert(L.pages.end(), sheet.begin(), sheet.end());
    }
    if (c.key) {
        // The named and coloured lines under the last part of the picture, or
        // on a page of their own.
        if (!L.keyNotes.isEmpty() && !key.empty()) {
            PageInfo& last = key.back();
            const GridRange& tile = L.grid.tiles[std::size_t(last.tile)];
            const double bottom = L.gridTopLeft[last.landscape ? 1 : 0].y() + tile.Height() * L.grid.cell + kGutterBottom + 12;
            if (bottom + NotesHeight(L, L.keyNotes) <= L.PageSize(last.landscape).height() - kMargin) {
                last.notesTop = bottom;
            } else {
                PageInfo info;
                info.part = Part::Key;
                info.kind = Kind::Rows;
                key.push_back(info);
            }
        }
        for (std::size_t i = 0; i < key.size(); ++i) {
            key[i].number = int(i) + 1;
            key[i].of = int(key.size());
        }
        L.pages.insert(L.pages.end(), key.begin(), key.end());
    }
    for (const Part part : {Part::Puzzle, Part::PuzzleKey}) {
        if (!(part == Part::Puzzle ? c.puzzle : c.puzzleKey)) continue;
        PageInfo info;
        info.part = part;
        info.kind = Kind::Puzzle;
        info.landscape = L.puzzleLandscape;
        L.pages.push_back(info);
    }
}

}  // namespace

// ---------------------------------------------------------------- public

QString DefaultTitle() { return WorksheetText::tr("Mystery picture"); }

QString PaperWord(Paper paper) {
    switch (paper) {
        case Paper::A4: return QStringLiteral("a4");
        case Paper::Letter: return QStringLiteral("letter");
        case Paper::Locale: break;
    }
    return QStringLiteral("locale");
}

bool ParsePaper(const QString& word, Paper& paper) {
    for (const Paper p : {Paper::Locale, Paper::A4, Paper::Letter})
        if (word.compare(PaperWord(p), Qt::CaseInsensitive) == 0) {
            paper = p;
            return true;
        }
    return false;
}

QString GridWord(GridChoice grid) { return grid == GridChoice::Axis ? QStringLiteral("axis") : QStringLiteral("fit"); }

bool ParseGrid(const QString& word, GridChoice& grid) {
    for (const GridChoice g : {GridChoice::Fit, GridChoice::Axis})
        if (word.compare(GridWord(g), Qt::CaseInsensitive) == 0) {
            grid = g;
            return true;
        }
    return false;
}

QString LevelWord(int level) {
    if (level == OnePage) return QStringLiteral("page");
    if (level == PlusMinus10) return QStringLiteral("pm10");
    return level == 0 ? QStringLiteral("drawn") : QString::number(level);
}

bool ParseLevel(const QString& word, int& level) {
    if (word.compare(QLatin1String("page"), Qt::CaseInsensitive) == 0) {
        level = OnePage;
        return true;
    }
    if (word.compare(QLatin1String("drawn"), Qt::CaseInsensitive) == 0) {
        level = 0;
        return true;
    }
    for (const int n : Levels)
        if (word == QString::number(n)) {
            level = n;
            return true;
        }
    return false;
}

QString NotationWord(Notation notation) {
    switch (notation) {
        case Notation::English: return QStringLiteral("en");
        case Notation::German: return QStringLiteral("de");
        case Notation::French: return QStringLiteral("fr");
        case Notation::Language: break;
    }
    return QStringLiteral("language");
}

bool ParseNotation(const QString& word, Notation& notation) {
    for (const Notation n : {Notation::Language, Notation::English, Notation::German, Notation::French})
        if (word.trimmed().compare(NotationWord(n), Qt::CaseInsensitive) == 0) {
            notation = n;
            return true;
        }
    return false;
}

Notation SheetNotation(Notation notation) {
    if (notation != Notation::Language) return notation;
    // The translators name their language's notation, so the sheet's points
    // follow the language of its words, whatever the locale's number settings.
    const QString word = WorksheetText::tr("en", "the notation of points on the pupils' pages in this language: en, de or fr");
    Notation n = Notation::English;
    if (!ParseNotation(word, n) || n == Notation::Language) n = Notation::English;
    return n;
}

PointSigns SignsOf(Notation resolved) {
    switch (resolved) {
        case Notation::German: return {"(", " | ", ")", ','};
        case Notation::French: return {"(", " ; ", ")", ','};
        case Notation::English:
        case Notation::Language: break;
    }
    return {"(", ", ", ")", '.'};
}

namespace {
template <class Number>
int SheetNumberTo(char* buf, Number v, char decimal) {
    const int n = NumberTextTo(buf, v);
    if (decimal != '.')
        for (int i = 0; i < n; ++i)
            if (buf[i] == '.') buf[i] = decimal;
    return n;
}
int Append(char* buf, const char* text) {
    int n = 0;
    for (const char* c = text; *c; ++c) buf[n++] = *c;
    return n;
}
}  // namespace

int SheetPointTo(char* buf, float x, float y, Notation resolved) {
    const PointSigns signs = SignsOf(resolved);
    int n = Append(buf, signs.open);
    n += SheetNumberTo(buf + n, x, signs.decimal);
    n += Append(buf + n, signs.between);
    n += SheetNumberTo(buf + n, y, signs.decimal);
    n += Append(buf + n, signs.close);
    return n;
}

QString SheetNumber(double v, Notation notation) {
    char buf[400];
    return QString::fromLatin1(buf, SheetNumberTo(buf, v, SignsOf(SheetNotation(notation)).decimal));
}

QString SheetPoint(float x, float y, Notation notation) {
    char buf[160];
    return QString::fromLatin1(buf, SheetPointTo(buf, x, y, SheetNotation(notation)));
}

namespace {
struct PageWord {
    const char* word;
    bool Choices::* flag;
};
constexpr PageWord kPageWords[] = {{"worksheet", &Choices::worksheet},
                                   {"key", &Choices::key},
                                   {"puzzle", &Choices::puzzle},
                                   {"puzzle-key", &Choices::puzzleKey}};
}  // namespace

QString PagesWords(const Choices& choices) {
    QStringList words;
    for (const PageWord& w : kPageWords)
        if (choices.*(w.flag)) words << QString::fromLatin1(w.word);
    return words.join(QLatin1Char(','));
}

bool ParsePages(const QString& words, Choices& choices) {
    Choices out = choices;
    for (const PageWord& w : kPageWords) out.*(w.flag) = false;
    const QStringList list = words.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (list.isEmpty()) return false;
    for (const QString& item : list) {
        bool known = false;
        for (const PageWord& w : kPageWords)
            if (item.trimmed().compare(QLatin1String(w.word), Qt::CaseInsensitive) == 0) {
                out.*(w.flag) = true;
                known = true;
            }
        if (!known) return false;
    }
    choices = out;
    return true;
}

QPageSize PageSizeFor(const QLocale& locale) {
    // The countries that print on US Letter.
    switch (locale.territory()) {
        case QLocale::UnitedStates:
        case QLocale::Canada:
        case QLocale::Mexico:
        case QLocale::Philippines:
        case QLocale::Chile:
        case QLocale::Colombia:
        case QLocale::Venezuela:
        case QLocale::PuertoRico:
        case QLocale::Guatemala:
        case QLocale::CostaRica:
            return QPageSize(QPageSize::Letter);
        default:
            return QPageSize(QPageSize::A4);
    }
}

QPageSize PaperSize(Paper paper, const QLocale& locale) {
    switch (paper) {
        case Paper::A4: return QPageSize(QPageSize::A4);
        case Paper::Letter: return QPageSize(QPageSize::Letter);
        case Paper::Locale: break;
    }
    return PageSizeFor(locale);
}

QString TitleFromCaption(const QString& caption) {
    const QString prefix = QStringLiteral("Dotwise - ");
    if (caption.startsWith(prefix) && caption.size() > prefix.size()) return caption.mid(prefix.size());
    return WorksheetText::tr("Untitled");
}

QString PictureName(const QString& fileTitle) {
    QString name = fileTitle.trimmed();
    // The main window's title of a picture never saved, in English or in
    // the user's language.
    if (name == QLatin1String("Untitled") || name == WorksheetText::tr("Untitled")) return {};
    if (name.endsWith(QLatin1String(".crd"))) name.chop(4);
    return name;
}

namespace {
// The keys' line of how hard the sheet is; the designer shows it too.
QString DifficultyLine(const Layout& L) {
    const Difficulty d = DifficultyOf(L);
    const QString counts = WorksheetText::tr("%1 in %2", "points in lines")
                               .arg(WorksheetText::tr("%n point(s)", nullptr, d.points),
                                    WorksheetText::tr("%n line(s)", nullptr, d.lines));
    const QString where = d.firstQuadrant ? WorksheetText::tr("first quadrant")
                          : d.quadrants == 4 ? WorksheetText::tr("all four quadrants")
                                             : WorksheetText::tr("%n quadrant(s)", nullptr, d.quadrants);
    const int share = int(std::lround(d.decimals * 100));
    const QString decimals = d.decimals == 0 ? WorksheetText::tr("no decimals")
                                             : WorksheetText::tr("%1% with decimals").arg(std::max(1, share));
    QString text = counts + QStringLiteral(", ") + where + QStringLiteral(", ") + decimals;
    if (d.smallestGapMm > 0)
        text += QStringLiteral(", ") +
                WorksheetText::tr("smallest gap %1 mm").arg(SheetNumber(std::round(d.smallestGapMm * 10) / 10, L.choices.notation));
    return WorksheetText::tr("%1: about %2").arg(text, WorksheetText::tr("%n minute(s)", nullptr, d.minutes));
}
}  // namespace

std::shared_ptr<const Layout> MakeLayout(const Picture& picture, const Choices& choices, QString* error) {
    auto fail = [&](const QString& why) -> std::shared_ptr<const Layout> {
        if (error) *error = why;
        return nullptr;
    };
    if (LineCount(picture.lines) == 0) return fail(WorksheetText::tr("the picture has no lines"));
    if (!choices.worksheet && !choices.key && !choices.puzzle && !choices.puzzleKey)
        return fail(WorksheetText::tr("no page is chosen"));
    // A layout of the picture, or of its copy on a level's grid, with its
    // fonts and nothing laid out yet.
    auto start = [&](int level, LineList lines) {
        auto L = std::make_shared<Layout>();
        L->picture = picture;
        L->choices = choices;
        L->pageSize = PaperSize(choices.paper);
        L->title = choices.title.trimmed().isEmpty() ? DefaultTitle() : choices.title.trimmed();
        L->name = PictureName(picture.name);
        L->level = level;
        L->sheetLines = std::move(lines);

        L->titleText = Text(Face(20, true));
        L->headText = Text(Face(12, true));
        L->bodyText = Text(Face(11));
        L->smallText = Text(Face(8));
        L->rowText = Text(Face(11));
        L->rowBold = Text(Face(11, true));
        L->stopText = Text(Face(10, true));
        L->axisName = Text(Face(13, false, true));
        L->rowGlyphs = Glyphs(L->rowText.font());
        L->boldGlyphs = Glyphs(L->rowBold.font());
        L->stopGlyphs = Glyphs(L->stopText.font());
        L->numberGlyphs = Glyphs(Face(WorksheetPuzzle::FontSteps[0]));
        return L;
    };
    const double width = PaperSize(choices.paper).size(QPageSize::Point).width() - 2 * kMargin;

    std::shared_ptr<Layout> L;
    int level = choices.level;
    LineList onGrid;
    if (level == OnePage) {
        // As drawn when its grid, beside the pupils' rows, takes one page. A
        // sheet with those rows keeps what was laid out to find that out.
        auto drawn = start(0, picture.lines);
        LayOutRows(*drawn, width);
        LayOutGrid(*drawn);
        if (drawn->grid.tiles.size() > 1) level = ClassroomLevel(picture.lines, onGrid);
        else if (choices.worksheet) L = std::move(drawn);
        else level = 0;
    } else if (level != 0) {
        onGrid = WorksheetLayout::OnClassroomGrid(picture.lines, GridLow(level), GridHigh(level));
    }
    if (!L) {
        L = start(level, level == 0 ? picture.lines : std::move(onGrid));
        if (choices.worksheet) LayOutRows(*L, width);
        if (choices.worksheet || choices.key) LayOutGrid(*L);
    }
    MakeNotes(*L, width);
    if (choices.puzzle || choices.puzzleKey) LayOutPuzzle(*L);
    AddPages(*L);
    L->difficulty = DifficultyLine(*L);
    return L;
}

Difficulty DifficultyOf(const Layout& L) {
    Difficulty d;
    std::vector<std::pair<double, double>> at;
    bool quadrant[4] = {};
    int withDecimals = 0;
    for (std::size_t k = 1; k < L.sheetLines.size(); ++k) {
        const Line& line = L.sheetLines[k];
        if (line.Count() == 0) continue;
        ++d.lines;
        for (int j = 1; j <= line.Count(); ++j) {
            const double x = line.ValueX[std::size_t(j)], y = line.ValueY[std::size_t(j)];
            ++d.points;
            if (x < 0 || y < 0) d.firstQuadrant = false;
            if (x != 0 && y != 0) quadrant[(x > 0 ? 0 : 1) + (y > 0 ? 0 : 2)] = true;
            if (x != std::round(x) || y != std::round(y)) ++withDecimals;
            if (std::isfinite(x) && std::isfinite(y)) at.emplace_back(x, y);
        }
    }
    for (const bool q : quadrant) d.quadrants += q;
    d.decimals = d.points > 0 ? double(withDecimals) / d.points : 0;
    // The closest two places: sorted by x, each compared with those within
    // the best distance so far to its left.
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    double best = 1e300;
    for (std::size_t i = 1; i < at.size(); ++i)
        for (std::size_t j = i; j-- > 0;) {
            const double dx = at[i].first - at[j].first;
            if (dx >= best) break;
            best = std::min(best, std::hypot(dx, at[i].second - at[j].second));
        }
    const double mmPerUnit = L.grid.cell > 0 ? L.grid.cell / Mm : 0;
    d.smallestGapMm = best < 1e300 ? best * mmPerUnit : 0;
    d.minutes = (d.points * SecondsPerPoint + 59) / 60;
    return d;
}

QString DifficultyText(const Layout& L) { return L.difficulty; }

int SheetLevel(const Layout& layout) { return layout.level; }

QString FittedNote(const Layout& L) {
    if (L.choices.level != OnePage || L.level == 0) return {};
    return WorksheetText::tr("Fitted to %1 to %2 so that it fits one page; choose As drawn for the full grid")
        .arg(GridLow(L.level))
        .arg(GridHigh(L.level));
}

int PageCount(const Layout& layout) { return int(layout.pages.size()); }

Part PagePart(const Layout& layout, int page) { return layout.pages.at(std::size_t(page)).part; }

QPageLayout PageLayoutOf(const Layout& layout, int page) {
    const bool landscape = layout.pages.at(std::size_t(page)).landscape;
    return QPageLayout(layout.pageSize, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

void PaintPage(QPainter& p, const Layout& L, int page, const QRectF& target) {
    const PageInfo& info = L.pages.at(std::size_t(page));
    const QSizeF size = L.PageSize(info.landscape);
    p.save();
    // The page's points, kept square, centred in the target.
    const double s = std::min(target.width() / size.width(), target.height() / size.height()) / kUnit;
    p.translate(target.center() - QPointF(size.width(), size.height()) * kUnit * s / 2);
    p.scale(s, s);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    switch (info.kind) {
        case Kind::Grid:
            DrawGridPage(p, L, info, size, info.part == Part::Key);
            if (info.rowTo > info.rowFrom) DrawRows(p, L, info);
            break;
        case Kind::Rows:
            if (info.part == Part::Key) {
                // The key's list of the lines, on a page of its own.
                const double top = DrawHeading(p, L, true, KeyHeading(L), size.width() - 2 * kMargin);
                DrawNotes(p, L, L.keyNotes, top + 8);
                break;
            }
            DrawRowsPage(p, L, size, info.rowFrom > 0);
            DrawRows(p, L, info);
            break;
        case Kind::Puzzle: DrawPuzzlePage(p, L, size, info.part == Part::PuzzleKey); break;
    }
    if (info.notesTop > 0)
        DrawNotes(p, L, info.part == Part::Key ? L.keyNotes : L.sheetNotes, info.notesTop);
    DrawFooter(p, L, info, size);
    p.restore();
}

QImage PageImage(const Layout& layout, int page, int width) {
    const QSizeF size = layout.PageSize(layout.pages.at(std::size_t(page)).landscape);
    const int height = std::max(1, int(std::lround(width * size.height() / size.width())));
    QImage image(std::max(1, width), height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    PaintPage(p, layout, page, QRectF(0, 0, image.width(), image.height()));
    p.end();
    return image;
}

bool Paint(QPagedPaintDevice& device, const Layout& layout, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (layout.pages.empty()) return fail(WorksheetText::tr("there are no pages"));
    device.setPageLayout(PageLayoutOf(layout, 0));
    QPainter p;
    if (!p.begin(&device)) return fail(WorksheetText::tr("the pages could not be started"));
    for (int i = 0; i < PageCount(layout); ++i) {
        if (i > 0) {
            device.setPageLayout(PageLayoutOf(layout, i));
            if (!device.newPage()) return fail(WorksheetText::tr("a page could not be added"));
        }
        PaintPage(p, layout, i, QRectF(0, 0, device.width(), device.height()));
    }
    if (!p.end()) return fail(WorksheetText::tr("the pages could not be finished"));
    return true;
}

bool WritePdf(QIODevice* device, const Picture& picture, const Choices& choices, QString* error) {
    if (!device) {
        if (error) *error = WorksheetText::tr("no output");
        return false;
    }
    const std::shared_ptr<const Layout> layout = MakeLayout(picture, choices, error);
    if (!layout) return false;
    QPdfWriter writer(device);
    writer.setResolution(int(72 * kUnit));
    writer.setTitle(layout->title);
    writer.setCreator(QStringLiteral("Dotwise"));
    return Paint(writer, *layout, error);
}

QByteArray PdfBytes(const Picture& picture, const Choices& choices, QString* error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!WritePdf(&buffer, picture, choices, error)) return {};
    buffer.close();
    return bytes;
}

std::vector<PlotRow> PlotRows(const Layout& L) {
    std::vector<PlotRow> out;
    for (int page = 0; page < PageCount(L); ++page) {
        const PageInfo& info = L.pages[std::size_t(page)];
        for (int r = info.rowFrom; r < info.rowTo; ++r) {
            const WorksheetLayout::Row& row = L.rows[std::size_t(r)];
            PlotRow pr;
            pr.page = page;
            if (row.first)
                pr.heading = LineLabel(L.sheetLines[std::size_t(L.shownLine[std::size_t(row.line)])], row.line,
                                       L.choices.namesOnSheet);
            if (row.check) pr.check = CheckText(L, row);
            for (int j = row.from; j < row.to; ++j) pr.points << L.texts[std::size_t(row.line)][std::size_t(j)];
            pr.continues = row.to < int(L.texts[std::size_t(row.line)].size());
            pr.stop = row.stop;
            out.push_back(pr);
        }
    }
    return out;
}

const LineList& SheetLines(const Layout& layout) { return layout.sheetLines; }

GridInfo Grid(const Layout& L) {
    const GridRange& r = L.grid.range;
    return GridInfo{r.xmin, r.xmax, r.ymin, r.ymax, L.grid.cell / Mm, L.grid.landscape, int(L.grid.tiles.size())};
}

Notes NotesOf(const Layout& L) { return Notes{L.sheetNotes, L.keyNotes, L.puzzleNotes}; }

std::vector<PuzzleBox> PuzzleBoxes(const Layout& L) {
    std::vector<PuzzleBox> out;
    for (const auto& l : L.puzzle.labels) out.push_back(PuzzleBox{l.box, L.puzzle.dots[std::size_t(l.dot)].number});
    for (const auto& d : L.puzzle.dots) out.push_back(PuzzleBox{WorksheetPuzzle::DotBox(L.puzzle, d), 0});
    return out;
}

}  // namespace Worksheet
