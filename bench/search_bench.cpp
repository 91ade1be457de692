// Times the search on a generated database of the program's size: building every search text,
// three queries each beside a plain memmem scan for their first term over the same search texts,
// and the recent list.

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "bench_options.h"
#include "generated_database.h"
#include "memmem_scan.h"
#include "notes/result_list.h"
#include "notes/search.h"
#include "notes/search_text.h"
#include "search_queries.h"
#include "search_report.h"
#include "timed_runs.h"
#include "timings.h"

namespace tq::bench {

namespace {

static_assert(static_cast<int>(kNoteSearchText) == static_cast<int>(kRefSearchText));

// The baseline: how many search texts of both tables hold `term`.
int ScanSearchTexts(const ProgramState& state, std::string_view term) {
    return CountRowsHolding(state, kNoteSearchText, term);
}

// As at start-up: no search text exists and the indexer begins at row 0.
void ForgetSearchTexts(ProgramState& state) {
    for (RecordTable* table : {&state.NoteTable, &state.ReferenceTable}) {
        for (int row = 0; row < table->RowCount(); ++row) {
            std::string().swap(table->Cell(row, kNoteSearchText));
        }
    }
    state.SearchIndexCursor = 0;
}

ProgramState& WithAllSearchTexts(ProgramState& state) {
    IndexNextRows(state, state.TableCapacity);
    return state;
}

void RegisterOperations(ProgramState& state, Timings& timings, int iterations) {
    RegisterTimedRuns(
        timings, iterations, operation::kIndexAll,
        [&state]() -> ProgramState& {
            ForgetSearchTexts(state);
            return state;
        },
        [](ProgramState& subject) { IndexNextRows(subject, subject.TableCapacity); });
    for (const BenchQuery& query : kBenchQueries) {
        RegisterTimedRuns(
            timings, iterations, query.searchOperation,
            [&state]() -> ProgramState& { return WithAllSearchTexts(state); },
            [text = query.text](ProgramState& subject) {
                benchmark::DoNotOptimize(SearchResultList(subject, text, {}));
            });
        RegisterTimedRuns(
            timings, iterations, query.scanOperation,
            [&state]() -> ProgramState& { return WithAllSearchTexts(state); },
            [term = query.firstTerm](ProgramState& subject) {
                benchmark::DoNotOptimize(ScanSearchTexts(subject, term));
            });
    }
    RegisterTimedRuns(
        timings, iterations, operation::kRecentList, [&state]() -> ProgramState& { return state; },
        [](ProgramState& subject) { benchmark::DoNotOptimize(ListRecentItems(subject, false)); });
}

// What the queries find, so that the times can be judged.
void PrintHitCounts(ProgramState& state) {
    WithAllSearchTexts(state);
    std::printf("\n");
    for (const BenchQuery& query : kBenchQueries) {
        const int r = SearchResultList(state, query.text, {});
        std::printf("\"%s\": %d rows listed; \"%s\" is in %d search texts\n", query.text, r - 1,
                    query.firstTerm, ScanSearchTexts(state, query.firstTerm));
    }
}

int RunBench(int argc, char** argv) {
    const std::optional<BenchOptions> started = StartBenchmark(argc, argv);
    if (!started) {
        return 1;
    }
    const BenchOptions& options = *started;
    const auto generationStart = std::chrono::steady_clock::now();
    ProgramState state;
    GenerateDatabase(state, {options.records, options.records});
    std::printf("%d notes and %d references generated in %.1f s\n", options.records,
                options.records, SecondsSince(generationStart));
    std::fflush(stdout);

    Timings timings;
    RegisterOperations(state, timings, options.iterations);
    benchmark::RunSpecifiedBenchmarks();
    PrintHitCounts(state);
    PrintSearchTargetReport(timings);
    benchmark::Shutdown();
    return 0;
}

}  // namespace

}  // namespace tq::bench

int main(int argc, char** argv) {
    try {
        return tq::bench::RunBench(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "search bench: %s\n", error.what());
        return 1;
    }
}
