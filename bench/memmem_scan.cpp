#include "memmem_scan.h"

#include <string.h>

#include <string>

namespace tq::bench {

namespace {

bool Holds(const std::string& text, std::string_view needle) {
    return memmem(text.data(), text.size(), needle.data(), needle.size()) != nullptr;
}

}  // namespace

int CountRowsHolding(const ProgramState& state, int column, std::string_view needle) {
    int found = 0;
    for (const RecordTable* table : {&state.NoteTable, &state.ReferenceTable}) {
        for (int row = 1; row <= state.TableCapacity; ++row) {
            found += Holds(table->Cell(row, column), needle);
        }
    }
    return found;
}

int CountRowsWithStoredText(const ProgramState& state, std::string_view needle) {
    int found = 0;
    for (int row = 1; row <= state.TableCapacity; ++row) {
        const RecordRow& note = state.NoteTable.Row(row);
        found += Holds(note[kNoteTitle], needle) || Holds(note[kNoteText], needle);
        const RecordRow& reference = state.ReferenceTable.Row(row);
        bool holds = false;
        for (int column = 1; column <= kReferenceColumns && !holds; ++column) {
            holds =
                column != kRefSearchText && Holds(reference[static_cast<size_t>(column)], needle);
        }
        found += holds;
    }
    return found;
}

}  // namespace tq::bench
