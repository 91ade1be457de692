#pragma once

#include <string_view>

#include "storage/program_state.h"

namespace tq {

struct SearchListOptions {
    bool onlyStarred = false;   // "nur *"
    bool alphabetical = false;  // "A-Z"
};

// The search: completes the search texts, fills ResultList with the hits of `query` and sorts
// them. Returns r, one past the last filled row (row 0 is the empty row the sort places), or 0
// when the query is too short to search and nothing changed.
int SearchResultList(ProgramState& state, std::string_view query, const SearchListOptions& options);

}  // namespace tq
