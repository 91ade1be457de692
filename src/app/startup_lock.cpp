/*
 * Remembers the place whose session lock was granted, so that a failed start-up gives back just
 * that lock.
 */
#include "app/startup_lock.h"

#include <exception>

namespace tq {

bool StartupLock::Take(const SessionLockPlace& place) {
    if (!CheckSessionLock(seams_, place)) {
        return false;
    }
    held_ = place;
    return true;
}

void StartupLock::GiveBack() {
    if (!held_) {
        return;
    }
    const SessionLockPlace place = *held_;
    // The place is cleared before the release, so a second call does nothing even when the release
    // throws.
    held_.reset();
    try {
        ReleaseSessionLock(seams_, place);
    } catch (const std::exception&) {
    }
}

}  // namespace tq
