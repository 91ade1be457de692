/*
 * Forwards showing a note by title and following a link to the editor panel, and returns its
 * result.
 */
#include "app/gui/fenster.h"
#include "notes/gui/note_editor_panel.h"

namespace tq {

bool TFenster::ShowNote(const std::string& title) {
    return PanelFeldInhalt->ShowNote(title);
}

bool TFenster::FollowLink(const std::string& text) {
    return PanelFeldInhalt->FollowLink(text);
}

}  // namespace tq
