#pragma once

#include <QDateTime>
#include <string>
#include <string_view>

namespace tq {

// A record's time of change as "yyyymmddhhnn" of the local time; as text, later sorts greater.
std::string ChangeStamp(const QDateTime& localTime);

// Whether a record last changed at `changeStamp` is still in the edit session of `now`: month,
// day and hour agree (the year is left out on purpose).
bool InSameEditSession(std::string_view changeStamp, const QDateTime& now);

// The edit count after one more session: its number plus one, and "1" for a count without
// digits or beyond 32 bits. Never throws, so a save can use it after it began writing.
std::string NextEditSessionCount(std::string_view count);

}  // namespace tq
