/*
 * Builds the heading of the shown note or reference, and shortens text to fit a panel by dropping
 * whole words.
 */
#include "app/item_heading.h"

#include "storage/words.h"

namespace tq {

namespace {

// Rows below 1 or past the table and columns past its width give the shared empty string, so
// missing cells never index out of range.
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
    return CellOrEmpty(refs, row, kRefFirstAuthorLabel) + " (" + CellOrEmpty(refs, row, kRefYear) +
           ") " + CellOrEmpty(refs, row, kRefTitle);
}

std::string ShortenHeading(std::string_view heading, int panelWidth, int labelFontSize) {
    // Three pixels less than the label font size serve as the width of one byte.
    return ShortenToWidth(heading, panelWidth, labelFontSize - 3);
}

std::string ShortenToWidth(std::string_view shown, int panelWidth, int pixelsPerByte) {
    std::string text(shown);
    if (pixelsPerByte <= 0) {
        return text;
    }
    // Example: a panel 100 wide at 10 pixels per byte allows 10 bytes; a width of 0 or less allows
    // none, so words drop until no space remains.
    const size_t budget = panelWidth > 0 ? static_cast<size_t>(panelWidth / pixelsPerByte) : 0;
    // Every round removes one word separator and "..." adds none, so the loop ends.
    while (text.size() > budget && text.find(' ') != std::string::npos) {
        text = DropLastWord(text) + "...";
    }
    return text;
}

}  // namespace tq
