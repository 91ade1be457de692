/*
 * Answers, for rows asked from the highest down, whether a search filter passes each used row of a
 * table, testing rows in blocks below the lowest tested row, each block split among cores.
 */
#include "notes/passing_rows.h"

#include <algorithm>

#include "notes/search_text.h"
#include "storage/file_chunks.h"
#include "storage/row_ranges.h"

namespace tq {

namespace {

// A block is tens of megabytes of text for the notes; a thread gets no fewer rows than makes
// starting it worth while.
constexpr int kRowsPerBlock = 16384;
constexpr int kFewestRowsPerThread = 2048;

}  // namespace

PassingRows::PassingRows(const RecordTable& table, bool isReference, int lastRow,
                         const SearchFilter& filter)
    : table_(table),
      isReference_(isReference),
      filter_(filter),
      lowestTested_(lastRow + 1),
      passes_(static_cast<size_t>(std::max(lastRow, 0)) + 1, 0) {}

bool PassingRows::Passes(int row) {
    // A loop and not one test, since one block may fall short: asking for row 100 with
    // lowestTested_ 40001 tests 23617..40000, then 7233..23616, then 1..7232.
    while (row < lowestTested_) {
        TestBlockEndingAt(lowestTested_ - 1);
    }
    return passes_[static_cast<size_t>(row)] != 0;
}

void PassingRows::TestBlockEndingAt(int row) {
    const RowRange block{std::max(1, row - kRowsPerBlock + 1), row};
    ProcessChunks<int>(SplitRowsAmongCores(block, kFewestRowsPerThread), [this](RowRange part) {
        for (int r = part.first; r <= part.last; ++r) {
            if (table_.IsUsed(r)) {
                const RecordRow& cells = table_.Row(r);
                // Unused rows keep their 0 and so never pass.
                passes_[static_cast<size_t>(r)] =
                    filter_.Passes(ReadSearchText(cells, SearchTextPieces(cells, isReference_)));
            }
        }
        return 0;
    });
    lowestTested_ = block.first;
}

}  // namespace tq
