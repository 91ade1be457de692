/*
 * Switches markers in the shown record's text, switches star and pin in result-list rows, and
 * reads or sets the shown record's creation date. Each function that touches a record first
 * resolves it through CurrentEditorRecord. With no such record, the function returns nothing or
 * false and changes nothing. Otherwise it writes the cells, keeps or renews the search text, and
 * marks the record's table as modified.
 */
#include "notes/marker_toggles.h"

#include <utility>

#include "notes/editor_record.h"
#include "notes/markers.h"
#include "notes/search_text.h"
#include "storage/change_stamp.h"
#include "storage/record_accessors.h"

namespace tq {

std::string ToggleMarker(std::string_view text, std::string_view marker) {
    std::string switched(text);
    const size_t at = switched.find(marker);
    if (at == std::string::npos) {
        switched.reserve(text.size() + 1 + marker.size());
        switched.push_back(' ');
        switched.append(marker);
    } else {
        // Erasing the marker "#pin#" from "note #pin#" leaves "note ", so the blank that switching
        // on added stays behind.
        switched.erase(at, marker.size());
    }
    return switched;
}

std::optional<bool> ToggleCurrentRecordMarker(ProgramState& state, std::string_view marker,
                                              MarkerStamp stamp, const QDateTime& now) {
    EditorRecord record;
    if (!CurrentEditorRecord(state, record)) {
        return std::nullopt;
    }
    std::string& text = record.table->Cell(record.row, kNoteText);
    text = ToggleMarker(text, marker);
    // Presence is checked after the switch rather than assumed. A text holding the marker twice
    // loses only the first one, so it still reports true.
    const bool present = text.find(marker) != std::string::npos;
    // With kWhenSwitchedOn the record is stamped only when the marker is present afterwards.
    // kNever leaves the change stamp untouched.
    if (stamp == MarkerStamp::kAlways || (stamp == MarkerStamp::kWhenSwitchedOn && present)) {
        record.table->Cell(record.row, kNoteChanged) = ChangeStamp(now);
    }
    RecordTextChanged(state, record.isReference, record.row);
    MarkModified(state, RecordKindOf(record.isReference));
    return present;
}

namespace {

// Valid rows run from 0 to kResultListRows - 1. Calls outside that range do nothing.
bool ListRowValid(int listRow) {
    return listRow >= 0 && listRow < kResultListRows;
}

}  // namespace

void ToggleListStar(SearchState& state, int listRow) {
    if (!ListRowValid(listRow)) {
        return;
    }
    std::string& star = state.ResultList.Cell(listRow, kListStar);
    // Only a cell holding exactly "*" counts as starred. Any other content, including an empty
    // cell, becomes "*".
    if (star == "*") {
        star.clear();
    } else {
        star.assign(1, '*');
    }
}

void ToggleListPin(SearchState& state, int listRow) {
    if (!ListRowValid(listRow)) {
        return;
    }
    std::string& sortKey = state.ResultList.Cell(listRow, kListSortKey);
    // A key beginning with "999" becomes "000" and any other key becomes "999". An unpinned row
    // therefore drops to the end until the list is rebuilt.
    sortKey.assign(sortKey.starts_with(kPinnedSortKey) ? std::string_view("000") : kPinnedSortKey);
}

std::optional<CreationDateQuestion> CurrentCreationDateQuestion(ProgramState& state) {
    EditorRecord record;
    if (!CurrentEditorRecord(state, record)) {
        return std::nullopt;
    }
    const RecordTable& table = *record.table;
    // The count is taken from the cell as it stands, with no check, and the German word for edits
    // follows it.
    return CreationDateQuestion{table.Cell(record.row, kNoteEditSessions) + " Bearbeitungen",
                                "erstellt am:", table.Cell(record.row, kNoteCreated)};
}

bool SetCurrentCreationText(ProgramState& state, const std::string& created, const QDateTime& now) {
    EditorRecord record;
    if (!CurrentEditorRecord(state, record)) {
        return false;
    }
    // Each pair is a copy, so moving its value out touches neither the caller's string nor the new
    // stamp.
    for (auto [column, value] :
         {std::pair{kNoteCreated, created}, std::pair{kNoteChanged, ChangeStamp(now)}}) {
        std::string& cell = record.table->Cell(record.row, column);
        if (cell != value) {
            // The dates are found by the search as they were until the indexer passes the row.
            KeepSearchTextBeforeChange(state, record.isReference, record.row, column);
            cell = std::move(value);
        }
    }
    // The table is marked modified even when neither cell differed.
    MarkModified(state, RecordKindOf(record.isReference));
    return true;
}

}  // namespace tq
