/*
 * Names every timed operation and collects, for each name, the wall and CPU seconds of every run.
 * Add appends one pair per run, so both vectors keep the same length. The readers look the name up
 * and return nothing for an unknown name or one with no runs; otherwise they return the mean of
 * the wall times or the median of either list.
 */
#pragma once

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace tq::bench {

// The timed operations, named as Google Benchmark shows them.
namespace operation {
inline constexpr const char* kReadNotes = "notes/read";
inline constexpr const char* kLoadNotes = "notes/load";
inline constexpr const char* kWriteNotes = "notes/write";
inline constexpr const char* kSaveNotes = "notes/save";
inline constexpr const char* kSortNotes = "notes/sort";
inline constexpr const char* kReadReferences = "references/read";
inline constexpr const char* kLoadReferences = "references/load";
inline constexpr const char* kWriteReferences = "references/write";
inline constexpr const char* kSaveReferences = "references/save";
inline constexpr const char* kReadBoth = "start-up/read both";
inline constexpr const char* kLoadBoth = "start-up/load";
inline constexpr const char* kLoadAndIndex = "start-up/load+index";
inline constexpr const char* kIndexAll = "search/index all";
inline constexpr const char* kRecentList = "list/recent";
}  // namespace operation

// The wall times, and the CPU times of all threads, of every timed run, by operation.
class Timings {
  public:
    // cpuSeconds defaults to zero, so a caller that measures only wall time still keeps both
    // vectors in step, and its CPU median is then zero.
    void Add(const std::string& operation, double seconds, double cpuSeconds = 0) {
        Runs& runs = runs_[operation];
        runs.seconds.push_back(seconds);
        runs.cpuSeconds.push_back(cpuSeconds);
    }

    // Nothing for an operation that did not run, for instance one filtered out.
    std::optional<double> MeanSeconds(const std::string& operation) const {
        const Runs* runs = Find(operation);
        if (runs == nullptr) {
            return std::nullopt;
        }
        // Find has already ruled out an empty list, so the size here is at least one and the
        // division is defined.
        return std::accumulate(runs->seconds.begin(), runs->seconds.end(), 0.0) /
               static_cast<double>(runs->seconds.size());
    }
    std::optional<double> MedianSeconds(const std::string& operation) const {
        const Runs* runs = Find(operation);
        return runs == nullptr ? std::nullopt : std::optional<double>(Median(runs->seconds));
    }
    std::optional<double> MedianCpuSeconds(const std::string& operation) const {
        const Runs* runs = Find(operation);
        return runs == nullptr ? std::nullopt : std::optional<double>(Median(runs->cpuSeconds));
    }

  private:
    struct Runs {
        std::vector<double> seconds;
        std::vector<double> cpuSeconds;
    };

    // An entry with no runs is treated like a missing one, which keeps the mean and the median
    // away from an empty list.
    const Runs* Find(const std::string& operation) const {
        const auto found = runs_.find(operation);
        return found == runs_.end() || found->second.seconds.empty() ? nullptr : &found->second;
    }

    // Takes its copy by value, so sorting leaves the stored order alone. For 3.0, 1.0, 2.0, 4.0
    // the sorted middle pair 2.0 and 3.0 gives 2.5, while an odd count takes the single middle
    // value.
    static double Median(std::vector<double> values) {
        std::sort(values.begin(), values.end());
        const size_t middle = values.size() / 2;
        return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }

    std::map<std::string, Runs> runs_;
};

}  // namespace tq::bench
