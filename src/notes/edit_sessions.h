#pragma once

#include <QDateTime>

#include "storage/program_state.h"

namespace tq {

// Counts one more edit session of the current record when its last change lies in another
// clock hour than `now` (month, day and hour compared; the year is not).
void CountEditSession(ProgramState& state, const QDateTime& now);

}  // namespace tq
