#pragma once
// The command line: the text listing, the PDF worksheet, the picture as a
// PNG or SVG, and dots from a picture, without the window and for many files
// at once. Every file is made by the routines the window uses (the document
// reader and writer, the listing, the worksheet generator, the picture
// export, the manipulator's filters, the hand-over and the tracer).
//
//     dotwise --export-text OUT.txt DOC.crd
//     dotwise --export-worksheet sheets/ pictures/*.crd
//     dotwise --export-image OUT.png DOC.crd
//     dotwise --dots PICTURE OUT.crd
//
// An output that ends in "/" is a folder, made when it is missing, and gets
// one file per input, named after it. The files are made in parallel on the
// machine's cores; a damaged or unreadable input is named on standard error
// and the others are still made. An existing file is replaced only with
// --force. Exit status 0 when every file was written, 1 when one or more
// were not, 2 for a command line that is not understood (one line on
// standard error saying why). No settings file is read, and nothing is
// written but the files asked for.

#include <QByteArray>
#include <QByteArrayList>
#include <QSize>
#include <QString>
#include <functional>

namespace CommandLine {

inline constexpr int Done = 0;
inline constexpr int FileFailed = 1;
inline constexpr int BadUsage = 2;

// The outer size of the main window's grid surface when the window first
// opens (701 x 557 pixels with its menu bar, no window frame): the grid
// surface a picture is handed over to, and a picture export is drawn at,
// unless --grid-size says otherwise.
inline constexpr QSize FirstGridSize(512, 483);

// True when the arguments (the program's name first, in bytes as the system
// gave them) ask for the command line rather than the window: when one of
// them, before a lone "--", is an option ("-x", "--name", "--name=value")
// other than the toolkit's own window options (-platform, -style,
// -qwindowgeometry and the like). "dotwise FILE" opens the window.
bool Wanted(const QByteArrayList& arguments);

// Where the command line writes: standard output (help, version) and
// standard error (problems, and the progress when it is a terminal).
struct Console {
    std::function<void(const QByteArray&)> out;
    std::function<void(const QByteArray&)> err;
    bool errIsTerminal = false;
    // Why what was given to out could not all be written (a full disk, a
    // closed pipe), in the system's words; empty, or no function, when it was.
    std::function<QString()> outFailure;
};
// The process's standard output and error.
Console ProcessConsole();

// Runs the command the arguments give (the program's name first) in the
// running application, and returns the exit status.
int Run(const QByteArrayList& arguments, const Console& console);

// main() for the command line: the application on the offscreen platform,
// whatever the environment names (no display is needed), then Run.
int Main(int argc, char** argv);

}  // namespace CommandLine
