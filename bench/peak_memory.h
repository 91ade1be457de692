#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tq::bench {

// Memory is measured in a process of its own, since the benchmark's process already holds the
// generated database and its high-water mark says nothing about loading.
inline constexpr std::string_view kMeasurePeakMemoryFlag = "--measure-peak-memory";

// Resident sizes in bytes, from /proc/self/status.
struct LoadMemory {
    long long baseline = 0;     // the process before the tables exist
    long long emptyTables = 0;  // what allocating the empty tables added
    long long peak = 0;  // the highest resident size up to the built search texts, less baseline
};

// Run in a fresh process for the data folder (ending in "/"): allocates the tables sized for its
// files, loads both files, builds the search texts as the start-up does and prints the figures
// for MeasureLoadMemoryInFreshProcess. Returns the process's exit code.
int ReportLoadMemoryOfThisProcess(const std::string& dataFolder);

// Starts this program again with kMeasurePeakMemoryFlag and reads what it printed; nothing when
// that process failed.
std::optional<LoadMemory> MeasureLoadMemoryInFreshProcess(const std::string& dataFolder);

}  // namespace tq::bench
