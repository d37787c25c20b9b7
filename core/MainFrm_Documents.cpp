// Open, Save as and the exports of the main window.
#include "core/MainFrm.h"

void MainFrm::mnuFileOpen_Click() {}
void MainFrm::mnuSave_Click() {}
void MainFrm::mnuSend2CLipboard_Click() {}
void MainFrm::mnuSend2Text_Click() {}
void MainFrm::mnuSend2Word_Click() {}
QString MainFrm::GetCoordinatesString() const { return {}; }
