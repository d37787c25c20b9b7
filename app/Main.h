#pragma once

#include <QByteArrayList>

#include "model/CoordinatesMod.h"

class MainFrm;

// The program's start: reads the settings and shows the main window without
// waiting for it, opening the document the command line names. arguments is
// the command line as the system gave it, in bytes, once the toolkit has
// taken its own options out. Called by main() once the QApplication exists.
void Main(const QByteArrayList& arguments = {});

// Shows a new main window (deleted when it closes) and opens the document
// named by the first argument after the program's own name, as a desktop
// passes a .crd file it opens with the program. The argument's bytes are the
// file's name as the file system has it, whether or not they are valid
// text. Nothing else on the command line is read.
MainFrm* ShowMainWindow(const QByteArrayList& arguments, CoordinatesMod::Settings settings = {});
