/*
 * Counts rows that hold given strings using plain memmem, as baselines for the search.
 * CountRowsHolding checks one column of every row number in both tables. CountRowsHoldingAll reads
 * each used row's search text through the search's own SearchTextPieces and ReadSearchText, and
 * matches each term against either the lower-cased half from LowerCasedHalves or the stored cells.
 * HalvesOf builds the halves once, indexed by row number, so they must come from the same state.
 */
#include "memmem_scan.h"

#include <string.h>

#include <algorithm>
#include <string>

#include "notes/search_text.h"

namespace tq::bench {

namespace {

bool Holds(std::string_view text, std::string_view needle) {
    return memmem(text.data(), text.size(), needle.data(), needle.size()) != nullptr;
}

bool HasCapital(std::string_view term) {
    return std::any_of(term.begin(), term.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// A row held whole is searched as it is, whatever the case. HasCapital looks only at ASCII A–Z, so
// a term whose capitals are all non-ASCII is sought in the lower-cased half.
bool RowHolds(const RowSearchText& text, std::string_view lower, const std::string& term) {
    if (!text.split) {
        return Holds(text.whole, term);
    }
    if (!HasCapital(term)) {
        return Holds(lower, term);
    }
    // A capitalised term counts as soon as any single stored cell holds it.
    return std::any_of(text.stored.begin(), text.stored.end(),
                       [&term](std::string_view cell) { return Holds(cell, term); });
}

bool RowHoldsAll(const RecordRow& row, bool isReference, std::string_view lower,
                 const std::vector<std::string>& terms,
                 const std::vector<std::string>& exclusions) {
    const SearchTextPieces pieces(row, isReference);
    const RowSearchText text = ReadSearchText(row, pieces);
    const auto holds = [&text, lower](const std::string& term) {
        return RowHolds(text, lower, term);
    };
    // The && means the exclusions are checked only for rows that already hold every term.
    return std::all_of(terms.begin(), terms.end(), holds) &&
           std::none_of(exclusions.begin(), exclusions.end(), holds);
}

std::vector<std::string> HalvesOf(const ProgramState& state, bool isReference) {
    const RecordTable& table = isReference ? state.ReferenceTable : state.NoteTable;
    // Sized TableCapacity + 1 so that row numbers index it directly; slot 0 and any unused or
    // unsplit row stay empty.
    std::vector<std::string> halves(static_cast<size_t>(state.TableCapacity) + 1);
    std::string buffer;
    for (int row = 1; row <= state.TableCapacity; ++row) {
        if (!table.IsUsed(row)) {
            continue;
        }
        const SearchTextPieces pieces(table.Row(row), isReference);
        const RowSearchText text = ReadSearchText(table.Row(row), pieces);
        if (text.split) {
            halves[static_cast<size_t>(row)] = LowerHalf(text.stored, buffer);
        }
    }
    return halves;
}

}  // namespace

int CountRowsHolding(const ProgramState& state, int column, std::string_view needle) {
    int found = 0;
    for (const RecordTable* table : {&state.NoteTable, &state.ReferenceTable}) {
        for (int row = 1; row <= state.TableCapacity; ++row) {
            // Rows are not filtered by IsUsed here, unlike in CountRowsHoldingAll; each bool adds
            // 0 or 1.
            found += Holds(table->Cell(row, column), needle);
        }
    }
    return found;
}

LowerCasedHalves::LowerCasedHalves(const ProgramState& state)
    : notes_(HalvesOf(state, false)), references_(HalvesOf(state, true)) {}

int CountRowsHoldingAll(const ProgramState& state, const LowerCasedHalves& halves,
                        std::vector<std::string> terms,
                        const std::vector<std::string>& exclusions) {
    // Longest first, because all_of stops at the first missing term; the stable sort keeps terms
    // of equal length in their given order.
    std::stable_sort(terms.begin(), terms.end(), [](const std::string& a, const std::string& b) {
        return a.size() > b.size();
    });
    int found = 0;
    for (int row = 1; row <= state.TableCapacity; ++row) {
        // For each row number the note row is checked before the reference row, and a row not in
        // use counts as not found.
        for (const bool isReference : {false, true}) {
            const RecordTable& table = isReference ? state.ReferenceTable : state.NoteTable;
            found +=
                table.IsUsed(row) && RowHoldsAll(table.Row(row), isReference,
                                                 halves.Of(isReference, row), terms, exclusions);
        }
    }
    return found;
}

}  // namespace tq::bench
