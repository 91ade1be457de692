#include "notes/search_filter.h"

#include <algorithm>

#include "storage/substring_search.h"
#include "storage/words.h"

namespace tq {

namespace {

// A shorter run is in nearly every record: looking for it first would save no lower-casing.
constexpr size_t kShortestAsciiRunLookedFor = 3;

bool AnyContains(const std::vector<SearchFilter::Term>& terms, std::string_view part) {
    return std::any_of(terms.begin(), terms.end(), [part](const SearchFilter::Term& term) {
        return ContainsBytes(term.bytes, part);
    });
}

bool IsContinuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Whether `s` is ASCII and characters of two or three bytes that the lower-casing decodes as such
// wherever they stand (leaving out the few lead bytes with narrower rules): so wherever the bytes
// of `s` occur in a text, they are whole characters of it.
bool IsPlainUtf8(std::string_view s) {
    const auto* in = reinterpret_cast<const unsigned char*>(s.data());
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char lead = in[i];
        size_t length = 1;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
            length = 3;
        } else if (lead >= 0x80) {
            return false;
        }
        if (s.size() - i < length) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            if (!IsContinuationByte(in[i + k])) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

// The last up to `count` bytes of the pieces joined, appended to `out`.
void AppendTail(std::string& out, std::span<const std::string_view> pieces, size_t count) {
    size_t start = pieces.size();
    size_t taken = 0;
    while (start > 0 && taken < count) {
        taken += pieces[--start].size();
    }
    size_t skip = taken > count ? taken - count : 0;
    for (size_t i = start; i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i].substr(std::min(skip, pieces[i].size()));
        skip -= std::min(skip, pieces[i].size());
        out.append(piece);
    }
}

char FoldedAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the pieces joined hold `needle` as `contains` finds it, without joining them: each
// piece, and around each place where two non-empty pieces meet and the term has their two bytes
// (as `folded` gives them) side by side, the bytes a match across it could take.
template <typename Contains, typename Folded>
bool PiecesContain(std::span<const std::string_view> pieces, const SearchFilter::Term& term,
                   std::string_view needle, Contains contains, Folded folded) {
    for (const std::string_view piece : pieces) {
        if (contains(piece, needle)) {
            return true;
        }
    }
    if (needle.size() < 2) {
        return false;
    }
    thread_local std::string window;
    const size_t reach = needle.size() - 1;
    std::string_view before;
    for (size_t cut = 0; cut < pieces.size(); ++cut) {
        const std::string_view after = pieces[cut];
        if (after.empty()) {
            continue;
        }
        if (!before.empty() && term.HasPair(folded(before.back()), folded(after.front()))) {
            window.clear();
            AppendTail(window, pieces.first(cut), reach);
            for (size_t i = cut; i < pieces.size() && window.size() < 2 * reach; ++i) {
                window.append(pieces[i].substr(0, 2 * reach - window.size()));
            }
            if (contains(window, needle)) {
                return true;
            }
        }
        before = after;
    }
    return false;
}

bool StoredHalfContains(std::span<const std::string_view> pieces, const SearchFilter::Term& term) {
    return PiecesContain(pieces, term, term.bytes, ContainsBytes, [](char c) { return c; });
}

// Whether the lower-cased half of cells that lower ASCII in place can hold the term: only where
// the cells hold its longest run of ASCII, in either case.
bool LowerHalfMayContain(std::span<const std::string_view> pieces, const SearchFilter::Term& term) {
    return PiecesContain(pieces, term, term.asciiRun, ContainsAsciiFolded, FoldedAscii);
}

bool SpansTheBlank(std::span<const std::string_view> stored, std::string_view lower,
                   std::string_view needle) {
    thread_local std::string window;
    window.clear();
    AppendTail(window, stored, needle.size() - 1);
    window += ' ';
    window.append(lower.substr(0, needle.size() - 1));
    return ContainsBytes(window, needle);
}

// The longest run of ASCII bytes but blanks; the first of equal length.
std::string LongestAsciiRun(std::string_view bytes) {
    std::string_view longest;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = start;
        while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) < 0x80 &&
               bytes[end] != ' ') {
            ++end;
        }
        if (end - start > longest.size()) {
            longest = bytes.substr(start, end - start);
        }
        start = end + 1;
    }
    return std::string(longest);
}

}  // namespace

// The lower-cased half holds no ASCII capital. A term whose characters the lower-casing and
// cleaning leave alone is, wherever it occurs in the stored half, in the lower-cased half too.
// Only a term with a blank can span the blank that joins the halves.
SearchFilter::Term::Term(std::string text)
    : bytes(std::move(text)),
      inLowerHalf(
          std::none_of(bytes.begin(), bytes.end(), [](char c) { return c >= 'A' && c <= 'Z'; })),
      onlyInStored(!IsPlainUtf8(bytes) || MakeSearchText(bytes) != bytes + ' ' + bytes),
      acrossTheBlank(bytes.find(' ') != std::string::npos),
      asciiRun(LongestAsciiRun(bytes)) {
    for (size_t i = 0; i + 1 < bytes.size(); ++i) {
        pairs_.set(PairIndex(bytes[i], bytes[i + 1]));
    }
}

// A row's search text while the filter tests it: the lower-cased half of a split one is made
// when a term first needs it, once for all terms, in a buffer each thread keeps from row to row.
class SearchFilter::TestedText {
  public:
    explicit TestedText(const RowSearchText& text) : text_(text) {}

    const RowSearchText& Text() const { return text_; }
    std::string_view LowerHalf() {
        if (!lowered_) {
            thread_local std::string buffer;
            lower_ = tq::LowerHalf(text_.stored, buffer);
            lowered_ = true;
        }
        return lower_;
    }
    // Its first bytes, which a term across the blank between the halves needs, without lowering
    // the rest when it is not lowered anyway.
    std::string_view LowerHalfStart(size_t bytes) {
        if (lowered_) {
            return lower_.substr(0, std::min(bytes, lower_.size()));
        }
        thread_local std::string buffer;
        return tq::LowerHalfStart(text_.stored, bytes, buffer);
    }

  private:
    const RowSearchText& text_;
    std::string_view lower_;
    bool lowered_ = false;
};

bool SearchFilter::LowerHalfContains(TestedText& tested, const Term& term) {
    const RowSearchText& searchText = tested.Text();
    // Lower-casing a record costs many times a look through its cells for a few bytes.
    if (searchText.asciiInPlace && term.asciiRun.size() >= kShortestAsciiRunLookedFor &&
        !LowerHalfMayContain(searchText.stored, term)) {
        return false;
    }
    return ContainsBytes(tested.LowerHalf(), term.bytes);
}

bool SearchFilter::Contains(TestedText& tested, const Term& term) {
    const RowSearchText& searchText = tested.Text();
    if (!searchText.split) {
        return ContainsBytes(searchText.whole, term.bytes);
    }
    return (term.inLowerHalf && LowerHalfContains(tested, term)) ||
           (term.onlyInStored && StoredHalfContains(searchText.stored, term)) ||
           (term.acrossTheBlank &&
            SpansTheBlank(searchText.stored, tested.LowerHalfStart(term.bytes.size() - 1),
                          term.bytes));
}

SearchFilter::SearchFilter(const SearchQuery& query, size_t shortestExclusion) {
    std::vector<std::string> terms;
    for (const std::string& term : query.terms) {
        if (term.empty()) {
            emptyTerm_ = true;
        } else {
            terms.push_back(term);
        }
    }
    // A longer term is mostly the rarer one, so testing it first ends a failing row sooner; and a
    // term inside one already kept is found wherever that one is.
    std::stable_sort(terms.begin(), terms.end(), [](const std::string& a, const std::string& b) {
        return a.size() > b.size();
    });
    for (std::string& term : terms) {
        if (!AnyContains(required_, term)) {
            required_.emplace_back(std::move(term));
        }
    }
    for (const std::string& exclusion : query.exclusions) {
        if (!exclusion.empty() && exclusion.size() >= shortestExclusion &&
            std::none_of(excluded_.begin(), excluded_.end(),
                         [&exclusion](const Term& term) { return term.bytes == exclusion; })) {
            excluded_.emplace_back(exclusion);
        }
    }
}

bool SearchFilter::Passes(const RowSearchText& searchText) const {
    if (emptyTerm_) {
        return false;
    }
    TestedText tested(searchText);
    for (const Term& term : required_) {
        if (!Contains(tested, term)) {
            return false;
        }
    }
    for (const Term& exclusion : excluded_) {
        if (Contains(tested, exclusion)) {
            return false;
        }
    }
    return true;
}

}  // namespace tq
