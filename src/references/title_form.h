#pragma once

#include <QDateTime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "references/title_form_inputs.h"
#include "storage/program_state.h"

namespace tq {

// The title-data form's content apart from its controls: filling it from a stored reference,
// storing it, copying and pasting. The form itself only shows and forwards.

// The inputs as row `row` of the reference table holds them; row 0 (never in use) gives empty
// inputs.
TitleFormInputs InputsOfReference(const RecordTable& references, int row);

// "[=" + id + "-abc=]": the form holds the stored reference with this id. Empty: a new one.
std::string EditMarkerFor(std::string_view id);

// What the form shows once it is filled for a stored reference.
struct TitleFormFill {
    TitleFormInputs inputs;
    std::string editMarker;
    std::string caption;  // "Titeldaten #" + id
};
// The fill for the reference with the id `DigitsOnly(idText)`; an unknown id fills empty inputs,
// the marker "[=-abc=]" and the caption "Titeldaten #".
TitleFormFill LoadReferenceIntoTitleForm(const RecordState& state, std::string_view idText);

// What a save did.
struct TitleFormSaveResult {
    int row = 0;                        // the row of the reference table written
    bool newReference = false;          // a new id was given out
    std::vector<std::string> messages;  // to be shown in this order
};
// Stores the inputs as the form's save does, after the session lock was granted: the
// corrections are made in `inputs` (the form shows them afterwards), the reference behind
// `editMarker` is written, or a new reference when the marker is empty; label, edit sessions,
// change stamp (from `now`), created date and search text follow; the references are marked as
// changed, the change counter rises by 200 and the editor's text counts as changed. Never
// overwrites another reference: a full table grows, and a reference deleted since the form was
// filled is stored as a new one, with a message that says so. Throws nothing halfway.
TitleFormSaveResult SaveTitleForm(ProgramState& state, TitleFormInputs& inputs,
                                  std::string_view editMarker, const QDateTime& now);

// "kopieren": the inputs of a new reference copied from the reference behind `editMarker` (the
// one the form was filled from): its title + " (Kopie)", pages and ISBN empty, the type as
// `shown` has it. Without such a reference the shown inputs are the source.
TitleFormInputs CopiedInputs(const RecordState& state, std::string_view editMarker,
                             const TitleFormInputs& shown);

// "Einfügen": the inputs after a paste, from the records the pasted text was read into (rows
// from 1). The first record with authors fills them, else the first with any field; fields the
// record lacks keep what `current` holds where a reader would expect that. Nothing when no
// record has a field.
std::optional<TitleFormInputs> PastedInputs(const RecordTable& pasted,
                                            const TitleFormInputs& current);

}  // namespace tq
