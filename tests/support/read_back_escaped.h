#pragma once

#include <string>
#include <string_view>

#include "storage/stored_text_escape.h"

namespace tq::test {

// The readers' way through an escaped value: split into lines at CR LF, undo the escape line by
// line, and tell the last line of several apart when the end tag follows it directly.
inline std::string ReadBackLineByLine(const std::string& escaped, EndTag endTag) {
    std::string text;
    size_t start = 0;
    for (;;) {
        const size_t lineBreak = escaped.find("\r\n", start);
        const bool last = lineBreak == std::string::npos;
        const std::string_view line(escaped.data() + start,
                                    (last ? escaped.size() : lineBreak) - start);
        AppendUnescapedLine(text, line, last && start > 0 && endTag == EndTag::kDirectly);
        if (last) {
            return text;
        }
        text += "\r\n";
        start = lineBreak + 2;
    }
}

}  // namespace tq::test
