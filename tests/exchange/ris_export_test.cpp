/*
 * Tests ExportRis, which writes the references of the last saved reference database as an RIS text
 * file in the data folder, and checks that other readers get the fields back. Each test fills rows
 * of the fixture's reference table and calls Save before exporting, because the export reads the
 * saved database file, not the table in memory. Two tests show this: one fails when no readable
 * file exists, and one compares RIS with the Refer export, which does read the table. The
 * read-back tests feed the export to this program's ImportRis and to the ris2xml tool of bibutils.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <string>
#include <vector>

#include "base/program_error.h"
#include "exchange/format_importers.h"
#include "exchange/reference_export_fixture.h"
#include "exchange/reference_exports.h"
#include "storage/program_state.h"
#include "storage/reference_database.h"
#include "storage/text_file.h"

namespace tq {
namespace {

using test::ReferenceRow;

// Adds the two steps every test here takes, in this order: Save writes the table to the database
// file, and only then does Exported turn that file into RIS.
class RisExport : public test::ReferenceExportFixture {
  protected:
    // Writes the whole reference table as database bytes to ReferenceFilePath, the file that
    // ExportRis reads from.
    void Save() { WriteFileAtomically(state_.ReferenceFilePath(), ReferenceDatabaseBytes(state_)); }
    // Exports and returns the text of the written file. A FileError from ExportRis reaches the
    // test uncaught.
    std::string Exported() {
        ExportRis(state_);
        return ReadWholeFile(folder_.File(kRisExportFile));
    }
};

// Row 1 fills every field and row 3 only an id, a title and an annotation. Row 2 stays free, and
// the expected text shows it is skipped rather than written as an empty record.
TEST_F(RisExport, WritesTheSavedReferencesInTheOrderOfTheirElements) {
    PutRow(1, ReferenceRow({{kRefId, "1"},
                            {kRefType, "Sammelband"},
                            {kRefShortCitation, "Kestrin 2019"},
                            {kRefAuthors, "Kestrin, Harald A.; Ahn, Mira"},
                            {kRefYear, "2019"},
                            {kRefDate, "März"},
                            {kRefTitle, "Vom Lesen"},
                            {kRefSubtitle, "und Schreiben"},
                            {kRefJournal, "J"},
                            {kRefVolume, "3"},
                            {kRefIssue, "4"},
                            {kRefPages, "1-9"},
                            {kRefEditors, "Berg, Uta; Ohm, Ida"},
                            {kRefEditedVolume, "Reihe X"},
                            {kRefPublisher, "Verlag Y"},
                            {kRefPlace, "Bern"},
                            {kRefEdition, "2"},
                            {kRefIsbn, "978-3-16"},
                            {kRefAnnotation, "erste\r\nzweite\r\ndritte"},
                            {kRefFirstAuthorLabel, "Kestrin"},
                            {kRefChanged, "202401020304"},
                            {kRefCreated, "202301020304"},
                            {kRefEditSessions, "3"}}));
    // After a free slot; without a type; texts the database file has to escape.
    PutRow(3, ReferenceRow({{kRefId, "7"},
                            {kRefTitle, "</Titel> & Co"},
                            {kRefAnnotation, "<b>fett</b>\r\n<i>"}}));
    // The title and annotation hold '<', '>' and '&', so they are escaped in the database file on
    // Save. The export must give them back unescaped.
    Save();
    // Authors and editors are split at "; " into one AU or ED line each, and title and subtitle
    // are joined with ": ". Annotation lines after the first are indented by six blanks. Id, short
    // citation, edition, first author label, change and creation stamps and edit sessions give no
    // line. "Sammelband" stays as written, the untyped row becomes BOOK, and each record ends with
    // "ER  - " and an empty line.
    EXPECT_EQ(Exported(),
              "TY  - Sammelband\r\n"
              "AU  - Kestrin, Harald A.\r\n"
              "AU  - Ahn, Mira\r\n"
              "PY  - 2019\r\n"
              "Y1  - März\r\n"
              "TI  - Vom Lesen: und Schreiben\r\n"
              "JO  - J\r\n"
              "VL  - 3\r\n"
              "IS  - 4\r\n"
              "SP  - 1-9\r\n"
              "ED  - Berg, Uta\r\n"
              "ED  - Ohm, Ida\r\n"
              "T2  - Reihe X\r\n"
              "PB  - Verlag Y\r\n"
              "CY  - Bern\r\n"
              "SN  - 978-3-16\r\n"
              "N2  - erste\r\n"
              "      zweite\r\n"
              "      dritte\r\n"
              "ER  - \r\n"
              "\r\n"
              "TY  - BOOK\r\n"
              "TI  - </Titel> & Co\r\n"
              "N2  - <b>fett</b>\r\n"
              "      <i>\r\n"
              "ER  - \r\n"
              "\r\n");
}

TEST_F(RisExport, AnEmptySavedDatabaseGivesAnEmptyFile) {
    // An old export file with one record stands in the way, so the empty result shows the export
    // overwrites the file rather than keeping it.
    WriteFileAtomically(folder_.File(kRisExportFile), "TY  - BOOK\r\nER  - \r\n\r\n");
    Save();
    EXPECT_EQ(Exported(), "");
}

// Without a readable database file the export throws FileError and leaves the export file exactly
// as it was, whether it existed or not.
TEST_F(RisExport, WithoutAReadableDatabaseNothingIsWritten) {
    PutRow(1, ReferenceRow({{kRefId, "1"}, {kRefTitle, "ungespeichert"}}));
    // Row 1 was never saved, so no database file exists, and the first call must fail without
    // creating the export file.
    ASSERT_FALSE(FileExists(state_.ReferenceFilePath()));
    EXPECT_THROW(ExportRis(state_), FileError);
    EXPECT_FALSE(FileExists(folder_.File(kRisExportFile)));

    const std::string old = "TY  - BOOK\r\nTI  - alt\r\nER  - \r\n\r\n";
    WriteFileAtomically(folder_.File(kRisExportFile), old);
    // A folder named literatur.xml takes the place of the database file, so reading fails even
    // though an earlier export exists.
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder_.File("literatur.xml"))));
    EXPECT_THROW(ExportRis(state_), FileError);
    // The failed export has left the earlier file byte for byte.
    EXPECT_EQ(ReadWholeFile(folder_.File(kRisExportFile)), old);
}

// The title is changed in memory after Save. Refer, which reads the table, shows the new title;
// RIS shows the saved one.
TEST_F(RisExport, UnsavedChangesReachReferButNotRis) {
    PutRow(1, ReferenceRow({{kRefId, "1"}, {kRefType, "Buch"}, {kRefTitle, "gespeichert"}}));
    Save();
    state_.ReferenceTable.Cell(1, kRefTitle) = "geändert";
    ExportRefer(state_);
    // Refer writes "Buch" as "%0 Book" and writes an "%A " line even though the authors are empty.
    EXPECT_EQ(ReadWholeFile(folder_.File(kReferExportFile)),
              "%0 Book\r\n%A \r\n%T geändert\r\n\r\n");
    EXPECT_EQ(Exported(), "TY  - BOOK\r\nTI  - gespeichert\r\nER  - \r\n\r\n");
}

// Round trip through ImportRis for six types. Each carried column must come back equal to the
// table cell it was exported from.
TEST_F(RisExport, OurImporterReadsTheFieldsBack) {
    // Every RIS code of the type table comes back as the type it was made from.
    const std::vector<std::string> types = {"Buch",     "Artikel",    "Kapitel",
                                            "Webseite", "Sammelband", "Dissertation"};
    // The date goes out as "Y1", which the importer takes as a year only where none is given: it
    // is not carried, but it must not replace the year.
    const std::vector<int> carried = {
        kRefType,  kRefAuthors, kRefTitle,     kRefYear,         kRefJournal, kRefVolume, kRefIssue,
        kRefPages, kRefEditors, kRefPublisher, kRefEditedVolume, kRefPlace,   kRefIsbn};
    // Each row gets values ending in its number, for example year "1920" in row 2, so a value
    // imported into another record's row would not match.
    for (size_t i = 0; i < types.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        PutRow(static_cast<int>(i) + 1,
               ReferenceRow({{kRefId, n},
                             {kRefType, types[i]},
                             {kRefAuthors, "Kestrin, Harald A.; Øberg, Åsa " + n},
                             {kRefTitle, "Titel & {Klammer} " + n},
                             {kRefYear, "19" + n + "0"},
                             {kRefDate, "12. Mai"},
                             {kRefJournal, "Journal " + n},
                             {kRefVolume, "V" + n},
                             {kRefIssue, "N" + n},
                             {kRefPages, "1-" + n},
                             {kRefEditors, "Berg, Uta; Ohm, Ida " + n},
                             {kRefPublisher, "Verlag " + n},
                             {kRefEditedVolume, "Reihe " + n},
                             {kRefPlace, "Zürich " + n},
                             {kRefIsbn, "978-" + n}}));
    }
    Save();
    ImportedRecords imported(100);
    ImportRis(Exported(), imported);
    const RecordTable& back = imported.Table();
    // Record 1 of an import holds what came before the first record.
    ASSERT_EQ(back.RowCount(), static_cast<int>(types.size()) + 2);
    for (size_t i = 0; i < types.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        for (const int column : carried) {
            // Table row r is compared with import row r + 1, because import row 1 holds what came
            // before the first record. For example, table row 1 is checked against import row 2.
            EXPECT_EQ(back.Cell(row + 1, column), state_.ReferenceTable.Cell(row, column))
                << types[i] << " column " << column;
        }
    }
}

TEST_F(RisExport, BibutilsReadsAuthorsTitlesAndYearsBack) {
    // The hostile set goes into rows 1, 2, ... through PutRows and is saved before the export,
    // like every other case here.
    const auto references = test::HostileReferences();
    PutRows(references);
    Save();
    ExportRis(state_);
    std::string messages;
    // ReadWithBibutils collects what ris2xml prints to its error output into messages, which is
    // printed with any failed check.
    const auto records = test::ReadWithBibutils("ris2xml", folder_.File(kRisExportFile), &messages);
    // One record per reference shows that no value broke a record apart or merged two.
    ASSERT_EQ(records.size(), references.size()) << messages;
    test::ExpectReadBack(records, references);
    // bibutils knows no "Sammelband" and reads it as a generic record; nothing else troubles it.
    EXPECT_EQ(messages,
              "ris2xml: Did not recognize type 'Sammelband' of refnum 3 ().\n"
              "\tDefaulting to STD.\n"
              "ris2xml: Processed 3 references.\n");
}

// A multi-line annotation, including an empty line between paragraphs, must reach ris2xml as one
// abstract. The second record shows the record boundary is still found after it.
TEST_F(RisExport, BibutilsReadsAnAnnotationOfSeveralLinesWhole) {
    PutRow(1,
           ReferenceRow({{kRefId, "1"},
                         {kRefType, "Buch"},
                         {kRefAuthors, "Ahn, Mira"},
                         {kRefTitle, "Soziale Systeme"},
                         {kRefSubtitle, "Grundriß einer allgemeinen Theorie"},
                         {kRefAnnotation, "erste Zeile\r\nzweite Zeile\r\n\r\ndritter Absatz"}}));
    PutRow(2, ReferenceRow({{kRefId, "2"}, {kRefType, "Buch"}, {kRefTitle, "Danach"}}));
    Save();
    ExportRis(state_);
    // The tool is run directly here, because the checks need its raw output text as well as the
    // parsed records.
    const test::ProgramRun run =
        test::RunProgram("ris2xml", {QString::fromStdString(folder_.File(kRisExportFile))});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Every line break of the annotation, the empty line included, comes out as a single blank in
    // the abstract.
    EXPECT_NE(run.out.find("<abstract>erste Zeile zweite Zeile dritter Absatz</abstract>"),
              std::string::npos)
        << run.out;
    const auto records = test::ParseModsRecords(run.out);
    ASSERT_EQ(records.size(), 2U) << run.out;
    // bibutils takes the title apart at ": " again.
    EXPECT_EQ(records[0].title, "Soziale Systeme");
    // The title and subtitle, joined with ": " on export, come back as separate title and subTitle
    // elements.
    EXPECT_NE(run.out.find("<subTitle>Grundriß einer allgemeinen Theorie</subTitle>"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(records[1].title, "Danach");
}

}  // namespace
}  // namespace tq
