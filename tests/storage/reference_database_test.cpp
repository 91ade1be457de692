/*
 * Tests for how the reference database is written and read. ReferenceDatabaseBytes turns the used
 * rows of state.ReferenceTable into file text. LoadReferenceDatabaseFromBytes and
 * ReadReferenceRecords read that text back into the reference table or the import table, and
 * SaveReferenceDatabase writes the file under a session lock. The fixture gives each test its own
 * temporary data folder, fake seams that record messages, pauses, cursor changes and requests to
 * end, and a ProgramState with tables of 100 rows. kReferenceFile and FillFixtureRows describe the
 * same two references, once as file bytes and once as table cells, so tests can compare in both
 * directions.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <string>
#include <vector>

#include "base/program_error.h"
#include "storage/reference_database.h"
#include "storage/stored_text_escape.h"
#include "storage/text_file.h"
#include "support/escape_marker.h"
#include "support/fake_seams.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

using test::M;

// Two references in rows 2 and 5: the first with the default type and an annotation of three
// lines, the second with a title of two lines and an annotation that looks like elements.
const std::string kReferenceFile =
    "<?xml version=\"1.0\"?>\r\n"
    "<version>6</version>\r\n"
    "<datensatzzahl>2</datensatzzahl>\r\n"
    "<Daten>\r\n"
    "\r\n"
    "<Quelle>\r\n"
    "<Id>3</Id>\r\n"
    "<Typ>Buch</Typ>\r\n"
    "<Kurzzitat>Müller 2020</Kurzzitat>\r\n"
    "<Autor>Müller, Anna</Autor>\r\n"
    "<Jahr>2020</Jahr>\r\n"
    "<Titel>Über Notizen</Titel>\r\n"
    "<Verlag>Beck</Verlag>\r\n"
    "<Ort>München</Ort>\r\n"
    "<Anmerkung>a\r\n"
    "b\r\n"
    "a</Anmerkung>\r\n"
    "<Erstautor>Müller</Erstautor>\r\n"
    "<Bearbeitung>202612141030</Bearbeitung>\r\n"
    "<erstellt>202001011200</erstellt>\r\n"
    "<bearbeitungen>2</bearbeitungen>\r\n"
    "</Quelle>\r\n"
    "\r\n"
    "<Quelle>\r\n"
    "<Id>9</Id>\r\n"
    "<Typ>Aufsatz</Typ>\r\n"
    "<Datum>3. März</Datum>\r\n"
    "<Titel>Zwei\r\n"
    "Zeilen</Titel>\r\n"
    "<Untertitel>U</Untertitel>\r\n"
    "<Zeitschrift>ZfN</Zeitschrift>\r\n"
    "<Band>4</Band>\r\n"
    "<Nummer>2</Nummer>\r\n"
    "<Seiten>1-9</Seiten>\r\n"
    "<Herausgeber>H</Herausgeber>\r\n"
    "<Sammelband>S</Sammelband>\r\n"
    "<Auflage>2</Auflage>\r\n"
    "<ISBN>978-3</ISBN>\r\n"
    "<Anmerkung>" +
    M + "<Id>7 bleibt Text\r\n" + M + "<" + M +
    "/Anmerkung> auch</Anmerkung>\r\n"
    "<Bearbeitung>202612141031</Bearbeitung>\r\n"
    "</Quelle>\r\n"
    "</Daten>\r\n";

class ReferenceDatabaseTest : public ::testing::Test {
  protected:
    // The data folder points at the temporary folder so that ReferenceFilePath and sessionid.lock
    // land there; the computer id is what a save writes into the lock file, as checked by the
    // saving test.
    void SetUp() override {
        state.DataFolder = folder.Path();
        state.ComputerId = "250059350016";
        // Tables must be allocated before any cell is written; 100 rows is far fewer than the
        // 250-record test needs, which makes that test show the tables growing.
        state.AllocateTables(100);
    }

    // Writes into the table of whichever state is passed. The round-trip test swaps states around
    // FillFixtureRows to reach a second state through this helper.
    void SetReference(ProgramState& target, int row,
                      std::vector<std::pair<int, std::string>> cells) {
        for (auto& [column, text] : cells) {
            target.ReferenceTable.Cell(row, column) = text;
        }
    }
    // Row 2 has no type, so the writer must add the default one. It also fills the search text,
    // caret and full citation columns, none of which appear in kReferenceFile, so writing them
    // would break the byte comparison.
    void FillFixtureRows() {
        SetReference(state, 2,
                     {{kRefId, "3"},
                      {kRefShortCitation, "Müller 2020"},
                      {kRefAuthors, "Müller, Anna"},
                      {kRefYear, "2020"},
                      {kRefTitle, "Über Notizen"},
                      {kRefPublisher, "Beck"},
                      {kRefPlace, "München"},
                      {kRefAnnotation, "a\r\nb\r\na"},
                      {kRefFirstAuthorLabel, "Müller"},
                      {kRefChanged, "202612141030"},
                      {kRefCreated, "202001011200"},
                      {kRefEditSessions, "2"},
                      {kRefSearchText, "nie gespeichert"},
                      {kRefCaret, "5"},
                      {kRefFullCitation, "nie gespeichert"}});
        // The annotation holds text shaped like tags; in kReferenceFile each of its "<" characters
        // is preceded by the marker M, so reading must strip the markers and writing must add them
        // again.
        SetReference(state, 5,
                     {{kRefId, "9"},
                      {kRefType, "Aufsatz"},
                      {kRefDate, "3. März"},
                      {kRefTitle, "Zwei\r\nZeilen"},
                      {kRefSubtitle, "U"},
                      {kRefJournal, "ZfN"},
                      {kRefVolume, "4"},
                      {kRefIssue, "2"},
                      {kRefPages, "1-9"},
                      {kRefEditors, "H"},
                      {kRefEditedVolume, "S"},
                      {kRefEdition, "2"},
                      {kRefIsbn, "978-3"},
                      {kRefAnnotation, "<Id>7 bleibt Text\r\n</Anmerkung> auch"},
                      {kRefChanged, "202612141031"}});
    }

    // Loads into the fixture's state with the fixture's seams; the reference table is the default
    // target.
    DatabaseLoad Load(const std::string& bytes,
                      ReferenceLoadTarget target = ReferenceLoadTarget::kReferenceTable) {
        return LoadReferenceDatabaseFromBytes(state, seams, target, bytes);
    }
    const std::string& Cell(int row, int column) { return state.ReferenceTable.Cell(row, column); }

    test::TempFolder folder;
    test::FakeSeams seams;
    ProgramState state;
};

TEST_F(ReferenceDatabaseTest, WritesUsedRowsInOrderWithTheirFieldsEscapedAndTheDefaultType) {
    FillFixtureRows();
    // A row that has a title but no id is used yet is not written: the expected file still holds
    // only two Quelle elements and the count stays 2.
    state.ReferenceTable.Cell(4, kRefTitle) = "Rest einer gelöschten Quelle";
    EXPECT_EQ(ReferenceDatabaseBytes(state), kReferenceFile);
    EXPECT_EQ(Cell(2, kRefType), "") << "the default is written, not stored";
    EXPECT_EQ(state.ReferenceCount, 2);
    // FieldElement yields the whole element line for a filled field and an empty string for an
    // empty one, which is why empty fields produce no line in the file.
    EXPECT_EQ(FieldElement(state, 5, kRefPages, "Seiten"), "<Seiten>1-9</Seiten>");
    EXPECT_EQ(FieldElement(state, 5, kRefPublisher, "Verlag"), "");
}

// Records are numbered by their position in the file, not by the rows they came from, so fixture
// rows 2 and 5 come back as rows 1 and 2.
TEST_F(ReferenceDatabaseTest, ReadsRecordNIntoRowNAndWritesThemBackByteForByte) {
    ASSERT_EQ(Load(kReferenceFile), DatabaseLoad::kLoaded);

    ProgramState expected;
    expected.AllocateTables(100);
    // FillFixtureRows writes into state. Swapping first makes it fill the fresh expected state,
    // and the second swap puts the loaded state back.
    std::swap(state, expected);
    FillFixtureRows();
    std::swap(state, expected);
    // These three columns are never saved, so the loaded row cannot hold them.
    for (const int column : {kRefSearchText, kRefCaret, kRefFullCitation}) {
        expected.ReferenceTable.Cell(2, column).clear();
    }
    // The file states the type Buch explicitly, so the loaded row holds it even though the written
    // row left it empty.
    expected.ReferenceTable.Cell(2, kRefType) = "Buch";
    EXPECT_EQ(state.ReferenceTable.Row(1), expected.ReferenceTable.Row(2));
    EXPECT_EQ(state.ReferenceTable.Row(2), expected.ReferenceTable.Row(5));
    EXPECT_FALSE(state.ReferenceTable.IsUsed(3));
    // The highest id read becomes MaxReferenceId: 9 from the second record, not the record count.
    EXPECT_EQ(state.MaxReferenceId, 9);
    EXPECT_EQ(state.ReferenceCount, 2);

    // Writing the compacted rows yields the same bytes, because only the order of used rows
    // matters, not their row numbers.
    EXPECT_EQ(ReferenceDatabaseBytes(state), kReferenceFile);
}

// A file holding one record made of the given element lines.
std::string OneRecord(const std::string& elementLines) {
    // There are no version or count lines, only the data wrapper that a full load needs as its
    // closing line.
    return "<Daten>\r\n\r\n<Quelle>\r\n" + elementLines + "</Quelle>\r\n</Daten>\r\n";
}

// Each case is loaded into a fresh 10-row state and only row 1, column c.column is checked. The
// cases cover the old Tag marker, the absent change stamp that is read as 190001010101,
// case-sensitive tags, and lines that continue a field.
TEST_F(ReferenceDatabaseTest, ReadsTheOlderElementsAndFormsOfTheFile) {
    struct Case {
        const char* name;
        std::string elementLines;
        int column;
        std::string expected;
    };
    const Case cases[] = {
        {"old marker after the annotation",
         "<Id>1</Id>\r\n<Anmerkung>A</Anmerkung>\r\n<Tag>1</Tag>\r\n", kRefAnnotation, "A#tag#"},
        {"old marker without annotation", "<Id>1</Id>\r\n<Tag>1</Tag>\r\n", kRefAnnotation,
         " #tag#"},
        {"old full citation is ignored", "<Id>1</Id>\r\n<Vollzitat>X</Vollzitat>\r\n",
         kRefFullCitation, ""},
        {"no change stamp", "<Id>1</Id>\r\n", kRefChanged, "190001010101"},
        {"a further line of another field is kept", "<Id>1</Id>\r\n<Verlag>a\r\nb</Verlag>\r\n",
         kRefPublisher, "a\r\nb"},
        {"a value that begins with a line break", "<Id>1</Id>\r\n<Anmerkung>\r\nb</Anmerkung>\r\n",
         kRefAnnotation, "\r\nb"},
        {"unescaped text is cut at its first end tag", "<Id>1</Id>\r\n<Titel>a </b></Titel>\r\n",
         kRefTitle, "a "},
        {"tags are case-sensitive", "<Id>1</Id>\r\n<titel>klein</titel>\r\n", kRefTitle, ""},
        {"a line of no element after a whole field line goes to that field",
         "<Id>1</Id>\r\n<Typ>T</Typ>\r\nweiter\r\n", kRefType, "T\r\nweiter"},
        {"a field of two lines in the writer's order", "<Id>1</Id>\r\n<Typ>a\nb</Typ>\r\n",
         kRefType, "a\r\nb"},
    };
    for (const Case& c : cases) {
        ProgramState fresh;
        fresh.AllocateTables(10);
        ASSERT_EQ(LoadReferenceDatabaseFromBytes(fresh, seams, ReferenceLoadTarget::kReferenceTable,
                                                 OneRecord(c.elementLines)),
                  DatabaseLoad::kLoaded)
            << c.name;
        EXPECT_EQ(fresh.ReferenceTable.Cell(1, c.column), c.expected) << c.name;
    }
}

// The usual line "<Tag>value</Tag>" of the field that follows the one before is read without
// looking for its tag among all fields; the same lines in the reverse order are each looked up.
// Both give the same records, whatever the values hold and however the lines end.
TEST_F(ReferenceDatabaseTest, FieldLinesInTheWritersOrderReadAsTheSameLinesInAnyOrder) {
    // The second record has irregular lines: a doubled carriage return, text after an end tag, a
    // value closed by another field's end tag, and a last line with no line ending.
    const std::vector<std::vector<std::string>> records = {
        {"<Id>1</Id>\r\n", "<Typ>Buch</Typ>\r\n", "<Autor>van der Berg, Jan; Ünal, Ö.</Autor>\r\n",
         "<Jahr></Jahr>\r\n", "<Titel>a > b \\& {c} \xF0\x9F\x98\x80</Titel>\r\n",
         "<Untertitel>mit\rWagenrücklauf</Untertitel>\r\n",
         "<Verlag>" + EscapeStoredText("<b> </Verlag>", EndTag::kDirectly) + "</Verlag>\r\n",
         "<Anmerkung>nur LF</Anmerkung>\n", "<Erstautor>Berg</Erstautor>\r\n"},
        {"<Id>2</Id>\r\r\n", "<Typ>Aufsatz</Typ>x\r\n", "<Kurzzitat>K</Ort>\r\n",
         "<Autor>A</Autor>\r\n", "<Jahr>1999</Jahr>"},
    };
    std::string inOrder;
    std::string reversed;
    for (const std::vector<std::string>& lines : records) {
        inOrder += "<Quelle>\r\n";
        reversed += "<Quelle>\r\n";
        for (const std::string& line : lines) {
            inOrder += line;
        }
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            reversed += *line;
            // In reversed order, the line that lacked an ending is no longer last and needs one so
            // it does not run into the next line.
            if (!line->ends_with('\n')) {
                reversed += "\r\n";  // only the file's last line goes without
            }
        }
        // The last record gets no closing Quelle line and no Data wrapper follows, yet
        // ReadReferenceRecords still returns both records.
        if (&lines != &records.back()) {
            inOrder += "</Quelle>\r\n";
            reversed += "</Quelle>\r\n";
        }
    }

    const std::vector<RecordRow> read = ReadReferenceRecords(inOrder);
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read, ReadReferenceRecords(reversed));
    EXPECT_EQ(read[0][kRefTitle], "a > b \\& {c} \xF0\x9F\x98\x80");
    EXPECT_EQ(read[0][kRefSubtitle], "mit\rWagenrücklauf");
    // The value was escaped with EscapeStoredText, so its own end tag does not cut it on reading.
    EXPECT_EQ(read[0][kRefPublisher], "<b> </Verlag>");
    EXPECT_EQ(read[0][kRefAnnotation], "nur LF");
    EXPECT_EQ(read[1][kRefId], "2");
    EXPECT_EQ(read[1][kRefType], "Aufsatz");
    // Kurzzitat is closed by the end tag of Ort, yet it still reads K: an unescaped value ends at
    // its first end tag, whatever that tag's name.
    EXPECT_EQ(read[1][kRefShortCitation], "K");
    EXPECT_EQ(read[1][kRefYear], "1999");
}

TEST_F(ReferenceDatabaseTest, AFirstElementLineIsNeverCutWhereXmlLineValueWouldCutIt) {
    const std::string longText(30000, 'x');
    // A line that opens an element, with or without the closing bracket, is cut at
    // kXmlLineValueLimit. A line that opens no element keeps all its 13 + 30000 characters, and
    // the end tag is dropped.
    EXPECT_EQ(XmlLineValue("<Anmerkung>" + longText).size(), kXmlLineValueLimit);
    EXPECT_EQ(XmlLineValue("<Anmerkung" + longText).size(), kXmlLineValueLimit);
    EXPECT_EQ(XmlLineValue("ohne Element " + longText + "</Anmerkung>").size(), 13 + 30000U);
    EXPECT_EQ(XmlLineValue(""), "");

    // The loader keeps the whole 30000-character annotation, even though XmlLineValue would have
    // cut it.
    ASSERT_EQ(Load(OneRecord("<Id>1</Id>\r\n<Anmerkung>" + longText + "</Anmerkung>\r\n")),
              DatabaseLoad::kLoaded);
    EXPECT_EQ(Cell(1, kRefAnnotation), longText);
}

TEST_F(ReferenceDatabaseTest, ARecordWithoutIdLeavesItsRowFree) {
    ASSERT_EQ(Load("<Daten>\r\n<Quelle>\r\n<Titel>ohne</Titel>\r\n</Quelle>\r\n"
                   "<Quelle>\r\n<Id>4</Id>\r\n</Quelle>\r\n</Daten>\r\n"),
              DatabaseLoad::kLoaded);
    // The record without an id still uses up row 1, which stays a row of 27 empty cells; the next
    // record lands in row 2 and only it is counted.
    EXPECT_EQ(state.ReferenceTable.Row(1), RecordRow(27));
    EXPECT_EQ(Cell(2, kRefId), "4");
    EXPECT_EQ(state.ReferenceCount, 1);
}

TEST_F(ReferenceDatabaseTest, AFileWithoutItsClosingLineIsDamaged) {
    // The input is cut after 34 bytes: 9 for the Data line, 2 for the blank line, 10 for Quelle
    // and 13 for the Id line, leaving no closing line. A closing line with a trailing space or in
    // lower case is rejected as well.
    for (const char* ending : {"", "</Daten> \r\n", "</daten>\r\n"}) {
        // Fresh seams for each ending, so every load must produce exactly one message and one
        // immediate stop.
        test::FakeSeams fresh;
        EXPECT_EQ(
            LoadReferenceDatabaseFromBytes(state, fresh, ReferenceLoadTarget::kReferenceTable,
                                           OneRecord("<Id>1</Id>\r\n").substr(0, 34) + ending),
            DatabaseLoad::kDamaged)
            << ending;
        ASSERT_EQ(fresh.plainMessages.size(), 1U);
        EXPECT_EQ(fresh.plainMessages[0],
                  "Die Datenbank literatur.xml ist beschädigt. \n\rDie Software wird beendet.\n\r"
                  "Bitte verwenden Sie eine intakte Sicherheitskopie der Datenbank");
        EXPECT_EQ(fresh.stoppedAtOnce, 1);
    }
}

TEST_F(ReferenceDatabaseTest, ASnippetLandsInTheImportTableNumberedFromOne) {
    // The reference table gets a used row 1 so the test can show that an import leaves it alone.
    state.ReferenceTable.Cell(1, kRefId) = "77";
    const std::string snippet =
        "<Quelle>\r\n<Id>40</Id>\r\n<Typ>Aufsatz</Typ>\r\n<Kurzzitat>K</Kurzzitat>\r\n"
        "<Titel>Erste</Titel>\r\n<Zeitschrift>ZfN</Zeitschrift>\r\n<Ort>Wien</Ort>\r\n"
        "</Quelle>\r\n<Quelle>\r\n<Titel>ohne Id</Titel>\r\n</Quelle>\r\n"
        "<Quelle>\r\n<Id>41</Id>\r\n<Titel>Zweite</Titel>\r\n<Ort>Graz</Ort>\r\n</Quelle>\r\n";
    ASSERT_EQ(Load(snippet, ReferenceLoadTarget::kImportTable), DatabaseLoad::kLoaded);
    EXPECT_TRUE(seams.plainMessages.empty()) << "a snippet needs no closing line";
    // The import table is sized TableCapacity + 2 rows with 27 columns, like the reference table's
    // layout.
    ASSERT_EQ(state.ImportTable.RowCount(), state.TableCapacity + 2);
    ASSERT_EQ(state.ImportTable.ColumnCount(), 27);
    const RecordTable& imported = state.ImportTable;
    // Imported ids are renumbered 1 and 2 instead of keeping 40 and 41. Unlike the load into the
    // reference table, the record without an id takes no row, so the next record moves up to row
    // 2.
    EXPECT_EQ(imported.Cell(1, kRefId), "1");
    EXPECT_EQ(imported.Cell(1, kRefTitle), "Erste");
    EXPECT_EQ(imported.Cell(1, kRefJournal), "ZfN");
    EXPECT_EQ(imported.Cell(1, kRefPlace), "Wien");
    EXPECT_EQ(imported.Cell(1, kRefChanged), "190001010101");
    EXPECT_EQ(imported.Cell(1, kRefType), "") << "type and short citation are not taken";
    EXPECT_EQ(imported.Cell(1, kRefShortCitation), "");
    EXPECT_EQ(imported.Cell(2, kRefId), "2");
    EXPECT_EQ(imported.Cell(2, kRefPlace), "Graz");
    EXPECT_FALSE(imported.IsUsed(3));
    EXPECT_EQ(Cell(1, kRefId), "77") << "the reference table is untouched";
}

TEST_F(ReferenceDatabaseTest, ANewerVersionAsksToEndAlsoFromASnippet) {
    // A version newer than the reader still lets the load report kLoaded and read the record, but
    // one message asks the user to end the program.
    ASSERT_EQ(Load("<version>7</version>\r\n<Quelle>\r\n<Id>1</Id>\r\n</Quelle>\r\n",
                   ReferenceLoadTarget::kImportTable),
              DatabaseLoad::kLoaded);
    EXPECT_EQ(seams.messages.size(), 1U);
    EXPECT_EQ(seams.askedToEnd, 1);
    EXPECT_EQ(state.ImportTable.Cell(1, kRefId), "1");
}

TEST_F(ReferenceDatabaseTest, MoreRecordsThanAnnouncedGrowTheTables) {
    // The count line announces 1 record, but 250 follow.
    std::string bytes = "<datensatzzahl>1</datensatzzahl>\r\n<Daten>\r\n";
    for (int id = 1; id <= 250; ++id) {
        bytes += "<Quelle>\r\n<Id>" + std::to_string(id) + "</Id>\r\n</Quelle>\r\n";
    }
    ASSERT_EQ(Load(bytes + "</Daten>\r\n"), DatabaseLoad::kLoaded);
    EXPECT_EQ(Cell(250, kRefId), "250");
    // The note table grows along with the reference table, to TableCapacity + 2 rows.
    EXPECT_EQ(state.NoteTable.RowCount(), state.TableCapacity + 2);
    EXPECT_EQ(state.ReferenceCount, 250);
    EXPECT_EQ(state.MaxReferenceId, 250);
}

TEST_F(ReferenceDatabaseTest, SavingChecksTheLockExportsFirstAndClearsTheFlag) {
    FillFixtureRows();
    state.ReferencesModified = true;
    std::vector<std::string> order;
    // The export callback runs before the reference file exists, so it sees the state from before
    // this save.
    ASSERT_TRUE(SaveReferenceDatabase(state, seams, [&] {
        order.push_back("export");
        EXPECT_FALSE(FileExists(state.ReferenceFilePath()));
    }));
    EXPECT_EQ(order, std::vector<std::string>{"export"});
    EXPECT_EQ(ReadWholeFile(state.ReferenceFilePath()), kReferenceFile);
    // The lock file now holds this computer's id followed by CRLF.
    EXPECT_EQ(ReadWholeFile(folder.File("sessionid.lock")), "250059350016\r\n");
    EXPECT_FALSE(state.ReferencesModified);
    // A successful save clears the modified flag, marks the references for sorting, and turns the
    // busy cursor on and then off.
    EXPECT_TRUE(state.ReferencesNeedSort);
    EXPECT_EQ(seams.busyCursor, (std::vector<bool>{true, false}));
}

TEST_F(ReferenceDatabaseTest, ARefusedLockWritesNothing) {
    // Another computer's id in the lock file, together with a database written just now, makes the
    // save refuse.
    WriteFileAtomically(folder.File("sessionid.lock"), "1111\r\n");
    WriteFileAtomically(state.ReferenceFilePath(), "alt");
    seams.clock = QDateTime::currentDateTime();  // the database was written just now
    FillFixtureRows();
    state.ReferencesModified = true;
    // A refused save still returns true; it asks to end, leaves the old file content and keeps the
    // modified flag set.
    ASSERT_TRUE(SaveReferenceDatabase(state, seams));
    EXPECT_EQ(seams.askedToEnd, 1);
    EXPECT_EQ(ReadWholeFile(state.ReferenceFilePath()), "alt");
    EXPECT_TRUE(state.ReferencesModified);
    EXPECT_EQ(seams.busyCursor, (std::vector<bool>{true, false}));
}

TEST_F(ReferenceDatabaseTest, AWriteIsTriedThreeTimesWithPausesBeforeTheErrorReachesTheCaller) {
    // A directory at the file's path makes every write attempt fail.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(state.ReferenceFilePath())));
    FillFixtureRows();
    state.ReferencesModified = true;
    EXPECT_THROW(SaveReferenceDatabase(state, seams), FileError);
    // Each of the two pauses between the three attempts adds six entries to seams.pauses.
    EXPECT_EQ(seams.pauses.size(), 2U * 6U) << "two slow-system pauses between three attempts";
    EXPECT_TRUE(state.ReferencesModified);
    EXPECT_FALSE(state.ReferencesNeedSort);
    // Even when the error escapes, the busy cursor is turned off and neither flag changes.
    EXPECT_EQ(seams.busyCursor, (std::vector<bool>{true, false}));
}

TEST_F(ReferenceDatabaseTest, AMissingFileChangesNothing) {
    // The folder holds no reference file, so loading reports kLoaded and leaves this row as it
    // was.
    state.ReferenceTable.Cell(1, kRefId) = "5";
    ASSERT_EQ(LoadReferenceDatabase(state, seams, ReferenceLoadTarget::kReferenceTable,
                                    state.ReferenceFilePath()),
              DatabaseLoad::kLoaded);
    EXPECT_EQ(Cell(1, kRefId), "5");
}

}  // namespace
}  // namespace tq
