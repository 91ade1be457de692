/*
 * Prints the search figures against their targets through the shared row printers: indexing every
 * row, and indexing at the larger size, each against one second; the growth from the smaller to
 * the larger index; each benchmark query against its plain scan; and the recent list last.
 */
#include "search_report.h"

#include "report_rows.h"
#include "search_queries.h"

namespace tq::bench {

namespace {

constexpr double kLongestIndexSeconds = 1.0;
constexpr double kIndexMostGrowth = 12.0;
constexpr double kSearchMostTimesScan = 1.5;
constexpr double kFirstSearchMostTimesScan = 2.0;
constexpr double kLongestRecentListSeconds = 0.05;

}  // namespace

void PrintSearchTargetReport(const Timings& timings, const std::string& smallerIndex,
                             const std::string& largerIndex) {
    PrintReportHeader();
    PrintLimitRow(timings, operation::kIndexAll, kLongestIndexSeconds);
    PrintLimitRow(timings, largerIndex.c_str(), kLongestIndexSeconds);
    PrintRatioRow(timings, largerIndex.c_str(), smallerIndex.c_str(), kIndexMostGrowth);
    for (const BenchQuery& query : kBenchQueries) {
        // Only queries that also time the first search after start-up get a row for it, with the
        // looser ratio, printed before the row for later searches.
        if (query.firstSearchOperation != nullptr) {
            PrintRatioRow(timings, query.firstSearchOperation, query.scanOperation,
                          kFirstSearchMostTimesScan);
        }
        PrintRatioRow(timings, query.searchOperation, query.scanOperation, kSearchMostTimesScan);
    }
    PrintLimitRow(timings, operation::kRecentList, kLongestRecentListSeconds);
}

}  // namespace tq::bench
