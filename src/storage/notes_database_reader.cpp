#include <algorithm>
#include <optional>

#include "app/slow_system.h"
#include "storage/line_cursor.h"
#include "storage/notes_database.h"
#include "storage/pascal_strings.h"
#include "storage/program_error.h"
#include "storage/record_accessors.h"
#include "storage/safe_str_to_int.h"
#include "storage/text_file.h"

namespace tq {

namespace {

constexpr size_t kShortestChangeStamp = 10;

void RaiseMaxNoteNumber(ProgramState& state, const std::string& number) {
    try {
        const int value = SafeStrToInt(number);
        if (value > GetMaxId(state, "daten")) {
            SetMaxId(state, "daten", value);
        }
    } catch (const ConversionError&) {
        // A number beyond 32 bits cannot be handed out again anyway; the note is kept as it is.
    }
}

// Reads the cards of a notes file into the note table, one card after another.
class NoteCardReader {
  public:
    NoteCardReader(ProgramState& state, RecordRow& note) : state_(state), note_(note) {}

    void HandleLine(std::string_view line) {
        if (!line.starts_with('<')) {
            HandleTextLine(line);
            return;
        }
        openColumn_ = 0;
        const ElementValue value = ValueOfLine(line);
        if (line.starts_with("<nummer>")) {
            SetField(kNoteNumber, value);
            RaiseMaxNoteNumber(state_, note_[kNoteNumber]);
        } else if (line.starts_with("<datum>")) {
            SetField(kNoteChanged, value);
            if (note_[kNoteChanged].size() < kShortestChangeStamp) {
                note_[kNoteChanged] = kMissingStamp;
            }
        } else if (line.starts_with("<titel>")) {
            SetField(kNoteTitle, value);
        } else if (line.starts_with("<tag>")) {
            Text() += " #tag#";  // the old form of the marker
        } else if (line.starts_with("<inhalt>")) {
            // The text goes in front of what an earlier line of the card put there.
            std::string text = UnescapeStoredLine(value.text, false);
            Text().insert(0, text);
        } else if (line.starts_with("<bearbeitungen>")) {
            SetField(kNoteEditSessions, value);
        } else if (line.starts_with("<erstellt>")) {
            SetField(kNoteCreated, value);
        } else if (line.starts_with("<verweise>") || line.starts_with("<datei>")) {
            // Old files kept links and file names apart; they are folded into the text.
            Text() = " " + Text() + UnescapeStoredLine(value.text, false) + " ";
        }
    }

  private:
    std::string& Text() { return note_[kNoteText]; }

    void SetField(int column, const ElementValue& value) {
        std::string& cell = note_[static_cast<size_t>(column)];
        cell.clear();
        AppendUnescapedLine(cell, value.text, false);
        openColumn_ = value.endTagSeen ? 0 : column;
    }

    // A line that begins no element continues a title or another field that spans several
    // lines, and otherwise the text.
    void HandleTextLine(std::string_view line) {
        if (openColumn_ != 0) {
            const ElementValue value = ValueOfLine(line);
            std::string& cell = note_[static_cast<size_t>(openColumn_)];
            cell += "\r\n";
            AppendUnescapedLine(cell, value.text, value.endTagSeen);
            openColumn_ = value.endTagSeen ? 0 : openColumn_;
            return;
        }
        if (line.find("</inhalt>") != std::string_view::npos) {
            line = line.substr(0, line.find("</i"));
        }
        Text() += "\r\n";
        AppendUnescapedLine(Text(), line, false);
    }

    ProgramState& state_;
    RecordRow& note_;
    int openColumn_ = 0;
};

// Reads the lines after a "<karte>" line up to its "</karte>"; false when the file ends first.
bool ReadCard(ProgramState& state, LineCursor& lines, int row) {
    NoteCardReader card(state, state.NoteTable.Row(row));
    std::string_view line;
    while (lines.Next(line)) {
        if (line == "</karte>") {
            return true;
        }
        card.HandleLine(line);
    }
    return false;
}

// Files older than version 6 kept no creation text: it becomes the day of the last change.
void FillMissingCreationTexts(ProgramState& state) {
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

}  // namespace

DatabaseLoad LoadNotesDatabaseFromBytes(ProgramState& state, Seams& seams, std::string_view bytes) {
    SetMaxId(state, "daten", 0);
    int row = kRowsKeptFreeForNewNotes;
    std::optional<int> version;
    LineCursor lines(bytes);
    std::string_view line;
    while (lines.Next(line)) {
        if (line.starts_with("<version>")) {
            version = StoredVersion(line);
            WarnIfNewerVersion(seams, *version);
        }
        if (line.starts_with("<karte>")) {
            // A file may hold more notes than its count announced: the tables grow rather than
            // drop any of them.
            ++row;
            while (row > state.TableCapacity) {
                state.EnlargeTables(kTableGrowth);
            }
            if (!ReadCard(state, lines, row)) {
                StopForDamagedFile(seams, "Die Datenbank ideen.xml ist beschädigt.",
                                   "Das Programm wird beendet.",
                                   "Bitte verwenden Sie eine intakte Sicherungskopie");
                return DatabaseLoad::kDamaged;
            }
        }
    }
    if (version && *version < kDatabaseVersion) {
        FillMissingCreationTexts(state);
    }
    return DatabaseLoad::kLoaded;
}

DatabaseLoad LoadNotesDatabase(ProgramState& state, Seams& seams) {
    const std::string path = state.NotesFilePath();
    if (!FileExists(path)) {
        return LoadNotesDatabaseFromBytes(state, seams, {});
    }
    std::string bytes;
    RetryAfterSlowSystemPause(seams, [&] { bytes = ReadWholeFile(path); });
    return LoadNotesDatabaseFromBytes(state, seams, bytes);
}

}  // namespace tq
