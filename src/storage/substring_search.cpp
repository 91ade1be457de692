/*
 * Byte searches for the record scans. FindBytes gives the first position of a needle, and
 * ContainsBytes tests its result. ContainsAsciiFolded lets lower-case needle letters also match
 * their capitals. With SSE2, both test 16 starts per step: they compare the needle's first byte at
 * each start and its last byte at start + length - 1, and they check the whole needle only where
 * both ends match. A scalar loop takes the starts that are left.
 */
#include "storage/substring_search.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>

#include <bit>
#endif

namespace tq {

size_t FindBytes(std::string_view haystack, std::string_view needle, size_t from) {
    constexpr size_t kNone = std::string_view::npos;
    const size_t length = needle.size();
    // from is checked against the size first, so size - from cannot wrap and a needle too long for
    // the rest is rejected.
    if (length == 0 || from > haystack.size() || length > haystack.size() - from) {
        return kNone;
    }
    const char* text = haystack.data();
    // A one-byte needle has no distinct first and last byte, and the middle compare below needs a
    // length of at least 2.
    if (length == 1) {
        const void* hit = std::memchr(text + from, needle.front(), haystack.size() - from);
        return hit == nullptr ? kNone : static_cast<size_t>(static_cast<const char*>(hit) - text);
    }
#if defined(__SSE2__)
    // Sixteen starts at once: only where both the first and the last byte of the needle match
    // are the bytes between compared. The loads never reach past the end of the haystack.
    const size_t starts = haystack.size() - length + 1;
    // Each end byte of the needle is repeated in all 16 lanes.
    const __m128i first = _mm_set1_epi8(needle.front());
    const __m128i last = _mm_set1_epi8(needle.back());
    size_t start = from;
    // Both loads stay inside the haystack while start + 16 <= starts. With 40 bytes and a needle
    // of 5, starts is 36: blocks run at 0 and 16, and starts 32 to 35 go to the scalar loop.
    for (; start + 16 <= starts; start += 16) {
        const __m128i atFirst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + start));
        const __m128i atLast =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + start + length - 1));
        // Bit k of the mask is set when start + k matches at both ends.
        auto candidates = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(first, atFirst), _mm_cmpeq_epi8(last, atLast))));
        while (candidates != 0) {
            const size_t at = start + static_cast<size_t>(std::countr_zero(candidates));
            // The ends already match, so only the length - 2 bytes between them are compared; for
            // a two-byte needle that is none.
            if (std::memcmp(text + at + 1, needle.data() + 1, length - 2) == 0) {
                return at;
            }
            // Clears the lowest set bit, so candidates are tried in rising order and the first
            // full match is the earliest one.
            candidates &= candidates - 1;
        }
    }
    // Fewer than sixteen starts remain.
    for (; start < starts; ++start) {
        // The same end test and middle compare, one start at a time.
        if (text[start] == needle.front() && text[start + length - 1] == needle.back() &&
            std::memcmp(text + start + 1, needle.data() + 1, length - 2) == 0) {
            return start;
        }
    }
    return kNone;
#else
    // The empty needle and the out-of-range start have already been handled above.
    return haystack.find(needle, from);
#endif
}

bool ContainsBytes(std::string_view haystack, std::string_view needle) {
    return FindBytes(haystack, needle) != std::string_view::npos;
}

namespace {

char CapitalOf(char c) {
    // Only a to z are mapped, so every other byte, those of UTF-8 sequences included, keeps its
    // value.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool MatchesFolded(const char* text, std::string_view needle) {
    for (size_t k = 0; k < needle.size(); ++k) {
        // A lower-case needle letter matches either case, while a capital letter in the needle
        // matches only itself.
        if (text[k] != needle[k] && text[k] != CapitalOf(needle[k])) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool ContainsAsciiFolded(std::string_view haystack, std::string_view needle) {
    const size_t length = needle.size();
    if (length == 0 || length > haystack.size()) {
        return false;
    }
    const char* text = haystack.data();
    const size_t starts = haystack.size() - length + 1;
    size_t start = 0;
#if defined(__SSE2__)
    // As FindBytes, with the first and the last byte each matched in both cases.
    const __m128i first = _mm_set1_epi8(needle.front());
    // For a byte that is not a lower-case letter, the capital equals the byte itself, and the OR
    // below adds nothing.
    const __m128i firstCapital = _mm_set1_epi8(CapitalOf(needle.front()));
    const __m128i last = _mm_set1_epi8(needle.back());
    const __m128i lastCapital = _mm_set1_epi8(CapitalOf(needle.back()));
    for (; start + 16 <= starts; start += 16) {
        const __m128i atFirst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + start));
        const __m128i atLast =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + start + length - 1));
        const __m128i firstMatches =
            _mm_or_si128(_mm_cmpeq_epi8(first, atFirst), _mm_cmpeq_epi8(firstCapital, atFirst));
        const __m128i lastMatches =
            _mm_or_si128(_mm_cmpeq_epi8(last, atLast), _mm_cmpeq_epi8(lastCapital, atLast));
        auto candidates =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(firstMatches, lastMatches)));
        while (candidates != 0) {
            const size_t at = start + static_cast<size_t>(std::countr_zero(candidates));
            if (MatchesFolded(text + at, needle)) {
                return true;
            }
            candidates &= candidates - 1;
        }
    }
#endif
    // Takes the starts the 16-wide loop left over, or all of them without SSE2.
    for (; start < starts; ++start) {
        if (MatchesFolded(text + start, needle)) {
            return true;
        }
    }
    return false;
}

}  // namespace tq
