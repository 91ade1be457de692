#pragma once

#include <string_view>

namespace tq {

// The longest prefix of at most maxBytes bytes that does not end inside a UTF-8 character.
std::string_view Utf8SafePrefix(std::string_view s, size_t maxBytes);

}  // namespace tq

#include <string>

namespace tq {

// Lower case of UTF-8 text by Unicode's tables, umlauts included.
std::string Utf8Lower(std::string_view s);

}  // namespace tq
