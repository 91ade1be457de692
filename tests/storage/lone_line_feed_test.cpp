#include "storage/lone_line_feed.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/random_letters.h"

namespace tq {
namespace {

// The plain definition: the first line feed without a carriage return right before it.
size_t FirstLoneLineFeedOneByOne(std::string_view bytes) {
    for (size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] == '\n' && (at == 0 || bytes[at - 1] != '\r')) {
            return at;
        }
    }
    return std::string_view::npos;
}

TEST(FirstLoneLineFeed, FindsTheFirstLineFeedWithoutACarriageReturnBeforeIt) {
    EXPECT_EQ(FirstLoneLineFeed(""), std::string_view::npos);
    EXPECT_EQ(FirstLoneLineFeed("\n"), 0U);
    EXPECT_EQ(FirstLoneLineFeed("a\r\nb\r\n"), std::string_view::npos);
    EXPECT_EQ(FirstLoneLineFeed("\r\n\r\n\n"), 4U);
    // A carriage return in the block before the line feed's, and a line feed as a block's first
    // byte.
    EXPECT_EQ(FirstLoneLineFeed(std::string(16, 'x') + "\r\n" + std::string(14, 'y') + "\n"), 32U);
    EXPECT_EQ(FirstLoneLineFeed(std::string(16, 'x') + "\n"), 16U);
    // Only the bytes given count: a carriage return before them is not seen.
    const std::string text = "ab\r\ncd";
    EXPECT_EQ(FirstLoneLineFeed(std::string_view(text).substr(3)), 0U);

    std::mt19937 random(41);
    for (int i = 0; i < 20000; ++i) {
        const std::string bytes = test::RandomLetters(random, "a\r\n\r\r\n", 80);
        ASSERT_EQ(FirstLoneLineFeed(bytes), FirstLoneLineFeedOneByOne(bytes)) << i;
    }
}

}  // namespace
}  // namespace tq
