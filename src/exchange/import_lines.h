#pragma once

#include <string_view>

namespace tq {

// Calls `visit` with each line of the text, without its line end. CR, LF and CR LF each end a
// line, since pasted records come from every platform; the empty rest after a final line end is
// no line.
template <typename Visit>
void ForEachImportLine(std::string_view text, Visit&& visit) {
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            visit(text.substr(start));
            return;
        }
        visit(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
}

}  // namespace tq
