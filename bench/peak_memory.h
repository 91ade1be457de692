#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "timings.h"

namespace tq::bench {

// The start-up is measured in processes of their own, one run each: the benchmark's process
// already holds the generated database, and has already grown the allocator's memory that a
// program just started still has to map page by page, a good part of what the start-up costs.
inline constexpr std::string_view kMeasureStartUpFlag = "--measure-start-up";
inline constexpr std::string_view kMeasureReadFlag = "--measure-read-both";

// Resident sizes in bytes, from /proc/self/status.
struct LoadMemory {
    long long baseline = 0;     // the process before the tables exist
    long long emptyTables = 0;  // what allocating the empty tables added
    long long peak = 0;  // the highest resident size up to the built search texts, less baseline
};

// Run in a fresh process for the data folder (ending in "/"): allocates the tables sized for its
// files, loads both files and builds the search texts as the start-up does, timing both steps,
// and prints the figures for MeasureStartUpInFreshProcesses. Returns the process's exit code.
int ReportStartUpOfThisProcess(const std::string& dataFolder);
// The same for reading both files into fresh memory, the start-up's baseline.
int ReportReadOfThisProcess(const std::string& dataFolder);

// Starts this program again `runs` times for each of the two, adds the times to `timings` as
// operation::kLoadBoth, kLoadAndIndex and kReadBoth, and returns the memory of the last start-up;
// nothing when a process failed.
std::optional<LoadMemory> MeasureStartUpInFreshProcesses(const std::string& dataFolder, int runs,
                                                         Timings& timings);

}  // namespace tq::bench
