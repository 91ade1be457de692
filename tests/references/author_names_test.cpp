/*
 * Checks the helpers that read an authors field of persons written as "Surname, Given names" and
 * joined by ';'. They build the short first-author label, count the persons, and give the surname,
 * the given names and three kinds of initials. FormatNameList writes the persons in one of the
 * name patterns a style offers, and the person count decides when a list is cut to its first
 * person plus an et-al text. FormatStyleAuthors and FormatStyleEditors feed it the pattern,
 * separators and flags from a citation style's options.
 */
#include "references/author_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "references/citation_style_fixture.h"
#include "references/citation_template.h"
#include "storage/program_state.h"

namespace tq {
namespace {

// One person gives the trimmed surname, two give both surnames joined by '/', three or more give
// the first plus " et al.", and none gives "o.V.". In "Abcdefghijklmnopqürs" the letters up to 'q'
// fill 17 bytes and 'ü' takes bytes 18 and 19, so an 18-byte cut would split it and the label
// keeps 17.
TEST(FirstAuthorLabel, ShortensTheAuthorList) {
    struct Case {
        std::string authors;
        std::string label;
    };
    const Case cases[] = {
        {"Kestrin, Harald A.", "Kestrin"},
        {"Kestrin, Harald A.; Bolt, Ines", "Kestrin/Bolt"},
        {"Kestrin, Harald A.; Bolt", "Kestrin/Bolt"},
        {"Kestrin, Harald A.; Bolt, Ines; Kuhn, Lea", "Kestrin et al."},
        {"", "o.V."},
        {" Kestrin , Harald", "Kestrin"},
        // A first person without a comma runs up to the next person's comma.
        {"Kestrin; Bolt, Ines", "Kestrin; Bolt/Bolt"},
        // 20 bytes stay, 21 are cut to 18 + "...".
        {"Abcdefghijklmnopqrst, X", "Abcdefghijklmnopqrst"},
        {"Abcdefghijklmnopqrstuv, X", "Abcdefghijklmnopqr..."},
        // An umlaut counts two bytes before it is transliterated.
        {"Müllerabcdefghijklm, X", "Muellerabcdefghijklm"},
        {"Müllerabcdefghijklmn, X", "Muellerabcdefghijk..."},
        // A cut inside a two-byte letter moves back to its start.
        {"Abcdefghijklmnopqürs, X", "Abcdefghijklmnopq..."},
        {"Kestrin, H.; Örnberg, Ulf", "Kestrin/Oernberg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeFirstAuthorLabel(c.authors), c.label) << c.authors;
    }
}

// The row overload reads the authors cell of the given row, so the untouched row 1 gives the
// empty-list label "o.V.".
TEST(FirstAuthorLabel, ReadsColumnNineOfTheRow) {
    RecordTable references(3, kReferenceColumns + 1);
    references.Cell(2, kRefAuthors) = "Bolt, Ines; Kestrin, Harald A.";
    EXPECT_EQ(MakeFirstAuthorLabel(references, 2), "Bolt/Kestrin");
    EXPECT_EQ(MakeFirstAuthorLabel(references, 1), "o.V.");
}

// CountAuthors adds one to the number of ';' characters, so an empty field counts one person and a
// trailing ';' counts a second. A "..." marks an open list and gives 1000 instead of the real
// count.
TEST(AuthorNames, CountSurnameGivenNamesAndInitials) {
    EXPECT_EQ(CountAuthors(""), 1);
    EXPECT_EQ(CountAuthors("Kestrin, H.; Bolt, I."), 2);
    EXPECT_EQ(CountAuthors("Kestrin, H.;"), 2);
    EXPECT_EQ(CountAuthors("Kestrin, H.; ..."), 1000);
    EXPECT_EQ(CountAuthors("Kestrin ..."), 1000);

    struct Case {
        std::string names;
        std::string surname;
        std::string given;
        std::string dotSpace;
        std::string dot;
        std::string plain;
    };
    // GivenNames drops one character after the first comma and keeps the rest up to ';', so
    // "Kestrin,  Harald" keeps " Harald". The initials take the first letter of each
    // blank-separated word, whole even when it is a two-byte letter, and a hyphen does not start a
    // new word.
    const Case cases[] = {
        {"Kestrin, Harald A.", "Kestrin", "Harald A.", "H. A. ", "H.A.", "HA"},
        {" Kestrin , Harald A.; Bolt, Ines", "Kestrin", "Harald A.", "H. A. ", "H.A.", "HA"},
        {"  Kestrin", "Kestrin", "", "", "", ""},
        {"Kestrin", "Kestrin", "", "", "", ""},
        {"Kestrin,", "Kestrin", "", "", "", ""},
        {"", "", "", "", "", ""},
        // A ';' does not end the surname, but it ends the first person's given names.
        {"Kestrin; Bolt, Ines", "Kestrin; Bolt", "", "", "", ""},
        // A doubled blank: nothing for the dotted initials, a blank for the plain ones.
        {"Kestrin, Harald  A.", "Kestrin", "Harald  A.", "H. A. ", "H.A.", "H A"},
        {"Kestrin,  Harald", "Kestrin", " Harald", "H. ", "H.", " H"},
        {"Örnberg, Ölaf Ünal", "Örnberg", "Ölaf Ünal", "Ö. Ü. ", "Ö.Ü.", "ÖÜ"},
        {"Kestrin, Harald-Ludwig", "Kestrin", "Harald-Ludwig", "H. ", "H.", "H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        EXPECT_EQ(Surname(c.names), c.surname);
        EXPECT_EQ(GivenNames(c.names), c.given);
        EXPECT_EQ(InitialsDotSpace(c.names), c.dotSpace);
        EXPECT_EQ(InitialsDot(c.names), c.dot);
        EXPECT_EQ(InitialsPlain(c.names), c.plain);
    }
}

// Each pattern is a sample person. Flipping writes the last person in the opposite order: surname
// first for the given-name-first patterns and surname last for the others. The surname-only
// pattern is unchanged.
TEST(NameList, EveryPatternNormalAndWithTheLastPersonFlipped) {
    struct Case {
        std::string pattern;
        std::string normal;
        std::string flipped;
    };
    const std::string names = "Kestrin, Harald A.; Bolt, Ines Maria";
    const Case cases[] = {
        {"Kestrin, Harald A.", "Kestrin, Harald A. & Bolt, Ines Maria",
         "Kestrin, Harald A. & Ines Maria Bolt"},
        {"Kestrin, H. A.", "Kestrin, H. A. & Bolt, I. M.", "Kestrin, H. A. & I. M. Bolt"},
        {"Kestrin, H.A.", "Kestrin, H.A. & Bolt, I.M.", "Kestrin, H.A. & I.M. Bolt"},
        {"Kestrin, HA", "Kestrin, HA & Bolt, IM", "Kestrin, HA & IM Bolt"},
        {"Kestrin HA", "Kestrin HA & Bolt IM", "Kestrin HA & IM Bolt"},
        {"Harald A. Kestrin", "Harald A. Kestrin & Ines Maria Bolt",
         "Harald A. Kestrin & Bolt, Ines Maria"},
        {"H. A. Kestrin", "H. A. Kestrin & I. M. Bolt", "H. A. Kestrin & Bolt, I. M. "},
        {"H.A. Kestrin", "H.A. Kestrin & I.M. Bolt", "H.A. Kestrin & Bolt, I.M."},
        {"HA Kestrin", "HA Kestrin & IM Bolt", "HA Kestrin & Bolt IM"},
        {"Kestrin", "Kestrin & Bolt", "Kestrin & Bolt"},
        {"Kestrin Harald A", "Kestrin Harald A. & Bolt Ines Maria",
         "Kestrin Harald A. & Ines Maria Bolt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const std::optional<NamePattern> pattern = NamePatternOf(c.pattern);
        ASSERT_TRUE(pattern.has_value());
        // The arguments are the separator, the last separator, the flip flag, the et-al text and
        // whether all persons are written. Two persons are written whole even when the last flag
        // is false.
        EXPECT_EQ(FormatNameList(names, pattern, ", ", " & ", false, " u.a.", false), c.normal);
        EXPECT_EQ(FormatNameList(names, pattern, ", ", " & ", true, " u.a.", false), c.flipped);
    }
}

// With the last argument false, three or more persons are cut to the first plus the et-al text. An
// empty initials part still leaves the pattern's comma, as "Kestrin,; Bolt," shows.
TEST(NameList, SeparatorsCutsAndOpenLists) {
    struct Case {
        std::string names;
        std::string pattern;
        bool allNames;
        std::string result;
    };
    const std::string three = "Kestrin, Harald A.; Bolt, Ines; Örnberg, Ulf";
    const Case cases[] = {
        {three, "Kestrin, H.A.", true, "Kestrin, H.A., Bolt, I. & Örnberg, U."},
        {three + "; Kuhn, Lea", "Kestrin, H.A.", true,
         "Kestrin, H.A., Bolt, I., Örnberg, U. & Kuhn, L."},
        {three, "Kestrin, H.A.", false, "Kestrin, H.A. u.a."},
        // An open list is longer than any limit.
        {"Kestrin, Harald A.; ...", "Kestrin, H.A.", true, "Kestrin, H.A. u.a."},
        {"Kestrin, Harald A. ...", "Kestrin, H.A.", true, "Kestrin, H.A. u.a."},
        {"Kestrin, Harald A. ...", "Kestrin, Harald A.", false, "Kestrin, Harald A. u.a."},
        // A trailing ';' counts a person but writes none, and no last separator.
        {"Kestrin, Harald A.;", "Kestrin, H.A.", false, "Kestrin, H.A."},
        // Without any comma the list stays as it is, only "_" becomes a blank.
        {"van_der_Berg; Bolt; Kuhn; Weber", "Kestrin, H.A.", false,
         "van der Berg; Bolt; Kuhn; Weber"},
        {"van_der_Berg, Jan; Bolt, Ines", "Kestrin, Harald A.", false,
         "van der Berg, Jan & Bolt, Ines"},
        {"Kestrin,; Bolt,", "Kestrin, H. A.", false, "Kestrin, & Bolt,"},
        // A pattern nobody knows writes no person and no separators.
        {three, "Kestrin (Harald)", true, ""},
        {three, "Kestrin (Harald)", false, " u.a."},
        {"Kestrin, Harald A.; Bolt, Ines", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names + " / " + c.pattern + " / " + (c.allNames ? "all" : "cut"));
        EXPECT_EQ(FormatNameList(c.names, NamePatternOf(c.pattern), ", ", " & ", false, " u.a.",
                                 c.allNames),
                  c.result);
    }
}

// P1 to P993 are written as "P1, P2, ..., P992 & P993". Adding P994 cuts the list to "P1 u.a."
// even though all persons were asked for.
TEST(NameList, AllNamesWritesUpTo993Persons) {
    std::string names;
    std::string expected;
    for (int i = 1; i <= 993; ++i) {
        const std::string person = 'P' + std::to_string(i);
        names += i > 1 ? "; " : "";
        names += person;
        names += ", A.";
        expected += i == 1 ? "" : i == 993 ? " & " : ", ";
        expected += person;
    }
    EXPECT_EQ(FormatNameList(names, NamePattern::kSurname, ", ", " & ", false, " u.a.", true),
              expected);
    EXPECT_EQ(FormatNameList(names + "; P994, B.", NamePattern::kSurname, ", ", " & ", false,
                             " u.a.", true),
              "P1 u.a.");
}

// A style keeps its name options as text: the pattern is its sample person, compared exactly, and
// a flag is set only by the exact text "true".
TEST(StyleNameList, ReadsThePatternAndTheFlagsAsTheStyleKeepsThem) {
    // The style gives "; " and " & " as separators and " et al." as the et-al text. Editors use
    // their own pattern "H.A. Kestrin", so flipping puts the last editor's surname first.
    CitationStyleTable style = test::AuthorYearStyle();
    CitationFields record;
    record[kRefAuthors] = "Kestrin, Harald A.; Bolt, Ines; Örnberg, Ulf";
    record[kRefEditors] = record[kRefAuthors];
    EXPECT_EQ(FormatStyleAuthors(style, record), "Kestrin, H.A. et al.");
    style.Option(kAnhangAlleAutoren) = "True";
    EXPECT_EQ(FormatStyleAuthors(style, record), "Kestrin, H.A. et al.");
    style.Option(kAnhangAlleAutoren) = "true";
    EXPECT_EQ(FormatStyleAuthors(style, record), "Kestrin, H.A.; Bolt, I. & Örnberg, U.");
    style.Option(kLetztenNamenUmdrehen) = "True";
    EXPECT_EQ(FormatStyleAuthors(style, record), "Kestrin, H.A.; Bolt, I. & Örnberg, U.");
    style.Option(kLetztenNamenUmdrehen) = "true";
    EXPECT_EQ(FormatStyleAuthors(style, record), "Kestrin, H.A.; Bolt, I. & U. Örnberg");
    EXPECT_EQ(FormatStyleEditors(style, record), "H.A. Kestrin; I. Bolt & Örnberg, U.");
    style.Option(kNamensFormat) = "kestrin, h.a.";
    // With all authors on, a pattern text that matches no sample exactly writes nothing at all.
    EXPECT_EQ(FormatStyleAuthors(style, record), "");
}

}  // namespace
}  // namespace tq
