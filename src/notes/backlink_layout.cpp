#include "notes/backlink_layout.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "storage/utf8.h"
#include "storage/words.h"

namespace tq {

namespace {

// A link shorter than this is no link; one shorter than kShownLinkBytes still takes its place in
// the trees, but shows nothing.
constexpr size_t kCountedLinkBytes = 3;
constexpr size_t kShownLinkBytes = 4;
constexpr int kPixelsPerByte = 7;
// A single column has the editor's width for itself: labels are not cut.
constexpr int kUncutLabelLimit = 999;
constexpr std::string_view kCutMark = "...";
// Wider editors take the many-links case in three columns.
constexpr int kThreeColumnEditorWidth = 600;
constexpr int kMaxPanelHeight = 200;

int ColumnsFor(int count, int editorWidth) {
    if (count < 3) {
        return 1;
    }
    if (count < 7) {
        return 2;
    }
    return editorWidth > kThreeColumnEditorWidth ? 3 : 2;
}

std::string ShownLabel(std::string_view link, int limit) {
    std::string label = RestAfterFirstWord(link);
    if (label.size() > static_cast<size_t>(std::max(limit, 0))) {
        const int kept = std::max(limit - static_cast<int>(kCutMark.size()), 0);
        label = std::string(Utf8SafePrefix(label, static_cast<size_t>(kept)));
        label += kCutMark;
    }
    return label;
}

// A plain exchange sort: labels that compare equal end up in the order it leaves them, which a
// library sort would not reproduce.
void SortByLabel(std::vector<BacklinkEntry>& table, int count) {
    std::vector<std::string> keys(static_cast<size_t>(count) + 1);
    for (int i = 1; i <= count; ++i) {
        keys[i] = Utf8Lower(table[i].label);
    }
    for (int i = 1; i <= count; ++i) {
        for (int j = i + 1; j <= count; ++j) {
            if (keys[j] < keys[i]) {
                std::swap(keys[i], keys[j]);
                std::swap(table[i], table[j]);
            }
        }
    }
}

// The last entry that each tree holds; a tree holds the entries after the one before it.
std::array<int, kBacklinkTrees> TreeEnds(int count, int editorWidth) {
    if (count <= 2) {
        return {count, count, count};
    }
    if (count <= 4) {
        return {2, count, count};
    }
    if (count <= 6) {
        return {3, count, count};
    }
    if (editorWidth <= kThreeColumnEditorWidth) {
        return {count / 2 + 1, count, count};
    }
    const int perTree = count / 3 + 1;
    return {perTree, 2 * perTree, count};
}

int LongestText(const std::vector<std::string>& texts) {
    size_t longest = 0;
    for (const std::string& text : texts) {
        longest = std::max(longest, text.size());
    }
    return static_cast<int>(longest);
}

int PanelHeightFor(int count) {
    if (count == 0) {
        return 1;
    }
    if (count < 5) {
        return 80;
    }
    return std::min(count * 6 + 70, kMaxPanelHeight);
}

}  // namespace

BacklinkLayout LayOutBacklinks(std::vector<BacklinkEntry>& table, int editorWidth) {
    BacklinkLayout layout;
    const int entries = static_cast<int>(table.size());
    for (int i = 1; i < entries; ++i) {
        if (table[i].link.size() < kCountedLinkBytes) {
            table[i].link.clear();
        } else {
            ++layout.count;
        }
    }
    const int n = layout.count;

    layout.columns = ColumnsFor(n, editorWidth);
    const int c = layout.columns;
    const int pixelsPerByte = c == 1 ? 1 : kPixelsPerByte;
    const int labelLimit = c == 1 ? kUncutLabelLimit : editorWidth / (pixelsPerByte * c);

    for (int i = 1; i <= n; ++i) {
        BacklinkEntry& entry = table[i];
        entry.label = ShownLabel(entry.link, labelLimit);
        if (entry.link.size() < kShownLinkBytes) {
            entry.link.clear();
            entry.label.clear();
        }
    }
    SortByLabel(table, n);

    const std::array<int, kBacklinkTrees> ends = TreeEnds(n, editorWidth);
    int entry = 1;
    for (int tree = 0; tree < kBacklinkTrees; ++tree) {
        for (; entry <= ends[tree]; ++entry) {
            layout.trees[tree].push_back(table[entry].label);
        }
    }

    if (n <= 2) {
        // An editor not laid out yet may be narrower than the margin.
        layout.treeWidths[0] = std::max(editorWidth - 50, 0);
    } else {
        const int cap = editorWidth / c;
        // Two columns leave room: each gets five bytes more than its longest label.
        const int spare = c < 3 ? 5 : 0;
        const auto fit = [cap](int pixels) { return pixels < cap ? pixels : cap; };
        const int longest1 = LongestText(layout.trees[0]);
        // The second tree is never narrower than the first.
        const int longest2 = std::max(longest1, LongestText(layout.trees[1]));
        layout.treeWidths[0] = fit((longest1 + spare) * pixelsPerByte);
        layout.treeWidths[1] = fit((longest2 + spare) * pixelsPerByte);
        const int third = LongestText(layout.trees[2]) * pixelsPerByte;
        layout.treeWidths[2] = third < cap ? third + 25 : cap;
    }

    layout.panelHeight = PanelHeightFor(n);
    layout.lineDrawn = n > 0;
    return layout;
}

}  // namespace tq
