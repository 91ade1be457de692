#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "storage/program_state.h"

namespace tq {

// The search text of a record: the text as stored, a blank, and the same text lower-cased with
// hyphens and line breaks as blanks. The search finds a term wherever it occurs in it. Never
// saved.
//
// Column 4 of both tables does not hold it: a built row keeps there only a mark that it was
// built from its cells as they are, and whether its text holds the pin marker. Both halves are
// made from the cells when the search asks: lower-casing them again costs a search less than a
// second copy of every text costs the memory. A row whose cells change without a rebuild keeps
// the whole search text it had (see KeepSearchTextBeforeChange), so that the search finds in it
// what it found before the change.

std::string MakeSearchText(std::string_view s);

// The cells the stored half of a row's search text is joined from, in order.
class SearchTextPieces {
  public:
    SearchTextPieces(const RecordRow& row, bool isReference);
    std::span<const std::string_view> Pieces() const { return {pieces_.data(), count_}; }

  private:
    std::array<std::string_view, kReferenceColumns - 1> pieces_;
    size_t count_ = 0;
};

// One row's search text as the search reads it: held whole, or made from the cells of the
// stored half.
struct RowSearchText {
    static RowSearchText Whole(std::string_view text) { return {false, text, {}, false}; }
    static RowSearchText Split(std::span<const std::string_view> stored, bool asciiInPlace) {
        return {true, {}, stored, asciiInPlace};
    }

    bool split;
    std::string_view whole;  // unless split
    std::span<const std::string_view> stored;
    // When split: every cell lowers ASCII in place (LowersAsciiInPlace).
    bool asciiInPlace;
};

// The lower-cased half of a split search text, made from its stored half into `buffer`.
std::string_view LowerHalf(std::span<const std::string_view> stored, std::string& buffer);
// Its first `bytes` bytes (all of it when shorter), made from no more of the stored half than
// they need.
std::string_view LowerHalfStart(std::span<const std::string_view> stored, size_t bytes,
                                std::string& buffer);

// What column 4 of `row` holds, read as a search text; `pieces` must be the row's own pieces and
// outlive the result.
RowSearchText ReadSearchText(const RecordRow& row, const SearchTextPieces& pieces);

// Whether the row's note text or annotation holds the pin marker, as its search text remembers it
// once built from its cells as they are; nothing before.
std::optional<bool> RememberedPin(const RecordRow& row);

// Whether `text`, the row's note text or annotation, holds the pin marker; known without looking
// through it once the row is built from its cells as they are.
bool IsPinned(const RecordRow& row, std::string_view text);

// The search text of a row written out as MakeSearchText defines it; empty for none.
std::string SearchTextOf(const RecordState& state, bool isReference, int row);

// Renew the search text of one row; a row not in use gets an empty one.
void BuildNoteSearchText(RecordState& state, int row);
bool BuildReferenceSearchText(RecordState& state, int row);

// Every writer of a cell that the row's search text is made from calls this before the change,
// unless it rebuilds the search text right after: the row then keeps its search text whole as
// it was, and the indexer builds it anew once its cursor passes the row.
void KeepSearchTextBeforeChange(RecordState& state, bool isReference, int row, int column);

// Appends the lower-cased cleaned `text` to a row's search text as it stands.
void AppendToSearchText(RecordState& state, bool isReference, int row, std::string_view text);

// Builds the search texts of the next `rows` rows of both tables from SearchIndexCursor on, and
// moves the cursor; nothing once the cursor has reached TableCapacity. A row in use whose search
// text was built from its cells as they are is left alone. `built`, when given, receives how many
// search texts were built.
bool IndexNextRows(ProgramState& state, int rows, int* built = nullptr);

// What a build of the search texts on other threads reads while it runs.
struct SearchTextBuildControl {
    // Checked before each row: the threads end after the row they are at.
    std::atomic<bool> stop = false;
    // Called by the building thread with each row's new search text made, before it is stored;
    // told the stop flag, for tests that hold a row there.
    std::function<void(bool isReference, int row, const std::atomic<bool>& stop)> beforeStoring;
};

// Builds what IndexNextRows(state, TableCapacity) would, leaving the cursor where it is; returns
// whether it got to the end. Touches nothing but the search texts of the rows.
bool BuildSearchTextsToTheEnd(ProgramState& state, const SearchTextBuildControl& control);

}  // namespace tq
