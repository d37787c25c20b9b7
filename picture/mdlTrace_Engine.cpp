// Loading the tracer's module and forwarding to it; the two steps of a trace
// that only join the module's routines.
#include "picture/mdlTrace_Engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <cstring>
#include <optional>

namespace mdlTrace {

namespace {

// Either engine is set and error is empty, or engine is null and error holds the reason that
// TracerUnavailable puts in brackets.
struct Loaded {
    const Engine* engine = nullptr;
    QString error;
};

QString Tr(const char* text) { return QCoreApplication::translate("mdlTrace", text); }

// The program's own file, also where no QCoreApplication exists.
QString ExeDir() { return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath(); }

// An unset optional means the usual candidates; a set one replaces them, even with an empty list.
// Nothing locks it, so it must be set before another thread can reach Process().
std::optional<QStringList>& Override() {
    static std::optional<QStringList> candidates;
    return candidates;
}

const Loaded& Process() {
    // Made once, by the first caller on any thread; the others wait for it.
    static const Loaded loaded = [] {
        Loaded l;
        // A failure is kept like a success: a module put in place later is not tried until the
        // program starts again.
        l.engine = LoadEngine(Override() ? *Override() : EngineCandidates(ExeDir()), &l.error);
        return l;
    }();
    return loaded;
}

bool MadeByThisBuild(const Engine* e) {
    // The version comes first because the later fields can be trusted to lie where this struct has
    // them only once it matches. The sizes matter since options and polylines cross the module's
    // border as C++ objects, which both sides must lay out alike.
    return e && e->version == EngineVersion && e->programVersion &&
           std::strcmp(e->programVersion, DOTWISE_VERSION) == 0 && e->optionsSize == sizeof(TraceOptions) &&
           e->polylineSize == sizeof(Polyline) && e->markedPixels && e->reduceMask && e->followMask &&
           e->simplifyLines;
}

}  // namespace

QStringList EngineCandidates(const QString& exeDir) {
    QStringList paths = {
        QDir::cleanPath(exeDir + QStringLiteral("/" DOTWISE_TRACE_FROM_BINDIR "/" DOTWISE_TRACE_FILE)),
        QDir::cleanPath(exeDir + QStringLiteral("/" DOTWISE_TRACE_FILE)),
    };
    // canonicalFilePath is empty for a path that does not exist, so without a build tree nothing
    // is added. Both sides are resolved, so symbolic links cannot spoil the comparison.
    const QString tree = QFileInfo(QStringLiteral(DOTWISE_TRACE_BUILD_TREE)).canonicalFilePath();
    const QString dir = QFileInfo(exeDir).canonicalFilePath();
    // The added slash keeps a sibling out: with the tree at /b/out, /b/out/bin matches but /b/out2
    // does not.
    if (!tree.isEmpty() && (dir == tree || dir.startsWith(tree + QLatin1Char('/'))))
        paths.append(QStringLiteral(DOTWISE_TRACE_BUILD_PATH));
    return paths;
}

const Engine* LoadEngine(const QStringList& candidates, QString* error) {
    QString why;
    for (const QString& path : candidates) {
        // Only a missing file passes the search on to the next candidate. One that exists but
        // fails ends it, so the message names that file.
        if (!QFileInfo(path).isFile()) continue;
        // RTLD_NOW makes an unresolved symbol fail here, with a message, instead of in the middle
        // of a trace; RTLD_LOCAL keeps the module's symbols from resolving those of libraries
        // loaded later.
        void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            // dlerror clears its message when read, so it is called once and the result kept.
            const char* detail = ::dlerror();
            why = Tr("%1 could not be loaded: %2")
                      .arg(QDir::toNativeSeparators(path), detail ? QString::fromLocal8Bit(detail) : QString());
            break;
        }
        const auto entry = reinterpret_cast<EngineEntryFunction>(::dlsym(handle, EngineEntry));
        const Engine* engine = entry ? entry() : nullptr;
        if (MadeByThisBuild(engine)) {
            if (error) error->clear();
            return engine;  // kept loaded for the rest of the run
        }
        ::dlclose(handle);
        why = Tr("%1 is not the picture tracer of this version of Dotwise").arg(QDir::toNativeSeparators(path));
        break;
    }
    // Still empty only when no candidate was a file.
    if (why.isEmpty()) {
        QStringList shown;
        for (const QString& path : candidates) shown.append(QDir::toNativeSeparators(path));
        why = Tr("its file was not found at %1").arg(shown.join(Tr(" or ")));
    }
    if (error) *error = why;
    return nullptr;
}

void LookForEngineAt(const QStringList& candidates) { Override() = candidates; }

const Engine* TheEngine() { return Process().engine; }

QString TracerUnavailable() {
    const Loaded& l = Process();
    if (l.engine) return QString();
    return Tr("The picture tracer could not be loaded, so no dots can be made from the picture (%1).").arg(l.error);
}

// Without the module the tracer finds nothing: every trace is empty, and the
// callers say why (TracerUnavailable).
QImage MarkedPixels(const QImage& picture, const TraceOptions& options) {
    const Engine* e = TheEngine();
    return e ? e->markedPixels(picture, options) : QImage();
}

QImage ReduceMask(const QImage& mask, QSize size) {
    const Engine* e = TheEngine();
    return e ? e->reduceMask(mask, size) : QImage();
}

std::vector<Polyline> FollowMask(const QImage& mask, const TraceOptions& options) {
    const Engine* e = TheEngine();
    return e ? e->followMask(mask, options) : std::vector<Polyline>();
}

std::vector<Polyline> SimplifyLines(const std::vector<Polyline>& lines, const TraceOptions& options) {
    const Engine* e = TheEngine();
    return e ? e->simplifyLines(lines, options) : std::vector<Polyline>();
}

std::vector<Polyline> TraceMask(const QImage& mask, const TraceOptions& options) {
    return SimplifyLines(FollowMask(mask, options), options);
}

std::vector<Polyline> TracePicture(const QImage& picture, const TraceOptions& options) {
    const QImage mask = MarkedPixels(picture, options);
    // A null mask also leaves here, before its zero size could become a divisor below.
    if (mask.isNull() || mask.size() == picture.size()) return TraceMask(mask, options);
    // A mask made smaller than the picture: traced at its own size, the
    // lines then put back onto the picture's pixels.
    const double kx = double(picture.width()) / mask.width(), ky = double(picture.height()) / mask.height();
    // unit counts traced pixels per grid pixel, so it shrinks with the mask. A 3000 x 2000 picture
    // with a 1500 x 1000 mask gives kx = ky = 2: a unit of 2 becomes 1, and a point at (10.5, 4)
    // returns to (21, 8). The geometric mean serves where rounding makes kx and ky differ.
    TraceOptions o = options;
    o.unit = SafeUnit(options.unit) / std::sqrt(kx * ky);
    std::vector<Polyline> lines = TraceMask(mask, o);
    for (Polyline& l : lines)
        for (QPointF& q : l.points) q = QPointF(q.x() * kx, q.y() * ky);
    return lines;
}

}  // namespace mdlTrace
