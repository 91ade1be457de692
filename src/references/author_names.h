#pragma once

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

// The whole list with each person in `pattern` (the sample person "Kestrin, Harald A." written
// the wanted way), cut to the first person + `etAl` above 2 persons, or above 993 when `allNames`
// is "true". `lastFlipped` "true" writes the last person the other way round.
std::string FormatNameList(std::string_view names, std::string_view pattern,
                           std::string_view separator, std::string_view lastSeparator,
                           std::string_view lastFlipped, std::string_view etAl,
                           std::string_view allNames);

}  // namespace tq
