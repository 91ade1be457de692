#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/update_check.h"
#include "storage/text_file.h"

namespace tq::test {

// SHA-256 of "abc", as published for that text.
inline constexpr const char* kAbcSha256 =
    "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

// A scripted network: the checksum text or its failure, the downloaded bytes or the failure, and
// every request in order.
class FakeUpdateDownloads : public UpdateDownloads {
  public:
    std::optional<std::string> checksumError;
    std::string checksumText = std::string(kAbcSha256) + "  tqsetup.exe\n";
    std::optional<std::string> downloadError;
    std::string setupBytes = "abc";
    std::vector<std::string> fetched;                             // fetched addresses
    std::vector<std::pair<std::string, std::string>> downloaded;  // address, file

    FetchResult Download(const std::string& url, const std::string& path) override {
        downloaded.emplace_back(url, path);
        // Partly written, as a broken connection leaves it.
        WriteFileAtomically(path, downloadError ? setupBytes.substr(0, 1) : setupBytes);
        return {.error = downloadError, .bytes = {}};
    }
    FetchResult Fetch(const std::string& url) override {
        fetched.push_back(url);
        if (checksumError) {
            return {.error = checksumError, .bytes = {}};
        }
        return {.error = std::nullopt, .bytes = checksumText};
    }
};

}  // namespace tq::test
