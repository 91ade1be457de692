/*
 * Tests MarkersOf, which reads the #pin#, #lock#, #tag#, #hide# and #nowordwrap# markers in a
 * note's text into flags, and KeywordsFoundIn, which lists which keywords a text contains. A
 * marker counts only when written in lower case, whole, with both hashes. Neighbouring markers may
 * share a '#'. A random test checks MarkersOf against a plain substring search for each marker
 * constant.
 */
#include "notes/text_markers_found.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "notes/markers.h"
#include "storage/substring_search.h"
#include "support/random_letters.h"

namespace tq {
namespace {

TEST(TextMarkersFoundTest, MarkersAreFoundExactly) {
    const TextMarkers all = MarkersOf("Text #pin# #lock# #tag# #nowordwrap#");
    // The #tag# marker sets the starred flag.
    EXPECT_TRUE(all.pinned && all.locked && all.starred && all.noWordWrap);
    // A marker in changed case, a marker missing its closing '#', or "tag" without hashes each
    // leave their flag unset.
    const TextMarkers none = MarkersOf("#PIN# #Lock# tag #nowordwrap");
    EXPECT_FALSE(none.pinned || none.locked || none.starred || none.noWordWrap);
}

TEST(TextMarkersFoundTest, FindsEachMarkerWhereverItStandsAndOnlyWhole) {
    const struct {
        const char* text;
        bool pinned;
        bool starred;
        bool hidden;
    } cases[] = {
        {"", false, false, false},
        {"kein Marker, nur # und ## und #pi n# #ta g# #hid#", false, false, false},
        {"#pin#", true, false, false},
        {"am Ende #tag#", false, true, false},
        {"#hide# vorne", false, false, true},
        {"#PIN# #Tag# #hide", false, false, false},
        {"sie teilen ein Zeichen: #pin#tag#hide#", true, true, true},
        {"##pin# #ta#tag# #hid#hide#", true, true, true},
        {"#hide# #hide# und zuletzt #pin#", true, false, true},
    };
    // "#pin#tag#hide#" shows that markers sharing a '#' are each found. "##pin#" shows that a
    // stray '#' in front does not hide a marker, and "#ta#tag#" shows that a near miss does not
    // either.
    for (const auto& c : cases) {
        const TextMarkers found = MarkersOf(c.text);
        EXPECT_EQ(found.pinned, c.pinned) << c.text;
        EXPECT_EQ(found.starred, c.starred) << c.text;
        EXPECT_EQ(found.hidden, c.hidden) << c.text;
    }
}

// Texts of the markers' own letters, where near misses abound, find what a search for each
// marker on its own finds.
TEST(TextMarkersFoundTest, FindsWhatASearchForEachMarkerFinds) {
    // The fixed seed makes any failing text come back on every run. The alphabet holds only marker
    // letters, '#' and a blank, so near misses are frequent.
    std::mt19937 random(20261215);
    for (int round = 0; round < 20000; ++round) {
        const std::string text = test::RandomLetters(random, "#pintaghdelockwr ", 40);
        const TextMarkers found = MarkersOf(text);
        // ContainsBytes with each marker constant gives the reference answer. ASSERT stops at the
        // first text that disagrees, and that text is printed.
        ASSERT_EQ(found.pinned, ContainsBytes(text, PinMarker)) << text;
        ASSERT_EQ(found.starred, ContainsBytes(text, StarMarker)) << text;
        ASSERT_EQ(found.hidden, ContainsBytes(text, HideMarker)) << text;
        ASSERT_EQ(found.locked, ContainsBytes(text, LockMarker)) << text;
        ASSERT_EQ(found.noWordWrap, ContainsBytes(text, NoWrapMarker)) << text;
    }
}

TEST(TextMarkersFoundTest, KeywordPanelListsKeywordsFoundIgnoringCase) {
    struct Case {
        const char* text;
        std::vector<std::string> keywords;
        const char* found;
    } cases[] = {
        {"rechtlich gesehen", {"Recht"}, "Recht "},
        {"Ärger und Politik", {"Politik", "ärger", "Staat"}, "Politik ärger "},
        {"nichts davon", {"Recht", "Staat"}, ""},
        {"leer", {""}, ""},
        {"", {"Recht"}, ""},
    };
    // Found keywords come back in list order, each followed by a blank, and case is ignored even
    // for umlauts. For example, "rechtlich" contains "Recht" ignoring case and gives "Recht ". An
    // empty keyword or an empty text finds nothing.
    for (const Case& c : cases) {
        EXPECT_EQ(KeywordsFoundIn(c.text, c.keywords), c.found) << c.text;
    }
}

}  // namespace
}  // namespace tq
