/*
 * Prints the bench's two tables from the measured ProgramFigures. PrintProgramTargetReport sets
 * each program figure beside its baseline and checks the ratio against a limit. PrintGrowthReport
 * takes the same figures at two folder sizes and checks how fast each grows. Both return how many
 * checks failed. PrintTimeRatio is the shared step for a time, its baseline, the ratio and the
 * verdict. PrintRow drops the CPU column for every row.
 */
#include "program_report.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "report_rows.h"

namespace tq::bench {

namespace {

// Each limit is the most times its baseline that a figure may take and still meet its target.
constexpr double kStartupMostTimesRead = 1.5;
constexpr double kPeakMostTimesFiles = 2.0;
constexpr double kSaveMostTimesWrite = 1.5;
constexpr double kLaterSearchMostTimesScan = 1.5;
constexpr double kFirstSearchMostTimesScan = 2.0;
// An exponent of 1 is linear growth in the record count, so any figure that grows faster fails.
constexpr double kMostGrowthExponent = 1.0;

// The row without the CPU column, which the program's runs do not measure.
void PrintRow(const std::string& figure, const std::string& value, const std::string& baseline,
              const std::string& ratio, const std::string& target, const std::string& result) {
    PrintReportRow(figure, value, baseline, ratio, target, result, "");
}

// A figure beside its baseline; whether it is at most `mostTimes` the baseline.
bool PrintTimeRatio(const std::string& figure, double seconds, const std::string& baselineName,
                    double baselineSeconds, double mostTimes) {
    const double ratio = seconds / baselineSeconds;
    // For example, 300 ms against a 250 ms read gives a ratio of 1.2, which is within a limit of
    // 1.5.
    const bool met = ratio <= mostTimes;
    PrintRow(figure, Milliseconds(seconds), baselineName + " " + Milliseconds(baselineSeconds),
             Ratio(ratio), "<= " + FormatNumber("%gx", mostTimes), Verdict(met));
    return met;
}

// One figure measured at the smaller and at the larger folder, for the growth table.
struct GrowingFigure {
    const char* name;
    double smaller;
    double larger;
    bool baseline;  // shown for comparison, without a target of its own
};

}  // namespace

// Returns the number of missed targets, out of the five checked below.
int PrintProgramTargetReport(const ProgramFigures& figures) {
    std::printf(
        "\n%d records (%s of files): medians of the interleaved runs, wall time, each program"
        " run in a fresh process.\n",
        figures.records, Mebibytes(figures.filesBytes).c_str());
    PrintRow("figure", "value", "baseline", "ratio", "target", "result");
    int missed = 0;

    // The two start-up rows carry no target of their own; only their difference is checked on the
    // next row.
    PrintRow("start-up", Milliseconds(figures.startupSeconds), "-", "-", "-", "part of the next");
    PrintRow("empty start", Milliseconds(figures.emptyStartupSeconds), "-", "-", "-",
             "part of the next");
    // Subtracting the empty start leaves only what the data costs, and that cost is compared with
    // just reading the files.
    missed +=
        PrintTimeRatio("start-up - empty", figures.startupSeconds - figures.emptyStartupSeconds,
                       "read files", figures.readSeconds, kStartupMostTimesRead)
            ? 0
            : 1;
    missed += PrintTimeRatio("save at SIGTERM", figures.saveSeconds, "write+fdatasync",
                             figures.writeSyncSeconds, kSaveMostTimesWrite)
                  ? 0
                  : 1;
    // Shown beside it: an atomic save also pays the file system for freeing the file it replaces.
    PrintRow("", "", "replace+fdatasync " + Milliseconds(figures.replaceSyncSeconds),
             Ratio(figures.saveSeconds / figures.replaceSyncSeconds), "-", "for comparison");
    missed += PrintTimeRatio("first search", figures.firstSearchSeconds, "memmem AND",
                             figures.scanSeconds, kFirstSearchMostTimesScan)
                  ? 0
                  : 1;
    missed += PrintTimeRatio("later search", figures.laterSearchSeconds, "memmem AND",
                             figures.scanSeconds, kLaterSearchMostTimesScan)
                  ? 0
                  : 1;

    PrintRow("empty start peak", Mebibytes(figures.emptyPeakBytes), "-", "-", "-",
             "part of the next");
    // The ratio is the growth above the empty start per byte of the files. For example, 300 MiB
    // against an empty 100 MiB over 100 MiB of files gives 2.0.
    PrintRow("start-up peak", Mebibytes(figures.startupPeakBytes), "-",
             Ratio(static_cast<double>(figures.startupPeakBytes - figures.emptyPeakBytes) /
                   static_cast<double>(figures.filesBytes)),
             "-", "above empty, per file byte");
    // The search peak is judged the same way, as the bytes above the empty start per file byte,
    // against kPeakMostTimesFiles.
    const long long peakAbove = figures.searchPeakBytes - figures.emptyPeakBytes;
    const double peakRatio =
        static_cast<double>(peakAbove) / static_cast<double>(figures.filesBytes);
    const bool peakMet = peakRatio <= kPeakMostTimesFiles;
    missed += peakMet ? 0 : 1;
    PrintRow("peak, 1st search", Mebibytes(figures.searchPeakBytes),
             "files " + Mebibytes(figures.filesBytes), Ratio(peakRatio),
             "<= " + FormatNumber("%gx", kPeakMostTimesFiles) + " above empty", Verdict(peakMet));
    std::printf("(the query: \"%s\"; the notes file as saved: %s)\n", figures.query.c_str(),
                Mebibytes(figures.notesFileBytes).c_str());
    // The count 5 here matches the five checks above: start-up, save, first search, later search
    // and peak.
    if (missed > 0) {
        std::printf("%d of 5 targets missed\n", missed);
    }
    return missed;
}

int PrintGrowthReport(const ProgramFigures& smaller, const ProgramFigures& larger) {
    // The natural log of the record ratio. With the two folders, 70000 and 280000 records, this is
    // log 4.
    const double growth =
        std::log(static_cast<double>(larger.records) / static_cast<double>(smaller.records));
    std::printf("\nGrowth from %d to %d records: the exponent k of value = c * records^k.\n",
                smaller.records, larger.records);
    PrintRow("figure", "at " + std::to_string(smaller.records),
             "at " + std::to_string(larger.records), "k", "target", "result");
    const GrowingFigure figures[] = {
        {"start-up - empty", smaller.startupSeconds - smaller.emptyStartupSeconds,
         larger.startupSeconds - larger.emptyStartupSeconds, false},
        {"read files", smaller.readSeconds, larger.readSeconds, true},
        {"save at SIGTERM", smaller.saveSeconds, larger.saveSeconds, false},
        {"write+fdatasync", smaller.writeSyncSeconds, larger.writeSyncSeconds, true},
        {"replace+fdatasync", smaller.replaceSyncSeconds, larger.replaceSyncSeconds, true},
        {"first search", smaller.firstSearchSeconds, larger.firstSearchSeconds, false},
        {"later search", smaller.laterSearchSeconds, larger.laterSearchSeconds, false},
        {"memmem AND", smaller.scanSeconds, larger.scanSeconds, true},
    };
    int faster = 0;
    for (const GrowingFigure& figure : figures) {
        // k = log(larger / smaller) / log(record ratio). For example, a time that doubles while
        // the records grow fourfold gives log 2 / log 4 = 0.5.
        const double exponent = std::log(figure.larger / figure.smaller) / growth;
        // A baseline row shows its exponent for comparison but gets no verdict and adds nothing to
        // the count.
        if (figure.baseline) {
            PrintRow(figure.name, Milliseconds(figure.smaller), Milliseconds(figure.larger),
                     FormatNumber("%.2f", exponent), "-", "baseline");
            continue;
        }
        const bool met = exponent <= kMostGrowthExponent;
        faster += met ? 0 : 1;
        PrintRow(figure.name, Milliseconds(figure.smaller), Milliseconds(figure.larger),
                 FormatNumber("%.2f", exponent), "<= " + FormatNumber("%g", kMostGrowthExponent),
                 Verdict(met));
    }
    // The peak is taken above the empty start, as in the target report, so the program's fixed
    // memory does not hide its growth.
    const auto above = [](const ProgramFigures& figures) {
        return static_cast<double>(figures.searchPeakBytes - figures.emptyPeakBytes);
    };
    const double peakExponent = std::log(above(larger) / above(smaller)) / growth;
    const bool peakMet = peakExponent <= kMostGrowthExponent;
    faster += peakMet ? 0 : 1;
    PrintRow("peak above empty", Mebibytes(smaller.searchPeakBytes - smaller.emptyPeakBytes),
             Mebibytes(larger.searchPeakBytes - larger.emptyPeakBytes),
             FormatNumber("%.2f", peakExponent), "<= " + FormatNumber("%g", kMostGrowthExponent),
             Verdict(peakMet));
    // Returns how many figures, the peak included, grew faster than kMostGrowthExponent allows.
    return faster;
}

}  // namespace tq::bench
