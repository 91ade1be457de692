#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/record_table.h"

namespace tq {
namespace {

// The rows as the table had them before large growths were shared out among threads: every
// new row a copy of an empty one.
std::vector<RecordRow> ResizedTheOldWay(std::vector<RecordRow> rows, int rowCount, int columns) {
    rows.resize(static_cast<size_t>(rowCount), RecordRow(static_cast<size_t>(columns)));
    return rows;
}

std::vector<RecordRow> RowsOf(const RecordTable& table) {
    std::vector<RecordRow> rows;
    for (int row = 0; row < table.RowCount(); ++row) {
        rows.push_back(table.Row(row));
    }
    return rows;
}

// Small and large steps up and down, from a table whose rows hold texts, give the rows the old
// way gave: the contents of the rows kept, and every new row with all its cells empty.
TEST(RecordTable, ResizeRowsGivesTheRowsOfAResizeWithAnEmptyRow) {
    for (const int columns : {9, 27}) {
        RecordTable table(5, columns);
        for (int row = 1; row < 5; ++row) {
            table.Cell(row, 1) = std::to_string(row);
            table.Cell(row, columns - 1) = std::string(100, static_cast<char>('a' + row));
        }
        for (const int rowCount : {6, 7, 40000, 40001, 3, 120000, 1002, 90000}) {
            const std::vector<RecordRow> expected =
                ResizedTheOldWay(RowsOf(table), rowCount, columns);
            table.ResizeRows(rowCount);
            ASSERT_EQ(table.RowCount(), rowCount);
            ASSERT_EQ(RowsOf(table), expected) << columns << " columns, " << rowCount << " rows";
            table.Cell(rowCount - 1, 1) = "last";
            table.Cell(rowCount / 2, columns - 1) = "middle";
        }
        EXPECT_EQ(table.Cell(1, 1), "1");
        EXPECT_EQ(table.Cell(2, columns - 1), std::string(100, 'c'));
    }
}

}  // namespace
}  // namespace tq
