#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/update_check.h"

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
    size_t pieceBytes = 2;                // the setup arrives in pieces of this size
    std::vector<std::string> fetched;     // fetched addresses
    std::vector<std::string> downloaded;  // downloaded addresses
    size_t handedOver = 0;                // bytes of the last download handed to its taker

    FetchResult Download(const std::string& url, const DownloadPieces& take) override {
        downloaded.push_back(url);
        handedOver = 0;
        // A broken connection breaks off after the first piece.
        const size_t end =
            downloadError ? std::min(pieceBytes, setupBytes.size()) : setupBytes.size();
        for (size_t at = 0; at < end; at += pieceBytes) {
            const std::string_view piece = std::string_view(setupBytes).substr(at, pieceBytes);
            handedOver += piece.size();
            if (!take(piece)) {
                return {.error = "Operation canceled", .bytes = {}};
            }
        }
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
