/*
 * Builds, orders and renders the hit list of the cross-reference dialog. RecentCrossReferenceHits
 * and SearchCrossReferenceHits each give CollectHits a predicate, and CollectHits walks the note
 * and reference tables together from the highest row down, closing the list with an empty row.
 * SortCrossReferenceHits reorders a filled table. The other functions turn a hit into a link, a
 * node text or a list row, or size the dialog for a line count.
 */
#include "notes/cross_reference_hits.h"

#include <algorithm>
#include <utility>

#include "notes/outline_node_text.h"
#include "notes/passing_rows.h"
#include "notes/search_filter.h"
#include "notes/search_query.h"
#include "notes/search_text.h"
#include "storage/one_line.h"
#include "storage/record_accessors.h"
#include "storage/utf8.h"
#include "storage/words.h"

namespace tq {

namespace {

// With fewer than kFewLines lines the dialog fits its lines. With more, kBottomMargin sets the gap
// to the main window's bottom.
constexpr int kFewLines = 15;
constexpr int kLineHeight = 30;
constexpr int kDialogFrame = 170;
constexpr int kBottomMargin = 50;

// HitOf and RecentCrossReferenceHits read references through the note column names, which holds
// only while these column pairs share indexes.
static_assert(static_cast<int>(kNoteNumber) == static_cast<int>(kRefId) &&
              static_cast<int>(kNoteChanged) == static_cast<int>(kRefChanged));

int LastTableRow(const RecordState& state, const RecordTable& table) {
    return std::min(state.TableCapacity, table.RowCount() - 1);
}

CrossReferenceHit HitOf(const RecordState& state, bool isReference, int row) {
    const RecordTable& table = isReference ? state.ReferenceTable : state.NoteTable;
    return {CrossReferenceHitTitle(state, isReference, row), isReference ? 'L' : 'N',
            table.Cell(row, kNoteNumber), table.Cell(row, kNoteChanged)};
}

// Scans both tables from the highest row down, a row's note before its reference, and takes
// what `wanted` accepts (told the row and whether it is a reference) until the limit is reached;
// rows not in use never count. The empty row closes the table.
template <typename Wanted>
CrossReferenceHitTable CollectHits(const RecordState& state, Wanted wanted) {
    CrossReferenceHitTable hits;
    const int last =
        std::max(LastTableRow(state, state.NoteTable), LastTableRow(state, state.ReferenceTable));
    for (int row = last; row >= 1 && static_cast<int>(hits.size()) < kCrossReferenceHitLimit;
         --row) {
        for (const bool isReference : {false, true}) {
            const RecordTable& table = isReference ? state.ReferenceTable : state.NoteTable;
            // The tables may differ in length, so each row is checked against its own table.
            // Example: notes in rows 1 to 3 and a reference in row 2 give note 3, note 2,
            // reference 2, note 1, then the empty row.
            if (row <= LastTableRow(state, table) && table.IsUsed(row) &&
                static_cast<int>(hits.size()) < kCrossReferenceHitLimit &&
                wanted(row, isReference)) {
                hits.push_back(HitOf(state, isReference, row));
            }
        }
    }
    // The closing row is added even when the limit was reached, so a full table has
    // kCrossReferenceHitLimit + 1 rows.
    hits.emplace_back();
    return hits;
}

// The text without a character that its end cuts in two.
std::string WithoutBrokenEnd(std::string text) {
    size_t lead = text.size();
    // Steps back over continuation bytes (10xxxxxx) to the byte that starts the last character,
    // whose high bits give its length. If fewer bytes follow, that character goes. Example: an
    // ending 0xE2 0x82 holds two of three bytes, so both are cut. Text made only of continuation
    // bytes is returned unchanged.
    while (lead > 0 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0U) == 0x80U) {
        --lead;
    }
    if (lead == 0) {
        return text;
    }
    const auto first = static_cast<unsigned char>(text[lead - 1]);
    const size_t length = first >= 0xF0U ? 4 : first >= 0xE0U ? 3 : first >= 0xC0U ? 2 : 1;
    if (text.size() - (lead - 1) < length) {
        text.resize(lead - 1);
    }
    return text;
}

}  // namespace

std::string CrossReferenceHitTitle(const RecordState& state, bool isReference, int row) {
    if (!isReference) {
        return state.NoteTable.Cell(row, kNoteTitle);
    }
    const std::string heading = ReferenceHeading(state.ReferenceTable, row);
    if (heading.size() < kCrossReferenceTitleBytes) {
        return heading;
    }
    // The cut may split a character; the word it splits goes, and a single word that is left
    // keeps no half character at its end.
    return WithoutBrokenEnd(
        DropLastWord(std::string_view(heading).substr(0, kCrossReferenceTitleBytes)));
}

CrossReferenceHitTable RecentCrossReferenceHits(const ProgramState& state) {
    const std::string& threshold = state.RecentThreshold;
    return CollectHits(state, [&state, &threshold](int row, bool isReference) {
        const RecordTable& table = isReference ? state.ReferenceTable : state.NoteTable;
        // Stamps are equal-width digit strings, so string order is time order.
        return table.Cell(row, kNoteChanged) > threshold;
    });
}

std::optional<CrossReferenceQuery> SplitCrossReferenceQuery(std::string_view typed) {
    std::string leading = Utf8Lower(typed);
    std::string last;
    if (leading.find(' ') != std::string::npos) {
        last = LastWord(leading);
        leading = DropLastWord(leading);
    } else {
        last = leading;
        // Example: "ab" gives leading and last both "ab", while "a" and the empty input give
        // nothing.
        if (leading.empty()) {
            leading.assign(1, ' ');
        }
    }
    if (leading.size() <= 1) {
        return std::nullopt;
    }
    return CrossReferenceQuery{std::move(leading), std::move(last)};
}

CrossReferenceHitTable SearchCrossReferenceHits(ProgramState& state,
                                                const CrossReferenceQuery& query) {
    // Builds missing search texts first, so the filter below reads built texts.
    IndexNextRows(state, state.TableCapacity);
    SearchQuery terms;
    // The leading piece fills every term slot except the second, which takes the last word.
    terms.terms = {query.leading, query.last, query.leading, query.leading, query.leading};
    const SearchFilter filter(terms, 0);
    PassingRows notes(state.NoteTable, false, LastTableRow(state, state.NoteTable), filter);
    PassingRows references(state.ReferenceTable, true, LastTableRow(state, state.ReferenceTable),
                           filter);
    return CollectHits(state, [&notes, &references](int row, bool isReference) {
        return (isReference ? references : notes).Passes(row);
    });
}

void SortCrossReferenceHits(CrossReferenceHitTable& hits, CrossReferenceOrder order) {
    const size_t count = hits.size();
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = i + 1; j < count; ++j) {
            // This exchange sort runs over every row, the empty one included. kTime swaps when the
            // earlier row is older, giving newest first. kTitle swaps when the earlier title is
            // greater, so "b" before "a" is swapped.
            const bool swap = order == CrossReferenceOrder::kTime
                                  ? hits[i].changed < hits[j].changed
                                  : hits[i].title > hits[j].title;
            if (swap) {
                std::swap(hits[i], hits[j]);
            }
        }
    }
}

int FirstTitledHit(const CrossReferenceHitTable& hits) {
    const auto titled = std::find_if(
        hits.begin(), hits.end(), [](const CrossReferenceHit& hit) { return !hit.title.empty(); });
    return titled == hits.end() ? 0 : static_cast<int>(titled - hits.begin());
}

std::string CrossReferenceLink(const CrossReferenceHit& hit) {
    std::string link(1, ' ');
    if (hit.kind == 'N') {
        link += "note://";
    } else if (hit.kind == 'L') {
        link += "ref://";
    }
    if (!hit.IsEmpty()) {
        link += hit.key;
        link += ' ';
        link += hit.title;
    }
    link += ' ';
    // The framing blanks stay blanks.
    std::replace(link.begin() + 1, link.end() - 1, ' ', '_');
    return link;
}

std::string CrossReferenceNodeText(const CrossReferenceHit& hit) {
    if (hit.kind == 'N') {
        return NoteNodeText(hit.title, hit.key);
    }
    if (hit.kind == 'L') {
        return ReferenceNodeText(hit.title, hit.key);
    }
    return {};
}

std::optional<int> CrossReferenceDialogHeight(int lines, int mainTop, int mainHeight,
                                              int dialogTop) {
    // Example: 10 lines give 470 pixels, used only while the main window is higher. With 15 or
    // more lines, top 100, height 800 and dialogTop 150 give 700.
    if (lines < kFewLines) {
        const int height = lines * kLineHeight + kDialogFrame;
        if (mainHeight > height) {
            return height;
        }
        return std::nullopt;
    }
    return mainTop + mainHeight - kBottomMargin - dialogTop;
}

std::string CrossReferenceListRow(const CrossReferenceHit& hit) {
    return OnOneLine(hit.title);
}

}  // namespace tq
