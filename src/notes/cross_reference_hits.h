#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/program_state.h"

namespace tq {

// The hits of the cross-reference dialog. Element i is line i of its list; a fill always ends
// with one empty row after the hits, so a fill of n hits has n + 1 rows.
struct CrossReferenceHit {
    std::string title;    // what the list shows
    char kind = 0;        // 'N' note, 'L' reference, 0 for the empty row
    std::string key;      // note number or reference id
    std::string changed;  // change stamp, "yyyymmddhhnn"

    bool IsEmpty() const { return kind == 0; }
};
using CrossReferenceHitTable = std::vector<CrossReferenceHit>;

// The hit as a row of the list: its title on one line, since a note title taken from a vault file
// name may hold a line break.
std::string CrossReferenceListRow(const CrossReferenceHit& hit);

// A fill takes no more hits than this, the highest rows first.
inline constexpr int kCrossReferenceHitLimit = 1000;
// Reference titles in the list are cut to this many bytes, and a title cut there loses its last
// (possibly broken) word.
inline constexpr size_t kCrossReferenceTitleBytes = 60;

// The title a note or reference is listed under.
std::string CrossReferenceHitTitle(const RecordState& state, bool isReference, int row);

// Items changed after RecentThreshold, notes before references of the same row, from the highest
// row down; rows not in use are skipped.
CrossReferenceHitTable RecentCrossReferenceHits(const ProgramState& state);

// What a typed search looks for: the text before the last word as one piece, and the last word.
// A single word is both. Nothing while the first piece is one byte or shorter.
struct CrossReferenceQuery {
    std::string leading;
    std::string last;
};
std::optional<CrossReferenceQuery> SplitCrossReferenceQuery(std::string_view typed);

// Items whose search text holds both pieces, in the order of the recent items. Builds search
// texts that are not built yet.
CrossReferenceHitTable SearchCrossReferenceHits(ProgramState& state,
                                                const CrossReferenceQuery& query);

// Newest first, or by title (byte-wise, so the empty row comes first). The rows are sorted by
// exchanges, as the list has always been, so equal keys keep that order.
enum class CrossReferenceOrder { kTime, kTitle };
void SortCrossReferenceHits(CrossReferenceHitTable& hits, CrossReferenceOrder order);

// The first row with a title: where the list is scrolled to. 0 when none has one.
int FirstTitledHit(const CrossReferenceHitTable& hits);

// The link written at the caret, framed by one blank on each side: "note://" or "ref://", the
// key, "_" and the title with its blanks as "_". The empty row gives two blanks.
std::string CrossReferenceLink(const CrossReferenceHit& hit);

// The outline node of a hit: its title, 108 blanks and "(#" + number or "(LI" + id. Empty for
// the empty row.
std::string CrossReferenceNodeText(const CrossReferenceHit& hit);

// The dialog's height after a fill of `lines` lines: with fewer than 15 it is 30 pixels a line
// plus 170, but only when the main window is higher than that (nothing otherwise); with more it
// reaches down to 50 pixels above the main window's bottom.
std::optional<int> CrossReferenceDialogHeight(int lines, int mainTop, int mainHeight,
                                              int dialogTop);

}  // namespace tq
