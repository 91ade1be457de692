#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "storage/substring_search.h"

namespace tq {
namespace {

struct ContainsCase {
    std::string haystack;
    std::string needle;
    bool expected;
};

// Haystacks and needles of three letters, one of them a UTF-8 lead byte, so that matches and
// near misses are frequent.
class RandomSearchText {
  public:
    explicit RandomSearchText(unsigned seed) : random_(seed) {}
    std::string Haystack() { return Text(std::uniform_int_distribution<size_t>(0, 90)(random_)); }
    std::string Needle() { return Text(std::uniform_int_distribution<size_t>(1, 6)(random_)); }
    size_t Position(size_t last) { return std::uniform_int_distribution<size_t>(0, last)(random_); }

  private:
    std::string Text(size_t size) {
        std::uniform_int_distribution<int> letter(0, 2);
        std::string s;
        for (size_t i = 0; i < size; ++i) {
            s += "ab\xC3"[letter(random_)];
        }
        return s;
    }

    std::mt19937 random_;
};

TEST(ContainsBytes, FindsNeedlesAtEveryKindOfPosition) {
    const std::string blocks(40, '.');
    const ContainsCase cases[] = {
        {"", "", false},
        {"abc", "", false},  // an empty needle occurs nowhere
        {"", "a", false},
        {"ab", "abc", false},
        {"a", "a", true},
        {"abc", "abc", true},
        {"xyabc", "abc", true},  // at the end of a haystack shorter than 16 bytes
        {"abcxy", "abc", true},
        {"abxbc", "abc", false},
        {"axc", "abc", false},  // first and last byte match, the middle does not
        {blocks.substr(0, 15) + "ab", "ab", true},
        {blocks.substr(0, 16) + "ab", "ab", true},
        {blocks.substr(0, 30) + "ab", "ab", true},  // the very end after whole blocks
        {blocks.substr(0, 31) + "ab", "ab", true},
        {blocks.substr(0, 32) + "ab", "ab", true},
        {blocks.substr(0, 33) + "a", "ab", false},  // cut one byte short
        {"ab" + blocks, "ab", true},
        {blocks + "Überprüfung" + blocks, "prü", true},
        {blocks + "pr\xC3\xBF", "pr\xC3\xBC", false},  // bytes above 127 compare exactly
        {blocks + std::string("a\0b", 3), std::string("a\0b", 3), true},
        {blocks + "eine Nadel, die länger ist als ein Block", "Nadel, die länger ist als", true},
        {blocks + "eine Nadel, die länger ist als ein Block", "Nadel, die kürzer ist als", false},
        {"x", "xx", false},
        {std::string(100, 'a'), std::string(17, 'a'), true},
        {std::string(100, 'a'), std::string(101, 'a'), false},
    };
    for (const auto& [haystack, needle, expected] : cases) {
        EXPECT_EQ(ContainsBytes(haystack, needle), expected)
            << '"' << haystack << "\" / \"" << needle << '"';
    }
}

// Every needle length at every position of haystacks around the block size, with decoys that
// share the needle's first and last byte.
TEST(ContainsBytes, AgreesWithFindAtEveryPositionAndLength) {
    for (size_t haystackSize = 0; haystackSize <= 70; ++haystackSize) {
        for (size_t needleSize = 1; needleSize <= 20 && needleSize <= haystackSize; ++needleSize) {
            std::string needle(needleSize, 'n');
            needle.front() = 'F';
            needle.back() = 'L';
            std::string decoys(haystackSize, '.');
            for (size_t at = 0; at + needleSize <= haystackSize; at += needleSize + 1) {
                decoys.replace(at, needleSize, needle);
                if (needleSize > 2) {
                    decoys[at + 1] = 'x';
                }
            }
            EXPECT_EQ(ContainsBytes(decoys, needle),
                      std::string_view(decoys).find(needle) != std::string_view::npos)
                << decoys << " / " << needle;
            for (size_t at = 0; at + needleSize <= haystackSize; ++at) {
                std::string haystack = decoys;
                haystack.replace(at, needleSize, needle);
                EXPECT_TRUE(ContainsBytes(haystack, needle)) << haystack << " / " << needle;
            }
        }
    }
}

TEST(ContainsBytes, AgreesWithFindOnRandomText) {
    RandomSearchText random(3102);
    for (int round = 0; round < 20000; ++round) {
        const std::string haystack = random.Haystack();
        const std::string needle = random.Needle();
        ASSERT_EQ(ContainsBytes(haystack, needle),
                  std::string_view(haystack).find(needle) != std::string_view::npos)
            << haystack << " / " << needle;
    }
}

constexpr size_t kNone = std::string_view::npos;

struct FindCase {
    std::string haystack;
    std::string needle;
    size_t from;
    size_t expected;
};

TEST(FindBytes, ReturnsTheFirstPositionAtOrAfterFrom) {
    const std::string blocks(40, '.');
    const FindCase cases[] = {
        {"", "", 0, kNone},
        {"abc", "", 0, kNone},  // an empty needle occurs nowhere
        {"abc", "", 1, kNone},
        {"abc", "a", 0, 0},
        {"abc", "c", 0, 2},
        {"abc", "c", 2, 2},
        {"abc", "a", 1, kNone},
        {"abc", "c", 3, kNone},  // `from` at the end
        {"abc", "a", 4, kNone},  // `from` past the end
        {"abc", "a", kNone, kNone},
        {"abc", "abc", 0, 0},
        {"abc", "abc", 1, kNone},
        {"ab", "abc", 0, kNone},
        {"abcabc", "abc", 1, 3},
        {"aaaa", "aa", 1, 1},  // overlapping occurrences
        {"axcabc", "abc", 0, 3},
        {blocks + "ab" + blocks + "ab", "ab", 0, 40},
        {blocks + "ab" + blocks + "ab", "ab", 41, 82},
        {blocks + "ab" + blocks + "ab", "ab", 82, 82},
        {blocks + "ab" + blocks + "ab", "ab", 83, kNone},
        {blocks + "note://12_ note://1_", "note://1", 0, 40},
        {blocks + "note://12_ note://1_", "note://1", 41, 51},
        {blocks + "Überprüfung", "prü", 0, 45},
    };
    for (const auto& [haystack, needle, from, expected] : cases) {
        EXPECT_EQ(FindBytes(haystack, needle, from), expected)
            << '"' << haystack << "\" / \"" << needle << "\" from " << from;
    }
}

// A needle alone in haystacks around the block size, at every position: found there, from every
// start up to it, and nowhere after it.
TEST(FindBytes, FindsTheNeedleAtEveryPositionAroundTheBlockEdges) {
    for (size_t haystackSize = 1; haystackSize <= 50; ++haystackSize) {
        for (size_t needleSize = 1; needleSize <= 18 && needleSize <= haystackSize; ++needleSize) {
            std::string needle(needleSize, 'n');
            needle.front() = 'F';
            needle.back() = needleSize == 1 ? 'F' : 'L';
            for (size_t at = 0; at + needleSize <= haystackSize; ++at) {
                std::string haystack(haystackSize, '.');
                haystack.replace(at, needleSize, needle);
                for (size_t from = 0; from <= at; ++from) {
                    ASSERT_EQ(FindBytes(haystack, needle, from), at)
                        << haystack << " / " << needle << " from " << from;
                }
                for (size_t from = at + 1; from <= haystackSize + 1; ++from) {
                    ASSERT_EQ(FindBytes(haystack, needle, from), kNone)
                        << haystack << " / " << needle << " from " << from;
                }
            }
        }
    }
}

TEST(FindBytes, AgreesWithFindOnRandomText) {
    RandomSearchText random(1844);
    for (int round = 0; round < 20000; ++round) {
        const std::string haystack = random.Haystack();
        const std::string needle = random.Needle();
        const size_t from = random.Position(haystack.size() + 2);
        ASSERT_EQ(FindBytes(haystack, needle, from), std::string_view(haystack).find(needle, from))
            << haystack << " / " << needle << " from " << from;
    }
}

// A lower-case letter of the needle matches itself and its capital; bytes whose bit 0x20 alone
// differs but that are no letters ("@" and "`", "[" and "{"), and capitals in the needle, match
// only themselves. Random text of such bytes, around the block size, against a plain definition.
TEST(ContainsAsciiFolded, MatchesLettersInBothCasesAndEverythingElseExactly) {
    std::mt19937 random(2203);
    const std::string_view alphabet = "aAbB@`[{\xC3\xE3";
    const auto text = [&](size_t most, size_t least) {
        std::string s(std::uniform_int_distribution<size_t>(least, most)(random), ' ');
        for (char& c : s) {
            c = alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(random)];
        }
        return s;
    };
    const auto matches = [](char inText, char inNeedle) {
        return inText == inNeedle ||
               (inNeedle >= 'a' && inNeedle <= 'z' && inText == inNeedle - 32);
    };
    for (int round = 0; round < 20000; ++round) {
        const std::string haystack = text(60, 0);
        const std::string needle = text(5, 1);
        bool expected = false;
        for (size_t at = 0; at + needle.size() <= haystack.size() && !expected; ++at) {
            expected = std::equal(needle.begin(), needle.end(), haystack.begin() + at,
                                  [&](char n, char h) { return matches(h, n); });
        }
        ASSERT_EQ(ContainsAsciiFolded(haystack, needle), expected) << haystack << " / " << needle;
    }
    EXPECT_FALSE(ContainsAsciiFolded("abc", ""));
}

}  // namespace
}  // namespace tq
