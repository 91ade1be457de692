#pragma once

#include <vector>

namespace tq::bench {

// The middle value, or the mean of the two middle ones; 0 for none.
double Median(std::vector<double> values);
long long Median(std::vector<long long> values);

}  // namespace tq::bench
