/*
 * Checks how the main window ends a start that cannot go on: a damaged, newer or unreadable
 * database and too little memory are expected to give the lock file back as "0" and mark the start
 * as failed. Two seam subclasses record what the plain fakes cannot: the lock contents at the
 * moment of the stop, and a bad_alloc thrown by the first message. StartWith runs FormCreate on a
 * test's own seams. The last two tests show that ending by the user's choice or starting well is
 * no failure.
 */
#include <QDir>
#include <QTimer>
#include <new>

#include "app/gui/fenster_fixture.h"
#include "storage/database_format.h"

namespace tq {
namespace {

// Notes what the lock file holds at the moment the program stops at once: the real program ends
// right there, so anything written later never happens.
class LockWatchingSeams : public test::FakeSeams {
  public:
    explicit LockWatchingSeams(std::string lockPath) : lockPath_(std::move(lockPath)) {}
    std::vector<std::string> lockAtStop;

  protected:
    // The lock is read before the base stop runs, so lockAtStop holds its content at that instant
    // and differs from the file when the lock is written only after the stop.
    void StopNow() override {
        lockAtStop = ReadTextLines(lockPath_);
        FakeSeams::StopNow();
    }

  private:
    std::string lockPath_;
};

// The first message fails for want of memory, as any allocation while the databases are read may.
class OutOfMemorySeams : public test::FakeSeams {
  public:
    bool ShowMessageBubble(const std::string& text) override {
        if (!failed_) {
            failed_ = true;
            // Only the first call throws; later ones go to FakeSeams, so the message that reports
            // the shortage is recorded as usual.
            throw std::bad_alloc();
        }
        return FakeSeams::ShowMessageBubble(text);
    }

  private:
    bool failed_ = false;
};

std::string Cut(const std::string& text, const std::string& before) {
    // Keeps the text before the last match, dropping the match and the rest: Cut("<a><b/></a>",
    // "</a>") gives "<a><b/>". Without a match rfind returns npos and the whole text comes back.
    return text.substr(0, text.rfind(before));
}

std::string NewerNotesFile() {
    std::string notes = test::NotesFileWithNotes(2);
    const std::string current = "<version>" + std::to_string(kDatabaseVersion) + "</version>";
    // Needs the current version tag in the notes, else find gives npos and replace throws
    // std::out_of_range; with version N the tag becomes N + 1.
    notes.replace(notes.find(current), current.size(),
                  "<version>" + std::to_string(kDatabaseVersion + 1) + "</version>");
    return notes;
}

class StartupFailureTest : public test::FensterFixture {
  protected:
    TFenster& StartWith(test::FakeSeams& seams) {
        // Kept in fenster_, so the returned window lives for the rest of the test.
        fenster_ = std::make_unique<TFenster>(state_, seams, place_);
        fenster_->FormCreate();
        return *fenster_;
    }

    std::vector<std::string> Lock() const { return ReadTextLines(folder_.File("sessionid.lock")); }
};

TEST_F(StartupFailureTest, DamagedDatabaseGivesTheLockBackBeforeTheStop) {
    struct Case {
        const char* name;
        std::string notes;
        std::string references;
    } cases[] = {
        {"ideen.xml", Cut(test::NotesFileWithNotes(2), "</karte>"),
         test::ReferenceFileWithReferences(1)},
        {"literatur.xml", test::NotesFileWithNotes(2),
         Cut(test::ReferenceFileWithReferences(2), "</Daten>")},
    };
    // Each case has its own folder, seams and state, so one case's lock cannot carry over to the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        place_.programFolder = folder.Path();
        WriteFileAtomically(folder.File("ideen.xml"), c.notes);
        WriteFileAtomically(folder.File("literatur.xml"), c.references);
        LockWatchingSeams seams(folder.File("sessionid.lock"));
        ProgramState state;
        TFenster f(state, seams, place_);
        f.FormCreate();

        // Asserted first: without exactly one stop, lockAtStop would still be empty and the checks
        // after it would mislead.
        ASSERT_EQ(seams.stoppedAtOnce, 1);
        EXPECT_EQ(seams.lockAtStop, std::vector<std::string>{"0"});
        EXPECT_EQ(ReadTextLines(folder.File("sessionid.lock")), std::vector<std::string>{"0"});
        EXPECT_TRUE(f.StartupFailed());
        EXPECT_FALSE(f.StartupCountdown()->isActive());
    }
}

TEST_F(StartupFailureTest, NewerDatabaseGivesTheLockBackAndFails) {
    WriteFileAtomically(folder_.File("ideen.xml"), NewerNotesFile());
    TFenster& f = Start();
    ASSERT_EQ(seams_.messages.size(), 1u);
    EXPECT_NE(seams_.messages[0].find("neueren Version"), std::string::npos);
    EXPECT_EQ(seams_.askedToEnd, 1);
    EXPECT_EQ(Lock(), std::vector<std::string>{"0"});
    EXPECT_TRUE(f.StartupFailed());
    EXPECT_FALSE(f.StartupCountdown()->isActive());
}

TEST_F(StartupFailureTest, ErrorAfterTheLockGivesItBackAndFails) {
    // A folder in the notes file's place makes reading it fail after the lock is taken.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder_.File("ideen.xml"))));
    TFenster& f = Start();
    ASSERT_EQ(seams_.messages.size(), 1u);
    EXPECT_EQ(seams_.askedToEnd, 1);
    EXPECT_EQ(Lock(), std::vector<std::string>{"0"});
    EXPECT_TRUE(f.StartupFailed());
}

TEST_F(StartupFailureTest, TooLittleMemoryIsToldAndFails) {
    WriteFileAtomically(folder_.File("ideen.xml"), NewerNotesFile());
    OutOfMemorySeams seams;
    TFenster& f = StartWith(seams);
    // The newer file triggers a message, the fake throws on it, and only the memory message is
    // left in messages.
    EXPECT_EQ(seams.messages,
              std::vector<std::string>{"Für diese Datenbank reicht der Arbeitsspeicher nicht aus. "
                                       "Tarvelinquist wird beendet."});
    EXPECT_EQ(seams.askedToEnd, 1);
    EXPECT_EQ(Lock(), std::vector<std::string>{"0"});
    EXPECT_TRUE(f.StartupFailed());
}

TEST_F(StartupFailureTest, TheUsersOwnChoiceToEndIsNoFailure) {
    WriteTextLines(folder_.File("sessionid.lock"), {"123456789"});
    seams_.clock = QDateTime::currentDateTime();
    WriteFileAtomically(folder_.File("ideen.xml"), test::NotesFileWithNotes(1));
    TFenster& f = Start();
    EXPECT_EQ(seams_.askedToEnd, 1);
    EXPECT_FALSE(f.StartupFailed());
    // The lock's foreign id stays as written, unlike the failures above, which put "0" there.
    EXPECT_EQ(Lock(), std::vector<std::string>{"123456789"});
}

TEST_F(StartupFailureTest, AGoodStartIsNoFailureAndKeepsTheLock) {
    TFenster& f = StartEmpty();
    EXPECT_EQ(seams_.askedToEnd, 0);
    EXPECT_FALSE(f.StartupFailed());
    EXPECT_EQ(Lock(), std::vector<std::string>{state_.ComputerId});
}

}  // namespace
}  // namespace tq
