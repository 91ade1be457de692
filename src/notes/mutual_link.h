#pragma once

#include <QDateTime>
#include <string_view>

#include "storage/program_state.h"

namespace tq {

// Links two items of the result list both ways. Each is named as "N" + NoteTable row or "L" +
// ReferenceTable row, the row in decimal. The first gets a line with the link to the second, the
// second a line with the link to the first followed by a blank; an item that already links to
// the other is left alone. A changed record is stamped, its search text renewed, and its table
// marked for saving and sorting. False when either names no used row, which changes nothing.
bool LinkItemsMutually(RecordState& state, std::string_view first, std::string_view second,
                       const QDateTime& now);

}  // namespace tq
