/*
 * Formats and prints the benchmark result table. The Print*Row functions read medians from Timings
 * and compare each against a baseline operation or a fixed limit. They print one row through
 * PrintReportRow and return whether the target was met. They return nothing when a needed median
 * is missing, so callers can tell a missed target from an operation that did not run.
 */
#include "report_rows.h"

#include <cstdio>

namespace tq::bench {

// The 64-byte buffer is enough for the short formats used here; snprintf cuts off anything longer.
std::string FormatNumber(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Milliseconds(double seconds) {
    return FormatNumber("%.1f ms", seconds * 1000);
}

std::string Mebibytes(long long bytes) {
    return FormatNumber("%.1f MiB", static_cast<double>(bytes) / (1024.0 * 1024.0));
}

std::string Ratio(double ratio) {
    return FormatNumber("%.2fx", ratio);
}

const char* Verdict(bool met) {
    return met ? "ok" : "over target";
}

void PrintReportHeader() {
    std::printf(
        "\nTimes are the median wall time of the timed runs, each on memory fresh from the "
        "system; cpu is the median CPU time of all threads.\n");
    PrintReportRow("operation", "time", "baseline", "ratio", "target", "result", "cpu");
}

void PrintReportRow(const std::string& operation, const std::string& value,
                    const std::string& baseline, const std::string& ratio,
                    const std::string& target, const std::string& result, const std::string& cpu) {
    // The cpu column is printed third, after the time and before the baseline. The header passes
    // "cpu" the same way, so the heads line up with the values.
    std::printf("%-20s %12s %12s  %-34s %7s  %-18s  %s\n", operation.c_str(), value.c_str(),
                cpu.c_str(), baseline.c_str(), ratio.c_str(), target.c_str(), result.c_str());
}

namespace {

std::string CpuOf(const Timings& timings, const char* operation) {
    const auto cpu = timings.MedianCpuSeconds(operation);
    // "-" when no CPU time was recorded for the operation.
    return cpu ? Milliseconds(*cpu) : "-";
}

}  // namespace

std::optional<bool> PrintRatioRow(const Timings& timings, const char* operation,
                                  const char* baseline, double mostTimes, double aimTimes) {
    const auto seconds = timings.MedianSeconds(operation);
    const auto baselineSeconds = timings.MedianSeconds(baseline);
    if (!seconds || !baselineSeconds) {
        return std::nullopt;
    }
    // For example, 12 ms against a baseline of 8 ms gives 1.5, which meets a mostTimes of 1.5
    // because the test is <=.
    const double ratio = *seconds / *baselineSeconds;
    const bool met = ratio <= mostTimes;
    std::string target = "<= " + FormatNumber("%gx", mostTimes);
    std::string result = Verdict(met);
    if (aimTimes > 0) {
        target += " (aim " + FormatNumber("%.1fx", aimTimes) + ")";
        // "above aim" is added only to a met target; a missed target shows just "over target".
        if (ratio > aimTimes && met) {
            result += ", above aim";
        }
    }
    PrintReportRow(operation, Milliseconds(*seconds),
                   std::string(baseline) + " " + Milliseconds(*baselineSeconds), Ratio(ratio),
                   target, result, CpuOf(timings, operation));
    return met;
}

std::optional<bool> PrintCpuRatioRow(const Timings& timings, const char* operation,
                                     const char* baseline, double mostTimes) {
    const auto seconds = timings.MedianSeconds(operation);
    const auto cpu = timings.MedianCpuSeconds(operation);
    const auto baselineCpu = timings.MedianCpuSeconds(baseline);
    if (!seconds || !cpu || !baselineCpu) {
        return std::nullopt;
    }
    // The target is judged by CPU time, but the time column still shows the wall time.
    const double ratio = *cpu / *baselineCpu;
    const bool met = ratio <= mostTimes;
    PrintReportRow(operation, Milliseconds(*seconds),
                   std::string(baseline) + " cpu " + Milliseconds(*baselineCpu), Ratio(ratio),
                   "cpu <= " + FormatNumber("%gx", mostTimes), Verdict(met), Milliseconds(*cpu));
    return met;
}

std::optional<bool> PrintLimitRow(const Timings& timings, const char* operation,
                                  double limitSeconds) {
    const auto seconds = timings.MedianSeconds(operation);
    if (!seconds) {
        return std::nullopt;
    }
    // A strict limit: a median exactly at the limit misses it.
    const bool met = *seconds < limitSeconds;
    PrintReportRow(operation, Milliseconds(*seconds), "-", "-",
                   "< " + FormatNumber("%.0f ms", limitSeconds * 1000), Verdict(met),
                   CpuOf(timings, operation));
    return met;
}

}  // namespace tq::bench
