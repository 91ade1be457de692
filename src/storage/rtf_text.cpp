#include "storage/rtf_text.h"

#include <cstdint>
#include <optional>

namespace tq {

namespace {

struct Decoded {
    char32_t codePoint;
    size_t length;
};

// The character at the start of s, or nothing when its bytes are not well-formed UTF-8
// (overlong forms and surrogates included).
std::optional<Decoded> DecodeUtf8(std::string_view s) {
    const auto byte = [&s](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    size_t length = 0;
    char32_t codePoint = 0;
    char32_t lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        lowest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (s.size() < length) {
        return std::nullopt;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    if (codePoint < lowest || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return std::nullopt;
    }
    return Decoded{codePoint, length};
}

bool IsGermanLetter(char32_t c) {
    switch (c) {
        case U'ä':
        case U'ö':
        case U'ü':
        case U'Ä':
        case U'Ö':
        case U'Ü':
        case U'ß':
            return true;
        default:
            return false;
    }
}

// RTF takes a signed 16-bit number, followed by the stand-in for readers without Unicode: a "?",
// written as its own escape, since some readers take a bare "?" and the letters after it for one
// word and drop them all.
void AppendUnicodeEscape(std::string& out, char16_t unit) {
    out += "\\u";
    out += std::to_string(static_cast<int16_t>(unit));
    out += "\\'3f";
}

}  // namespace

std::string EscapeRtfText(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const char c = utf8[i];
        if (static_cast<unsigned char>(c) < 0x80) {
            if (c == '\\' || c == '{' || c == '}') {
                out += '\\';
            }
            out += c;
            ++i;
            continue;
        }
        const std::optional<Decoded> decoded = DecodeUtf8(utf8.substr(i));
        if (!decoded) {
            out += '?';
            ++i;
            continue;
        }
        const char32_t cp = decoded->codePoint;
        if (IsGermanLetter(cp)) {
            // The umlauts keep the Windows-1252 escapes older documents of the program hold.
            out += "\\'";
            out += kHex[cp >> 4];
            out += kHex[cp & 0xF];
        } else if (cp <= 0xFFFF) {
            AppendUnicodeEscape(out, static_cast<char16_t>(cp));
        } else {
            const char32_t offset = cp - 0x10000;
            AppendUnicodeEscape(out, static_cast<char16_t>(0xD800 + (offset >> 10)));
            AppendUnicodeEscape(out, static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        }
        i += decoded->length;
    }
    return out;
}

}  // namespace tq
