#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "storage/program_state.h"

namespace tq {

// How the back links of the shown item fill the three link trees below the editor. Lengths are
// counted in bytes of UTF-8 text, at a fixed number of pixels per byte.
inline constexpr int kBacklinkTrees = 3;

struct BacklinkLayout {
    int count = 0;    // the entries in use, 1..count of the table
    int columns = 1;  // 1 to 3
    // The node texts of each tree; together, in order, they are the table's entries 1..count.
    std::array<std::vector<std::string>, kBacklinkTrees> trees;
    // Empty where a tree keeps the width it has.
    std::array<std::optional<int>, kBacklinkTrees> treeWidths;
    int panelHeight = 1;
    // Without links the line above the panel is only a spacer.
    bool lineDrawn = false;
};

// Lays out the back links of `table` (entry 0 unused) for an editor `editorWidth` pixels wide.
// The table is rewritten to match what is shown: empty and too short links are cleared, each
// entry gets its shown label, and entries 1..count are sorted by label, so the node at a
// position across the trees is the entry of that number.
BacklinkLayout LayOutBacklinks(std::vector<BacklinkEntry>& table, int editorWidth);

}  // namespace tq
