#include "storage/stamp_sort.h"

#include <algorithm>
#include <vector>

namespace tq {

namespace {

constexpr int kStampColumn = 6;

void SortUsedRowsByStamp(RecordTable& table, int firstRow, int lastRow) {
    std::vector<int> usedRows;
    for (int row = std::max(firstRow, 1); row <= lastRow; ++row) {
        if (table.IsUsed(row)) {
            usedRows.push_back(row);
        }
    }
    // Sort the rows themselves (moved, never copied), then put them back into the same positions.
    std::vector<RecordRow> rows;
    rows.reserve(usedRows.size());
    for (const int row : usedRows) {
        rows.push_back(std::move(table.Row(row)));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const RecordRow& a, const RecordRow& b) {
        return a[kStampColumn] < b[kStampColumn];
    });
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
