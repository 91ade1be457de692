#include "references/citation_mark.h"

#include <gtest/gtest.h>

#include <string>

namespace tq {
namespace {

TEST(CitationMark, TheIdIsTheDigitsOfTheFirstWord) {
    struct Case {
        std::string text;
        std::string id;
    };
    const Case cases[] = {
        {"[=12-Müller (2000)=]", "12"},
        {"[=12#S. 5-Müller=]", "12"},
        {"[=12 Müller=]", "12"},
        {"  [=7-Weber (1922)=]  ", "7"},
        // Without its closing "=]", as an outline node or a clicked word holds it.
        {"[=345", "345"},
        {"[=8-Weber", "8"},
        {"[=5\nMüller (1999)=]", "5"},
        {"[=5\r\nMüller", "5"},
        // Every digit of the first word counts, in its order.
        {"[=1a2-Müller=]", "12"},
        // The first word is cut before a hyphen, so a page range does not join the id.
        {"[=3#12-15=]", "3"},
        {"[=Müller=]", ""},
        {"[=-Müller (2000)=]", ""},
        {"Müller [=12=]", ""},
        {"", ""},
        {"   ", ""},
        {"=]", ""},
        {"-#", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MarkTextToId(c.text), c.id) << "text: \"" << c.text << "\"";
    }
}

}  // namespace
}  // namespace tq
