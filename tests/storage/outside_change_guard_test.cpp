/*
 * Runs the same five save scenarios against the notes and the references database, each described
 * by a Database entry of callbacks. SetUp writes a file as another program would, loads it,
 * applies one change by the user and keeps in ours the bytes the program would save. Each test
 * then leaves, replaces, edits or removes the file on disk before calling Save through the fake
 * seams. The fake seams record every question asked and take answers from a preset list, so the
 * tests can check whether a question came, its text and default, whether SaveDeclined was thrown
 * and which bytes ended on disk.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <ostream>

#include "storage/notes_database.h"
#include "storage/outside_change_guard.h"
#include "storage/reference_database.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/sample_databases.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

// One database of the data folder, read by this program, then saved after a change of the user.
struct Database {
    // Printed by PrintTo and used as the instance name; SetUp compares it with "notes" to pick the
    // byte function, so the notes entry must carry exactly that name.
    const char* name;
    // Computed from the state, because the path depends on DataFolder, which is set only in SetUp.
    std::function<std::string(const ProgramState&)> path;
    std::function<std::string()> fileOfOthers;
    std::function<DatabaseLoad(ProgramState&, Seams&)> load;
    std::function<void(ProgramState&)> changeByTheUser;
    std::function<void(ProgramState&, Seams&)> save;
};

// gtest calls PrintTo to show a parameter in failure messages, so only the name is printed instead
// of the struct's raw bytes.
void PrintTo(const Database& database, std::ostream* out) {
    *out << database.name;
}

const Database kDatabases[] = {
    {"notes", [](const ProgramState& s) { return s.NotesFilePath(); },
     [] { return test::NotesFileWithNotes(3); },
     [](ProgramState& s, Seams& seams) { return LoadNotesDatabase(s, seams); },
     [](ProgramState& s) { s.NoteTable.Cell(51, kNoteText) = "Mein Text"; },
     [](ProgramState& s, Seams& seams) { SaveNotesDatabase(s, seams); }},
    {"references", [](const ProgramState& s) { return s.ReferenceFilePath(); },
     [] { return test::ReferenceFileWithReferences(3); },
     [](ProgramState& s, Seams& seams) {
         return LoadReferenceDatabase(s, seams, ReferenceLoadTarget::kReferenceTable,
                                      s.ReferenceFilePath());
     },
     [](ProgramState& s) { s.ReferenceTable.Cell(1, kRefTitle) = "Mein Titel"; },
     [](ProgramState& s, Seams& seams) {
         // Only the reference entry sets a modified flag before saving, since its changeByTheUser
         // edits a cell and nothing more.
         s.ReferencesModified = true;
         SaveReferenceDatabase(s, seams);
     }},
};

class OutsideChangeTest : public testing::TestWithParam<Database> {
  protected:
    // The order matters: the folder is set before Path() is used, the tables exist before loading,
    // and ours is taken after the user's change but before any save.
    void SetUp() override {
        state.DataFolder = folder.Path();
        state.ComputerId = "250059350016";
        // Capacity 100 leaves room for row 51, which the notes change writes into.
        state.AllocateTables(100);
        WriteFileAtomically(Path(), GetParam().fileOfOthers());
        ASSERT_EQ(GetParam().load(state, seams), DatabaseLoad::kLoaded);
        GetParam().changeByTheUser(state);
        ours = (GetParam().name == std::string("notes")) ? NotesDatabaseBytes(state)
                                                         : ReferenceDatabaseBytes(state);
    }

    std::string Path() const { return GetParam().path(state); }
    void Save() { GetParam().save(state, seams); }

    test::TempFolder folder;
    test::FakeSeams seams;
    ProgramState state;
    std::string ours;
};

// The second save, after a further change, must not ask either: the guard has to take the file it
// just wrote as its own.
TEST_P(OutsideChangeTest, AFileAsItWasReadIsWrittenWithoutAQuestion) {
    Save();
    EXPECT_TRUE(seams.questions.empty());
    EXPECT_EQ(ReadWholeFile(Path()), ours);
    // Its own write is no change by another program.
    GetParam().changeByTheUser(state);
    Save();
    EXPECT_TRUE(seams.questions.empty());
}

TEST_P(OutsideChangeTest, NeinToAChangeOfAnotherProgramWritesNothing) {
    // WriteFileAtomically replaces the loaded file, standing for a write by another program.
    const std::string theirs = "von einem anderen Programm geschrieben\r\n";
    WriteFileAtomically(Path(), theirs);

    // The question is declined, so Save throws and the other program's bytes stay untouched.
    EXPECT_THROW(Save(), SaveDeclined);

    ASSERT_EQ(seams.questions.size(), 1u);
    EXPECT_EQ(seams.questions[0].text, OutsideChangeQuestion(Path()));
    // The question defaults to no, so a hasty confirmation keeps the other program's change.
    EXPECT_FALSE(seams.questions[0].defaultYes);
    EXPECT_EQ(ReadWholeFile(Path()), theirs);
    // Asked again at the next save: the change of the other program is still there.
    EXPECT_THROW(Save(), SaveDeclined);
    EXPECT_EQ(seams.questions.size(), 2u);
}

TEST_P(OutsideChangeTest, JaWritesOverItAndTheNextSaveAsksNoMore) {
    WriteFileAtomically(Path(), "anders\r\n");
    // One yes only; the size check below shows the second save asks nothing, because after writing
    // over the change the guard knows the new file as its own.
    seams.answers = {true};
    Save();
    EXPECT_EQ(ReadWholeFile(Path()), ours);
    Save();
    EXPECT_EQ(seams.questions.size(), 1u);
}

TEST_P(OutsideChangeTest, AnEditOfEqualLengthIsNoticedByItsTime) {
    std::string theirs = ReadWholeFile(Path());
    // Replacing the last byte keeps the size, so only the modification time can reveal the edit.
    theirs.back() = ' ';
    {
        // Opened ReadWrite without Truncate, the write goes over the existing bytes in place and
        // the length stays the same.
        QFile file(QString::fromStdString(Path()));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(theirs.data(), static_cast<qint64>(theirs.size())),
                  static_cast<qint64>(theirs.size()));
        file.flush();
        // An hour ahead, so the time differs from the one seen at load even if the edit lands
        // within the same clock tick.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(3600),
                                     QFileDevice::FileModificationTime));
    }
    EXPECT_THROW(Save(), SaveDeclined);
    EXPECT_EQ(ReadWholeFile(Path()), theirs);
}

TEST_P(OutsideChangeTest, AFileThatIsGoneIsWrittenAnewWithoutAQuestion) {
    // With the file gone there is nothing of another program to protect, so the save writes
    // without asking.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(Path())));
    Save();
    EXPECT_TRUE(seams.questions.empty());
    EXPECT_EQ(ReadWholeFile(Path()), ours);
}

// Each instance is named after its entry, so failures read as .../notes or .../references.
INSTANTIATE_TEST_SUITE_P(BothDatabases, OutsideChangeTest, testing::ValuesIn(kDatabases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tq
