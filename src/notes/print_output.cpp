#include "notes/print_output.h"

#include "notes/outline_node_text.h"
#include "references/citation_mark.h"
#include "references/full_citation.h"
#include "storage/pascal_strings.h"
#include "storage/record_accessors.h"
#include "storage/rtf_text.h"
#include "storage/safe_str_to_int.h"
#include "storage/text_file.h"
#include "storage/words.h"

namespace tq {

namespace {

constexpr const char* kDocumentStart = "{\\rtf1\\ansi ";
constexpr const char* kDocumentEnd = "\\par }";
constexpr const char* kEmptyParagraph = "\\par ";
// Text under an outline heading stays out of the document's outline.
constexpr const char* kBodyLevel = "\\par \\outlinelevel9";

// A row of the table that holds a record; a stale or missing row number names none.
bool IsRecordRow(const RecordTable& table, int row) {
    return row >= 1 && row < table.RowCount() && table.IsUsed(row);
}

std::vector<std::string> Document() {
    return {kDocumentStart};
}

void EndDocument(std::vector<std::string>& lines) {
    lines.emplace_back(kDocumentEnd);
}

void AddNote(std::vector<std::string>& lines, std::string_view title, std::string_view text) {
    lines.push_back("\\par {\\b " + EscapeRtfText(title) + "}");
    lines.emplace_back(kEmptyParagraph);
    for (const std::string& line : SplitLines(text)) {
        lines.push_back(kEmptyParagraph + EscapeRtfText(line));
    }
    lines.emplace_back(kEmptyParagraph);
    lines.emplace_back(kEmptyParagraph);
}

std::string RtfCitation(const ProgramState& state, int row) {
    return FormatFullCitation(state.StyleTable, CitationFieldsOfRow(state.ReferenceTable, row),
                              true);
}

void AddReference(std::vector<std::string>& lines, const ProgramState& state, int row,
                  bool withAnnotation) {
    lines.push_back(kEmptyParagraph + RtfCitation(state, row));
    // The annotation stays one line, its line breaks inside it; a single byte is no annotation.
    const std::string& annotation = state.ReferenceTable.Cell(row, kRefAnnotation);
    if (withAnnotation && annotation.size() > 1) {
        lines.push_back(kEmptyParagraph + EscapeRtfText(annotation));
    }
    lines.emplace_back(kEmptyParagraph);
}

// The table row of a listed reference. The row number in the list may be missing (an item put at
// the top of the list by hand) or stale, so it counts only while it holds the listed id.
int ListedReferenceRow(const ProgramState& state, int listRow) {
    const std::string& id = state.ResultList.Cell(listRow, kListKey);
    const int row = SafeStrToInt(state.ResultList.Cell(listRow, kListTableRow));
    if (IsRecordRow(state.ReferenceTable, row) && state.ReferenceTable.Cell(row, kRefId) == id) {
        return row;
    }
    return id.empty() ? 0 : FindReferenceRowById(state, id);
}

std::string OutlineHeading(int depth, const std::string& boldText) {
    const int fontSize = depth == 0 ? 36 : depth == 1 ? 28 : 24;
    return "\\par \\fs" + std::to_string(fontSize) + " \\outlinelevel" + std::to_string(depth) +
           " {\\b " + boldText + "}";
}

void AddOutlineBody(std::vector<std::string>& lines, std::string_view text) {
    lines.emplace_back(kBodyLevel);
    for (const std::string& line : SplitLines(text)) {
        lines.push_back("\\par \\fs24 \\outlinelevel9 " + EscapeRtfText(line));
    }
    lines.emplace_back(kBodyLevel);
    lines.emplace_back(kBodyLevel);
}

// The reference a node stands for: a citation mark, or a reference put in by the outline's own
// commands; empty for any other node.
std::string ReferenceIdOfNode(std::string_view text) {
    if (text.starts_with("[=")) {
        return MarkTextToId(text);
    }
    const RecognisedNode node = RecogniseNode(text);
    return node.kind == RecognisedNode::kReference ? node.key : std::string();
}

// The rows an outline's nodes name, indexed once: an outline may have many thousand nodes.
struct OutlineRows {
    explicit OutlineRows(const RecordState& state)
        : noteNumbers(state, state.NoteTable, kNoteNumber),
          noteTitles(state, state.NoteTable, kNoteTitle),
          referenceIds(state, state.ReferenceTable, kRefId) {}
    FirstRowIndex noteNumbers;
    FirstRowIndex noteTitles;
    FirstRowIndex referenceIds;
};

void AddOutlineNode(std::vector<std::string>& lines, const ProgramState& state,
                    const OutlineRows& rows, const std::string& text, int depth) {
    if (const std::size_t at = text.find("(#"); at != std::string::npos) {
        // The number names the note even after a rename; only a node without one goes by its
        // title. A note that is gone gives the empty row: an empty heading and no text.
        const RecognisedNode node = RecogniseNode(text);
        const int row = node.kind == RecognisedNode::kNote && !node.key.empty()
                            ? rows.noteNumbers.Find(node.key)
                            : rows.noteTitles.Find(TrimView(std::string_view(text).substr(0, at)));
        const RecordTable& notes = state.NoteTable;
        lines.push_back(OutlineHeading(depth, EscapeRtfText(notes.Cell(row, kNoteTitle))));
        AddOutlineBody(lines, notes.Cell(row, kNoteText));
        return;
    }
    const std::string id = ReferenceIdOfNode(text);
    if (id.empty() && !text.starts_with("[=")) {
        return;
    }
    const int row = rows.referenceIds.Find(DigitsOnly(id));
    if (row == 0) {
        // Like a note node without its note: an empty heading, rather than a citation made of
        // the style's punctuation alone.
        lines.push_back(OutlineHeading(depth, {}));
        AddOutlineBody(lines, {});
        return;
    }
    lines.push_back(OutlineHeading(depth, RtfCitation(state, row)));
    AddOutlineBody(lines, state.ReferenceTable.Cell(row, kRefAnnotation));
}

void AddOutlineSubtree(std::vector<std::string>& lines, const ProgramState& state,
                       const OutlineRows& rows, const OutlineNode& node, int depth) {
    AddOutlineNode(lines, state, rows, node.text, depth);
    for (const OutlineNode& child : node.children) {
        AddOutlineSubtree(lines, state, rows, child, depth + 1);
    }
}

}  // namespace

std::vector<std::string> ShownItemDocument(const ProgramState& state, std::string_view editorText,
                                           const PrintChoice& choice) {
    std::vector<std::string> lines = Document();
    if (state.ViewMode == ViewKind::kNote) {
        AddNote(lines, state.CurrentItemTitle, editorText);
    } else if (state.ViewMode == ViewKind::kReference &&
               IsRecordRow(state.ReferenceTable, state.CurrentReferenceRow)) {
        AddReference(lines, state, state.CurrentReferenceRow, choice.annotations);
    }
    EndDocument(lines);
    return lines;
}

std::vector<std::string> ListedItemsDocument(const ProgramState& state, int listRows,
                                             const PrintChoice& choice) {
    std::vector<std::string> lines = Document();
    for (int listRow = 0; listRow < listRows && listRow < kResultListRows; ++listRow) {
        const std::string& kind = state.ResultList.Cell(listRow, kListKind);
        if (kind == "N" && choice.notes) {
            const int row = FindNoteRowByNumber(state, state.ResultList.Cell(listRow, kListKey));
            AddNote(lines, state.NoteTable.Cell(row, kNoteTitle),
                    state.NoteTable.Cell(row, kNoteText));
        } else if (kind == "L" && choice.references) {
            if (const int row = ListedReferenceRow(state, listRow); row != 0) {
                AddReference(lines, state, row, choice.annotations);
            }
        }
    }
    EndDocument(lines);
    return lines;
}

std::vector<std::string> OutlineDocument(const ProgramState& state, const OutlineTree& outline) {
    std::vector<std::string> lines = Document();
    const OutlineRows rows(state);
    for (const OutlineNode& node : outline.TopLevel()) {
        AddOutlineSubtree(lines, state, rows, node, 0);
    }
    EndDocument(lines);
    return lines;
}

}  // namespace tq
