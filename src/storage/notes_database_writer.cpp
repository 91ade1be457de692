/*
 * Writes the note table as the notes file and saves it. AppendCard turns one row into a "<karte>"
 * element, and WriteNotesPieces hands the used rows to WriteDatabasePieces with it.
 * NotesDatabaseBytes gathers those pieces into one string. SaveNotesDatabase first asks before
 * writing over a file another program changed, then writes with one retry, and last takes the new
 * signature.
 */
#include <algorithm>

#include "base/slow_system.h"
#include "storage/notes_database.h"
#include "storage/outside_change_guard.h"
#include "storage/pascal_strings.h"
#include "storage/record_accessors.h"
#include "storage/text_file.h"

namespace tq {

namespace {

// Tags, line breaks and the blank of one card.
constexpr size_t kCardTagBytes = 160;

// The row itself is changed: a change stamp of, say, 8 characters becomes kMissingStamp in the
// table too, so the table matches what the file now holds.
void AppendCard(std::string& out, RecordRow& note) {
    std::string& changed = note[kNoteChanged];
    if (changed.size() < kShortestChangeStamp) {
        changed = kMissingStamp;
    }
    out += "<karte>\r\n";
    AppendElementLine(out, "nummer", note[kNoteNumber]);
    AppendElementLine(out, "datum", changed);
    AppendElementLine(out, "titel", TrimView(note[kNoteTitle]));
    // The text always ends in a blank before its end tag; the reader keeps it as a trailing
    // blank, which the next save trims again.
    out += "<inhalt>";
    AppendEscapedText(out, TrimView(note[kNoteText]), EndTag::kAfterABlank);
    out += " </inhalt>\r\n";
    if (!note[kNoteEditSessions].empty()) {
        AppendElementLine(out, "bearbeitungen", note[kNoteEditSessions]);
    }
    if (!note[kNoteCreated].empty()) {
        AppendElementLine(out, "erstellt", note[kNoteCreated]);
    }
    out += "</karte>\r\n";
}

// One failed write is tried again once; the second failure reaches the caller.
constexpr int kNotesWriteAttempts = 2;

}  // namespace

namespace {

void WriteNotesPieces(RecordState& state, const PieceWriter& write) {
    const int noteCount = CountUsedRows(state, RecordKind::kNote);
    // The table has TableCapacity + 2 rows, so with a capacity of 100 the rows run 0 to 101 and
    // lastRow is min(100, 101) = 100.
    const int lastRow = std::min(state.TableCapacity, state.NoteTable.RowCount() - 1);
    WriteDatabasePieces(write, state.NoteTable, lastRow, noteCount, "daten", kCardTagBytes,
                        AppendCard);
}

}  // namespace

std::string NotesDatabaseBytes(RecordState& state) {
    std::string bytes;
    // Every piece is appended here, so this string holds the whole file at once, unlike a save.
    WriteNotesPieces(state, [&bytes](std::string_view piece) { bytes += piece; });
    return bytes;
}

bool SaveNotesDatabase(ProgramState& state, Seams& seams) {
    const std::string path = state.NotesFilePath();
    // Runs before any byte is written: a "Nein" throws SaveDeclined and leaves the file as it was.
    ConfirmOverwriteIfChangedOutside(seams, path, state.NotesFileSignature);
    RetryOperation(
        kNotesWriteAttempts, [] {},
        [&] {
            WriteFileAtomically(
                path, [&state](const PieceWriter& write) { WriteNotesPieces(state, write); });
        });
    // Taken after the write, so the next save compares against this program's own write and asks
    // nothing.
    state.NotesFileSignature = SignatureOf(path);
    return true;
}

}  // namespace tq
