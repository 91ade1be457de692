#include "storage/rtf_text.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/umlauts.h"

namespace tq {
namespace {

TEST(RtfText, EscapesWhatWouldBreakTheDocument) {
    struct Case {
        std::string text;
        std::string rtf;
    };
    const Case cases[] = {
        {"", ""},
        {"Plain ASCII: 1970, \"x\" & 'y' ?", "Plain ASCII: 1970, \"x\" & 'y' ?"},
        {"{\\b injected}", "\\{\\\\b injected\\}"},
        {"a\\par b", "a\\\\par b"},
        {"Gräße", "Gr\\'e4\\'dfe"},
        {"é ł", "\\u233\\'3f \\u322\\'3f"},
        {"中", "\\u20013\\'3f"},
        // Above U+7FFF the 16-bit number is negative.
        {"한", "\\u-10916\\'3f"},
        {"\xEF\xBF\xBD", "\\u-3\\'3f"},
        // Beyond U+FFFF: the two halves of the surrogate pair.
        {"😀", "\\u-10179\\'3f\\u-8704\\'3f"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeRtfText(c.text), c.rtf) << c.text;
    }
}

TEST(RtfText, UmlautsKeepTheirOwnEscapes) {
    for (const std::string umlaut : {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"}) {
        EXPECT_EQ(EscapeRtfText(umlaut), UmlautsToRtfEscapes(umlaut)) << umlaut;
    }
}

TEST(RtfText, BrokenUtf8BecomesQuestionMarks) {
    struct Case {
        std::string text;
        std::string rtf;
    };
    const Case cases[] = {
        {"a\xC3", "a?"},               // cut after the lead byte
        {"\xC3(b", "?(b"},             // lead byte without its continuation
        {"\x80\xBF", "??"},            // stray continuation bytes
        {"\xC0\xAF", "??"},            // overlong "/"
        {"\xED\xA0\x80", "???"},       // a lone surrogate
        {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
        {"\xF0\x9F\x98", "???"},       // a four-byte letter cut short
        {"\xFF\xC3\xA4", "?\\'e4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeRtfText(c.text), c.rtf);
    }
    // Random bytes never crash and never leave a byte above ASCII.
    std::string noise;
    unsigned state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245 + 12345;
        noise += static_cast<char>(state >> 16);
    }
    const std::string escaped = EscapeRtfText(noise);
    for (const char c : escaped) {
        ASSERT_LT(static_cast<unsigned char>(c), 0x80);
    }
}

}  // namespace
}  // namespace tq
