/*
 * Downloads the setup program over https, checks it against a published SHA-256 and starts it.
 * DownloadAndStartSetup drives the steps: it writes the running version, refuses other systems and
 * non-https addresses, and fetches and parses the checksum. It then streams the setup through
 * PartFile into a ".part" file that the size limit can stop, hashes the result with FileSha256,
 * and only then renames it into place and starts it. UpdateDownloads and UpdatePlatform stand in
 * for the network and the operating system.
 */
#include "app/update_check.h"

#include <QCryptographicHash>
#include <QFile>
#include <QUrl>
#include <cctype>

#include "base/busy_cursor.h"
#include "base/program_error.h"
#include "storage/text_file.h"

namespace tq {

namespace {

constexpr const char* kNotWindowsMessage =
    "Das Setup-Programm läuft nur unter Windows. Bitte laden Sie die neue Version für Ihr System "
    "von der Seite des Herstellers.";
constexpr const char* kDownloadedMessage =
    "Setup-Programm heruntergeladen... wird jetzt gestartet...";
constexpr const char* kUnreadableChecksumMessage =
    "Die Prüfsumme des Setup-Programms ist unlesbar. Das Setup-Programm wird nicht gestartet.";
constexpr const char* kCheckFailedMessage =
    "Das Setup-Programm stimmt nicht mit der Prüfsumme des Herstellers überein. Es wurde gelöscht "
    "und wird nicht gestartet.";
// Length of a SHA-256 digest in hex: 32 bytes, two digits each.
constexpr int kSha256Digits = 64;

std::string InsecureAddressMessage(const std::string& url) {
    return "Updates werden nur über eine sichere Verbindung (https) geladen. Diese Adresse wird "
           "nicht verwendet:" +
           std::string(MessageLineBreak) + url;
}

std::string FailedFetchMessage(const char* what, const std::string& clientError) {
    return std::string(what) + MessageLineBreak + clientError;
}

// A file that may not be kept or started; gone already is just as good.
void DiscardFile(const std::string& path) {
    QFile::remove(QString::fromStdString(path));
}

// Writes a download into its ".part" file as it arrives, up to the limit.
class PartFile {
  public:
    PartFile(const std::string& path, std::int64_t largestBytes)
        : path_(path), file_(QString::fromStdString(path)), largestBytes_(largestBytes) {}

    bool Open() {
        // Truncate empties any rest of an earlier attempt under the same name, so a new download
        // never appends to old bytes.
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            stopReason_ = "Die Datei \"" + path_ + "\" konnte nicht angelegt werden.";
            return false;
        }
        return true;
    }

    bool Take(std::string_view piece) {
        // The count grows before the write, so a piece that would cross the limit is refused whole
        // and none of it reaches the file; with a limit of 536870912 bytes, a piece ending at byte
        // 536870913 stops the download.
        written_ += std::ssize(piece);
        if (written_ > largestBytes_) {
            stopReason_ = "Das Setup-Programm ist größer als " + MegabytesText(largestBytes_) +
                          " und wird nicht geladen. Die Grenze setzt die Einstellung "
                          "\"updatemaxmb\".";
            return false;
        }
        // A short write counts as failed; returning false stops the transfer through the download
        // callback.
        if (file_.write(piece.data(), std::ssize(piece)) != std::ssize(piece)) {
            stopReason_ = "Die Datei \"" + path_ + "\" konnte nicht gespeichert werden.";
            return false;
        }
        return true;
    }

    // Why the download was stopped here rather than by the network; none when it was not.
    const std::optional<std::string>& StopReason() const { return stopReason_; }

    void Close() { file_.close(); }

  private:
    static std::string MegabytesText(std::int64_t bytes) {
        // Whole mebibytes only: 536870912 bytes shows as "512 MB", while a limit under 1048576
        // bytes, such as 1000, shows as "1000 Bytes" rather than "0 MB".
        const std::int64_t megabytes = bytes / (1024 * 1024);
        return megabytes > 0 ? std::to_string(megabytes) + " MB" : std::to_string(bytes) + " Bytes";
    }

    std::string path_;
    QFile file_;
    std::int64_t largestBytes_;
    std::int64_t written_ = 0;
    std::optional<std::string> stopReason_;
};

// Downloads the setup into `path`; the error to tell when it failed.
std::optional<std::string> DownloadInto(const std::string& path, const UpdateAddresses& addresses,
                                        UpdateDownloads& downloads) {
    PartFile part(path, addresses.largestSetupBytes);
    if (!part.Open()) {
        return part.StopReason();
    }
    const FetchResult download = downloads.Download(
        addresses.setupUrl, [&part](std::string_view piece) { return part.Take(piece); });
    // Closed before either result is looked at, so the file is released before the caller deletes
    // or renames it.
    part.Close();
    // The part file's own reason wins over the client's error: when Take stopped the transfer the
    // download fails too, and the limit or the failed write is what the user should read.
    if (part.StopReason()) {
        return part.StopReason();
    }
    return download.error;
}

void MoveIntoPlace(const std::string& from, const std::string& to) {
    // QFile::rename does not replace an existing file; on failure the checked part file is removed
    // and the failure is thrown as a FileError.
    if (!QFile::rename(QString::fromStdString(from), QString::fromStdString(to))) {
        DiscardFile(from);
        throw FileError("Die Datei \"" + to + "\" konnte nicht gespeichert werden.");
    }
}

}  // namespace

UpdateAddresses UpdateAddressesFromSettings(const SettingsStore& settings) {
    UpdateAddresses addresses;
    addresses.setupUrl = settings.GetSetting("updateurl", kDefaultUpdateUrl);
    addresses.checksumUrl =
        settings.GetSetting("updatechecksumurl", addresses.setupUrl + ".sha256");
    // Widened to 64 bits before multiplying: the upper bound of 1048576 MB gives 2^40 bytes, which
    // an int could not hold; the default 512 gives 536870912.
    addresses.largestSetupBytes = std::int64_t{settings.GetSettingIntInRange(
                                      "updatemaxmb", kDefaultLargestSetupMb, 1, 1024 * 1024)} *
                                  1024 * 1024;
    return addresses;
}

bool IsHttpsUrl(std::string_view url) {
    const QUrl parsed(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())),
                      QUrl::StrictMode);
    return parsed.isValid() &&
           parsed.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0 &&
           !parsed.host().isEmpty();
}

std::optional<std::string> PublishedSha256(std::string_view text) {
    size_t start = 0;
    // start never passes text.size(), so the subtraction below cannot wrap; an empty or all-blank
    // text leaves fewer than 64 characters and gives none.
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])) != 0) {
        ++start;
    }
    if (text.size() - start < kSha256Digits) {
        return std::nullopt;
    }
    std::string digits(text.substr(start, kSha256Digits));
    for (char& digit : digits) {
        if (std::isxdigit(static_cast<unsigned char>(digit)) == 0) {
            return std::nullopt;
        }
        // Lower-cased so that a checksum published in capitals still equals FileSha256's
        // lower-case hex.
        digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
    }
    // A 65th hex digit would make it some other, longer digest.
    const size_t after = start + kSha256Digits;
    if (after < text.size() && std::isxdigit(static_cast<unsigned char>(text[after])) != 0) {
        return std::nullopt;
    }
    // Anything after the digits that is not a hex digit, such as "  tqsetup.exe", is ignored.
    return digits;
}

std::string FileSha256(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        ThrowReadError(path);
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) {
        ThrowReadError(path);
    }
    // toHex writes lower-case digits, matching what PublishedSha256 returns.
    return hash.result().toHex().toStdString();
}

bool DownloadAndStartSetup(const std::string& programFolder, const UpdateAddresses& addresses,
                           UpdateDownloads& downloads, const UpdatePlatform& platform,
                           Seams& seams) {
    const std::string setup = programFolder + kSetupFile;
    // Written before any check, so even a system that cannot run the setup gets the version file.
    WriteTextLines(programFolder + kLocalVersionFile, {kRunningVersion});

    if (!platform.runsSetup) {
        seams.ShowMessageBubble(kNotWindowsMessage);
        return false;
    }
    // Both addresses are checked before anything is fetched, so a non-https checksum address stops
    // the update even when the setup address is fine.
    for (const std::string* url : {&addresses.setupUrl, &addresses.checksumUrl}) {
        if (!IsHttpsUrl(*url)) {
            seams.ShowMessageBubble(InsecureAddressMessage(*url));
            return false;
        }
    }

    // A setup already here is used as it is, once it passed the same check as a download.
    const bool downloaded = !FileExists(setup);
    // An existing setup is checked under its own name, so failing the check deletes the setup
    // itself, not a ".part" file.
    const std::string candidate = downloaded ? setup + ".part" : setup;
    bool passed = false;
    {
        // The hourglass lasts through the checksum fetch, the download and the hashing, and goes
        // at the end of this block, also on an early return or a thrown read error.
        const BusyCursor hourglass(seams);
        // The checksum comes first, so a missing or unreadable checksum ends the update before any
        // large download starts.
        const FetchResult checksum = downloads.Fetch(addresses.checksumUrl);
        if (checksum.error) {
            seams.ShowPlainMessage(FailedFetchMessage(
                "Die Prüfsumme des Setup-Programms konnte nicht geladen werden:", *checksum.error));
            return false;
        }
        const std::optional<std::string> expected = PublishedSha256(checksum.bytes);
        if (!expected) {
            seams.ShowMessageBubble(kUnreadableChecksumMessage);
            return false;
        }
        if (downloaded) {
            const std::optional<std::string> error = DownloadInto(candidate, addresses, downloads);
            if (error) {
                // A broken rest would only be checked and deleted next time.
                DiscardFile(candidate);
                seams.ShowPlainMessage(FailedFetchMessage(
                    "Das Setup-Programm konnte nicht heruntergeladen werden:", *error));
                return false;
            }
        }
        passed = FileSha256(candidate) == *expected;
    }
    if (!passed) {
        DiscardFile(candidate);
        seams.ShowMessageBubble(kCheckFailedMessage);
        return false;
    }
    // Only a fresh download is renamed into place and announced.
    if (downloaded) {
        MoveIntoPlace(candidate, setup);
        seams.ShowMessageBubble(kDownloadedMessage);
    }
    // startSetup does not wait for the setup; true from here tells the caller it may save and end.
    if (!platform.startSetup(setup)) {
        seams.ShowMessageBubble("Das Setup-Programm konnte nicht gestartet werden:" +
                                std::string(MessageLineBreak) + setup);
        return false;
    }
    return true;
}

}  // namespace tq
