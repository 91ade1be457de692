/*
 * Checks ImportedRecords, which collects values per record while an importer runs and then yields
 * a RecordTable. Values go to the current record, and BeginRecord opens the next one. Record 1 is
 * already open before any BeginRecord call, so text before the first record has a place. Each
 * value is held to kImportValueLimit bytes, and the number of records to the count given at
 * construction. The last test checks the line splitting that the importers rely on.
 */
#include "exchange/import_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/import_lines.h"

namespace tq {
namespace {

TEST(ImportedRecords, RecordKLiesInRowKWithItsIdAndType) {
    // Values set before the first BeginRecord land in record 1. Records start at row 1, so three
    // records give a RowCount of 4.
    ImportedRecords records(10);
    records.Set(kRefTitle, "vor dem ersten");
    records.BeginRecord("Buch");
    records.Set(kRefTitle, "erster");
    records.Set(kRefTitle, "zuletzt");
    records.BeginRecord("");
    const RecordTable table = records.TakeTable();
    ASSERT_EQ(table.RowCount(), 4);
    EXPECT_EQ(table.Cell(1, kRefId), "1");
    EXPECT_EQ(table.Cell(1, kRefTitle), "vor dem ersten");
    EXPECT_EQ(table.Cell(1, kRefType), "");
    EXPECT_EQ(table.Cell(2, kRefId), "2");
    EXPECT_EQ(table.Cell(2, kRefType), "Buch");
    // A second Set on the same field replaces the first value instead of adding to it.
    EXPECT_EQ(table.Cell(2, kRefTitle), "zuletzt");
    EXPECT_EQ(table.Cell(3, kRefId), "3");
    EXPECT_EQ(table.Cell(3, kRefType), "");
}

TEST(ImportedRecords, JoinsAndContinuationsStayWithinTheLimit) {
    ImportedRecords records(10);
    records.Join(kRefAuthors, "Ahn, Mira");
    // An empty name adds nothing, not even a separator.
    records.Join(kRefAuthors, "");
    records.Join(kRefAuthors, "Berg, Ole");
    EXPECT_EQ(records.Get(kRefAuthors), "Ahn, Mira; Berg, Ole");

    // Continue joins its pieces with a blank, where Join uses "; ".
    records.Continue(kRefTitle, "Anfang");
    records.Continue(kRefTitle, "und Fortsetzung");
    EXPECT_EQ(records.Get(kRefTitle), "Anfang und Fortsetzung");

    // A name that would pass the limit is left out whole; a long value is cut between
    // characters, never inside "ü".
    EXPECT_FALSE(records.Join(kRefAuthors, std::string(kImportValueLimit, 'x')));
    EXPECT_EQ(records.Get(kRefAuthors), "Ahn, Mira; Berg, Ole");
    // The limit minus one bytes of "a", plus the two bytes of "ü", come to one byte over the
    // limit. The whole "ü" is dropped, leaving limit − 1 bytes.
    records.Set(kRefPlace, std::string(kImportValueLimit - 1, 'a') + "ü");
    EXPECT_EQ(records.Get(kRefPlace).size(), kImportValueLimit - 1);
    records.Continue(kRefTitle, std::string(2 * kImportValueLimit, 'y'));
    // The title already holds "Anfang und Fortsetzung", and the long continuation is cut so the
    // value ends at exactly the limit.
    EXPECT_EQ(records.Get(kRefTitle).size(), kImportValueLimit);
}

TEST(ImportedRecords, RecordsBeyondTheLimitAreNotKept) {
    ImportedRecords records(2);
    records.BeginRecord("Buch");
    records.BeginRecord("Artikel");
    records.Set(kRefTitle, "verloren");
    EXPECT_EQ(records.Get(kRefTitle), "");
    // The counter still moves on to record 3, but record 3 lies beyond the limit of 2. Its title
    // is dropped, and the table holds rows only up to record 2.
    EXPECT_EQ(records.CurrentRecord(), 3);
    EXPECT_EQ(records.TakeTable().RowCount(), 3);
}

TEST(ImportLines, CrLfAndCrEachEndALine) {
    std::vector<std::string> lines;
    // A lone CR and a CR LF each end a line, and two LFs in a row give an empty line. A final CR
    // ends "d" without adding an empty line after it.
    ForEachImportLine("a\r\nb\rc\n\nd\r",
                      [&lines](std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "", "d"}));
}

}  // namespace
}  // namespace tq
