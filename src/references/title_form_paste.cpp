#include <algorithm>
#include <string>

#include "references/title_form.h"
#include "storage/pascal_strings.h"

namespace tq {

namespace {

// Any of the fields the form shows; dates and counts of the record do not count, and neither
// does the type, which an importer gives every record it opens.
bool HasAnyField(const RecordTable& table, int row) {
    return std::any_of(kTitleInputSpecs.begin(), kTitleInputSpecs.end(),
                       [&table, row](const TitleInputSpec& spec) {
                           return spec.input != kInputTyp && !table.Cell(row, spec.column).empty();
                       });
}

// The first pasted row with authors, else the first with any field; 0 for none.
int RowToPaste(const RecordTable& pasted) {
    int firstWithAnyField = 0;
    for (int row = 1; row < pasted.RowCount() && pasted.IsUsed(row); ++row) {
        if (!pasted.Cell(row, kRefAuthors).empty()) {
            return row;
        }
        if (firstWithAnyField == 0 && HasAnyField(pasted, row)) {
            firstWithAnyField = row;
        }
    }
    return firstWithAnyField;
}

TitleFormInputs FillFromRow(const RecordTable& pasted, int row, TitleFormInputs inputs) {
    constexpr TitleInput kAlwaysFilled[] = {
        kInputTitel,       kInputUntertitel, kInputJahr,   kInputDatum,  kInputSeiten,
        kInputZeitschrift, kInputBand,       kInputNummer, kInputVerlag, kInputOrt,
    };
    // A reader expects these too; they are left as they were when the pasted record lacks them.
    constexpr TitleInput kFilledWhenGiven[] = {
        kInputHerausgeber, kInputSammelband, kInputAuflage, kInputISBN, kInputTyp,
    };
    inputs[kInputAutor] = Trim(pasted.Cell(row, kRefAuthors));
    for (const TitleInput input : kAlwaysFilled) {
        inputs[input] = pasted.Cell(row, kTitleInputSpecs[input].column);
    }
    for (const TitleInput input : kFilledWhenGiven) {
        const std::string& value = pasted.Cell(row, kTitleInputSpecs[input].column);
        if (!value.empty()) {
            inputs[input] = value;
        }
    }
    return inputs;
}

}  // namespace

std::optional<TitleFormInputs> PastedInputs(const RecordTable& pasted,
                                            const TitleFormInputs& current) {
    const int row = RowToPaste(pasted);
    if (row == 0) {
        return std::nullopt;
    }
    return FillFromRow(pasted, row, current);
}

}  // namespace tq
