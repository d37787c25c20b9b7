#pragma once
// The tracer's image work (mdlTrace.cpp, on OpenCV) is a module of its own,
// libdotwise_trace.so, loaded the first time a picture is traced. OpenCV and
// the libraries it brings (well over a hundred) are so no part of the
// program's start: the main window shows without them, and only the first
// trace pays for loading them, once.
//
// The module hands back a table of its routines; the mdlTrace functions of
// the program forward to it (mdlTrace_Engine.cpp). Without the module every
// trace finds nothing, and TracerUnavailable() (mdlTrace.h) says why.

#include "picture/mdlTrace.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <cstddef>

namespace mdlTrace {

struct Engine {
    // What the module was built with, checked before any routine is called.
    int version = 0;                  // EngineVersion
    const char* programVersion = "";  // DOTWISE_VERSION
    std::size_t optionsSize = 0;      // sizeof(TraceOptions)
    std::size_t polylineSize = 0;     // sizeof(Polyline)
    QImage (*markedPixels)(const QImage& picture, const TraceOptions& options) = nullptr;
    QImage (*reduceMask)(const QImage& mask, QSize size) = nullptr;
    std::vector<Polyline> (*followMask)(const QImage& mask, const TraceOptions& options) = nullptr;
    std::vector<Polyline> (*simplifyLines)(const std::vector<Polyline>& lines, const TraceOptions& options) = nullptr;
};

// Changes whenever the table or the types it passes change, so that a module
// left from another build is refused instead of called.
constexpr int EngineVersion = 3;
// The module's one exported name: a function returning its table.
constexpr const char* EngineEntry = "DotwiseTraceEngine";
using EngineEntryFunction = const Engine* (*)();

// Where the module is looked for by a program in exeDir, in this order: its
// installed place (the libraries' folder of the program's prefix), beside the
// program (a copy carried with it), and, for a program inside this build's
// tree (the program built there, the tests, the benchmarks), where the build
// made it. An installed program never looks into the build tree.
QStringList EngineCandidates(const QString& exeDir);

// Loads the module from the first candidate that exists and checks that it
// was built with this program. nullptr when there is none, it cannot be
// loaded or it is not this program's tracer; error then says why (a text for
// the user).
const Engine* LoadEngine(const QStringList& candidates, QString* error);

// The module of this process, loaded at the first call (on any thread) from
// the candidates of the running program's folder; nullptr when it could not
// be loaded.
const Engine* TheEngine();

// For tests: the candidates this process loads the module from instead of
// its own, taking effect only when called before the first trace.
void LookForEngineAt(const QStringList& candidates);

// A unit of pixels that is usable: finite and above 0, 1 otherwise.
inline double SafeUnit(double unit) { return std::isfinite(unit) && unit > 0 ? unit : 1.0; }

}  // namespace mdlTrace
