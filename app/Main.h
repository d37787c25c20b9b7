#pragma once

#include <QByteArrayList>

#include <functional>

#include "model/CoordinatesMod.h"

class MainFrm;
class QApplication;
class QIcon;
class QString;
class RecoveryWriter;

// The program's start: reads the settings and shows the main window without
// waiting for it, with the recovery files in the user's data folder
// (Recovery::Folder), opening the document the command line names. arguments is
// the command line as the system gave it, in bytes, once the toolkit has
// taken its own options out. Called by main() once the QApplication exists.
void Main(const QByteArrayList& arguments = {});

// The program with its window, from main(): the fonts and image plugins
// loading on other threads (StartUpLoads), the QApplication with the
// program's name and version, the user's language (LANG: German or French
// where the program has it, English otherwise), Main with the command line
// the toolkit leaves, and the event loop; its exit code. ready (when given)
// runs once the application is made, just before Main (the start-up probe
// watches for the first paint there).
int RunWindowProgram(int& argc, char** argv, const std::function<void(QApplication&)>& ready = {});

// The line said, in place of the toolkit's own, when there is no display to
// show the window on (no DISPLAY or WAYLAND_DISPLAY, or one that refuses the
// connection); the program then ends with status 1. Its English text, for
// translation.
const char* NoDisplayText();

// The program's icon for its windows: the hicolor theme's PNGs from 16 to 64
// pixels, built into the program, so that a copy run from its build folder
// has it too. RunWindowProgram sets it on the application, so every window
// and dialog shows it.
QIcon WindowIcon();

// Shows a new main window (deleted when it closes) and opens the document
// named by the first argument after the program's own name, as a desktop
// passes a .crd file it opens with the program. The argument's bytes are the
// file's name as the file system has it, whether or not they are valid
// text. Nothing else on the command line is read.
//
// With a recovery folder, the window's picture is kept in a recovery file
// there while it holds unsaved work (RecoveryWriter), and first the pictures
// left there by programs that are gone are offered (OfferLeftPictures).
// Without one (tests), nothing is kept.
MainFrm* ShowMainWindow(const QByteArrayList& arguments, CoordinatesMod::Settings settings = {},
                        const QString& recoveryFolder = QString());
// Offers the pictures left in the folder: one in a question (Yes restores it,
// No deletes it), several in the Restore Pictures window (RecoverFrm). The
// newest chosen is restored as an unsaved, untitled picture; the others
// chosen wait for the next start. With a document named on the command line
// (namedDocument, as messages name it) the user is asked first which of the
// two to show: the one not shown is not lost. True when a picture was restored.
bool OfferLeftPictures(MainFrm& main, RecoveryWriter& writer, const QString& folder,
                       const QString& namedDocument = QString());
