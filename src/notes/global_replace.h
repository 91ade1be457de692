#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "storage/program_state.h"

namespace tq {

// The choice of reference fields on the replace tab: every field, or one of three.
enum class ReplaceField { kAll, kPublisher, kPlace, kJournal };

inline constexpr std::string_view kReplaceQuestion =
    "Diesen Befehl können Sie nicht rückgängig machen. Sie sollten die Daten vorher gesichtert "
    "haben. Weitermachen?";
inline constexpr std::string_view kReplaceInputsRefused =
    "Bitte prüfen Sie Ihre Eingaben und probieren Sie es noch einmal";

struct GlobalReplaceRequest {
    std::string find;
    std::string replacement;
    bool inNotes = false;
    bool inReferences = false;
    ReplaceField field = ReplaceField::kAll;
};

// How many records of each table were changed.
struct GlobalReplaceCount {
    int references = 0;
    int notes = 0;
    // Note titles left as they were, because another note has the title they would get.
    int titlesKept = 0;
};

// The message that refuses the texts, or none when they can be used. An empty replacement would
// delete text, and one that holds the search text would grow on every run; both are refused.
std::optional<std::string_view> ReplaceRefusal(std::string_view find, std::string_view replacement);

// The columns a replacement touches: only what the user wrote. Keys, stamps, edit counts, the
// caret and the search text are the program's own; rewriting them would break links, citation
// marks and outline nodes, or make two records share a key.
std::span<const int> ReplacedReferenceColumns(ReplaceField field);
std::span<const int> ReplacedNoteColumns();

// Replaces every occurrence of `find` in `text`, left to right, without rescanning what was
// inserted, except where it touches the key of a link or citation mark ("note://" and the number,
// "ref://" and the id, "[=" and the id, "file://" and the whole path): the key is how they find
// their record or file, and a replaced one would point at another one or at none.
std::string ReplaceOutsideLinkKeys(std::string_view text, std::string_view find,
                                   std::string_view replacement);

// Replaces every occurrence of the search text, case-sensitive and as ReplaceOutsideLinkKeys
// does, in the chosen columns of every record in use. A changed record gets its search text anew,
// so the search finds the new word at once; each table searched is marked to be saved. A note's
// title that would become another note's title (ignoring case and outer blanks) stays as it was.
// Nothing changes when the texts are refused.
GlobalReplaceCount GlobalReplace(RecordState& state, const GlobalReplaceRequest& request);

// What the user is told when the replace is done: which titles it left alone; none when it left
// none.
std::optional<std::string> ReplaceClosingMessage(const GlobalReplaceCount& count);

}  // namespace tq
