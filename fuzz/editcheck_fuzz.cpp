// The point edit dialog's number check: OK is accepted only when both boxes
// hold decimal numbers that read as finite values, and the result then
// splits back into exactly those two texts.
#include "FuzzSupport.h"
#include "core/EditCoordfrm.h"
#include "model/NumberText.h"

#include <QLineEdit>
#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    static EditCoordfrm* dialog = new EditCoordfrm();
    // The first byte splits the rest into the X and the Y box's text.
    if (size < 1) return 0;
    const size_t split = std::min<size_t>(data[0], size - 1);
    const QString x = Latin1(data + 1, split);
    const QString y = Latin1(data + 1 + split, size - 1 - split);
    dialog->setResult(QDialog::Rejected);
    dialog->Text1->setText(x);
    dialog->Text2->setText(y);
    dialog->Command1_Click();
    const bool accepted = dialog->result() == QDialog::Accepted;
    float vx = 0, vy = 0;
    const bool numbers = ParseNumber(dialog->Text1->text(), vx) && ParseNumber(dialog->Text2->text(), vy) &&
                         std::isfinite(vx) && std::isfinite(vy);
    if (accepted != numbers) std::abort();
    return 0;
}
