// The reader of the picture kept beside a document (NAME.crd.png) over
// arbitrary bytes: no crash, no hang; what it reads is a picture with a sound
// place (finite, within a million units, width and height above 0), hidden
// only while locked, that is written and read back the same, and whose
// pixel box on a grid stays within four times the grid's size.
#include "FuzzSupport.h"
#include "picture/SidePicture.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const SidePicture::ReadResult r = SidePicture::Decode(bytes);
    if (r.outcome == SidePicture::Outcome::Missing) std::abort();
    if (r.outcome != SidePicture::Outcome::Read) return 0;
    const SidePicture::State& s = r.state;
    if (s.image.isNull() || s.image.format() != QImage::Format_RGB32) std::abort();
    for (double v : {s.place.left, s.place.top, s.place.width, s.place.height})
        if (!std::isfinite(v) || std::fabs(v) > 1e6) std::abort();
    if (!(s.place.width > 0) || !(s.place.height > 0) || (s.hidden && !s.locked)) std::abort();

    const QSize outer(540, 440);
    const std::optional<QRect> box = SidePicture::PixelPlace(s.place, AxisRange{}, outer);
    if (!box || box->width() < 1 || box->height() < 1 || box->width() > 4 * 540 || box->height() > 4 * 440 ||
        std::abs(box->left()) > 4 * 540 || std::abs(box->top()) > 4 * 440)
        std::abort();

    // Small pictures only, so a run stays quick: written again, read the same.
    if (qint64(s.image.width()) * s.image.height() <= 4096) {
        const SidePicture::ReadResult again = SidePicture::Decode(SidePicture::Encode(s));
        if (again.outcome != SidePicture::Outcome::Read || again.state.image != s.image ||
            again.state.locked != s.locked || again.state.hidden != s.hidden)
            std::abort();
        const SidePicture::Place& p = again.state.place;
        const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b)); };
        if (!near(p.left, s.place.left) || !near(p.top, s.place.top) || !near(p.width, s.place.width) ||
            !near(p.height, s.place.height))
            std::abort();
    }
    return 0;
}
