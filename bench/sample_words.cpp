/*
 * Splits a list at every '|' into views into the given text, with no copies. "a||b" gives "a", "",
 * "b", and an empty text gives one empty entry.
 */
#include "sample_words.h"

namespace tq::bench {

std::vector<std::string_view> SplitSampleList(std::string_view list) {
    std::vector<std::string_view> entries;
    size_t start = 0;
    for (;;) {
        const size_t bar = list.find('|', start);
        entries.push_back(list.substr(start, bar - start));
        if (bar == std::string_view::npos) {
            return entries;
        }
        start = bar + 1;
    }
}

}  // namespace tq::bench
