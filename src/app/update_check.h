#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/seams.h"
#include "storage/settings_store.h"

namespace tq {

// The running version, written beside the program on every update click.
inline constexpr const char* kLocalVersionFile = "localwindowsversion.ini";
inline constexpr const char* kRunningVersion = "2024.08";
inline constexpr const char* kSetupFile = "tqsetup.exe";

// A placeholder of the maker's server; the settings "updateurl" and "updatechecksumurl" name the
// real one.
inline constexpr const char* kDefaultUpdateUrl = "https://www.tarvelinquist.de/latest/tqsetup.exe";

// The largest setup program that is downloaded unless the setting "updatemaxmb" says otherwise.
inline constexpr int kDefaultLargestSetupMb = 512;

struct UpdateAddresses {
    std::string setupUrl;
    // A text file whose first 64 hex digits are the SHA-256 of the setup program.
    std::string checksumUrl;
    // A download that grows past this stops: a broken or hostile server could fill the disk.
    std::int64_t largestSetupBytes = std::int64_t{kDefaultLargestSetupMb} * 1024 * 1024;
};

// Without "updatechecksumurl" the checksum lies beside the setup, with ".sha256" appended. The
// limit of a download is "updatemaxmb" megabytes; a missing or unreadable value gives 512.
UpdateAddresses UpdateAddressesFromSettings(const SettingsStore& settings);

// True for an absolute https address with a host; anything else is never fetched.
bool IsHttpsUrl(std::string_view url);

// The first 64 hex digits of a checksum file (leading blanks allowed, then the digits as
// "sha256sum" writes them), lower-cased; none when the text does not start so.
std::optional<std::string> PublishedSha256(std::string_view text);

// The SHA-256 of the file's bytes as 64 lower-case hex digits; throws FileError when it cannot be
// read.
std::string FileSha256(const std::string& path);

// What a fetch over the network gave: the error text of the client when it failed (no connection,
// a status other than 200, a refused address), the received bytes where the fetch keeps them.
struct FetchResult {
    std::optional<std::string> error;
    std::string bytes;
};

// Takes the pieces of a download as they arrive; false stops the transfer.
using DownloadPieces = std::function<bool(std::string_view piece)>;

// The network, as the update needs it.
class UpdateDownloads {
  public:
    virtual ~UpdateDownloads() = default;
    // Fetches `url` and hands its bytes to `take` piece by piece, never keeping the whole reply;
    // `bytes` stays empty. A transfer that `take` stopped fails.
    virtual FetchResult Download(const std::string& url, const DownloadPieces& take) = 0;
    // Fetches a small text, such as the published checksum, into `bytes`.
    virtual FetchResult Fetch(const std::string& url) = 0;
};

// What the update does outside the network: starting the setup without waiting for it, and
// whether the setup program can run on this system at all.
struct UpdatePlatform {
    std::function<bool(const std::string& setupPath)> startSetup;
    bool runsSetup = false;
};

// Writes the running version into `programFolder`, fetches the setup program there unless it lies
// there already, checks it against the published checksum and starts it. True only once the setup
// started: then, and only then, the caller saves everything and ends the program. Every failure is
// told through `seams`; a downloaded file goes to a ".part" file first and becomes the setup only
// after it passed the check, and a setup file that fails the check is deleted, never started. A
// download that grows past the limit of `addresses` stops and is deleted.
// A failed write of the version file throws FileError before anything else is done.
bool DownloadAndStartSetup(const std::string& programFolder, const UpdateAddresses& addresses,
                           UpdateDownloads& downloads, const UpdatePlatform& platform,
                           Seams& seams);

}  // namespace tq
