#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "storage/program_state.h"
#include "storage/row_ranges.h"

namespace tq {

// Empties all entries of the back-link table.
void ClearBacklinkTable(NotesViewState& state);

// Clears the back-link table and lists every note, then every reference, whose text links to
// the note with this number ("note://" + number, followed by "_" or "-"). Stops when the table
// is full. Returns the number of entries written.
int CollectNoteBacklinks(ProgramState& state, std::string_view noteNumber);

// What a pass over the rows of both tables, as NoteAndReferenceRows numbers them, learnt for
// looking up a note by its number and finding its back links: reading every text again for them
// would cost as much as that pass. Holds only while no record changes.
class NoteLinkIndex {
  public:
    NoteLinkIndex() = default;
    explicit NoteLinkIndex(const TwoTableRows& rows);

    // Each row in use is learnt once, from any thread; its text only where it was read anyway.
    void LearnNote(int row, const RecordRow& cells, bool textRead);
    void LearnReference(int row, const RecordRow& cells, bool textRead);

    // Whether it was made for the tables' rows as they are now.
    bool Fits(const RecordState& state) const;
    // The first row of the note with this (non-empty) number; 0 when there is none.
    int NoteRow(const RecordTable& notes, std::string_view number) const;
    // Per row: 1 where the text was read and holds no note link.
    std::span<const char> RowsWithoutNoteLinks() const { return withoutNoteLink_; }

  private:
    TwoTableRows rows_{0, 0};
    std::vector<size_t> numberHashes_;  // of the notes' rows
    std::vector<char> withoutNoteLink_;
};

// Whether the text holds "note://", with which every link to a note begins.
bool HoldsNoteLink(std::string_view text);

// The row of the note with this number as FindNoteRowByNumber finds it (0 when there is none);
// the back-link table is cleared and, when there is one, filled as CollectNoteBacklinks fills it.
// One pass over both tables finds the row and the rows that link to it; with an index that fits
// the tables, the row is looked up in it and only the texts that may hold a link are read.
int FindNoteCollectingBacklinks(ProgramState& state, std::string_view number,
                                const NoteLinkIndex* index = nullptr);

}  // namespace tq
