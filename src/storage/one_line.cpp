/*
 * Puts a value on one line by turning each CR, LF or CR LF pair into one blank: "a\r\nb" gives "a
 * b", "a\n\rb" gives "a  b".
 */
#include "storage/one_line.h"

namespace tq {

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
