/*
 * Tests BibTeXNameList, which turns a BibTeX person list into "Last, First" entries joined by ";
 * ". It keeps braced corporate names whole and writes no person that would push the result past
 * the given byte limit.
 */
#include "exchange/bibtex_names.h"

#include <gtest/gtest.h>

#include <string>

namespace tq {
namespace {

struct NameCase {
    std::string raw;
    std::string list;
};

TEST(BibTeXNameList, PersonsComeOutLastNameFirst) {
    const NameCase cases[] = {
        {"Harald A. Kestrin", "Kestrin, Harald A."},
        {"Plato", "Plato,"},
        {"Renes, Joseph M. and Scholz, Volkher B.", "Renes, Joseph M.; Scholz, Volkher B."},
        {"Firstname Lastname and Ann Lee and Bo Ek", "Lastname, Firstname; Lee, Ann; Ek, Bo"},
        {"{World Health Organization}", "World Health Organization"},
        {"{Barnes and Noble} and Ann Lee", "Barnes and Noble; Lee, Ann"},
        {"Jean Laid{\\'e} and Ben Loaeb", "Laidé, Jean; Loaeb, Ben"},
        {"{\\\"O}zkal, Erhan and T{\\\"u}rkmen, Hayati", "Özkal, Erhan; Türkmen, Hayati"},
        // " and " is a separator only in lower case.
        {"Ann AND Bob", "Bob, Ann AND"},
        // An empty name between two separators adds no person.
        {"Ann Lee and  and Bo Ek", "Lee, Ann; Ek, Bo"},
        {"", ""},
    };
    for (const NameCase& c : cases) {
        // A limit of 10000 is far above any of these outputs, so no case is cut.
        EXPECT_EQ(BibTeXNameList(c.raw, 10000), c.list) << c.raw;
    }
}

TEST(BibTeXNameList, APersonBeyondTheLimitIsLeftOutWhole) {
    // "Bb, Aa; Dd, Cc" is exactly 14 bytes, so with a limit of 14 the third person is dropped
    // because "; F, E" would not fit. With 13 the second person no longer fits either, and no
    // partial name is written.
    EXPECT_EQ(BibTeXNameList("Aa Bb and Cc Dd and E F", 14), "Bb, Aa; Dd, Cc");
    EXPECT_EQ(BibTeXNameList("Aa Bb and Cc Dd and E F", 13), "Bb, Aa");
}

}  // namespace
}  // namespace tq
