#pragma once

#include <string>
#include <vector>

#include "notes/backlinks.h"
#include "notes/text_markers_found.h"
#include "storage/program_state.h"
#include "storage/record_accessors.h"
#include "storage/row_ranges.h"

namespace tq {

// What the list of recent items asks of one row.
struct RecentRowFacts {
    bool used = false;
    bool pinned = false;
    bool newer = false;   // changed after the threshold
    bool older = false;   // changed before it
    bool headed = false;  // a note's title or a reference's year is not empty
    bool markersRead = false;
    TextMarkers markers;  // when read
};

// What the list of recent items reads of every row of both tables before it fills a row. In a
// large folder, whose newest records are few, that is every row; each row's cells lie elsewhere
// in memory, and until the search texts are built, which remember the pin marker, finding it
// means reading every text. So the rows are read at once on all cores, and the one pass over a
// text finds all its markers. Reading changes nothing: it may run on other threads while no
// record changes.
struct RecentItemsRead {
    UsedRecords used;
    std::string threshold;
    TwoTableRows rows{0, 0};
    // The notes' rows 1..rows.firstLast, then the references' rows, as NoteAndReferenceRows
    // numbers them; index 0 is unused.
    std::vector<RecentRowFacts> facts;
    // What showing a listed note at once needs, learnt in the same pass.
    NoteLinkIndex links;

    // What the read depends on besides the records' contents.
    bool unchangedRecords = false;  // no record was marked to be saved when it began
    int capacity = 0;
    int noteRows = 0;
    int referenceRows = 0;
    std::string thresholdBefore;
};

RecentItemsRead ReadRecentItems(const ProgramState& state);

// Whether what was read still describes the records: a read that began while none was marked to
// be saved holds for as long as that stays so and the tables keep their rows, since every change
// of a record marks it to be saved.
bool StillHolds(const RecentItemsRead& read, const ProgramState& state);

}  // namespace tq
