#pragma once

#include <optional>

#include "base/seams.h"
#include "storage/session_lock.h"

namespace tq {

// The session lock as the start-up takes it. A start-up that cannot go on gives it back, so that
// the next start is not asked about a lock that nobody holds.
class StartupLock {
  public:
    explicit StartupLock(Seams& seams) : seams_(seams) {}

    // Checks the lock of the place and holds it when it is granted.
    bool Take(const SessionLockPlace& place);
    // Gives a held lock back once; the program ends anyway, so a failure is swallowed and the
    // next start asks about the lock.
    void GiveBack();

  private:
    Seams& seams_;
    std::optional<SessionLockPlace> held_;
};

}  // namespace tq
