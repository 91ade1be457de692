#include "references/title_suggestions.h"

#include <algorithm>

#include "storage/pascal_strings.h"
#include "storage/record_accessors.h"
#include "storage/utf8.h"
#include "storage/words.h"

namespace tq {

namespace {

constexpr size_t kMaxSuggestions = 8;
// How much of a person's entry a candidate keeps, and of the rest after each ";" of a query.
constexpr size_t kCandidateBytes = 200;
constexpr size_t kQueryRestBytes = 1000;

// The last row a scan of the reference table may look at.
int LastReferenceRow(const RecordState& state) {
    return std::min(state.TableCapacity, state.ReferenceTable.RowCount() - 1);
}

// The row FirstFreeRow would name for a reference, without growing a full table: its first new row
// would be empty, so a scan from there finds what a scan from the last row finds.
int FirstFreeReferenceRow(const RecordState& state) {
    const int row = FirstUnusedRow(state, state.ReferenceTable);
    return row != 0 ? row : LastReferenceRow(state);
}

// As Pascal's Pos(needle, s) > 0: an empty needle is never contained.
bool Contains(std::string_view s, std::string_view needle) {
    return !needle.empty() && s.find(needle) != std::string_view::npos;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return !prefix.empty() && s.starts_with(prefix);
}

// The person of the authors, else of the editors, in whose entry `typed` occurs, from `typed` to
// the end of that person's entry.
std::string PersonCandidate(const RecordRow& row, std::string_view typed) {
    const std::string names = row[kRefAuthors] + ";" + row[kRefEditors] + ";";
    std::string_view rest =
        Utf8SafePrefix(std::string_view(names).substr(names.find(typed)), kCandidateBytes);
    return Trim(rest.substr(0, rest.find(';')));
}

// The candidate a row offers for the kind, or nothing when the row does not match.
std::optional<std::string> Candidate(const RecordRow& row, SuggestionKind kind,
                                     std::string_view typed, std::string_view typedLower) {
    switch (kind) {
        case SuggestionKind::kAutoren:
        case SuggestionKind::kHerausgeber:
            if (Contains(row[kRefAuthors], typed) || Contains(row[kRefEditors], typed)) {
                return PersonCandidate(row, typed);
            }
            return std::nullopt;
        case SuggestionKind::kZeitschriften:
            if (StartsWith(Utf8Lower(row[kRefJournal]), typedLower)) {
                return Trim(row[kRefJournal]);
            }
            return std::nullopt;
        case SuggestionKind::kVerlage:
            if (Contains(row[kRefPublisher], typed)) {
                return Trim(row[kRefPublisher]);
            }
            return std::nullopt;
        case SuggestionKind::kOrt:
            if (Contains(row[kRefPlace], typed)) {
                return Trim(row[kRefPlace]);
            }
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

const char* SuggestionCaption(SuggestionKind kind) {
    switch (kind) {
        case SuggestionKind::kAutoren:
            return "Autoren";
        case SuggestionKind::kHerausgeber:
            return "Herausgeber";
        case SuggestionKind::kZeitschriften:
            return "Zeitschriften";
        case SuggestionKind::kVerlage:
            return "Verlage";
        case SuggestionKind::kOrt:
            return "Ort";
    }
    return "";
}

std::optional<std::string> SuggestionQuery(SuggestionKind kind, std::string_view inputText) {
    std::string_view text = inputText;
    size_t minimumBytes = 1;
    if (kind == SuggestionKind::kAutoren || kind == SuggestionKind::kHerausgeber) {
        for (size_t semicolon = text.find(';'); semicolon != std::string_view::npos;
             semicolon = text.find(';')) {
            text = Utf8SafePrefix(text.substr(semicolon + 1), kQueryRestBytes);
        }
        if (kind == SuggestionKind::kHerausgeber) {
            minimumBytes = 3;
        }
    }
    std::string query = Trim(text);
    if (query.size() < minimumBytes) {
        return std::nullopt;
    }
    return query;
}

Suggestions NameSuggestions(const RecordState& state, SuggestionKind kind, std::string_view typed) {
    Suggestions result;
    const bool ignoreCase = kind == SuggestionKind::kZeitschriften;
    const std::string typedLower = ignoreCase ? Utf8Lower(typed) : std::string();
    std::string collected = " ";
    for (int row = FirstFreeReferenceRow(state); row >= 1; --row) {
        std::optional<std::string> candidate =
            Candidate(state.ReferenceTable.Row(row), kind, typed, typedLower);
        if (!candidate) {
            continue;
        }
        const std::string tested = ignoreCase ? Utf8Lower(*candidate) : *candidate;
        if (collected.find(tested) != std::string::npos || *candidate == typed) {
            continue;
        }
        collected += tested + " ";
        result.entries.push_back(std::move(*candidate));
        if (result.entries.size() >= kMaxSuggestions) {
            break;
        }
    }
    result.shown = collected.size() > 3 && !result.entries.empty();
    return result;
}

std::string ReplaceLastName(std::string_view inputText, std::string_view entry) {
    if (inputText.find(';') == std::string_view::npos) {
        return std::string(entry);
    }
    return Trim(DropLastWord(inputText)) + " " + std::string(entry);
}

std::optional<std::string> PlaceForPublisher(const RecordState& state, std::string_view publisher) {
    for (int row = FirstFreeReferenceRow(state); row >= 1; --row) {
        const RecordRow& cells = state.ReferenceTable.Row(row);
        if (StartsWith(cells[kRefPublisher], publisher)) {
            return cells[kRefPlace];
        }
    }
    return std::nullopt;
}

std::optional<std::string> PlaceOnEnteringPlaceInput(const RecordState& state,
                                                     std::string_view publisher,
                                                     std::string_view place) {
    if (publisher.size() <= 1 || !place.empty()) {
        return std::nullopt;
    }
    const int last = std::min(state.ReferenceCount, LastReferenceRow(state));
    for (int row = 1; row <= last; ++row) {
        const RecordRow& cells = state.ReferenceTable.Row(row);
        if (cells[kRefPublisher] == publisher && !cells[kRefPlace].empty()) {
            return cells[kRefPlace];
        }
    }
    return std::nullopt;
}

}  // namespace tq
