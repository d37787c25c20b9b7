// Load Picture, Lock and Hide of the main window, and its use of the
// move-and-resize engine.
#include "core/MainFrm.h"

void MainFrm::LoadPictureCommand() {}
void MainFrm::LockCommand() {}
void MainFrm::HideCommand() {}
void MainFrm::Allow_DragDropResize(int16_t) {}
void MainFrm::ChangeWindowStyleBit(QWidget*, uint32_t, bool) {}
void MainFrm::StampBackgroundPicture() {}
void MainFrm::QueryUnload() {}
