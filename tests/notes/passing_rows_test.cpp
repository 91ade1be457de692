#include <gtest/gtest.h>

#include <string>

#include "notes/passing_rows.h"
#include "notes/search_filter.h"
#include "notes/search_query.h"
#include "notes/search_text.h"
#include "storage/program_state.h"

namespace tq {
namespace {

// More rows than one block holds, so that the rows are tested in several blocks, each shared
// out among threads; every seventh row is not in use, every eleventh keeps its search text whole.
constexpr int kManyRows = 40000;

RecordState ManyNotes() {
    RecordState state;
    state.NoteTable = RecordTable(kManyRows + 1, kNoteColumns + 1);
    for (int row = 1; row <= kManyRows; ++row) {
        if (row % 7 == 0) {
            continue;
        }
        state.NoteTable.Cell(row, kNoteNumber) = std::to_string(row);
        state.NoteTable.Cell(row, kNoteTitle) = row % 3 == 0 ? "ÄRGER" : "Titel";
        state.NoteTable.Cell(row, kNoteText) = row % 5 == 0 ? "Ein Treffer" : "Nichts";
        BuildNoteSearchText(state, row);
        if (row % 11 == 0) {
            KeepSearchTextBeforeChange(state, false, row, kNoteText);
        }
    }
    return state;
}

bool PassesOneByOne(const RecordTable& notes, const SearchFilter& filter, int row) {
    if (!notes.IsUsed(row)) {
        return false;
    }
    const RecordRow& cells = notes.Row(row);
    return filter.Passes(ReadSearchText(cells, SearchTextPieces(cells, false)));
}

TEST(PassingRows, AgreesWithTheFilterRowByRowWhetherAskedForEveryRowOrForFew) {
    const RecordState state = ManyNotes();
    const RecordTable& notes = state.NoteTable;
    for (const char* query : {"treffer", "ärger treffer", "Treffer", "treffer -ärger", "ÄRGER"}) {
        const SearchFilter filter(ParseSearchQuery(query), 3);
        int hits = 0;
        PassingRows every(notes, false, kManyRows, filter);
        for (int row = kManyRows; row >= 1; --row) {
            const bool expected = PassesOneByOne(notes, filter, row);
            ASSERT_EQ(every.Passes(row), expected) << query << " row " << row;
            hits += expected;
        }
        EXPECT_GT(hits, 1000) << query;
        // A scan that skips rows still gets the rows it asks for right.
        PassingRows few(notes, false, kManyRows, filter);
        for (int row = kManyRows; row >= 1; row -= 997) {
            ASSERT_EQ(few.Passes(row), PassesOneByOne(notes, filter, row))
                << query << " row " << row;
        }
    }
}

}  // namespace
}  // namespace tq
