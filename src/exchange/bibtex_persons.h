#pragma once

#include <string>
#include <string_view>

namespace tq {

// The persons of an authors or editors list ("Wong Kee Song, Louis M.; Ahn, Mira") as a BibTeX
// name list, given names first, joined by " and ": "Louis M. {Wong Kee Song} and Mira Ahn". A
// surname (or a body's name) that BibTeX would split or read as a "von" part stands in braces,
// so BibTeX and biber take each person apart as it is stored. An open list ("...") keeps its
// first person only. The parts are already escaped with BibTeXValue.
std::string BibTeXPersons(std::string_view list);

}  // namespace tq
