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

#include <algorithm>
#include <condition_variable>
#include <mutex>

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

// About the most memory making the file takes at once, where it is large: the
// PNG's picture (--export-image), or the decoded picture with its drawing and
// the tracer's copy (--dots, from the picture's header). 0 for the rest (a
// listing, a worksheet, an SVG), which are small beside them.
qint64 PeakBytes(const Request& request, const NamedFile& input);

// Lets jobs in while the memory they say they take fits the budget
// together, so that many large pictures at once (16384 pixels wide, about
// 1 GB each) do not take more memory than the machine has; one job always
// gets in, however much it takes. Used from many threads.
class MemoryGate {
public:
    explicit MemoryGate(qint64 budget) : m_budget(std::max<qint64>(1, budget)) {}
    // Waits until bytes fit beside the jobs inside, or none is inside.
    void Enter(qint64 bytes);
    void Leave(qint64 bytes);
    // A quarter of the machine's memory, at least 512 MiB.
    static qint64 MachineBudget();

    // Inside the gate for a scope.
    class Pass {
    public:
        Pass(MemoryGate& gate, qint64 bytes) : m_gate(gate), m_bytes(bytes) { m_gate.Enter(m_bytes); }
        ~Pass() { m_gate.Leave(m_bytes); }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        MemoryGate& m_gate;
        qint64 m_bytes;
    };

private:
    qint64 Clamped(qint64 bytes) const { return std::clamp<qint64>(bytes, 0, m_budget); }
    const qint64 m_budget;
    std::mutex m_lock;
    std::condition_variable m_changed;
    qint64 m_inside = 0;
    int m_jobs = 0;
};

}  // namespace CommandLine
