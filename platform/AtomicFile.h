#pragma once
// The one routine that writes a whole file: documents, text exports,
// worksheets and the settings file all go through Write.
//
// The bytes go into a new file in the target's folder. Only when all of them
// are written and the file's data is flushed to the disk does the new file
// take the name (one rename, so the name shows the old file or the new one,
// never a mix), and then the folder is flushed, so that the new name is on the
// disk as well. A failure at any step before the rename leaves the old file as
// it was and no temporary file behind; after a power loss the name points at
// the old file or at the whole new one, never at an empty one.

#include <QByteArray>
#include <QList>
#include <QString>

namespace AtomicFile {

// The two flushes of a write. The real ones call fsync(2); tests install
// syncs that look at the files at the moment of each flush, and the
// benchmarks syncs that flush nothing, to time a save without them.
class Syncs {
public:
    virtual ~Syncs() = default;
    // Flushes the data of the new file, open as fd, before it takes the name.
    // False, with errno set, when the data may not have reached the disk.
    virtual bool SyncFile(int fd);
    // Flushes the folder, open as fd, once its entry names the new file.
    virtual bool SyncFolder(int fd);

    // The syncs in use: the real ones unless others were installed.
    static Syncs& Current();
    // Installs syncs (not owned); nullptr puts the real ones back.
    static void Install(Syncs* syncs);
};

// Replaces the file at path with bytes, as above. A symbolic link stays a
// link: the file it points at is replaced. A replaced file keeps its
// permission bits; a new one gets those of the user's file creation mask.
// Refuses a path that names a folder or another kind of non-regular file,
// and an existing file the user may not write. On failure error (when
// given) says why, in the system's words.
bool Write(const QString& path, const QByteArray& bytes, QString* error);

// Writes bytes to path as Write does, but to the name itself: whatever has
// the name is replaced in the one rename, a symbolic link too (never
// followed, so nothing outside path's folder is written), and the new file
// gets the permission bits of the user's file creation mask. A folder at
// path stays, and the write fails.
bool WriteName(const QString& path, const QByteArray& bytes, QString* error);

// Writes bytes to path as Write does, but only where nothing has that name:
// the finished file takes the name in one step that fails when a file, a
// folder or a link has the name by then (one that appeared while the bytes
// were written, too), and leaves that one as it was. A symbolic link at path
// is followed as Write follows it: the name it leads to must be free.
// nameTaken (when given) says whether that was why the write failed; error
// says why in the system's words.
bool WriteNew(const QString& path, const QByteArray& bytes, QString* error, bool* nameTaken = nullptr);

// One file of a WriteTogether.
struct FileBytes {
    QString path;
    QByteArray bytes;
};

// Replaces several files as one save, each as Write does: all the new files
// are written and flushed first, and only when every one of them is ready do
// they take their names, in order. A failure before that leaves every old
// file as it was; a rename refused half way puts the files already renamed
// back (the old ones where the file system has hard links to keep them by).
// On failure error says why and failedPath (when given) which file.
bool WriteTogether(const QList<FileBytes>& files, QString* error, QString* failedPath = nullptr);

}  // namespace AtomicFile
