#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/citation_style_table.h"
#include "storage/file_signature.h"
#include "storage/platform_paths.h"
#include "storage/record_table.h"
#include "storage/settings_store.h"
#include "storage/shown_item.h"

namespace tq {

inline constexpr int kNoteColumns = 8;
inline constexpr int kReferenceColumns = 26;

// Columns of the record tables, counted from 1. Notes use the first eight with their own names.
enum NoteColumn : int {
    kNoteNumber = 1,
    kNoteTitle = 2,
    kNoteText = 3,
    kNoteSearchText = 4,
    kNoteCreated = 5,
    kNoteChanged = 6,
    kNoteEditSessions = 7,
    kNoteCaret = 8,
};

enum ReferenceColumn : int {
    kRefId = 1,
    kRefTitle = 2,
    kRefAnnotation = 3,
    kRefSearchText = 4,
    kRefCreated = 5,
    kRefChanged = 6,
    kRefEditSessions = 7,
    kRefCaret = 8,
    kRefAuthors = 9,
    kRefDate = 10,
    kRefYear = 11,
    kRefSubtitle = 12,
    kRefVolume = 13,
    kRefIssue = 14,
    kRefPages = 15,
    kRefEditors = 16,
    kRefEditedVolume = 17,
    kRefPublisher = 18,
    kRefPlace = 19,
    kRefEdition = 20,
    kRefIsbn = 21,
    kRefJournal = 22,
    kRefFirstAuthorLabel = 23,
    kRefShortCitation = 24,
    kRefType = 25,
    kRefFullCitation = 26,
};

// The rows behind the result list: columns counted from 0, a row in use while its kind is set.
inline constexpr int kResultListRows = 1001;
inline constexpr int kResultListColumns = 10;
enum ResultListColumn : int {
    kListStar = 0,           // "*" for a starred item
    kListKind = 2,           // "N" note, "L" reference, empty for a row not in use
    kListKey = 3,            // note number or reference id
    kListTableRow = 4,       // the item's row in its table, as decimal text
    kListTitle = 5,          // what the list shows
    kListExcerptSource = 6,  // the text the "Details" excerpt is cut from
    kListSortKey = 7,        // change stamp, or "999" for a pinned item
};

// The back-link table: entries 1 to kBacklinkEntries of links to the shown item.
inline constexpr int kBacklinkEntries = 100;
struct BacklinkEntry {
    std::string link;
    std::string label;
};

// A stamp standing for a missing time.
inline constexpr const char* kMissingStamp = "190001010101";

// The program-wide state, in groups by subsystem. The start-up makes one `ProgramState` and hands
// it to what needs it; every test makes a fresh one. The groups are bases rather than members, so
// every field keeps its one name (`state.NoteTable`), and a function that needs one group can take
// just that group.

// Where this run lives: folders and identity, fixed by the start-up, and the two database files.
struct DataFolderState {
    Platform HostPlatform = Platform::kOther;
    std::string ProgramFolder;
    std::string DataFolder;
    std::string ComputerId;

    std::string NotesFilePath() const { return DataFolder + "ideen.xml"; }
    std::string ReferenceFilePath() const { return DataFolder + "literatur.xml"; }
    // Each file as this program read or last wrote it; empty while it has done neither, so that a
    // change by another program is noticed before it is written over.
    std::optional<FileSignature> NotesFileSignature;
    std::optional<FileSignature> ReferenceFileSignature;
};

// The records, their counters and what changed since the last save.
struct RecordState {
    RecordTable NoteTable;
    RecordTable ReferenceTable;
    RecordTable ImportTable;
    int TableCapacity = 0;

    int ReferenceCount = -1;
    int NoteCount = -1;
    int MaxReferenceId = -1;
    int MaxNoteNumber = 0;

    bool EditorTextChanged = false;
    // The current record holds text no commit has stamped yet (an insertion); the next commit
    // stamps it even though the editor then shows just what the record holds.
    bool CurrentRecordUnstamped = false;
    bool NotesModified = false;
    bool ReferencesModified = false;
    bool NotesNeedSort = false;
    bool ReferencesNeedSort = false;
    int LowestChangedNoteRow = 0;
    int LowestChangedReferenceRow = 0;
    int ChangeCounter = 0;

    // Sizes both record tables for `capacity` usable rows and an empty import table, as the
    // start-up does; the lowest changed rows start at the capacity.
    void AllocateTables(int capacity);
    // Adds rows to the capacity and to both record tables, keeping their contents; an import
    // table in use grows with them.
    void EnlargeTables(int extraRows);
    // The same for any capacity; rows beyond a smaller one are dropped.
    void ResizeTables(int capacity);
    // While a pasted reference is processed, the import table has the reference table's shape.
    void EnsureImportTableSized();
};

// The item the notes view shows, and the items that link to it.
struct NotesViewState {
    ViewKind ViewMode = ViewKind::kNone;
    int CurrentNoteRow = 0;
    std::string CurrentNoteNumber;
    int CurrentReferenceRow = 0;
    std::string CurrentReferenceId;
    // Key and full title of the item shown in the editor.
    std::string CurrentItemKey;
    std::string CurrentItemTitle;
    // The LaTeX citation of the reference shown last: "\cite{" + key + "}".
    std::string CiteKey;
    // Every item whose text links to the shown one; entry 0 is never used.
    std::vector<BacklinkEntry> BacklinkTable = std::vector<BacklinkEntry>(kBacklinkEntries + 1);
    int SavedCaretPosition = 0;
};

// The search, the result list it fills and the keywords it offers.
struct SearchState {
    RecordTable ResultList{kResultListRows, kResultListColumns};
    std::string LastSearchQuery;
    // The next row whose search texts the indexer builds.
    int SearchIndexCursor = 0;
    // Items changed since this stamp are listed as recent.
    std::string RecentThreshold;
    std::vector<std::string> KeywordList;
    // A change of the list that "key.dat" does not hold yet, since its write failed.
    bool KeywordsUnsaved = false;
    // The list as "key.dat" held it when read or last written, and that file's signature: what
    // another copy of the program changed since is kept when this copy writes its own change.
    std::vector<std::string> KeywordsOnFile;
    std::optional<FileSignature> KeywordFileSignature;
};

// The settings file and the options the start-up reads from it.
struct SettingsState {
    SettingsStore Settings;
    int AutosaveThreshold = 2500;
    int EditorFontSize = 12;
    std::string EditorFontName;
    bool LongCitationMarkFlag = false;
    std::string OutlineFileName;
};

// The citation style in use and whether its templates were edited since the style page was last
// shown.
struct CitationState {
    CitationStyleTable StyleTable;
    // The style file as read or last written, and its signature then: a file another program
    // changed since is written over only when the user says so.
    std::string StyleFileOnDisk;
    std::optional<FileSignature> StyleFileSignature;
    bool StyleModified = false;
};

struct ProgramState : DataFolderState,
                      RecordState,
                      NotesViewState,
                      SearchState,
                      SettingsState,
                      CitationState {};

}  // namespace tq
