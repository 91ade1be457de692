/*
 * Toggles the cross-reference dialog for links when it exists, and lends that dialog the
 * parts-meeting object as its window side.
 */
#include "app/gui/fenster.h"
#include "app/gui/fenster_parts_meeting.h"
#include "notes/gui/form_querverweis.h"

namespace tq {

void TFenster::VerweisErstellenClick() {
    if (forms_.QVerweis != nullptr) {
        forms_.QVerweis->ToggleForLinks();
    }
}

CrossReferenceWindow& TFenster::CrossReferenceSide() {
    return *partsMeeting_;
}

}  // namespace tq
