/*
 * Splits a list at each semicolon into trimmed views of the caller's string, leaving out empty
 * pieces.
 */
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
        // The views point into `list`, so the caller's text must outlive the returned vector.
        if (separator == std::string_view::npos) {
            return persons;
        }
        list.remove_prefix(separator + 1);
    }
}

}  // namespace tq
