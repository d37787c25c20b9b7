#pragma once
// What one command of the command line makes of one input: the file's
// bytes, or why there are none. Plain functions of the request and the
// input, run on any thread, many at once.

#include "document/ActivityPage.h"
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
#include <functional>
#include <mutex>

class NamedFile;

// The command line's words, for translation.
class CommandLineText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

namespace CommandLine {

enum class Command { Text, Worksheet, Activity, Image, Dots };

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
    ActivityPage::Choices activity;

    bool svg = false;
    ImageExport::Options image;

    Prepare prepare = Prepare::Line;
    mdlTrace::TraceOptions trace;  // its source Subject unless --source or --prepare says otherwise
    mdlTrace::Placing placing = mdlTrace::Placing::Fit;
    AxisTexts axis;
    int16_t tolerance = 2;
};

// What a job tells the memory gate before its large work, once what
// decides it has been read (a document's points, a picture's header, never
// the pixels): about the most memory making the file will take at once.
// Called at most once; a file refused before that takes nothing more.
using Reckon = std::function<void(qint64 bytes)>;

// The file the request makes of the input: true with its bytes, or false
// with what went wrong, in a few words that follow the input's name. The
// memory it will take is told to reckon (when given) before it is taken.
bool MakeFile(const Request& request, const NamedFile& input, QByteArray& bytes, QString& error,
              const Reckon& reckon = {});

// The memory a job is reckoned at, measured from outside on the largest of
// each with a margin (32767 points: a worksheet of all four pages about 35
// MB alone and 25 MB each of twenty at once, an SVG 21 MB, whatever the
// grid's size):
// the PDF worksheet of a picture of this many points;
qint64 WorksheetBytes(qint64 points);
// the activity page of a picture of this many points (its texts as they
// are built, and the level's copy);
qint64 ActivityBytes(qint64 points);
// an SVG of a picture of this many points;
qint64 SvgBytes(qint64 points);
// a PNG of this size, with a background picture of this many pixels whose
// file holds this many bytes (0, 0 for none);
qint64 PngBytes(QSize png, qint64 picturePixels, qint64 pictureFileBytes);
// dots from a picture of this many pixels (-1: its header could not be
// read, so the decode limit's) whose file holds this many bytes.
qint64 DotsBytes(qint64 pixels, qint64 fileBytes);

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
    // A quarter of the machine's memory, at least 512 MiB, unless another
    // budget was set.
    static qint64 MachineBudget();
    // Another budget for the command line's runs (tests); 0 puts the
    // machine's back.
    static void SetBudget(qint64 bytes);
    // Sees every job let in (tests): the bytes it was reckoned at, and the
    // bytes and jobs inside with it. Called under the gate's lock; an empty
    // one sees nothing.
    using Watcher = std::function<void(qint64 bytes, qint64 inside, int jobs)>;
    static void SetWatcher(Watcher watcher);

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
