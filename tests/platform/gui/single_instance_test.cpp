/*
 * Checks how SingleInstance lets copies of the program find each other through a named channel.
 * AnotherInstanceRuns reports whether any other copy has opened the same channel, Open joins it
 * and Close leaves it. The tests run several objects in one process, so each test builds its own
 * channel name with FreshChannel and does not see another test's copies.
 */
#include "platform/single_instance.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QUuid>
#include <memory>
#include <vector>

namespace tq {
namespace {

// The first 16 hex digits of a new UUID make each test's channel name unique, so copies left by an
// earlier run or test are not seen.
QString FreshChannel() {
    return QStringLiteral("tq-test-") + QUuid::createUuid().toString(QUuid::Id128).left(16);
}

TEST(SingleInstanceTest, EveryCopyThatGoesOnAnswersLaterStarts) {
    const QString channel = FreshChannel();
    auto first = std::make_unique<SingleInstance>(channel);
    EXPECT_FALSE(first->AnotherInstanceRuns());
    ASSERT_TRUE(first->Open());

    SingleInstance second(channel);
    EXPECT_TRUE(second.AnotherInstanceRuns());
    ASSERT_TRUE(second.Open());

    first->Close();
    first.reset();
    // The closed first copy no longer counts, but a new probe still finds the second.
    EXPECT_TRUE(SingleInstance(channel).AnotherInstanceRuns());
    // The second copy still answers, and sees no other one.
    EXPECT_FALSE(second.AnotherInstanceRuns());

    second.Close();
    EXPECT_FALSE(SingleInstance(channel).AnotherInstanceRuns());
}

TEST(SingleInstanceTest, OtherChannelsAreNotSeen) {
    const QString channel = FreshChannel();
    SingleInstance running(channel);
    ASSERT_TRUE(running.Open());
    for (const QString& other :
         {FreshChannel(), channel + QStringLiteral("x"), channel.left(channel.size() - 1)}) {
        EXPECT_FALSE(SingleInstance(other).AnotherInstanceRuns()) << other.toStdString();
    }
}

TEST(SingleInstanceTest, AllCopiesOfAFullFamilyAreSeen) {
    const QString channel = FreshChannel();
    std::vector<std::unique_ptr<SingleInstance>> copies;
    for (int copy = 0; copy < 16; ++copy) {
        copies.push_back(std::make_unique<SingleInstance>(channel));
        ASSERT_TRUE(copies.back()->Open()) << copy;
    }
    // Sixteen copies fill the family, so Open refuses the seventeenth.
    EXPECT_FALSE(SingleInstance(channel).Open());
    // Whichever copies have ended, the last one left is still seen.
    copies.erase(copies.begin(), copies.end() - 1);
    EXPECT_TRUE(SingleInstance(channel).AnotherInstanceRuns());
}

TEST(SingleInstanceTest, ChannelOfThisProcessFollowsTheUserIdAndTheDataFolder) {
    const QString here = CurrentSingleInstanceChannelName("/tmp/a/");
    EXPECT_TRUE(here.contains(QStringLiteral("-%1-").arg(getuid()))) << here.toStdString();
    EXPECT_NE(here, CurrentSingleInstanceChannelName("/tmp/b/"));

    // Without the user's name in the environment the channel stays this user's own.
    const QByteArray user = qgetenv("USER");
    qunsetenv("USER");
    const QString withoutUser = CurrentSingleInstanceChannelName("/tmp/a/");
    // USER is put back before the comparison so that later tests see the environment unchanged.
    qputenv("USER", user);
    EXPECT_EQ(withoutUser, here);
}

}  // namespace
}  // namespace tq
