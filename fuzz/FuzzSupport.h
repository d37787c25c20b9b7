#pragma once
// What every harness needs: a Qt application object for the routines that
// use one, and a prompt that answers without showing anything.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// Creates the application object and installs the silent prompt, once.
void FuzzInit();

// Latin-1 text of raw bytes, as the program reads single-byte files.
inline QString Latin1(const uint8_t* data, std::size_t size) {
    return QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
}
