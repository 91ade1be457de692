/*
 * Builds the heading over the editor from the current note or reference row, returning an empty
 * string for row 0 or a row past the table's end, and shortens it for the panel.
 */
#include "notes/item_heading.h"

#include "storage/record_accessors.h"
#include "storage/words.h"

namespace tq {

namespace {

const std::string& CellOrEmpty(const RecordTable& table, int row, int column) {
    static const std::string kEmpty;
    return row >= 1 && row < table.RowCount() && column < table.ColumnCount()
               ? table.Cell(row, column)
               : kEmpty;
}

}  // namespace

std::string CurrentItemHeading(const ProgramState& state) {
    if (state.ViewMode == ViewKind::kNote) {
        return CellOrEmpty(state.NoteTable, state.CurrentNoteRow, kNoteTitle);
    }
    const RecordTable& refs = state.ReferenceTable;
    const int row = state.CurrentReferenceRow;
    if (row < 1 || row >= refs.RowCount()) {
        return "";
    }
    return ReferenceHeading(refs, row);
}

std::string ShortenHeading(std::string_view heading, int panelWidth, int labelFontSize) {
    // Passes a font size three below the label's, so a 12-point label is measured at 9.
    return ShortenToWidth(heading, panelWidth, labelFontSize - 3);
}

}  // namespace tq
