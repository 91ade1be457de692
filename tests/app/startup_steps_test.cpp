/*
 * Checks the startup steps that prepare and load the two record databases and resolve file names.
 * PrepareRecordTables runs first: it keeps existing files and sizes the note, reference and import
 * tables before any read. LoadBothDatabases then fills the tables and grows the capacity to 1000
 * rows beyond the larger record count. The fixture points both the program folder and the data
 * folder at one temporary folder, with the platform set to kOther.
 */
#include "app/startup_steps.h"

#include <gtest/gtest.h>

#include "storage/notes_database.h"
#include "storage/reference_database.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/sample_databases.h"
#include "support/temp_folder.h"
#include "test_paths.h"

namespace tq {
namespace {

// Beside the program, as the program's install puts them.
std::string Template(const std::string& name) {
    // TQ_RESOURCE_DIR is joined without a separator, so it must end with one.
    return ReadWholeFile(std::string(TQ_RESOURCE_DIR) + name);
}

class StartupStepsTest : public testing::Test {
  protected:
    StartupStepsTest() {
        state.HostPlatform = Platform::kOther;
        state.ProgramFolder = folder.Path();
        state.DataFolder = folder.Path();
    }

    test::TempFolder folder;
    test::FakeSeams seams;
    ProgramState state;
};

TEST_F(StartupStepsTest, TemplatesAreEmptyDatabasesInTheWritersFormat) {
    ProgramState empty;
    empty.AllocateTables(10);
    // An empty state written by the writers must equal the shipped templates byte for byte.
    EXPECT_EQ(Template("i.xml"), NotesDatabaseBytes(empty));
    EXPECT_EQ(Template("l.xml"), ReferenceDatabaseBytes(empty));
}

TEST_F(StartupStepsTest, MissingDatabasesComeFromTheTemplatesAndLoad) {
    WriteFileAtomically(folder.File("i.xml"), test::NotesFileWithNotes(3));
    WriteFileAtomically(folder.File("l.xml"), Template("l.xml"));
    PrepareRecordTables(state);
    // Files already present are left as they are.
    EXPECT_EQ(ReadWholeFile(state.NotesFilePath()), test::NotesFileWithNotes(3));
    EXPECT_EQ(ReadWholeFile(state.ReferenceFilePath()), Template("l.xml"));
    EXPECT_EQ(state.NoteCount, 3);
    EXPECT_EQ(state.ReferenceCount, 0);
    // Before reading, the capacity is 1000 and each record table has two rows more than that.
    EXPECT_EQ(state.TableCapacity, 1000) << "only the room for new records before reading";
    EXPECT_EQ(state.NoteTable.RowCount(), 1002);
    EXPECT_EQ(state.ReferenceTable.RowCount(), 1002);
    EXPECT_EQ(state.ImportTable.RowCount(), 1);

    ASSERT_TRUE(LoadBothDatabases(state, seams));
    // Notes are read after kRowsKeptFreeForNewNotes free rows, so note 3 lands on row 53.
    EXPECT_EQ(state.NoteTable.Cell(53, kNoteTitle), "Notiz 3");
    EXPECT_TRUE(seams.messages.empty());
    // 1000 plus 3, the larger of the two record counts; the lowest changed row starts at the
    // capacity.
    EXPECT_EQ(state.TableCapacity, 1003);
    EXPECT_EQ(state.LowestChangedNoteRow, 1003);
    EXPECT_EQ(state.NoteTable.RowCount(), 1005);
    EXPECT_EQ(state.ReferenceTable.RowCount(), 1005);
    EXPECT_EQ(state.ImportTable.RowCount(), 1);
}

// The file with its count line announcing `announced` records (unchanged when empty), and after
// it a line that no reader takes, long enough that the file's size would allow thousands.
std::string Announcing(std::string bytes, const std::string& announced) {
    if (announced.empty()) {
        return bytes;
    }
    const std::string tag = "<datensatzzahl>";
    // Relies on the tag being present in the bytes; the count runs up to the next '<'.
    const size_t value = bytes.find(tag) + tag.size();
    bytes.replace(value, bytes.find('<', value) - value, announced);
    // Inserted just after the count line's newline, so the count line itself stays intact.
    bytes.insert(bytes.find('\n', value) + 1, std::string(size_t{1} << 16, 'x') + "\r\n");
    return bytes;
}

// The tables hold every record read and room for 1000 more than the larger file holds, whatever
// the files announce.
TEST_F(StartupStepsTest, CapacityFollowsTheRecordsReadNotTheAnnouncedCount) {
    struct Case {
        int notes, references;
        std::string notesAnnounced, referencesAnnounced;
        int capacity;
    } cases[] = {
        {5, 5, "", "", 1005},         {0, 0, "", "", 1000},
        {2, 7, "", "", 1007},         {9, 4, "", "", 1009},
        {960, 0, "", "", 1960},       {3, 2, "1000000000", "1000000000", 1003},
        {1200, 1500, "0", "3", 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.notes) + " notes, " + std::to_string(c.references) +
                     " references");
        test::TempFolder data;
        ProgramState s;
        s.HostPlatform = Platform::kOther;
        s.ProgramFolder = s.DataFolder = data.Path();
        WriteFileAtomically(s.NotesFilePath(),
                            Announcing(test::NotesFileWithNotes(c.notes), c.notesAnnounced));
        WriteFileAtomically(
            s.ReferenceFilePath(),
            Announcing(test::ReferenceFileWithReferences(c.references), c.referencesAnnounced));
        PrepareRecordTables(s);
        test::FakeSeams fakeSeams;
        ASSERT_TRUE(LoadBothDatabases(s, fakeSeams));

        EXPECT_EQ(s.TableCapacity, c.capacity);
        EXPECT_EQ(s.NoteTable.RowCount(), c.capacity + 2);
        EXPECT_EQ(s.ReferenceTable.RowCount(), c.capacity + 2);
        EXPECT_EQ(s.LowestChangedNoteRow, c.capacity);
        EXPECT_EQ(s.LowestChangedReferenceRow, c.capacity);
        EXPECT_EQ(s.NoteCount, c.notes);
        EXPECT_EQ(s.ReferenceCount, c.references);
        if (c.notes > 0) {
            // Note n lies at row kRowsKeptFreeForNewNotes plus n, while reference n lies at row n.
            EXPECT_EQ(s.NoteTable.Cell(kRowsKeptFreeForNewNotes + c.notes, kNoteTitle),
                      "Notiz " + std::to_string(c.notes));
        }
        if (c.references > 0) {
            EXPECT_EQ(s.ReferenceTable.Cell(c.references, kRefId), std::to_string(c.references));
        }
    }
}

TEST_F(StartupStepsTest, DamagedNotesStopBeforeTheReferences) {
    const std::string notes = test::NotesFileWithNotes(2);
    // Cutting at the last "</karte>" leaves the notes file unfinished.
    WriteFileAtomically(state.NotesFilePath(), notes.substr(0, notes.rfind("</karte>")));
    WriteFileAtomically(state.ReferenceFilePath(), test::ReferenceFileWithReferences(2));
    PrepareRecordTables(state);
    EXPECT_FALSE(LoadBothDatabases(state, seams));
    // The loader stops at once and never reads the references, so their first row stays unused.
    EXPECT_EQ(seams.stoppedAtOnce, 1);
    EXPECT_FALSE(state.ReferenceTable.IsUsed(1));
}

TEST_F(StartupStepsTest, StylePathStaysInTheStyleFolder) {
    StartupSettings settings;
    settings.styleFileName = "AER.tqstyle";
    std::string refusal;
    // The name is joined onto tqstyles under the fixture's folder.
    EXPECT_EQ(CitationStylePath(state, settings, &refusal), folder.Path() + "tqstyles/AER.tqstyle");
    EXPECT_EQ(refusal, "");

    settings.styleFileName = "";
    // An empty name means no style and no refusal.
    EXPECT_EQ(CitationStylePath(state, settings, &refusal), std::nullopt) << "after \"Neu\"";
    EXPECT_EQ(refusal, "") << "no style is no refusal";

    // Names leading out of the style folder give no path and a refusal message.
    for (const char* shared : {"../../.ssh/id_rsa", "/etc/passwd", ".."}) {
        settings.styleFileName = shared;
        refusal.clear();
        EXPECT_EQ(CitationStylePath(state, settings, &refusal), std::nullopt) << shared;
        EXPECT_NE(refusal.find("kann nicht als Name einer Zitierrichtlinie"), std::string::npos)
            << shared;
    }
    // The refusal argument may be left out.
    EXPECT_EQ(CitationStylePath(state, settings), std::nullopt) << "the message is optional";
}

TEST_F(StartupStepsTest, FileNameParts) {
    // FileNamePart returns what follows the last given separator. It returns the whole text when
    // there is none, and an empty string when the text ends with it.
    EXPECT_EQ(FileNamePart("/home/a/Arbeit.odt", "/"), "Arbeit.odt");
    EXPECT_EQ(FileNamePart("C:\\Texte\\Arbeit.odt", "\\"), "Arbeit.odt");
    EXPECT_EQ(FileNamePart("Arbeit.odt", "/"), "Arbeit.odt");
    EXPECT_EQ(FileNamePart("", "/"), "");
    EXPECT_EQ(FileNamePart("/home/a/", "/"), "");
}

}  // namespace
}  // namespace tq
