#include "storage/linking_rows.h"

#include <algorithm>

#include "storage/file_chunks.h"
#include "storage/row_ranges.h"
#include "storage/substring_search.h"

namespace tq {

bool LinksTo(std::string_view text, std::string_view key, std::string_view ends) {
    for (size_t at = FindBytes(text, key); at != std::string_view::npos;
         at = FindBytes(text, key, at + 1)) {
        const size_t after = at + key.size();
        if (after < text.size() && ends.find(text[after]) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

std::vector<int> RowsLinkingTo(const RecordState& state, const RecordTable& table, int textColumn,
                               std::string_view key, std::string_view ends) {
    constexpr int kFewestRowsPerThread = 2000;
    const int last = std::min(state.TableCapacity, table.RowCount() - 1);
    const std::vector<std::vector<int>> parts = ProcessChunks<std::vector<int>>(
        SplitRowsAmongCores({1, last}, kFewestRowsPerThread),
        [&table, textColumn, key, ends](RowRange part) {
            std::vector<int> rows;
            for (int row = part.first; row <= part.last; ++row) {
                if (table.IsUsed(row) && LinksTo(table.Cell(row, textColumn), key, ends)) {
                    rows.push_back(row);
                }
            }
            return rows;
        });
    std::vector<int> rows;
    for (const std::vector<int>& part : parts) {
        rows.insert(rows.end(), part.begin(), part.end());
    }
    return rows;
}

}  // namespace tq
