#pragma once

#include <string>
#include <string_view>

namespace tq {

// The length of the well-formed UTF-8 character at the start of non-empty `s` (1 to 4 bytes) and
// its code point; 0 when `s` does not start with one (overlong forms, surrogates, code points
// above U+10FFFF, a stray or cut-off byte).
size_t DecodeUtf8Character(std::string_view s, char32_t& codePoint);

// The longest prefix of at most maxBytes bytes that does not end inside a UTF-8 character.
std::string_view Utf8SafePrefix(std::string_view s, size_t maxBytes);

// Changes of single characters that a caller folds into the pass that lower-cases a text.
struct Utf8LowerRules {
    std::string_view blanked;  // ASCII bytes that become blanks (at most four)
    char32_t omitted = 0;      // a character above ASCII that is left out; 0 for none
};

// Appends the lower case of UTF-8 text to `out`, one character at a time by Unicode's simple
// mapping (Qt's tables), umlauts included. Bytes that are not valid UTF-8 are copied unchanged.
// Runs of ASCII and Latin-1 letters are handled sixteen bytes at a time where the processor allows.
// `s` must not lie within `out`.
void AppendUtf8Lower(std::string& out, std::string_view s, const Utf8LowerRules& rules = {});

std::string Utf8Lower(std::string_view s);

}  // namespace tq
