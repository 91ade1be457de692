#pragma once

#include "generated_database.h"

namespace tq::bench {

struct BenchOptions {
    int records = kDefaultGeneratedRecords;  // notes, and as many references
    int iterations = 3;                      // timed runs of every operation
};

// Takes this benchmark's own flags "--records=N" and "--iterations=N" out of argv and leaves the
// rest for Google Benchmark. Throws std::invalid_argument for a value that is no positive number.
BenchOptions TakeBenchOptions(int& argc, char** argv);

}  // namespace tq::bench
