#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tq {

// How the compile orders its references by label and tells equal labels apart. The order of
// equal labels is the one an exchange sort leaves ("for each i, swap in every later smaller
// one"): it decides which reference gets which letter, so it must never change.

// The indices of `keys` in that order, found in n log n steps: entry k is the index of the key
// that the sort puts at place k.
std::vector<size_t> ExchangeSortOrder(const std::vector<std::string>& keys);

// The letters each label of a sorted list gets, place by place: walking the list, every later
// label equal to the current one (as lettered so far) gets "b", "c", ... appended in turn.
std::vector<std::string> RepeatLetterSuffixes(std::vector<std::string> sortedLabels);

// The letters of the k-th repeat (k from 1): "b" to "z", then "aa", "ab", ... "zz", "aaa", ...
std::string RepeatLetters(size_t k);

}  // namespace tq
