#include "storage/utf8.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tq {

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool InRange(unsigned char c, unsigned char low, unsigned char high) {
    return c >= low && c <= high;
}

// The length of the valid UTF-8 sequence of 2 to 4 bytes at the start of `s` (its lead byte is
// not ASCII), and its code point; 0 for an invalid or cut-off sequence. Overlong forms and
// surrogates are invalid.
size_t DecodeMultiByte(const unsigned char* s, size_t available, char32_t& codePoint) {
    const unsigned char lead = s[0];
    size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (InRange(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (InRange(lead, 0xE0, 0xEF)) {
        length = 3;
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (InRange(lead, 0xF0, 0xF4)) {
        length = 4;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (available < length || !InRange(s[1], secondLow, secondHigh)) {
        return 0;
    }
    char32_t value = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if (!IsContinuationByte(static_cast<char>(s[i]))) {
            return 0;
        }
        value = (value << 6) | (s[i] & 0x3F);
    }
    codePoint = value;
    return length;
}

size_t Utf8Length(char32_t codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

// Writes the UTF-8 form of a valid code point, `length` bytes as Utf8Length gives.
void EncodeUtf8(char32_t codePoint, size_t length, char* out) {
    if (length == 1) {
        out[0] = static_cast<char>(codePoint);
        return;
    }
    constexpr unsigned char kLeadMarks[] = {0, 0, 0xC0, 0xE0, 0xF0};
    for (size_t k = length - 1; k > 0; --k) {
        out[k] = static_cast<char>(0x80 | (codePoint & 0x3F));
        codePoint >>= 6;
    }
    out[0] = static_cast<char>(kLeadMarks[length] | codePoint);
}

// The lower case of every code point below U+0800, the two-byte characters among which are the
// umlauts: looked up once rather than asked of Qt for each character.
constexpr char32_t kFirstThreeByteCodePoint = 0x800;
const char32_t* LowerCaseBelowThreeBytes() {
    static const std::array<char32_t, kFirstThreeByteCodePoint> table = [] {
        std::array<char32_t, kFirstThreeByteCodePoint> lower{};
        for (char32_t c = 0; c < kFirstThreeByteCodePoint; ++c) {
            lower[c] = QChar::toLower(c);
        }
        return lower;
    }();
    return table.data();
}

char LowerAsciiByte(char c, const Utf8LowerRules& rules) {
    if (c >= 'A' && c <= 'Z') {
        return static_cast<char>(c - 'A' + 'a');
    }
    return rules.blanked.find(c) == std::string_view::npos ? c : ' ';
}

constexpr size_t kAsciiBlock = 16;

// The two-byte characters U+00C0 to U+00FF (lead byte 0xC3), the umlauts among them, are in
// nearly every German text. Their capitals lower by adding 0x20 to the second byte (but for the
// multiplication sign, and "ß", which has no capital of one byte): so they are lowered with the
// ASCII around them rather than one at a time. The table decides; a mapping that ever differed
// would leave them to the character-wise path.
constexpr unsigned char kLatinLead = 0xC3;
constexpr char32_t kFirstLatinLetter = 0xC0;
constexpr char32_t kMultiplicationSign = 0xD7;
constexpr char32_t kLastLatinCapital = 0xDE;
constexpr char32_t kLastLatinLetter = 0xFF;

bool LatinCapitalsLowerBySecondByte() {
    static const bool lowerBySecondByte = [] {
        const char32_t* lowerCase = LowerCaseBelowThreeBytes();
        for (char32_t c = kFirstLatinLetter; c <= kLastLatinLetter; ++c) {
            const bool capital = c <= kLastLatinCapital && c != kMultiplicationSign;
            if (lowerCase[c] != (capital ? c + 0x20 : c)) {
                return false;
            }
        }
        return true;
    }();
    return lowerBySecondByte;
}

bool LowersLatinLettersInBlocks(const Utf8LowerRules& rules) {
    return LatinCapitalsLowerBySecondByte() &&
           (rules.omitted < kFirstLatinLetter || rules.omitted > kLastLatinLetter);
}

// Lowers a block of sixteen bytes as far as it is ASCII and whole characters U+00C0 to U+00FF.
class BlockLowering {
  public:
#if defined(__SSE2__)
    explicit BlockLowering(const Utf8LowerRules& rules)
        : latin_(LowersLatinLettersInBlocks(rules)) {
        assert(rules.blanked.size() <= std::size(blanked_));
        blankedCount_ = std::min(rules.blanked.size(), std::size(blanked_));
        for (size_t k = 0; k < blankedCount_; ++k) {
            blanked_[k] = _mm_set1_epi8(rules.blanked[k]);
        }
    }
#else
    explicit BlockLowering(const Utf8LowerRules& rules) : rules_(rules) {}
#endif

    // Writes the lower case of all sixteen bytes at `in` to `out` and returns how many of them
    // lead up to the first byte that is neither ASCII nor part of such a character; only those
    // count, the rest is written again.
    size_t Lower(const unsigned char* in, char* out) const {
#if defined(__SSE2__)
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        // Bytes above ASCII are negative here, so they are neither capitals nor blanked.
        const __m128i capital = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('A' - 1)),
                                              _mm_cmplt_epi8(bytes, _mm_set1_epi8('Z' + 1)));
        __m128i lower = _mm_add_epi8(bytes, _mm_and_si128(capital, _mm_set1_epi8('a' - 'A')));
        __m128i blank = _mm_setzero_si128();
        for (size_t k = 0; k < blankedCount_; ++k) {
            blank = _mm_or_si128(blank, _mm_cmpeq_epi8(bytes, blanked_[k]));
        }
        lower =
            _mm_or_si128(_mm_andnot_si128(blank, lower), _mm_and_si128(blank, _mm_set1_epi8(' ')));
        const auto high = static_cast<unsigned>(_mm_movemask_epi8(bytes));
        if (high == 0 || !latin_) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), lower);
            return high == 0 ? kAsciiBlock : static_cast<size_t>(std::countr_zero(high));
        }
        // A lead byte 0xC3 and the continuation byte after it (0x80 to 0xBF, the signed bytes
        // below -64) make a character of the range; a lead byte in the last place does not.
        const __m128i lead = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(kLatinLead)));
        const __m128i continuation = _mm_cmplt_epi8(bytes, _mm_set1_epi8(-64));
        const __m128i second = _mm_and_si128(_mm_slli_si128(lead, 1), continuation);
        const auto seconds = static_cast<unsigned>(_mm_movemask_epi8(second));
        const unsigned firsts = seconds >> 1;
        const unsigned other = high & ~(firsts | seconds) & 0xFFFFU;
        // Capitals: second bytes 0x80 to 0x9E but 0x97.
        const __m128i capitalSecond = _mm_andnot_si128(
            _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(0x97))),
            _mm_and_si128(second, _mm_cmplt_epi8(bytes, _mm_set1_epi8(static_cast<char>(0x9F)))));
        lower = _mm_add_epi8(lower, _mm_and_si128(capitalSecond, _mm_set1_epi8(0x20)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), lower);
        return other == 0 ? kAsciiBlock : static_cast<size_t>(std::countr_zero(other));
#else
        size_t ascii = 0;
        while (ascii < kAsciiBlock && in[ascii] < 0x80) {
            out[ascii] = LowerAsciiByte(static_cast<char>(in[ascii]), rules_);
            ++ascii;
        }
        return ascii;
#endif
    }

  private:
#if defined(__SSE2__)
    bool latin_;
    __m128i blanked_[4] = {};
    size_t blankedCount_ = 0;
#else
    const Utf8LowerRules& rules_;
#endif
};

}  // namespace

size_t DecodeUtf8Character(std::string_view s, char32_t& codePoint) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
    if (bytes[0] < 0x80) {
        codePoint = bytes[0];
        return 1;
    }
    return DecodeMultiByte(bytes, s.size(), codePoint);
}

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

void AppendUtf8Lower(std::string& out, std::string_view s, const Utf8LowerRules& rules) {
    const auto* in = reinterpret_cast<const unsigned char*>(s.data());
    const size_t size = s.size();
    size_t written = out.size();
    // The lower case is as long as the text for nearly every character; the few that grow make
    // room below. Invariant: the output has room for the rest of the input byte for byte.
    out.resize(written + size);
    char* target = out.data();
    const BlockLowering blocks(rules);
    const char32_t* lowerCaseBelowThreeBytes = LowerCaseBelowThreeBytes();
    size_t i = 0;
    while (i < size) {
        if (size - i >= kAsciiBlock) {
            const size_t ascii = blocks.Lower(in + i, target + written);
            i += ascii;
            written += ascii;
            if (ascii == kAsciiBlock) {
                continue;
            }
        } else if (in[i] < 0x80) {
            target[written++] = LowerAsciiByte(static_cast<char>(in[i]), rules);
            ++i;
            continue;
        }
        char32_t codePoint = 0;
        const size_t length = DecodeMultiByte(in + i, size - i, codePoint);
        if (length == 0) {
            target[written++] = static_cast<char>(in[i]);
            ++i;
            continue;
        }
        const unsigned char* character = in + i;
        i += length;
        if (codePoint == rules.omitted) {
            continue;
        }
        const char32_t lower = codePoint < kFirstThreeByteCodePoint
                                   ? lowerCaseBelowThreeBytes[codePoint]
                                   : QChar::toLower(codePoint);
        if (lower == codePoint) {
            for (size_t k = 0; k < length; ++k) {
                target[written++] = static_cast<char>(character[k]);
            }
            continue;
        }
        const size_t lowerLength = Utf8Length(lower);
        const size_t needed = written + lowerLength + (size - i);
        if (needed > out.size()) {
            out.resize(needed);
            target = out.data();
        }
        EncodeUtf8(lower, lowerLength, target + written);
        written += lowerLength;
    }
    out.resize(written);
}

std::string Utf8Lower(std::string_view s) {
    std::string lower;
    lower.reserve(s.size());
    AppendUtf8Lower(lower, s);
    return lower;
}

}  // namespace tq
