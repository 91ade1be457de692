#pragma once

#include <exception>
#include <utility>

#include "base/program_error.h"
#include "base/seams.h"

namespace tq {

inline constexpr int kSlowSystemPauseSteps = 6;
inline constexpr int kSlowSystemPauseStepMs = 2500;

// The 15-second pause with a status notice before a failed file operation is tried again.
bool WaitForSlowSystem(Seams& seams);

// Runs the operation up to `attempts` times, calling `betweenAttempts` after each failure but the
// last; the failure of the last attempt reaches the caller, and a refusal at once.
template <typename Operation, typename BetweenAttempts>
void RetryOperation(int attempts, BetweenAttempts&& betweenAttempts, Operation&& operation) {
    for (int attempt = 1; attempt < attempts; ++attempt) {
        try {
            operation();
            return;
        } catch (const FileRefused&) {
            throw;
        } catch (const std::exception&) {
            betweenAttempts();
        }
    }
    operation();
}

// Tries the operation `attempts` times with the slow-system pause between the attempts.
template <typename Operation>
void RetryWithSlowSystemPauses(Seams& seams, int attempts, Operation&& operation) {
    RetryOperation(
        attempts, [&seams] { WaitForSlowSystem(seams); }, std::forward<Operation>(operation));
}

// Runs the operation; after any failure pauses once and runs it again, letting a second failure
// reach the caller.
template <typename Operation>
void RetryAfterSlowSystemPause(Seams& seams, Operation&& operation) {
    RetryWithSlowSystemPauses(seams, 2, std::forward<Operation>(operation));
}

}  // namespace tq
