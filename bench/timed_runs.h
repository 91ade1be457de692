#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "bench_options.h"
#include "timings.h"

namespace tq::bench {

double SecondsSince(std::chrono::steady_clock::time_point start);

// The CPU time of all threads of this process so far, user and system.
double ProcessCpuSeconds();

// Gives the memory freed so far back to the system, so that the next run takes fresh memory
// from it as the program does: the program's start-up and its save at the end each run once in
// their process, and touching fresh memory is a good part of what they cost.
void ReturnFreedMemory();

// Writes every file change still pending to the disks and waits for it, so that a timed run does
// not pay for the delayed work of the one before it.
void SyncFileSystem();

// Takes this benchmark's own flags and hands the rest to Google Benchmark; nothing when Google
// Benchmark was given a flag it does not know (it says which).
std::optional<BenchOptions> StartBenchmark(int& argc, char** argv);

// Registers one operation with Google Benchmark. Before every run `prepare` gives the subject of
// the run and the freed memory goes back to the system; only `work` on the subject is timed, by
// the wall clock and by the CPU time of all threads, and added to `timings`. The subject is
// freed untimed. No untimed run comes first: each run finds the memory as the program would.
template <typename Prepare, typename Work>
void RegisterTimedRuns(Timings& timings, int iterations, const char* operation, Prepare prepare,
                       Work work) {
    const auto runs = [&timings, operation, prepare, work](benchmark::State& run) mutable {
        for (auto _ : run) {
            decltype(auto) subject = prepare();
            ReturnFreedMemory();
            const double cpuStart = ProcessCpuSeconds();
            const auto start = std::chrono::steady_clock::now();
            work(subject);
            const double seconds = SecondsSince(start);
            run.SetIterationTime(seconds);
            timings.Add(operation, seconds, ProcessCpuSeconds() - cpuStart);
        }
    };
    benchmark::RegisterBenchmark(operation, runs)
        ->Iterations(iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace tq::bench
