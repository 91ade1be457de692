#include "storage/stamp_sort.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tq {

namespace {

constexpr int kStampColumn = 6;

void SortUsedRowsByStamp(RecordTable& table, int firstRow, int lastRow) {
    // The stamps are copied next to their rows' numbers and sorted there: comparing them in place
    // would reach into a different row's memory at every step. Stamps are short enough to be
    // kept inside their string, without memory of their own.
    struct Entry {
        std::string stamp;
        int row;
    };
    std::vector<Entry> entries;
    for (int row = std::max(firstRow, 1); row <= lastRow; ++row) {
        if (table.IsUsed(row)) {
            entries.push_back({table.Cell(row, kStampColumn), row});
        }
    }
    std::vector<int> usedRows;
    usedRows.reserve(entries.size());
    for (const Entry& entry : entries) {
        usedRows.push_back(entry.row);
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.stamp < b.stamp; });
    // The rows themselves are moved, never copied, into the positions the used rows had.
    std::vector<RecordRow> rows;
    rows.reserve(entries.size());
    for (const Entry& entry : entries) {
        rows.push_back(std::move(table.Row(entry.row)));
    }
    for (size_t i = 0; i < usedRows.size(); ++i) {
        table.Row(usedRows[i]) = std::move(rows[i]);
    }
}

}  // namespace

void SortTableByStamp(ProgramState& state, std::string_view name, int firstRow) {
    RecordTable* table = nullptr;
    if (name == "literatur") {
        state.ReferencesModified = true;
        table = &state.ReferenceTable;
    } else if (name == "notizen") {
        table = &state.NoteTable;
    } else {
        return;
    }
    SortUsedRowsByStamp(*table, firstRow, std::min(state.TableCapacity, table->RowCount() - 1));
}

}  // namespace tq
