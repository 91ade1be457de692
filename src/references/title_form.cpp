/*
 * Maps a reference-table row onto the form's inputs through kTitleInputSpecs, so each input reads
 * the column its spec names. Loading and copying both go from an id's digits, through
 * FindReferenceRowById, to that row, and an unknown id ends at row 0.
 */
#include "references/title_form.h"

#include "storage/record_accessors.h"
#include "storage/words.h"

namespace tq {

TitleFormInputs InputsOfReference(const RecordTable& references, int row) {
    TitleFormInputs inputs;
    // Any row outside the table, including row 0 for an unknown id, gives all-empty inputs without
    // reading a cell.
    if (row < 1 || row >= references.RowCount()) {
        return inputs;
    }
    for (const TitleInputSpec& spec : kTitleInputSpecs) {
        inputs[spec.input] = references.Cell(row, spec.column);
    }
    return inputs;
}

std::string EditMarkerFor(std::string_view id) {
    return "[=" + std::string(id) + "-abc=]";
}

TitleFormFill LoadReferenceIntoTitleForm(const RecordState& state, std::string_view idText) {
    const std::string id = DigitsOnly(idText);
    const int row = id.empty() ? 0 : FindReferenceRowById(state, id);
    TitleFormFill fill;
    fill.inputs = InputsOfReference(state.ReferenceTable, row);
    const std::string storedId = row > 0 ? state.ReferenceTable.Cell(row, kRefId) : std::string();
    fill.editMarker = EditMarkerFor(storedId);
    fill.caption = "Titeldaten #" + storedId;
    return fill;
}

TitleFormInputs CopiedInputs(const RecordState& state, std::string_view editMarker,
                             const TitleFormInputs& shown) {
    const std::string id = DigitsOnly(editMarker);
    // An empty marker, or one without digits, means the form holds no stored reference, so the
    // shown inputs become the source.
    const int row = editMarker.empty() || id.empty() ? 0 : FindReferenceRowById(state, id);
    TitleFormInputs copy = row > 0 ? InputsOfReference(state.ReferenceTable, row) : shown;
    copy[kInputTitel] += " (Kopie)";
    copy[kInputSeiten].clear();
    copy[kInputISBN].clear();
    // The type is taken from the form even when the rest comes from the stored row, so a type
    // changed but not yet saved carries over.
    copy[kInputTyp] = shown[kInputTyp];
    return copy;
}

}  // namespace tq
