#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "notes/search_query.h"

namespace tq {

// The tests of a search text for one kind of record, worked out once per search: every distinct
// term is looked for once, a term that a longer term contains not at all. An empty term is
// contained nowhere and an empty exclusion excludes nothing.
class SearchFilter {
  public:
    // Exclusions shorter than `shortestExclusion` bytes do not count.
    SearchFilter(const SearchQuery& query, size_t shortestExclusion);

    // Holds every term and no exclusion; stops at the first test that fails.
    bool Passes(std::string_view searchText) const;

  private:
    bool emptyTerm_ = false;
    std::vector<std::string> required_;  // longest first
    std::vector<std::string> excluded_;
};

}  // namespace tq
