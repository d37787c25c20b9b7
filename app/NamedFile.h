#pragma once
// A file named on the command line, by its name's bytes. Qt reads every file
// name as UTF-8, so a name in other bytes (a Latin-1 "café.crd", made on an
// older system or copied from one) has no QString that finds the file again.
// Such a file is opened by its bytes here and read through /proc/self/fd,
// which names the open file; messages and captions show the name as far as
// it reads as text. Start-up opens the document it is given this way, and
// the command line reads every document and picture it is given so.

#include <QByteArray>
#include <QString>

class NamedFile {
public:
    explicit NamedFile(const QByteArray& name);
    ~NamedFile();
    NamedFile(const NamedFile&) = delete;
    NamedFile& operator=(const NamedFile&) = delete;

    bool readable = false;  // a regular file that can be read
    QString readPath;       // where the file is read
    QString shownPath;      // the file as messages name it (absolute)
    QString title;          // the file's name, for a caption
    // The file is read by its bytes, through its descriptor: readPath names
    // no folder that other files beside it could be found in.
    bool ByDescriptor() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
