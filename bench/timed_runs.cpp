#include "timed_runs.h"

#include <malloc.h>

namespace tq::bench {

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void KeepFreedMemoryMapped() {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
}

std::optional<BenchOptions> StartBenchmark(int& argc, char** argv) {
    const BenchOptions options = TakeBenchOptions(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return std::nullopt;
    }
    KeepFreedMemoryMapped();
    return options;
}

}  // namespace tq::bench
