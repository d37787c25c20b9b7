/*
 * Turns a command line into text, PDF, HTML, picture or coordinate files without opening a window,
 * and gives back an exit status. Main readies the toolkit and calls Run, which parses the
 * arguments; Read then checks them into a Plan of one shared Request and one Job per input. A
 * mistake in the command line is thrown as Usage and ends the run before a file is made, while a
 * problem with one file is kept in its Job and the others go on. RunPlan settles the output names
 * first, then runs the jobs on a thread pool, where they share the request, a memory gate and a
 * Report that keeps their lines on standard error apart. A single file for standard output takes a
 * shorter path without pool, gate or progress line.
 */
#include "app/CommandLine.h"

#include "app/CommandLine_Jobs.h"
#include "app/NamedFile.h"
#include "app/Translations.h"
#include "document/CoordinateDocument.h"
#include "document/FileIObas.h"
#include "model/ClassroomGrid.h"
#include "model/CoordinateMapping.h"
#include "model/NumberText.h"
#include "picture/PictureFile.h"
#include "platform/AtomicFile.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace CommandLine {

namespace {

// Opens the problem lines on standard error. Run also puts it in place of the program's name when
// the argument list is empty, since the parser takes the first entry for that name and not for an
// argument.
const QByteArray kProgram = "dotwise";

// The toolkit's own options for the window, with one dash or two: they
// leave the command line alone.
const char* const kWindowOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qmljsdebugger", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "reverse", "session", "display", "geometry", "style", "stylesheet",
    "widgetcount", "dialogs", "fontengine", "nograb", "dograb", "sync"};

// The name comes without its dashes, which Wanted has cut off. It is taken by value because a part
// after "=" is cut away before the comparison: "platform=xcb" is looked up as "platform". The
// match is exact, letter case included.
bool IsWindowOption(QByteArray name) {
    const qsizetype equals = name.indexOf('=');
    if (equals >= 0) name.truncate(equals);
    for (const char* o : kWindowOptions)
        if (name == o) return true;
    return false;
}

// ---- The options -----------------------------------------------------------------

struct Options {
    // Where an option has a short and a long name, the long one stands last: Dashed takes the last
    // name when a message has to name the option.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, CommandLineText::tr("Shows this help.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               CommandLineText::tr("Shows the program's version.")};
    QCommandLineOption force{QStringLiteral("force"), CommandLineText::tr("Replaces files that are there already.")};

    QCommandLineOption text{QStringLiteral("export-text"),
                            CommandLineText::tr("The plotting instruction of each document as a text file, as Export, "
                                           "Send Coordinates to a Text File writes it."),
                            QStringLiteral("OUT")};
    QCommandLineOption worksheet{QStringLiteral("export-worksheet"),
                                 CommandLineText::tr("The PDF worksheet of each document."), QStringLiteral("OUT")};
    QCommandLineOption activity{QStringLiteral("export-activity"),
                                CommandLineText::tr("The activity page of each document: one HTML file that pupils "
                                                    "plot the picture on in a browser, each point checked."),
                                QStringLiteral("OUT")};
    QCommandLineOption image{QStringLiteral("export-image"),
                             CommandLineText::tr("Each document's picture as PNG or SVG, chosen by OUT's ending "
                                            "(.png, .svg) or --format for a folder."),
                             QStringLiteral("OUT")};
    // Unlike the four exports, this one is declared without a value: it is a plain flag, and OUT
    // is the last of the positional arguments. Read therefore finds the output of --dots in
    // another way than that of the other commands.
    QCommandLineOption dots{QStringLiteral("dots"),
                            CommandLineText::tr("A coordinate document of dots traced from each picture: the last "
                                           "argument is OUT, the ones before it the pictures.")};

    QCommandLineOption title{QStringLiteral("title"),
                             CommandLineText::tr("Worksheet: the heading of the pupils' pages (default: Mystery "
                                            "picture)."),
                             QStringLiteral("TEXT")};
    QCommandLineOption paper{QStringLiteral("paper"),
                             CommandLineText::tr("Worksheet: a4, letter, or locale (the paper of the language "
                                            "settings; the default)."),
                             QStringLiteral("PAPER")};
    QCommandLineOption grid{QStringLiteral("grid"),
                            CommandLineText::tr("Worksheet: fit (the grid fitted to the picture; the default) or axis "
                                           "(the whole axis range)."),
                            QStringLiteral("GRID")};
    QCommandLineOption level{QStringLiteral("level"),
                             CommandLineText::tr("Worksheet: page (one page: as drawn when that fits, else on a classroom "
                                                 "grid that does; the default), drawn, or 10, 15, 20, 25 for a "
                                                 "first-quadrant copy in 0 to that number."),
                             QStringLiteral("LEVEL")};
    QCommandLineOption pages{QStringLiteral("pages"),
                             CommandLineText::tr("Worksheet: the pages, any of worksheet,key,puzzle,puzzle-key (default: "
                                            "all four)."),
                             QStringLiteral("LIST")};
    QCommandLineOption ticks{QStringLiteral("ticks"), CommandLineText::tr("Worksheet: a tick box after every point.")};
    QCommandLineOption checkpoints{QStringLiteral("checkpoints"),
                                   CommandLineText::tr("Worksheet: after every N points a line on the pupils' pages "
                                                       "with the point they should have reached; 0 for none (the "
                                                       "default)."),
                                   QStringLiteral("N")};
    QCommandLineOption notation{QStringLiteral("notation"),
                                CommandLineText::tr("Worksheet: how the pupils' pages write a point: en (2.5, 1.5), de "
                                                    "(2,5 | 1,5) or fr (2,5 ; 1,5); the default is the language's."),
                                QStringLiteral("NOTATION")};
    QCommandLineOption colouring{QStringLiteral("colouring"),
                                 CommandLineText::tr("Worksheet: after the rows, which lines to colour inside and how.")};
    QCommandLineOption namesOnSheet{QStringLiteral("names-on-sheet"),
                                    CommandLineText::tr("Worksheet: the lines' names on the pupils' pages too.")};
    QCommandLineOption keyInColour{QStringLiteral("key-in-colour"),
                                   CommandLineText::tr("Worksheet: on (the default) for the answer key's lines in their "
                                                       "colours, off for black and white."),
                                   QStringLiteral("ON|OFF")};
    QCommandLineOption puzzleColours{QStringLiteral("puzzle-colours"),
                                     CommandLineText::tr("Worksheet: the colour words on the puzzle.")};

    QCommandLineOption scale{QStringLiteral("scale"),
                             CommandLineText::tr("Image: PNG pixels per pixel of the grid surface (default 1)."),
                             QStringLiteral("N")};
    QCommandLineOption width{QStringLiteral("width"), CommandLineText::tr("Image: the PNG's width in pixels."),
                             QStringLiteral("PX")};
    QCommandLineOption noGrid{QStringLiteral("no-grid"), CommandLineText::tr("Image: without the grid lines and axes.")};
    QCommandLineOption noNumbers{QStringLiteral("no-numbers"), CommandLineText::tr("Image: without the axes' numbers.")};
    QCommandLineOption noPicture{QStringLiteral("no-picture"),
                                 CommandLineText::tr("Image: without the background picture kept beside the document.")};
    QCommandLineOption transparent{QStringLiteral("transparent"),
                                   CommandLineText::tr("Image: no background colour behind the drawing.")};
    QCommandLineOption colours{QStringLiteral("colours"),
                               CommandLineText::tr("Image: the lines in their colours and the filled ones coloured "
                                                   "inside, as View, Show Line Colours draws them.")};
    QCommandLineOption format{QStringLiteral("format"),
                              CommandLineText::tr("Image: png (the default) or svg, for an OUT folder."),
                              QStringLiteral("FORMAT")};

    QCommandLineOption prepare{QStringLiteral("prepare"),
                               CommandLineText::tr("Dots: line (Line Draw; the default), edge (Edge Draw) or copy "
                                              "(Exact Copy, traced along its edges), with the picture "
                                              "manipulator's first settings."),
                               QStringLiteral("HOW")};
    QCommandLineOption points{QStringLiteral("points"),
                              CommandLineText::tr("Dots: the number of points in all at the most, 10 to 2000 (default "
                                                  "100 on a classroom grid, 150 on others)."),
                              QStringLiteral("N")};
    QCommandLineOption source{QStringLiteral("source"),
                              CommandLineText::tr("Dots: what is traced: subject (the subject's outline; the default), "
                                                  "marked (the marked pixels of the picture prepared with --prepare) or "
                                                  "edges (the edges of a photo)."),
                              QStringLiteral("WHAT")};
    QCommandLineOption place{QStringLiteral("place"),
                             CommandLineText::tr("Dots: fit (the lines fitted into the axis, a unit from its edges; the "
                                                 "default) or hand-over (where Use this Background Picture puts the "
                                                 "picture)."),
                             QStringLiteral("HOW")};
    QCommandLineOption rect{QStringLiteral("rect"),
                            CommandLineText::tr("Dots: the rectangle a photo's subject lies in, in the picture's pixels "
                                                "as shown (default: the picture less 5% on each side)."),
                            QStringLiteral("X,Y,W,H")};
    QCommandLineOption trace{QStringLiteral("trace"),
                             CommandLineText::tr("Dots: outline (the outlines of the shapes; the default) or centre (the "
                                            "centre lines of thin strokes)."),
                             QStringLiteral("HOW")};
    QCommandLineOption axis{QStringLiteral("axis"),
                            CommandLineText::tr("Dots: the axis range as whole numbers, minimums -100 to 0, maximums 0 "
                                           "to 100 (default -50,50,-50,50)."),
                            QStringLiteral("XMIN,XMAX,YMIN,YMAX")};
    QCommandLineOption tolerance{QStringLiteral("tolerance"),
                                 CommandLineText::tr("Dots: 0 one decimal place, 1 nearest half, 2 nearest whole number "
                                                "(the default)."),
                                 QStringLiteral("T")};
    // The help text takes its numbers from FirstGridSize, the same constant Read falls back on, so
    // the default that is shown and the default that is used cannot drift apart.
    QCommandLineOption gridSize{QStringLiteral("grid-size"),
                                CommandLineText::tr("Dots and image: the grid surface's size in pixels (default: the "
                                               "main window's first, %1x%2).")
                                    .arg(FirstGridSize.width())
                                    .arg(FirstGridSize.height()),
                                QStringLiteral("WxH")};

    // Makes the options known to the parser. One that is declared above but left out of this list
    // is refused as unknown when a user gives it. The order here is also the order in which the
    // help lists them.
    void AddTo(QCommandLineParser& parser) const {
        for (const QCommandLineOption* o :
             {&help, &version, &text, &worksheet, &activity, &image, &dots, &force, &title, &paper, &grid, &level, &pages, &ticks, &checkpoints, &notation,
              &colouring, &namesOnSheet, &keyInColour, &puzzleColours,
              &scale, &width, &noGrid, &noNumbers, &noPicture, &transparent, &colours, &format, &source, &place, &rect,
              &prepare, &points, &trace, &axis, &tolerance, &gridSize})
            parser.addOption(*o);
    }
};

// A command line that is not understood: the one line that says why.
struct Usage {
    // One translated phrase without program name or line end: Run adds both, together with the
    // hint at --help.
    QString why;
};

// Gives the spelling for messages: the names "h" and "help" become "--help".
QString Dashed(const QCommandLineOption& o) { return QStringLiteral("--") + o.names().constLast(); }

// A number above 0 to three significant digits, rounded up: a scale said to
// be the least one that is taken.
QString RoundedUp(double v) {
    // The step is one unit of the third significant digit. For 0.0012345 the logarithm's floor is
    // -3, so the step is 0.00001; 123.45 steps are rounded up to 124, which gives 0.00124.
    // Rounding to the nearest could name 0.00123, a scale that the check which prints this number
    // would itself refuse. The value must be above 0, as the logarithm needs.
    const double step = std::pow(10.0, std::floor(std::log10(v)) - 2);
    return QString::number(std::ceil(v / step) * step, 'g', 3);
}

// A whole number in lo..hi, or a usage problem naming the option.
int WholeNumber(const QString& text, const QCommandLineOption& o, int lo, int hi) {
    bool ok = false;
    // Empty text, text that is no number and a number too large for an int all clear ok, so they
    // end in the same message as a number outside the range.
    const int v = text.toInt(&ok);
    // The user's text is filled in last: a "%1" typed into it would otherwise be taken for a place
    // that a later arg() has to fill.
    if (!ok || v < lo || v > hi)
        throw Usage{CommandLineText::tr("%1 wants a whole number from %2 to %3, not '%4'").arg(Dashed(o)).arg(lo).arg(hi).arg(text)};
    return v;
}

// The value of an option that takes one of a few words, in any letter case,
// or the usage problem wrong (with %1 for the value given).
template <typename T>
T Word(const QCommandLineParser& parser, const QCommandLineOption& o,
       std::initializer_list<std::pair<QLatin1String, T>> words, const QString& wrong) {
    // The value is compared in lower case, so the words in the table must be in lower case too:
    // "SVG" finds "svg". The message shows the value as it was typed. The caller asks only when
    // the option is set; without it the Request's own default stays.
    const QString value = parser.value(o);
    const QString lower = value.toLower();
    for (const auto& [word, meaning] : words)
        if (lower == word) return meaning;
    throw Usage{wrong.arg(value)};
}

// The argument as the toolkit reads it, and its bytes.
struct Argument {
    // What the parser works on and what messages show. Decoding can lose something, so the bytes
    // beside it remain the name that opens the file.
    QString text;
    QByteArray bytes;
};

// The bytes of an argument the parser hands back as text: its own when the
// text reads back as them, otherwise those of the next argument not yet
// taken that reads as the same text (a name in bytes that are no UTF-8).
class ArgumentBytes {
public:
    // Keeps a reference, not a copy: the list has to outlive this object and must not change while
    // it is in use.
    explicit ArgumentBytes(const std::vector<Argument>& arguments) : m_arguments(arguments) {}
    // Each call can use up an entry, so the answer depends on the calls before it. Two names with
    // different bytes that decode to the same text are handed out one after the other, in the
    // order of the command line.
    QByteArray Of(const QString& text) {
        // On a system that uses UTF-8, a lone byte E9 decodes to the replacement character, which
        // encodes as EF BF BD. That differs from the argument's own bytes, so the search below
        // gives back E9. A name that survives the round trip needs no search, as its encoded form
        // is already right.
        const QByteArray encoded = QFile::encodeName(text);
        for (std::size_t i = 0; i < m_arguments.size(); ++i)
            if (!m_taken.count(i) && m_arguments[i].text == text && m_arguments[i].bytes != encoded) {
                m_taken.insert(i);
                return m_arguments[i].bytes;
            }
        // Also the answer for a text that is no argument by itself, such as the value in
        // "--export-text=OUT", where the argument holds the option's name as well.
        return encoded;
    }

private:
    const std::vector<Argument>& m_arguments;
    // Indexes of the entries already handed out, so that a second input with the same text gets
    // the next entry's bytes and not the first one's again.
    std::set<std::size_t> m_taken;
};

// One file to make.
struct Job {
    // Kept as bytes because a file name need not be valid text. The output, in contrast, is text,
    // which is why Read checks that OUT survives the encoding.
    QByteArray input;     // the input's name, in bytes
    QString shownInput;   // as messages name it
    QString output;       // the file to write
    // CheckOutputs can fill this before the jobs start. RunJob then leaves the job alone, and it
    // is reported like one that failed while running.
    QString error;        // why it was not written
    // Set once the bytes have reached their place. RunPlan counts the failed files by this flag
    // and not by the error text.
    bool written = false;
};

// Read fills it in whole. After that the request stays as it is, so the threads can read it
// without a lock; what changes during the run is each job's error and written.
struct Plan {
    Request request;
    QString output;  // as given
    // Never true together with standardOutput, since one needs a name that ends in "/" and the
    // other the name "-". With both false there is exactly one job, and its output is OUT itself.
    bool folder = false;
    bool standardOutput = false;  // OUT is "-": the one file goes to standard output
    std::vector<Job> jobs;
    QString doneWord;  // "worksheets" and the like, for the last progress line
};

// Used for the names inside an OUT folder. For a picture it depends on svg, so Read must have
// settled the format before it asks. A command without a case here would give files with no
// ending.
QString Extension(const Request& r) {
    switch (r.command) {
        case Command::Text: return QStringLiteral(".txt");
        case Command::Worksheet: return QStringLiteral(".pdf");
        case Command::Activity: return QStringLiteral(".html");
        case Command::Image: return r.svg ? QStringLiteral(".svg") : QStringLiteral(".png");
        case Command::Dots: return QStringLiteral(".crd");
    }
    return {};
}

// "100 worksheets" and the like, for the last progress line.
QString DoneText(const Request& r, int n) {
    // The count is that of the files written, not of the files given. tr() also picks the singular
    // or plural form by it.
    switch (r.command) {
        case Command::Text: return CommandLineText::tr("%n text file(s)", nullptr, n);
        case Command::Worksheet: return CommandLineText::tr("%n worksheet(s)", nullptr, n);
        case Command::Activity: return CommandLineText::tr("%n activity page(s)", nullptr, n);
        case Command::Image: return CommandLineText::tr("%n picture(s)", nullptr, n);
        case Command::Dots: return CommandLineText::tr("%n coordinate file(s)", nullptr, n);
    }
    return {};
}

// Reads the command line into a plan, or throws Usage. help and version
// are answered by the caller.
Plan Read(const Options& o, const QCommandLineParser& parser, ArgumentBytes& bytes) {
    // The order matters: the command is found first, because it decides which options are allowed,
    // which choices are read and where OUT stands. The first problem found is thrown, so one run
    // names one mistake. The disk is asked just once, whether OUT is a folder; the inputs are not
    // opened.
    Plan plan;
    Request& r = plan.request;

    // One command.
    const std::pair<const QCommandLineOption*, Command> commands[] = {
        {&o.text, Command::Text},   {&o.worksheet, Command::Worksheet}, {&o.activity, Command::Activity},
        {&o.image, Command::Image}, {&o.dots, Command::Dots}};
    // Counts different commands, not how often one is given, so a repeated export passes here and
    // is caught by the loop after the two checks.
    int given = 0;
    for (const auto& [option, command] : commands)
        if (parser.isSet(*option)) {
            ++given;
            r.command = command;
        }
    const QString oneOf =
        CommandLineText::tr("--export-text, --export-worksheet, --export-activity, --export-image or --dots");
    if (given == 0) throw Usage{CommandLineText::tr("no command: give one of ") + oneOf};
    if (given > 1) throw Usage{CommandLineText::tr("one command at a time: ") + oneOf};
    // value() would quietly take the last of several OUT names. Giving --dots twice changes
    // nothing, as it carries no value.
    for (const auto& [option, command] : commands)
        if (command != Command::Dots && parser.values(*option).size() > 1)
            throw Usage{Dashed(*option) + CommandLineText::tr(" is given more than once")};

    // Each option belongs to the commands it is named for; the activity page
    // takes the worksheet's title, level and notation.
    const struct {
        std::vector<Command> commands;
        // The command named in the message when an option is out of place. With --dots, a --title
        // is answered with "--title goes with --export-worksheet", although the activity page
        // takes it too.
        const char* owner;
        std::vector<const QCommandLineOption*> options;
    } belongs[] = {
        {{Command::Worksheet, Command::Activity}, "--export-worksheet", {&o.title, &o.level, &o.notation}},
        {{Command::Worksheet},
         "--export-worksheet",
         {&o.paper, &o.grid, &o.pages, &o.ticks, &o.checkpoints, &o.colouring, &o.namesOnSheet, &o.keyInColour,
          &o.puzzleColours}},
        {{Command::Image},
         "--export-image",
         {&o.scale, &o.width, &o.noGrid, &o.noNumbers, &o.noPicture, &o.transparent, &o.colours, &o.format}},
        {{Command::Dots}, "--dots", {&o.prepare, &o.points, &o.trace, &o.axis, &o.tolerance, &o.source, &o.place, &o.rect}},
    };
    for (const auto& b : belongs) {
        // A row that lists the chosen command is passed over; in the others, a single option that
        // is set is already a mistake. Refusing it tells the user that it would have had no
        // effect.
        if (std::find(b.commands.begin(), b.commands.end(), r.command) != b.commands.end()) continue;
        for (const QCommandLineOption* option : b.options)
            if (parser.isSet(*option))
                throw Usage{CommandLineText::tr("%1 goes with %2").arg(Dashed(*option), QLatin1String(b.owner))};
    }
    // Stands apart from the table because two commands share this option and the message names
    // both, while a row has room for one owner.
    if (parser.isSet(o.gridSize) && r.command != Command::Image && r.command != Command::Dots)
        throw Usage{CommandLineText::tr("--grid-size goes with --export-image or --dots")};
    // The options that take a value, apart from the commands. The parser accepts a repeated option
    // and value() returns the last, so a new option with a value belongs in this list as well.
    // Flags are left out, since setting one twice means the same as once.
    for (const QCommandLineOption* option : {&o.title, &o.paper, &o.grid, &o.level, &o.pages, &o.checkpoints, &o.notation, &o.keyInColour,
                                             &o.scale, &o.width,
                                             &o.format, &o.prepare, &o.points, &o.trace, &o.axis, &o.tolerance,
                                             &o.gridSize, &o.source, &o.place, &o.rect})
        if (parser.values(*option).size() > 1) throw Usage{Dashed(*option) + CommandLineText::tr(" is given more than once")};

    r.force = parser.isSet(o.force);

    // The command's choices.
    if (r.command == Command::Worksheet || r.command == Command::Activity) {
        // Both commands are read into the worksheet's choices, so the words and limits are the
        // same for them. The activity page's copies are taken further down and must stay behind
        // the parsing of title, level and notation.
        Worksheet::Choices& c = r.sheet;
        if (parser.isSet(o.title)) {
            // Trimmed before it is measured, so spaces at the ends do not count towards the limit.
            // The length is in UTF-16 units: a character outside the basic plane counts as two.
            c.title = parser.value(o.title).trimmed();
            if (c.title.size() > Worksheet::MaxTitleLength)
                throw Usage{CommandLineText::tr("--title takes at most %1 characters").arg(Worksheet::MaxTitleLength)};
        }
        // The Parse functions put the result straight into the choices and tell by their return
        // value whether the word was known. The isSet test comes first so that an option not given
        // leaves the default untouched.
        if (parser.isSet(o.paper) && !Worksheet::ParsePaper(parser.value(o.paper), c.paper))
            throw Usage{CommandLineText::tr("--paper is a4, letter or locale, not '%1'").arg(parser.value(o.paper))};
        if (parser.isSet(o.grid) && !Worksheet::ParseGrid(parser.value(o.grid), c.grid))
            throw Usage{CommandLineText::tr("--grid is fit or axis, not '%1'").arg(parser.value(o.grid))};
        if (parser.isSet(o.level) && !Worksheet::ParseLevel(parser.value(o.level), c.level))
            throw Usage{CommandLineText::tr("--level is page, drawn, 10, 15, 20 or 25, not '%1'").arg(parser.value(o.level))};
        // An empty entry is refused before the list is parsed: "worksheet,,key" splits into three
        // parts with an empty one in the middle, and "key," or an empty value has one too.
        if (parser.isSet(o.pages) && (parser.value(o.pages).split(QLatin1Char(',')).contains(QString()) ||
                                      !Worksheet::ParsePages(parser.value(o.pages), c)))
            throw Usage{CommandLineText::tr("--pages is a list of worksheet, key, puzzle and puzzle-key, not '%1'")
                            .arg(parser.value(o.pages))};
        c.ticks = parser.isSet(o.ticks);
        if (parser.isSet(o.checkpoints))
            c.checkpoints = WholeNumber(parser.value(o.checkpoints), o.checkpoints, 0, Worksheet::MaxCheckpoints);
        // Only the three notations: the language's is what leaving it out gives.
        if (parser.isSet(o.notation) && (!Worksheet::ParseNotation(parser.value(o.notation), c.notation) ||
                                         c.notation == Worksheet::Notation::Language))
            throw Usage{CommandLineText::tr("--notation is en, de or fr, not '%1'").arg(parser.value(o.notation))};
        r.activity.title = c.title;
        // The activity page's first level is as drawn; One page is the worksheet's.
        r.activity.level = parser.isSet(o.level) ? c.level : 0;
        r.activity.notation = c.notation;
        c.colouring = parser.isSet(o.colouring);
        c.namesOnSheet = parser.isSet(o.namesOnSheet);
        c.puzzleColours = parser.isSet(o.puzzleColours);
        if (parser.isSet(o.keyInColour))
            c.keyInColour = Word<bool>(parser, o.keyInColour, {{QLatin1String("on"), true}, {QLatin1String("off"), false}},
                                       CommandLineText::tr("--key-in-colour is on or off, not '%1'"));
    }
    if (r.command == Command::Image || r.command == Command::Dots) {
        // Set before the picture's options are read, because the limits of --scale and the meaning
        // of --width are worked out from this size.
        r.gridSize = FirstGridSize;
        if (parser.isSet(o.gridSize)) {
            // Splits at a small "x" only: "800x600" gives two parts, "800X600" one, which is
            // refused. The lower bound of twice the margin plus one leaves at least one pixel
            // between the margins on each axis.
            const QStringList wh = parser.value(o.gridSize).split(QLatin1Char('x'));
            if (wh.size() != 2)
                throw Usage{CommandLineText::tr("--grid-size is a width and a height, such as 800x600, not '%1'")
                                .arg(parser.value(o.gridSize))};
            r.gridSize = QSize(WholeNumber(wh[0], o.gridSize, 2 * GridMargin + 1, ImageExport::MaxSide),
                               WholeNumber(wh[1], o.gridSize, 2 * GridMargin + 1, ImageExport::MaxSide));
        }
    }
    if (r.command == Command::Image) {
        ImageExport::Options& image = r.image;
        if (parser.isSet(o.scale) && parser.isSet(o.width)) throw Usage{CommandLineText::tr("give --scale or --width, not both")};
        if (parser.isSet(o.scale)) {
            bool ok = false;
            const double s = parser.value(o.scale).toDouble(&ok);
            // Written as "not above 0" so that NaN is refused as well: it parses as a number, but
            // each comparison with it is false, and a test for "0 or less" would let it through.
            if (!ok || !(s > 0) || s > 64)
                throw Usage{CommandLineText::tr("--scale wants a number above 0 and at most 64, not '%1'").arg(parser.value(o.scale))};
            // A picture of the grid smaller than one pixel across is no picture.
            const QSize inside = r.gridSize - QSize(2 * GridBorder, 2 * GridBorder);
            // The shorter side decides, as it is the first to shrink below a pixel. With 500 by
            // 400 pixels inside the border the least scale is 1/400, or 0.0025; at 0.002 the
            // height would be 0.8 of a pixel.
            const double least = 1.0 / std::min(inside.width(), inside.height());
            if (s < least)
                throw Usage{CommandLineText::tr("--scale %1 makes the picture smaller than one pixel: this grid takes at "
                                                "least %2")
                                .arg(parser.value(o.scale), RoundedUp(least))};
            image.scale = s;
        }
        // A width is turned into a scale, so the export knows just one measure: 2000 pixels for a
        // grid 500 wide inside its border give 4. The division is done in double, since whole
        // numbers would turn each reduction into 0.
        if (parser.isSet(o.width))
            image.scale = double(WholeNumber(parser.value(o.width), o.width, 1, ImageExport::MaxSide)) /
                          (r.gridSize.width() - 2 * GridBorder);
        image.grid = !parser.isSet(o.noGrid);
        image.numbers = !parser.isSet(o.noNumbers);
        image.picture = !parser.isSet(o.noPicture);
        image.transparent = parser.isSet(o.transparent);
        image.colours = parser.isSet(o.colours);
        // Holds for a folder and for standard output. For a single named file the ending of OUT
        // has the last word further down, and a --format that contradicts it is refused there.
        if (parser.isSet(o.format))
            r.svg = Word<bool>(parser, o.format, {{QLatin1String("png"), false}, {QLatin1String("svg"), true}},
                               CommandLineText::tr("--format is png or svg, not '%1'"));
    }
    if (r.command == Command::Dots) {
        if (parser.isSet(o.prepare))
            r.prepare = Word<Prepare>(parser, o.prepare,
                                      {{QLatin1String("line"), Prepare::Line},
                                       {QLatin1String("edge"), Prepare::Edge},
                                       {QLatin1String("copy"), Prepare::Copy}},
                                      CommandLineText::tr("--prepare is line, edge or copy, not '%1'"));
        if (parser.isSet(o.points))
            r.trace.points = WholeNumber(parser.value(o.points), o.points, mdlTrace::MinDraftPoints, mdlTrace::MaxDraftPoints);
        // Both spellings of the word lead to the same shape; the message names just one of them.
        if (parser.isSet(o.trace))
            r.trace.shape = Word<mdlTrace::Shape>(parser, o.trace,
                                                  {{QLatin1String("outline"), mdlTrace::Shape::Outline},
                                                   {QLatin1String("centre"), mdlTrace::Shape::Centre},
                                                   {QLatin1String("center"), mdlTrace::Shape::Centre}},
                                                  CommandLineText::tr("--trace is outline or centre, not '%1'"));
        if (parser.isSet(o.axis)) {
            const QStringList v = parser.value(o.axis).split(QLatin1Char(','));
            if (v.size() != 4)
                throw Usage{CommandLineText::tr("--axis is four whole numbers XMIN,XMAX,YMIN,YMAX, not '%1'").arg(parser.value(o.axis))};
            // The bounds keep 0 inside the axis, since a minimum is at most 0 and a maximum at
            // least 0. The check that follows can therefore fail only where both ends are 0, as in
            // "0,0,-10,10".
            const int xmin = WholeNumber(v[0].trimmed(), o.axis, -100, 0), xmax = WholeNumber(v[1].trimmed(), o.axis, 0, 100);
            const int ymin = WholeNumber(v[2].trimmed(), o.axis, -100, 0), ymax = WholeNumber(v[3].trimmed(), o.axis, 0, 100);
            if (xmax <= xmin || ymax <= ymin) throw Usage{CommandLineText::tr("--axis needs each maximum above its minimum")};
            // The axis is kept as number text, not as numbers. It has to be filled in before the
            // number of points is chosen, which depends on whether this axis is a classroom grid.
            r.axis.Xmin = NumberText(double(xmin));
            r.axis.Xmax = NumberText(double(xmax));
            r.axis.Ymin = NumberText(double(ymin));
            r.axis.Ymax = NumberText(double(ymax));
        }
        // The range 0 to 2 is checked before the conversion, so narrowing to 16 bits loses
        // nothing.
        if (parser.isSet(o.tolerance)) r.tolerance = int16_t(WholeNumber(parser.value(o.tolerance), o.tolerance, 0, 2));
        // What is traced: the subject, unless --prepare asks for a drawing.
        r.trace.source = mdlTrace::Source::Subject;
        // --source and --prepare settle each other. With neither, the subject is traced; --prepare
        // copy alone means edges, and line or edge alone means marked pixels. --source edges alone
        // brings the exact copy with it, and --source subject together with --prepare is refused,
        // as its outline is not taken from a prepared picture.
        if (parser.isSet(o.source)) {
            r.trace.source = Word<mdlTrace::Source>(parser, o.source,
                                                    {{QLatin1String("subject"), mdlTrace::Source::Subject},
                                                     {QLatin1String("marked"), mdlTrace::Source::Marked},
                                                     {QLatin1String("edges"), mdlTrace::Source::Edges}},
                                                    CommandLineText::tr("--source is subject, marked or edges, not '%1'"));
            if (r.trace.source == mdlTrace::Source::Subject && parser.isSet(o.prepare))
                throw Usage{CommandLineText::tr("--prepare goes with --source marked or edges")};
            if (r.trace.source == mdlTrace::Source::Edges && !parser.isSet(o.prepare)) r.prepare = Prepare::Copy;
        } else if (parser.isSet(o.prepare)) {
            r.trace.source = r.prepare == Prepare::Copy ? mdlTrace::Source::Edges : mdlTrace::Source::Marked;
        }
        // Has to follow the choice of the source, which --prepare can change even without
        // --source. Width and height start at 1, so the rectangle is not empty; whether it fits
        // the picture is not known here, since no picture has been opened.
        if (parser.isSet(o.rect)) {
            if (r.trace.source != mdlTrace::Source::Subject)
                throw Usage{CommandLineText::tr("--rect goes with --source subject")};
            const QStringList v = parser.value(o.rect).split(QLatin1Char(','));
            if (v.size() != 4)
                throw Usage{CommandLineText::tr("--rect is four whole numbers X,Y,W,H, not '%1'").arg(parser.value(o.rect))};
            const int x = WholeNumber(v[0].trimmed(), o.rect, 0, ImageExport::MaxSide);
            const int y = WholeNumber(v[1].trimmed(), o.rect, 0, ImageExport::MaxSide);
            const int w = WholeNumber(v[2].trimmed(), o.rect, 1, ImageExport::MaxSide);
            const int h = WholeNumber(v[3].trimmed(), o.rect, 1, ImageExport::MaxSide);
            r.trace.rect = QRect(x, y, w, h);
        }
        r.placing = mdlTrace::Placing::Fit;
        if (parser.isSet(o.place))
            r.placing = Word<mdlTrace::Placing>(parser, o.place,
                                                {{QLatin1String("fit"), mdlTrace::Placing::Fit},
                                                 {QLatin1String("hand-over"), mdlTrace::Placing::HandOver}},
                                                CommandLineText::tr("--place is fit or hand-over, not '%1'"));
        // A classroom grid gets the classroom's number of points.
        if (!parser.isSet(o.points) && ClassroomGrid::OfAxis(r.axis)) r.trace.points = mdlTrace::ClassroomDraftPoints;
        // Taken once for the whole run, so all the documents of a batch carry the same date even
        // when the work goes on past midnight.
        r.dateText = CoordinateDocument::DateText(QDate::currentDate(), CoordinateDocument::SystemDateSeparator());
    }

    // The output and the inputs.
    QStringList inputs = parser.positionalArguments();
    QString output;
    // The last name is OUT and is taken off the list, so what remains are the pictures. At least
    // two names are needed: with one alone, it could not be told which of the two it is.
    if (r.command == Command::Dots) {
        if (inputs.size() < 2) throw Usage{CommandLineText::tr("--dots wants one picture or more, then OUT")};
        output = inputs.takeLast();
    } else {
        for (const auto& [option, command] : commands)
            if (command == r.command) output = parser.value(*option);
        if (inputs.isEmpty()) throw Usage{CommandLineText::tr("no coordinate file to export")};
    }
    if (output.isEmpty()) throw Usage{CommandLineText::tr("OUT is empty")};
    // A folder that is there, named without its "/", is that folder, as cp
    // takes it: no file can be written in its place.
    if (!output.endsWith(QLatin1Char('/')) && output != QLatin1String("-") && QFileInfo(output).isDir())
        output += QLatin1Char('/');
    // Worked out after the "/" has been added, so "sheets" and "sheets/" mean the same once that
    // folder is there. A bare "-" is left out of that step and stays standard output; a folder of
    // that name has to be given as "./-".
    plan.folder = output.endsWith(QLatin1Char('/'));
    plan.standardOutput = output == QLatin1String("-");
    if (plan.standardOutput && inputs.size() > 1)
        throw Usage{CommandLineText::tr("standard output (OUT \"-\") takes one file, not %1").arg(inputs.size())};
    if (!plan.folder && inputs.size() > 1)
        throw Usage{CommandLineText::tr("%n file(s) need an OUT folder, a name ending in \"/\"", nullptr, int(inputs.size()))};
    // The ending decides the format of a single file, in any letter case: "owl.SVG" is a drawing
    // even without --format. Folders and standard output have no ending to go by and keep what
    // --format or the default says.
    if (r.command == Command::Image && !plan.folder && !plan.standardOutput) {
        const bool png = output.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
        const bool svg = output.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
        if (!png && !svg) throw Usage{CommandLineText::tr("--export-image writes OUT.png or OUT.svg, or into a folder OUT/")};
        if (parser.isSet(o.format) && r.svg != svg)
            throw Usage{CommandLineText::tr("--format %1 does not go with %2").arg(parser.value(o.format), output)};
        r.svg = svg;
    }
    // Can be checked only now, when the format is final: "--scale 2" with "owl.svg" is caught here
    // although no --format was given.
    if (r.command == Command::Image && r.svg && (parser.isSet(o.scale) || parser.isSet(o.width)))
        throw Usage{CommandLineText::tr("an SVG drawing has the grid's size: --scale and --width are for PNG")};

    const QByteArray outputBytes = bytes.Of(output);
    plan.output = output;
    for (const QString& input : inputs) {
        Job job;
        job.input = bytes.Of(input);
        job.shownInput = input;
        // Only the last ending is cut off: "a/owl.v2.crd" gives "owl.v2.pdf" in the folder. The
        // input's own folder is dropped, so "a/owl.crd" and "b/owl.crd" lead to the same output;
        // CheckOutputs finds such pairs.
        job.output = plan.folder ? output + QFileInfo(input).completeBaseName() + Extension(r) : output;
        plan.jobs.push_back(std::move(job));
    }
    // The output is opened by its text. Where that text does not encode back to the bytes that
    // were given, the file would appear under another name than the one asked for, so it is
    // refused.
    if (!plan.folder && QFile::encodeName(output) != outputBytes)
        throw Usage{CommandLineText::tr("the name of OUT is not text in this system's encoding: %1").arg(output)};
    return plan;
}

// ---- Running the jobs ----------------------------------------------------------------

// A file's name as a one-line message names it: as it stands, or, where it
// holds a line break or another control character that would split or
// garble the line, in single quotes with such characters written as \n, \t,
// \xHH (and a quote as \').
QString Shown(const QString& name) {
    // Only control characters bring the quotes. A name such as "it's" holds none and is shown as
    // it stands, with its quote mark unescaped.
    const bool plain = std::none_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
    if (plain) return name;
    QString quoted = QStringLiteral("'");
    for (const QChar c : name) {
        switch (c.unicode()) {
            case '\n': quoted += QStringLiteral("\\n"); break;
            case '\r': quoted += QStringLiteral("\\r"); break;
            case '\t': quoted += QStringLiteral("\\t"); break;
            case '\'': quoted += QStringLiteral("\\'"); break;
            // Inside the quotes a backslash is doubled; otherwise a name that really holds a
            // backslash and an "n" would look the same as one with a line break.
            case '\\': quoted += QStringLiteral("\\\\"); break;
            default:
                // Two hexadecimal digits, filled up with a zero, so that a digit following in the
                // name is not read as part of the code: character 1 is written as \x01.
                if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                    quoted += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
                else
                    quoted += c;
        }
    }
    return quoted + QLatin1Char('\'');
}

// The line on standard error for a file that was not made.
QByteArray FailedLine(const Job& job) {
    // Only the input's name goes through Shown here. A file name inside the error text must have
    // been through it already when the message was put together, or it could break the line in
    // two.
    return kProgram + ": " + Shown(job.shownInput).toLocal8Bit() + ": " + job.error.toLocal8Bit() + '\n';
}

// What goes to standard error while the jobs run: the problems as they are
// found, and on a terminal a line that shows how far the jobs are.
class Report {
public:
    // Keeps a reference to the console, which must outlive the report. The total counts the jobs
    // refused beforehand as well, since they too are passed to Finished.
    Report(const Console& console, int total) : m_console(console), m_total(total) {}

    void Failed(const Job& job) {
        // Each public method takes the lock for its whole sequence of wiping, writing and showing,
        // so lines from two threads do not mix. The mutex is not recursive: these methods must not
        // call each other, and Clear and Show rely on the caller holding it.
        const std::lock_guard<std::mutex> hold(m_lock);
        // The progress line has no line end, so it is wiped first; the problem would otherwise be
        // written on behind it. It is then drawn again below.
        Clear();
        m_console.err(FailedLine(job));
        Show();
    }
    // Called once for each job, failed or not: the number shown is how many are dealt with, not
    // how many were written.
    void Finished() {
        const std::lock_guard<std::mutex> hold(m_lock);
        ++m_done;
        Clear();
        Show();
    }
    // Called when all jobs are through. Failures are summed up wherever standard error leads: with
    // 3 of 100 failed it says that 97 were written. A run without failures is mentioned only on a
    // terminal, so a script or log gets no line for it.
    void End(int failed, const QString& doneText, const QString& output) {
        const std::lock_guard<std::mutex> hold(m_lock);
        Clear();
        const int written = m_total - failed;
        if (failed > 0)
            m_console.err(kProgram + ": " +
                          CommandLineText::tr("%1 of %n file(s) failed; %2 written", nullptr, m_total)
                              .arg(failed)
                              .arg(written)
                              .toLocal8Bit() +
                          '\n');
        else if (m_console.errIsTerminal)
            m_console.err(CommandLineText::tr("%1 written to %2").arg(doneText, output).toLocal8Bit() +
                          '\n');
    }

private:
    void Clear() {
        // Goes back to the start of the line and erases to its end. It is sent only after a
        // progress line was shown, so a log file or a pipe gets no control codes.
        if (m_shown) m_console.err("\r\033[K");
        m_shown = false;
    }
    void Show() {
        // Nothing is shown for the last job, because End writes its closing line at once. The line
        // is left without a line end so that Clear can wipe it.
        if (!m_console.errIsTerminal || m_done >= m_total) return;
        m_console.err(CommandLineText::tr("%1/%n file(s)", nullptr, m_total).arg(m_done).toLocal8Bit());
        m_shown = true;
    }

    const Console& m_console;
    const int m_total;
    std::mutex m_lock;
    int m_done = 0;
    bool m_shown = false;
};

// The file a name leads to, every link on the way followed (at any depth of
// the path, as a write there follows them); nothing when there is none.
std::optional<std::pair<dev_t, ino_t>> FileAt(const QByteArray& name) {
    // stat() follows links, and device and inode together name one file; the inode number alone
    // can occur again on another file system. Whatever makes stat() fail, a missing file or a
    // folder that may not be entered, gives nothing.
    struct stat st {};
    if (name.isEmpty() || ::stat(name.constData(), &st) != 0) return std::nullopt;
    return std::make_pair(st.st_dev, st.st_ino);
}

// Whether the job's output is one of its inputs under another name (a link,
// a folder reached through a link, a hard link): the document or picture, or
// the background picture kept beside the document that the picture export
// reads.
bool WouldReplaceAnInput(const Request& request, const Job& job) {
    const std::optional<std::pair<dev_t, ino_t>> output = FileAt(QFile::encodeName(job.output));
    // An output that does not exist yet cannot be an input. Leaving here also means that the
    // comparisons below have a real file on one side, so an input that is missing does not count
    // as equal.
    if (!output) return false;
    if (FileAt(job.input) == output) return true;
    // The picture's name is the whole document name with ".png" added: for "owl.crd" it is
    // "owl.crd.png". It matters only where the export reads it, so a run with --no-picture may
    // replace that file, given --force.
    return request.command == Command::Image && !request.svg && request.image.picture &&
           FileAt(job.input + ".png") == output;
}

// The checks that need no work: outputs named twice, an input written over,
// files that are there already.
void CheckOutputs(Plan& plan) {
    // Runs on one thread before the pool starts. It only marks jobs with an error; the others in
    // the batch go on.
    std::set<QString> outputs;
    for (Job& job : plan.jobs) {
        const QString absolute = QFileInfo(job.output).absoluteFilePath();
        // The first job to claim a name keeps it and the later ones are refused. Were both to run,
        // the threads would race for the file and one result would be lost without a word.
        if (!outputs.insert(absolute).second) {
            job.error = CommandLineText::tr("another file given is written to %1 as well; this one was not").arg(Shown(job.output));
            continue;
        }
        // Comes before the question of --force on purpose: --force allows replacing an earlier
        // result, not the document or picture the result is made from.
        if (WouldReplaceAnInput(plan.request, job)) {
            job.error = CommandLineText::tr("would be written over by its own output");
            continue;
        }
        // Spares the work of making a file that could not be kept. It is not the last word, as the
        // file can still appear before RunJob writes, and the writing tests for it again.
        if (!plan.request.force && FileIObas::FileExists(job.output))
            job.error = CommandLineText::tr("%1 is there already (--force replaces it)").arg(Shown(job.output));
    }
}

// Runs on a pool thread. It changes nothing but its own job and reads the shared request, so the
// gate is the only thing the jobs have to agree on.
void RunJob(const Request& request, Job& job, MemoryGate& gate) {
    if (!job.error.isEmpty()) return;
    QByteArray bytes;
    QString error;
    {
        const NamedFile input(job.input);
        // The job holds its place at the gate from the moment it has told
        // what it will take until its file is made.
        std::optional<MemoryGate::Pass> pass;
        const bool made = MakeFile(request, input, bytes, error, [&](qint64 need) { pass.emplace(gate, need); });
        if (!made) {
            job.error = error;
            return;
        }
    }
    // Another program may make the file meanwhile, up to the moment the new
    // file takes the name: without --force that file is kept.
    bool taken = false;
    // The bytes are complete before a file is touched, so a failure while making them leaves an
    // older output as it was.
    const bool written = request.force ? AtomicFile::Write(job.output, bytes, &error)
                                       : AtomicFile::WriteNew(job.output, bytes, &error, &taken);
    if (!written) {
        // taken tells apart the two ways to fail without --force: the name was in use by then, or
        // the writing itself went wrong. In the first case the message is the one CheckOutputs
        // gives.
        job.error = taken ? CommandLineText::tr("%1 is there already (--force replaces it)").arg(Shown(job.output))
                          : CommandLineText::tr("%1 could not be written: %2").arg(Shown(job.output), error);
        return;
    }
    job.written = true;
}

// The one file made, to standard output (a pipe, or a file the shell opened).
int RunToStandardOutput(Plan& plan, const Console& console) {
    // Read has made sure that there is exactly one job. CheckOutputs is not needed, since no named
    // file is replaced, and neither is the memory gate, with no other job beside this one.
    Job& job = plan.jobs.front();
    QByteArray bytes;
    {
        const NamedFile input(job.input);
        job.written = MakeFile(plan.request, input, bytes, job.error);
    }
    if (!job.written) {
        console.err(FailedLine(job));
        return FileFailed;
    }
    // The whole file is in memory before the first byte goes out: when it cannot be made, the
    // reader of a pipe gets nothing and not half a file.
    console.out(bytes);
    // A console need not offer this function, and calling an empty one would throw, so it is
    // tested first. Without it the output counts as written.
    const QString failure = console.outFailure ? console.outFailure() : QString();
    if (!failure.isEmpty()) {
        job.error = CommandLineText::tr("standard output could not be written: %1").arg(failure);
        console.err(FailedLine(job));
        return FileFailed;
    }
    return Done;
}

int RunPlan(Plan& plan, const Console& console) {
    if (plan.standardOutput) return RunToStandardOutput(plan, console);
    // Made before the jobs, which write straight into it. mkpath creates missing parents too and
    // succeeds when the folder is there already. Without the folder each job would fail, so one
    // line is given and the run ends.
    if (plan.folder && !QDir().mkpath(plan.output)) {
        console.err(kProgram + ": " + CommandLineText::tr("the folder %1 could not be made").arg(Shown(plan.output)).toLocal8Bit() +
                    '\n');
        return FileFailed;
    }
    CheckOutputs(plan);
    Report report(console, int(plan.jobs.size()));
    const Request& request = plan.request;
    // The jobs have a pool of their own, as many threads as the shared one:
    // a job that waits at the memory gate keeps its thread from the jobs
    // only, and the picture export's compression spreads over the shared
    // pool's threads.
    QThreadPool pool;
    pool.setMaxThreadCount(QThreadPool::globalInstance()->maxThreadCount());
    // One budget for all the jobs, so the gate is made here and passed to each by reference. It
    // has to outlive the map call, as does the pool.
    MemoryGate gate(MemoryGate::MachineBudget());
    // Each job is changed in place by one thread, and the call returns when all are done. That is
    // why the count below reads them without a lock. Jobs that CheckOutputs refused go through
    // here too, so their problem is reported and the progress count comes out right.
    QtConcurrent::blockingMap(&pool, plan.jobs, [&](Job& job) {
        RunJob(request, job, gate);
        if (!job.written) report.Failed(job);
        report.Finished();
    });
    int failed = 0;
    for (const Job& job : plan.jobs) failed += job.written ? 0 : 1;
    report.End(failed, DoneText(request, int(plan.jobs.size()) - failed), plan.output);
    // One failed file is enough for the failure status, even though the rest were written; a
    // script can tell from it that the batch is not complete.
    return failed > 0 ? FileFailed : Done;
}

QByteArray HelpText(const QCommandLineParser& parser) {
    // The parser's list of the options, without its own usage line.
    QString options = parser.helpText();
    // Looks for the heading as the parser itself translates it, so it is found in other languages
    // too. Where it is not, the parser's whole text is kept: a usage line too many is better than
    // a missing list.
    const qsizetype at = options.indexOf(QCoreApplication::translate("QCommandLineParser", "Options:"));
    if (at >= 0) options = options.mid(at);
    // Written by hand, so a new option must be added here as well; the list of options that
    // follows comes from the parser and keeps up by itself.
    const QString usage = CommandLineText::tr(
        "Usage: dotwise [FILE.crd]              the window, with the document opened\n"
        "       dotwise --export-text OUT DOC.crd...\n"
        "       dotwise --export-worksheet OUT DOC.crd... [--title TEXT] [--paper PAPER] [--grid GRID]\n"
        "                                       [--level LEVEL] [--pages LIST] [--ticks] [--checkpoints N]\n"
        "                                       [--notation NOTATION]\n"
        "                                       [--colouring] [--names-on-sheet] [--key-in-colour ON|OFF] [--puzzle-colours]\n"
        "       dotwise --export-activity OUT DOC.crd... [--title TEXT] [--level LEVEL] [--notation NOTATION]\n"
        "       dotwise --export-image OUT DOC.crd... [--scale N | --width PX] [--no-grid] [--no-numbers]\n"
        "                                       [--no-picture] [--transparent] [--format FORMAT] [--grid-size WxH]\n"
        "                                       [--colours]\n"
        "       dotwise --dots PICTURE... OUT [--source WHAT] [--place HOW] [--rect X,Y,W,H] [--prepare HOW]\n"
        "                                       [--points N] [--trace HOW]\n"
        "                                       [--axis XMIN,XMAX,YMIN,YMAX] [--tolerance T] [--grid-size WxH]\n"
        "\n"
        "Dotwise's exports, and dots from pictures, without the window. An OUT that ends in \"/\", or a\n"
        "folder that is there, is a folder: each input gives a file there with its name (DOC.crd gives\n"
        "OUT/DOC.pdf); an OUT of \"-\" is standard output, for one input. Many files are made at once, on\n"
        "all the processor's cores; a file that cannot be read is named and the others are still made.\n"
        "Files that are there already are kept unless --force is given. Exit status: 0 when every file\n"
        "was written, 1 when one or more were not, 2 for a command line not understood.\n"
        "\n"
        "Examples:\n"
        "  dotwise --export-worksheet sheets/ pictures/*.crd\n"
        "  dotwise --export-worksheet owl.pdf owl.crd --level 20 --pages worksheet,key --paper a4\n"
        "  dotwise --export-activity owl.html owl.crd --title \"Plot the owl\" --level 20\n"
        "  dotwise --export-text owl.txt owl.crd\n"
        "  dotwise --export-image owl.png owl.crd --width 2000\n"
        "  dotwise --dots owl.png owl.crd --axis 0,20,0,20 --points 100\n"
        "\n");
    return (usage + options).toLocal8Bit();
}

}  // namespace

// Tells whether the arguments ask for the command line and not the window. "dotwise owl.crd" and
// "dotwise -platform xcb owl.crd" do not; "dotwise --export-text owl.txt owl.crd" does. So does an
// unknown option, which Run can then answer with a message.
bool Wanted(const QByteArrayList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QByteArray& a = arguments.at(i);
        // After "--" the rest are file names, even those that begin with a dash, so an option can
        // no longer follow. A single "-" is too short to be one and is passed over by the next
        // line.
        if (a == "--") return false;
        if (a.size() < 2 || a.at(0) != '-') continue;
        const QByteArray name = a.mid(a.startsWith("--") ? 2 : 1);
        if (!IsWindowOption(name)) return true;
    }
    return false;
}

Console ProcessConsole() {
    Console c;
    // The first error of standard output, as errno gave it.
    const auto outError = std::make_shared<int>(0);
    c.out = [outError](const QByteArray& b) {
        // Cleared so that an older error is not taken for this one. The flush is part of the test,
        // because a full disk often shows only when the buffer is written out. Just the first
        // error is kept, as later ones tend to follow from it; EIO stands in where errno was not
        // set.
        errno = 0;
        const bool written = std::fwrite(b.constData(), 1, std::size_t(b.size()), stdout) == std::size_t(b.size());
        if ((std::fflush(stdout) != 0 || !written) && *outError == 0) *outError = errno ? errno : EIO;
    };
    c.outFailure = [outError] { return *outError ? QString::fromLocal8Bit(std::strerror(*outError)) : QString(); };
    // The results are not looked at: when standard error itself cannot be written, there is no
    // place left to say so.
    c.err = [](const QByteArray& b) {
        std::fwrite(b.constData(), 1, std::size_t(b.size()), stderr);
        std::fflush(stderr);
    };
    c.errIsTerminal = ::isatty(STDERR_FILENO) == 1;
    return c;
}

int Run(const QByteArrayList& arguments, const Console& console) {
    std::vector<Argument> args;
    QStringList texts;
    for (const QByteArray& a : arguments) {
        // Text and bytes are stored side by side, so a name that is not valid text can still be
        // opened later by its exact bytes.
        args.push_back(Argument{QFile::decodeName(a), a});
        texts << args.back().text;
    }
    if (texts.isEmpty()) texts << QString::fromLatin1(kProgram);

    QCommandLineParser parser;
    // The help texts are translated as this object is built, so the translations must be installed
    // before Run is called, as Main does.
    const Options options;
    options.AddTo(parser);
    parser.addPositionalArgument(QStringLiteral("files"), CommandLineText::tr("The documents, or the pictures then OUT."),
                                 QStringLiteral("FILE..."));
    auto usage = [&](const QString& why) {
        console.err(kProgram + ": " + CommandLineText::tr("%1 (dotwise --help lists the options)").arg(why).toLocal8Bit() +
                    '\n');
        return BadUsage;
    };
    // parse() only reports a mistake, where process() would print and end the program by itself.
    // This way the message goes through the console and the caller gets an exit status.
    if (!parser.parse(texts)) return usage(parser.errorText());
    // Help and version are answered before Read, which would otherwise refuse a command line that
    // names no command. Help wins when both are given.
    if (parser.isSet(options.help)) {
        console.out(HelpText(parser));
        return Done;
    }
    if (parser.isSet(options.version)) {
        console.out("Dotwise " DOTWISE_VERSION "\n");
        return Done;
    }
    ArgumentBytes bytes(args);
    Plan plan;
    // Only the reading stands inside the try: a Usage thrown while checking the options means that
    // no folder or file has been made yet.
    try {
        plan = Read(options, parser, bytes);
    } catch (const Usage& u) {
        return usage(u.why);
    }
    return RunPlan(plan, console);
}

namespace {

// The toolkit's own warnings (a decoder's "Corrupt JPEG data", "libpng
// error: IDAT: CRC error") would stand between the command's lines, where
// every problem with a file is said once, in a line of its own. They are
// left out, unless QT_LOGGING_RULES asks for the toolkit's messages (someone
// looking for a fault); a fatal one is still shown before the end.
void LeaveOutToolkitMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Qt ends the program once a fatal message has been handled, so its text is the one clue left
    // and goes to standard error whatever the logging settings are.
    if (type != QtFatalMsg) return;
    const QByteArray line = message.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
}

}  // namespace

int Main(int argc, char** argv) {
    // Installed before the application object exists, so that messages from the toolkit's start
    // are left out as well.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES")) qInstallMessageHandler(LeaveOutToolkitMessages);
    QByteArrayList arguments;
    // Taken over as bytes and kept apart from what the toolkit is given below, so the application
    // object neither sees nor removes one of the user's options.
    for (int i = 0; i < argc; ++i) arguments << QByteArray(argv[i]);
    // The offscreen platform, whatever the environment or the arguments name:
    // the commands draw into files and need no display.
    // The toolkit looks into the session's runtime folder as it starts; where
    // XDG_RUNTIME_DIR names none (a cron job, a login without a session), it
    // makes one of its own in the temporary folder, left behind, and says so
    // on standard error. A private folder, taken away at the end, stands in
    // for it: nothing is written but the files asked for.
    std::optional<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Created before the application and declared ahead of it, so it is destroyed after it:
        // the folder is still there while the toolkit shuts down.
        runtime.emplace();
        // The variable is set only for a folder that was really made. If the temporary folder
        // cannot be written to, the toolkit is left to find its own way.
        if (runtime->isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    // Writable arrays, since the toolkit takes the arguments as char** and may rearrange them.
    // They and the count, which it holds by reference, must live as long as the application
    // object. With no arguments at all, the first entry only fills the place of the program's
    // name. The closing null is not counted in the 3.
    char* toolkitArgv[] = {argc > 0 ? argv[0] : platform, platform, offscreen, nullptr};
    int toolkitArgc = 3;
    QGuiApplication app(toolkitArgc, toolkitArgv);
    QGuiApplication::setApplicationName(QStringLiteral("Dotwise"));
    QGuiApplication::setApplicationVersion(QStringLiteral(DOTWISE_VERSION));
    // Messages and help in the user's language, as the window speaks it; the
    // files are the same in every language.
    Translations::Install();
    PictureFile::RouteDecoderMessages();
    // The result becomes the exit status. The application and then the private folder are taken
    // down after Run has returned, when all the files are written.
    return Run(arguments, ProcessConsole());
}

}  // namespace CommandLine
