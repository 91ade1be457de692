/*
 * Checks the session lock that a computer takes on a data folder by writing its own id into
 * "sessionid.lock", using fake seams so the tests control the clock, the answers to the takeover
 * question and the pauses. Each test builds the lock file and the database files' modification
 * times in a temporary folder, calls CheckSessionLock or ReleaseSessionLock, and then reads back
 * the lock bytes and what the seams recorded. The seams record questions, requests to end the
 * program and pauses, so one check's effects can be counted. File errors are expected to reach the
 * caller as FileError and to leave the lock as it was.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "base/program_error.h"
#include "storage/session_lock.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/temp_folder.h"
#include "support/unwritable_files.h"

namespace tq {
namespace {

// The lock holds exactly this string plus CRLF while this computer holds it.
const std::string kThisComputer = "250059350016";
// Compared byte for byte with the question the check asks, including the "\n\r" between its three
// lines.
const std::string kQuestion =
    "Ein anderer Rechner hat noch Schreibzugriff auf die Datenbank.\n\r"
    "Wenn Sie \"Ja\" klicken, übernehmen Sie das Schreibrecht.\n\r"
    "Bei \"Nein\" wird dieses Programm jetzt beendet";

class SessionLockTest : public ::testing::Test {
  protected:
    // Every check in this fixture uses the temporary folder as the data folder and this computer's
    // id.
    SessionLockPlace Place() const { return {folder.Path(), kThisComputer}; }
    std::string LockBytes() const { return ReadWholeFile(folder.File("sessionid.lock")); }
    void WriteLock(const std::string& bytes) {
        WriteFileAtomically(folder.File("sessionid.lock"), bytes);
    }

    // Both databases last written at the given local time.
    void DatabasesWrittenAt(const QDateTime& when) {
        // The check looks at both of these database files' modification times.
        for (const char* name : {"ideen.xml", "literatur.xml"}) {
            QFile file(QString::fromStdString(folder.File(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("x");
            file.flush();  // a later flush would stamp the file anew
            // Setting the time after the flush makes the chosen time the file's last stamp.
            ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
        }
    }

    // Only the day, hour and minute vary between cases; the month and year stay fixed.
    static QDateTime At(int day, int hour, int minute) {
        return QDateTime(QDate(2026, 12, day), QTime(hour, minute));
    }

    test::TempFolder folder;
    test::FakeSeams seams;
};

TEST_F(SessionLockTest, MissingOrFreeLockIsTakenWithoutAQuestion) {
    EXPECT_TRUE(CheckSessionLock(seams, Place()));
    EXPECT_EQ(LockBytes(), kThisComputer + "\r\n");

    WriteLock("0\r\n");
    EXPECT_TRUE(CheckSessionLock(seams, Place()));
    EXPECT_EQ(LockBytes(), kThisComputer + "\r\n");
    EXPECT_TRUE(seams.questions.empty());
    EXPECT_EQ(seams.askedToEnd, 0);
}

// One row per timing: when the databases were written, the clock at the check, and whether a
// question is expected.
struct StaleCase {
    const char* name;
    QDateTime written;
    QDateTime now;
    bool asks;
};

// The rows pin how elapsed time is judged: the write's date alone does not end the wait (yesterday
// still asks), a write later in the day than now still asks, and over midnight 20 minutes asks but
// 80 does not.
TEST_F(SessionLockTest, AnotherHolderIsAskedAboutOnlyWhileTheDatabasesWereWrittenRecently) {
    const StaleCase cases[] = {
        {"45 minutes after", At(14, 10, 0), At(14, 10, 45), true},
        {"61 minutes after", At(14, 10, 0), At(14, 11, 1), false},
        {"exactly 60 minutes", At(14, 10, 0), At(14, 11, 0), true},
        {"yesterday, same time of day", At(13, 10, 0), At(14, 10, 30), true},
        {"before the writes' time of day", At(14, 10, 0), At(14, 9, 30), true},
        {"across midnight", At(13, 23, 50), At(14, 0, 10), true},
        {"across midnight, long ago", At(13, 22, 50), At(14, 0, 10), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh seams per row, so the question count belongs to this row alone; a yes is queued so
        // a takeover ends every row with this computer's id in the lock.
        test::FakeSeams fresh;
        fresh.clock = c.now;
        fresh.answers = {true};
        // A holder other than this computer.
        WriteLock("99\r\n");
        DatabasesWrittenAt(c.written);

        EXPECT_TRUE(CheckSessionLock(fresh, Place()));

        EXPECT_EQ(fresh.questions.size(), c.asks ? 1u : 0u);
        EXPECT_EQ(LockBytes(), kThisComputer + "\r\n");
    }
}

TEST_F(SessionLockTest, QuestionHasThreeLinesAndDefaultsToNo) {
    WriteLock("99\r\n");
    seams.clock = At(14, 10, 5);
    DatabasesWrittenAt(At(14, 10, 0));
    seams.answers = {true};

    EXPECT_TRUE(CheckSessionLock(seams, Place()));
    ASSERT_EQ(seams.questions.size(), 1u);
    EXPECT_EQ(seams.questions[0].text, kQuestion);
    EXPECT_FALSE(seams.questions[0].defaultYes);

    // The first check wrote this computer's id, so the second one has nothing to ask.
    EXPECT_TRUE(CheckSessionLock(seams, Place())) << "the second check in a row passes";
    EXPECT_EQ(seams.questions.size(), 1u);
}

TEST_F(SessionLockTest, RefusedTakeoverAsksToEndAndLeavesTheLockAlone) {
    WriteLock("99\r\n");
    seams.clock = At(14, 10, 5);
    DatabasesWrittenAt(At(14, 10, 0));
    // A no keeps the other holder's id and asks the program to end once.
    seams.answers = {false};

    EXPECT_FALSE(CheckSessionLock(seams, Place()));
    EXPECT_EQ(seams.askedToEnd, 1);
    EXPECT_EQ(LockBytes(), "99\r\n");
}

TEST_F(SessionLockTest, EmptyLockFileCountsAsAnotherHolder) {
    // An empty lock is neither free nor this computer's, so the question is asked.
    WriteLock("");
    seams.clock = At(14, 10, 5);
    DatabasesWrittenAt(At(14, 10, 0));
    EXPECT_FALSE(CheckSessionLock(seams, Place()));
    EXPECT_EQ(seams.questions.size(), 1u);
    EXPECT_EQ(LockBytes(), "");
}

TEST_F(SessionLockTest, MissingDatabasesDoNotHoldAStaleLock) {
    // No database files exist here, so the foreign lock, even with an LF ending only, is taken
    // silently.
    WriteLock("99\n");
    EXPECT_TRUE(CheckSessionLock(seams, Place()));
    EXPECT_TRUE(seams.questions.empty());
}

TEST_F(SessionLockTest, ReleaseWritesZeroAndRetriesOnceAfterThePause) {
    // Taking the lock first means the release has a lock of this computer to free.
    CheckSessionLock(seams, Place());
    EXPECT_TRUE(ReleaseSessionLock(seams, Place()));
    // "0" marks the lock as free, the same content the check accepts without asking.
    EXPECT_EQ(LockBytes(), "0\r\n");
    EXPECT_TRUE(seams.pauses.empty());

    // A folder in place of the lock file makes both attempts fail.
    test::TempFolder other;
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(other.File("sessionid.lock"))));
    EXPECT_THROW(ReleaseSessionLock(seams, {other.Path(), kThisComputer}), FileError);
    // A successful release records no pause; the two failed attempts leave six recorded pauses
    // before the error escapes.
    EXPECT_EQ(seams.pauses.size(), 6u);
}

TEST_F(SessionLockTest, UnreadableLockFileReachesTheCaller) {
    // A folder at the lock's path makes reading it fail, and the check passes that failure on
    // instead of treating it as a missing lock.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder.File("sessionid.lock"))));
    EXPECT_THROW(CheckSessionLock(seams, Place()), FileError);
}

TEST_F(SessionLockTest, AFullDiskIsAFailedWriteThatKeepsTheLockAsItWas) {
    ASSERT_TRUE(CheckSessionLock(seams, Place()));
    {
        // Not even the few bytes of the lock fit any more.
        const test::FileSizeLimit fullDisk(0);
        EXPECT_THROW(CheckSessionLock(seams, Place()), FileError);
        EXPECT_THROW(ReleaseSessionLock(seams, Place()), FileError);
    }
    // The lock still names this computer, so the next check asks nobody.
    EXPECT_EQ(LockBytes(), kThisComputer + "\r\n");
    EXPECT_TRUE(CheckSessionLock(seams, Place()));
    EXPECT_TRUE(seams.questions.empty());
    EXPECT_EQ(seams.askedToEnd, 0);
}

}  // namespace
}  // namespace tq
