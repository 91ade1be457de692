#include "references/reference_view.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "references/bibtex_key.h"
#include "storage/linking_rows.h"
#include "storage/record_accessors.h"

namespace tq {

namespace {

// What may follow "ref://" + id for a link to that reference, so that a link to reference 12 is
// no link to reference 1. An annotation's "-#" needs no entry of its own: "-" covers it.
constexpr std::string_view kNoteLinkEnds = "_# -";
constexpr std::string_view kAnnotationLinkEnds = "#_-";

}  // namespace

std::string MakeCiteKey(const RecordTable& references, int row) {
    return "\\cite{" + BibTeXKey(references, row) + "}";
}

int CollectReferenceBacklinks(ProgramState& state, std::string_view id) {
    std::vector<BacklinkEntry>& entries = state.BacklinkTable;
    entries.assign(static_cast<size_t>(kBacklinkEntries) + 1, BacklinkEntry{});
    if (id.empty()) {
        return 0;
    }
    const std::string key = "ref://" + std::string(id);
    const RecordTable& notes = state.NoteTable;
    const RecordTable& references = state.ReferenceTable;
    const std::vector<int> noteRows = RowsLinkingTo(state, notes, kNoteText, key, kNoteLinkEnds);
    const std::vector<int> referenceRows =
        RowsLinkingTo(state, references, kRefAnnotation, key, kAnnotationLinkEnds);

    // Every one is listed, however many: the table grows beyond its usual size to hold them.
    const size_t found = noteRows.size() + referenceRows.size();
    entries.resize(std::max(entries.size(), found + 1));
    size_t written = 0;
    for (const int row : noteRows) {
        entries[++written].link =
            "note://" + notes.Cell(row, kNoteNumber) + " " + notes.Cell(row, kNoteTitle);
    }
    for (const int row : referenceRows) {
        entries[++written].link =
            "ref://" + references.Cell(row, kRefId) + " " + ReferenceHeading(references, row);
    }
    return static_cast<int>(written);
}

}  // namespace tq
