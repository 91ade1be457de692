/*
 * Checks how stored text gets escape markers so that a line-by-line reader never takes the text
 * for a tag or an element end. The table cases use "M" in place of the marker so that each
 * expected escaping stays readable. A round-trip test escapes many tricky texts for both kinds of
 * end tag and reads them back with the test reader, and a last case checks that an element written
 * with AppendElementLine keeps its end tag off the start of a line.
 */
#include <gtest/gtest.h>

#include <string>

#include "storage/database_format.h"
#include "storage/stored_text_escape.h"
#include "support/read_back_escaped.h"

namespace tq {
namespace {

// "M" in the cases below stands for the marker, so the tables stay readable.
std::string WithMarkers(std::string text) {
    std::string out;
    for (const char c : text) {
        if (c == 'M') {
            out += kEscapeMarker;
        } else {
            out += c;
        }
    }
    return out;
}

// The escaping depends on whether the closing tag follows the text directly or after a blank.
struct EscapeCase {
    const char* text;
    EndTag endTag;
    const char* escaped;
};

TEST(StoredTextEscape, AddsAMarkerOnlyWhereAReaderWouldMisreadTheText) {
    // A "<" at the text's start or a line's start gets a marker before it, every "</" gets one
    // between its two bytes, a marker in front of a "<" at line start is doubled, and a text
    // ending in CRLF gets a trailing marker only when the end tag follows directly.
    const EscapeCase cases[] = {
        {"Nichts zu tun: a < b, 3/4", EndTag::kDirectly, "Nichts zu tun: a < b, 3/4"},
        {"<Id>7", EndTag::kDirectly, "M<Id>7"},
        {"a\r\n</karte>\r\nb", EndTag::kDirectly, "a\r\nM<M/karte>\r\nb"},
        {"x </b> y", EndTag::kDirectly, "x <M/b> y"},
        {"M<x", EndTag::kDirectly, "MM<x"},
        {"<M/", EndTag::kDirectly, "M<MM/"},
        {"<<", EndTag::kDirectly, "M<<"},
        {"a\r\n", EndTag::kDirectly, "a\r\nM"},
        {"a\r\nMM", EndTag::kDirectly, "a\r\nMMM"},
        {"a\r\n", EndTag::kAfterABlank, "a\r\n"},
        {"M", EndTag::kDirectly, "M"},
        {"a\r\n b", EndTag::kDirectly, "a\r\n b"},
    };
    for (const EscapeCase& c : cases) {
        const std::string text = WithMarkers(c.text);
        EXPECT_EQ(EscapeStoredText(text, c.endTag), WithMarkers(c.escaped)) << c.text;
    }
}

TEST(StoredTextEscape, EveryEscapedTextReadsBackUnchanged) {
    const char* texts[] = {
        "",         "<",
        "</",       "M",
        "MM",       "<M",
        "<M/",      "<MM/x",
        "M<M/",     "a<",
        "a<M",      "\r\n",
        "\r\nM",    "a\r\n\r\n",
        "</karte>", "<Quelle>\r\n<Id>7\r\n</Daten>",
        "x\r\r\ny", "ä</ö>\r\nM\r\nM<",
    };
    for (const EndTag endTag : {EndTag::kDirectly, EndTag::kAfterABlank}) {
        for (const char* text : texts) {
            const std::string original = WithMarkers(text);
            const std::string escaped = EscapeStoredText(original, endTag);
            // Escaping leaves no "</" at all, for either kind of end tag, and the reader restores
            // each original exactly.
            EXPECT_EQ(escaped.find("</"), std::string::npos) << text;
            EXPECT_EQ(test::ReadBackLineByLine(escaped, endTag), original) << text;
        }
    }
}

TEST(StoredTextEscape, AValueWrittenAsAnElementKeepsItsEndTagOffTheLineStart) {
    std::string element;
    // The value ends with CRLF, so without the marker its end tag would start a line.
    AppendElementLine(element, "Anmerkung", "erste Zeile\r\n");
    EXPECT_EQ(element,
              "<Anmerkung>erste Zeile\r\n" + std::string(kEscapeMarker) + "</Anmerkung>\r\n");
}

}  // namespace
}  // namespace tq
