#include <algorithm>
#include <optional>
#include <vector>

#include "base/program_error.h"
#include "base/slow_system.h"
#include "storage/file_chunks.h"
#include "storage/file_in_pieces.h"
#include "storage/file_signature.h"
#include "storage/line_cursor.h"
#include "storage/lone_line_feed.h"
#include "storage/notes_database.h"
#include "storage/notes_file_read.h"
#include "storage/pascal_strings.h"
#include "storage/record_accessors.h"
#include "storage/safe_str_to_int.h"
#include "storage/text_file.h"

namespace tq {

namespace {

// The largest note number so far and `number`, when that is a number; a number beyond 32 bits
// cannot be handed out again anyway, and its note is kept as it is.
int LargerNumber(int largest, const std::string& number) {
    try {
        return std::max(largest, SafeStrToInt(number));
    } catch (const ConversionError&) {
        return largest;
    }
}

// The bytes of the whole lines at the start of `rest` that a text takes as they stand: lines
// that hold no "<" and end with CR LF, each of which the text gets after a CR LF unchanged.
size_t PlainLinesAtStart(std::string_view rest) {
    std::string_view plain = rest.substr(0, rest.find('<'));
    // From a line feed alone on, the lines are read one by one.
    plain = plain.substr(0, FirstLoneLineFeed(plain));
    const size_t lastLineFeed = plain.rfind('\n');
    return lastLineFeed == std::string_view::npos ? 0 : lastLineFeed + 1;
}

// Reads the lines of one card into its row.
class NoteCardReader {
  public:
    NoteCardReader(RecordRow& note, int& largestNumber)
        : note_(note), largestNumber_(largestNumber) {}

    // `rest` holds the bytes after the line. Returns how many of them were read with the line.
    size_t HandleLine(std::string_view line, std::string_view rest) {
        if (!line.starts_with('<')) {
            HandleTextLine(line);
            return 0;
        }
        openColumn_ = 0;
        const ElementValue value = ValueOfLine(line);
        if (line.starts_with("<nummer>")) {
            SetField(kNoteNumber, value);
            largestNumber_ = LargerNumber(largestNumber_, note_[kNoteNumber]);
        } else if (line.starts_with("<datum>")) {
            SetField(kNoteChanged, value);
            stampRead_ = true;
        } else if (line.starts_with("<titel>")) {
            SetField(kNoteTitle, value);
        } else if (line.starts_with("<tag>")) {
            Text() += " #tag#";  // the old form of the marker
        } else if (line.starts_with("<inhalt>")) {
            // The text goes in front of what an earlier line of the card put there; usually
            // there is nothing, and the text is read straight into room of its own size, with
            // the lines that follow as they stand in one piece: one by one, they took longer.
            if (!Text().empty()) {
                Text().insert(0, UnescapeStoredLine(value.text, false));
                return 0;
            }
            const size_t plain = value.endTagSeen ? 0 : PlainLinesAtStart(rest);
            Text().reserve(RoomForValue(value, rest.substr(plain)) + plain);
            AppendValue(Text(), value, false);
            if (plain > 0) {
                Text() += "\r\n";
                Text().append(rest.substr(0, plain - 2));
            }
            return plain;
        } else if (line.starts_with("<bearbeitungen>")) {
            SetField(kNoteEditSessions, value);
        } else if (line.starts_with("<erstellt>")) {
            SetField(kNoteCreated, value);
        } else if (line.starts_with("<verweise>") || line.starts_with("<datei>")) {
            // Old files kept links and file names apart; they are folded into the text.
            Text() = " " + Text() + UnescapeStoredLine(value.text, false) + " ";
        }
        return 0;
    }

    // At the card's end, when a change stamp that spans lines is whole: the writer's rule for a
    // short stamp applies to the whole value, so that a stamp comes back as it was written.
    void FinishCard() {
        if (stampRead_ && note_[kNoteChanged].size() < kShortestChangeStamp) {
            note_[kNoteChanged] = kMissingStamp;
        }
    }

  private:
    std::string& Text() { return note_[kNoteText]; }

    void SetField(int column, const ElementValue& value) {
        std::string& cell = note_[static_cast<size_t>(column)];
        cell.clear();
        AppendValue(cell, value, false);
        openColumn_ = value.endTagSeen ? 0 : column;
    }

    // A line that begins no element continues a title or another field that spans several
    // lines, and otherwise the text.
    void HandleTextLine(std::string_view line) {
        if (openColumn_ != 0) {
            const ElementValue value = ValueOfLine(line);
            std::string& cell = note_[static_cast<size_t>(openColumn_)];
            cell += "\r\n";
            AppendValue(cell, value, value.endTagSeen);
            openColumn_ = value.endTagSeen ? 0 : openColumn_;
            return;
        }
        Text() += "\r\n";
        // Most lines hold no "<" at all and go in as they are.
        if (line.find('<') == std::string_view::npos) {
            Text().append(line);
            return;
        }
        if (line.find("</inhalt>") != std::string_view::npos) {
            line = line.substr(0, line.find("</i"));
        }
        AppendUnescapedLine(Text(), line, false);
    }

    RecordRow& note_;
    int& largestNumber_;
    int openColumn_ = 0;
    bool stampRead_ = false;
};

// Reads the lines after a "<karte>" line up to its "</karte>"; false when the bytes end first.
// Notes whether a line of the card closes the file's records, as any line may.
bool ReadCard(LineCursor& lines, RecordRow& note, int& largestNumber, bool& complete) {
    NoteCardReader card(note, largestNumber);
    std::string_view line;
    while (lines.Next(line)) {
        if (line == "</karte>") {
            card.FinishCard();
            return true;
        }
        complete = complete || ClosesRecords(line, "daten");
        lines.Skip(card.HandleLine(line, lines.Rest()));
    }
    return false;
}

NotesChunk ReadNotesChunk(std::string_view bytes, int columns) {
    NotesChunk chunk;
    LineCursor lines(bytes);
    std::string_view line;
    while (lines.Next(line)) {
        if (!line.starts_with('<')) {
            continue;
        }
        chunk.complete = chunk.complete || ClosesRecords(line, "daten");
        if (line.starts_with("<version>")) {
            chunk.versions.push_back(StoredVersion(line));
        }
        if (line.starts_with("<karte>")) {
            RecordRow& note = chunk.cards.emplace_back(static_cast<size_t>(columns));
            chunk.endsInsideACard = !ReadCard(lines, note, chunk.largestNumber, chunk.complete);
        }
    }
    return chunk;
}

// A chunk may begin with a card that follows a card's end: a single pass is outside every card
// there, whatever came before.
bool StartsChunk(std::string_view line, std::string_view previousLine) {
    return line.starts_with("<karte>") && previousLine == "</karte>";
}

// Files older than version 6 kept no creation text: it becomes the day of the last change.
void FillMissingCreationTexts(RecordState& state) {
    const int lastRow = std::min(state.TableCapacity, state.NoteTable.RowCount() - 1);
    for (int row = 1; row <= lastRow; ++row) {
        std::string& created = state.NoteTable.Cell(row, kNoteCreated);
        if (!created.empty()) {
            continue;
        }
        const std::string& changed = state.NoteTable.Cell(row, kNoteChanged);
        created = changed.empty() ? "-"
                                  : "vor/am " + Copy(changed, 7, 2) + "." + Copy(changed, 5, 2) +
                                        "." + Copy(changed, 1, 4);
    }
}

DatabaseLoad StopForDamagedNotes(Seams& seams) {
    StopForDamagedFile(seams, "Die Datenbank ideen.xml ist beschädigt.",
                       "Das Programm wird beendet.",
                       "Bitte verwenden Sie eine intakte Sicherungskopie");
    return DatabaseLoad::kDamaged;
}

// Puts the cards read from the chunks of a whole file into the table, in file order.
DatabaseLoad PlaceNotes(RecordState& state, Seams& seams, std::vector<NotesChunk>& read) {
    SetMaxId(state, RecordKind::kNote, 0);
    std::optional<int> version;
    int cardCount = 0;
    int largestNumber = 0;
    bool complete = false;
    for (const NotesChunk& chunk : read) {
        for (const int stated : chunk.versions) {
            version = stated;
            WarnIfNewerVersion(seams, stated);
        }
        if (chunk.endsInsideACard) {
            return StopForDamagedNotes(seams);
        }
        cardCount += static_cast<int>(chunk.cards.size());
        largestNumber = std::max(largestNumber, chunk.largestNumber);
        complete = complete || chunk.complete;
    }
    // A file cut between two cards, or left empty, would open with part of the notes, and the
    // next save would make the loss permanent.
    if (!complete) {
        return StopForDamagedNotes(seams);
    }
    // A file may hold more notes than its count announced: the tables grow rather than drop any.
    GrowTablesToHold(state, kRowsKeptFreeForNewNotes + cardCount);
    // The first card goes to the first row after those kept free, each further one to the next.
    PlaceChunkItems(
        read, kRowsKeptFreeForNewNotes + 1,
        [](NotesChunk& chunk) -> std::vector<RecordRow>& { return chunk.cards; },
        [&state](int row, RecordRow& card) { state.NoteTable.PutRow(row, std::move(card)); });
    SetMaxId(state, RecordKind::kNote, largestNumber);
    state.NoteCount = cardCount;
    if (version && *version < kDatabaseVersion) {
        FillMissingCreationTexts(state);
    }
    return DatabaseLoad::kLoaded;
}

}  // namespace

DatabaseLoad LoadNotesDatabaseFromBytes(RecordState& state, Seams& seams, std::string_view bytes,
                                        const ChunkPlan& plan) {
    const int columns = state.NoteTable.ColumnCount();
    std::vector<NotesChunk> read = ProcessChunks<NotesChunk>(
        CutIntoChunks(bytes, plan, StartsChunk),
        [columns](std::string_view chunk) { return ReadNotesChunk(chunk, columns); });
    return PlaceNotes(state, seams, read);
}

NotesFileRead ReadNotesFile(const std::string& path, int columns, const ChunkPlan& plan) {
    return ReadDatabaseFile<NotesChunk>(path, plan, StartsChunk, [columns](std::string_view chunk) {
        return ReadNotesChunk(chunk, columns);
    });
}

DatabaseLoad PlaceNotesFileRead(ProgramState& state, Seams& seams, NotesFileRead& read) {
    state.NotesFileSignature = read.signature;
    return PlaceNotes(state, seams, read.chunks);
}

DatabaseLoad LoadNotesFile(ProgramState& state, Seams& seams, const std::string& path,
                           const ChunkPlan& plan) {
    NotesFileRead read;
    RetryAfterSlowSystemPause(
        seams, [&] { read = ReadNotesFile(path, state.NoteTable.ColumnCount(), plan); });
    return PlaceNotesFileRead(state, seams, read);
}

DatabaseLoad LoadNotesDatabase(ProgramState& state, Seams& seams) {
    return LoadNotesFile(state, seams, state.NotesFilePath(), kDatabaseChunks);
}

}  // namespace tq
