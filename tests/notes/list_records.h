/*
 * PutNote, PutReference and PutListRow copy the named fields of a small record struct into fixed
 * cells of ProgramState's note table, reference table or result list. ListedItems reads the list's
 * kind and key back for comparison. Members the struct leaves unset are written as they default,
 * so each call overwrites every cell it covers.
 */
#pragma once

#include <string>
#include <vector>

#include "storage/program_state.h"

namespace tq::test {

// Records and list rows for the result list tests, written straight into the tables.

inline constexpr int kLastRow = kResultListRows - 1;

// Member order fixes brace initialisation: {"7", "Notiz"} sets number and title and leaves stamp
// and text empty.
struct NoteRecord {
    std::string number = {};
    std::string title = {};
    std::string stamp = {};
    std::string text = {};
};

inline void PutNote(ProgramState& state, int row, const NoteRecord& note) {
    RecordTable& notes = state.NoteTable;
    notes.Cell(row, kNoteNumber) = note.number;
    notes.Cell(row, kNoteTitle) = note.title;
    notes.Cell(row, kNoteChanged) = note.stamp;
    notes.Cell(row, kNoteText) = note.text;
}

// Label and title default to "Autor" and "Titel", so a reference filled only with id and year
// still has both.
struct ReferenceRecord {
    std::string id = {};
    std::string year = {};
    std::string stamp = {};
    std::string annotation = {};
    std::string label = "Autor";
    std::string title = "Titel";
};

inline void PutReference(ProgramState& state, int row, const ReferenceRecord& reference) {
    RecordTable& references = state.ReferenceTable;
    references.Cell(row, kRefId) = reference.id;
    references.Cell(row, kRefYear) = reference.year;
    references.Cell(row, kRefChanged) = reference.stamp;
    references.Cell(row, kRefAnnotation) = reference.annotation;
    references.Cell(row, kRefFirstAuthorLabel) = reference.label;
    references.Cell(row, kRefTitle) = reference.title;
}

struct ListRow {
    std::string kind = {};
    std::string key = {};
    std::string title = {};
    std::string sortKey = {};
    std::string star = {};
};

// kListTableRow is not among these cells; tests that need it set it themselves.
inline void PutListRow(ProgramState& state, int row, const ListRow& item) {
    RecordRow& cells = state.ResultList.Row(row);
    cells[kListKind] = item.kind;
    cells[kListKey] = item.key;
    cells[kListTitle] = item.title;
    cells[kListSortKey] = item.sortKey;
    cells[kListStar] = item.star;
}

// Kind and key of each list row first..last, as "N7" or "L3"; "" for a row not in use.
inline std::vector<std::string> ListedItems(const ProgramState& state, int first, int last) {
    std::vector<std::string> items;
    for (int row = first; row <= last; ++row) {
        items.push_back(state.ResultList.Cell(row, kListKind) +
                        state.ResultList.Cell(row, kListKey));
    }
    return items;
}

}  // namespace tq::test
