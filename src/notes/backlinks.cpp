#include "notes/backlinks.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "storage/linking_rows.h"

namespace tq {

namespace {

// A link to a note: its key followed by "_" or "-".
constexpr std::string_view kNoteLinkEnds = "_-";

}  // namespace

void ClearBacklinkTable(NotesViewState& state) {
    auto& entries = state.BacklinkTable;
    // A reference with many back links grows the table; the next item starts from the usual size.
    entries.resize(static_cast<size_t>(kBacklinkEntries) + 1);
    for (int entry = 1; entry <= kBacklinkEntries; ++entry) {
        entries[static_cast<size_t>(entry)].link.clear();
        entries[static_cast<size_t>(entry)].label.clear();
    }
}

namespace {

// Fills the cleared back-link table from the notes linking to the note, then the references.
int AddBacklinks(ProgramState& state, const NoteLinkRows& linking) {
    int written = 0;
    const auto add = [&state, &written](std::string link) {
        ++written;
        state.BacklinkTable[static_cast<size_t>(written)].link = std::move(link);
        return written < kBacklinkEntries;
    };

    const RecordTable& notes = state.NoteTable;
    for (const int row : linking.notes) {
        if (!add("note://" + notes.Cell(row, kNoteNumber) + " " + notes.Cell(row, kNoteTitle))) {
            return written;
        }
    }
    const RecordTable& references = state.ReferenceTable;
    for (const int row : linking.references) {
        const std::string& id = references.Cell(row, kRefId);
        if (!add("ref://" + id + " " + references.Cell(row, kRefFirstAuthorLabel) + " (" +
                 references.Cell(row, kRefYear) + ") " + references.Cell(row, kRefTitle))) {
            return written;
        }
    }
    return written;
}

}  // namespace

int CollectNoteBacklinks(ProgramState& state, std::string_view noteNumber) {
    ClearBacklinkTable(state);
    if (noteNumber.empty()) {
        return 0;
    }
    const std::string key = "note://" + std::string(noteNumber);
    return AddBacklinks(state, NoteAndRowsLinkingTo(state, {}, key, kNoteLinkEnds));
}

int FindNoteCollectingBacklinks(ProgramState& state, std::string_view number) {
    ClearBacklinkTable(state);
    if (number.empty()) {
        return 0;
    }
    const std::string key = "note://" + std::string(number);
    const NoteLinkRows found = NoteAndRowsLinkingTo(state, number, key, kNoteLinkEnds);
    if (found.numberedRow != 0) {
        AddBacklinks(state, found);
    }
    return found.numberedRow;
}

}  // namespace tq
