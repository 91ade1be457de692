/*
 * Clicks the update button in a fully started window with scripted downloads. A successful
 * download opens the setup, writes 0 into the session lock, saves the settings file and asks once
 * to end. A refused connection gives one plain message, opens nothing, asks nothing to end and
 * writes no settings file.
 */
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/gui/fenster_fixture.h"
#include "app/gui/settings_page.h"
#include "support/fake_update_downloads.h"

namespace tq {
namespace {

using UpdateWindowTest = test::FensterFixture;

TEST_F(UpdateWindowTest, TheStartedSetupMakesTheWindowSaveAndEnd) {
    TFenster& f = StartEmpty();
    state_.HostPlatform = Platform::kWindows;
    auto downloads = std::make_unique<test::FakeUpdateDownloads>();
    // The reference is taken before the fake is moved into the settings page, so the test can
    // still read what it downloaded.
    const test::FakeUpdateDownloads& network = *downloads;
    f.SettingsPart()->SetUpdateDownloads(std::move(downloads));
    QPushButton* button = test::FindNamed<QPushButton>(f, "Button3");
    ASSERT_NE(button, nullptr);

    QTest::mouseClick(button, Qt::LeftButton);

    EXPECT_EQ(network.downloaded.size(), 1U);
    EXPECT_EQ(seams_.opened, std::vector<std::string>{folder_.File("tqsetup.exe")});
    // A lock holding 0 shows this window gave up its session before asking to end.
    EXPECT_EQ(ReadWholeFile(folder_.File("sessionid.lock")), "0\r\n");
    EXPECT_TRUE(FileExists(SettingsPath()));
    EXPECT_EQ(seams_.askedToEnd, 1);
}

TEST_F(UpdateWindowTest, AFailedUpdateLeavesTheWindowRunning) {
    TFenster& f = StartEmpty();
    state_.HostPlatform = Platform::kWindows;
    auto downloads = std::make_unique<test::FakeUpdateDownloads>();
    downloads->downloadError = "Connection refused";
    f.SettingsPart()->SetUpdateDownloads(std::move(downloads));

    QTest::mouseClick(test::FindNamed<QPushButton>(f, "Button3"), Qt::LeftButton);

    EXPECT_EQ(seams_.plainMessages.size(), 1U);
    EXPECT_TRUE(seams_.opened.empty());
    EXPECT_EQ(seams_.askedToEnd, 0);
    EXPECT_FALSE(FileExists(SettingsPath()));
}

}  // namespace
}  // namespace tq
