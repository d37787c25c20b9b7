#pragma once
// The printable worksheet, made from one picture and the worksheet dialog's
// choices: the pupil's sheet (a readable grid, on several pages when it must
// be, and the plotting rows, line by line, with STOP between lines), its answer
// key, a numbered dot-to-dot puzzle and the puzzle's answer page.
//
// A plain function of (picture, choices): no globals and no widgets, so it can
// run on any thread, and the pages can be painted on any paged device (a PDF
// writer, a printer) or into an image for a preview.

#include "model/PictureModel.h"

#include <QByteArray>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <memory>

class QIODevice;
class QPagedPaintDevice;
class QPainter;

namespace Worksheet {

enum class Paper { Locale, A4, Letter };
enum class GridChoice { Fit, Axis };  // fit to the picture, or the whole axis range
enum class Part { Worksheet, Key, Puzzle, PuzzleKey };
// How the pupils' pages write a point: the decimal sign and what stands
// between the two numbers. Language: the notation of the sheet's language.
enum class Notation { Language, English, German, French };

// The most points between two check lines.
constexpr int MaxCheckpoints = 999;

// The longest heading a sheet takes, in characters.
constexpr int MaxTitleLength = 120;

// The first-quadrant levels: every point in 1..N-1 on a grid of 0..N.
constexpr int Levels[] = {10, 15, 20, 25};
// One page: as drawn when that fits one page at the smallest readable cell,
// otherwise the picture on a classroom grid that does: -10..10 for a picture
// in more than one quadrant, else the first of 0..20 and 0..25 on which its
// lines keep at least MinOverlap of the drawn ones (else 0..25).
constexpr int OnePage = -1;
// The grid -10..10, as One page chooses it.
constexpr int PlusMinus10 = -10;
constexpr double MinOverlap = 0.9;

struct Choices {
    QString title;                  // the sheet's heading; empty: DefaultTitle()
    Paper paper = Paper::Locale;
    GridChoice grid = GridChoice::Fit;
    int level = OnePage;            // OnePage; 0: as drawn; otherwise one of Levels
    bool worksheet = true, key = true, puzzle = true, puzzleKey = true;  // the pages to include
    bool ticks = false;             // a tick box after every point
    int checkpoints = 0;            // a check line after every this many points; 0 for none
    Notation notation = Notation::Language;
    // Colours and names of the lines: the colouring instructions after the
    // rows, the lines' names on the pupils' pages (a name may give the
    // picture away), the answer key in colour, the colour words on the puzzle.
    bool colouring = false, namesOnSheet = false, keyInColour = true, puzzleColours = false;
    bool operator==(const Choices&) const = default;
};

struct Picture {
    QString name;                   // the picture's own name, shown on the answer keys only
    AxisTexts axis;                 // the axis box texts as they stand
    LineList lines = EmptyLines();  // lines 1..N with their points
};

// "Mystery picture", in the user's language.
QString DefaultTitle();

// The words the settings file and a command line use for the choices:
// paper "locale", "a4", "letter"; grid "fit", "axis"; level "page",
// "drawn", "10", "15", "20", "25"; pages "worksheet,key,puzzle,puzzle-key" (any of them, in
// any order). The parsers return false and leave the choice as it was for
// anything else.
QString PaperWord(Paper paper);
bool ParsePaper(const QString& word, Paper& paper);
QString GridWord(GridChoice grid);
bool ParseGrid(const QString& word, GridChoice& grid);
QString LevelWord(int level);
bool ParseLevel(const QString& word, int& level);
QString PagesWords(const Choices& choices);
bool ParsePages(const QString& words, Choices& choices);
// Notation: "language", "en", "de", "fr".
QString NotationWord(Notation notation);
bool ParseNotation(const QString& word, Notation& notation);

// The notation that Language stands for: the one of the language the
// program's words are in now (German, French, else English); any other
// notation as it is.
Notation SheetNotation(Notation notation);
// A number and a point as the pupils' pages write them: "2.5" and
// "(2.5, 1.5)" in English, "2,5" and "(2,5 | 1,5)" in German, "2,5" and
// "(2,5 ; 1,5)" in French. The notation is resolved with SheetNotation.
QString SheetNumber(double v, Notation notation);
QString SheetPoint(float x, float y, Notation notation);
// The same into buf (at least 160 bytes, not terminated); returns the length.
int SheetPointTo(char* buf, float x, float y, Notation resolved);
// What a resolved notation writes a point with: around it, between its two
// numbers, and the decimal sign.
struct PointSigns {
    const char* open;
    const char* between;
    const char* close;
    char decimal;
};
PointSigns SignsOf(Notation resolved);

// A4, or US Letter where the locale's country prints on Letter paper.
QPageSize PageSizeFor(const QLocale& locale);
// The paper of a choice; "from the locale" asks `locale`.
QPageSize PaperSize(Paper paper, const QLocale& locale = QLocale());

// The document's title from a main window caption "Dotwise - name", or "Untitled".
QString TitleFromCaption(const QString& caption);
// The picture's name as the answer key shows it: the file title without ".crd";
// empty for a picture that was never saved ("Untitled").
QString PictureName(const QString& fileTitle);

// The pages of one worksheet, laid out once: what painting any page needs.
class Layout;
// Lays out the pages of the picture for the choices; null with a reason when
// there is nothing to put on them (no lines, or no page chosen).
std::shared_ptr<const Layout> MakeLayout(const Picture& picture, const Choices& choices, QString* error = nullptr);

// The level the sheet is made at: the one chosen, or what One page chose
// (0 as drawn, one of Levels, or PlusMinus10).
int SheetLevel(const Layout& layout);
// What the preview says when One page moved the picture onto a classroom
// grid ("Fitted to -10 to 10 so that it fits one page; ..."); empty otherwise.
QString FittedNote(const Layout& layout);

// How hard the sheet is and how long it takes, from the lines it shows:
// points and lines, the quadrants used, the share of points with decimals,
// the smallest distance between two points at different places on the
// grid page, and the time to plot at about SecondsPerPoint a point.
constexpr int SecondsPerPoint = 20;
struct Difficulty {
    int points = 0, lines = 0;
    bool firstQuadrant = true;  // every point in it (its axes included)
    int quadrants = 0;          // the quadrants points lie in, off the axes
    double decimals = 0;        // the share of points with a decimal, 0..1
    double smallestGapMm = 0;   // 0 when no two points lie apart
    int minutes = 0;            // rounded up
};
Difficulty DifficultyOf(const Layout& layout);
// "42 points in 5 lines, first quadrant, no decimals, smallest gap 6 mm: about 14 minutes"
QString DifficultyText(const Layout& layout);

int PageCount(const Layout& layout);
Part PagePart(const Layout& layout, int page);
QPageLayout PageLayoutOf(const Layout& layout, int page);  // size and orientation, no margins
// Paints page `page` (0-based) into `target`, a rectangle of the painter's
// device with the page's proportions.
void PaintPage(QPainter& painter, const Layout& layout, int page, const QRectF& target);
// The page as an image `width` pixels wide, on white.
QImage PageImage(const Layout& layout, int page, int width);

// Paints every page on a paged device (a PDF writer, a printer), setting each
// page's size and orientation; false with a reason when it fails.
bool Paint(QPagedPaintDevice& device, const Layout& layout, QString* error = nullptr);
// The worksheet as a PDF on the device; false with a reason when it cannot be made.
bool WritePdf(QIODevice* device, const Picture& picture, const Choices& choices, QString* error = nullptr);
// The worksheet as PDF bytes (empty when it cannot be made).
QByteArray PdfBytes(const Picture& picture, const Choices& choices, QString* error = nullptr);

// What the tests and the benchmarks look into: the sheet's plan.
struct PlotRow {
    int page = 0;           // 0-based page of the document
    QString heading;        // "Line 1" on a line's first row, else empty
    QStringList points;     // "(3, 4)", ... in the listing's order, in the sheet's notation
    bool continues = false; // ends with an arrow: the line goes on in the next row
    bool stop = false;      // ends with "STOP — lift your pencil"
    QString check;          // a check line, "You should now be at (4, 7).", alone on its row
};
std::vector<PlotRow> PlotRows(const Layout& layout);
// The colouring instructions of the pupils' pages, of the answer key and of
// the puzzle page, each wrapped to the page's width, in order.
struct Notes {
    QStringList sheet, key, puzzle;
};
Notes NotesOf(const Layout& layout);
// The lines the worksheet and its key show: the picture's, or the level's copy.
const LineList& SheetLines(const Layout& layout);
struct GridInfo {
    int xmin, xmax, ymin, ymax;  // the whole grid's range
    double cellMm;               // the printed cell size
    bool landscape;
    int tiles;
};
GridInfo Grid(const Layout& layout);
struct PuzzleBox {
    QRectF box;   // in points on the puzzle page
    int number;   // the number, or 0 for a dot's mark
};
// The puzzle's number boxes and dot boxes; empty when no puzzle is included.
std::vector<PuzzleBox> PuzzleBoxes(const Layout& layout);

}  // namespace Worksheet
