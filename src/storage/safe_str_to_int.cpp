/*
 * Converts text to 32-bit integers at three levels of tolerance. StrictStrToInt parses decimal or
 * "$"-hexadecimal with an optional sign. LenientStrToInt falls back to the text's digits alone.
 * SafeStrToInt turns digitless text into 0 and throws when the digits overflow.
 */
#include "storage/safe_str_to_int.h"

#include <string>

#include "base/program_error.h"
#include "storage/utf8.h"

namespace tq {

namespace {

// Returns -1 for a non-digit or for a digit at or above the base, such as 'a' in base 10.
int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < base ? value : -1;
}

// Keeps only ASCII digits: "12-34" gives "1234", and signs and hex letters are dropped.
std::string DigitsOf(std::string_view s) {
    std::string digits;
    for (const char c : s) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return digits;
}

}  // namespace

std::optional<std::int32_t> StrictStrToInt(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < s.size() && s[i] == '$') {
        base = 16;
        ++i;
    }
    if (i == s.size()) {
        return std::nullopt;
    }
    // Decimal must fit the signed range; hexadecimal may use all 32 bits, as a bit pattern.
    const std::uint64_t limit =
        base == 16 ? 0xFFFFFFFFULL : (negative ? 2147483648ULL : 2147483647ULL);
    std::uint64_t value = 0;
    for (; i < s.size(); ++i) {
        const int digit = DigitValue(s[i], base);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so the 64-bit value cannot overflow: it stays within 32 bits
        // before being multiplied by at most 16.
        if (value > limit) {
            return std::nullopt;
        }
    }
    if (base == 16) {
        const auto bits = static_cast<std::uint32_t>(value);
        // The negation wraps, so "-$1" and "$FFFFFFFF" both give -1.
        return static_cast<std::int32_t>(negative ? 0U - bits : bits);
    }
    const auto magnitude = static_cast<std::int64_t>(value);
    // "-2147483648" passes the negative limit and is negated in 64 bits before narrowing.
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::optional<std::int32_t> LenientStrToInt(std::string_view s) {
    if (const auto strict = StrictStrToInt(s)) {
        return strict;
    }
    // The sign is lost here: "-5 kg" fails strictly and gives 5.
    return StrictStrToInt(DigitsOf(s));
}

std::int32_t SafeStrToInt(std::string_view s) {
    if (const auto value = LenientStrToInt(s)) {
        return *value;
    }
    // Text with no digit at all, such as "" or "abc", reads as 0.
    if (DigitsOf(s).empty()) {
        return 0;
    }
    // The text may be a whole line of a file; the message shows its beginning.
    throw ConversionError("\"" + std::string(Utf8SafePrefix(s, 60)) +
                          "\" ist keine gültige ganze Zahl.");
}

}  // namespace tq
