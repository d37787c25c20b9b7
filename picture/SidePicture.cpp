/*
 * Keeps a picture and its place in one PNG: the pixels as image data, the place and two flags as
 * text chunks. AxisPlace turns a pixel rectangle into axis units, which Encode stores; Read and
 * Decode bring the state back, and PixelPlace fits it to the grid's size at that time. Encode only
 * returns bytes, so writing them to PathFor's path is the caller's part.
 */
#include "picture/SidePicture.h"

#include "model/CoordinateMapping.h"
#include "model/NumberText.h"
#include "picture/PictureFile.h"
#include "platform/PngWriter.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <sys/stat.h>

namespace SidePicture {
namespace {

// Encode and Decode share these keywords, and Decode needs all six: renaming one makes files
// already written read as Damaged.
constexpr char kLeft[] = "Dotwise.Left";
constexpr char kTop[] = "Dotwise.Top";
constexpr char kWidth[] = "Dotwise.Width";
constexpr char kHeight[] = "Dotwise.Height";
constexpr char kLocked[] = "Dotwise.Locked";
constexpr char kHidden[] = "Dotwise.Hidden";

// The largest coordinate a side picture may give, in axis units: axes span
// at most 200 units, so anything near this is no place a user made.
constexpr double MaxUnits = 1e6;

// The finite test is needed for left and top, since a NaN passes the comparison with MaxUnits.
bool SoundPlace(const Place& p) {
    for (double v : {p.left, p.top, p.width, p.height})
        if (!std::isfinite(v) || std::fabs(v) > MaxUnits) return false;
    return p.width > 0 && p.height > 0;
}

// To nearest, halves to the even neighbour, as the grid's pixels are rounded.
double RoundHalfEven(double v) { return std::nearbyint(v); }

}  // namespace

// The suffix is added, not swapped: "a.txt" gives "a.txt.png".
QString PathFor(const QString& documentPath) { return documentPath + QStringLiteral(".png"); }

std::optional<Place> AxisPlace(const QRect& pixels, const AxisRange& range, QSize outerSize) {
    const GridGeometry g = GridGeometryOf(range, outerSize);
    if (!g.valid) return std::nullopt;
    Place p;
    p.left = ValueXOf(pixels.left(), range, g);
    p.top = ValueYOf(pixels.top(), range, g);
    // A size only scales, while a position also depends on the range: 50 pixels at sx 25 are 2
    // units wide.
    p.width = double(pixels.width()) / double(g.sx);
    p.height = double(pixels.height()) / double(g.sy);
    return p;
}

std::optional<QRect> PixelPlace(const Place& place, const AxisRange& range, QSize outerSize) {
    const GridGeometry g = GridGeometryOf(range, outerSize);
    if (!g.valid || !SoundPlace(place)) return std::nullopt;
    // An outer width of 800 limits left to -3200..3200 and width to 1..3200. The clamp comes
    // before the cast because converting a double outside int's range is undefined; max(1, ...)
    // keeps the upper bound from falling below the lower one.
    const double limitX = 4.0 * std::max(1, outerSize.width()), limitY = 4.0 * std::max(1, outerSize.height());
    const auto within = [](double v, double lo, double hi) { return int(std::clamp(RoundHalfEven(v), lo, hi)); };
    const int left = within(PixelXOf(place.left, range, g), -limitX, limitX);
    const int top = within(PixelYOf(place.top, range, g), -limitY, limitY);
    const int width = within(place.width * double(g.sx), 1, limitX);
    const int height = within(place.height * double(g.sy), 1, limitY);
    return QRect(left, top, width, height);
}

QByteArray Encode(const State& state) {
    if (state.image.isNull() || !SoundPlace(state.place)) return {};
    const auto number = [](double v) { return NumberText(v).toLatin1(); };
    const QList<PngWriter::Text> texts{
        {kLeft, number(state.place.left)},
        {kTop, number(state.place.top)},
        {kWidth, number(state.place.width)},
        {kHeight, number(state.place.height)},
        {kLocked, state.locked ? "1" : "0"},
        {kHidden, state.locked && state.hidden ? "1" : "0"},
    };
    return PngWriter::Encode(state.image, texts, 1);
}

ReadResult Decode(QByteArrayView bytes) {
    ReadResult damaged;
    damaged.outcome = Outcome::Damaged;
    if (PictureFile::PngLength(bytes) < 0) return damaged;

    // Each text once: the first of a keyword counts.
    const auto texts = PictureFile::PngTexts(bytes);
    // PngTexts drops a chunk with a wrong CRC, so a corrupted text counts as missing.
    const auto text = [&](const char* key) -> std::optional<QByteArray> {
        for (const auto& [k, v] : texts)
            if (k == key) return v;
        return std::nullopt;
    };
    const auto number = [&](const char* key, double& out) {
        const std::optional<QByteArray> t = text(key);
        return t && t->size() <= 64 && ParseNumber(QString::fromLatin1(*t), out);
    };
    const auto flag = [&](const char* key, bool& out) {
        const std::optional<QByteArray> t = text(key);
        if (!t || (*t != "0" && *t != "1")) return false;
        out = *t == "1";
        return true;
    };
    State s;
    if (!number(kLeft, s.place.left) || !number(kTop, s.place.top) || !number(kWidth, s.place.width) ||
        !number(kHeight, s.place.height) || !flag(kLocked, s.locked) || !flag(kHidden, s.hidden))
        return damaged;
    // Checked before the pixels are decoded, the costlier step.
    if (!SoundPlace(s.place)) return damaged;
    // Hidden holds only together with locked, as in Encode: locked 0 with hidden 1 reads as shown.
    s.hidden = s.hidden && s.locked;
    // ReadBytes paints transparent pixels on white, so transparency is not kept.
    s.image = PictureFile::ReadBytes(bytes);
    if (s.image.isNull()) return damaged;
    ReadResult r;
    r.outcome = Outcome::Read;
    r.state = std::move(s);
    return r;
}

ReadResult Read(const QString& path) {
    struct stat st {};
    // lstat does not follow links: a dangling link counts as present and ends as Damaged, not as
    // the default result.
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0) return {};
    const QByteArray bytes = PictureFile::ReadFileBytes(path);
    if (bytes.isEmpty()) {
        ReadResult damaged;
        damaged.outcome = Outcome::Damaged;
        return damaged;
    }
    return Decode(bytes);
}

// Looks for one keyword without decoding, so Decode may still refuse a file that passes.
bool IsSidePicture(const QString& path) {
    const QByteArray bytes = PictureFile::ReadFileBytes(path);
    for (const auto& [k, v] : PictureFile::PngTexts(bytes))
        if (k == kLeft) return true;
    return false;
}

}  // namespace SidePicture
