#pragma once

#include <QDateTime>
#include <string>
#include <string_view>

#include "storage/program_state.h"

namespace tq {

class NoteLinkIndex;

// Makes the note with this title the current item: its row (0, never in use, when no note bears
// the title), key and title, its back links, and a valid edit-session count. False for an empty
// title, which changes nothing.
bool MakeNoteCurrent(ProgramState& state, std::string_view title);
// The same for the note with this number, which names one note even where two share a title.
// `index`, where given, is one the list made just now (see FindNoteCollectingBacklinks).
bool MakeNoteCurrentByNumber(ProgramState& state, std::string_view number,
                             const NoteLinkIndex* index = nullptr);

// The date of the last change with how long ago it was: "dd.mm.yyyy (vor drei Tagen)".
std::string ChangedDateLabel(std::string_view changeStamp, const QDateTime& now);
// The creation date; once a record was edited in more than one session and the editor is wide
// enough, led by the count: "3 Bearbeitungen seit dd.mm.yyyy". A missing date shows nothing and a
// partial one its year alone, never a row of dots.
std::string CreatedDateLabel(std::string_view created, std::string_view editSessions,
                             bool wideEditor);
// An edit-session count as it is kept: "1" for an empty or implausibly long one.
std::string ValidEditSessions(std::string_view editSessions);

}  // namespace tq
