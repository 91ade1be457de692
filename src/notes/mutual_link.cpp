/*
 * Links two result-list items to each other. Each item name is parsed to a used row of the note or
 * reference table. Both links are built from the unchanged state, and then each record gets a line
 * holding the other's link. A record that already contains the link is left unstamped and
 * unmarked.
 */
#include "notes/mutual_link.h"

#include <optional>

#include "notes/editor_record.h"
#include "notes/link_formats.h"
#include "storage/change_stamp.h"
#include "storage/record_accessors.h"
#include "storage/safe_str_to_int.h"

namespace tq {

namespace {

struct ItemRow {
    bool isReference = false;
    int row = 0;
};

// The item, when it names a used row of its table.
std::optional<ItemRow> ParseItemRow(const RecordState& state, std::string_view item) {
    if (item.empty() || (item[0] != 'N' && item[0] != 'L')) {
        return std::nullopt;
    }
    // A number that fails to parse becomes 0, which the row check below rejects. "N12" gives note
    // row 12, while "Lx" gives nothing.
    const ItemRow parsed{item[0] == 'L', StrictStrToInt(item.substr(1)).value_or(0)};
    const RecordTable& table = parsed.isReference ? state.ReferenceTable : state.NoteTable;
    // Row 0 is excluded, and the row must lie within both the capacity and the table's row count.
    if (parsed.row < 1 || parsed.row > state.TableCapacity || parsed.row >= table.RowCount() ||
        !table.IsUsed(parsed.row)) {
        return std::nullopt;
    }
    return parsed;
}

RecordTable& TableOf(RecordState& state, const ItemRow& item) {
    return item.isReference ? state.ReferenceTable : state.NoteTable;
}

std::string LinkTo(const RecordState& state, const ItemRow& item) {
    return item.isReference ? ShortReferenceLink(state, item.row) : NoteLink(state, item.row);
}

void AddLinkLine(RecordState& state, const ItemRow& item, const std::string& link,
                 std::string_view after, const QDateTime& now) {
    RecordTable& table = TableOf(state, item);
    std::string& text = table.Cell(item.row, kNoteText);
    // This is a substring search over the whole text, so the link found anywhere counts as
    // present.
    if (text.find(link) != std::string::npos) {
        return;
    }
    // The new line starts with "\n\r", then the link, then the caller's suffix.
    text += "\n\r" + link;
    text += after;
    table.Cell(item.row, kNoteChanged) = ChangeStamp(now);
    RecordTextChanged(state, item.isReference, item.row);
    MarkModified(state, RecordKindOf(item.isReference));
}

}  // namespace

bool LinkItemsMutually(RecordState& state, std::string_view first, std::string_view second,
                       const QDateTime& now) {
    const std::optional<ItemRow> a = ParseItemRow(state, first);
    const std::optional<ItemRow> b = ParseItemRow(state, second);
    if (!a || !b) {
        return false;
    }
    // Both links are made before either text changes: a link carries no text, only key and title.
    const std::string linkToA = LinkTo(state, *a);
    const std::string linkToB = LinkTo(state, *b);
    AddLinkLine(state, *a, linkToB, "", now);
    // Naming the same item twice is harmless. The first call adds the link, and this call finds it
    // and does nothing.
    AddLinkLine(state, *b, linkToA, " ", now);
    return true;
}

}  // namespace tq
