// The settings and help windows, opened from the main window. Each is made
// for one use and discarded when it closes.
#include "core/InstructFrm.h"
#include "core/SettingsFrm.h"
#include "core/MainFrm.h"

// Runs on the press of any mouse button on "Settings", not on its release.
void MainFrm::Command1_MouseDown(int) {
    SettingsFrm settings(this, m_settings, [this] { return AxisBoxTexts(); });
    settings.exec();
}

void MainFrm::mnuInstructions_Click() {
    InstructFrm help(this);
    help.exec();
}
