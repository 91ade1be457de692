#pragma once

#include <cassert>
#include <string>
#include <vector>

namespace tq {

using RecordRow = std::vector<std::string>;

// Empties every cell of the row and gives back the memory of its texts, as in a new row.
inline void EmptyRow(RecordRow& row) {
    for (std::string& cell : row) {
        if (cell.capacity() > std::string().capacity()) {
            std::string().swap(cell);
        } else {
            cell.clear();
        }
    }
}

// A table of string cells addressed by row and column, both counted from 1; row 0 and column 0
// exist but stay unused. A row is in use while its column 1 is not empty.
class RecordTable {
  public:
    RecordTable() = default;
    RecordTable(int rowCount, int columnCount) { Allocate(rowCount, columnCount); }

    // Rows 0..rowCount-1 of columns 0..columnCount-1, all empty.
    void Allocate(int rowCount, int columnCount) {
        columnCount_ = columnCount;
        rows_.assign(static_cast<size_t>(rowCount), RecordRow(static_cast<size_t>(columnCount)));
    }

    // Grows or shrinks to rowCount rows, keeping the contents of the rows that remain.
    void ResizeRows(int rowCount);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    int ColumnCount() const { return columnCount_; }

    std::string& Cell(int row, int column) {
        assert(row >= 0 && row < RowCount() && column >= 0 && column < columnCount_);
        return rows_[static_cast<size_t>(row)][static_cast<size_t>(column)];
    }
    const std::string& Cell(int row, int column) const {
        assert(row >= 0 && row < RowCount() && column >= 0 && column < columnCount_);
        return rows_[static_cast<size_t>(row)][static_cast<size_t>(column)];
    }

    bool IsUsed(int row) const { return !Cell(row, 1).empty(); }

    RecordRow& Row(int row) { return rows_[static_cast<size_t>(row)]; }
    const RecordRow& Row(int row) const { return rows_[static_cast<size_t>(row)]; }

  private:
    std::vector<RecordRow> rows_;
    int columnCount_ = 0;
};

}  // namespace tq
