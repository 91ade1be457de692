#include "app/startup_steps.h"

#include "references/style_file.h"
#include "storage/database_templates.h"
#include "storage/notes_database.h"
#include "storage/record_accessors.h"
#include "storage/reference_database.h"
#include "storage/stored_record_count.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tq {

namespace {

// While it lives, the allocator makes the whole of each new heap usable at once, instead of
// asking the kernel for every further page as a heap fills. Reading the files on all cores fills
// a new heap per thread with hundreds of megabytes of cells, and those requests held up every
// thread's page faults behind each other for a good part of the loading.
class WholeHeapsWhileLoading {
  public:
#ifdef __GLIBC__
    WholeHeapsWhileLoading() {
        mallopt(M_TOP_PAD, kWholeHeap);
    }
    ~WholeHeapsWhileLoading() {
        mallopt(M_TOP_PAD, kUsualPad);
        // Setting an option stops the allocator from raising its threshold for mapping large
        // blocks of their own; left at its start, every text of a large note that is copied
        // while the user types would come from fresh memory. This is the highest threshold it
        // would have risen to by itself.
        mallopt(M_MMAP_THRESHOLD, kLargestMappingThreshold);
    }

  private:
    // The largest heap of a thread; and the allocator's own padding, which applies again after.
    static constexpr int kWholeHeap = 64 << 20;
    static constexpr int kUsualPad = 128 << 10;
    static constexpr int kLargestMappingThreshold = 32 << 20;
#endif
};

// The readers grow the tables in whole steps; the capacity then becomes what the records read
// need, with the room for new ones. Every record fits: the notes take the rows kept free and
// one row each, less than the room adds, and rows after the last reference in use are empty.
void FitTablesToRecordsRead(RecordState& state) {
    const int capacity =
        TableCapacityForCounts(LastUsedRow(state, state.ReferenceTable), state.NoteCount);
    state.ResizeTables(capacity);
    state.LowestChangedNoteRow = capacity;
    state.LowestChangedReferenceRow = capacity;
}

}  // namespace

void PrepareRecordTables(ProgramState& state) {
    ProvideMissingDatabaseFiles(state);
    state.ReferenceCount = 0;
    state.NoteCount = 0;
    PrecountStoredRecords(state);
    state.AllocateTables(TableCapacityForCounts(0, 0));
}

bool LoadBothDatabases(ProgramState& state, Seams& seams) {
    const WholeHeapsWhileLoading wholeHeaps{};
    if (LoadNotesDatabase(state, seams) == DatabaseLoad::kDamaged ||
        LoadReferenceDatabase(state, seams, ReferenceLoadTarget::kReferenceTable,
                              state.ReferenceFilePath()) == DatabaseLoad::kDamaged) {
        return false;
    }
    FitTablesToRecordsRead(state);
    return true;
}

std::optional<std::string> CitationStylePath(const DataFolderState& folders,
                                             const StartupSettings& settings,
                                             std::string* refusal) {
    if (settings.styleFileName.empty()) {
        return std::nullopt;
    }
    try {
        return StyleFilePath(folders, settings.styleFileName);
    } catch (const StyleNameError& error) {
        if (refusal != nullptr) {
            *refusal = error.what();
        }
        return std::nullopt;
    }
}

std::string FileNamePart(std::string_view path, std::string_view delimiter) {
    const size_t cut = delimiter.empty() ? std::string_view::npos : path.rfind(delimiter);
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + delimiter.size()));
}

}  // namespace tq
