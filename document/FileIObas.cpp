#include "document/FileIObas.h"

#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sys/stat.h>

namespace FileIObas {

// The titles and filter descriptions are translated where the dialog is shown.
const DialogCaller OpenCoordinatesDialog{false, QT_TRANSLATE_NOOP("FileIObas", " Selec the coordinates file to open :"),
                                         QT_TRANSLATE_NOOP("FileIObas", "Coordinate file (*.crd)"), "*.crd"};
const DialogCaller SaveCoordinatesDialog{true, QT_TRANSLATE_NOOP("FileIObas", " Save coordinates as:"),
                                         QT_TRANSLATE_NOOP("FileIObas", "Coordinate file (*.crd)"), "*.crd"};
const DialogCaller ExportTextDialog{true, QT_TRANSLATE_NOOP("FileIObas", " Export to :"),
                                    QT_TRANSLATE_NOOP("FileIObas", "Text file (*.txt)"), "*.txt"};
// Every kind the picture reader takes comes after the classic three.
const DialogCaller LoadPictureDialog{
    false,
    QT_TRANSLATE_NOOP("FileIObas", " Select a picture to open:"),
    QT_TRANSLATE_NOOP("FileIObas", "Picture (*.bmp;*.jpg;*.gif)"),
    "*.bmp;*.jpg;*.gif",
    QT_TRANSLATE_NOOP("FileIObas", "All pictures (*.bmp *.jpg *.jpeg *.gif *.png *.webp *.tif *.tiff)"),
    "*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.webp;*.tif;*.tiff"};

namespace {
QString Translated(const char* text) { return QCoreApplication::translate("FileIObas", text); }
}  // namespace

FileDialogResult ShowFileDialog(QWidget* owner, const QString& initialFolder, const QString& title,
                                const QList<FileFilter>& filters, int options, bool save) {
    FileDialogRequest request;
    request.owner = owner;
    request.initialFolder = initialFolder;
    request.title = title;
    request.filters = filters;
    request.options = options | OFN_HideReadOnly;
    request.save = save;
    FileDialogResult result = Prompt::Current().ShowFile(request);
    if (!result.confirmed || result.path.isEmpty()) return {};
    return result;
}

QList<FileFilter> FiltersOf(const DialogCaller& caller) {
    QList<FileFilter> filters{FileFilter{Translated(caller.description), QString::fromLatin1(caller.pattern)}};
    if (caller.moreDescription && caller.morePattern)
        filters.append(FileFilter{Translated(caller.moreDescription), QString::fromLatin1(caller.morePattern)});
    return filters;
}

FileDialogResult ShowCallerDialog(QWidget* owner, const DialogCaller& caller, const QString& folder) {
    return ShowFileDialog(owner, folder, Translated(caller.title), FiltersOf(caller), CallerOptions,
                          caller.save);
}

bool FileExists(const QString& path) {
    if (path.isEmpty()) return false;
    struct stat st;
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &st) == 0) return true;
    // Only a plain "no such file" is an answer of not existing.
    return !(errno == ENOENT || errno == ENOTDIR);
}

QString WithExtension(const QString& path, const QString& extension) {
    if (path.endsWith(extension, Qt::CaseSensitive)) return path;
    return path + extension;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    // A document read straight afterwards sees the new file: every open of a
    // document checks the file's stamp again (IniFile::Take), and the
    // new file has a stamp of its own.
    return AtomicFile::Write(path, bytes, error);
}

bool WriteFilesAtomically(const QList<AtomicFile::FileBytes>& files, QString* error, QString* failedPath) {
    return AtomicFile::WriteTogether(files, error, failedPath);
}

// ---- The scrambler ---------------------------------------------------------
//
// These choices are part of the coordinate document format: changing any of
// them makes every saved document unreadable.
//
// Key: the 77 characters below, used through their byte codes.
// Generator: a 32-bit linear congruential generator,
//     state = state * 1664525 + 1013904223 (mod 2^32), starting at 0x0D075EED,
//     each draw giving r = (state >> 8) / 2^24, so 0 <= r < 1 in steps of 2^-24.
// Stream: reset the generator; for each key character draw as many values as
// its code and drop them; then for the n-th text byte draw r, use
// k = 128 + floor(128 * r) (which is 128 + (state >> 25)), move the key
// position p on by one (after 77 back to 1) and drop twice as many draws as
// the code of key character p.
// Every call starts from the reset, so every text meets the same stream.

const char ScrambleKey[] = "Dotwise plots each picture point by point: join every dot to the next one go!";
static_assert(sizeof(ScrambleKey) - 1 == ScrambleKeyLength, "the key has 77 characters");

namespace {

class Generator {
public:
    std::uint32_t Draw() {
        m_state = m_state * 1664525u + 1013904223u;
        return m_state;
    }
    void Skip(int count) {
        for (int i = 0; i < count; ++i) Draw();
    }

private:
    std::uint32_t m_state = 0x0D075EEDu;
};

// Point texts are at most 49 bytes; the first bytes of the stream are kept.
constexpr int CachedStream = 64;

const std::array<unsigned char, CachedStream>& CachedKeyStream() {
    static const std::array<unsigned char, CachedStream> stream = [] {
        std::array<unsigned char, CachedStream> s{};
        const QByteArray computed = ScrambleStream(CachedStream);
        for (int i = 0; i < CachedStream; ++i) s[std::size_t(i)] = static_cast<unsigned char>(computed[i]);
        return s;
    }();
    return stream;
}

}  // namespace

QByteArray ScrambleStream(qsizetype length) {
    QByteArray out(length < 0 ? 0 : length, Qt::Uninitialized);
    Generator g;
    for (int i = 0; i < ScrambleKeyLength; ++i) g.Skip(static_cast<unsigned char>(ScrambleKey[i]));
    int p = 0;
    for (qsizetype n = 0; n < out.size(); ++n) {
        const std::uint32_t s = g.Draw();
        out[n] = char(128 + (s >> 25));
        ++p;
        if (p > ScrambleKeyLength) p = 1;
        g.Skip(2 * static_cast<unsigned char>(ScrambleKey[p - 1]));
    }
    return out;
}

void ScrambleInPlace(char* data, qsizetype length) {
    if (length <= CachedStream) {
        const auto& k = CachedKeyStream();
        qsizetype i = 0;
        // Eight bytes at a time, then the rest one by one.
        for (; i + 8 <= length; i += 8) {
            std::uint64_t text = 0, key = 0;
            std::memcpy(&text, data + i, 8);
            std::memcpy(&key, k.data() + i, 8);
            text ^= key;
            std::memcpy(data + i, &text, 8);
        }
        for (; i < length; ++i) data[i] = char(static_cast<unsigned char>(data[i]) ^ k[std::size_t(i)]);
        return;
    }
    const QByteArray k = ScrambleStream(length);
    for (qsizetype i = 0; i < length; ++i)
        data[i] = char(static_cast<unsigned char>(data[i]) ^ static_cast<unsigned char>(k[i]));
}

QByteArray ScrambleText(const QByteArray& text) {
    QByteArray out = text;
    ScrambleInPlace(out.data(), out.size());
    return out;
}

QString ScrambleText(const QString& text) {
    // The text's characters are single bytes; a character above 255 cannot
    // come from an 8-bit file and is scrambled through its low byte.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) bytes[i] = char(text[i].unicode() & 0xFF);
    ScrambleInPlace(bytes.data(), bytes.size());
    return QString::fromLatin1(bytes);
}

}  // namespace FileIObas
