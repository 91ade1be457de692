#include "exchange/tagged_export_lines.h"

#include "exchange/person_list.h"

namespace tq {

void AppendTaggedLine(std::string& out, std::string_view tag, std::string_view value) {
    out.append(tag);
    out.append(OnOneLine(value));
    out.append("\r\n");
}

void AppendTaggedValue(std::string& out, std::string_view tag, std::string_view value) {
    if (!value.empty()) {
        AppendTaggedLine(out, tag, value);
    }
}

size_t AppendPersonLines(std::string& out, std::string_view tag, std::string_view list) {
    const std::vector<std::string_view> persons = PersonsOfList(list);
    for (const std::string_view person : persons) {
        AppendTaggedLine(out, tag, person);
    }
    return persons.size();
}

}  // namespace tq
