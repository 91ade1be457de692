#include "app/gui/fenster.h"
#include "app/gui/fenster_parts_meeting.h"

namespace tq {

// What the title-data form asks of the window is answered where the other parts meet it.
TitleFormWindow& TFenster::TitleFormSide() {
    return *partsMeeting_;
}

}  // namespace tq
