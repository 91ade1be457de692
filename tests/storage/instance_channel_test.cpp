/*
 * Tests how the single-instance channel is named. SingleInstanceChannelName gives the same name
 * for the same user and data folder and another name when either differs. The name starts with the
 * program name and the user, and it stays within 60 letters, digits, dots, underscores and hyphens
 * even for long, non-ASCII or slash-filled input. InstanceChannelFamily turns one base name into
 * kInstanceChannelCount distinct names: the bare base first, then numbered ones from -2.
 */
#include "storage/instance_channel.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QSet>

namespace tq {
namespace {

TEST(InstanceChannelTest, NamedAfterTheUserAndTheDataFolder) {
    const QString name = SingleInstanceChannelName(QStringLiteral("1000"), "/home/a/Arbeit/");
    EXPECT_EQ(name, SingleInstanceChannelName(QStringLiteral("1000"), "/home/a/Arbeit/"));
    EXPECT_NE(name, SingleInstanceChannelName(QStringLiteral("1001"), "/home/a/Arbeit/"));
    EXPECT_NE(name, SingleInstanceChannelName(QStringLiteral("1000"), "/home/a/Arbeit2/"));
    // An empty user still gives a name different from that of user 1000.
    EXPECT_NE(name, SingleInstanceChannelName(QStringLiteral(""), "/home/a/Arbeit/"));
    EXPECT_TRUE(name.startsWith(QStringLiteral("tarvelinquist-1000-"))) << name.toStdString();
}

TEST(InstanceChannelTest, StaysShortAndSocketSafeForAnyFolder) {
    const std::string deepFolder = "/home/a/" + std::string(300, 'x') + "/Ü ber/";
    for (const auto& [user, folder] :
         {std::pair{QStringLiteral("1000"), deepFolder},
          std::pair{QStringLiteral("Dr. Müller/Gast"), std::string("C:\\Daten\\")}}) {
        const QString name = SingleInstanceChannelName(user, folder);
        EXPECT_LE(name.size(), 60) << name.toStdString();
        EXPECT_FALSE(name.contains(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]"))))
            << name.toStdString();
    }
}

TEST(InstanceChannelTest, FamilyNumbersTheNameFromTwo) {
    const QStringList family = InstanceChannelFamily(QStringLiteral("kanal"));
    ASSERT_EQ(family.size(), kInstanceChannelCount);
    EXPECT_EQ(family.front(), "kanal");
    EXPECT_EQ(family[1], "kanal-2");
    EXPECT_EQ(family.back(), "kanal-16");
    EXPECT_EQ(QSet<QString>(family.begin(), family.end()).size(), family.size());
}

}  // namespace
}  // namespace tq
