/*
 * Opens the manual, whose target ManualTarget picks from the program folder and settings.
 */
#include "app/gui/fenster.h"
#include "app/maker_pages.h"
#include "base/shell_open.h"

namespace tq {

void TFenster::MenuHilfeClick() {
    OpenInShellOrTell(seams_, ManualTarget(state_.ProgramFolder, state_.Settings));
}

}  // namespace tq
