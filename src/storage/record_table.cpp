#include "storage/record_table.h"

#include <algorithm>
#include <thread>

#include "storage/file_chunks.h"

namespace tq {

namespace {

// Growing the tables to hold a large database makes tens of thousands of rows, each a block of
// fresh memory of its own; made on one thread, the page faults alone took longer than reading
// a file. Fewer rows are not worth a thread.
constexpr size_t kFewestRowsPerThread = 8000;

struct RowSpan {
    size_t first;
    size_t end;
};

}  // namespace

void RecordTable::ResizeRows(int rowCount) {
    const size_t oldCount = rows_.size();
    const size_t newCount = static_cast<size_t>(rowCount);
    const RecordRow emptyRow(static_cast<size_t>(columnCount_));
    if (newCount <= oldCount + kFewestRowsPerThread) {
        rows_.resize(newCount, emptyRow);
        return;
    }
    // The new rows come without cells first; each thread then gives its share theirs.
    rows_.resize(newCount);
    const size_t added = newCount - oldCount;
    const size_t parts = std::clamp<size_t>(added / kFewestRowsPerThread, 1,
                                            std::max(1U, std::thread::hardware_concurrency()));
    std::vector<RowSpan> spans;
    for (size_t part = 0; part < parts; ++part) {
        spans.push_back({oldCount + added * part / parts, oldCount + added * (part + 1) / parts});
    }
    try {
        ProcessChunks<int>(spans, [this, &emptyRow](RowSpan span) {
            for (size_t row = span.first; row < span.end; ++row) {
                rows_[row] = emptyRow;
            }
            return 0;
        });
    } catch (...) {
        // As a failed resize leaves it: no row without its cells.
        rows_.resize(oldCount);
        throw;
    }
}

}  // namespace tq
