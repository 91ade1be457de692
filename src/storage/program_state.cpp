/*
 * Sizes the record tables and the import table, keeping each record table at TableCapacity + 2
 * rows.
 */
#include "storage/program_state.h"

namespace tq {

void RecordState::AllocateTables(int capacity) {
    TableCapacity = capacity;
    // Columns are counted from 1, so one more is allocated and column 0 stays unused.
    NoteTable.Allocate(capacity + 2, kNoteColumns + 1);
    ReferenceTable.Allocate(capacity + 2, kReferenceColumns + 1);
    ImportTable.Allocate(1, 1);
    LowestChangedNoteRow = capacity;
    LowestChangedReferenceRow = capacity;
}

void RecordState::EnlargeTables(int extraRows) {
    ResizeTables(TableCapacity + extraRows);
}

void RecordState::ResizeTables(int capacity) {
    // Read before resizing: an import table of one row is not in use and keeps its small shape.
    const bool importInUse = ImportTable.RowCount() > 1;
    TableCapacity = capacity;
    ReferenceTable.ResizeRows(TableCapacity + 2);
    NoteTable.ResizeRows(TableCapacity + 2);
    if (importInUse) {
        EnsureImportTableSized();
    }
}

void RecordState::EnsureImportTableSized() {
    // A column count unlike the reference table's means the 1 by 1 table of AllocateTables, which
    // is allocated anew; otherwise only its rows are resized.
    if (ImportTable.ColumnCount() != kReferenceColumns + 1) {
        ImportTable.Allocate(TableCapacity + 2, kReferenceColumns + 1);
    } else if (ImportTable.RowCount() != TableCapacity + 2) {
        ImportTable.ResizeRows(TableCapacity + 2);
    }
}

}  // namespace tq
