#include "app/CommandLine_Jobs.h"

#include "app/NamedFile.h"
#include "core/DotsFrm.h"
#include "document/CoordinateDocument.h"
#include "document/CoordinateListing.h"
#include "model/CoordinateMapping.h"
#include "model/GridLayout.h"
#include "model/NumberText.h"
#include "model/PictureDocument.h"
#include "picture/HandOver.h"
#include "picture/PictureFile.h"
#include "picture/SidePicture.h"
#include "picture/mdlFilter.h"
#include "store/IniFile.h"

#include <QFileInfo>
#include <QFile>

#include <sys/stat.h>

#include <unistd.h>

namespace CommandLine {

namespace {

bool Unreadable(const NamedFile& input, QString& error) {
    if (input.readable) return false;
    error = CommandLineText::tr("cannot be read: there is no such file, or it is no file that can be read");
    return true;
}

// The document as File, Open... reads it; false for one that cannot be read
// or is damaged (the window opens what it can of such a file and says so:
// here nothing is made of it).
bool ReadDocument(const NamedFile& input, CoordinateDocument::Contents& document, QString& error) {
    if (Unreadable(input, error)) return false;
    document = CoordinateDocument::Read(input.readPath);
    if (!document.LeftOut()) return true;
    const int k = document.unreadEntries;
    QStringList what;
    if (k > 0)
        what << (k == 1 ? CommandLineText::tr("1 entry of this coordinate file could not be read")
                        : CommandLineText::tr("%1 entries of this coordinate file could not be read")
                              .arg(NumberText(double(k))));
    if (document.linesOverLimit > 0)
        what << CommandLineText::tr("it claims %1 lines past the 32767 a picture can have")
                    .arg(NumberText(double(document.linesOverLimit)));
    if (document.pointsOverLimit > 0)
        what << CommandLineText::tr("it claims %1 points past the 32767 a picture can have")
                    .arg(NumberText(double(document.pointsOverLimit)));
    if (document.readInPart)
        what << CommandLineText::tr("it goes on past the first %1 MiB and %2 entries that are read")
                    .arg(IniFile::MaxReadBytes / (1024 * 1024))
                    .arg(IniFile::MaxEntries);
    else if (k > 0)
        what << CommandLineText::tr("it is damaged");
    error = what.join(QStringLiteral("; "));
    return false;
}

bool HasLines(const CoordinateDocument::Contents& document, QString& error) {
    if (LineCount(document.lines) > 0) return true;
    error = CommandLineText::tr("holds no lines: there is nothing to write");
    return false;
}

// The axis range the axis boxes give (a text that is no number counts as 0).
AxisRange LiveAxis(const AxisTexts& axis) {
    PictureDocument document;
    document.SetAxis(axis);
    return document.LiveAxis();
}

bool MakeText(const NamedFile& input, QByteArray& bytes, QString& error) {
    CoordinateDocument::Contents document;
    if (!ReadDocument(input, document, error) || !HasLines(document, error)) return false;
    bytes = CoordinateListing::ListingBytes(CoordinateListing::CoordinatesString(document.axis, document.lines));
    return true;
}

void Tell(const Reckon& reckon, qint64 bytes) {
    if (reckon) reckon(bytes);
}

qint64 FileBytes(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) ? qint64(st.st_size) : 0;
}

// The document's picture as the worksheet and the activity page take it, once
// the memory its points will take (reckoned) has been told.
bool ReadSheetPicture(const NamedFile& input, Worksheet::Picture& picture, QString& error,
                      qint64 (*reckoned)(qint64 points), const Reckon& reckon) {
    CoordinateDocument::Contents document;
    if (!ReadDocument(input, document, error) || !HasLines(document, error)) return false;
    Tell(reckon, reckoned(TotalPoints(document.lines)));
    picture.name = input.title;
    picture.axis = document.axis;
    picture.lines = std::move(document.lines);
    return true;
}

bool MakeWorksheet(const Request& request, const NamedFile& input, QByteArray& bytes, QString& error,
                   const Reckon& reckon) {
    Worksheet::Picture picture;
    if (!ReadSheetPicture(input, picture, error, WorksheetBytes, reckon)) return false;
    bytes = Worksheet::PdfBytes(picture, request.sheet, &error);
    return !bytes.isEmpty();
}

bool MakeActivity(const Request& request, const NamedFile& input, QByteArray& bytes, QString& error,
                  const Reckon& reckon) {
    Worksheet::Picture picture;
    if (!ReadSheetPicture(input, picture, error, ActivityBytes, reckon)) return false;
    bytes = ActivityPage::Html(picture, request.activity, &error);
    return !bytes.isEmpty();
}

// The picture as the main window shows it after File, Open... on a grid
// surface of the request's size: the lines redrawn in blue on white, and the
// background picture kept beside the document where it shows.
bool MakeImage(const Request& request, const NamedFile& input, QByteArray& bytes, QString& error,
               const Reckon& reckon) {
    CoordinateDocument::Contents document;
    if (!ReadDocument(input, document, error)) return false;
    const QSize outer = request.gridSize;
    const AxisRange range = LiveAxis(document.axis);
    PlacePointsOnValues(document.lines, range, outer, WithoutScale::GridCorner);

    ImageExport::Scene scene;
    scene.size = outer - QSize(2 * GridBorder, 2 * GridBorder);
    scene.outerSize = outer;
    scene.range = range;
    scene.lines = &document.lines;
    scene.pointColour = GridLayout::RedrawColor;
    scene.background = Qt::white;
    ImageExport::Options options = request.image;
    const bool withPicture = options.picture && !request.svg && !input.ByDescriptor();
    const QString sidePath = withPicture ? SidePicture::PathFor(input.readPath) : QString();
    if (request.svg) {
        Tell(reckon, SvgBytes(TotalPoints(document.lines)));
    } else {
        // The background picture's size from its header, read as the picture
        // itself is (never waiting on a pipe, nothing allocated by what the
        // header claims), before any of its pixels are made.
        const QSize side = withPicture ? PictureFile::HeaderSize(sidePath) : QSize();
        const QSize png = ImageExport::PngSize(scene.size, options.scale);
        Tell(reckon, PngBytes(png, qint64(side.width()) * side.height(), side.isEmpty() ? 0 : FileBytes(sidePath)));
    }
    if (withPicture) {
        const SidePicture::ReadResult side = SidePicture::Read(sidePath);
        if (side.outcome == SidePicture::Outcome::Damaged) {
            error = CommandLineText::tr("the background picture kept beside it (%1) is damaged or is no picture that "
                                   "Dotwise saved")
                        .arg(QFileInfo(sidePath).fileName());
            return false;
        }
        if (side.outcome == SidePicture::Outcome::Read && !(side.state.locked && side.state.hidden)) {
            if (const std::optional<QRect> box = SidePicture::PixelPlace(side.state.place, range, outer)) {
                scene.picture = side.state.image;
                scene.picturePlace = *box;
            }
        }
    }
    bytes = request.svg ? ImageExport::SvgBytes(scene, options, input.title) : ImageExport::PngBytes(scene, options);
    if (bytes.isEmpty()) error = CommandLineText::tr("the picture could not be drawn");
    return !bytes.isEmpty();
}

// The picture prepared as the manipulator's button does it with its first
// settings, handed over onto the grid surface, and traced as "Create Lines"
// of "Make Dots from Picture" traces it.
bool MakeDots(const Request& request, const NamedFile& input, QByteArray& bytes, QString& error,
              const Reckon& reckon) {
    if (Unreadable(input, error)) return false;
    // A program without its tracer module says so for each file.
    if (const QString why = mdlTrace::TracerUnavailable(); !why.isEmpty()) {
        error = why;
        return false;
    }
    const QSize header = PictureFile::HeaderSize(input.readPath);
    Tell(reckon, DotsBytes(header.isEmpty() ? -1 : qint64(header.width()) * header.height(), FileBytes(input.readPath)));
    PictureFile::Refusal refusal = PictureFile::Refusal::None;
    // The subject is found with the picture's transparency; the drawings are
    // made from it on white, as the picture manipulator shows it.
    const bool subject = request.trace.source == mdlTrace::Source::Subject;
    const QImage picture =
        subject ? PictureFile::Decode(input.readPath, &refusal) : PictureFile::Read(input.readPath, &refusal);
    if (picture.isNull()) {
        error = refusal == PictureFile::Refusal::TooLarge
                    ? CommandLineText::tr("is too large to be decoded: its pixels would take more than the %1 MB "
                                          "a picture may take (%2 megapixels, 8 bytes a pixel for a 16-bit PNG)")
                          .arg(PictureFile::AllocationLimitMB)
                          .arg(PictureFile::MaxPixels / (1024 * 1024))
                    : CommandLineText::tr("could not be read as a picture: it is damaged, or it is not a BMP, JPEG, "
                                          "GIF, PNG, WebP or TIFF picture");
        return false;
    }
    // The subject is traced from the picture as it is; marked pixels and
    // edges from the picture prepared as --prepare says.
    QImage drawing;
    const mdlTrace::TraceOptions& trace = request.trace;
    if (trace.source == mdlTrace::Source::Subject) {
        drawing = picture;
    } else {
        switch (request.prepare) {
            case Prepare::Line: mdlFilter::LineDraw(picture, drawing, mdlFilter::LineDrawOptions{}); break;
            case Prepare::Edge: mdlFilter::EdgeDraw(picture, drawing, mdlFilter::EdgeDrawOptions{}); break;
            case Prepare::Copy: drawing = picture; break;
        }
    }

    const QSize grid = request.gridSize;
    const HandOver::Place place = HandOver::Geometry(drawing.width(), drawing.height(), grid.width(), grid.height());
    AxisRange range;
    AxisRangeFromTexts(request.axis, range);
    mdlTrace::DotsPlacement placement;
    placement.placing = request.placing;
    placement.box = QRectF(place.Box());
    placement.surfaceOuter = grid;
    placement.range = range;
    placement.tolerance = request.tolerance;
    mdlTrace::Dots made = mdlTrace::MakeDots(drawing, trace, placement);
    if (made.lines.empty()) {
        error = DotsFrm::NoOutlinesText();
        return false;
    }
    LineList lines = EmptyLines();
    for (Line& line : made.lines) lines.push_back(std::move(line));
    bytes = CoordinateDocument::Write(request.axis, lines, request.dateText);
    return true;
}

}  // namespace

qint64 WorksheetBytes(qint64 points) { return 8LL * 1024 * 1024 + std::max<qint64>(0, points) * 1024; }
qint64 ActivityBytes(qint64 points) { return 4LL * 1024 * 1024 + std::max<qint64>(0, points) * 512; }

qint64 SvgBytes(qint64 points) { return 4LL * 1024 * 1024 + std::max<qint64>(0, points) * 512; }

qint64 PngBytes(QSize png, qint64 picturePixels, qint64 pictureFileBytes) {
    // The picture drawn, and a quarter more for the bands being compressed;
    // the background picture beside it, and its file's bytes while it is decoded.
    return qint64(png.width()) * png.height() * 5 + picturePixels * 4 + pictureFileBytes;
}

qint64 DotsBytes(qint64 pixels, qint64 fileBytes) {
    // The picture, its drawing and the tracer's copy, each at 4 bytes a
    // pixel, and the file's bytes while it is decoded; a header that claims
    // more than the decoder takes is refused before its pixels are made.
    const qint64 most = PictureFile::MaxPixels;
    return std::min(pixels < 0 ? most : pixels, most) * 4 * 3 + std::max<qint64>(0, fileBytes);
}

namespace {

qint64 g_budget = 0;
MemoryGate::Watcher& TheWatcher() {
    static MemoryGate::Watcher watcher;
    return watcher;
}

}  // namespace

void MemoryGate::SetBudget(qint64 bytes) { g_budget = std::max<qint64>(0, bytes); }
void MemoryGate::SetWatcher(Watcher watcher) { TheWatcher() = std::move(watcher); }

void MemoryGate::Enter(qint64 bytes) {
    bytes = Clamped(bytes);
    std::unique_lock<std::mutex> hold(m_lock);
    m_changed.wait(hold, [&] { return m_jobs == 0 || m_inside + bytes <= m_budget; });
    m_inside += bytes;
    ++m_jobs;
    if (TheWatcher()) TheWatcher()(bytes, m_inside, m_jobs);
}

void MemoryGate::Leave(qint64 bytes) {
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_inside -= Clamped(bytes);
        --m_jobs;
    }
    m_changed.notify_all();
}

qint64 MemoryGate::MachineBudget() {
    if (g_budget > 0) return g_budget;
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
    const qint64 machine = pages > 0 && pageSize > 0 ? qint64(pages) * pageSize : 0;
    return std::max<qint64>(machine / 4, 512LL * 1024 * 1024);
}

bool MakeFile(const Request& request, const NamedFile& input, QByteArray& bytes, QString& error,
              const Reckon& reckon) {
    switch (request.command) {
        case Command::Text: return MakeText(input, bytes, error);
        case Command::Worksheet: return MakeWorksheet(request, input, bytes, error, reckon);
        case Command::Activity: return MakeActivity(request, input, bytes, error, reckon);
        case Command::Image: return MakeImage(request, input, bytes, error, reckon);
        case Command::Dots: return MakeDots(request, input, bytes, error, reckon);
    }
    return false;
}

}  // namespace CommandLine
