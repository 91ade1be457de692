#include "notes/list_cell_text.h"

#include <algorithm>

#include "storage/pascal_strings.h"
#include "storage/utf8.h"
#include "storage/words.h"

namespace tq {

namespace {

constexpr long long kExcerptLeadBytes = 40;
constexpr size_t kHitExcerptBytes = 120;
constexpr size_t kStartExcerptBytes = 200;
constexpr size_t kStartExcerptUncutBytes = 198;

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Up to `count` bytes from the 0-based `start`, without the pieces of characters that the two
// cuts would split.
std::string_view Utf8SafeWindow(std::string_view s, size_t start, size_t count) {
    std::string_view window = Utf8SafePrefix(s.substr(std::min(start, s.size())), count);
    while (!window.empty() && IsContinuationByte(window.front())) {
        window.remove_prefix(1);
    }
    return window;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The excerpt around the first hit of `word` (lower case) at the 1-based position `hit` of e.
std::string ExcerptAroundHit(std::string_view e, long long hit, std::string_view word) {
    const long long start = std::max(hit - kExcerptLeadBytes, 1LL);
    std::string excerpt(Utf8SafeWindow(e, static_cast<size_t>(start - 1), kHitExcerptBytes));
    // The words at the edges may be cut in two; they go unless they hold the hit.
    if (!Contains(Utf8Lower(FirstWord(excerpt)), word)) {
        excerpt = RestAfterFirstWord(excerpt);
    }
    if (!Contains(Utf8Lower(LastWord(excerpt)), word)) {
        excerpt = DropLastWord(excerpt) + "...";
    }
    return excerpt;
}

std::string ExcerptFromStart(std::string_view e) {
    std::string excerpt(Utf8SafePrefix(e, kStartExcerptBytes));
    if (e.size() > kStartExcerptUncutBytes) {
        excerpt = DropLastWord(excerpt) + "...";
    }
    return excerpt;
}

}  // namespace

std::string SingleLinePreview(std::string_view s) {
    std::string line = ReplaceAll(s, "# ", "");
    line = ReplaceAll(line, "- ", " ");
    line = ReplaceAll(line, "  ", " ");
    line = ReplaceAll(line, "\r", "");
    return ReplaceAll(line, "\n", " ");
}

std::string NumberedListTitle(int gridRow, std::string_view title, int listWidth,
                              int listFontSize) {
    std::string numbered = std::to_string(gridRow + 1) + ". ";
    numbered += title;
    if (listFontSize <= 0) {
        return numbered;
    }
    // width × 1.35 / font size, in whole numbers so that no rounding moves the budget.
    const long long budget = static_cast<long long>(listWidth) * 135 / (100LL * listFontSize);
    if (static_cast<long long>(numbered.size()) <= budget) {
        return numbered;
    }
    const auto kept = static_cast<size_t>(std::max(budget - 1, 0LL));
    return DropLastWord(Utf8SafePrefix(numbered, kept)) + "...";
}

std::string DetailsExcerpt(std::string_view excerptSource, std::string_view searchBoxText) {
    const std::string word = Utf8Lower(FirstWord(searchBoxText));
    std::string e = Trim(excerptSource);
    if (e.empty()) {
        e = "...";
    }
    const long long hit = word.size() > 1 ? Pos(word, Utf8Lower(e)) : 0;
    const std::string excerpt = hit > 0 ? ExcerptAroundHit(e, hit, word) : ExcerptFromStart(e);
    return Trim(SingleLinePreview(excerpt));
}

}  // namespace tq
