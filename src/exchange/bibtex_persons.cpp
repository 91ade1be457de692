#include "exchange/bibtex_persons.h"

#include <algorithm>

#include "exchange/bibtex_value_escape.h"
#include "exchange/person_list.h"
#include "references/author_names.h"
#include "storage/pascal_strings.h"

namespace tq {

namespace {

constexpr std::string_view kOpenList = "...";

bool StartsLowercase(std::string_view word) {
    return !word.empty() && word.front() >= 'a' && word.front() <= 'z';
}

// Whether BibTeX would not keep this name in one piece: a blank, a tie or a separator splits it,
// braces and commands change how it is counted, and a word in lower case starts a "von" part.
bool NeedsBraces(std::string_view name) {
    if (name.find_first_of(" ,~{}\\&$%#^_") != std::string_view::npos) {
        return true;
    }
    return StartsLowercase(name);
}

// Given names: several words are right, but a comma or a word in lower case would move a part
// into the surname or a "von" part.
bool GivenNeedsBraces(std::string_view given) {
    if (given.find_first_of(",{}\\") != std::string_view::npos) {
        return true;
    }
    size_t start = 0;
    while (start < given.size()) {
        const size_t blank = std::min(given.find(' ', start), given.size());
        if (StartsLowercase(given.substr(start, blank - start))) {
            return true;
        }
        start = blank + 1;
    }
    return false;
}

// A name as the list stores it: "_" keeps words together there.
std::string Cleaned(std::string_view stored) {
    return Trim(ReplaceAll(stored, "_", " "));
}

std::string Escaped(const std::string& name, bool braced) {
    const std::string value = BibTeXValue(name);
    return braced && !value.empty() ? "{" + value + "}" : value;
}

std::string Person(std::string_view person) {
    if (person.find(',') == std::string_view::npos) {
        const std::string body = Cleaned(person);
        return Escaped(body, NeedsBraces(body));
    }
    const std::string surname = Cleaned(Surname(person));
    const std::string given = Cleaned(GivenNames(person));
    const std::string family = Escaped(surname, NeedsBraces(surname));
    return given.empty() ? family : Escaped(given, GivenNeedsBraces(given)) + " " + family;
}

}  // namespace

std::string BibTeXPersons(std::string_view list) {
    if (const size_t open = list.find(kOpenList); open != std::string_view::npos) {
        list = list.substr(0, std::min(list.find(';'), open));
    }
    std::string joined;
    for (const std::string_view person : PersonsOfList(list)) {
        const std::string written = Person(person);
        if (written.empty()) {
            continue;
        }
        if (!joined.empty()) {
            joined += " and ";
        }
        joined += written;
    }
    return joined;
}

}  // namespace tq
