#pragma once

#include <string_view>
#include <type_traits>

namespace tq {

// Calls `visit` with each line of the text, without its line end. CR, LF and CR LF each end a
// line, since pasted records come from every platform; the empty rest after a final line end is
// no line. A `visit` that answers false stops the walk, so a reader that has what it needs does
// not scan the rest of a long text.
template <typename Visit>
void ForEachImportLine(std::string_view text, Visit&& visit) {
    const auto goOn = [&visit](std::string_view line) {
        if constexpr (std::is_same_v<std::invoke_result_t<Visit&, std::string_view>, bool>) {
            return visit(line);
        } else {
            visit(line);
            return true;
        }
    };
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            goOn(text.substr(start));
            return;
        }
        if (!goOn(text.substr(start, end - start))) {
            return;
        }
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
}

}  // namespace tq
