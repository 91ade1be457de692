#pragma once

#include <QDateTime>
#include <optional>
#include <string>

#include "base/seams.h"

namespace tq {

// The lock file in the data folder names the computer that may write the databases ("0": none).
struct SessionLockPlace {
    std::string dataFolder;
    std::string computerId;

    std::string LockFilePath() const { return dataFolder + "sessionid.lock"; }
};

// True when this computer may write; the lock file then names it. False when the user refused to
// take the lock over from another computer: the program has then been asked to end.
bool CheckSessionLock(Seams& seams, const SessionLockPlace& place);

// Gives the lock back: the file holds "0". A failure is tried once more after the slow-system
// pause.
bool ReleaseSessionLock(Seams& seams, const SessionLockPlace& place);

// A lock of another computer is stale when neither database was written within this many minutes
// of the time of day, either way round midnight; the date is not compared.
inline constexpr int kStaleLockMinutes = 60;
bool IsStaleByTimeOfDay(const QTime& now, const std::optional<QTime>& notesWritten,
                        const std::optional<QTime>& referencesWritten);

}  // namespace tq
