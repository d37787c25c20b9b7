// The number and pair-text parser: any text is either refused or read as a
// finite value whose NumberText reads back.
#include "FuzzSupport.h"
#include "model/NumberText.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = Latin1(data, size);

    double d = 0;
    if (ParseNumber(text, d)) {
        if (!std::isfinite(d)) std::abort();
        double back = 0;
        if (!ParseNumber(NumberText(d), back)) std::abort();
    }
    float f = 0;
    if (ParseNumber(text, f)) {
        if (!std::isfinite(f)) std::abort();
        float back = 0;
        if (!ParseNumber(NumberText(f), back)) std::abort();
    }
    if (!std::isfinite(LeadingNumber(text))) std::abort();

    float x = 0, y = 0;
    if (ReadPair(text, x, y)) {
        float x2 = 0, y2 = 0;
        if (!ReadPair(PairText(x, y), x2, y2)) std::abort();
    }
    return 0;
}
