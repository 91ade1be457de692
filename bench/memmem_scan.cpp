#include "memmem_scan.h"

#include <string.h>

#include <string>

namespace tq::bench {

int CountRowsHolding(const ProgramState& state, int column, std::string_view needle) {
    int found = 0;
    for (const RecordTable* table : {&state.NoteTable, &state.ReferenceTable}) {
        for (int row = 1; row <= state.TableCapacity; ++row) {
            const std::string& text = table->Cell(row, column);
            found += memmem(text.data(), text.size(), needle.data(), needle.size()) != nullptr;
        }
    }
    return found;
}

}  // namespace tq::bench
