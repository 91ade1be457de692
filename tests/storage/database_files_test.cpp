/*
 * Checks how start-up learns about the two database files. It tests the pre-count of stored
 * records, taken from an announced count line or else from the key lines, and the provision of
 * missing files, copied from templates in the program folder or created as empty databases. Each
 * test works in its own temporary folders. The last test runs pre-count, table allocation and
 * loading in that order on the created files, with FakeSeams recording any message a load would
 * show.
 */
#include <gtest/gtest.h>

#include "storage/database_templates.h"
#include "storage/notes_database.h"
#include "storage/reference_database.h"
#include "storage/stored_record_count.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

TEST(StoredRecordCount, TakesTheAnnouncedCountElseCountsTheKeyLines) {
    struct Case {
        const char* name;
        std::string bytes;
        int expected;
    };
    const std::string filler(4000, 'x');
    // When the count line exists it alone decides, whatever key lines stand on either side of it;
    // the two oversized announced counts expect results below the input's byte count.
    const Case cases[] = {
        {"announced", "<version>6</version>\r\n<datensatzzahl>12</datensatzzahl>\r\n" + filler, 12},
        {"key lines after the count do not count",
         "<datensatzzahl>1</datensatzzahl>\r\n<Id>1</Id>\r\n<Id>2</Id>\r\n" + filler, 1},
        {"key lines before it do not either", "<Id>1</Id>\r\n<datensatzzahl>0</datensatzzahl>\n",
         0},
        {"no count line", "<Id>1</Id>\r\n<Quelle>\r\n<Id>2</Id>\n <Id>3</Id>\n<Id>", 3},
        {"more than the file can hold", "<datensatzzahl>2147483647</datensatzzahl>\r\n", 2},
        {"beyond 32 bits", "<datensatzzahl>2147483648</datensatzzahl>\r\n" + filler, 252},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountStoredRecordsInBytes(c.bytes, "<Id>"), c.expected) << c.name;
    }
}

TEST(StoredRecordCount, CountsBothFilesOfTheDataFolderWithoutSizingTheTables) {
    test::TempFolder folder;
    ProgramState state;
    state.DataFolder = folder.Path();
    // With both files missing the counts come out zero rather than failing.
    PrecountStoredRecords(state);
    EXPECT_EQ(state.ReferenceCount, 0) << "missing files hold no records";
    EXPECT_EQ(state.NoteCount, 0);

    // The references file announces nothing, so its two key lines are counted; the notes file
    // announces 5 over a single key line, and the announced count wins.
    WriteFileAtomically(state.ReferenceFilePath(), "<Id>1</Id>\r\n<Id>2</Id>\r\n");
    WriteFileAtomically(
        state.NotesFilePath(),
        "<nummer>1</nummer>\r\n<datensatzzahl>5</datensatzzahl>\r\n" + std::string(200, ' '));
    PrecountStoredRecords(state);
    EXPECT_EQ(state.ReferenceCount, 2);
    EXPECT_EQ(state.NoteCount, 5);
    EXPECT_EQ(state.TableCapacity, 0) << "a count only announced never sizes the tables";
    EXPECT_EQ(CountStoredRecords(state.NotesFilePath(), "<nummer>"), 5);
    // The capacity start-up allocates from the two counts, pinned at 1007 for seven and seven.
    EXPECT_EQ(TableCapacityForCounts(7, 7), 1007);
}

class MissingDatabasesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        state.ProgramFolder = programFolder.Path();
        state.DataFolder = dataFolder.Path();
    }

    test::TempFolder programFolder;
    test::TempFolder dataFolder;
    ProgramState state;
};

TEST_F(MissingDatabasesTest, AreCopiedFromTheirTemplatesAndExistingOnesStay) {
    // i.xml and l.xml in the program folder serve as the templates for the notes and references
    // files.
    WriteFileAtomically(programFolder.File("i.xml"), "Vorlage Notizen");
    WriteFileAtomically(programFolder.File("l.xml"), "Vorlage Literatur");
    // An existing references file must stay untouched even though its template is present.
    WriteFileAtomically(state.ReferenceFilePath(), "eigene Literatur");
    ProvideMissingDatabaseFiles(state);
    EXPECT_EQ(ReadWholeFile(state.NotesFilePath()), "Vorlage Notizen");
    EXPECT_EQ(ReadWholeFile(state.ReferenceFilePath()), "eigene Literatur");
}

TEST_F(MissingDatabasesTest, WithoutTemplatesStartAsEmptyDatabasesThatLoadCleanly) {
    ProvideMissingDatabaseFiles(state);
    EXPECT_EQ(ReadWholeFile(state.NotesFilePath()),
              "<?xml version=\"1.0\"?>\r\n<version>6</version>\r\n"
              "<datensatzzahl>0</datensatzzahl>\r\n<daten>\r\n</daten>\r\n");
    EXPECT_EQ(ReadWholeFile(state.ReferenceFilePath()),
              "<?xml version=\"1.0\"?>\r\n<version>6</version>\r\n"
              "<datensatzzahl>0</datensatzzahl>\r\n<Daten>\r\n</Daten>\r\n");

    // The pre-count feeds the table capacity, and the tables are allocated before either database
    // is loaded.
    PrecountStoredRecords(state);
    state.AllocateTables(TableCapacityForCounts(0, 0));
    test::FakeSeams seams;
    EXPECT_EQ(LoadNotesDatabase(state, seams), DatabaseLoad::kLoaded);
    EXPECT_EQ(LoadReferenceDatabase(state, seams, ReferenceLoadTarget::kReferenceTable,
                                    state.ReferenceFilePath()),
              DatabaseLoad::kLoaded);
    EXPECT_TRUE(seams.plainMessages.empty());
    EXPECT_EQ(state.ReferenceCount, 0);
    // Writing the loaded empty tables back must reproduce the created files byte for byte.
    EXPECT_EQ(NotesDatabaseBytes(state), ReadWholeFile(state.NotesFilePath()));
    EXPECT_EQ(ReferenceDatabaseBytes(state), ReadWholeFile(state.ReferenceFilePath()));
}

}  // namespace
}  // namespace tq
