#pragma once

#include <string>
#include <string_view>

#include "storage/program_state.h"

namespace tq {

// What the reference view shows of a reference, apart from its controls.

// Erstautor + " (" + Jahr + ") " + Titel of the row.
std::string ReferenceHeading(const RecordTable& references, int row);

// The heading shortened to fit: while its length in bytes times (fontPointSize - 3) exceeds
// `panelWidth` and it holds a blank, its last word is dropped and "..." appended.
std::string FittedHeading(std::string heading, int fontPointSize, int panelWidth);

// "\cite{" + Erstautor + Jahr + "-" + Id + "}" with every blank removed.
std::string MakeCiteKey(const RecordTable& references, int row);

// Fills the back-link table with every note and reference whose text links to the reference
// with this id ("ref://" + id followed by "_", "#", " " or "-" in a note; "#", "-#", "_" or "-"
// in an annotation), notes first, each in row order; returns how many. The table grows to hold
// them all.
int CollectReferenceBacklinks(ProgramState& state, std::string_view id);

// The edit count of the row: one that is empty or longer than four bytes becomes "1" in the
// table itself (no change is marked). Then the caption of the created date: `createdDate`, or
// count + " Bearbeitungen seit " + `createdDate` when the count is not "1" and the editor is
// wider than 470 pixels.
std::string ReferenceCreatedCaption(RecordTable& references, int row,
                                    const std::string& createdDate, int editorWidth);

}  // namespace tq
