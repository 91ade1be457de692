// Times loading, saving and sorting a generated database of the program's size against plain
// file reads and writes of the same bytes, every run on memory fresh from the system, and the
// start-up's loading, with its memory, in processes of their own.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "bench_options.h"
#include "generated_database.h"
#include "peak_memory.h"
#include "quiet_seams.h"
#include "startup_load.h"
#include "storage/file_bytes.h"
#include "storage/notes_database.h"
#include "storage/reference_database.h"
#include "storage/stamp_sort.h"
#include "storage/text_file.h"
#include "target_report.h"
#include "timed_runs.h"
#include "timings.h"

namespace tq::bench {

namespace {

constexpr std::uint32_t kShuffleSeed = 4711;

// A temporary data folder with both files written once from a generated database; the saves and
// the sort work on that database.
struct BenchDatabase {
    explicit BenchDatabase(int records) : notes(records) {
        if (!folder.isValid()) {
            throw std::runtime_error("no temporary folder: " + folder.errorString().toStdString());
        }
        state.DataFolder = folder.path().toStdString() + "/";
        state.ComputerId = "1";
        GenerateDatabase(state, {records, records});
        notesBytes = NotesDatabaseBytes(state);
        referenceBytes = ReferenceDatabaseBytes(state);
        WriteFileAtomically(state.NotesFilePath(), notesBytes);
        WriteFileAtomically(state.ReferenceFilePath(), referenceBytes);
    }

    QTemporaryDir folder;
    int notes;
    ProgramState state;
    std::string notesBytes;
    std::string referenceBytes;
};

struct BenchContext {
    BenchDatabase& database;
    int iterations;
    Timings timings;
    QuietSeams seams;
};

// One database file and the operations on it.
struct DatabaseFile {
    const char* readOperation;
    const char* loadOperation;
    const char* writeOperation;
    const char* saveOperation;
    std::string path;
    const std::string& bytes;  // as the file holds them
    void (*load)(ProgramState&, Seams&);
    bool (*save)(ProgramState&, Seams&);
};

template <typename Prepare, typename Work>
void Register(BenchContext& context, const char* operation, Prepare prepare, Work work) {
    RegisterTimedRuns(context.timings, context.iterations, operation, prepare, work);
}

// A fresh state with its tables sized as at start-up.
std::unique_ptr<ProgramState> StateAsBeforeLoading(const BenchContext& context) {
    auto state = std::make_unique<ProgramState>();
    state->DataFolder = context.database.state.DataFolder;
    SizeTablesForFiles(*state);
    return state;
}

// The baseline of a load: the best read of the same bytes, on all cores into memory that is
// not cleared first, as the loading reads them.
void RegisterReadAndLoad(BenchContext& context, const DatabaseFile& file) {
    Register(
        context, file.readOperation, [] { return FileBytes(); },
        [path = file.path](FileBytes& bytes) {
            bytes = ReadFileOnAllCores(path);
            benchmark::DoNotOptimize(bytes.Data());
        });
    Register(
        context, file.loadOperation, [&context] { return StateAsBeforeLoading(context); },
        [&context, load = file.load](std::unique_ptr<ProgramState>& state) {
            load(*state, context.seams);
        });
}

// Writes the bytes into a new file and waits until they are on the disk, with nothing else: no
// temporary file, no renaming.
void WriteAndSync(const std::string& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) {
        throw std::runtime_error("cannot create " + path);
    }
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t done = ::write(file, bytes.data() + written, bytes.size() - written);
        if (done <= 0) {
            ::close(file);
            throw std::runtime_error("cannot write " + path);
        }
        written += static_cast<size_t>(done);
    }
    const bool synced = ::fdatasync(file) == 0;
    ::close(file);
    if (!synced) {
        throw std::runtime_error("cannot sync " + path);
    }
}

// The baseline of a save: the same bytes, already in memory, written over a file of the same
// bytes and synced; building them is the save's own work. Both start alike: after a sync, with
// the freed memory given back, and with a file of the same size to replace.
void RegisterWriteAndSave(BenchContext& context, const DatabaseFile& file) {
    const std::string plainPath = file.path + ".plain";
    WriteAndSync(plainPath, file.bytes);
    Register(
        context, file.writeOperation,
        [&bytes = file.bytes] {
            SyncFileSystem();
            return std::string(bytes);
        },
        [plainPath](const std::string& bytes) { WriteAndSync(plainPath, bytes); });
    Register(
        context, file.saveOperation,
        [&context]() -> ProgramState& {
            SyncFileSystem();
            return context.database.state;
        },
        [&context, save = file.save](ProgramState& state) { save(state, context.seams); });
}

// Puts the notes, which fill the rows after those kept free, into a new random order.
void ShuffleNoteRows(BenchDatabase& database, std::mt19937& random) {
    RecordTable& table = database.state.NoteTable;
    const int first = kRowsKeptFreeForNewNotes + 1;
    for (int row = kRowsKeptFreeForNewNotes + database.notes; row > first; --row) {
        std::swap(table.Row(row),
                  table.Row(std::uniform_int_distribution<int>(first, row)(random)));
    }
}

void RegisterSort(BenchContext& context) {
    Register(
        context, operation::kSortNotes,
        [&context, random = std::mt19937(kShuffleSeed)]() mutable -> ProgramState& {
            ShuffleNoteRows(context.database, random);
            return context.database.state;
        },
        [](ProgramState& state) { SortTableByStamp(state, RecordKind::kNote, 1); });
}

int RunBench(int argc, char** argv) {
    const std::optional<BenchOptions> started = StartBenchmark(argc, argv);
    if (!started) {
        return 1;
    }
    const BenchOptions& options = *started;
    const auto generationStart = std::chrono::steady_clock::now();
    BenchDatabase database(options.records);
    const auto fileBytes =
        static_cast<long long>(database.notesBytes.size() + database.referenceBytes.size());
    std::printf(
        "%d notes (%zu bytes) and %d references (%zu bytes) generated and written in %.1f s\n",
        options.records, database.notesBytes.size(), options.records,
        database.referenceBytes.size(), SecondsSince(generationStart));
    std::fflush(stdout);

    BenchContext context{database, options.iterations, {}, {}};
    const DatabaseFile notes{
        operation::kReadNotes,
        operation::kLoadNotes,
        operation::kWriteNotes,
        operation::kSaveNotes,
        database.state.NotesFilePath(),
        database.notesBytes,
        LoadNotesFile,
        [](ProgramState& state, Seams& seams) { return SaveNotesDatabase(state, seams); }};
    const DatabaseFile references{
        operation::kReadReferences,
        operation::kLoadReferences,
        operation::kWriteReferences,
        operation::kSaveReferences,
        database.state.ReferenceFilePath(),
        database.referenceBytes,
        LoadReferenceFile,
        [](ProgramState& state, Seams& seams) { return SaveReferenceDatabase(state, seams); }};
    RegisterReadAndLoad(context, notes);
    RegisterReadAndLoad(context, references);
    RegisterWriteAndSave(context, notes);
    RegisterWriteAndSave(context, references);
    RegisterSort(context);
    benchmark::RunSpecifiedBenchmarks();

    const std::optional<LoadMemory> memory = MeasureStartUpInFreshProcesses(
        database.state.DataFolder, options.iterations, context.timings);
    PrintTargetReport(context.timings, memory, fileBytes);
    benchmark::Shutdown();
    return 0;
}

}  // namespace

}  // namespace tq::bench

int main(int argc, char** argv) {
    if (argc == 3 && argv[1] == tq::bench::kMeasureStartUpFlag) {
        return tq::bench::ReportStartUpOfThisProcess(argv[2]);
    }
    if (argc == 3 && argv[1] == tq::bench::kMeasureReadFlag) {
        return tq::bench::ReportReadOfThisProcess(argv[2]);
    }
    try {
        return tq::bench::RunBench(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "database bench: %s\n", error.what());
        return 1;
    }
}
