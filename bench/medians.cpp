/*
 * Both Median overloads share one template that sorts its own copy of the values and takes the
 * middle one or the mean of the two middle ones.
 */
#include "medians.h"

#include <algorithm>
#include <utility>

namespace tq::bench {

namespace {

template <typename Value>
Value MedianOf(std::vector<Value> values) {
    if (values.empty()) {
        return Value{};
    }
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    // For long long the mean truncates: {1, 2} gives 1.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

double Median(std::vector<double> values) {
    return MedianOf(std::move(values));
}

long long Median(std::vector<long long> values) {
    return MedianOf(std::move(values));
}

}  // namespace tq::bench
