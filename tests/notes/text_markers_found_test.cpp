#include "notes/text_markers_found.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tq {
namespace {

TEST(TextMarkersFoundTest, MarkersAreFoundExactly) {
    const TextMarkers all = MarkersOf("Text #pin# #lock# #tag# #nowordwrap#");
    EXPECT_TRUE(all.pinned && all.locked && all.starred && all.noWordWrap);
    const TextMarkers none = MarkersOf("#PIN# #Lock# tag #nowordwrap");
    EXPECT_FALSE(none.pinned || none.locked || none.starred || none.noWordWrap);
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
    for (const Case& c : cases) {
        EXPECT_EQ(KeywordsFoundIn(c.text, c.keywords), c.found) << c.text;
    }
}

}  // namespace
}  // namespace tq
