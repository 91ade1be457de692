/*
 * Process-level helpers for the timed runs: the wall and CPU clocks, giving freed heap back to the
 * system, flushing pending file writes, and starting Google Benchmark.
 */
#include "timed_runs.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tq::bench {

namespace {

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

}  // namespace

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ProcessCpuSeconds() {
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

void ReturnFreedMemory() {
    malloc_trim(0);
}

void SyncFileSystem() {
    ::sync();
}

std::optional<BenchOptions> StartBenchmark(int& argc, char** argv) {
    // This benchmark's own flags are taken out of argv first, so Google Benchmark never reports
    // them as unknown.
    const BenchOptions options = TakeBenchOptions(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return std::nullopt;
    }
    return options;
}

}  // namespace tq::bench
