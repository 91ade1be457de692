// Times the program itself, as a user with a large data folder starts, searches and ends it, on
// generated folders of 50,000 notes and 20,000 references and of four times as many: the start-up
// until the main loop is first idle beside the start on an empty folder and beside reading both
// files into fresh memory; the first search after the start-up and the later ones beside memmem
// over the same cells, stopping at a row's first missing term; the peak memory after the first
// search beside the files' size; and the save at SIGTERM after one changed note beside writing
// and syncing the same bytes, and beside replacing a file of their size with them. Every program
// run is a process of its own, after a sync; the runs and their baselines take turns, and each
// figure is the median of its runs. Last, how each figure grows from the smaller folder to the
// larger.
//
// tq_program_bench [--small] [--notes=N --references=N] [--iterations=N] [--program=PATH]
// --small measures the smaller folder only; --notes and --references one folder of that size.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fresh_file_io.h"
#include "generated_database.h"
#include "medians.h"
#include "memmem_scan.h"
#include "notes/search_query.h"
#include "program_report.h"
#include "program_run.h"
#include "quiet_seams.h"
#include "search_queries.h"
#include "startup_load.h"
#include "startup_report.h"
#include "storage/notes_database.h"
#include "storage/reference_database.h"
#include "storage/stamp_sort.h"
#include "storage/text_file.h"
#include "timed_runs.h"

namespace tq::bench {

namespace {

// The plain file work, run by this program again in a fresh process.
constexpr std::string_view kReadFilesMode = "--read-files";
constexpr std::string_view kWriteSyncMode = "--write-sync";
constexpr std::string_view kReplaceSyncMode = "--replace-sync";

// The folders measured, the larger four times the smaller.
constexpr GeneratedDatabaseSize kSmallerFolder{20000, 50000};
constexpr GeneratedDatabaseSize kLargerFolder{80000, 200000};

// Three terms, each only in a few percent of the references, all three in a dozen or two.
constexpr const char* kSearchQuery = kBenchQueries[1].text;

struct ProgramBenchOptions {
    std::vector<GeneratedDatabaseSize> sizes{kSmallerFolder, kLargerFolder};
    int iterations = 5;
    std::string program = TQ_PROGRAM_BINARY;
};

int PositiveNumber(std::string_view argument, std::string_view flag) {
    const std::string value(argument.substr(flag.size()));
    size_t used = 0;
    int number = 0;
    try {
        number = std::stoi(value, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != value.size() || number < 1) {
        throw std::invalid_argument(std::string(flag) + " needs a positive number, not \"" + value +
                                    "\"");
    }
    return number;
}

ProgramBenchOptions TakeOptions(int argc, char** argv) {
    ProgramBenchOptions options;
    GeneratedDatabaseSize chosen = kSmallerFolder;
    bool sizeChosen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--small") {
            options.sizes = {kSmallerFolder};
        } else if (argument.starts_with("--notes=")) {
            chosen.notes = PositiveNumber(argument, "--notes=");
            sizeChosen = true;
        } else if (argument.starts_with("--references=")) {
            chosen.references = PositiveNumber(argument, "--references=");
            sizeChosen = true;
        } else if (argument.starts_with("--iterations=")) {
            options.iterations = PositiveNumber(argument, "--iterations=");
        } else if (argument.starts_with("--program=")) {
            options.program = std::string(argument.substr(std::string_view("--program=").size()));
        } else {
            throw std::invalid_argument("unknown argument \"" + std::string(argument) + "\"");
        }
    }
    if (sizeChosen) {
        options.sizes = {chosen};
    }
    return options;
}

// Runs this program again with the arguments and reads the seconds it prints.
double SecondsFromFreshProcess(const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()),
                  arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        throw std::runtime_error("the helper process failed: " + arguments.join(' ').toStdString());
    }
    std::istringstream output(process.readAllStandardOutput().toStdString());
    double seconds = 0;
    if (!(output >> seconds)) {
        throw std::runtime_error("the helper process printed no time");
    }
    return seconds;
}

long long FileBytes(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).size();
}

QByteArray FileContent(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The database files and their time of writing, to prove that a start-up left them alone.
struct FolderFiles {
    explicit FolderFiles(const ProgramFolder& folder) {
        for (const char* name : {"ideen.xml", "literatur.xml"}) {
            const QFileInfo info(QString::fromStdString(folder.File(name)));
            sizes.push_back(info.size());
            times.push_back(info.lastModified().toMSecsSinceEpoch());
        }
        lock = FileContent(folder.File("sessionid.lock"));
    }
    bool operator==(const FolderFiles&) const = default;

    std::vector<long long> sizes;
    std::vector<long long> times;
    QByteArray lock;
};

// The generated records, written by the program's own writers into the folder, in the order of
// their change stamps as every save of the program leaves them.
std::string WriteGeneratedDatabase(const ProgramFolder& folder, const GeneratedDatabaseSize& size) {
    ProgramState state;
    GenerateDatabase(state, size);
    SortTableByStamp(state, RecordKind::kNote, 1);
    SortTableByStamp(state, RecordKind::kReference, 1);
    WriteFileAtomically(folder.File("ideen.xml"), NotesDatabaseBytes(state));
    WriteFileAtomically(folder.File("literatur.xml"), ReferenceDatabaseBytes(state));
    return state.NoteTable.Cell(kRowsKeptFreeForNewNotes + (size.notes + 1) / 2, kNoteTitle);
}

StartupReport PrintedStartup(const ProgramFolder& folder, const char* what) {
    SyncFileSystem();
    const StartupReport report = ReportStartup(folder);
    std::printf(
        "%s: %.1f ms to idle (%.1f ms by its own clock), peak %.1f MiB, %d notes,"
        " %d references\n",
        what, report.wallSeconds * 1000, report.programSeconds * 1000,
        static_cast<double>(report.peakRssBytes) / (1024.0 * 1024.0), report.notes,
        report.references);
    std::fflush(stdout);
    return report;
}

double PrintedRead(const ProgramFolder& folder) {
    SyncFileSystem();
    const double seconds = SecondsFromFreshProcess(
        {QString::fromUtf8(kReadFilesMode), QString::fromStdString(folder.File("ideen.xml")),
         QString::fromStdString(folder.File("literatur.xml"))});
    std::printf("both files read into fresh memory: %.1f ms\n", seconds * 1000);
    std::fflush(stdout);
    return seconds;
}

// Empty start, full start and read in turn. One untimed round first: it makes the files of the
// empty folder and the lock files, and brings the program and the files into the page cache,
// where the reads beside them find them too.
void MeasureStartups(const ProgramFolder& empty, const ProgramFolder& full, int iterations,
                     ProgramFigures& figures) {
    ReportStartup(empty);
    ReportStartup(full);
    const FolderFiles before(full);
    std::vector<double> emptySeconds;
    std::vector<double> fullSeconds;
    std::vector<double> reads;
    std::vector<long long> emptyPeaks;
    std::vector<long long> fullPeaks;
    for (int i = 0; i < iterations; ++i) {
        const StartupReport emptyRun = PrintedStartup(empty, "empty folder");
        const StartupReport fullRun = PrintedStartup(full, "generated folder");
        reads.push_back(PrintedRead(full));
        emptySeconds.push_back(emptyRun.wallSeconds);
        emptyPeaks.push_back(emptyRun.peakRssBytes);
        fullSeconds.push_back(fullRun.wallSeconds);
        fullPeaks.push_back(fullRun.peakRssBytes);
    }
    if (!(FolderFiles(full) == before) || before.lock != "0\r\n") {
        throw std::runtime_error("the start-up changed the data folder");
    }
    figures.emptyStartupSeconds = Median(emptySeconds);
    figures.emptyPeakBytes = Median(emptyPeaks);
    figures.startupSeconds = Median(fullSeconds);
    figures.startupPeakBytes = Median(fullPeaks);
    figures.readSeconds = Median(reads);
}

// The baseline of the search, in this process on the files as the start-up loads them, with
// every search text built.
class SearchBaseline {
  public:
    SearchBaseline(const ProgramFolder& folder, const std::string& query) {
        state_.DataFolder = folder.Path();
        SizeTablesForFiles(state_);
        LoadBothFiles(state_, seams_);
        BuildSearchTexts(state_);
        halves_.emplace(state_);
        const SearchQuery parsed = ParseSearchQuery(query);
        std::copy_if(parsed.terms.begin(), parsed.terms.end(), std::back_inserter(terms_),
                     [](const std::string& term) { return !term.empty(); });
        std::copy_if(parsed.exclusions.begin(), parsed.exclusions.end(),
                     std::back_inserter(exclusions_),
                     [](const std::string& term) { return !term.empty(); });
    }

    int RowsFound() const { return CountRowsHoldingAll(state_, *halves_, terms_, exclusions_); }

    double Seconds() const {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(RowsFound());
        return SecondsSince(start);
    }

  private:
    QuietSeams seams_;
    ProgramState state_;
    std::optional<LowerCasedHalves> halves_;
    std::vector<std::string> terms_;
    std::vector<std::string> exclusions_;
};

// The program's searches and the baseline in turn.
void MeasureSearches(const ProgramFolder& full, int iterations, ProgramFigures& figures) {
    figures.query = kSearchQuery;
    const SearchBaseline baseline(full, figures.query);
    const int found = baseline.RowsFound();
    std::printf("\"%s\": memmem finds all terms in %d rows\n", figures.query.c_str(), found);
    std::vector<double> firsts;
    std::vector<double> laters;
    std::vector<double> scans;
    std::vector<long long> peaks;
    for (int i = 0; i < iterations; ++i) {
        SyncFileSystem();
        const SearchReport report = ReportSearches(full, figures.query);
        if (report.listedRows < found) {
            throw std::runtime_error("the program's search listed fewer rows than memmem finds");
        }
        scans.push_back(baseline.Seconds());
        firsts.push_back(report.firstSeconds);
        laters.insert(laters.end(), report.laterSeconds.begin(), report.laterSeconds.end());
        peaks.push_back(report.peakRssBytes);
        std::printf(
            "first search: %.1f ms, %d rows listed, later: %.1f ms (median), peak %.1f MiB;"
            " memmem AND: %.1f ms\n",
            report.firstSeconds * 1000, report.listedRows, Median(report.laterSeconds) * 1000,
            static_cast<double>(report.peakRssBytes) / (1024.0 * 1024.0), scans.back() * 1000);
        std::fflush(stdout);
    }
    figures.firstSearchSeconds = Median(firsts);
    figures.laterSearchSeconds = Median(laters);
    figures.scanSeconds = Median(scans);
    figures.searchPeakBytes = Median(peaks);
}

// The save at SIGTERM, writing the same bytes, and replacing a file with them in turn, each after
// a sync.
void MeasureSaves(const ProgramFolder& full, const std::string& changedTitle, int iterations,
                  ProgramFigures& figures) {
    std::vector<double> saves;
    std::vector<double> writes;
    std::vector<double> replacements;
    const QByteArray suffix(kReportChangedNoteSuffix);
    for (int i = 0; i < iterations; ++i) {
        const int changesBefore =
            static_cast<int>(FileContent(full.File("ideen.xml")).count(suffix));
        SyncFileSystem();
        saves.push_back(TimeShutdownSaveOfChangedNote(full, changedTitle));
        if (FileContent(full.File("ideen.xml")).count(suffix) != changesBefore + 1 ||
            FileContent(full.File("sessionid.lock")) != "0\r\n") {
            throw std::runtime_error("the save at SIGTERM did not write the changed note");
        }
        SyncFileSystem();
        writes.push_back(SecondsFromFreshProcess(
            {QString::fromUtf8(kWriteSyncMode), QString::fromStdString(full.File("ideen.xml")),
             QString::fromStdString(full.File("ideen.copy"))}));
        SyncFileSystem();
        replacements.push_back(SecondsFromFreshProcess(
            {QString::fromUtf8(kReplaceSyncMode), QString::fromStdString(full.File("ideen.xml")),
             QString::fromStdString(full.File("ideen.copy"))}));
        std::printf(
            "save at SIGTERM: %.1f ms; write+fdatasync of the notes file: %.1f ms; the same "
            "renamed over a file of its size: %.1f ms\n",
            saves.back() * 1000, writes.back() * 1000, replacements.back() * 1000);
        std::fflush(stdout);
    }
    figures.saveSeconds = Median(saves);
    figures.writeSyncSeconds = Median(writes);
    figures.replaceSyncSeconds = Median(replacements);
    figures.notesFileBytes = FileBytes(full.File("ideen.xml"));
}

ProgramFigures MeasureFolder(const ProgramBenchOptions& options,
                             const GeneratedDatabaseSize& size) {
    const auto preparationStart = std::chrono::steady_clock::now();
    const ProgramFolder empty(options.program, TQ_RESOURCE_DIR);
    const ProgramFolder full(options.program, TQ_RESOURCE_DIR);
    const std::string changedTitle = WriteGeneratedDatabase(full, size);
    ProgramFigures figures;
    figures.records = size.notes + size.references;
    figures.filesBytes = FileBytes(full.File("ideen.xml")) + FileBytes(full.File("literatur.xml"));
    std::printf("\n%d notes and %d references generated and written (%.1f MiB) in %.1f s\n",
                size.notes, size.references,
                static_cast<double>(figures.filesBytes) / (1024.0 * 1024.0),
                SecondsSince(preparationStart));
    std::fflush(stdout);
    MeasureStartups(empty, full, options.iterations, figures);
    MeasureSearches(full, options.iterations, figures);
    MeasureSaves(full, changedTitle, options.iterations, figures);
    return figures;
}

int RunBench(int argc, char** argv) {
    const ProgramBenchOptions options = TakeOptions(argc, argv);
    std::vector<ProgramFigures> measured;
    for (const GeneratedDatabaseSize& size : options.sizes) {
        measured.push_back(MeasureFolder(options, size));
    }
    for (const ProgramFigures& figures : measured) {
        PrintProgramTargetReport(figures);
    }
    if (measured.size() == 2) {
        PrintGrowthReport(measured[0], measured[1]);
    }
    return 0;
}

// The modes of the fresh helper processes: they print their seconds.
int RunHelperMode(int argc, char** argv) {
    const std::string_view mode = argv[1];
    if (mode == kReadFilesMode) {
        std::printf("%.9f\n",
                    ReadFilesIntoFreshMemory(std::vector<std::string>(argv + 2, argv + argc)));
        return 0;
    }
    if (argc != 4) {
        throw std::invalid_argument(std::string(mode) + " needs the file and the copy to write");
    }
    std::printf("%.9f\n", mode == kWriteSyncMode ? WriteAndSyncFromFreshMemory(argv[2], argv[3])
                                                 : ReplaceAndSyncFromFreshMemory(argv[2], argv[3]));
    return 0;
}

}  // namespace

}  // namespace tq::bench

int main(int argc, char** argv) {
    try {
        if (argc >= 2 &&
            (argv[1] == tq::bench::kReadFilesMode || argv[1] == tq::bench::kWriteSyncMode ||
             argv[1] == tq::bench::kReplaceSyncMode)) {
            return tq::bench::RunHelperMode(argc, argv);
        }
        QCoreApplication application(argc, argv);
        return tq::bench::RunBench(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "program bench: %s\n", error.what());
        return 1;
    }
}
