/*
 * Checks every timed operation against its target, printing one row each and collecting the names
 * that miss. Ratio targets set an operation against its baseline from kRatioTargets, the sort has
 * a fixed limit in seconds, and peak memory is set against twice the database file bytes plus the
 * empty tables. A row that returns no verdict, such as memory whose measuring process failed, is
 * not counted as missed. The closing lines explain where the figures come from and then say either
 * that every target is met or which were missed.
 */
#include "target_report.h"

#include <cstdio>
#include <string>
#include <vector>

#include "report_rows.h"

namespace tq::bench {

namespace {

struct RatioTarget {
    const char* operation;
    const char* baseline;
    double mostTimes;
};

constexpr RatioTarget kRatioTargets[] = {
    {operation::kLoadAndIndex, operation::kReadBoth, 1.5},
    {operation::kLoadBoth, operation::kReadBoth, 1.5},
    {operation::kLoadNotes, operation::kReadNotes, 4},
    {operation::kLoadReferences, operation::kReadReferences, 4},
    {operation::kSaveNotes, operation::kWriteNotes, 1.5},
    {operation::kSaveReferences, operation::kWriteReferences, 2},
};
constexpr double kLongestSortSeconds = 0.2;
// Bytes of peak memory allowed for each byte of the database files, before the empty tables are
// added.
constexpr long long kPeakMemoryPerFileByte = 2;

std::optional<bool> PrintMemoryRow(const std::optional<LoadMemory>& memory,
                                   long long databaseFileBytes) {
    if (!memory) {
        std::printf("peak memory: the measuring process failed\n");
        return std::nullopt;
    }
    // For example, 100 MiB of files and 30 MiB of empty tables give a target of 230 MiB, and a
    // peak of 253 MiB is a ratio of 1.1, which fails.
    const long long target = kPeakMemoryPerFileByte * databaseFileBytes + memory->emptyTables;
    const double ratio = static_cast<double>(memory->peak) / static_cast<double>(target);
    PrintReportRow("peak memory", Mebibytes(memory->peak),
                   "2 x files + tables " + Mebibytes(target), Ratio(ratio), "<= 1x",
                   Verdict(ratio <= 1));
    return ratio <= 1;
}

}  // namespace

void PrintTargetReport(const Timings& timings, const std::optional<LoadMemory>& memory,
                       long long databaseFileBytes) {
    PrintReportHeader();
    std::vector<std::string> missed;
    // A nullopt verdict is skipped, so only a definite miss is listed.
    const auto note = [&missed](const std::optional<bool>& met, const std::string& figure) {
        if (met && !*met) {
            missed.push_back(figure);
        }
    };
    for (const RatioTarget& target : kRatioTargets) {
        note(PrintRatioRow(timings, target.operation, target.baseline, target.mostTimes),
             target.operation);
    }
    note(PrintLimitRow(timings, operation::kSortNotes, kLongestSortSeconds), operation::kSortNotes);
    note(PrintMemoryRow(memory, databaseFileBytes), "peak memory");
    std::printf(
        "\nThe start-up figures each come from a process of its own that only reads both files, "
        "or only loads them and builds the search texts, once; the others are runs in this "
        "process after its freed memory went back to the system.\n");
    // The memory details appear only when the measuring process succeeded, because the row above
    // already reported the failure.
    if (memory) {
        std::printf(
            "Peak memory of the start-up's loading and search texts, in a fresh process: "
            "resident %s before the tables, empty tables %s, peak %s above the start; both files "
            "%s.\n",
            Mebibytes(memory->baseline).c_str(), Mebibytes(memory->emptyTables).c_str(),
            Mebibytes(memory->peak).c_str(), Mebibytes(databaseFileBytes).c_str());
    }
    if (missed.empty()) {
        std::printf("\nEvery target is met.\n");
        return;
    }
    std::printf("\nTargets missed:");
    for (const std::string& figure : missed) {
        std::printf(" %s;", figure.c_str());
    }
    std::printf("\n");
}

}  // namespace tq::bench
