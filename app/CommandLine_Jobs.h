#pragma once
// What one command of the command line makes of one input: the file's
// bytes, or why there are none. Plain functions of the request and the
// input, run on any thread, many at once.

#include "document/ImageExport.h"
#include "document/Worksheet.h"
#include "model/PictureModel.h"
#include "picture/mdlTrace.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSize>
#include <QString>

class NamedFile;

// The command line's words, for translation.
class CommandLineText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

namespace CommandLine {

enum class Command { Text, Worksheet, Image, Dots };

// The main window's grid surface has a border of this many pixels; the
// picture export draws what lies inside it.
inline constexpr int GridBorder = 2;

// How --dots prepares the picture before it is traced, as the picture
// manipulator's buttons do with their first settings.
enum class Prepare {
    Line,  // Line Draw: red and green values at or below 157 marked
    Edge,  // Edge Draw: packed colours differing by more than 157 cubed
    Copy,  // Exact Copy; its edges are traced, as for a photo
};

// Everything the command line asked for, checked.
struct Request {
    Command command = Command::Text;
    bool force = false;
    QSize gridSize;  // the grid surface's outer size (--export-image, --dots)
    QByteArray dateText;  // the date line of a document --dots writes

    Worksheet::Choices sheet;

    bool svg = false;
    ImageExport::Options image;

    Prepare prepare = Prepare::Line;
    mdlTrace::TraceOptions trace;
    AxisTexts axis;
    int16_t tolerance = 2;
};

// The file the request makes of the input: true with its bytes, or false
// with what went wrong, in a few words that follow the input's name.
bool MakeFile(const Request& request, const NamedFile& input, QByteArray& bytes, QString& error);

}  // namespace CommandLine
