#include "references/reference_view.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "storage/file_chunks.h"
#include "storage/row_ranges.h"
#include "storage/substring_search.h"
#include "storage/words.h"

namespace tq {

namespace {

// What may follow "ref://" + id for a link to that reference, so that a link to reference 12 is
// no link to reference 1. An annotation's "-#" needs no entry of its own: "-" covers it.
constexpr std::string_view kNoteLinkEnds = "_# -";
constexpr std::string_view kAnnotationLinkEnds = "#_-";

// One scan, resumed after each hit that is followed by something else.
bool LinksTo(std::string_view text, std::string_view key, std::string_view ends) {
    for (size_t at = FindBytes(text, key); at != std::string_view::npos;
         at = FindBytes(text, key, at + 1)) {
        const size_t after = at + key.size();
        if (after < text.size() && ends.find(text[after]) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

int LastRow(const ProgramState& state, const RecordTable& table) {
    return std::min(state.TableCapacity, table.RowCount() - 1);
}

// The rows in use whose text in `textColumn` links to `key`, in row order. Every text of a large
// folder must be read: on all cores.
std::vector<int> RowsLinkingTo(const ProgramState& state, const RecordTable& table, int textColumn,
                               std::string_view key, std::string_view ends) {
    constexpr int kFewestRowsPerThread = 2000;
    const std::vector<std::vector<int>> parts = ProcessChunks<std::vector<int>>(
        SplitRowsAmongCores({1, LastRow(state, table)}, kFewestRowsPerThread),
        [&table, textColumn, key, ends](RowRange part) {
            std::vector<int> rows;
            for (int row = part.first; row <= part.last; ++row) {
                if (table.IsUsed(row) && LinksTo(table.Cell(row, textColumn), key, ends)) {
                    rows.push_back(row);
                }
            }
            return rows;
        });
    std::vector<int> rows;
    for (const std::vector<int>& part : parts) {
        rows.insert(rows.end(), part.begin(), part.end());
    }
    return rows;
}

}  // namespace

std::string ReferenceHeading(const RecordTable& references, int row) {
    return references.Cell(row, kRefFirstAuthorLabel) + " (" + references.Cell(row, kRefYear) +
           ") " + references.Cell(row, kRefTitle);
}

std::string FittedHeading(std::string heading, int fontPointSize, int panelWidth) {
    const long long widthPerByte = fontPointSize - 3;
    // Each step cuts before the last blank, hyphen or colon, all of them before the "...", so
    // the text in front of it shrinks and the loop ends.
    while (static_cast<long long>(heading.size()) * widthPerByte > panelWidth &&
           heading.find(' ') != std::string::npos) {
        heading = DropLastWord(heading) + "...";
    }
    return heading;
}

std::string MakeCiteKey(const RecordTable& references, int row) {
    std::string key = "\\cite{" + references.Cell(row, kRefFirstAuthorLabel) +
                      references.Cell(row, kRefYear) + "-" + references.Cell(row, kRefId) + "}";
    std::erase(key, ' ');
    return key;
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

std::string ReferenceCreatedCaption(RecordTable& references, int row,
                                    const std::string& createdDate, int editorWidth) {
    std::string& count = references.Cell(row, kRefEditSessions);
    if (count.empty() || count.size() > 4) {
        count.assign(1, '1');  // not = "1": g++ 12 warns wrongly on that at -O3
    }
    constexpr int kNarrowestEditorWithCount = 471;
    if (count != "1" && editorWidth >= kNarrowestEditorWithCount) {
        std::string caption = count;
        caption.append(" Bearbeitungen seit ").append(createdDate);
        return caption;
    }
    return createdDate;
}

}  // namespace tq
