#include "target_report.h"

#include <cstdio>
#include <string>

#include "report_rows.h"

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

void PrintRatioRows(const Timings& timings) {
    for (const RatioTarget& target : kRatioTargets) {
        PrintRatioRow(timings, target.operation, target.baseline, target.mostTimes);
    }
}

void PrintMemoryRow(const std::optional<LoadMemory>& memory, long long databaseFileBytes) {
    if (!memory) {
        std::printf("peak memory: the measuring process failed\n");
        return;
    }
    const long long target = kPeakMemoryPerFileByte * databaseFileBytes + memory->emptyTables;
    const double ratio = static_cast<double>(memory->peak) / static_cast<double>(target);
    PrintReportRow("peak memory", Mebibytes(memory->peak),
                   "3 x files + tables " + Mebibytes(target), Ratio(ratio), "<= 1x",
                   Verdict(ratio <= 1));
}

}  // namespace

void PrintTargetReport(const Timings& timings, const std::optional<LoadMemory>& memory,
                       long long databaseFileBytes) {
    PrintReportHeader();
    PrintRatioRows(timings);
    PrintLimitRow(timings, operation::kSortNotes, kLongestSortSeconds);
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
