// The settings and help windows, opened from the main window.
#include "core/MainFrm.h"

void MainFrm::Command1_MouseDown(int) {}
void MainFrm::mnuInstructions_Click() {}
