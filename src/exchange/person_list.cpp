#include "exchange/person_list.h"

#include "storage/pascal_strings.h"

namespace tq {

std::vector<std::string_view> PersonsOfList(std::string_view list) {
    std::vector<std::string_view> persons;
    while (true) {
        const size_t separator = list.find(';');
        const std::string_view person = TrimView(list.substr(0, separator));
        if (!person.empty()) {
            persons.push_back(person);
        }
        if (separator == std::string_view::npos) {
            return persons;
        }
        list.remove_prefix(separator + 1);
    }
}

std::string OnOneLine(std::string_view value) {
    std::string line;
    line.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\r' || c == '\n') {
            line.push_back(' ');
            if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') {
                ++i;
            }
        } else {
            line.push_back(c);
        }
    }
    return line;
}

}  // namespace tq
