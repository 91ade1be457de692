// Times the program itself, as a user with a large data folder starts and ends it: the start-up
// on a generated folder of 50,000 notes and 20,000 references until the main loop is first idle,
// beside the start on an empty folder and beside reading both files into fresh memory; its peak
// memory beside the files' size; and the save at SIGTERM after one changed note beside writing
// and syncing the same bytes. Every run is a process of its own.
//
// tq_program_bench [--notes=N] [--references=N] [--iterations=N] [--program=PATH]

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fresh_file_io.h"
#include "generated_database.h"
#include "medians.h"
#include "program_report.h"
#include "program_run.h"
#include "startup_report.h"
#include "storage/notes_database.h"
#include "storage/reference_database.h"
#include "storage/stamp_sort.h"
#include "storage/text_file.h"

namespace tq::bench {

namespace {

// The plain file work, run by this program again in a fresh process.
constexpr std::string_view kReadFilesMode = "--read-files";
constexpr std::string_view kWriteSyncMode = "--write-sync";

struct ProgramBenchOptions {
    GeneratedDatabaseSize size{20000, 50000};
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
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("--notes=")) {
            options.size.notes = PositiveNumber(argument, "--notes=");
        } else if (argument.starts_with("--references=")) {
            options.size.references = PositiveNumber(argument, "--references=");
        } else if (argument.starts_with("--iterations=")) {
            options.iterations = PositiveNumber(argument, "--iterations=");
        } else if (argument.starts_with("--program=")) {
            options.program = std::string(argument.substr(std::string_view("--program=").size()));
        } else {
            throw std::invalid_argument("unknown argument \"" + std::string(argument) + "\"");
        }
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

struct StartupRuns {
    std::vector<double> seconds;
    std::vector<long long> peaks;
};

// One untimed start first: it makes the files of an empty folder, the lock file, and brings the
// program and the files into the page cache, where the reads beside them find them too.
StartupRuns RunStartups(const ProgramFolder& folder, int iterations, const char* what) {
    ReportStartup(folder);
    const FolderFiles before(folder);
    StartupRuns runs;
    for (int i = 0; i < iterations; ++i) {
        const StartupReport report = ReportStartup(folder);
        std::printf(
            "%s: %.1f ms to idle (%.1f ms by its own clock), peak %.1f MiB, %d notes,"
            " %d references\n",
            what, report.wallSeconds * 1000, report.programSeconds * 1000,
            static_cast<double>(report.peakRssBytes) / (1024.0 * 1024.0), report.notes,
            report.references);
        std::fflush(stdout);
        runs.seconds.push_back(report.wallSeconds);
        runs.peaks.push_back(report.peakRssBytes);
    }
    if (!(FolderFiles(folder) == before) || before.lock != "0\r\n") {
        throw std::runtime_error(std::string(what) + ": the start-up changed the data folder");
    }
    return runs;
}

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

int RunBench(int argc, char** argv) {
    const ProgramBenchOptions options = TakeOptions(argc, argv);
    const auto preparationStart = std::chrono::steady_clock::now();
    const ProgramFolder empty(options.program, TQ_RESOURCE_DIR);
    const ProgramFolder full(options.program, TQ_RESOURCE_DIR);
    const std::string changedTitle = WriteGeneratedDatabase(full, options.size);
    const long long filesBytes =
        FileBytes(full.File("ideen.xml")) + FileBytes(full.File("literatur.xml"));
    std::printf(
        "%d notes and %d references generated and written (%.1f MiB) in %.1f s\n",
        options.size.notes, options.size.references,
        static_cast<double>(filesBytes) / (1024.0 * 1024.0),
        std::chrono::duration<double>(std::chrono::steady_clock::now() - preparationStart).count());
    std::fflush(stdout);

    ProgramFigures figures;
    figures.filesBytes = filesBytes;
    const StartupRuns emptyRuns = RunStartups(empty, options.iterations, "empty folder");
    const StartupRuns fullRuns = RunStartups(full, options.iterations, "generated folder");
    figures.emptyStartupSeconds = Median(emptyRuns.seconds);
    figures.emptyPeakBytes = Median(emptyRuns.peaks);
    figures.startupSeconds = Median(fullRuns.seconds);
    figures.peakBytes = Median(fullRuns.peaks);

    std::vector<double> reads;
    for (int i = 0; i < options.iterations; ++i) {
        reads.push_back(SecondsFromFreshProcess(
            {QString::fromUtf8(kReadFilesMode), QString::fromStdString(full.File("ideen.xml")),
             QString::fromStdString(full.File("literatur.xml"))}));
    }
    figures.readSeconds = Median(reads);
    std::printf("both files read into fresh memory: %.1f ms (median)\n",
                figures.readSeconds * 1000);

    std::vector<double> saves;
    std::vector<double> writes;
    const QByteArray suffix(kReportChangedNoteSuffix);
    for (int i = 0; i < options.iterations; ++i) {
        const int changesBefore =
            static_cast<int>(FileContent(full.File("ideen.xml")).count(suffix));
        saves.push_back(TimeShutdownSaveOfChangedNote(full, changedTitle));
        if (FileContent(full.File("ideen.xml")).count(suffix) != changesBefore + 1 ||
            FileContent(full.File("sessionid.lock")) != "0\r\n") {
            throw std::runtime_error("the save at SIGTERM did not write the changed note");
        }
        writes.push_back(SecondsFromFreshProcess(
            {QString::fromUtf8(kWriteSyncMode), QString::fromStdString(full.File("ideen.xml")),
             QString::fromStdString(full.File("ideen.copy"))}));
        std::printf("save at SIGTERM: %.1f ms; write+fdatasync of the notes file: %.1f ms\n",
                    saves.back() * 1000, writes.back() * 1000);
        std::fflush(stdout);
    }
    figures.saveSeconds = Median(saves);
    figures.writeSyncSeconds = Median(writes);
    figures.notesFileBytes = FileBytes(full.File("ideen.xml"));

    PrintProgramTargetReport(figures);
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
        throw std::invalid_argument("--write-sync needs the file and the copy to write");
    }
    std::printf("%.9f\n", WriteAndSyncFromFreshMemory(argv[2], argv[3]));
    return 0;
}

}  // namespace

}  // namespace tq::bench

int main(int argc, char** argv) {
    try {
        if (argc >= 2 &&
            (argv[1] == tq::bench::kReadFilesMode || argv[1] == tq::bench::kWriteSyncMode)) {
            return tq::bench::RunHelperMode(argc, argv);
        }
        QCoreApplication application(argc, argv);
        return tq::bench::RunBench(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "program bench: %s\n", error.what());
        return 1;
    }
}
