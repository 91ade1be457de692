/*
 * Builds the CR LF lines of the tagged exchange formats in one output string. AppendTaggedLine is
 * the only function that writes, putting each value on one line with OnOneLine, and the other
 * functions decide which values, tags and lines reach it.
 */
#include "exchange/tagged_export_lines.h"

#include "exchange/person_list.h"

namespace tq {

namespace {

// What stands before each further line of a value of several lines.
constexpr std::string_view kContinuation = "      ";

}  // namespace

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

void AppendTaggedLines(std::string& out, std::string_view tag, std::string_view value) {
    if (value.empty()) {
        return;
    }
    // The first line always goes after the tag, even when empty (as for a value that starts with a
    // line break), so the tag is written once.
    bool first = true;
    while (true) {
        const size_t end = value.find_first_of("\r\n");
        const std::string_view line = value.substr(0, end);
        if (first) {
            AppendTaggedLine(out, tag, line);
            first = false;
        } else if (!line.empty()) {
            // An empty line could end the record for the reading program.
            AppendTaggedLine(out, kContinuation, line);
        }
        if (end == std::string_view::npos) {
            break;
        }
        // CR LF is one break, and a lone CR or LF is one too: for "a\r\nb" end is 1, three bytes
        // go and "b" is left.
        const bool crLf = value[end] == '\r' && end + 1 < value.size() && value[end + 1] == '\n';
        value.remove_prefix(end + (crLf ? 2 : 1));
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
