/*
 * Checks ExportRefer, which writes the reference table to the Refer export file in the fixture's
 * folder. It covers the exact text for known rows and the handling of an old file when the table
 * is empty and when the write fails. It also reads the export back with the program's own Refer
 * importer and with the bibutils converter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/program_error.h"
#include "exchange/format_importers.h"
#include "exchange/reference_export_fixture.h"
#include "exchange/reference_exports.h"
#include "storage/program_state.h"
#include "storage/text_file.h"
#include "support/unwritable_files.h"

namespace tq {
namespace {

using test::ReferenceRow;

class ReferExport : public test::ReferenceExportFixture {
  protected:
    // Reads the file after the export, so each test compares what is actually on disk.
    std::string Exported() {
        ExportRefer(state_);
        return ReadWholeFile(folder_.File(kReferExportFile));
    }
};

// References are written in row order, with their tags in a fixed order. Each line ends in CR LF,
// and an empty line follows each reference.
TEST_F(ReferExport, WritesTheTaggedLinesOfEveryReferenceInRowOrder) {
    PutRow(1, ReferenceRow({{kRefId, "1"},
                            {kRefType, "Buch"},
                            {kRefAuthors, "Kestrin, Harald A.; Ahn, Mira"},
                            {kRefYear, "2019"},
                            {kRefDate, "März"},
                            {kRefTitle, "Vom Lesen"},
                            {kRefSubtitle, "und Schreiben"},
                            {kRefVolume, "3"},
                            {kRefEditedVolume, "Reihe X"},
                            {kRefPublisher, "Verlag Y"},
                            {kRefPlace, "Bern"},
                            {kRefEdition, "2"},
                            {kRefIsbn, "978-3-16"},
                            {kRefAnnotation, "nur für mich"}}));
    // Row 2 is a free slot left by a deleted reference.
    PutRow(3, ReferenceRow({{kRefId, "7"},
                            {kRefType, "Sammelband"},
                            {kRefTitle, "Zeilen\r\numbrochen"},
                            {kRefJournal, "J"},
                            {kRefIssue, "4"},
                            {kRefPages, "1-9"},
                            {kRefEditors, "Berg, Uta; Ohm, Ida"}}));
    // Date, subtitle, edition, ISBN, annotation and the id get no line. Each person in the author
    // or editor list gets a line of their own. Sammelband is written as a book, and the line break
    // in the title becomes a blank. A reference without authors still gets an empty %A line.
    EXPECT_EQ(Exported(),
              "%0 Book\r\n"
              "%A Kestrin, Harald A.\r\n"
              "%A Ahn, Mira\r\n"
              "%D 2019\r\n"
              "%T Vom Lesen\r\n"
              "%V 3\r\n"
              "%B Reihe X\r\n"
              "%I Verlag Y\r\n"
              "%C Bern\r\n"
              "\r\n"
              "%0 Book\r\n"
              "%A \r\n"
              "%T Zeilen umbrochen\r\n"
              "%J J\r\n"
              "%N 4\r\n"
              "%P 1-9\r\n"
              "%E Berg, Uta\r\n"
              "%E Ohm, Ida\r\n"
              "\r\n");
}

TEST_F(ReferExport, AnEmptyTableReplacesTheFileWithAnEmptyOne) {
    // An old file is written first, so the test shows that it is replaced and not just left alone.
    WriteFileAtomically(folder_.File(kReferExportFile), "%0 Book\r\n%T alt\r\n\r\n");
    EXPECT_EQ(Exported(), "");
}

TEST_F(ReferExport, AFailedWriteLeavesTheOldFile) {
    const std::string old = "%0 Book\r\n%T alt\r\n\r\n";
    WriteFileAtomically(folder_.File(kReferExportFile), old);
    PutRow(1, ReferenceRow({{kRefId, "1"}, {kRefTitle, "neu"}}));
    {
        const test::UnwritableFolder readOnly(folder_.Path());
        // The export throws FileError, and the old content must still be there once the block has
        // ended.
        EXPECT_THROW(ExportRefer(state_), FileError);
    }
    EXPECT_EQ(ReadWholeFile(folder_.File(kReferExportFile)), old);
}

TEST_F(ReferExport, OurImporterReadsTheFieldsBack) {
    struct Case {
        std::string type;
        std::string typeBack;  // Refer knows no edited volume of its own
    };
    const std::vector<Case> cases = {{"Buch", "Buch"},
                                     {"Artikel", "Artikel"},
                                     {"Kapitel", "Kapitel"},
                                     {"Webseite", "Webseite"},
                                     {"Sammelband", "Buch"}};
    // These columns must come back unchanged. The type is checked on its own, because Sammelband
    // returns as Buch.
    const std::vector<int> carried = {kRefAuthors, kRefTitle,     kRefYear,        kRefJournal,
                                      kRefVolume,  kRefIssue,     kRefPages,       kRefEditors,
                                      kRefPlace,   kRefPublisher, kRefEditedVolume};
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        // Each row gets numbered values, with non-ASCII letters, an ampersand and braces in names
        // and title, so a value in the wrong row or a lost character fails. For example, row 1
        // gets the year "1910".
        PutRow(static_cast<int>(i) + 1,
               ReferenceRow({{kRefId, n},
                             {kRefType, cases[i].type},
                             {kRefAuthors, "Kestrin, Harald A.; Øberg, Åsa " + n},
                             {kRefTitle, "Titel & {Klammer} " + n},
                             {kRefYear, "19" + n + "0"},
                             {kRefJournal, "Journal " + n},
                             {kRefVolume, "V" + n},
                             {kRefIssue, "N" + n},
                             {kRefPages, "1-" + n},
                             {kRefEditors, "Berg, Uta; Ohm, Ida " + n},
                             {kRefPlace, "Zürich " + n},
                             {kRefPublisher, "Verlag " + n},
                             {kRefEditedVolume, "Reihe " + n}}));
    }
    // The record limit of 100 lies well above the five records.
    ImportedRecords imported(100);
    ImportRefer(Exported(), imported);
    const RecordTable& back = imported.Table();
    // Record 1 of an import holds what came before the first record.
    ASSERT_EQ(back.RowCount(), static_cast<int>(cases.size()) + 2);
    for (size_t i = 0; i < cases.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        // Record k + 1 holds reference k, because record 1 holds whatever precedes the first
        // record.
        EXPECT_EQ(back.Cell(row + 1, kRefType), cases[i].typeBack);
        for (const int column : carried) {
            EXPECT_EQ(back.Cell(row + 1, column), state_.ReferenceTable.Cell(row, column))
                << cases[i].type << " column " << column;
        }
    }
}

TEST_F(ReferExport, BibutilsReadsAuthorsTitlesAndYearsBack) {
    // The fixture's references are exported and read by bibutils' end2xml. Every record must come
    // back with its authors, title and year, and the tool must print nothing but its count line.
    const auto references = test::HostileReferences();
    PutRows(references);
    ExportRefer(state_);
    std::string messages;
    const auto records =
        test::ReadWithBibutils("end2xml", folder_.File(kReferExportFile), &messages);
    ASSERT_EQ(records.size(), references.size()) << messages;
    test::ExpectReadBack(records, references);
    EXPECT_EQ(messages, "end2xml: Processed 3 references.\n");
}

}  // namespace
}  // namespace tq
