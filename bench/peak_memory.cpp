/*
 * Measures what the start-up costs in memory and time, each figure taken in a freshly started copy
 * of this program. MeasureStartUpInFreshProcesses starts this binary twice per run through
 * RunThisProgram, once with each flag, and parses the single line each child prints. The two
 * Report functions are the child side: they print those figures in the exact field order the
 * parser reads. StatusBytes reads resident sizes from /proc/self/status, and Span pairs a wall
 * clock with the process CPU clock, both started when it is built.
 */
#include "peak_memory.h"

#include <QProcess>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "quiet_seams.h"
#include "startup_load.h"
#include "storage/file_bytes.h"
#include "timed_runs.h"

namespace tq::bench {

namespace {

// The status file gives its sizes in kB, meaning units of 1024 bytes.
constexpr long long kBytesPerKilobyte = 1024;

// A "Name:   1234 kB" line of /proc/self/status in bytes; 0 when the line is missing.
long long StatusBytes(std::string_view name) {
    // The file is opened again on every call, so each value is the size at the moment of the call.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // Requiring ':' right after the name keeps a line whose name only begins with `name` from
        // matching.
        if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':') {
            std::istringstream value(line.substr(name.size() + 1));
            long long kilobytes = 0;
            // A value that does not parse leaves 0.
            value >> kilobytes;
            // For example "VmRSS:    1234 kB" gives 1234 * 1024 = 1263616 bytes.
            return kilobytes * kBytesPerKilobyte;
        }
    }
    return 0;
}

// A wall time and the CPU time of all threads since the start.
struct Span {
    Span() : start(std::chrono::steady_clock::now()), cpuStart(ProcessCpuSeconds()) {}
    double Seconds() const { return SecondsSince(start); }
    double CpuSeconds() const { return ProcessCpuSeconds() - cpuStart; }

    std::chrono::steady_clock::time_point start;
    double cpuStart;
};

// What this program printed when started again with `flag`; nothing when it failed.
std::optional<std::string> RunThisProgram(std::string_view flag, const std::string& dataFolder) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // /proc/self/exe resolves to the running binary, so the child is this same program, given the
    // flag and the folder as its two arguments.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    process.start(QString::fromStdString(program),
                  {QString::fromUtf8(flag.data(), static_cast<qsizetype>(flag.size())),
                   QString::fromStdString(dataFolder)});
    // The wait has no timeout; a crash or a nonzero exit code both count as a failure.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return std::nullopt;
    }
    return process.readAllStandardOutput().toStdString();
}

}  // namespace

int ReportStartUpOfThisProcess(const std::string& dataFolder) {
    try {
        LoadMemory memory;
        memory.baseline = StatusBytes("VmRSS");
        ProgramState state;
        state.DataFolder = dataFolder;
        SizeTablesForFiles(state);
        // Only the growth from sizing the tables, not the whole resident size.
        memory.emptyTables = StatusBytes("VmRSS") - memory.baseline;
        QuietSeams seams;
        // The span starts after the tables are sized, so neither time includes allocating them.
        const Span span;
        LoadBothFiles(state, seams);
        const double loadSeconds = span.Seconds();
        const double loadCpuSeconds = span.CpuSeconds();
        BuildSearchTexts(state);
        // The same span keeps running, so the index time includes the load time and is not the
        // indexing step alone.
        const double indexSeconds = span.Seconds();
        const double indexCpuSeconds = span.CpuSeconds();
        // VmHWM is the highest resident size since the process started, so this peak covers every
        // step up to here.
        memory.peak = StatusBytes("VmHWM") - memory.baseline;
        // The field order must match the extraction in MeasureStartUpInFreshProcesses.
        std::printf("%lld %lld %lld %.6f %.6f %.6f %.6f\n", memory.baseline, memory.emptyTables,
                    memory.peak, loadSeconds, loadCpuSeconds, indexSeconds, indexCpuSeconds);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

int ReportReadOfThisProcess(const std::string& dataFolder) {
    try {
        ProgramState state;
        state.DataFolder = dataFolder;
        const Span span;
        const FileBytes notes = ReadFileOnAllCores(state.NotesFilePath());
        const FileBytes references = ReadFileOnAllCores(state.ReferenceFilePath());
        // The parent reads only the first two fields; the byte count is extra output.
        std::printf("%.6f %.6f %zu\n", span.Seconds(), span.CpuSeconds(),
                    notes.Size() + references.Size());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

std::optional<LoadMemory> MeasureStartUpInFreshProcesses(const std::string& dataFolder, int runs,
                                                         Timings& timings) {
    LoadMemory memory;
    for (int run = 0; run < runs; ++run) {
        // The read and the start-up alternate run by run, so slow spells of the machine affect
        // both.
        const std::optional<std::string> read = RunThisProgram(kMeasureReadFlag, dataFolder);
        const std::optional<std::string> startUp = RunThisProgram(kMeasureStartUpFlag, dataFolder);
        if (!read || !startUp) {
            // Times added in earlier runs stay in `timings`.
            return std::nullopt;
        }
        std::istringstream readFigures(*read);
        std::istringstream startUpFigures(*startUp);
        double readSeconds = 0;
        double readCpuSeconds = 0;
        double loadSeconds = 0;
        double loadCpuSeconds = 0;
        double indexSeconds = 0;
        double indexCpuSeconds = 0;
        // The memory is overwritten on each run, so the figures of the last start-up are returned.
        if (!(readFigures >> readSeconds >> readCpuSeconds) ||
            !(startUpFigures >> memory.baseline >> memory.emptyTables >> memory.peak >>
              loadSeconds >> loadCpuSeconds >> indexSeconds >> indexCpuSeconds)) {
            return std::nullopt;
        }
        timings.Add(operation::kReadBoth, readSeconds, readCpuSeconds);
        timings.Add(operation::kLoadBoth, loadSeconds, loadCpuSeconds);
        timings.Add(operation::kLoadAndIndex, indexSeconds, indexCpuSeconds);
    }
    // With zero runs this returns all-zero memory and adds no times.
    return memory;
}

}  // namespace tq::bench
