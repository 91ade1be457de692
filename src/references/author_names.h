#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storage/record_table.h"

namespace tq {

// A name list is a reference's authors or editors: persons separated by ';', each written as
// surname, comma and given names ("Kestrin, Harald A."). "..." anywhere marks an open list.

// The short first-author label that lists, links and citation marks show ("Kestrin",
// "Kestrin/Bolt", "Kestrin et al.", "o.V."), with the umlauts transliterated.
std::string MakeFirstAuthorLabel(std::string_view authors);
std::string MakeFirstAuthorLabel(const RecordTable& references, int row);

// 1 + the number of ';', or 1000 for an open list.
int CountAuthors(std::string_view names);

// Of the first person of the list.
std::string Surname(std::string_view names);
std::string GivenNames(std::string_view names);
std::string InitialsDotSpace(std::string_view names);  // "H. A. "
std::string InitialsDot(std::string_view names);       // "H.A."
std::string InitialsPlain(std::string_view names);     // "HA"

// How a list writes each person. A citation style stores it as the sample person
// "Kestrin, Harald A." written the wanted way, shown here after each name.
enum class NamePattern {
    kSurname,                     // "Kestrin"
    kSurnameCommaGivenNames,      // "Kestrin, Harald A."
    kGivenNamesSurname,           // "Harald A. Kestrin"
    kSurnameGivenNames,           // "Kestrin Harald A"
    kSurnameCommaSpacedInitials,  // "Kestrin, H. A."
    kSpacedInitialsSurname,       // "H. A. Kestrin"
    kSurnameCommaInitials,        // "Kestrin, H.A."
    kInitialsSurname,             // "H.A. Kestrin"
    kSurnameCommaBareInitials,    // "Kestrin, HA"
    kSurnameBareInitials,         // "Kestrin HA"
    kBareInitialsSurname,         // "HA Kestrin"
};
// The pattern of a stored sample, compared exactly; none for any other text.
std::optional<NamePattern> NamePatternOf(std::string_view sample);

// The whole list with each person in `pattern`, cut to the first person + `etAl` above 2 persons,
// or above 993 with `allNames`. `lastFlipped` writes the last person the other way round. Without
// a pattern no person is written, and then no separators either.
std::string FormatNameList(std::string_view names, std::optional<NamePattern> pattern,
                           std::string_view separator, std::string_view lastSeparator,
                           bool lastFlipped, std::string_view etAl, bool allNames);

}  // namespace tq
