#include "notes/search_query.h"

#include <algorithm>

#include "storage/pascal_strings.h"
#include "storage/utf8.h"
#include "storage/words.h"

namespace tq {

namespace {

// How far past a "<", ">", blank or "-" the query is read.
constexpr size_t kWordWindow = 100;

// The lower-cased word after the first `sign`; the query keeps neither that word, anywhere in
// it, nor any `sign`.
std::string TakeYearBound(std::string& query, char sign) {
    const size_t at = query.find(sign);
    if (at == std::string::npos) {
        return {};
    }
    std::string word = Utf8Lower(FirstWord(std::string_view(query).substr(at + 1, kWordWindow)));
    if (!word.empty()) {
        query = ReplaceAll(query, word, " ");
    }
    std::replace(query.begin(), query.end(), sign, ' ');
    return word;
}

// Term k keeps its first word; the next term gets at most kWordWindow bytes after it.
void SplitIntoTerms(std::array<std::string, 5>& terms) {
    for (size_t k = 0; k + 1 < terms.size(); ++k) {
        const size_t blank = terms[k].find(' ');
        if (blank != std::string::npos) {
            terms[k + 1] = Trim(std::string_view(terms[k]).substr(blank + 1, kWordWindow));
            terms[k] = Trim(std::string_view(terms[k]).substr(0, blank));
        }
    }
    std::string& lastTerm = terms.back();
    lastTerm = Trim(std::string_view(lastTerm).substr(0, lastTerm.find(' ')));
}

// Terms 2 to 4 that begin with "-" name what a hit must not contain; a third one replaces the
// second. The term itself then repeats term 1.
void TakeExclusions(SearchQuery& query) {
    for (size_t k = 1; k <= 3; ++k) {
        std::string& term = query.terms[k];
        if (!term.starts_with('-')) {
            continue;
        }
        std::string& exclusion =
            query.exclusions[0].empty() ? query.exclusions[0] : query.exclusions[1];
        exclusion = term.substr(1, kWordWindow);
        term = query.terms[0];
    }
}

}  // namespace

SearchQuery ParseSearchQuery(std::string_view text) {
    SearchQuery query;
    std::string rest(text);
    query.upperYearBound = TakeYearBound(rest, '<');
    query.lowerYearBound = TakeYearBound(rest, '>');

    query.terms[0] = Trim(rest);
    SplitIntoTerms(query.terms);
    for (std::string& term : query.terms) {
        if (term.empty()) {
            term = query.terms[0];
        }
    }
    // Only now, so that terms repeating term 1 are trimmed after their copy as well.
    for (std::string& term : query.terms) {
        term = Trim(term);
        std::replace(term.begin(), term.end(), '_', ' ');
    }
    TakeExclusions(query);
    return query;
}

}  // namespace tq
