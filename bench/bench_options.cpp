/*
 * Pulls this benchmark's own numeric flags out of the command line. Each argument is matched
 * against the flag prefixes, and a match is parsed into BenchOptions. Every other argument is
 * moved down in argv, so the caller sees only what is left, in its first order.
 */
#include "bench_options.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tq::bench {

namespace {

int PositiveNumber(std::string_view flag, std::string_view value) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Rejects an empty value, trailing characters as in "5x", a number out of int range, zero and
    // negatives.
    if (error != std::errc() || end != value.data() + value.size() || number < 1) {
        throw std::invalid_argument(std::string(flag) + " needs a positive number, not \"" +
                                    std::string(value) + "\"");
    }
    return number;
}

// Sets `target` when `argument` is "<flag><number>".
bool TakeNumberFlag(std::string_view argument, std::string_view flag, int& target) {
    if (!argument.starts_with(flag)) {
        return false;
    }
    target = PositiveNumber(flag, argument.substr(flag.size()));
    return true;
}

}  // namespace

BenchOptions TakeBenchOptions(int& argc, char** argv) {
    BenchOptions options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!TakeNumberFlag(argument, "--records=", options.records) &&
            !TakeNumberFlag(argument, "--iterations=", options.iterations)) {
            // kept never passes i, so the copy stays in place, and argv[0] is never touched.
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return options;
}

}  // namespace tq::bench
