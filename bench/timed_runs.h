#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "bench_options.h"
#include "timings.h"

namespace tq::bench {

double SecondsSince(std::chrono::steady_clock::time_point start);

// Freed memory stays mapped for reuse rather than going back to the system, so that after the
// untimed first run no timed run touches fresh memory. Otherwise whether a run does depends on
// where the allocator finds room (a raw read's buffer always came fresh, a load's cells mostly
// not), and on some virtual machines touching fresh memory costs many times the work measured.
void KeepFreedMemoryMapped();

// Takes this benchmark's own flags, hands the rest to Google Benchmark and keeps freed memory
// mapped; nothing when Google Benchmark was given a flag it does not know (it says which).
std::optional<BenchOptions> StartBenchmark(int& argc, char** argv);

// Registers one operation with Google Benchmark. Before every run `prepare` gives the subject of
// the run; only `work` on it is timed and added to `timings`, and the subject is freed untimed.
// One untimed run comes first, so that the memory the timed runs need is already mapped (see
// KeepFreedMemoryMapped).
template <typename Prepare, typename Work>
void RegisterTimedRuns(Timings& timings, int iterations, const char* operation, Prepare prepare,
                       Work work) {
    const auto runs = [&timings, operation, prepare, work](benchmark::State& run) mutable {
        {
            decltype(auto) subject = prepare();
            work(subject);
        }
        for (auto _ : run) {
            decltype(auto) subject = prepare();
            const auto start = std::chrono::steady_clock::now();
            work(subject);
            const double seconds = SecondsSince(start);
            run.SetIterationTime(seconds);
            timings.Add(operation, seconds);
        }
    };
    benchmark::RegisterBenchmark(operation, runs)
        ->Iterations(iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace tq::bench
