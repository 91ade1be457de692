#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "storage/program_state.h"

namespace tq {

// Whether `text` holds `key` directly followed by one of the bytes of `ends`: "note://12" must be
// followed by "_" or "-" to link to note 12, so that it is no link to note 1. One scan, resumed
// after each hit that is followed by something else.
bool LinksTo(std::string_view text, std::string_view key, std::string_view ends);

// The rows in use, up to the capacity, whose text in `textColumn` links to `key`, in row order.
// Every text must be read, hundreds of megabytes in a large folder: on all cores.
std::vector<int> RowsLinkingTo(const RecordState& state, const RecordTable& table, int textColumn,
                               std::string_view key, std::string_view ends);

struct NoteLinkRows {
    int numberedRow = 0;  // 0: no note has the number
    std::vector<int> notes;
    std::vector<int> references;
};

// The first row of the note with this number, as a lookup in row order finds it (0 for an empty
// number), and the notes' and the references' rows that RowsLinkingTo finds for `key` in their
// texts: all from one pass over both tables. `withoutLinks`, where given, marks with 1 the rows,
// numbered as NoteAndReferenceRows numbers them, known to hold no such link: they are not read.
NoteLinkRows NoteAndRowsLinkingTo(const RecordState& state, std::string_view number,
                                  std::string_view key, std::string_view ends,
                                  std::span<const char> withoutLinks = {});

}  // namespace tq
