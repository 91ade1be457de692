/*
 * Turns pasted bytes into UTF-8 text in composed form. A leading byte order mark is dropped, pure
 * ASCII passes through unchanged, strictly valid UTF-8 is decoded as such, and anything else is
 * read as Windows-1252; the decoded text is then composed by ComposedText. ClipboardImportText
 * chooses between the clipboard's own UTF-8 decoding and its raw bytes when that decoding has
 * replaced bytes it could not read.
 */
#include "exchange/import_text.h"

#include "exchange/composed_text.h"

#include <QString>

#include <algorithm>

namespace tq {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    size_t i = 0;
    while (i < size) {
        const unsigned char lead = in[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t length = 0;
        unsigned char low = 0x80;  // the range the second byte must lie in
        unsigned char high = 0xBF;
        // Leads C0 and C1 would give overlong two-byte forms, and F5 to FF lie above U+10FFFF, so
        // those leads fall to the else branch.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // E0 A0 is the smallest three-byte form that is not overlong. ED with a second byte
            // above 9F would encode a surrogate, so ED A0 80 is rejected.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // F0 90 likewise excludes overlong four-byte forms, and F4 8F is the highest second
            // byte that stays at or below U+10FFFF.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The length test comes first, so a character cut off at the end of the bytes is rejected
        // before any byte past the end is read.
        if (size - i < length || in[i + 1] < low || in[i + 1] > high) {
            return false;
        }
        for (size_t k = 2; k < length; ++k) {
            if (in[i + k] < 0x80 || in[i + k] > 0xBF) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

// Windows-1252 where it differs from Latin-1; its five unused bytes keep their Latin-1 meaning.
constexpr char16_t kWindows1252From80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString FromWindows1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes below 0x80 and from 0xA0 up keep their own value as a code point, so 0xE9 becomes
        // U+00E9; only 0x80 to 0x9F go through the table.
        text.append(QChar(byte >= 0x80 && byte < 0xA0 ? kWindows1252From80[byte - 0x80]
                                                      : static_cast<char16_t>(byte)));
    }
    return text;
}

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

}  // namespace

std::string ClipboardImportText(std::string_view decodedUtf8, std::string_view plainBytes) {
    // U+FFFD in the decoded text means some bytes could not be read. If the raw bytes are not
    // valid UTF-8, they are returned instead, so that ImportableText reads them as Windows-1252
    // rather than keeping the replacement characters.
    if (decodedUtf8.find(kReplacementCharacter) != std::string_view::npos && !plainBytes.empty() &&
        !IsValidUtf8(plainBytes)) {
        return std::string(plainBytes);
    }
    return std::string(decodedUtf8);
}

std::string ImportableText(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    // A paste may be megabytes of plain ASCII: nothing to decode or compose there.
    if (IsAscii(bytes)) {
        return std::string(bytes);
    }
    // Validity is tested on the bytes after the byte order mark, so a file that starts with one is
    // still decoded as UTF-8.
    const QString text = IsValidUtf8(bytes)
                             ? QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()))
                             : FromWindows1252(bytes);
    return ComposedText(text).toStdString();
}

}  // namespace tq
