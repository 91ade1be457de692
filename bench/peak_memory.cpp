#include "peak_memory.h"

#include <QProcess>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "quiet_seams.h"
#include "startup_load.h"

namespace tq::bench {

namespace {

constexpr long long kBytesPerKilobyte = 1024;

// A "Name:   1234 kB" line of /proc/self/status in bytes; 0 when the line is missing.
long long StatusBytes(std::string_view name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':') {
            std::istringstream value(line.substr(name.size() + 1));
            long long kilobytes = 0;
            value >> kilobytes;
            return kilobytes * kBytesPerKilobyte;
        }
    }
    return 0;
}

}  // namespace

int ReportLoadMemoryOfThisProcess(const std::string& dataFolder) {
    try {
        LoadMemory memory;
        memory.baseline = StatusBytes("VmRSS");
        ProgramState state;
        state.DataFolder = dataFolder;
        SizeTablesForFiles(state);
        memory.emptyTables = StatusBytes("VmRSS") - memory.baseline;
        QuietSeams seams;
        LoadBothFiles(state, seams);
        BuildSearchTexts(state);
        memory.peak = StatusBytes("VmHWM") - memory.baseline;
        std::printf("%lld %lld %lld\n", memory.baseline, memory.emptyTables, memory.peak);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

std::optional<LoadMemory> MeasureLoadMemoryInFreshProcess(const std::string& dataFolder) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    process.start(QString::fromStdString(program),
                  {QString::fromUtf8(kMeasurePeakMemoryFlag.data(), kMeasurePeakMemoryFlag.size()),
                   QString::fromStdString(dataFolder)});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return std::nullopt;
    }
    std::istringstream figures(process.readAllStandardOutput().toStdString());
    LoadMemory memory;
    if (!(figures >> memory.baseline >> memory.emptyTables >> memory.peak)) {
        return std::nullopt;
    }
    return memory;
}

}  // namespace tq::bench
