#include "notes/backlinks.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "storage/linking_rows.h"
#include "storage/record_accessors.h"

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

// With which every link to a note begins.
constexpr std::string_view kNoteLinkStart = "note://";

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
        if (!add(std::string(kNoteLinkStart) + notes.Cell(row, kNoteNumber) + " " +
                 notes.Cell(row, kNoteTitle))) {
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
    const std::string key = std::string(kNoteLinkStart) + std::string(noteNumber);
    return AddBacklinks(state, NoteAndRowsLinkingTo(state, {}, key, kNoteLinkEnds));
}

NoteLinkIndex::NoteLinkIndex(const TwoTableRows& rows)
    : rows_(rows),
      numberHashes_(static_cast<size_t>(rows.firstLast) + 1, 0),
      withoutNoteLink_(static_cast<size_t>(rows.Whole().last) + 1, 0) {}

void NoteLinkIndex::LearnNote(int row, const RecordRow& cells, bool textRead) {
    numberHashes_[static_cast<size_t>(row)] = std::hash<std::string_view>{}(cells[kNoteNumber]);
    withoutNoteLink_[static_cast<size_t>(row)] = textRead && !HoldsNoteLink(cells[kNoteText]);
}

void NoteLinkIndex::LearnReference(int row, const RecordRow& cells, bool textRead) {
    withoutNoteLink_[static_cast<size_t>(rows_.firstLast + row)] =
        textRead && !HoldsNoteLink(cells[kRefAnnotation]);
}

bool NoteLinkIndex::Fits(const RecordState& state) const {
    const TwoTableRows now = NoteAndReferenceRows(state);
    return now.firstLast == rows_.firstLast && now.secondLast == rows_.secondLast;
}

int NoteLinkIndex::NoteRow(const RecordTable& notes, std::string_view number) const {
    // A row not in use has no number, and no hash learnt; the hashes only pick the rows to compare.
    const size_t hash = std::hash<std::string_view>{}(number);
    for (int row = 1; row <= rows_.firstLast; ++row) {
        if (numberHashes_[static_cast<size_t>(row)] == hash &&
            notes.Cell(row, kNoteNumber) == number) {
            return row;
        }
    }
    return 0;
}

bool HoldsNoteLink(std::string_view text) {
    // ":" is rare in a text: the scan jumps from one to the next and looks whether the link
    // stands around it.
    constexpr size_t kColon = kNoteLinkStart.find(':');
    for (size_t at = text.find(':', kColon); at != std::string_view::npos;
         at = text.find(':', at + 1)) {
        if (text.substr(at - kColon).starts_with(kNoteLinkStart)) {
            return true;
        }
    }
    return false;
}

int FindNoteCollectingBacklinks(ProgramState& state, std::string_view number,
                                const NoteLinkIndex* index) {
    ClearBacklinkTable(state);
    if (number.empty()) {
        return 0;
    }
    const std::string key = std::string(kNoteLinkStart) + std::string(number);
    if (index != nullptr && index->Fits(state)) {
        const int row = index->NoteRow(state.NoteTable, number);
        if (row != 0) {
            AddBacklinks(state, NoteAndRowsLinkingTo(state, {}, key, kNoteLinkEnds,
                                                     index->RowsWithoutNoteLinks()));
        }
        return row;
    }
    const NoteLinkRows found = NoteAndRowsLinkingTo(state, number, key, kNoteLinkEnds);
    if (found.numberedRow != 0) {
        AddBacklinks(state, found);
    }
    return found.numberedRow;
}

}  // namespace tq
