/*
 * Prints the editor benchmark's report. Each operation's median time becomes a row, judged against
 * a fixed limit, set beside a related operation, or shown as a plain figure. A second table then
 * gives the median of the key-to-paint samples. Rows whose timings are missing are skipped or fall
 * back to a plain limit row.
 */
#include "editor_report.h"

#include <string>

#include <cstdio>

#include "medians.h"
#include "report_rows.h"

namespace tq::bench {

namespace {

constexpr double kLongestRenderSeconds = 0.020;
constexpr double kLongestKeySeconds = 0.002;
// Collecting back links, or opening a note, may take at most 1.5 times the CPU time of the memmem
// scan over the same texts.
constexpr double kBacklinksMostTimesScan = 1.5;
// One frame at 60 Hz.
constexpr double kLongestKeyToPaintSeconds = 0.016;

// A figure without a target of its own.
void PrintFigureRow(const Timings& timings, const char* operation, const std::string& note) {
    const auto seconds = timings.MedianSeconds(operation);
    // An operation that did not run has no median and prints no row.
    if (seconds) {
        PrintReportRow(operation, Milliseconds(*seconds), "-", "-", "-", note);
    }
}

// An operation against a fixed limit, beside another one whose time it should not depend on.
// Without the other, the plain limit row.
void PrintLimitRowBeside(const Timings& timings, const char* operation, const char* beside,
                         double limitSeconds) {
    const auto seconds = timings.MedianSeconds(operation);
    const auto besideSeconds = timings.MedianSeconds(beside);
    if (!seconds || !besideSeconds) {
        PrintLimitRow(timings, operation, limitSeconds);
        return;
    }
    // For example, 1.2 ms beside 0.6 ms shows a ratio of 2, and against the 2 ms limit it still
    // passes: the verdict rests on the limit alone.
    PrintReportRow(
        operation, Milliseconds(*seconds), std::string(beside) + " " + Milliseconds(*besideSeconds),
        Ratio(*seconds / *besideSeconds), "< " + FormatNumber("%.0f ms", limitSeconds * 1000),
        Verdict(*seconds < limitSeconds));
}

}  // namespace

void PrintEditorTargetReport(const Timings& timings) {
    PrintReportHeader();
    PrintFigureRow(timings, operation::kRenderPlan, "part of the next");
    PrintLimitRow(timings, operation::kRenderPlanApply, kLongestRenderSeconds);
    PrintFigureRow(timings, operation::kKeyShortNote, "for the next");
    PrintLimitRowBeside(timings, operation::kKeyLongNote, operation::kKeyShortNote,
                        kLongestKeySeconds);
    PrintFigureRow(timings, operation::kKeyMarkupShortNote, "for the next");
    PrintLimitRowBeside(timings, operation::kKeyMarkupLongNote, operation::kKeyMarkupShortNote,
                        kLongestKeySeconds);
    // The back links are gathered on all cores, the memmem scan on one: compared by CPU time.
    PrintCpuRatioRow(timings, operation::kCollectBacklinks, operation::kScanNoteLinks,
                     kBacklinksMostTimesScan);
    PrintCpuRatioRow(timings, operation::kOpenNote, operation::kScanNoteLinks,
                     kBacklinksMostTimesScan);
}

void PrintKeyToPaintReport(const SampleTimes& samples) {
    // The run count shown is the sample count of the map's first entry.
    std::printf("\nFrom posting the key to the painted editor: the median of %s runs.\n",
                samples.empty() ? "no" : std::to_string(samples.begin()->second.size()).c_str());
    for (const char* operation :
         {operation::kKeyToPaintLongNote, operation::kKeyToPaintMarkupLongNote}) {
        const auto found = samples.find(operation);
        // An operation that is absent, or has no samples, prints no row.
        if (found == samples.end() || found->second.empty()) {
            continue;
        }
        const double seconds = Median(found->second);
        PrintReportRow(operation, Milliseconds(seconds), "-", "-",
                       "< " + FormatNumber("%.0f ms", kLongestKeyToPaintSeconds * 1000),
                       Verdict(seconds < kLongestKeyToPaintSeconds));
    }
}

}  // namespace tq::bench
