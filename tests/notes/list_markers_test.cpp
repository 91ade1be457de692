/*
 * ListMarkersIn reports in one call whether a text holds the pin, star and hide markers. The tests
 * check it against fixed cases and against a separate byte search for each marker over random
 * texts.
 */
#include "notes/list_markers.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "notes/markers.h"
#include "storage/substring_search.h"

namespace tq {
namespace {

// A marker counts only with its exact case and both hashes, and neighbouring markers may share a
// hash. So "#pin#tag#hide#" sets all three, and "##pin#" still holds "#pin#".
TEST(ListMarkersIn, FindsEachMarkerWhereverItStandsAndOnlyWhole) {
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
    for (const auto& c : cases) {
        const ListMarkers found = ListMarkersIn(c.text);
        EXPECT_EQ(found.pinned, c.pinned) << c.text;
        EXPECT_EQ(found.starred, c.starred) << c.text;
        EXPECT_EQ(found.hidden, c.hidden) << c.text;
    }
}

// Texts of the markers' own letters, where near misses abound, find what a search for each
// marker on its own finds.
TEST(ListMarkersIn, FindsWhatASearchForEachMarkerFinds) {
    // A fixed seed makes failures repeatable. Drawing only hashes, blanks and the markers' letters
    // makes partial and overlapping markers common.
    std::mt19937 random(20261215);
    const std::string letters = "#pintaghde ";
    std::uniform_int_distribution<size_t> letter(0, letters.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int i = length(random); i > 0; --i) {
            text += letters[letter(random)];
        }
        const ListMarkers found = ListMarkersIn(text);
        ASSERT_EQ(found.pinned, ContainsBytes(text, PinMarker)) << text;
        ASSERT_EQ(found.starred, ContainsBytes(text, StarMarker)) << text;
        ASSERT_EQ(found.hidden, ContainsBytes(text, HideMarker)) << text;
    }
}

}  // namespace
}  // namespace tq
