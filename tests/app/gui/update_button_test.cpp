/*
 * Tests the update button of the settings page with scripted downloads and a fake window. A setup
 * file already in the program folder is checked against a fetched checksum and started, after
 * which the window is asked to save and end. When the setup is never started (no connection, not
 * Windows, no program to open it), nothing ends but the version file is still written, and an
 * unwritable program folder is told on the page. A separate test checks that the downloader
 * refuses plain http before any connection is made.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/gui/fake_settings_page_window.h"
#include "app/gui/https_downloader.h"
#include "app/gui/program_application.h"
#include "app/gui/settings_page.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/fake_update_downloads.h"
#include "support/find_named.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

// The settings page on a Windows program folder with a scripted network, and what the
// application's error report received.
class UpdateButtonTest : public testing::Test {
  protected:
    // The program folder is a fresh temporary folder on Windows; the page owns the fake downloads,
    // so downloads_ keeps only a raw pointer, used to read what was fetched.
    UpdateButtonTest() {
        state_.ProgramFolder = folder_.Path();
        state_.HostPlatform = Platform::kWindows;
        auto downloads = std::make_unique<test::FakeUpdateDownloads>();
        downloads_ = downloads.get();
        page_.SetUpdateDownloads(std::move(downloads));
        // Error reports are collected only when the running application is a ProgramApplication;
        // the destructor clears the callback so it never points into a destroyed fixture.
        app_ = dynamic_cast<ProgramApplication*>(QCoreApplication::instance());
        if (app_ != nullptr) {
            app_->SetErrorReport([this](const std::string& text) { reports_.push_back(text); });
        }
    }
    ~UpdateButtonTest() override {
        if (app_ != nullptr) {
            app_->SetErrorReport(nullptr);
        }
    }

    // Button3 is the update button; an ASSERT in a void helper leaves only this helper, so a
    // missing button fails the test without a click.
    void Click() {
        QPushButton* button = test::FindNamed<QPushButton>(page_, "Button3");
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    std::string Setup() const { return folder_.File("tqsetup.exe"); }
    std::string Ini() const { return folder_.File("localwindowsversion.ini"); }

    test::TempFolder folder_;
    ProgramState state_;
    test::FakeSeams seams_;
    test::FakeSettingsPageWindow window_;
    // Declared after state_, seams_ and window_ because members are built in declaration order and
    // the page is given these three.
    SettingsPage page_{state_, seams_, window_};
    test::FakeUpdateDownloads* downloads_ = nullptr;
    ProgramApplication* app_ = nullptr;
    std::vector<std::string> reports_;
};

// The setup written beforehand is used as it is: only the checksum address is fetched, nothing is
// downloaded, then the setup is opened and the window is asked to end once.
TEST_F(UpdateButtonTest, ACheckedSetupIsStartedAndThenTheWindowIsAskedToSaveAndEnd) {
    WriteFileAtomically(Setup(), "abc");
    Click();
    EXPECT_EQ(seams_.opened, std::vector<std::string>{Setup()});
    EXPECT_EQ(window_.endsAsked, 1);
    EXPECT_EQ(downloads_->fetched,
              std::vector<std::string>{"https://www.tarvelinquist.de/latest/tqsetup.exe.sha256"});
    EXPECT_TRUE(downloads_->downloaded.empty());
}

TEST_F(UpdateButtonTest, NothingEndsWhenTheSetupWasNotStarted) {
    struct Case {
        const char* name;
        Platform platform;
        bool connected;
        bool opens;
        size_t messages;  // the download's success counts when the start then fails
    };
    // Each case removes the setup and the version file first, so every click starts from a folder
    // without them.
    for (const Case& c : {Case{"no connection", Platform::kWindows, false, true, 1},
                          Case{"not Windows", Platform::kOther, true, true, 1},
                          Case{"no program to start it", Platform::kWindows, true, false, 2}}) {
        SCOPED_TRACE(c.name);
        // The seams keep their messages across the loop, so both kinds are counted from where this
        // case began.
        const size_t toldBefore = seams_.messages.size() + seams_.plainMessages.size();
        seams_.openSucceeds = c.opens;
        state_.HostPlatform = c.platform;
        downloads_->downloadError =
            c.connected ? std::nullopt : std::optional<std::string>("Connection refused");
        std::filesystem::remove(Setup());
        std::filesystem::remove(Ini());
        Click();
        EXPECT_EQ(window_.endsAsked, 0);
        EXPECT_EQ(seams_.messages.size() + seams_.plainMessages.size() - toldBefore, c.messages);
        // The version file holds "2024.08" in every case, even though no setup ran.
        EXPECT_EQ(ReadWholeFile(Ini()), "2024.08\r\n");
    }
    // Only the Windows case with a program for it got as far as the start.
    EXPECT_EQ(seams_.opened, std::vector<std::string>{Setup()});
    // No case reaches the application's error report; each failure is told through the page's
    // messages.
    EXPECT_TRUE(reports_.empty());
}

TEST_F(UpdateButtonTest, AnUnwritableProgramFolderIsToldOnThePage) {
    state_.ProgramFolder = folder_.Path() + "fehlt/";
    Click();
    ASSERT_EQ(seams_.messages.size(), 1U);
    EXPECT_NE(seams_.messages[0].find("localwindowsversion.ini"), std::string::npos);
    EXPECT_EQ(window_.endsAsked, 0);
    EXPECT_TRUE(downloads_->fetched.empty());
    EXPECT_TRUE(reports_.empty());
}

// The local server only shows whether a request arrives; both Download and Fetch on a plain http
// address must fail with an error naming https.
TEST(HttpsDownloader, RefusesAPlainHttpAddressBeforeAnyRequest) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const std::string url =
        "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/tqsetup.exe";
    QNetworkAccessManager client;
    HttpsDownloader downloader(&client, nullptr);

    bool taken = false;
    const FetchResult download = downloader.Download(url, [&taken](std::string_view) {
        taken = true;
        return true;
    });
    const FetchResult fetch = downloader.Fetch(url + ".sha256");

    for (const FetchResult& result : {download, fetch}) {
        ASSERT_TRUE(result.error.has_value());
        EXPECT_NE(result.error->find("https"), std::string::npos) << *result.error;
    }
    EXPECT_FALSE(taken);
    // Pending events are processed so that any connection attempt would show on the server before
    // the check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(server.hasPendingConnections());
}

}  // namespace
}  // namespace tq
