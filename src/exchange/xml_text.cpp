/*
 * Escapes text for XML one UTF-8 character at a time, with DecodeUtf8Character giving each
 * character's byte length. Multibyte characters are copied unless they are U+FFFE or U+FFFF, and
 * bytes that decode to nothing become U+FFFD. Single bytes become entities, are kept, or are
 * dropped.
 */
#include "exchange/xml_text.h"

#include "storage/utf8.h"

namespace tq {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// U+FFFE and U+FFFF, the only well-formed characters above ASCII that XML forbids.
bool IsNonCharacter(char32_t codePoint) {
    return codePoint == 0xFFFE || codePoint == 0xFFFF;
}

}  // namespace

std::string XmlEscaped(std::string_view value) {
    std::string escaped;
    escaped.reserve(value.size());
    for (size_t i = 0; i < value.size();) {
        const char c = value[i];
        char32_t codePoint = 0;
        const size_t length = DecodeUtf8Character(value.substr(i), codePoint);
        // Only this one byte is replaced and skipped, so decoding starts again at the next byte
        // and the bytes after it are not lost.
        if (length == 0) {
            escaped += kReplacement;
            ++i;
            continue;
        }
        if (length > 1) {
            if (!IsNonCharacter(codePoint)) {
                escaped += value.substr(i, length);
            }
            i += length;
            continue;
        }
        ++i;
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&apos;";
                break;
            case '\t':
            case '\r':
            case '\n':
                escaped.push_back(c);
                break;
            default:
                // Any other byte below 0x20 is dropped with no replacement.
                if (static_cast<unsigned char>(c) >= 0x20) {
                    escaped.push_back(c);
                }
        }
    }
    return escaped;
}

}  // namespace tq
