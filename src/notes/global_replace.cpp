#include "notes/global_replace.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "notes/new_note.h"
#include "notes/search_text.h"
#include "storage/pascal_strings.h"
#include "storage/record_accessors.h"
#include "storage/substring_search.h"

namespace tq {

namespace {

constexpr int kAllReferenceColumns[] = {
    kRefTitle,        kRefAnnotation,       kRefAuthors,       kRefDate,    kRefYear,
    kRefSubtitle,     kRefVolume,           kRefIssue,         kRefPages,   kRefEditors,
    kRefEditedVolume, kRefPublisher,        kRefPlace,         kRefEdition, kRefIsbn,
    kRefJournal,      kRefFirstAuthorLabel, kRefShortCitation,
};
constexpr int kPublisherColumn[] = {kRefPublisher};
constexpr int kPlaceColumn[] = {kRefPlace};
constexpr int kJournalColumn[] = {kRefJournal};
constexpr int kNoteContentColumns[] = {kNoteTitle, kNoteText};

struct ByteSpan {
    size_t begin;
    size_t end;
};

// Where links and citation marks begin, and what ends their keys. A reference id is read from
// at most seven bytes.
struct KeyKind {
    std::string_view prefix;
    std::string_view stops;
    size_t longest;
};
constexpr KeyKind kKeyKinds[] = {
    // A file link's key is its whole path: a changed one names a file that is not there.
    {"file://", " \t\r\n", std::string_view::npos},
    {"note://", "_ \t\r\n", std::string_view::npos},
    {"ref://", "#-_ \t\r\n", 7},
    {"[=", "#-= \t\r\n", std::string_view::npos},
};

// Each link or citation mark in the text, from its prefix to the end of its key.
std::vector<ByteSpan> LinkKeySpans(std::string_view text) {
    std::vector<ByteSpan> spans;
    for (const KeyKind& kind : kKeyKinds) {
        for (size_t at = text.find(kind.prefix); at != std::string_view::npos;
             at = text.find(kind.prefix, at + 1)) {
            const size_t key = at + kind.prefix.size();
            const size_t end = std::min(
                {text.find_first_of(kind.stops, key), text.size(),
                 kind.longest == std::string_view::npos ? text.size() : key + kind.longest});
            spans.push_back({at, end});
        }
    }
    return spans;
}

// Replaces in the row's columns; whether any of them changed. A cell without the search text is
// left as it is, without a copy, and so is one that `keep` refuses in its new form.
template <typename Keep>
bool ReplaceInRow(RecordTable& table, int row, std::span<const int> columns, std::string_view find,
                  std::string_view replacement, Keep keep) {
    bool changed = false;
    for (const int column : columns) {
        std::string& cell = table.Cell(row, column);
        if (!ContainsBytes(cell, find)) {
            continue;
        }
        // Found only in link keys, the cell stays as it was.
        std::string replaced = ReplaceOutsideLinkKeys(cell, find, replacement);
        if (replaced != cell && !keep(row, column, replaced)) {
            cell = std::move(replaced);
            changed = true;
        }
    }
    return changed;
}

// Free rows are passed over: a deleted record may keep some of its fields, and must not come
// back with a changed one.
template <typename RebuildSearchText, typename Keep>
int ReplaceInTable(RecordState& state, RecordTable& table, std::span<const int> columns,
                   const GlobalReplaceRequest& request, RebuildSearchText rebuild, Keep keep) {
    int changed = 0;
    for (int row = 1; row <= state.TableCapacity && row < table.RowCount(); ++row) {
        if (!table.HasCells(row) || !table.IsUsed(row)) {
            continue;
        }
        if (ReplaceInRow(table, row, columns, request.find, request.replacement, keep)) {
            rebuild(state, row);
            ++changed;
        }
    }
    return changed;
}

bool KeepNothing(int /*row*/, int /*column*/, const std::string& /*replaced*/) {
    return false;
}

}  // namespace

std::string ReplaceOutsideLinkKeys(std::string_view text, std::string_view find,
                                   std::string_view replacement) {
    const std::vector<ByteSpan> keys = LinkKeySpans(text);
    if (keys.empty()) {
        return ReplaceAll(text, find, replacement);
    }
    std::string result;
    result.reserve(text.size());
    size_t start = 0;
    for (size_t found = FindBytes(text, find, start); found != std::string_view::npos;
         found = FindBytes(text, find, start)) {
        const auto key = std::find_if(keys.begin(), keys.end(), [&](const ByteSpan& span) {
            return span.begin < found + find.size() && found < span.end;
        });
        if (key != keys.end()) {
            // Kept as it is, and not searched again.
            result.append(text, start, key->end - start);
            start = key->end;
            continue;
        }
        result.append(text, start, found - start);
        result += replacement;
        start = found + find.size();
    }
    result.append(text, start);
    return result;
}

std::optional<std::string_view> ReplaceRefusal(std::string_view find,
                                               std::string_view replacement) {
    if (find.empty() || replacement.empty() || ContainsBytes(replacement, find)) {
        return kReplaceInputsRefused;
    }
    return std::nullopt;
}

std::span<const int> ReplacedReferenceColumns(ReplaceField field) {
    switch (field) {
        case ReplaceField::kPublisher:
            return kPublisherColumn;
        case ReplaceField::kPlace:
            return kPlaceColumn;
        case ReplaceField::kJournal:
            return kJournalColumn;
        case ReplaceField::kAll:
            break;
    }
    return kAllReferenceColumns;
}

std::span<const int> ReplacedNoteColumns() {
    return kNoteContentColumns;
}

GlobalReplaceCount GlobalReplace(RecordState& state, const GlobalReplaceRequest& request) {
    GlobalReplaceCount count;
    if (ReplaceRefusal(request.find, request.replacement)) {
        return count;
    }
    if (request.inReferences) {
        count.references = ReplaceInTable(
            state, state.ReferenceTable, ReplacedReferenceColumns(request.field), request,
            [](RecordState& s, int row) { BuildReferenceSearchText(s, row); }, KeepNothing);
        MarkModified(state, RecordKind::kReference);
    }
    if (request.inNotes) {
        // A note is found by its title; a second note of a title would hide one of the two.
        const auto keepTakenTitle = [&state, &count](int row, int column,
                                                     const std::string& replaced) {
            const bool kept = column == kNoteTitle && NoteTitleTaken(state, replaced, row);
            count.titlesKept += kept ? 1 : 0;
            return kept;
        };
        count.notes = ReplaceInTable(
            state, state.NoteTable, ReplacedNoteColumns(), request,
            [](RecordState& s, int row) { BuildNoteSearchText(s, row); }, keepTakenTitle);
        MarkModified(state, RecordKind::kNote);
    }
    return count;
}

std::optional<std::string> ReplaceClosingMessage(const GlobalReplaceCount& count) {
    if (count.titlesKept == 0) {
        return std::nullopt;
    }
    if (count.titlesKept == 1) {
        return "Ein Titel blieb, wie er war: Eine Notiz mit dem neuen Titel gibt es schon";
    }
    return std::to_string(count.titlesKept) +
           " Titel blieben, wie sie waren: Notizen mit den neuen Titeln gibt es schon";
}

}  // namespace tq
