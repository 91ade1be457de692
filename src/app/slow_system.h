#pragma once

#include <exception>

#include "app/seams.h"

namespace tq {

inline constexpr int kSlowSystemPauseSteps = 6;
inline constexpr int kSlowSystemPauseStepMs = 2500;

// The 15-second pause with a status notice before a failed file operation is tried again.
bool WaitForSlowSystem(Seams& seams);

// Runs the operation; after any failure pauses once and runs it again, letting a second failure
// reach the caller.
template <typename Operation>
void RetryAfterSlowSystemPause(Seams& seams, Operation&& operation) {
    try {
        operation();
        return;
    } catch (const std::exception&) {
        WaitForSlowSystem(seams);
    }
    operation();
}

}  // namespace tq
