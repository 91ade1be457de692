#include "references/citation_mark.h"

#include <algorithm>

#include "storage/pascal_strings.h"
#include "storage/words.h"

namespace tq {

std::string MarkTextToId(std::string_view text) {
    std::string mark(text);
    if (mark.find("=]") == std::string::npos) {
        mark += "=]";
    }
    std::replace_if(
        mark.begin(), mark.end(), [](char c) { return c == '-' || c == '#'; }, ' ');
    // The appended "=]" keeps an empty text from counting as the digits "0".
    return Trim(DigitsOnly(FirstWord(mark)));
}

}  // namespace tq
