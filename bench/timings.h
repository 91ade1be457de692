#pragma once

#include <map>
#include <optional>
#include <string>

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
inline constexpr const char* kIndexAll = "search/index all";
inline constexpr const char* kRecentList = "list/recent";
}  // namespace operation

// The wall times of every timed run, by operation.
class Timings {
  public:
    void Add(const std::string& operation, double seconds) {
        Sum& sum = sums_[operation];
        sum.seconds += seconds;
        ++sum.runs;
    }

    // Nothing for an operation that did not run, for instance one filtered out.
    std::optional<double> MeanSeconds(const std::string& operation) const {
        const auto found = sums_.find(operation);
        if (found == sums_.end()) {
            return std::nullopt;
        }
        return found->second.seconds / found->second.runs;
    }

  private:
    struct Sum {
        double seconds = 0;
        int runs = 0;
    };
    std::map<std::string, Sum> sums_;
};

}  // namespace tq::bench
