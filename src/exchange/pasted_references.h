#pragma once

#include <string>
#include <string_view>

#include "base/seams.h"
#include "storage/program_state.h"
#include "storage/record_table.h"

namespace tq {

// The records of a pasted text, read by the importer of the format it is in, in table rows
// counted from 1 with the columns of the reference table. An empty table (no rows) when no
// format is recognised, or when the text is refused; then `refusal` gets the message to show,
// if any (a snippet of a newer program version). Nothing is written to disk, and the import
// table of the state is left empty afterwards.
RecordTable ReadPastedReferences(RecordState& state, Seams& seams, std::string_view text,
                                 std::string* refusal);

}  // namespace tq
