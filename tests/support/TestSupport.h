#pragma once
// Small helpers shared by the tests.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

class QWidget;

class QDialog;

// Texts in failure messages as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// An answer for ScriptedPrompt::QueueWindow: clicks the window's push button
// of that object name (its OK or Cancel).
std::function<void(QDialog&)> ClickButton(const QString& objectName);

// Path of a fixture in tests/data.
QString TestDataPath(const QString& name);

// The whole of a file, or nothing when it cannot be read; the same, or
// "<unreadable>" (which no test writes), where a missing file must not pass
// for an empty one; and a file made of bytes (false when it cannot be written).
QByteArray WholeFile(const QString& path);
QByteArray FileBytesOf(const QString& path);
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

// A temporary folder for one document: Put writes the bytes as its
// "doc.crd" (a test failure when they cannot be written) and gives its path.
class DocumentFolder {
public:
    QString Put(const QByteArray& bytes);

private:
    QTemporaryDir m_dir;
};

// A PNG's bytes decoded by the toolkit's reader (which checks every chunk's
// CRC and the data's checksum), or a null image.
class QImage;
class QByteArray;
QImage DecodedPng(const QByteArray& png);

// Runs a program found on the PATH (a poppler tool) with an argument list;
// its standard output, or nothing when it is not there or fails.
std::optional<QByteArray> RunTool(const QString& program, const QStringList& args);
// A program run to its end with its arguments, in the C locale (so its
// messages can be read), optionally in a working folder and with more
// environment: whether it started, its exit code and what it wrote.
struct ToolRun {
    bool started = false;
    int code = -1;
    QString out, err;
};
ToolRun RunProgram(const QString& program, const QStringList& args, const QString& workingDir = {},
                   const QStringList& environment = {});
// The number of pages of a PDF as pdfinfo reads it; -1 when it cannot.
int PdfPageCount(const QString& pdf);

// Mouse actions with the left button as the user makes them on the
// offscreen platform: the cursor goes to the widget's pixel first, then the
// widget (or the one that holds the mouse) gets the event.
class QPoint;
namespace Mouse {
void Press(QWidget* w, QPoint local);
void MoveTo(QWidget* w, QPoint local);
void Release(QWidget* w, QPoint local);
}  // namespace Mouse

// Saves a picture of a widget to $DOTWISE_SHOTS/name.png when that variable
// is set, for looking at windows built in tests.
void SaveShot(QWidget* w, const QString& name);

// The body of a test main: a QApplication on the platform QT_QPA_PLATFORM
// names, GoogleTest, then the check that no window was left undeleted.
// `beforeCheck` runs after the tests, before that check.
int RunGuiTests(int argc, char** argv, const std::function<void()>& beforeCheck = {});
