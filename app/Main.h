#pragma once

#include <QStringList>

class MainFrm;

// The program's start: reads the settings and shows the main window without
// waiting for it. Called by main() once the QApplication exists.
void Main();

// Shows a new main window (deleted when it closes) and opens the document
// named by the first argument after the program's own name, as a desktop
// passes a .crd file it opens with the program. Nothing else on the command
// line is read.
MainFrm* ShowMainWindow(const QStringList& arguments);
