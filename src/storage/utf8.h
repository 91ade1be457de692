#pragma once

#include <string>
#include <string_view>

namespace tq {

// The longest prefix of at most maxBytes bytes that does not end inside a UTF-8 character.
std::string_view Utf8SafePrefix(std::string_view s, size_t maxBytes);

// Lower case of UTF-8 text by Unicode's tables, umlauts included; ASCII text takes a fast path.
std::string Utf8Lower(std::string_view s);

}  // namespace tq
