/*
 * Checks three small export helpers. ReferenceTypeCodes maps a stored reference type to its Refer
 * type line, RIS code and BibTeX entry opening. PersonsOfList splits a person list, and OnOneLine
 * flattens line breaks for output on one line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/person_list.h"
#include "exchange/reference_type_codes.h"

namespace tq {
namespace {

TEST(ReferenceTypeCodes, EachFormatHasItsCode) {
    struct Case {
        std::string type;
        std::string refer;
        std::string ris;
        std::string bibTeX;
    };
    // An empty type falls back to the book codes. Other unknown types are kept as their own RIS
    // code. A two-letter type still gets "@book{", while the three- and four-letter ones are
    // written as given.
    const Case cases[] = {
        {"Buch", "%0 Book", "BOOK", "@book{"},
        {"Artikel", "%0 Journal Article", "JOUR", "@article{"},
        {"Kapitel", "%0 Book Section", "CHAP", "@incollection{"},
        {"Sammelband", "%0 Book", "Sammelband", "@inbook{"},
        {"Webseite", "%0 Web Page", "ELEC", "@Webseite{"},
        {"", "%0 Book", "BOOK", "@book{"},
        {"THES", "%0 Book", "THES", "@THES{"},
        {"ab", "%0 Book", "ab", "@book{"},
        {"abc", "%0 Book", "abc", "@abc{"},
    };
    for (const Case& c : cases) {
        const ReferenceTypeCode codes = ReferenceTypeCodes(c.type);
        EXPECT_EQ(codes.referTypeLine, c.refer) << c.type;
        EXPECT_EQ(codes.risCode, c.ris) << c.type;
        EXPECT_EQ(codes.bibTeXHeader, c.bibTeX) << c.type;
    }
}

TEST(PersonList, SplitsTrimsAndKeepsEveryPerson) {
    EXPECT_EQ(PersonsOfList("Kestrin, Harald A.; Ahn, Mira"),
              (std::vector<std::string_view>{"Kestrin, Harald A.", "Ahn, Mira"}));
    // Blanks around each name are trimmed, and empty pieces between or after semicolons are
    // dropped.
    EXPECT_EQ(PersonsOfList(" Ahn ;; Berg; "), (std::vector<std::string_view>{"Ahn", "Berg"}));
    EXPECT_TRUE(PersonsOfList("").empty());
    std::string many;
    for (int i = 0; i < 300; ++i) {
        many += "Person" + std::to_string(i) + ", Vorname; ";
    }
    // The trailing "; " after the last of the 300 names adds no empty person.
    EXPECT_EQ(PersonsOfList(many).size(), 300U);
}

TEST(PersonList, LineBreaksBecomeBlanks) {
    // CR LF, LF and a lone CR each become exactly one blank.
    EXPECT_EQ(OnOneLine("a\r\nb\nc\rd"), "a b c d");
    EXPECT_EQ(OnOneLine("ohne"), "ohne");
}

}  // namespace
}  // namespace tq
