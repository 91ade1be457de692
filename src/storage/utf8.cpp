#include "storage/utf8.h"

#include <QString>
#include <algorithm>

namespace tq {

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string_view Utf8SafePrefix(std::string_view s, size_t maxBytes) {
    if (s.size() <= maxBytes) {
        return s;
    }
    size_t end = maxBytes;
    // Back up to the lead byte of the character that the cut would split.
    while (end > 0 && IsContinuationByte(s[end])) {
        --end;
    }
    return s.substr(0, end);
}

std::string Utf8Lower(std::string_view s) {
    if (IsAscii(s)) {
        std::string lower(s);
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        return lower;
    }
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toLower().toStdString();
}

}  // namespace tq
