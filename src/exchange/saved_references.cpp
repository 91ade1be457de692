/*
 * Gathers the references for the exports, either parsed from the saved file read whole, or as
 * pointers to the used rows of the table in memory.
 */
#include "exchange/saved_references.h"

#include "storage/reference_database.h"
#include "storage/text_file.h"

namespace tq {

std::vector<RecordRow> SavedReferenceRecords(const DataFolderState& state) {
    return ReadReferenceRecords(ReadWholeFile(state.DataFolder + "literatur.xml"));
}

std::vector<const RecordRow*> ReferencesInUse(const RecordTable& references) {
    std::vector<const RecordRow*> rows;
    // Rows count from 1; a row is taken only when it has cells and is marked used.
    for (int row = 1; row < references.RowCount(); ++row) {
        if (references.HasCells(row) && references.IsUsed(row)) {
            rows.push_back(&references.Row(row));
        }
    }
    return rows;
}

// Each pointer refers into `records` and becomes invalid when that vector is destroyed or
// reallocated.
std::vector<const RecordRow*> Pointers(const std::vector<RecordRow>& records) {
    std::vector<const RecordRow*> rows;
    rows.reserve(records.size());
    for (const RecordRow& record : records) {
        rows.push_back(&record);
    }
    return rows;
}

}  // namespace tq
