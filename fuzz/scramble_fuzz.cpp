// The document scrambler: its own inverse on every input, same length, and
// every byte below 128 becomes one of 128..255.
#include "FuzzSupport.h"
#include "document/FileIObas.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray plain(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray stored = FileIObas::ScrambleText(plain);
    if (stored.size() != plain.size()) std::abort();
    for (qsizetype i = 0; i < plain.size(); ++i)
        if (uchar(plain[i]) < 128 && uchar(stored[i]) < 128) std::abort();
    if (FileIObas::ScrambleText(stored) != plain) std::abort();
    // The text form agrees with the byte form.
    if (FileIObas::ScrambleText(QString::fromLatin1(plain)) != QString::fromLatin1(stored)) std::abort();
    return 0;
}
