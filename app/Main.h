#pragma once

// The program's start: reads the settings and shows the main window without
// waiting for it. Called by main() once the QApplication exists.
void Main();
