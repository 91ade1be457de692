/*
 * Pascal-style 1-based string helpers: clamped substring, position search, trimming of bytes up to
 * 32, and replacement of every match.
 */
#include "storage/pascal_strings.h"

namespace tq {

std::string Copy(std::string_view s, long long index, long long count) {
    if (index < 1) {
        index = 1;
    }
    const auto size = static_cast<long long>(s.size());
    if (count <= 0 || index > size) {
        return {};
    }
    // For Copy("abcdef", 5, 4) the bytes available from index 5 are 6 - 5 + 1 = 2, so "ef" is
    // returned.
    const long long available = size - index + 1;
    return std::string(s.substr(static_cast<size_t>(index - 1),
                                static_cast<size_t>(count < available ? count : available)));
}

long long Pos(std::string_view needle, std::string_view s) {
    if (needle.empty()) {
        return 0;
    }
    const size_t found = s.find(needle);
    return found == std::string_view::npos ? 0 : static_cast<long long>(found) + 1;
}

namespace {
bool IsTrimmed(char c) {
    // The cast keeps bytes 128 to 255, as in UTF-8 letters, from reading as negative and being
    // trimmed.
    return static_cast<unsigned char>(c) <= 32;
}
}  // namespace

std::string_view TrimView(std::string_view s) {
    size_t begin = 0;
    size_t end = s.size();
    while (begin < end && IsTrimmed(s[begin])) {
        ++begin;
    }
    while (end > begin && IsTrimmed(s[end - 1])) {
        --end;
    }
    return s.substr(begin, end - begin);
}

std::string Trim(std::string_view s) {
    return std::string(TrimView(s));
}

std::string ReplaceAll(std::string_view s, std::string_view pattern, std::string_view replacement) {
    if (pattern.empty()) {
        return std::string(s);
    }
    std::string result;
    result.reserve(s.size());
    size_t start = 0;
    for (size_t found = s.find(pattern); found != std::string_view::npos;
         found = s.find(pattern, start)) {
        result.append(s, start, found - start);
        result += replacement;
        // The search resumes after the whole match, so matches never overlap: ReplaceAll("aaa",
        // "aa", "b") gives "ba".
        start = found + pattern.size();
    }
    result.append(s, start);
    return result;
}

}  // namespace tq
