#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "notes/search_query.h"
#include "notes/search_text.h"

namespace tq {

// The tests of a search text for one kind of record, worked out once per search: every distinct
// term is looked for once, a term that a longer term contains not at all. An empty term is
// contained nowhere and an empty exclusion excludes nothing.
class SearchFilter {
  public:
    // Exclusions shorter than `shortestExclusion` bytes do not count.
    SearchFilter(const SearchQuery& query, size_t shortestExclusion);

    // Holds every term and no exclusion; stops at the first test that fails.
    bool Passes(const RowSearchText& searchText) const;
    bool Passes(std::string_view searchText) const {
        return Passes(RowSearchText::Whole(searchText));
    }

    // Where in a split search text a term can occur, worked out from the term alone.
    struct Term {
        explicit Term(std::string bytes);
        std::string bytes;
        bool inLowerHalf;      // it may be in the lower-cased half
        bool onlyInStored;     // it may be in the stored half without being in the other
        bool acrossTheBlank;   // it may span the blank between the halves
        std::string asciiRun;  // its longest run of ASCII but blanks

        // Whether `first` followed by `second` occurs in the term.
        bool HasPair(char first, char second) const {
            return pairs_.test(PairIndex(first, second));
        }

      private:
        static size_t PairIndex(char first, char second) {
            return static_cast<unsigned char>(first) * 256U + static_cast<unsigned char>(second);
        }
        std::bitset<256 * 256> pairs_;
    };

  private:
    class TestedText;
    static bool Contains(TestedText& tested, const Term& term);
    static bool LowerHalfContains(TestedText& tested, const Term& term);

    bool emptyTerm_ = false;
    std::vector<Term> required_;  // longest first
    std::vector<Term> excluded_;
};

}  // namespace tq
