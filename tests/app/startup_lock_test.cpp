/*
 * Checks StartupLock. Take writes the session id plus CRLF into sessionid.lock in the given
 * folder, and GiveBack writes "0" back. GiveBack acts only once after a successful Take and
 * creates nothing before it. A write failure during GiveBack is not thrown to the caller.
 */
#include "app/startup_lock.h"

#include <gtest/gtest.h>

#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/temp_folder.h"
#include "support/unwritable_files.h"

namespace tq {
namespace {

class StartupLockTest : public ::testing::Test {
  protected:
    SessionLockPlace Place() const { return {folder.Path(), "250059350016"}; }
    std::string LockBytes() const { return ReadWholeFile(folder.File("sessionid.lock")); }

    test::TempFolder folder;
    test::FakeSeams seams;
    StartupLock lock{seams};
};

TEST_F(StartupLockTest, ALockTakenIsGivenBackOnceAndOnlyThen) {
    lock.GiveBack();
    EXPECT_FALSE(FileExists(folder.File("sessionid.lock")));

    ASSERT_TRUE(lock.Take(Place()));
    EXPECT_EQ(LockBytes(), "250059350016\r\n");
    lock.GiveBack();
    EXPECT_EQ(LockBytes(), "0\r\n");

    // Someone else takes the folder afterwards: a second give-back must not free their lock.
    WriteFileAtomically(folder.File("sessionid.lock"), "999\r\n");
    lock.GiveBack();
    EXPECT_EQ(LockBytes(), "999\r\n");
}

TEST_F(StartupLockTest, AFailedGiveBackIsSwallowed) {
    ASSERT_TRUE(lock.Take(Place()));
    // With writes limited to zero bytes, the give-back cannot write its lock file.
    const test::FileSizeLimit diskFull(0);
    EXPECT_NO_THROW(lock.GiveBack());
}

}  // namespace
}  // namespace tq
