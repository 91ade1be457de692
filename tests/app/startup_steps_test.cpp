#include "app/startup_steps.h"

#include <gtest/gtest.h>

#include "storage/notes_database.h"
#include "storage/reference_database.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/sample_databases.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

// Beside the program, as the program's install puts them.
std::string Template(const std::string& name) {
    return ReadWholeFile(std::string(TQ_RESOURCE_DIR) + name);
}

class StartupStepsTest : public testing::Test {
  protected:
    StartupStepsTest() {
        state.PlatformTag = "linux";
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
    EXPECT_EQ(Template("i.xml"), NotesDatabaseBytes(empty));
    EXPECT_EQ(Template("l.xml"), ReferenceDatabaseBytes(empty));
}

TEST_F(StartupStepsTest, MissingDatabasesComeFromTheTemplatesAndLoad) {
    WriteFileAtomically(folder.File("i.xml"), test::NotesFileWithNotes(3));
    WriteFileAtomically(folder.File("l.xml"), Template("l.xml"));
    PrepareRecordTables(state);
    EXPECT_EQ(ReadWholeFile(state.NotesFilePath()), test::NotesFileWithNotes(3));
    EXPECT_EQ(ReadWholeFile(state.ReferenceFilePath()), Template("l.xml"));
    EXPECT_EQ(state.NoteCount, 3);
    EXPECT_EQ(state.ReferenceCount, 0);
    EXPECT_EQ(state.TableCapacity, 1003);
    EXPECT_EQ(state.LowestChangedNoteRow, 1003);
    EXPECT_EQ(state.NoteTable.RowCount(), 1005);
    EXPECT_EQ(state.ReferenceTable.RowCount(), 1005);
    EXPECT_EQ(state.ImportTable.RowCount(), 1);

    ASSERT_TRUE(LoadBothDatabases(state, seams));
    EXPECT_EQ(state.NoteTable.Cell(53, kNoteTitle), "Notiz 3");
    EXPECT_TRUE(seams.messages.empty());
}

TEST_F(StartupStepsTest, CapacityFollowsTheLargerCount) {
    struct Case {
        int notes, references, capacity;
    } cases[] = {{5, 5, 1005}, {0, 0, 1000}, {2, 7, 1007}, {9, 4, 1009}};
    for (const Case& c : cases) {
        test::TempFolder data;
        ProgramState s;
        s.PlatformTag = "linux";
        s.ProgramFolder = s.DataFolder = data.Path();
        WriteFileAtomically(s.NotesFilePath(), test::NotesFileWithNotes(c.notes));
        WriteFileAtomically(s.ReferenceFilePath(), test::ReferenceFileWithReferences(c.references));
        PrepareRecordTables(s);
        EXPECT_EQ(s.TableCapacity, c.capacity) << c.notes << " notes, " << c.references << " refs";
    }
}

TEST_F(StartupStepsTest, DamagedNotesStopBeforeTheReferences) {
    const std::string notes = test::NotesFileWithNotes(2);
    WriteFileAtomically(state.NotesFilePath(), notes.substr(0, notes.rfind("</karte>")));
    WriteFileAtomically(state.ReferenceFilePath(), test::ReferenceFileWithReferences(2));
    PrepareRecordTables(state);
    EXPECT_FALSE(LoadBothDatabases(state, seams));
    EXPECT_EQ(seams.stoppedAtOnce, 1);
    EXPECT_FALSE(state.ReferenceTable.IsUsed(1));
}

TEST_F(StartupStepsTest, StylePathAndFileNames) {
    StartupSettings settings;
    settings.styleFileName = "AER.tqstyle";
    EXPECT_EQ(CitationStylePath(state, settings), folder.Path() + "tqstyles/AER.tqstyle");
    EXPECT_EQ(FileNamePart("/home/a/Arbeit.odt", "/"), "Arbeit.odt");
    EXPECT_EQ(FileNamePart("C:\\Texte\\Arbeit.odt", "\\"), "Arbeit.odt");
    EXPECT_EQ(FileNamePart("Arbeit.odt", "/"), "Arbeit.odt");
    EXPECT_EQ(FileNamePart("", "/"), "");
    EXPECT_EQ(FileNamePart("/home/a/", "/"), "");
}

}  // namespace
}  // namespace tq
