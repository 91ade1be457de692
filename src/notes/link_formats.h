#pragma once

#include <string>
#include <string_view>

#include "storage/program_state.h"

namespace tq {

// Links are plain words in a record text: no blank inside, so that the renderer can colour them
// and a double-click can follow them. Note and reference links write their blanks as "_", and
// the number or id is always followed by "_", which is where readers stop.

// "note://" + number + "_" + title, for a used row of NoteTable.
std::string NoteLink(const RecordState& state, int row);
// "ref://" + id + " " + first-author label + " (" + year + ") " + title, blanks as "_", for a
// used row of ReferenceTable.
std::string ReferenceLink(const RecordState& state, int row);
// The same, cut short for the mutual link: beyond 50 bytes the first 53 are kept (never half a
// character) and their last word is dropped.
std::string ShortReferenceLink(const RecordState& state, int row);
// "file://" + the path below the files folder.
std::string FileLink(std::string_view pathBelowFilesFolder);

// The note number a note link names: the digits of its first word, with "_" read as a blank.
// Empty when there are none.
std::string NoteNumberInLink(std::string_view link);
// The reference id a link names: the 7 bytes after the first "ref://", cut before any "#", "-"
// or "_", up to the first blank. Empty when there is no "ref://".
std::string ReferenceIdInLink(std::string_view link);

// Column 1 of the first note whose title is exactly `title`; empty when none.
std::string FindNoteNumberByTitle(const RecordState& state, std::string_view title);

}  // namespace tq
