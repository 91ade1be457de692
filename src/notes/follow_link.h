#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

#include "storage/program_state.h"

namespace tq {

// What a followed text names, decided in this order with a later rule winning: a title when the
// editor is not the active control (a back-link tree, the outline), nothing for a deleted note's
// "<gelöscht ...>", then a web address, a file, a citation mark, a note, a reference.
enum class LinkKind { kNone, kTitle, kWeb, kFile, kMark, kNote, kReference };
LinkKind LinkKindOf(std::string_view trimmedText, bool editorActive);

// Where following a link leads. Only a used record is ever a target: a link that names none
// leaves the current item as it is, and `message` says why where the user is told.
struct LinkTarget {
    LinkKind kind = LinkKind::kNone;
    int row = 0;            // the note's or reference's row; 0 when there is none
    std::string key;        // its note number or reference id
    std::string noteTitle;  // the note's title
    std::string address;    // a web address, or a file link's path below the files folder
    std::string message;
};

// Decides what `text` (as clicked: tabs and outer blanks do not count) names and looks it up.
// A file target is only named here; whether the file exists is for the caller to find out.
LinkTarget FindLinkTarget(const RecordState& state, std::string_view text, bool editorActive);

// The word around the caret: the run of characters above the blank on both sides of it, so that
// blanks, tabs and line breaks end it.
QString WordAroundCaret(QStringView text, int caret);

// Whether a double-clicked word is a link to follow: it begins with "http://", "https://",
// "file://", "note://", "ref://" or "[=".
bool IsFollowedWord(QStringView word);

}  // namespace tq
