#pragma once

#include <random>
#include <string>
#include <string_view>

namespace tq::test {

// A text of up to `longest` bytes drawn from `letters`: with few letters, near misses of what a
// scan looks for abound.
inline std::string RandomLetters(std::mt19937& random, std::string_view letters, int longest) {
    std::uniform_int_distribution<size_t> letter(0, letters.size() - 1);
    std::uniform_int_distribution<int> length(0, longest);
    std::string text;
    for (int i = length(random); i > 0; --i) {
        text += letters[letter(random)];
    }
    return text;
}

}  // namespace tq::test
