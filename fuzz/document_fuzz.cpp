// The coordinate document reader, the same path Open uses, over arbitrary
// file bytes: no crash, no hang, what it loads stays within the picture's
// limits with finite values, and it reads what the plain per-key reading
// through the INI routines reads (support/DocumentReference), to the bit,
// also when its text is read in small parts side by side.
#include "FuzzSupport.h"
#include "store/IniFile.h"
#include "model/PictureModel.h"
#include "document/CoordinateDocument.h"
#include "support/DocumentReference.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// Two readings of one file are the same, every value to the bit.
void ExpectSame(const CoordinateDocument::Contents& doc, const CoordinateDocument::Contents& ref) {
    if (doc.axis.Xmin != ref.axis.Xmin || doc.axis.Ymin != ref.axis.Ymin || doc.axis.Xmax != ref.axis.Xmax ||
        doc.axis.Ymax != ref.axis.Ymax || doc.unreadEntries != ref.unreadEntries ||
        doc.linesOverLimit != ref.linesOverLimit || doc.pointsOverLimit != ref.pointsOverLimit ||
        doc.readInPart != ref.readInPart ||
        doc.lines.size() != ref.lines.size())
        std::abort();
    for (std::size_t k = 0; k < doc.lines.size(); ++k) {
        const Line& a = doc.lines[k];
        const Line& b = ref.lines[k];
        if (a.ValueX.size() != b.ValueX.size() || a.ValueY.size() != b.ValueY.size() ||
            std::memcmp(a.ValueX.data(), b.ValueX.data(), a.ValueX.size() * sizeof(float)) != 0 ||
            std::memcmp(a.ValueY.data(), b.ValueY.data(), a.ValueY.size() * sizeof(float)) != 0)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    static const QString path =
        (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
        QStringLiteral("/dotwise-fuzz-%1.crd").arg(getpid());
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    IniFile::ClearCache();
    const CoordinateDocument::Contents doc = CoordinateDocument::Read(path);
    if (doc.lines.empty() || LineCount(doc.lines) > MaxLines || TotalPoints(doc.lines) > MaxPoints) std::abort();
    for (const Line& line : doc.lines) {
        if (line.PixelY.size() != line.PixelX.size() || line.ValueX.size() != line.PixelX.size() ||
            line.ValueY.size() != line.PixelX.size())
            std::abort();
        for (int j = 1; j <= line.Count(); ++j)
            if (!std::isfinite(line.ValueX[j]) || !std::isfinite(line.ValueY[j])) std::abort();
    }
    for (const QString* t : {&doc.axis.Xmin, &doc.axis.Ymin, &doc.axis.Xmax, &doc.axis.Ymax})
        if (t->size() > 5) std::abort();

    const CoordinateDocument::Contents ref = DocumentReference::Read(path);
    ExpectSame(doc, ref);
    // The same with the text cut into parts of a few bytes for the threads,
    // so that the parts' borders fall on every kind of line.
    ExpectSame(CoordinateDocument::Read(path, qsizetype(1 + size % 61)), ref);
    return 0;
}
