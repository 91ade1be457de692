// Times the search on a generated database of the program's size: building every search text,
// queries each beside plain memmem over the same cells with the same case rule, stopping at a
// row's first missing term, the first search after the start-up as well as the later ones, and
// the recent list; then building every search text at two sizes, to show that it grows linearly.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench_options.h"
#include "generated_database.h"
#include "memmem_scan.h"
#include "notes/result_list.h"
#include "notes/search.h"
#include "notes/search_query.h"
#include "notes/search_text.h"
#include "search_queries.h"
#include "search_report.h"
#include "timed_runs.h"
#include "timings.h"

namespace tq::bench {

namespace {

// The terms and the exclusions of a query, as the search reads them.
struct QueryTerms {
    explicit QueryTerms(std::string_view text) {
        const SearchQuery parsed = ParseSearchQuery(text);
        for (const std::string& term : parsed.terms) {
            if (!term.empty()) {
                terms.push_back(term);
            }
        }
        for (const std::string& exclusion : parsed.exclusions) {
            if (!exclusion.empty()) {
                exclusions.push_back(exclusion);
            }
        }
    }

    std::vector<std::string> terms;
    std::vector<std::string> exclusions;
};

// As at start-up: no search text exists, the indexer begins at row 0, and the memory the search
// texts take comes fresh from the system, as it does for the program.
ProgramState& ForgetSearchTexts(ProgramState& state) {
    for (RecordTable* table : {&state.NoteTable, &state.ReferenceTable}) {
        for (int row = 0; row < table->RowCount(); ++row) {
            std::string().swap(table->Cell(row, kNoteSearchText));
        }
    }
    state.SearchIndexCursor = 0;
    malloc_trim(0);
    return state;
}

// As after the start-up: every search text built, and the cursor set back to row 1.
ProgramState& AsAfterStartUp(ProgramState& state) {
    state.SearchIndexCursor = 0;
    IndexNextRows(state, state.TableCapacity);
    state.SearchIndexCursor = 1;
    return state;
}

void RegisterIndexRuns(ProgramState& state, Timings& timings, int iterations,
                       const char* operation) {
    RegisterTimedRuns(
        timings, iterations, operation,
        [&state]() -> ProgramState& { return ForgetSearchTexts(state); },
        [](ProgramState& subject) { IndexNextRows(subject, subject.TableCapacity); });
}

void RegisterOperations(ProgramState& state, const LowerCasedHalves& halves, Timings& timings,
                        int iterations) {
    RegisterIndexRuns(state, timings, iterations, operation::kIndexAll);
    for (const BenchQuery& query : kBenchQueries) {
        if (query.firstSearchOperation != nullptr) {
            // As the user meets it after the start-up: no search text is built yet.
            RegisterTimedRuns(
                timings, iterations, query.firstSearchOperation,
                [&state]() -> ProgramState& { return ForgetSearchTexts(state); },
                [text = query.text](ProgramState& subject) {
                    benchmark::DoNotOptimize(SearchResultList(subject, text, {}));
                });
        }
        RegisterTimedRuns(
            timings, iterations, query.searchOperation,
            [&state]() -> ProgramState& { return AsAfterStartUp(state); },
            [text = query.text](ProgramState& subject) {
                benchmark::DoNotOptimize(SearchResultList(subject, text, {}));
            });
        RegisterTimedRuns(
            timings, iterations, query.scanOperation,
            [&state]() -> ProgramState& { return AsAfterStartUp(state); },
            [&halves, query = QueryTerms(query.text)](ProgramState& subject) {
                benchmark::DoNotOptimize(
                    CountRowsHoldingAll(subject, halves, query.terms, query.exclusions));
            });
    }
    RegisterTimedRuns(
        timings, iterations, operation::kRecentList, [&state]() -> ProgramState& { return state; },
        [](ProgramState& subject) { benchmark::DoNotOptimize(ListRecentItems(subject, false)); });
}

// What the queries find, so that the times can be judged: each must list fewer rows than the
// caps of the list, or the search would skip rows its baseline scans.
void PrintHitCounts(ProgramState& state, const LowerCasedHalves& halves) {
    AsAfterStartUp(state);
    std::printf("\n");
    for (const BenchQuery& query : kBenchQueries) {
        const int r = SearchResultList(state, query.text, {});
        const QueryTerms terms(query.text);
        std::printf("\"%s\": %d rows listed, %d by memmem;", query.text, r - 1,
                    CountRowsHoldingAll(state, halves, terms.terms, terms.exclusions));
        for (const std::string& term : terms.terms) {
            std::printf(" \"%s\" in %d rows;", term.c_str(),
                        CountRowsHoldingAll(state, halves, {term}, {}));
        }
        std::printf("\n");
    }
}

// Builds every search text of a database of `records` records, half of them notes; a database of
// its own, generated and dropped here, so that only one large one is in memory at a time.
void TimeIndexAtSize(Timings& timings, int iterations, const std::string& operation, int records) {
    ProgramState state;
    GenerateDatabase(state, {records - records / 2, records / 2});
    benchmark::ClearRegisteredBenchmarks();
    RegisterIndexRuns(state, timings, iterations, operation.c_str());
    // A reporter of our own: Google Benchmark frees its default one after the first run.
    benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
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
    {
        const LowerCasedHalves halves(state);
        RegisterOperations(state, halves, timings, options.iterations);
        benchmark::RunSpecifiedBenchmarks();
        PrintHitCounts(state, halves);
    }
    state = ProgramState();

    const IndexSizes sizes = {options.records, 10 * options.records};
    const std::string smaller = "index/" + std::to_string(sizes.smaller) + " records";
    const std::string larger = "index/" + std::to_string(sizes.larger) + " records";
    TimeIndexAtSize(timings, options.iterations, smaller, sizes.smaller);
    TimeIndexAtSize(timings, options.iterations, larger, sizes.larger);
    PrintSearchTargetReport(timings, smaller, larger);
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
