#pragma once

#include <optional>
#include <string>

#include "timings.h"

namespace tq::bench {

// The table that the benchmarks print after their runs: one row per figure, beside its baseline
// or limit, with the ratio and whether the target is met.

std::string FormatNumber(const char* format, double value);
std::string Milliseconds(double seconds);
std::string Mebibytes(long long bytes);
std::string Ratio(double ratio);
const char* Verdict(bool met);

// The note on the times and the column heads.
void PrintReportHeader();
// `cpu`: the CPU time of all threads, where it was measured.
void PrintReportRow(const std::string& operation, const std::string& value,
                    const std::string& baseline, const std::string& ratio,
                    const std::string& target, const std::string& result,
                    const std::string& cpu = "-");

// An operation against a baseline timed in the same run: at most `mostTimes` the baseline's time,
// and ideally at most `aimTimes` (0: no aim). Nothing when either did not run; otherwise whether
// the target is met.
std::optional<bool> PrintRatioRow(const Timings& timings, const char* operation,
                                  const char* baseline, double mostTimes, double aimTimes = 0);
// The same by the CPU time of all threads, for an operation that may run on more cores than its
// baseline.
std::optional<bool> PrintCpuRatioRow(const Timings& timings, const char* operation,
                                     const char* baseline, double mostTimes);
// An operation against a fixed limit of its time. Nothing when it did not run; otherwise whether
// the limit is kept.
std::optional<bool> PrintLimitRow(const Timings& timings, const char* operation,
                                  double limitSeconds);

}  // namespace tq::bench
