#pragma once

#include <vector>

#include "notes/search_filter.h"
#include "storage/record_table.h"

namespace tq {

// Which rows in use of one table a search filter passes, for a scan from the highest row down
// that may stop early. Testing a row lower-cases its cells, so the rows are tested a block at a
// time on all cores, a block when the scan first reaches it: a scan that stops after a few
// hundred hits has tested little more than it needed.
class PassingRows {
  public:
    // Rows 1..lastRow of `table`; the table and the filter must outlive this.
    PassingRows(const RecordTable& table, bool isReference, int lastRow,
                const SearchFilter& filter);

    // Whether the row is in use and passes; rows are asked for from lastRow down.
    bool Passes(int row);

  private:
    void TestBlockEndingAt(int row);

    const RecordTable& table_;
    bool isReference_;
    const SearchFilter& filter_;
    int lowestTested_;  // rows from here to lastRow are tested
    std::vector<char> passes_;
};

}  // namespace tq
