#include "target_report.h"

#include <cstdio>
#include <string>

namespace tq::bench {

namespace {

struct RatioTarget {
    const char* operation;
    const char* baseline;
    double mostTimes;
};

constexpr RatioTarget kRatioTargets[] = {
    {operation::kLoadNotes, operation::kReadNotes, 4},
    {operation::kLoadReferences, operation::kReadReferences, 4},
    {operation::kSaveNotes, operation::kWriteNotes, 2},
    {operation::kSaveReferences, operation::kWriteReferences, 2},
};
constexpr double kLongestSortSeconds = 0.2;
constexpr long long kPeakMemoryPerFileByte = 3;

std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Milliseconds(double seconds) {
    return Format("%.1f ms", seconds * 1000);
}

std::string Mebibytes(long long bytes) {
    return Format("%.1f MiB", static_cast<double>(bytes) / (1024.0 * 1024.0));
}

std::string Ratio(double ratio) {
    return Format("%.2fx", ratio);
}

void PrintRow(const std::string& operation, const std::string& value, const std::string& baseline,
              const std::string& ratio, const std::string& target, const std::string& result) {
    std::printf("%-16s %12s  %-30s %7s  %-9s  %s\n", operation.c_str(), value.c_str(),
                baseline.c_str(), ratio.c_str(), target.c_str(), result.c_str());
}

const char* Verdict(bool met) {
    return met ? "ok" : "over target";
}

void PrintRatioRows(const Timings& timings) {
    for (const RatioTarget& target : kRatioTargets) {
        const auto seconds = timings.MeanSeconds(target.operation);
        const auto baseline = timings.MeanSeconds(target.baseline);
        if (!seconds || !baseline) {
            continue;
        }
        const double ratio = *seconds / *baseline;
        PrintRow(target.operation, Milliseconds(*seconds),
                 std::string(target.baseline) + " " + Milliseconds(*baseline), Ratio(ratio),
                 "<= " + Format("%.0fx", target.mostTimes), Verdict(ratio <= target.mostTimes));
    }
}

void PrintSortRow(const Timings& timings) {
    const auto seconds = timings.MeanSeconds(operation::kSortNotes);
    if (seconds) {
        PrintRow(operation::kSortNotes, Milliseconds(*seconds), "-", "-",
                 "< " + Format("%.0f ms", kLongestSortSeconds * 1000),
                 Verdict(*seconds < kLongestSortSeconds));
    }
}

void PrintMemoryRow(const std::optional<LoadMemory>& memory, long long databaseFileBytes) {
    if (!memory) {
        std::printf("peak memory: the measuring process failed\n");
        return;
    }
    const long long target = kPeakMemoryPerFileByte * databaseFileBytes + memory->emptyTables;
    const double ratio = static_cast<double>(memory->peak) / static_cast<double>(target);
    PrintRow("peak memory", Mebibytes(memory->peak), "3 x files + tables " + Mebibytes(target),
             Ratio(ratio), "<= 1x", Verdict(ratio <= 1));
}

}  // namespace

void PrintTargetReport(const Timings& timings, const std::optional<LoadMemory>& memory,
                       long long databaseFileBytes) {
    std::printf("\nTimes are the mean wall time of the timed runs.\n");
    PrintRow("operation", "time", "baseline", "ratio", "target", "result");
    PrintRatioRows(timings);
    PrintSortRow(timings);
    PrintMemoryRow(memory, databaseFileBytes);
    if (memory) {
        std::printf(
            "\nPeak memory of loading, in a fresh process: resident %s before the tables, empty "
            "tables %s, peak %s above the start; both files %s.\n",
            Mebibytes(memory->baseline).c_str(), Mebibytes(memory->emptyTables).c_str(),
            Mebibytes(memory->peak).c_str(), Mebibytes(databaseFileBytes).c_str());
    }
}

}  // namespace tq::bench
