#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "notes/defined_search_text.h"
#include "notes/list_records.h"
#include "notes/search.h"
#include "notes/search_query.h"
#include "notes/search_text.h"
#include "storage/words.h"

namespace tq {
namespace {

using test::DefinedSearchText;
using test::kLastRow;
using test::ListedItems;

// The search compared with its definition: a row is a hit when its search text, written out as
// MakeSearchText makes it, holds every term and no exclusion, byte for byte.

constexpr int kRows = 24;

// Pieces that the lower-casing and cleaning change or that UTF-8 cuts could split, and a few
// plain ones so that terms recur.
// The Kelvin sign lower-cases to "k".
constexpr std::array<const char*, 24> kFragments = {
    "a", "b",  "A",  "B",  "ä",    "Ä",    "ß",    "-",  "\n",   "\r\n", "¤",      " ",
    " ", "ab", "Ab", "äb", "\xC3", "\x84", "\xA4", "\f", "\xC2", "K",    "\u212A", "abk",
};

class Random {
  public:
    explicit Random(unsigned seed) : engine_(seed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

    std::string Text(int most) {
        std::string text;
        for (int n = Below(most + 1); n > 0; --n) {
            text += kFragments[static_cast<size_t>(Below(kFragments.size()))];
        }
        return text;
    }

    // A cut of a search text, so that terms across the blank between the halves and across
    // fields come up; blanks written as the query writes them.
    std::string CutOf(const std::string& text) {
        if (text.empty()) {
            return "a";
        }
        const size_t from = static_cast<size_t>(Below(static_cast<int>(text.size())));
        std::string cut = text.substr(from, static_cast<size_t>(1 + Below(5)));
        for (char& c : cut) {
            c = c == ' ' ? '_' : c;
        }
        return cut;
    }

  private:
    std::mt19937 engine_;
};

// The search as it matched the whole search text.
bool PassesByDefinition(const SearchQuery& query, size_t shortestExclusion,
                        const std::string& searchText) {
    for (const std::string& term : query.terms) {
        if (term.empty() || searchText.find(term) == std::string::npos) {
            return false;
        }
    }
    for (const std::string& exclusion : query.exclusions) {
        if (!exclusion.empty() && exclusion.size() >= shortestExclusion &&
            searchText.find(exclusion) != std::string::npos) {
            return false;
        }
    }
    return true;
}

class SearchPropertyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // One row more than is filled: the search rebuilds the last row every time.
        state.AllocateTables(kRows + 1);
    }

    void FillRows() {
        for (int row = 1; row <= kRows; ++row) {
            test::PutNote(state, row,
                          {std::to_string(row), random.Text(3), "202401010000", random.Text(8)});
            RecordRow& reference = state.ReferenceTable.Row(row);
            for (int column = 1; column <= kReferenceColumns; ++column) {
                reference[static_cast<size_t>(column)] = random.Below(3) == 0 ? random.Text(2) : "";
            }
            reference[kRefId] = std::to_string(row);
            for (RecordTable* table : {&state.NoteTable, &state.ReferenceTable}) {
                table->Cell(row, kNoteSearchText).clear();
            }
        }
    }

    // Changes some rows as the program's writers do, and what their search texts are then: kept
    // whole through the change, appended to as a rename does, or built anew.
    void ChangeSomeRows(std::vector<std::string>& texts) {
        for (int row = 1; row <= kRows; ++row) {
            const bool isReference = random.Below(2) == 1;
            const int column =
                isReference ? 1 + random.Below(kReferenceColumns) : 2 + random.Below(2);
            if (column == kRefSearchText || column == kRefId || random.Below(3) != 0) {
                continue;
            }
            std::string& text = texts[static_cast<size_t>((isReference ? kRows : 0) + row - 1)];
            KeepSearchTextBeforeChange(state, isReference, row, column);
            (isReference ? state.ReferenceTable : state.NoteTable).Cell(row, column) =
                random.Text(4);
            const int after = random.Below(3);
            if (after == 0) {
                const std::string appended = random.Text(2);
                AppendToSearchText(state, isReference, row, appended);
                AppendLowerCleanFieldValue(text, appended);
            } else if (after == 1) {
                if (isReference) {
                    BuildReferenceSearchText(state, row);
                } else {
                    BuildNoteSearchText(state, row);
                }
                text = DefinedSearchText(state, isReference, row);
            }
        }
    }

    std::string Query(const std::vector<std::string>& texts) {
        std::string query;
        for (int n = 1 + random.Below(4); n > 0; --n) {
            if (!query.empty()) {
                query += ' ';
            }
            if (random.Below(4) == 0) {
                query += '-';
            }
            query +=
                random.Below(3) == 0
                    ? random.Text(2)
                    : random.CutOf(
                          texts[static_cast<size_t>(random.Below(static_cast<int>(texts.size())))]);
        }
        return query;
    }

    std::multiset<std::string> Found(const std::string& query) {
        SearchResultList(state, query, {});
        std::multiset<std::string> found;
        for (const std::string& item : ListedItems(state, 0, kLastRow)) {
            if (!item.empty()) {
                found.insert(item);
            }
        }
        return found;
    }

    ProgramState state;
    Random random{20261215};
};

TEST_F(SearchPropertyTest, FindsWhatTheWholeSearchTextHolds) {
    int hits = 0;
    for (int round = 0; round < 60; ++round) {
        FillRows();
        state.SearchIndexCursor = 0;
        Found("xx");  // builds every search text
        std::vector<std::string> texts;
        for (const bool isReference : {false, true}) {
            for (int row = 1; row <= kRows; ++row) {
                texts.push_back(DefinedSearchText(state, isReference, row));
            }
        }
        if (round % 2 == 1) {
            ChangeSomeRows(texts);
        }
        for (size_t k = 0; k < texts.size(); ++k) {
            const bool isReference = k >= kRows;
            const int row = static_cast<int>(k % kRows) + 1;
            ASSERT_EQ(SearchTextOf(state, isReference, row), texts[k]) << "round " << round;
        }
        for (int n = 0; n < 40; ++n) {
            const std::string query = Query(texts);
            if (query.size() <= 1) {
                continue;  // too short to search
            }
            const SearchQuery parsed = ParseSearchQuery(query);
            std::multiset<std::string> expected;
            for (int row = 1; row <= kRows; ++row) {
                if (PassesByDefinition(parsed, 3, texts[static_cast<size_t>(row - 1)])) {
                    expected.insert('N' + std::to_string(row));
                }
                if (PassesByDefinition(parsed, 2, texts[static_cast<size_t>(kRows + row - 1)])) {
                    expected.insert('L' + std::to_string(row));
                }
            }
            hits += static_cast<int>(expected.size());
            ASSERT_EQ(Found(query), expected) << "round " << round << ", query \"" << query << '"';
        }
    }
    // The queries are drawn from the texts, so most of them find something.
    EXPECT_GT(hits, 1000);
}

}  // namespace
}  // namespace tq
