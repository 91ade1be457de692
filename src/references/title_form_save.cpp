#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "references/author_names.h"
#include "references/title_form.h"
#include "storage/change_stamp.h"
#include "storage/pascal_strings.h"
#include "storage/record_accessors.h"
#include "storage/words.h"

namespace tq {

namespace {

constexpr const char* kGoneMessage =
    "Die Quelle, aus der die Titeldaten stammen, gibt es nicht mehr. Die Eingaben wurden als "
    "neue Quelle gespeichert.";

// The row of the reference behind the marker, 0 when there is none (anymore).
int RowOfMarker(const RecordState& state, std::string_view editMarker) {
    const std::string id = DigitsOnly(editMarker);
    return id.empty() ? 0 : FindReferenceRowById(state, id);
}

// A new reference gets the next id and the first free row, emptied: a deleted reference may
// have left fields behind that must not reappear in the new one.
int NewReferenceRow(ProgramState& state) {
    AllocateNextId(state, RecordKind::kReference);
    const int row = FirstFreeRow(state, RecordKind::kReference);
    EmptyRow(state.ReferenceTable.Row(row));
    state.ReferenceTable.Cell(row, kRefId) =
        std::to_string(GetMaxId(state, RecordKind::kReference));
    state.CurrentReferenceRow = row;
    return row;
}

// The corrections the user sees in the form afterwards.
void CorrectInputs(TitleFormInputs& inputs, std::vector<std::string>& messages) {
    if (inputs[kInputTyp] == "Sammelband") {
        if (inputs[kInputAutor].empty() && !inputs[kInputHerausgeber].empty()) {
            inputs[kInputAutor] = std::exchange(inputs[kInputHerausgeber], std::string());
            messages.emplace_back("ganze Sammelbände werden wie Bücher eingegeben");
        }
        if (inputs[kInputTitel].empty() && !inputs[kInputSammelband].empty()) {
            inputs[kInputTitel] = std::exchange(inputs[kInputSammelband], std::string());
        }
        if (!inputs[kInputZeitschrift].empty()) {
            inputs[kInputTyp] = "Artikel";
        }
    }
    if (inputs[kInputJahr].empty()) {
        inputs[kInputJahr] = "o.J.";
    }
    if (inputs[kInputAutor].empty()) {
        inputs[kInputAutor] = "o.A.";
    }
}

}  // namespace

TitleFormSaveResult SaveTitleForm(ProgramState& state, TitleFormInputs& inputs,
                                  std::string_view editMarker, const QDateTime& now) {
    TitleFormSaveResult result;
    int row = editMarker.empty() ? 0 : RowOfMarker(state, editMarker);
    if (row == 0) {
        if (!editMarker.empty()) {
            result.messages.emplace_back(kGoneMessage);
        }
        row = NewReferenceRow(state);
        result.newReference = true;
    }
    result.row = row;
    CorrectInputs(inputs, result.messages);

    RecordTable& references = state.ReferenceTable;
    for (const TitleInputSpec& spec : kTitleInputSpecs) {
        const std::string& value = inputs[spec.input];
        references.Cell(row, spec.column) = spec.trimmed ? Trim(value) : value;
    }
    references.Cell(row, kRefFirstAuthorLabel) = MakeFirstAuthorLabel(references, row);
    // Counted before the new stamp is written, so a new reference starts with one session.
    std::string& sessions = references.Cell(row, kRefEditSessions);
    if (!InSameEditSession(references.Cell(row, kRefChanged), now)) {
        sessions = NextEditSessionCount(sessions);
    }
    references.Cell(row, kRefChanged) = ChangeStamp(now);
    std::string& created = references.Cell(row, kRefCreated);
    if (created.empty()) {
        created = now.toString(QStringLiteral("dd.MM.yyyy")).toStdString();
    }
    // The search text is built anew by the indexer, which every search runs up to the end of the
    // tables first: its cursor goes back to this row.
    references.Cell(row, kRefSearchText).clear();
    state.SearchIndexCursor = std::min(state.SearchIndexCursor, row);

    state.EditorTextChanged = true;
    MarkModified(state, RecordKind::kReference);
    state.ChangeCounter += 200;
    return result;
}

}  // namespace tq
