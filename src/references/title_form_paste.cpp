#include <algorithm>
#include <string>

#include "references/title_form.h"
#include "storage/database_format.h"
#include "storage/line_cursor.h"
#include "storage/pascal_strings.h"
#include "storage/reference_database.h"

namespace tq {

namespace {

// The program's own records, as "literatur.xml" holds them.
bool IsOwnFormat(std::string_view text) {
    return text.find("<Quelle>") != std::string_view::npos;
}

// Whether a "<version>" line names a newer version than this program's. Asked before the
// snippet is read, since the reader would ask the program to end over a mere paste.
bool FromNewerVersion(std::string_view text) {
    LineCursor lines(text);
    std::string_view line;
    while (lines.Next(line)) {
        if (line.starts_with("<version>") && StoredVersion(line) > kDatabaseVersion) {
            return true;
        }
    }
    return false;
}

// Any of the fields the form shows; dates and counts of the record do not count.
bool HasAnyField(const RecordTable& table, int row) {
    return std::any_of(kTitleInputSpecs.begin(), kTitleInputSpecs.end(),
                       [&table, row](const TitleInputSpec& spec) {
                           return !table.Cell(row, spec.column).empty();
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

// The import table is the paste's scratch space only: one empty cell again, whatever happens.
class ImportTableReset {
  public:
    explicit ImportTableReset(RecordState& state) : state_(state) {}
    ~ImportTableReset() { state_.ImportTable.Allocate(1, 1); }
    ImportTableReset(const ImportTableReset&) = delete;
    ImportTableReset& operator=(const ImportTableReset&) = delete;

  private:
    RecordState& state_;
};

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

std::optional<TitleFormInputs> PastedInputs(ProgramState& state, Seams& seams,
                                            std::string_view clipboardText,
                                            const TitleFormInputs& current, std::string* refusal) {
    if (!IsOwnFormat(clipboardText)) {
        return std::nullopt;
    }
    if (FromNewerVersion(clipboardText)) {
        if (refusal != nullptr) {
            *refusal = kNewerVersionMessage;
        }
        return std::nullopt;
    }
    const ImportTableReset reset(state);
    LoadReferenceDatabaseFromBytes(state, seams, "Literatur2", clipboardText);
    const int row = RowToPaste(state.ImportTable);
    if (row == 0) {
        return std::nullopt;
    }
    return FillFromRow(state.ImportTable, row, current);
}

}  // namespace tq
