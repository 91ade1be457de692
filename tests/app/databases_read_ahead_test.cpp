/*
 * Tests DatabasesReadAhead, which reads the notes file and the reference file ahead of the
 * start-up, against LoadBothDatabases reading the files itself. The tests check that the results
 * match, that reads are handed out only for the DatabaseFiles they were made from, only once, and
 * only while the files are unchanged, and that nothing is read when a file is missing. StartupOn
 * builds a program state over a temporary folder, WriteBothFiles fills it, and ExpectSameTable
 * compares the record tables cell by cell.
 */
#include "app/databases_read_ahead.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <functional>

#include "app/startup_steps.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/sample_databases.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

// A data folder with both files, and a start-up of the program on it up to the loading.
struct StartupOn {
    // Both folders point at the temporary folder so that the load finds the files written there;
    // the record tables are prepared before any load, as the start-up does.
    explicit StartupOn(const test::TempFolder& folder) {
        state.HostPlatform = Platform::kOther;
        state.ProgramFolder = state.DataFolder = folder.Path();
        PrepareRecordTables(state);
    }

    ProgramState state;
    // Records the messages and the stop and end requests, which the tests compare between the two
    // start-ups.
    test::FakeSeams seams;
};

void WriteBothFiles(const test::TempFolder& folder, const std::string& notes,
                    const std::string& references) {
    WriteFileAtomically(folder.File("ideen.xml"), notes);
    WriteFileAtomically(folder.File("literatur.xml"), references);
}

void ExpectSameTable(const RecordTable& read, const RecordTable& expected) {
    // Counts are compared first so that Cell is asked only for rows and columns that exist in both
    // tables; a failed ASSERT returns from this helper only.
    ASSERT_EQ(read.RowCount(), expected.RowCount());
    ASSERT_EQ(read.ColumnCount(), expected.ColumnCount());
    for (int row = 0; row < expected.RowCount(); ++row) {
        for (int column = 0; column < expected.ColumnCount(); ++column) {
            ASSERT_EQ(read.Cell(row, column), expected.Cell(row, column))
                << "row " << row << ", column " << column;
        }
    }
}

// The start-up with the records read ahead ends as the one that reads the files itself: the same
// tables, counts, signatures and messages, a damaged or newer file included.
TEST(DatabasesReadAhead, TheStartupPlacesWhatItWouldHaveReadItself) {
    const std::string notes = test::NotesFileWithNotes(40);
    std::string newerNotes = notes;
    // Nine is the length of "<version>", so the first character of the version becomes "9".
    newerNotes.replace(newerNotes.find("<version>") + 9, 1, "9");
    // Each case gives both file texts and whether LoadBothDatabases reports success; the damaged
    // cases are cut short, notes before their last "</karte>" and references after 200 bytes.
    struct Case {
        std::string name, notes, references;
        bool loads;
    } cases[] = {
        {"both", notes, test::ReferenceFileWithReferences(25), true},
        {"empty", test::NotesFileWithNotes(0), test::ReferenceFileWithReferences(0), true},
        {"newer notes", newerNotes, test::ReferenceFileWithReferences(3), true},
        {"damaged notes", notes.substr(0, notes.rfind("</karte>")),
         test::ReferenceFileWithReferences(3), false},
        {"damaged references", notes, test::ReferenceFileWithReferences(3).substr(0, 200), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        WriteBothFiles(folder, c.notes, c.references);
        // The run that reads the files itself comes first, and the read-ahead then works on the
        // same unchanged files.
        StartupOn itself(folder);
        ASSERT_EQ(LoadBothDatabases(itself.state, itself.seams), c.loads);

        // The test does not wait for this read before passing it to the load.
        DatabasesReadAhead ahead(DatabaseFilesIn(folder.Path()));
        StartupOn withReadAhead(folder);
        ASSERT_EQ(LoadBothDatabases(withReadAhead.state, withReadAhead.seams, &ahead), c.loads);

        const ProgramState& expected = itself.state;
        const ProgramState& placed = withReadAhead.state;
        // Equal messages and stop or end requests show that both start-ups took the same path for
        // the user, failures included.
        EXPECT_EQ(withReadAhead.seams.messages, itself.seams.messages);
        EXPECT_EQ(withReadAhead.seams.stoppedAtOnce, itself.seams.stoppedAtOnce);
        EXPECT_EQ(withReadAhead.seams.askedToEnd, itself.seams.askedToEnd);
        EXPECT_EQ(placed.TableCapacity, expected.TableCapacity);
        EXPECT_EQ(placed.NoteCount, expected.NoteCount);
        EXPECT_EQ(placed.ReferenceCount, expected.ReferenceCount);
        EXPECT_EQ(placed.NotesFileSignature, expected.NotesFileSignature);
        EXPECT_EQ(placed.ReferenceFileSignature, expected.ReferenceFileSignature);
        ExpectSameTable(placed.NoteTable, expected.NoteTable);
        ExpectSameTable(placed.ReferenceTable, expected.ReferenceTable);
    }
}

// Records read ahead are taken only while they are still those of the files the start-up would
// read; otherwise the start-up reads the files as they are now.
TEST(DatabasesReadAhead, AFileChangedSinceTheReadIsReadAgain) {
    const std::string notes = test::NotesFileWithNotes(4);
    const std::string references = test::ReferenceFileWithReferences(2);
    struct Case {
        std::string name;
        // Runs after both reads ahead have finished and before anything is taken, changing the
        // files between the read and the take.
        std::function<void(const test::TempFolder&)> afterTheRead;
        bool notesTaken, referencesTaken;
        int notesLoaded, referencesLoaded;
    } cases[] = {
        {"unchanged", [](const test::TempFolder&) {}, true, true, 4, 2},
        {"notes written anew",
         [](const test::TempFolder& folder) {
             WriteFileAtomically(folder.File("ideen.xml"), test::NotesFileWithNotes(6));
         },
         false, true, 6, 2},
        {"references written anew",
         [](const test::TempFolder& folder) {
             WriteFileAtomically(folder.File("literatur.xml"),
                                 test::ReferenceFileWithReferences(7));
         },
         true, false, 4, 7},
        {"notes given another time only",
         [](const test::TempFolder& folder) {
             // Opening the file and setting its modification time three days back leaves its
             // contents as they were, yet the notes are no longer taken and the load reads the
             // four notes from the file.
             QFile file(QString::fromStdString(folder.File("ideen.xml")));
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-3),
                                          QFileDevice::FileModificationTime));
         },
         false, true, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        WriteBothFiles(folder, notes, references);
        const DatabaseFiles files = DatabaseFilesIn(folder.Path());
        // Two reads of the same files: asked is only probed with the takes, while ahead goes to
        // the start-up untouched, since a take hands out a read only once.
        DatabasesReadAhead asked(files);
        // Waiting here makes sure each read reflects the files before afterTheRead changes them.
        asked.WaitUntilRead();
        DatabasesReadAhead ahead(files);
        ahead.WaitUntilRead();
        c.afterTheRead(folder);
        EXPECT_EQ(asked.TakeNotes(files).has_value(), c.notesTaken);
        EXPECT_EQ(asked.TakeReferences(files).has_value(), c.referencesTaken);

        StartupOn startup(folder);
        ASSERT_TRUE(LoadBothDatabases(startup.state, startup.seams, &ahead));
        EXPECT_EQ(startup.state.NoteCount, c.notesLoaded);
        EXPECT_EQ(startup.state.ReferenceCount, c.referencesLoaded);
        // A refused read must not leave its old signature behind; the signature has to match the
        // file as it is at the end.
        EXPECT_EQ(startup.state.NotesFileSignature, SignatureOf(startup.state.NotesFilePath()))
            << "the signature of the notes file now, not the one read ahead";
        EXPECT_EQ(startup.state.ReferenceFileSignature,
                  SignatureOf(startup.state.ReferenceFilePath()));
    }
}

TEST(DatabasesReadAhead, GivesItsReadOnceAndOnlyForTheFilesItRead) {
    test::TempFolder folder;
    WriteBothFiles(folder, test::NotesFileWithNotes(3), test::ReferenceFileWithReferences(2));
    const DatabaseFiles files = DatabaseFilesIn(folder.Path());
    DatabaseFiles otherColumns = files;
    // Each variant differs from the files read in one field only: one more reference column, or a
    // notes path ("i.xml") that was never written.
    ++otherColumns.referenceColumns;
    DatabaseFiles otherFolder = files;
    otherFolder.notesPath = folder.File("i.xml");
    for (const DatabaseFiles& asked : {otherColumns, otherFolder}) {
        // A fresh read for each variant, so neither take is refused merely because the read was
        // taken already.
        DatabasesReadAhead ahead(files);
        EXPECT_FALSE(ahead.TakeNotes(asked).has_value());
        EXPECT_FALSE(ahead.TakeReferences(asked).has_value());
    }

    // No WaitUntilRead here, yet the takes are expected to return the read.
    DatabasesReadAhead ahead(files);
    const std::optional<NotesFileRead> notes = ahead.TakeNotes(files);
    const std::optional<ReferenceFileRead> references = ahead.TakeReferences(files);
    ASSERT_TRUE(notes.has_value());
    ASSERT_TRUE(references.has_value());
    // Three notes fit in a single chunk.
    ASSERT_EQ(notes->chunks.size(), 1U);
    EXPECT_EQ(notes->chunks[0].cards.size(), 3U);
    EXPECT_EQ(references->chunks[0].records.size(), 2U);
    // The second take of the same read returns nothing.
    EXPECT_FALSE(ahead.TakeNotes(files).has_value()) << "taken already";
    EXPECT_FALSE(ahead.TakeReferences(files).has_value()) << "taken already";
}

// Without both files there is nothing to take: the start-up makes a missing file from its
// template first, and reads it then.
TEST(DatabasesReadAhead, ReadsNothingWhenAFileIsMissing) {
    test::TempFolder folder;
    // Only the notes file exists while the read runs.
    WriteFileAtomically(folder.File("ideen.xml"), test::NotesFileWithNotes(3));
    DatabasesReadAhead ahead(DatabaseFilesIn(folder.Path()));
    ahead.WaitUntilRead();
    // The references are written only after the read has finished, so even though both files exist
    // now, neither take returns anything.
    WriteFileAtomically(folder.File("literatur.xml"), test::ReferenceFileWithReferences(2));
    EXPECT_FALSE(ahead.TakeNotes(DatabaseFilesIn(folder.Path())).has_value());
    EXPECT_FALSE(ahead.TakeReferences(DatabaseFilesIn(folder.Path())).has_value());
}

}  // namespace
}  // namespace tq
