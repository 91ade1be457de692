#pragma once

#include <string>
#include <string_view>

namespace tq {

// Pasted or read bytes as the importers take them: UTF-8 without a byte order mark, in composed
// form (an accent written as a letter and a combining mark becomes one character). Bytes that are
// not valid UTF-8 are taken as Windows-1252, the code page of most older exports.
std::string ImportableText(std::string_view bytes);

// What a paste reads of the clipboard: its text as the toolkit decoded it, unless that decoding
// replaced bytes that were no UTF-8 (U+FFFD) and the clipboard also offers those bytes as they
// are; then the bytes, which ImportableText reads as Windows-1252.
std::string ClipboardImportText(std::string_view decodedUtf8, std::string_view plainBytes);

}  // namespace tq
