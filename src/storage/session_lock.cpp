/*
 * Guards writing to the shared data folder with a lock file that names the computer allowed to
 * write. CheckSessionLock grants access when the file is missing, holds "0" or names this
 * computer. Failing that, it grants access when neither database was written near the current time
 * of day, or when the user agrees to take over. Once access is granted, it writes this computer's
 * id into the file. A refusal asks the program to end. ReleaseSessionLock writes "0" back.
 */
#include "storage/session_lock.h"

#include <QFileInfo>
#include <cstdlib>

#include "base/slow_system.h"
#include "storage/text_file.h"

namespace tq {

namespace {

constexpr int kMinutesPerDay = 24 * 60;
// What the lock file holds while no computer holds the lock.
constexpr const char* kNoHolder = "0";

const std::string kTakeOverQuestion =
    std::string("Ein anderer Rechner hat noch Schreibzugriff auf die Datenbank.") +
    MessageLineBreak + "Wenn Sie \"Ja\" klicken, übernehmen Sie das Schreibrecht." +
    MessageLineBreak + "Bei \"Nein\" wird dieses Programm jetzt beendet";

int MinuteOfDay(const QTime& time) {
    return time.hour() * 60 + time.minute();
}

// Minutes between two times of day, the shorter way round the clock.
int CircularMinutesApart(const QTime& a, const QTime& b) {
    // At 23:50 and 00:10 the difference is 1420 minutes, which shortens to 20.
    const int apart = std::abs(MinuteOfDay(a) - MinuteOfDay(b));
    return std::min(apart, kMinutesPerDay - apart);
}

// A missing database file is not being written by anyone.
std::optional<QTime> LastWrittenTimeOfDay(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    if (!info.exists()) {
        return std::nullopt;
    }
    // Only the local time of day is kept, so a file written days ago at the same hour still counts
    // as recent.
    return info.lastModified().toLocalTime().time();
}

std::string CurrentHolder(const SessionLockPlace& place) {
    const std::string path = place.LockFilePath();
    // A missing lock file counts as held by this computer.
    if (!FileExists(path)) {
        return place.computerId;
    }
    const std::vector<std::string> lines = ReadTextLines(path);
    // Only the first line names the holder, and an empty file gives an empty holder.
    const std::string holder = lines.empty() ? std::string() : lines.front();
    return holder == kNoHolder ? place.computerId : holder;
}

}  // namespace

bool IsStaleByTimeOfDay(const QTime& now, const std::optional<QTime>& notesWritten,
                        const std::optional<QTime>& referencesWritten) {
    const auto farEnough = [&now](const std::optional<QTime>& written) {
        // A database file that does not exist never keeps another computer's lock alive.
        return !written || CircularMinutesApart(now, *written) > kStaleLockMinutes;
    };
    return farEnough(notesWritten) && farEnough(referencesWritten);
}

bool CheckSessionLock(Seams& seams, const SessionLockPlace& place) {
    bool allowed = CurrentHolder(place) == place.computerId;
    if (!allowed) {
        allowed = IsStaleByTimeOfDay(seams.Now().time(),
                                     LastWrittenTimeOfDay(place.dataFolder + "ideen.xml"),
                                     LastWrittenTimeOfDay(place.dataFolder + "literatur.xml"));
    }
    if (!allowed) {
        // The question defaults to "No", so the user must deliberately choose to take over.
        allowed = seams.ConfirmDefaultNo(kTakeOverQuestion);
    }
    if (!allowed) {
        seams.AskToEnd();
        return false;
    }
    // Written even when this computer already held the lock.
    WriteTextLines(place.LockFilePath(), {place.computerId});
    return true;
}

bool ReleaseSessionLock(Seams& seams, const SessionLockPlace& place) {
    RetryAfterSlowSystemPause(seams, [&] { WriteTextLines(place.LockFilePath(), {kNoHolder}); });
    return true;
}

}  // namespace tq
