/*
 * Finds the first LF not preceded by CR. It scans 16 bytes at a time with SSE2 where available,
 * and byte by byte for the rest.
 */
#include "storage/lone_line_feed.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tq {

namespace {

bool LoneAt(std::string_view bytes, size_t at) {
    return bytes[at] == '\n' && (at == 0 || bytes[at - 1] != '\r');
}

}  // namespace

size_t FirstLoneLineFeed(std::string_view bytes) {
    size_t at = 0;
#if defined(__SSE2__)
    // The first byte has no byte before it in `bytes`: it is checked on its own.
    if (!bytes.empty() && LoneAt(bytes, 0)) {
        return 0;
    }
    at = 1;
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    for (; at + 16 <= bytes.size(); at += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + at));
        // Loading from at - 1 pairs each byte with the byte before it in the same lane; starting
        // at 1 keeps this load inside the bytes.
        const __m128i before =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + at - 1));
        const __m128i lone = _mm_andnot_si128(_mm_cmpeq_epi8(before, carriageReturn),
                                              _mm_cmpeq_epi8(here, lineFeed));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(lone));
        if (mask != 0) {
            // The lowest set bit of the mask marks the earliest lone LF in the block.
            return at + static_cast<size_t>(__builtin_ctz(mask));
        }
    }
#endif
    // Handles the tail of fewer than 16 bytes, or every byte when SSE2 is absent.
    for (; at < bytes.size(); ++at) {
        if (LoneAt(bytes, at)) {
            return at;
        }
    }
    return std::string_view::npos;
}

}  // namespace tq
