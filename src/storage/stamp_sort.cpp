#include "storage/stamp_sort.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "storage/record_accessors.h"

namespace tq {

namespace {

constexpr int kStampColumn = 6;

void SortUsedRowsByStamp(RecordTable& table, int firstRow, int lastRow) {
    // The stamps are copied side by side into one buffer and sorted as views into it, next to
    // their rows' numbers: comparing them in place would reach into a different row's memory at
    // every step, and an entry of a view and a number moves as plain bytes.
    struct Entry {
        std::string_view stamp;
        int row;
    };
    std::vector<int> usedRows;
    size_t stampBytes = 0;
    for (int row = std::max(firstRow, 1); row <= lastRow; ++row) {
        if (table.IsUsed(row)) {
            usedRows.push_back(row);
            stampBytes += table.Cell(row, kStampColumn).size();
        }
    }
    std::string stamps;
    stamps.reserve(stampBytes);  // never grows below, so the views stay valid
    std::vector<Entry> entries;
    entries.reserve(usedRows.size());
    for (const int row : usedRows) {
        const std::string& stamp = table.Cell(row, kStampColumn);
        const size_t offset = stamps.size();
        stamps += stamp;
        entries.push_back({std::string_view(stamps).substr(offset, stamp.size()), row});
    }
    const auto earlier = [](const Entry& a, const Entry& b) { return a.stamp < b.stamp; };
    // Mostly only a few rows changed since the last sort, or none: rows already in order stay.
    if (std::is_sorted(entries.begin(), entries.end(), earlier)) {
        return;
    }
    std::stable_sort(entries.begin(), entries.end(), earlier);
    // The rows themselves are moved, never copied, into the positions the used rows had; only
    // between the first and the last position whose row changes.
    size_t first = 0;
    while (entries[first].row == usedRows[first]) {
        ++first;
    }
    size_t end = entries.size();
    while (entries[end - 1].row == usedRows[end - 1]) {
        --end;
    }
    std::vector<RecordRow> rows;
    rows.reserve(end - first);
    for (size_t i = first; i < end; ++i) {
        rows.push_back(std::move(table.Row(entries[i].row)));
    }
    for (size_t i = first; i < end; ++i) {
        table.Row(usedRows[i]) = std::move(rows[i - first]);
    }
}

}  // namespace

void SortTableByStamp(RecordState& state, RecordKind kind, int firstRow) {
    if (kind == RecordKind::kReference) {
        state.ReferencesModified = true;
    }
    RecordTable& table = TableOf(state, kind);
    SortUsedRowsByStamp(table, firstRow, std::min(state.TableCapacity, table.RowCount() - 1));
}

}  // namespace tq
