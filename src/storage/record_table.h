#pragma once

#include <cassert>
#include <string>
#include <utility>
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
//
// A row gets its cells when it is first written to: a table sized for a large database keeps
// tens of thousands of rows free for new records, and making their empty cells up front took
// longer and more memory than reading many of the records themselves. Until then the row reads
// as a row of empty cells.
class RecordTable {
  public:
    RecordTable() = default;
    RecordTable(int rowCount, int columnCount) { Allocate(rowCount, columnCount); }

    // Rows 0..rowCount-1 of columns 0..columnCount-1, all empty.
    void Allocate(int rowCount, int columnCount) {
        columnCount_ = columnCount;
        emptyRow_.assign(static_cast<size_t>(columnCount), std::string());
        rows_.assign(static_cast<size_t>(rowCount), RecordRow());
    }

    // Grows or shrinks to rowCount rows, keeping the contents of the rows that remain.
    void ResizeRows(int rowCount) { rows_.resize(static_cast<size_t>(rowCount)); }

    int RowCount() const { return static_cast<int>(rows_.size()); }
    int ColumnCount() const { return columnCount_; }

    std::string& Cell(int row, int column) {
        assert(column >= 0 && column < columnCount_);
        return Row(row)[static_cast<size_t>(column)];
    }
    const std::string& Cell(int row, int column) const {
        assert(column >= 0 && column < columnCount_);
        return Row(row)[static_cast<size_t>(column)];
    }

    bool IsUsed(int row) const { return !Cell(row, 1).empty(); }

    // Whether the row was ever written to; one that was not holds only empty cells.
    bool HasCells(int row) const { return !rows_[Index(row)].empty(); }

    // Makes the row's cells when it has none yet.
    RecordRow& Row(int row) {
        RecordRow& cells = rows_[Index(row)];
        if (cells.empty()) {
            cells.resize(static_cast<size_t>(columnCount_));
        }
        return cells;
    }
    const RecordRow& Row(int row) const {
        const RecordRow& cells = rows_[Index(row)];
        return cells.empty() ? emptyRow_ : cells;
    }

    // Puts the cells, one per column, in place of the row's.
    void PutRow(int row, RecordRow&& cells) {
        assert(cells.size() == static_cast<size_t>(columnCount_));
        rows_[Index(row)] = std::move(cells);
    }

    // Empties the row and gives back the memory of its cells, as in a row never written to.
    void ReleaseRow(int row) { RecordRow().swap(rows_[Index(row)]); }

  private:
    size_t Index(int row) const {
        assert(row >= 0 && row < RowCount());
        return static_cast<size_t>(row);
    }

    std::vector<RecordRow> rows_;
    RecordRow emptyRow_;
    int columnCount_ = 0;
};

}  // namespace tq
