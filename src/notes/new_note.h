#pragma once

#include <QDateTime>
#include <string>
#include <string_view>

#include "base/seams.h"
#include "storage/program_state.h"

namespace tq {

inline constexpr const char* kDuplicateNoteTitleMessage =
    "Eine Notiz mit diesem Titel gibt es schon";

// What became of a title typed into the new-note dialog.
struct NewNote {
    enum class Outcome { kNoTitle, kDuplicateTitle, kCreated };
    Outcome outcome = Outcome::kNoTitle;
    // The new note's number and, until the table is sorted, its row.
    std::string number;
    int row = 0;
    // " " + the link to the new note + " ", for the item shown when the note was made; empty when
    // no link was asked for or nothing linkable was shown.
    std::string linkForShownItem;
};

// The link to the item the editor shows (blanks as "_"), for the text of a new note; empty when
// the editor shows no record it may write into, so that no link names an empty or free row.
std::string LinkToShownItem(ProgramState& state);

// Whether a note among the table's rows, other than the one in row `exceptRow`, has this title,
// ignoring case and outer blanks.
bool NoteTitleTaken(const RecordState& state, std::string_view title, int exceptRow = 0);

// Makes a note of this title, trimmed as the notes file keeps it, in the first free row (a full
// table grows): the next number, the same stamp as created and changed, with `withLink` the link
// to the shown item as its text, and its search text. A title empty after trimming makes
// nothing; a title that is taken makes nothing and says so once. Each note made counts 100
// changes.
NewNote CreateNote(ProgramState& state, Seams& seams, std::string_view typedTitle, bool withLink,
                   const QDateTime& now);

// After the note (and the link in the shown item) is in place: the notes are to be saved and
// sorted by their stamps, and the shown note keeps its row. Returns the new note's row.
int FinishNewNote(ProgramState& state, const NewNote& note);

}  // namespace tq
