#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tq {

// The runtime's strict conversion: optional leading blanks or tabs, an optional sign, then
// decimal digits or "$" and hexadecimal digits, nothing after them; empty when it fails.
std::optional<std::int32_t> StrictStrToInt(std::string_view s);

// The strict conversion, else the digits of the text in their order; empty when the text has no
// digits or they exceed 32 bits.
std::optional<std::int32_t> LenientStrToInt(std::string_view s);

// Numbers read from record texts and settings: the strict conversion, else the digits of the
// text in their order ("0" for none). Throws ConversionError when those digits exceed 32 bits.
std::int32_t SafeStrToInt(std::string_view s);

}  // namespace tq
