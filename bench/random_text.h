#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tq::bench {

// Seeded random choices and German-looking texts: with the same seed and standard library, every
// run produces the same sequence.
class RandomText {
  public:
    explicit RandomText(std::uint32_t seed);

    // A whole number from `low` to `high`, both included.
    int Between(int low, int high);
    // A number from 0 up to, not including, 1.
    double Fraction();
    // An entry of a list split by SplitSampleList.
    std::string_view Pick(const std::vector<std::string_view>& list);

    // `count` words separated by blanks, the first one capitalised.
    std::string Words(int count);
    // Sentences until the next word would make the text longer than `maxBytes`; now and then a
    // sentence begins a new paragraph after CR LF, or after an empty line.
    std::string Text(size_t maxBytes);
    // `count` sentences, one per line, joined by CR LF.
    std::string Lines(int count);
    // A random minute within the given years as "yyyyMMddHHmm" (days 1 to 28 only).
    std::string Stamp(int firstYear, int lastYear);

  private:
    // False when the sentence had to stop early because the next word would pass `maxBytes`.
    bool AppendSentence(std::string& out, size_t maxBytes);
    // Mostly a blank; sometimes CR LF, and now and then an empty line between paragraphs.
    std::string_view SentenceSeparator();

    std::mt19937 engine_;
    std::vector<std::string_view> words_;
};

}  // namespace tq::bench
