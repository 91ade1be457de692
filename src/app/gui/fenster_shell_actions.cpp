#include "app/gui/fenster.h"
#include "app/maker_pages.h"

namespace tq {

void TFenster::MenuHilfeClick() {
    seams_.OpenInShell(ManualTarget(state_.ProgramFolder, state_.Settings));
}

void TFenster::Label2Click() {
    seams_.OpenInShell(MakerPagesFromSettings(state_.Settings).homePage);
}

void TFenster::Image4Click() {
    seams_.OpenInShell(MakerPagesFromSettings(state_.Settings).donationPage);
}

}  // namespace tq
