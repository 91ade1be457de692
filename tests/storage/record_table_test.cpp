#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "storage/record_table.h"

namespace tq {
namespace {

std::vector<RecordRow> RowsOf(const RecordTable& table) {
    std::vector<RecordRow> rows;
    for (int row = 0; row < table.RowCount(); ++row) {
        rows.push_back(table.Row(row));
    }
    return rows;
}

// Small and large steps up and down, from a table whose rows hold texts: the contents of the rows
// kept stay, and every new row reads as a row of empty cells, as when every row had its cells.
TEST(RecordTable, ResizeRowsKeepsTheRowsAndAddsEmptyOnes) {
    for (const int columns : {9, 27}) {
        RecordTable table(5, columns);
        for (int row = 1; row < 5; ++row) {
            table.Cell(row, 1) = std::to_string(row);
            table.Cell(row, columns - 1) = std::string(100, static_cast<char>('a' + row));
        }
        for (const int rowCount : {6, 7, 40000, 3, 120000, 1002}) {
            std::vector<RecordRow> expected = RowsOf(table);
            expected.resize(static_cast<size_t>(rowCount), RecordRow(static_cast<size_t>(columns)));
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

// A row gets its cells only when written to; reading leaves it without, and a released row
// reads empty again. Rows swapped or moved take their cells along.
TEST(RecordTable, RowsGetTheirCellsWhenWrittenTo) {
    RecordTable table(4, 3);
    const RecordTable& reading = table;
    EXPECT_EQ(reading.Row(2), RecordRow(3));
    EXPECT_FALSE(reading.IsUsed(2));
    EXPECT_EQ(reading.Cell(2, 2), "");
    EXPECT_FALSE(table.HasCells(2));

    table.Cell(2, 1) = "Id";
    table.Cell(2, 2) = "Titel";
    EXPECT_TRUE(table.HasCells(2));
    EXPECT_FALSE(table.HasCells(3));

    std::swap(table.Row(2), table.Row(3));
    EXPECT_EQ(reading.Cell(3, 2), "Titel");
    EXPECT_EQ(reading.Row(2), RecordRow(3));

    RecordRow moved = std::move(table.Row(3));
    EXPECT_EQ(moved[1], "Id");
    EXPECT_EQ(reading.Row(3), RecordRow(3));
    table.Cell(3, 2) = "neu";
    EXPECT_EQ(reading.Row(3), (RecordRow{"", "", "neu"}));

    table.ReleaseRow(3);
    EXPECT_FALSE(table.HasCells(3));
    EXPECT_EQ(reading.Row(3), RecordRow(3));
}

// Cells put into a row replace what it held, and a row without cells gets them.
TEST(RecordTable, RowsPutInPlaceReplaceTheirCells) {
    RecordTable table(4, 3);
    table.Cell(1, 1) = "alt";
    table.Cell(1, 2) = std::string(100, 'x');
    table.PutRow(1, RecordRow{"", "1", "Titel"});
    table.PutRow(3, RecordRow{"", "3", ""});
    EXPECT_EQ(table.Row(1), (RecordRow{"", "1", "Titel"}));
    EXPECT_TRUE(table.IsUsed(3));
    EXPECT_EQ(table.Cell(3, 2), "");
    EXPECT_FALSE(table.HasCells(2));
}

}  // namespace
}  // namespace tq
