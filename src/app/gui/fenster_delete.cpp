#include "app/gui/fenster.h"

namespace tq {

// F8: the same as the editor panel's waste-basket icon.
void TFenster::IconPapierkorbLoeschenClick() {
    PanelFeldInhalt->IconPapierkorbLoeschenClick();
}

}  // namespace tq
