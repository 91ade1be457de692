/*
 * Checks ParseSearchQuery against tables of queries, comparing each parse in full: five terms, two
 * exclusions and the two year bounds. Unfilled term slots repeat the first term. Hyphenated terms
 * two to four become exclusions. The text after the first split is read through a 100-byte window,
 * and a year bound is taken out of the whole query before the split.
 */
#include <gtest/gtest.h>

#include <string>

#include "notes/search_query.h"

namespace tq {
namespace {

// One expected parse. Upper and lower default to empty, so cases without a bound leave them out,
// and `why` names the case in every failure message.
struct ParsedQueryCase {
    const char* why;
    std::string query;
    std::array<std::string, 5> terms;
    std::array<std::string, 2> exclusions;
    std::string upper = "";
    std::string lower = "";
};

void ExpectParsed(const ParsedQueryCase& c) {
    const SearchQuery parsed = ParseSearchQuery(c.query);
    EXPECT_EQ(parsed.terms, c.terms) << c.why;
    EXPECT_EQ(parsed.exclusions, c.exclusions) << c.why;
    EXPECT_EQ(parsed.upperYearBound, c.upper) << c.why;
    EXPECT_EQ(parsed.lowerYearBound, c.lower) << c.why;
}

// The query is trimmed before the split, so leading and trailing blanks give no empty term. An
// underscore becomes a blank only after the trim, which is why "_Kant" gives " Kant".
TEST(ParseSearchQuery, SplitsIntoFiveTermsThatRepeatTheFirst) {
    const ParsedQueryCase cases[] = {
        {"one word", " Kant ", {"Kant", "Kant", "Kant", "Kant", "Kant"}, {}},
        {"case kept", "KaNT hegel", {"KaNT", "hegel", "KaNT", "KaNT", "KaNT"}, {}},
        {"five words", "a b c d e", {"a", "b", "c", "d", "e"}, {}},
        {"sixth and later dropped", "a b c d e f g", {"a", "b", "c", "d", "e"}, {}},
        {"several blanks", "a   b", {"a", "b", "a", "a", "a"}, {}},
        {"_ joins words",
         "Kritik_der reinen_Vernunft",
         {"Kritik der", "reinen Vernunft", "Kritik der", "Kritik der", "Kritik der"},
         {}},
        {"_ after the trim", "_Kant", {" Kant", " Kant", " Kant", " Kant", " Kant"}, {}},
        {"empty query", "", {"", "", "", "", ""}, {}},
    };
    for (const ParsedQueryCase& c : cases) {
        ExpectParsed(c);
    }
}

// After "a " the rest is read 100 bytes at a time. 99 b's, a blank and "c" make 101 bytes, so "c"
// falls out; with 98 b's the rest is exactly 100 bytes and "c" stays.
TEST(ParseSearchQuery, ReadsAtMostAHundredBytesAfterASplit) {
    const std::string b99(99, 'b');
    const std::string b98(98, 'b');
    const std::string x120(120, 'x');
    const ParsedQueryCase cases[] = {
        {"the word after the window is lost", "a " + b99 + " c", {"a", b99, "a", "a", "a"}, {}},
        {"the word within the window is kept", "a " + b98 + " c", {"a", b98, "c", "a", "a"}, {}},
        {"a long word is cut", "a " + x120, {"a", std::string(100, 'x'), "a", "a", "a"}, {}},
    };
    for (const ParsedQueryCase& c : cases) {
        ExpectParsed(c);
    }
}

// Exclusions fill the first slot while it is empty, then the second, and later ones overwrite the
// second: "-a -b -c" gives a, then b, then c over b. A lone hyphen gives an empty exclusion, which
// the next one replaces.
TEST(ParseSearchQuery, TermsTwoToFourWithAHyphenAreExclusions) {
    const ParsedQueryCase cases[] = {
        {"two exclusions",
         "Kant -Hegel -Fichte",
         {"Kant", "Kant", "Kant", "Kant", "Kant"},
         {"Hegel", "Fichte"}},
        {"third replaces second",
         "Kant -a -b -c",
         {"Kant", "Kant", "Kant", "Kant", "Kant"},
         {"a", "c"}},
        {"fourth word", "Kant x y -Hegel", {"Kant", "x", "y", "Kant", "Kant"}, {"Hegel", ""}},
        {"first and fifth stay terms",
         "-Kant a b c -Hegel",
         {"-Kant", "a", "b", "c", "-Hegel"},
         {}},
        {"a hyphen alone leaves the first exclusion empty",
         "Kant - -Hegel",
         {"Kant", "Kant", "Kant", "Kant", "Kant"},
         {"Hegel", ""}},
        // Terms 2 to 4 repeat term 1 before the exclusions are taken.
        {"a lone hyphenated word",
         "-Kant",
         {"-Kant", "-Kant", "-Kant", "-Kant", "-Kant"},
         {"Kant", "Kant"}},
        {"hyphen inside a word",
         "Selbst-Bild x-y",
         {"Selbst-Bild", "x-y", "Selbst-Bild", "Selbst-Bild", "Selbst-Bild"},
         {}},
    };
    for (const ParsedQueryCase& c : cases) {
        ExpectParsed(c);
    }
}

// A bound keeps at most 100 bytes. Of 120 ones after "<", 100 become the bound and the 20 left in
// the query become the term.
TEST(ParseSearchQuery, TakesYearBoundsOutOfTheWholeQuery) {
    const std::string ones20(20, '1');
    const ParsedQueryCase cases[] = {
        {"both bounds",
         "Schule <2000 >1990",
         {"Schule", "Schule", "Schule", "Schule", "Schule"},
         {},
         "2000",
         "1990"},
        {"the year word goes everywhere",
         "1990 Schule >1990",
         {"Schule", "Schule", "Schule", "Schule", "Schule"},
         {},
         "",
         "1990"},
        {"blank after the sign",
         "Kant < 2000",
         {"Kant", "Kant", "Kant", "Kant", "Kant"},
         {},
         "2000"},
        {"only a bound", "<2000", {"", "", "", "", ""}, {}, "2000"},
        {"lower-cased, the typed word stays",
         "Kant <ABC",
         {"Kant", "ABC", "Kant", "Kant", "Kant"},
         {},
         "abc"},
        {"every sign goes", "Kant <2000 x<y", {"Kant", "x", "y", "Kant", "Kant"}, {}, "2000"},
        {"empty word at the end", "Kant <", {"Kant", "Kant", "Kant", "Kant", "Kant"}, {}, ""},
        {"a word of at most 100 bytes",
         "<" + std::string(120, '1'),
         {ones20, ones20, ones20, ones20, ones20},
         {},
         std::string(100, '1')},
    };
    for (const ParsedQueryCase& c : cases) {
        ExpectParsed(c);
    }
}

}  // namespace
}  // namespace tq
