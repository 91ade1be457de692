/*
 * Switches the program to the reference view and sets the current-item fields of the state from
 * the reference row whose id matches the digits of the text; when no row matches, it clears the
 * key, title and back links instead.
 */
#include "notes/shown_reference.h"

#include <string>

#include "notes/backlinks.h"
#include "notes/note_view.h"
#include "references/reference_view.h"
#include "storage/record_accessors.h"
#include "storage/words.h"

namespace tq {

int MakeReferenceCurrent(ProgramState& state, std::string_view idText) {
    const int row = FindReferenceRowById(state, DigitsOnly(idText));
    state.ViewMode = ViewKind::kReference;
    state.CurrentRecordUnstamped = false;
    // Row 0 means no reference has those digits, so the function returns before
    // CurrentReferenceRow and CiteKey are touched.
    if (row == 0) {
        ClearBacklinkTable(state);
        state.CurrentItemKey.clear();
        state.CurrentItemTitle.clear();
        return 0;
    }
    RecordTable& references = state.ReferenceTable;
    state.CurrentReferenceRow = row;
    state.CurrentItemKey = references.Cell(row, kRefId);
    state.CiteKey = MakeCiteKey(references, row);
    CollectReferenceBacklinks(state, state.CurrentItemKey);
    // A count that cannot be one is kept as "1"; that alone is no change to save.
    std::string& sessions = references.Cell(row, kRefEditSessions);
    sessions = ValidEditSessions(sessions);
    return row;
}

}  // namespace tq
