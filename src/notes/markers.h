#pragma once

#include <string_view>

namespace tq {

// Markers that live in the stored texts of notes and references.
inline constexpr std::string_view StarMarker = "#tag#";
inline constexpr std::string_view PinMarker = "#pin#";
inline constexpr std::string_view HideMarker = "#hide#";
inline constexpr std::string_view LockMarker = "#lock#";
// Shows the text unwrapped in a fixed-width font; compared exactly, case included.
inline constexpr std::string_view NoWrapMarker = "#nowordwrap#";

// The sort key of a pinned row: greater than every change stamp.
inline constexpr std::string_view kPinnedSortKey = "999";

}  // namespace tq
