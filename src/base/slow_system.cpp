/*
 * Shows a status notice, pauses six steps of 2500 ms, 15 seconds in all, then updates the notice
 * with false and returns true.
 */
#include "base/slow_system.h"

namespace tq {

bool WaitForSlowSystem(Seams& seams) {
    seams.ShowStatusBubble("Das System ist gerade etwas langsam...", true);
    for (int step = 0; step < kSlowSystemPauseSteps; ++step) {
        seams.Pause(kSlowSystemPauseStepMs);
    }
    seams.ShowStatusBubble("...", false);
    return true;
}

}  // namespace tq
