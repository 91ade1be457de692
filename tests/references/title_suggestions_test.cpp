/*
 * Checks the title form's typing help against tables of cases: name suggestions drawn from stored
 * references, the query cut from an input, a picked name put in place of the last word typed, a
 * place looked up from a publisher, and the reference type inferred from the inputs. StateWith
 * builds a fresh ProgramState for each case, so no test reads rows another one wrote. Each case
 * loop streams the case's description or inputs into the failure message, so a failing case names
 * itself.
 */
#include "references/title_suggestions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tq {
namespace {

// The columns a reference offers to the typing help; an empty id leaves the row free.
struct StoredRef {
    std::string authors{};
    std::string editors{};
    std::string journal{};
    std::string publisher{};
    std::string place{};
    std::string id = "x";
};

// References in rows 1, 2, ... of a table with room to spare.
ProgramState StateWith(const std::vector<StoredRef>& refs) {
    ProgramState state;
    state.AllocateTables(20);
    int row = 0;
    for (const StoredRef& ref : refs) {
        ++row;
        RecordTable& table = state.ReferenceTable;
        // Only the row number is written, never the text of ref.id, so {.id = ""} as the second of
        // three references leaves row 2 free between rows 1 and 3.
        table.Cell(row, kRefId) = ref.id.empty() ? "" : std::to_string(row);
        table.Cell(row, kRefAuthors) = ref.authors;
        table.Cell(row, kRefEditors) = ref.editors;
        table.Cell(row, kRefJournal) = ref.journal;
        table.Cell(row, kRefPublisher) = ref.publisher;
        table.Cell(row, kRefPlace) = ref.place;
    }
    // Free rows count too: three references with the middle one free still give a count of three.
    state.ReferenceCount = row;
    return state;
}

// Designated initializers leave every other field at its default, id included, so each of these
// helpers yields a used row.
StoredRef Author(std::string names) {
    return {.authors = std::move(names)};
}
StoredRef Journal(std::string name) {
    return {.journal = std::move(name)};
}
StoredRef Publisher(std::string name, std::string place = "") {
    return {.publisher = std::move(name), .place = std::move(place)};
}
StoredRef Place(std::string name) {
    return {.place = std::move(name)};
}

TEST(NameSuggestions, OffersStoredValuesByKind) {
    using K = SuggestionKind;
    // "Ab" and 197 x fill bytes 1 to 199, and the two-byte ü takes bytes 200 and 201, so a cut
    // after 200 bytes would split it; the case expects the 199 bytes before it.
    const std::string longName = "Ab" + std::string(197, 'x') + "ü, Eva";
    struct Case {
        const char* what;
        std::vector<StoredRef> refs;
        SuggestionKind kind;
        std::string typed;
        std::vector<std::string> entries;
        // Whether the suggestion panel is expected to show; a case can list entries and still
        // expect it hidden.
        bool shown;
    };
    // Entries run from the last row upwards, as "Autor J" first shows, and stop at eight. Journals
    // match at the start whatever the case and come back trimmed, so "SOZIALE Welt " is offered as
    // "SOZIALE Welt" and "Zeitschrift für Soziologie" is not; publishers and places match anywhere
    // but keep case. With row 2 free the scan runs down from there, so row 3's "Alpine" is never
    // reached.
    const Case cases[] = {
        {"an editor's surname, typed in the author input",
         {{.authors = "Kestrin, Harald", .editors = "Brannock, Lisette"}},
         K::kAutoren,
         "Bran",
         {"Brannock, Lisette"},
         true},
        {"letters inside a name offer the rest of that person",
         {Author("Kestrin, Harald; Brannock, Lisette; Weber, Max")},
         K::kAutoren,
         "nnock",
         {"nnock, Lisette"},
         true},
        {"a match in the authors goes before one in the editors",
         {{.authors = "Maier, Anna", .editors = "Maierhof, Bert"}},
         K::kAutoren,
         "Maier",
         {"Maier, Anna"},
         true},
        {"the editors input offers names too",
         {{.authors = "Kestrin, Harald", .editors = "Brannock, Lisette"}, Author("Brandt, Olga")},
         K::kHerausgeber,
         "Bran",
         {"Brandt, Olga", "Brannock, Lisette"},
         true},
        {"a name equal to what was typed is not offered",
         {Author("Weber")},
         K::kAutoren,
         "Weber",
         {},
         false},
        {"a name inside one already offered is not offered again",
         {Author("Weber, Max"), Author("Weber, Maximilian")},
         K::kAutoren,
         "Web",
         {"Weber, Maximilian"},
         true},
        {"the shorter name comes first when it is scanned first",
         {Author("Weber, Maximilian"), Author("Weber, Max")},
         K::kAutoren,
         "Web",
         {"Weber, Max", "Weber, Maximilian"},
         true},
        {"eight at most, from the last row down",
         {Author("Autor A"), Author("Autor B"), Author("Autor C"), Author("Autor D"),
          Author("Autor E"), Author("Autor F"), Author("Autor G"), Author("Autor H"),
          Author("Autor I"), Author("Autor J")},
         K::kAutoren,
         "Aut",
         {"Autor J", "Autor I", "Autor H", "Autor G", "Autor F", "Autor E", "Autor D", "Autor C"},
         true},
        {"the scan starts at the first free row",
         {Author("Alpha"), {.id = ""}, Author("Alpine")},
         K::kAutoren,
         "Alp",
         {"Alpha"},
         true},
        {"the cut after 200 bytes keeps whole characters",
         {Author(longName)},
         K::kAutoren,
         "Ab",
         {"Ab" + std::string(197, 'x')},
         true},
        {"journals ignore case and match at the start",
         {Journal("Zeitschrift für Soziologie"), Journal("Soziologische Revue"),
          Journal("SOZIALE Welt ")},
         K::kZeitschriften,
         "soz",
         {"SOZIALE Welt", "Soziologische Revue"},
         true},
        {"journals differing in case are offered once",
         {Journal("Merkur"), Journal("MERKUR")},
         K::kZeitschriften,
         "mer",
         {"MERKUR"},
         true},
        {"umlauts are lower-cased for journals",
         {Journal("Österreichische Zeitschrift")},
         K::kZeitschriften,
         "öst",
         {"Österreichische Zeitschrift"},
         true},
        {"a single one-byte entry leaves the panel hidden",
         {Journal("a")},
         K::kZeitschriften,
         "A",
         {"a"},
         false},
        {"publishers match anywhere, case respected",
         {Publisher("Suhrkamp Verlag"), Publisher("Verlag C.H. Beck"), Publisher("verlag klein")},
         K::kVerlage,
         "Verlag",
         {"Verlag C.H. Beck", "Suhrkamp Verlag"},
         true},
        {"places match anywhere, case respected, trimmed",
         {Place("Frankfurt am Main"), Place(" Erfurt "), Place("FURTH")},
         K::kOrt,
         "furt",
         {"Erfurt", "Frankfurt am Main"},
         true},
        {"nothing stored matches",
         {Publisher("Beck"), Place("Berlin")},
         K::kVerlage,
         "Hanser",
         {},
         false},
    };
    for (const Case& c : cases) {
        const ProgramState state = StateWith(c.refs);
        const Suggestions got = NameSuggestions(state, c.kind, c.typed);
        EXPECT_EQ(got.entries, c.entries) << c.what;
        EXPECT_EQ(got.shown, c.shown) << c.what;
    }
}

// All three rows are used and none is free, so the scan must begin at the last row; the table must
// then still have capacity 3 and five rows, so the search adds nothing to it.
TEST(NameSuggestions, AFullTableIsScannedFromItsLastRowWithoutGrowing) {
    ProgramState state;
    state.AllocateTables(3);
    for (int row = 1; row <= 3; ++row) {
        state.ReferenceTable.Cell(row, kRefId) = std::to_string(row);
        state.ReferenceTable.Cell(row, kRefPublisher) = "Verlag " + std::to_string(row);
    }
    const Suggestions got = NameSuggestions(state, SuggestionKind::kVerlage, "Verlag");
    EXPECT_EQ(got.entries, (std::vector<std::string>{"Verlag 3", "Verlag 2", "Verlag 1"}));
    EXPECT_EQ(state.TableCapacity, 3);
    EXPECT_EQ(state.ReferenceTable.RowCount(), 5);
}

TEST(SuggestionQuery, TakesTheLastNameOrTheWholeInput) {
    using K = SuggestionKind;
    // After the ";" come 999 x, a two-byte ü and "yy", 1003 bytes; keeping 1000 would end inside
    // the ü, so only the 999 x are expected.
    const std::string longRest = "Kestrin;" + std::string(999, 'x') + "üyy";
    struct Case {
        SuggestionKind kind;
        std::string input;
        std::optional<std::string> query;
    };
    // Authors and editors take the trimmed text after the last ";", while journals, publishers and
    // places take the whole trimmed input, ";" included, as "a;b" shows. Editors need three bytes:
    // "ä" is two and gives nothing, "äb" is three and counts.
    const Case cases[] = {
        {K::kAutoren, "Kestrin, Harald; Bra", "Bra"},
        {K::kAutoren, "  Kestrin, H  ", "Kestrin, H"},
        {K::kAutoren, "a;b; c", "c"},
        {K::kAutoren, "B", "B"},
        {K::kAutoren, "Kestrin, Harald; ", std::nullopt},
        {K::kAutoren, "", std::nullopt},
        // Each step after a ";" keeps 1000 bytes, never half a character.
        {K::kAutoren, longRest, std::string(999, 'x')},
        {K::kHerausgeber, "Kestrin; Br", std::nullopt},
        {K::kHerausgeber, "Kestrin; Bra", "Bra"},
        {K::kHerausgeber, "Bra", "Bra"},
        {K::kHerausgeber, "Br  ", std::nullopt},
        {K::kHerausgeber, "Brannock; ä", std::nullopt},
        {K::kHerausgeber, "Brannock; äb", "äb"},
        {K::kZeitschriften, " Merkur; Heft ", "Merkur; Heft"},
        {K::kZeitschriften, "M", "M"},
        {K::kVerlage, "a;b", "a;b"},
        {K::kVerlage, "   ", std::nullopt},
        {K::kOrt, " Ulm", "Ulm"},
        {K::kOrt, "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SuggestionQuery(c.kind, c.input), c.query)
            << SuggestionCaption(c.kind) << ": \"" << c.input << "\"";
    }
}

TEST(ReplaceLastName, DropsOnlyTheLastWordTyped) {
    struct Case {
        std::string input;
        std::string entry;
        std::string result;
    };
    // As the cases expect: input without a ";" gives way to the pick entirely; otherwise the
    // trimmed input loses the word after its last blank, hyphen or colon, the separators there
    // come back as one blank before the pick, and input without such a separator keeps all of it
    // and gains a blank and the pick.
    const Case cases[] = {
        {"Bra", "Brannock, Lisette", "Brannock, Lisette"},
        {"Kestrin, Harald A", "Kestrin, Harald", "Kestrin, Harald"},
        {"Kestrin, Harald; Bra", "Brannock, Lisette", "Kestrin, Harald; Brannock, Lisette"},
        {"Kestrin, Harald;  Bra  ", "Brannock, Lisette", "Kestrin, Harald; Brannock, Lisette"},
        // Letters before a blank inside the second name stay in front of the pick.
        {"Kestrin, Harald; Brannock, Li", "Brannock, Lisette",
         "Kestrin, Harald; Brannock, Brannock, Lisette"},
        {"Kestrin, H; Müller-Lü", "Lüdenscheid, Ines", "Kestrin, H; Müller Lüdenscheid, Ines"},
        {"Kestrin, H; Bau:Wa", "Wagner, Ida", "Kestrin, H; Bau Wagner, Ida"},
        // Without a blank there is no word to drop.
        {"Kestrin;Bra", "Brannock, Lisette", "Kestrin;Bra Brannock, Lisette"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReplaceLastName(c.input, c.entry), c.result) << c.input;
    }
}

TEST(PlaceLookup, FromThePublisher) {
    ProgramState state = StateWith({
        Publisher("Suhrkamp", ""),
        Publisher("Suhrkamp", "Berlin"),
        Publisher("Suhrkamp", "Frankfurt am Main"),
        Publisher("Suhrkamp Verlag", "Köln"),
        Publisher("Beck", "München"),
        Publisher("Beck", ""),
        Publisher("X", "Ulm"),
        Publisher("Xy", "Ulm"),
    });

    struct ForPublisher {
        std::string publisher;
        std::optional<std::string> place;
    };
    // Scanning down from row 8 for a publisher that begins with the text, "Suhrkamp" first meets
    // row 4's "Suhrkamp Verlag", so Köln beats rows 1 to 3, and "Beck" meets row 6 before row 5,
    // so its empty place is the answer.
    const ForPublisher picked[] = {
        {"Suhrkamp", "Köln"},                       // begins with, first from the free row down
        {"Suhrkamp Verlag", "Köln"}, {"Beck", ""},  // an empty place is taken too
        {"suhrkamp", std::nullopt},  {"Verlag", std::nullopt},
        {"Hanser", std::nullopt},
    };
    for (const ForPublisher& c : picked) {
        EXPECT_EQ(PlaceForPublisher(state, c.publisher), c.place) << c.publisher;
    }

    struct OnEntering {
        std::string publisher;
        std::string place;
        std::optional<std::string> result;
    };
    // Here only an equal publisher counts, read upwards from row 1 and skipping empty places:
    // Suhrkamp passes row 1 and takes row 2's Berlin. A place input holding anything, even one
    // blank, gets no answer.
    const OnEntering entering[] = {
        {"Suhrkamp", "", "Berlin"},  // exact publisher, first with a place, from row 1 up
        {"Beck", "", "München"},
        {"Xy", "", "Ulm"},
        {"X", "", std::nullopt},  // one byte of publisher is not enough
        {"Suhrkamp", "Wien", std::nullopt},
        {"Suhrkamp", " ", std::nullopt},
        {"Suhrkamp Verl", "", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const OnEntering& c : entering) {
        EXPECT_EQ(PlaceOnEnteringPlaceInput(state, c.publisher, c.place), c.result)
            << c.publisher << " / \"" << c.place << "\"";
    }

    // Only the counted references are searched.
    state.ReferenceCount = 4;
    // Beck is only in rows 5 and 6, beyond the four counted, while Suhrkamp's Berlin in row 2
    // stays within them.
    EXPECT_EQ(PlaceOnEnteringPlaceInput(state, "Beck", ""), std::nullopt);
    EXPECT_EQ(PlaceOnEnteringPlaceInput(state, "Suhrkamp", ""), "Berlin");
}

TEST(InferredType, FollowsTheInputs) {
    using E = TypeEvent;
    struct Case {
        TypeEvent event;
        std::string type;
        std::string pages;
        std::string editors;
        std::string journal;
        std::string result;
    };
    // In the released cases the inputs matter by their byte lengths. Releasing the publisher input
    // gives Buch when the editors hold under two bytes, Sammelband with two or more and pages
    // under two, and Kapitel with both at two or more, which is why "ä" and "ü" make a Kapitel.
    // Typing a date turns Buch and Kapitel into Artikel but keeps Sammelband and Webseite.
    const Case cases[] = {
        {E::kDatumTyped, "Buch", "", "", "", "Artikel"},
        {E::kDatumTyped, "Kapitel", "", "", "", "Artikel"},
        {E::kDatumTyped, "Sammelband", "", "", "", "Sammelband"},
        {E::kDatumTyped, "Webseite", "", "", "", "Webseite"},
        {E::kSeitenTyped, "Buch", "", "", "", "Artikel"},
        {E::kSeitenTyped, "Kapitel", "", "", "", "Kapitel"},
        {E::kSeitenTyped, "Sammelband", "", "", "", "Sammelband"},
        {E::kHerausgeberTyped, "Artikel", "", "", "", "Kapitel"},
        {E::kHerausgeberTyped, "Buch", "", "", "", "Buch"},
        {E::kHerausgeberReleased, "Buch", "12", "ab", "", "Buch"},
        {E::kHerausgeberReleased, "Buch", "1", "abc", "", "Sammelband"},
        {E::kHerausgeberReleased, "Artikel", "12", "abc", "", "Kapitel"},
        {E::kZeitschriftReleased, "Buch", "", "", "ab", "Buch"},
        {E::kZeitschriftReleased, "Buch", "", "", "abc", "Artikel"},
        {E::kZeitschriftReleased, "Kapitel", "", "x", "abc", "Sammelband"},
        {E::kVerlagReleased, "Artikel", "", "", "", "Buch"},
        {E::kVerlagReleased, "Webseite", "12", "a", "", "Buch"},
        {E::kVerlagReleased, "Buch", "1", "ab", "", "Sammelband"},
        {E::kVerlagReleased, "Artikel", "12", "ab", "", "Kapitel"},
        // Lengths count bytes: one umlaut is two.
        {E::kVerlagReleased, "Buch", "ä", "ü", "", "Kapitel"},
        {E::kZeitschriftReleased, "Buch", "", "", "äb", "Artikel"},
    };
    for (const Case& c : cases) {
        // Only type, pages, editors and journal are set; every other input keeps what a default
        // TitleFormInputs holds.
        TitleFormInputs inputs;
        inputs[kInputTyp] = c.type;
        inputs[kInputSeiten] = c.pages;
        inputs[kInputHerausgeber] = c.editors;
        inputs[kInputZeitschrift] = c.journal;
        EXPECT_EQ(InferredType(c.event, inputs), c.result)
            << static_cast<int>(c.event) << " " << c.type << " pages \"" << c.pages
            << "\" editors \"" << c.editors << "\" journal \"" << c.journal << "\"";
    }
}

}  // namespace
}  // namespace tq
