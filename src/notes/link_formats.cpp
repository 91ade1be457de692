/*
 * Builds the link words written into record texts from note and reference rows, and reads note
 * numbers and reference ids back out of links. Blanks become "_" on building, and the readers rely
 * on the number or id running up to the first "_".
 */
#include "notes/link_formats.h"

#include <algorithm>

#include "storage/pascal_strings.h"
#include "storage/utf8.h"
#include "storage/words.h"

namespace tq {

namespace {

constexpr size_t kShortLinkLimit = 50;
constexpr size_t kShortLinkCut = 53;
constexpr std::string_view kReferencePrefix = "ref://";
constexpr size_t kReferenceIdWindow = 7;

std::string BlanksAsUnderscores(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

// The reference link before its blanks are written as "_".
std::string ReferenceLinkText(const RecordState& state, int row) {
    const RecordTable& references = state.ReferenceTable;
    return std::string(kReferencePrefix) + references.Cell(row, kRefId) + " " +
           references.Cell(row, kRefFirstAuthorLabel) + " (" + references.Cell(row, kRefYear) +
           ") " + references.Cell(row, kRefTitle);
}

}  // namespace

std::string NoteLink(const RecordState& state, int row) {
    return "note://" + state.NoteTable.Cell(row, kNoteNumber) + "_" +
           BlanksAsUnderscores(state.NoteTable.Cell(row, kNoteTitle));
}

std::string ReferenceLink(const RecordState& state, int row) {
    return BlanksAsUnderscores(ReferenceLinkText(state, row));
}

std::string ShortReferenceLink(const RecordState& state, int row) {
    std::string text = ReferenceLinkText(state, row);
    // A 60-byte link is cut to its first 53 bytes and then to before its last word; a link of 50
    // bytes or fewer stays whole.
    if (text.size() > kShortLinkLimit) {
        text = DropLastWord(Utf8SafePrefix(text, kShortLinkCut));
    }
    return BlanksAsUnderscores(std::move(text));
}

std::string FileLink(std::string_view pathBelowFilesFolder) {
    return "file://" + std::string(pathBelowFilesFolder);
}

std::string NoteNumberInLink(std::string_view link) {
    std::string text(link);
    std::replace(text.begin(), text.end(), '_', ' ');
    const std::string word = FirstWord(text);
    return word.empty() ? std::string() : DigitsOnly(word);
}

std::string ReferenceIdInLink(std::string_view link) {
    const long long at = Pos(kReferencePrefix, link);
    if (at == 0) {
        return {};
    }
    std::string id = Copy(Copy(link, at, 14), kReferencePrefix.size() + 1, kReferenceIdWindow);
    while (id.find_first_of("#-_") != std::string::npos) {
        id.pop_back();
    }
    return FirstWord(id);
}

std::string FindNoteNumberByTitle(const RecordState& state, std::string_view title) {
    const RecordTable& notes = state.NoteTable;
    // Searches rows 1 up to TableCapacity or the table's last row, whichever is lower; row 0 is
    // never searched.
    const int last = std::min(state.TableCapacity, notes.RowCount() - 1);
    for (int row = 1; row <= last; ++row) {
        if (notes.Cell(row, kNoteTitle) == title) {
            return notes.Cell(row, kNoteNumber);
        }
    }
    return {};
}

}  // namespace tq
