#include "app/gui/fenster.h"

// Entry points that the start-up, the layout, the list, the keys and the timers call into
// features that are not part of the program yet. Each does nothing beyond what is said here until
// its feature replaces it.

namespace tq {

void TFenster::VerweisErstellenClick() {}

}  // namespace tq
