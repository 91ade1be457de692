/*
 * Parses name lists of the form "Surname, Given; Surname, Given" and writes them as a short
 * first-author label, an author count, the first person's parts and initials, or a whole list in
 * one of eleven patterns. A style stores its pattern as a sample text, which NamePatternOf maps
 * back through a table. FormatNameList then writes each person with FormsOf, built from Surname,
 * GivenNames and Initials, and moves through the list by cutting after each ';'.
 */
#include "references/author_names.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "storage/pascal_strings.h"
#include "storage/program_state.h"
#include "storage/umlauts.h"
#include "storage/utf8.h"

namespace tq {

namespace {

// An open list counts as kOpenListCount persons, which is above both cut limits of FormatNameList
// (2 and 993), so it is always cut to its first person plus the et-al text.
constexpr std::string_view kOpenList = "...";
// Labels longer than kLabelLimit bytes are cut to at most kLabelCut bytes plus "...".
constexpr size_t kLabelLimit = 20;
constexpr size_t kLabelCut = 18;
constexpr int kOpenListCount = 1000;

std::string_view Before(std::string_view s, char c) {
    const size_t found = s.find(c);
    return found == std::string_view::npos ? s : s.substr(0, found);
}

// The text after the first c, empty when there is none.
std::string_view After(std::string_view s, char c) {
    const size_t found = s.find(c);
    return found == std::string_view::npos ? std::string_view() : s.substr(found + 1);
}

// Gives the byte length of the UTF-8 character at the front, and s must not be empty. A stray
// continuation byte counts as 1, and the length is clamped so that a sequence cut off at the end
// reads no further.
size_t Utf8CharLength(std::string_view s) {
    const auto lead = static_cast<unsigned char>(s.front());
    size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    length = std::min(length, s.size());
    // A broken sequence gives up its lead byte alone rather than swallowing the next letters.
    for (size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}

enum class InitialsKind { kDotSpace, kDot, kPlain };

// Walks the given names word by word: each word gives its first character, the rest starts
// after the next blank. A doubled blank makes a word that begins with a blank.
std::string Initials(std::string_view names, InitialsKind kind) {
    const std::string given = GivenNames(names);
    std::string_view rest = given;
    std::string result;
    while (!rest.empty()) {
        const std::string_view initial = rest.substr(0, Utf8CharLength(rest));
        if (kind == InitialsKind::kPlain) {
            result += initial;
        } else if (initial != " ") {
            result += initial;
            result += kind == InitialsKind::kDot ? "." : ". ";
        }
        const size_t blank = rest.find(' ');
        if (blank == std::string_view::npos) {
            break;
        }
        rest = rest.substr(blank + 1);
    }
    return result;
}

// Each sample is the person "Kestrin, Harald A." written in one pattern, and NamePatternOf matches
// a stored option against these texts exactly.
constexpr std::pair<std::string_view, NamePattern> kPatternSamples[] = {
    {"Kestrin", NamePattern::kSurname},
    {"Kestrin, Harald A.", NamePattern::kSurnameCommaGivenNames},
    {"Harald A. Kestrin", NamePattern::kGivenNamesSurname},
    {"Kestrin Harald A", NamePattern::kSurnameGivenNames},
    {"Kestrin, H. A.", NamePattern::kSurnameCommaSpacedInitials},
    {"H. A. Kestrin", NamePattern::kSpacedInitialsSurname},
    {"Kestrin, H.A.", NamePattern::kSurnameCommaInitials},
    {"H.A. Kestrin", NamePattern::kInitialsSurname},
    {"Kestrin, HA", NamePattern::kSurnameCommaBareInitials},
    {"Kestrin HA", NamePattern::kSurnameBareInitials},
    {"HA Kestrin", NamePattern::kBareInitialsSurname},
};

// How one pattern writes a person, the normal way and flipped.
struct PersonForms {
    std::string normal;
    std::string flipped;
};

// Surname takes the text up to the first comma and the given names stop at the first ';', so names
// may be the rest of a list that starts at any person.
PersonForms FormsOf(NamePattern pattern, std::string_view names) {
    const std::string s = Surname(names);
    switch (pattern) {
        case NamePattern::kSurname:
            return {s, s};
        case NamePattern::kSurnameCommaGivenNames: {
            const std::string g = GivenNames(names);
            return {s + ", " + g, g + " " + s};
        }
        case NamePattern::kGivenNamesSurname: {
            const std::string g = GivenNames(names);
            return {g + " " + s, s + ", " + g};
        }
        case NamePattern::kSurnameGivenNames: {
            const std::string g = GivenNames(names);
            return {s + " " + g, g + " " + s};
        }
        case NamePattern::kSurnameCommaSpacedInitials: {
            // The blank that ends the initials goes, or the one after the comma without them.
            std::string normal = s + ", " + InitialsDotSpace(names);
            normal.pop_back();
            return {normal, InitialsDotSpace(names) + s};
        }
        case NamePattern::kSpacedInitialsSurname: {
            const std::string i = InitialsDotSpace(names);
            return {i + s, s + ", " + i};
        }
        case NamePattern::kSurnameCommaInitials: {
            const std::string i = InitialsDot(names);
            return {s + ", " + i, i + " " + s};
        }
        case NamePattern::kInitialsSurname: {
            const std::string i = InitialsDot(names);
            return {i + " " + s, s + ", " + i};
        }
        case NamePattern::kSurnameCommaBareInitials: {
            const std::string i = InitialsPlain(names);
            return {s + ", " + i, i + " " + s};
        }
        case NamePattern::kSurnameBareInitials: {
            const std::string i = InitialsPlain(names);
            return {s + " " + i, i + " " + s};
        }
        case NamePattern::kBareInitialsSurname: {
            const std::string i = InitialsPlain(names);
            return {i + " " + s, s + " " + i};
        }
    }
    return {s, s};
}

}  // namespace

// Takes the first person's text before its comma. When exactly one ';' follows, it adds '/' and
// the second person's surname; when more follow, it adds " et al.". For "Kestrin, H.; Bolt, A."
// the rest " Bolt, A." holds no ';', giving "Kestrin/Bolt", and an empty list gives "o.V.".
std::string MakeFirstAuthorLabel(std::string_view authors) {
    const std::string_view rest = After(authors, ';');
    std::string label(Before(authors, ','));
    if (!rest.empty()) {
        if (rest.find(';') != std::string_view::npos) {
            label += " et al.";
        } else {
            label += '/';
            label += TrimView(Before(rest, ','));
        }
    }
    if (label.empty()) {
        label = "o.V.";
    }
    if (label.size() > kLabelLimit) {
        // Cut at a character's start, so no half letter reaches a list or a file.
        label = std::string(Utf8SafePrefix(label, kLabelCut)) + "...";
    }
    return TransliterateUmlauts(Trim(label));
}

std::string MakeFirstAuthorLabel(const RecordTable& references, int row) {
    return MakeFirstAuthorLabel(references.Cell(row, kRefAuthors));
}

int CountAuthors(std::string_view names) {
    if (names.find(kOpenList) != std::string_view::npos) {
        return kOpenListCount;
    }
    return 1 + static_cast<int>(std::count(names.begin(), names.end(), ';'));
}

// Removes one leading blank, then keeps the text before the first comma, dropping one trailing
// blank and any leading blanks left. For example, " Bolt , A." gives "Bolt".
std::string Surname(std::string_view names) {
    if (!names.empty() && names.front() == ' ') {
        names.remove_prefix(1);
    }
    std::string_view surname = Before(names, ',');
    if (!surname.empty() && surname.back() == ' ') {
        surname.remove_suffix(1);
    }
    while (!surname.empty() && surname.front() == ' ') {
        surname.remove_prefix(1);
    }
    return std::string(surname);
}

// Only the first person counts, and a person with no comma has no given names. One blank after the
// comma is removed, while trailing blanks stay.
std::string GivenNames(std::string_view names) {
    const std::string_view person = Before(names, ';');
    if (person.find(',') == std::string_view::npos) {
        return {};
    }
    std::string_view given = After(person, ',');
    if (!given.empty() && given.front() == ' ') {
        given.remove_prefix(1);
    }
    return std::string(given);
}

std::string InitialsDotSpace(std::string_view names) {
    return Initials(names, InitialsKind::kDotSpace);
}

std::string InitialsDot(std::string_view names) {
    return Initials(names, InitialsKind::kDot);
}

std::string InitialsPlain(std::string_view names) {
    return Initials(names, InitialsKind::kPlain);
}

std::optional<NamePattern> NamePatternOf(std::string_view sample) {
    for (const auto& [text, pattern] : kPatternSamples) {
        if (text == sample) {
            return pattern;
        }
    }
    return std::nullopt;
}

std::string FormatNameList(std::string_view names, std::optional<NamePattern> pattern,
                           std::string_view separator, std::string_view lastSeparator,
                           bool lastFlipped, std::string_view etAl, bool allNames) {
    // Lists with more persons than this limit, counted by CountAuthors, are cut.
    const int limit = allNames ? 993 : 2;
    // A list with no comma holds no surname and given names to arrange, so it comes back as it
    // stands with underscores turned to blanks, without pattern or et-al text.
    if (names.find(',') == std::string_view::npos) {
        return ReplaceAll(names, "_", " ");
    }
    const int total = CountAuthors(names);
    const bool cut = total > limit;
    const std::string_view cutText = cut ? etAl : std::string_view();
    if (!pattern) {
        // A pattern nobody knows writes no person, and then no separators either.
        return std::string(cutText);
    }
    int n = total;
    if (cut) {
        n = 1;
        if (names.find(';') != std::string_view::npos) {
            names = Before(names, ';');
        } else {
            // An open list of one person ("Kestrin, H. ..."): the person is what stands before
            // the dots, and the et-al text follows.
            names = TrimView(names.substr(0, names.find(kOpenList)));
        }
    }
    std::string result = FormsOf(*pattern, names).normal;
    names = After(names, ';');
    // Persons 2 to n-1 take the separator, and the last one is written below with the last
    // separator. Three persons in kSurname, with separator ", " and last separator " & ", give
    // "Kestrin, Bolt & Marr" when allNames keeps them uncut.
    for (int person = 2; person <= n - 1; ++person) {
        result += separator;
        result += FormsOf(*pattern, names).normal;
        names = After(names, ';');
    }
    // The last person needs a written first person and a remaining list. With n of 2 the loop
    // above does not run, and this step writes the second person.
    if (!result.empty() && !names.empty() && n > 1) {
        const PersonForms last = FormsOf(*pattern, names);
        result += lastSeparator;
        result += lastFlipped ? last.flipped : last.normal;
    }
    // Initials split the given names only at blanks, so a name joined by '_' gives one initial.
    // Only the finished text shows underscores as blanks.
    std::replace(result.begin(), result.end(), '_', ' ');
    result += cutText;
    return result;
}

}  // namespace tq
