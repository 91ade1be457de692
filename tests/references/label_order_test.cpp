// The order of equal labels and their letters, against the plain exchange sort and letter pass
// the compile has always used, on generated labels full of ties.

#include "references/label_order.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tq {
namespace {

std::vector<size_t> PlainExchangeSortOrder(std::vector<std::string> keys) {
    std::vector<size_t> order(keys.size());
    std::iota(order.begin(), order.end(), size_t{0});
    for (size_t i = 0; i < keys.size(); ++i) {
        for (size_t j = i + 1; j < keys.size(); ++j) {
            if (keys[j] < keys[i]) {
                std::swap(keys[i], keys[j]);
                std::swap(order[i], order[j]);
            }
        }
    }
    return order;
}

std::vector<std::string> PlainRepeatLetterSuffixes(std::vector<std::string> labels) {
    std::vector<std::string> suffixes(labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        size_t repeats = 0;
        for (size_t j = i + 1; j < labels.size(); ++j) {
            if (labels[j] == labels[i]) {
                const std::string letters = RepeatLetters(++repeats);
                labels[j] += letters;
                suffixes[j] += letters;
            }
        }
    }
    return suffixes;
}

// Labels drawn from a few, some of which look like others with letters already appended.
std::vector<std::string> TiedLabels(std::mt19937& random, size_t count) {
    static const std::vector<std::string> kPool = {"K 1970", "K 1970b", "K 1970c",  "A 1990",
                                                   "[3]",    "[12]",    "K 1970bb", "Z"};
    const size_t kinds = 1 + random() % kPool.size();
    std::vector<std::string> labels;
    for (size_t i = 0; i < count; ++i) {
        labels.push_back(kPool[random() % kinds]);
    }
    return labels;
}

TEST(LabelOrder, EqualLabelsKeepTheExchangeSortsOrderAndLetters) {
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        const std::vector<std::string> labels = TiedLabels(random, random() % 80);
        const std::vector<size_t> order = ExchangeSortOrder(labels);
        ASSERT_EQ(order, PlainExchangeSortOrder(labels)) << "round " << round;
        std::vector<std::string> sorted;
        for (const size_t index : order) {
            sorted.push_back(labels[index]);
        }
        ASSERT_EQ(RepeatLetterSuffixes(sorted), PlainRepeatLetterSuffixes(sorted))
            << "round " << round;
    }
}

}  // namespace
}  // namespace tq
