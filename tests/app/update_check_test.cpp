/*
 * DownloadAndStartSetup fetches a published SHA-256 checksum and downloads the setup program into
 * a temporary ".part" file beside its final name. The file becomes the setup only after its hash
 * matches, and is then started through the platform hook. The fixture wires that hook to record
 * each started path and to return startSucceeds_. It also supplies fake downloads and fake seams,
 * whose messages, plain messages and busy cursor the tests inspect. The cases cover an existing
 * setup, a size limit, bad checksums, non-https addresses, a platform that cannot run setup and a
 * missing program folder; UpdateAddressesFromSettings and FileSha256 are checked at the end.
 */
#include "app/update_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/program_error.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/fake_update_downloads.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

constexpr const char* kSetupUrl = "https://updates.example.org/latest/tqsetup.exe";
constexpr const char* kChecksumUrl = "https://updates.example.org/latest/tqsetup.exe.sha256";
constexpr const char* kDownloadedMessage =
    "Setup-Programm heruntergeladen... wird jetzt gestartet...";

class UpdateCheckTest : public testing::Test {
  protected:
    // Every test starts on a platform that can run the setup; the one that cannot sets runsSetup
    // to false itself.
    UpdateCheckTest() {
        platform_.startSetup = [this](const std::string& setup) {
            started_.push_back(setup);
            return startSucceeds_;
        };
        platform_.runsSetup = true;
    }

    // Runs the update against the fixture's own folder, addresses, fakes and seams; tests that
    // need fresh seams per case call DownloadAndStartSetup directly.
    bool Run() {
        return DownloadAndStartSetup(folder_.Path(), addresses_, downloads_, platform_, seams_);
    }
    std::string Setup() const { return folder_.File("tqsetup.exe"); }
    // The temporary name a download is written under; after every test it must be gone.
    std::string Part() const { return Setup() + ".part"; }
    std::string Ini() const { return folder_.File("localwindowsversion.ini"); }

    test::TempFolder folder_;
    test::FakeSeams seams_;
    test::FakeUpdateDownloads downloads_;
    UpdateAddresses addresses_{kSetupUrl, kChecksumUrl};
    UpdatePlatform platform_;
    std::vector<std::string> started_;
    bool startSucceeds_ = true;
};

TEST_F(UpdateCheckTest, AnExistingSetupIsCheckedAndStartedWithoutADownload) {
    // A setup already in the folder is only checked against the fetched checksum, so the checksum
    // address is the one fetch and the file is started unchanged.
    WriteFileAtomically(Setup(), "abc");
    WriteFileAtomically(Ini(), "2019.01\r\n");
    EXPECT_TRUE(Run());
    // The version file is rewritten here before any download is needed; the failure and cannot-run
    // tests expect the same content afterwards.
    EXPECT_EQ(ReadWholeFile(Ini()), "2024.08\r\n");
    EXPECT_EQ(downloads_.fetched, std::vector<std::string>{kChecksumUrl});
    EXPECT_TRUE(downloads_.downloaded.empty());
    EXPECT_EQ(started_, std::vector<std::string>{Setup()});
    EXPECT_EQ(ReadWholeFile(Setup()), "abc");
    EXPECT_TRUE(seams_.messages.empty());
    EXPECT_TRUE(seams_.plainMessages.empty());
}

TEST_F(UpdateCheckTest, ADownloadBecomesTheSetupOnlyAfterItPassedTheCheck) {
    // Upper-case digits in the published file are the same checksum.
    downloads_.checksumText =
        "  BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD\r\n";
    EXPECT_TRUE(Run());
    ASSERT_EQ(downloads_.downloaded.size(), 1U);
    EXPECT_EQ(downloads_.downloaded[0], kSetupUrl);
    EXPECT_EQ(ReadWholeFile(Setup()), "abc");
    EXPECT_FALSE(FileExists(Part()));
    EXPECT_EQ(seams_.messages, std::vector<std::string>{kDownloadedMessage});
    EXPECT_EQ(started_, std::vector<std::string>{Setup()});
    // The busy cursor is switched on for the download and off again afterwards, also when the
    // download fails.
    EXPECT_EQ(seams_.busyCursor, (std::vector<bool>{true, false}));
}

TEST_F(UpdateCheckTest, AFailedDownloadTellsTheClientsErrorAndLeavesNothingBehind) {
    WriteFileAtomically(Ini(), "2019.01\r\n");
    downloads_.downloadError = "Host updates.example.org not found";
    EXPECT_FALSE(Run());
    ASSERT_EQ(seams_.plainMessages.size(), 1U);
    EXPECT_NE(seams_.plainMessages[0].find("Host updates.example.org not found"),
              std::string::npos);
    EXPECT_NE(seams_.plainMessages[0].find("nicht heruntergeladen"), std::string::npos);
    EXPECT_TRUE(seams_.messages.empty());
    EXPECT_TRUE(started_.empty());
    EXPECT_FALSE(FileExists(Setup()));
    EXPECT_FALSE(FileExists(Part()));
    EXPECT_EQ(ReadWholeFile(Ini()), "2024.08\r\n");
    EXPECT_EQ(seams_.busyCursor, (std::vector<bool>{true, false}));
}

TEST_F(UpdateCheckTest, ADownloadPastTheLimitStopsThereAndIsDeleted) {
    // With a limit of 10 bytes, an offer of 1000 bytes is refused part way, and the message names
    // the limit rather than a cancel.
    addresses_.largestSetupBytes = 10;
    downloads_.setupBytes = std::string(1000, 'x');
    EXPECT_FALSE(Run());
    // Stopped at the piece that crossed the limit, not at the end of the reply.
    EXPECT_EQ(downloads_.handedOver, 12U);
    ASSERT_EQ(seams_.plainMessages.size(), 1U);
    EXPECT_NE(seams_.plainMessages[0].find("Das Setup-Programm ist größer als 10 Bytes und wird "
                                           "nicht geladen."),
              std::string::npos)
        << seams_.plainMessages[0];
    EXPECT_EQ(seams_.plainMessages[0].find("canceled"), std::string::npos);
    EXPECT_TRUE(started_.empty());
    EXPECT_FALSE(FileExists(Setup()));
    EXPECT_FALSE(FileExists(Part()));

    // Up to the limit it is a download like any other.
    test::FakeSeams seams;
    // The limit is inclusive: a 3-byte setup under a 3-byte limit is accepted.
    addresses_.largestSetupBytes = 3;
    downloads_.setupBytes = "abc";
    EXPECT_TRUE(DownloadAndStartSetup(folder_.Path(), addresses_, downloads_, platform_, seams));
    EXPECT_EQ(ReadWholeFile(Setup()), "abc");
}

TEST_F(UpdateCheckTest, ASetupThatFailsTheCheckIsDeletedAndNeverStarted) {
    struct Case {
        const char* name;
        bool alreadyThere;
    };
    // A hash mismatch deletes the file whether it came from this download or was already there,
    // and it is told in a bubble message, not the plain box.
    for (const Case& c : {Case{"downloaded", false}, Case{"already there", true}}) {
        SCOPED_TRACE(c.name);
        test::FakeSeams seams;
        started_.clear();
        downloads_.setupBytes = "abd";
        if (c.alreadyThere) {
            WriteFileAtomically(Setup(), "abd");
        }
        EXPECT_FALSE(
            DownloadAndStartSetup(folder_.Path(), addresses_, downloads_, platform_, seams));
        EXPECT_TRUE(started_.empty());
        EXPECT_FALSE(FileExists(Setup()));
        EXPECT_FALSE(FileExists(Part()));
        ASSERT_EQ(seams.messages.size(), 1U);
        EXPECT_NE(seams.messages[0].find("gelöscht"), std::string::npos) << seams.messages[0];
    }
}

TEST_F(UpdateCheckTest, WithoutAReadableChecksumNothingIsDownloadedOrStarted) {
    struct Case {
        const char* name;
        std::optional<std::string> error;
        std::string text;
        bool plain;  // the client's failure goes to the plain box, as every network failure
    };
    // Only a network failure goes to the plain box; a reply that is not exactly a 64-digit
    // checksum, one digit short or one too many, is told in a bubble.
    const std::vector<Case> cases = {
        {"no connection", "Connection refused", "", true},
        {"not a checksum", std::nullopt, "<html>Not here</html>", false},
        {"too short", std::nullopt, std::string(test::kAbcSha256).substr(0, 63), false},
        {"a longer digest", std::nullopt, std::string(test::kAbcSha256) + "0", false},
    };
    WriteFileAtomically(Setup(), "abc");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeSeams seams;
        downloads_.checksumError = c.error;
        downloads_.checksumText = c.text;
        EXPECT_FALSE(
            DownloadAndStartSetup(folder_.Path(), addresses_, downloads_, platform_, seams));
        EXPECT_TRUE(started_.empty());
        EXPECT_TRUE(downloads_.downloaded.empty());
        // Not known to be bad, so it stays for the next try.
        EXPECT_EQ(ReadWholeFile(Setup()), "abc");
        EXPECT_EQ(seams.plainMessages.size() + seams.messages.size(), 1U);
        EXPECT_EQ(seams.plainMessages.size(), c.plain ? 1U : 0U);
        if (c.error) {
            EXPECT_NE(seams.plainMessages[0].find(*c.error), std::string::npos);
        }
    }
}

TEST_F(UpdateCheckTest, OnlyHttpsAddressesAreFetched) {
    struct Case {
        const char* setup;
        const char* checksum;
        const char* refused;
    };
    // Refused are plain http for either address, other schemes, https without a host and an
    // address without a scheme; the message names https and the refused address.
    const std::vector<Case> cases = {
        {"http://updates.example.org/tqsetup.exe", kChecksumUrl,
         "http://updates.example.org/tqsetup.exe"},
        {kSetupUrl, "http://updates.example.org/tqsetup.exe.sha256",
         "http://updates.example.org/tqsetup.exe.sha256"},
        {"ftp://updates.example.org/tqsetup.exe", kChecksumUrl,
         "ftp://updates.example.org/tqsetup.exe"},
        {"https:///tqsetup.exe", kChecksumUrl, "https:///tqsetup.exe"},
        {"updates.example.org/tqsetup.exe", kChecksumUrl, "updates.example.org/tqsetup.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup);
        test::FakeSeams seams;
        addresses_ = {c.setup, c.checksum};
        EXPECT_FALSE(
            DownloadAndStartSetup(folder_.Path(), addresses_, downloads_, platform_, seams));
        ASSERT_EQ(seams.messages.size(), 1U);
        EXPECT_NE(seams.messages[0].find("https"), std::string::npos);
        EXPECT_NE(seams.messages[0].find(c.refused), std::string::npos);
    }
    // The addresses are checked before anything is fetched, so no case reaches the fake downloads.
    EXPECT_TRUE(downloads_.fetched.empty());
    EXPECT_TRUE(downloads_.downloaded.empty());
    EXPECT_TRUE(started_.empty());
}

TEST_F(UpdateCheckTest, WhereTheSetupCannotRunTheUserIsToldAndNothingIsFetched) {
    platform_.runsSetup = false;
    EXPECT_FALSE(Run());
    EXPECT_EQ(seams_.messages,
              std::vector<std::string>{
                  "Das Setup-Programm läuft nur unter Windows. Bitte laden Sie die neue Version "
                  "für Ihr System von der Seite des Herstellers."});
    EXPECT_TRUE(downloads_.fetched.empty());
    EXPECT_TRUE(downloads_.downloaded.empty());
    EXPECT_TRUE(started_.empty());
    // The version file is still rewritten even though nothing was fetched.
    EXPECT_EQ(ReadWholeFile(Ini()), "2024.08\r\n");
}

TEST_F(UpdateCheckTest, ASetupThatDoesNotStartIsToldAndKept) {
    // A start that fails is told after the download message, and the setup stays for a later try.
    startSucceeds_ = false;
    EXPECT_FALSE(Run());
    EXPECT_EQ(started_, std::vector<std::string>{Setup()});
    ASSERT_EQ(seams_.messages.size(), 2U);
    EXPECT_EQ(seams_.messages[0], kDownloadedMessage);
    EXPECT_EQ(seams_.messages[1],
              "Das Setup-Programm konnte nicht gestartet werden:\n\r" + Setup());
    EXPECT_EQ(ReadWholeFile(Setup()), "abc");
}

TEST_F(UpdateCheckTest, AnUnwritableProgramFolderStopsTheUpdateAtTheVersionFile) {
    const std::string missing = folder_.Path() + "fehlt/";
    // The version file is written first, so a folder that does not exist throws FileError out of
    // the call before any fetch and without any message.
    EXPECT_THROW(DownloadAndStartSetup(missing, addresses_, downloads_, platform_, seams_),
                 FileError);
    EXPECT_TRUE(downloads_.fetched.empty());
    EXPECT_TRUE(started_.empty());
    EXPECT_TRUE(seams_.messages.empty());
}

// Without settings the default setup address is used; the checksum address is the setup address
// with ".sha256" appended, until updatechecksumurl overrides it.
TEST(UpdateAddresses, TheChecksumLiesBesideTheSetupUnlessSetOtherwise) {
    SettingsStore settings;
    UpdateAddresses addresses = UpdateAddressesFromSettings(settings);
    EXPECT_EQ(addresses.setupUrl, "https://www.tarvelinquist.de/latest/tqsetup.exe");
    EXPECT_EQ(addresses.checksumUrl, "https://www.tarvelinquist.de/latest/tqsetup.exe.sha256");

    settings.SetSetting("updateurl", kSetupUrl);
    addresses = UpdateAddressesFromSettings(settings);
    EXPECT_EQ(addresses.setupUrl, kSetupUrl);
    EXPECT_EQ(addresses.checksumUrl, kChecksumUrl);

    settings.SetSetting("updatechecksumurl", "https://sums.example.org/tq.sha256");
    EXPECT_EQ(UpdateAddressesFromSettings(settings).checksumUrl,
              "https://sums.example.org/tq.sha256");
}

TEST(UpdateAddresses, TheDownloadLimitIsASettingInMegabytes) {
    constexpr std::int64_t kMegabyte = 1024 * 1024;
    struct Case {
        const char* stored;  // nullptr: a settings file from before the setting
        std::int64_t bytes;
    };
    // updatemaxmb is read as megabytes of 1024 * 1024 bytes, so "64" gives 67108864; a missing,
    // zero, negative or non-numeric value falls back to 512 megabytes.
    const Case cases[] = {
        {nullptr, 512 * kMegabyte}, {"64", 64 * kMegabyte},    {"2048", 2048 * kMegabyte},
        {"0", 512 * kMegabyte},     {"viel", 512 * kMegabyte}, {"-5", 512 * kMegabyte},
    };
    for (const Case& c : cases) {
        SettingsStore settings;
        if (c.stored != nullptr) {
            settings.SetSetting("updatemaxmb", c.stored);
        }
        EXPECT_EQ(UpdateAddressesFromSettings(settings).largestSetupBytes, c.bytes)
            << (c.stored != nullptr ? c.stored : "none");
    }
}

// FileSha256 reads the whole file; a missing file is a FileError rather than a result.
TEST(FileSha256, HashesTheWholeFileAndTellsAMissingOne) {
    const test::TempFolder folder;
    WriteFileAtomically(folder.File("abc"), "abc");
    EXPECT_EQ(FileSha256(folder.File("abc")), test::kAbcSha256);
    EXPECT_THROW(FileSha256(folder.File("fehlt")), FileError);
}

}  // namespace
}  // namespace tq
