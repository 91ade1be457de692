#include "search_report.h"

#include "report_rows.h"
#include "search_queries.h"

namespace tq::bench {

namespace {

constexpr double kLongestIndexSeconds = 1.0;
constexpr double kSearchMostTimesScan = 2.0;
constexpr double kSearchAimTimesScan = 1.5;
constexpr double kLongestRecentListSeconds = 0.05;

}  // namespace

void PrintSearchTargetReport(const Timings& timings) {
    PrintReportHeader();
    PrintLimitRow(timings, operation::kIndexAll, kLongestIndexSeconds);
    for (const BenchQuery& query : kBenchQueries) {
        PrintRatioRow(timings, query.searchOperation, query.scanOperation, kSearchMostTimesScan,
                      kSearchAimTimesScan);
    }
    PrintLimitRow(timings, operation::kRecentList, kLongestRecentListSeconds);
}

}  // namespace tq::bench
