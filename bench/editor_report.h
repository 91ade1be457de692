#pragma once

#include <map>
#include <string>
#include <vector>

#include "timings.h"

namespace tq::bench {

namespace operation {
inline constexpr const char* kRenderPlan = "render/plan";
inline constexpr const char* kRenderPlanApply = "render/plan+apply";
inline constexpr const char* kKeyShortNote = "key/paragraph 10k";
inline constexpr const char* kKeyLongNote = "key/paragraph 1 MB";
inline constexpr const char* kKeyMarkupShortNote = "key/new markup 10k";
inline constexpr const char* kKeyMarkupLongNote = "key/new markup 1 MB";
inline constexpr const char* kScanNoteLinks = "scan/note links";
inline constexpr const char* kCollectBacklinks = "backlinks/collect";
inline constexpr const char* kOpenNote = "backlinks/open note";
inline constexpr const char* kKeyToPaintLongNote = "typed/1 MB";
inline constexpr const char* kKeyToPaintMarkupLongNote = "typed/markup 1 MB";
}  // namespace operation

// Prints the editor figures against their targets: the whole render of a 10,000-character note
// under 20 ms (its plan alone shown too), the paragraph render after a key in a 1 MB note under
// 2 ms beside the same in the short note, also for a key that changes the paragraph's markup, and
// the back-link scan and the opening of a note at most 1.5 times a plain scan for the link over the
// same texts.
void PrintEditorTargetReport(const Timings& timings);

// The time of every run, by operation.
using SampleTimes = std::map<std::string, std::vector<double>>;

// Prints a key typed in a 1 MB note, from posting the key to the painted editor, under 16 ms
// (the median of the runs), for a plain letter and for a key that renders its paragraph anew.
void PrintKeyToPaintReport(const SampleTimes& samples);

}  // namespace tq::bench
