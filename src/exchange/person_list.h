#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/one_line.h"  // OnOneLine, which every exporter needs with the persons

namespace tq {

// The persons of an authors or editors list ("Kestrin, Harald A.; Ahn, Mira"), each trimmed, the
// empty ones left out. However long the list, no person is dropped.
std::vector<std::string_view> PersonsOfList(std::string_view list);

}  // namespace tq
