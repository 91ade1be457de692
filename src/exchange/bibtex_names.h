#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tq {

// The persons of a raw BibTeX author or editor value as "Last, First; Last, First". Names are
// split at " and " outside braces. A name with a comma is already "Last, First" and stays; a name
// wholly in braces is a body's name and stays, without its braces; any other name's last word
// comes first ("Harald A. Kestrin" gives "Kestrin, Harald A."). A person that would make the list
// longer than `maxBytes` is left out with all that follow it, so no name is cut.
std::string BibTeXNameList(std::string_view rawValue, size_t maxBytes);

}  // namespace tq
