#include "notes/search_filter.h"

#include <algorithm>

#include "storage/substring_search.h"

namespace tq {

namespace {

bool AnyContains(const std::vector<std::string>& texts, std::string_view part) {
    return std::any_of(texts.begin(), texts.end(),
                       [part](const std::string& text) { return ContainsBytes(text, part); });
}

}  // namespace

SearchFilter::SearchFilter(const SearchQuery& query, size_t shortestExclusion) {
    std::vector<std::string> terms;
    for (const std::string& term : query.terms) {
        if (term.empty()) {
            emptyTerm_ = true;
        } else {
            terms.push_back(term);
        }
    }
    // A longer term is mostly the rarer one, so testing it first ends a failing row sooner; and a
    // term inside one already kept is found wherever that one is.
    std::stable_sort(terms.begin(), terms.end(), [](const std::string& a, const std::string& b) {
        return a.size() > b.size();
    });
    for (std::string& term : terms) {
        if (!AnyContains(required_, term)) {
            required_.push_back(std::move(term));
        }
    }
    for (const std::string& exclusion : query.exclusions) {
        if (!exclusion.empty() && exclusion.size() >= shortestExclusion &&
            std::find(excluded_.begin(), excluded_.end(), exclusion) == excluded_.end()) {
            excluded_.push_back(exclusion);
        }
    }
}

bool SearchFilter::Passes(std::string_view searchText) const {
    if (emptyTerm_) {
        return false;
    }
    for (const std::string& term : required_) {
        if (!ContainsBytes(searchText, term)) {
            return false;
        }
    }
    for (const std::string& exclusion : excluded_) {
        if (ContainsBytes(searchText, exclusion)) {
            return false;
        }
    }
    return true;
}

}  // namespace tq
