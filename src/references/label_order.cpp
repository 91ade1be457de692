#include "references/label_order.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <set>
#include <string_view>
#include <unordered_map>

namespace tq {
namespace {

// A sequence that rotates and grows at its end in log n steps (a treap keyed by place).
class RotatingSequence {
  public:
    void Append(size_t value) {
        nodes_.push_back({value, static_cast<uint32_t>(random_()), kNone, kNone, 1});
        root_ = Merge(root_, static_cast<int>(nodes_.size()) - 1);
    }

    // Moves the first `count` values (modulo the length) to the end.
    void RotateLeft(size_t count) {
        const size_t size = SizeOf(root_);
        if (size == 0 || count % size == 0) {
            return;
        }
        int front = kNone;
        int back = kNone;
        Split(root_, count % size, front, back);
        root_ = Merge(back, front);
    }

    void AppendTo(std::vector<size_t>& out) const {
        std::vector<int> pending;
        for (int node = root_; node != kNone || !pending.empty();) {
            if (node != kNone) {
                pending.push_back(node);
                node = nodes_[static_cast<size_t>(node)].left;
                continue;
            }
            node = pending.back();
            pending.pop_back();
            out.push_back(nodes_[static_cast<size_t>(node)].value);
            node = nodes_[static_cast<size_t>(node)].right;
        }
    }

  private:
    static constexpr int kNone = -1;
    struct Node {
        size_t value;
        uint32_t priority;
        int left;
        int right;
        size_t size;
    };

    size_t SizeOf(int node) const {
        return node == kNone ? 0 : nodes_[static_cast<size_t>(node)].size;
    }
    Node& At(int node) { return nodes_[static_cast<size_t>(node)]; }
    void Update(int node) { At(node).size = 1 + SizeOf(At(node).left) + SizeOf(At(node).right); }

    int Merge(int a, int b) {
        if (a == kNone || b == kNone) {
            return a == kNone ? b : a;
        }
        if (At(a).priority > At(b).priority) {
            At(a).right = Merge(At(a).right, b);
            Update(a);
            return a;
        }
        At(b).left = Merge(a, At(b).left);
        Update(b);
        return b;
    }

    // The first `count` values into `front`, the rest into `back`.
    void Split(int node, size_t count, int& front, int& back) {
        if (node == kNone) {
            front = back = kNone;
            return;
        }
        if (SizeOf(At(node).left) < count) {
            Split(At(node).right, count - SizeOf(At(node).left) - 1, At(node).right, back);
            front = node;
        } else {
            Split(At(node).left, count, front, At(node).left);
            back = node;
        }
        Update(node);
    }

    std::vector<Node> nodes_;
    int root_ = kNone;
    std::minstd_rand random_;
};

// Counts, over places 0..n-1, how many places were marked below a given one.
class MarkedPlaces {
  public:
    explicit MarkedPlaces(size_t n) : counts_(n + 1, 0) {}
    void Mark(size_t place) {
        for (size_t i = place + 1; i < counts_.size(); i += i & (~i + 1)) {
            ++counts_[i];
        }
    }
    size_t MarkedBelow(size_t place) const {
        size_t count = 0;
        for (size_t i = place; i > 0; i -= i & (~i + 1)) {
            count += counts_[i];
        }
        return count;
    }

  private:
    std::vector<size_t> counts_;
};

}  // namespace

// What the exchange sort does to the keys equal to one value v depends only on the keys up to v
// (the larger ones never move one of them past another), and of the smaller ones only on where
// they stand. Whenever one of the v is the first of these, it moves to the place of the first
// smaller key behind it, which leaves the run, and each smaller key in front leaves it too. So
// walking the smaller keys in order, each one turns the v in front of it by one place.
std::vector<size_t> ExchangeSortOrder(const std::vector<std::string>& keys) {
    std::vector<size_t> byKey(keys.size());
    std::iota(byKey.begin(), byKey.end(), size_t{0});
    std::sort(byKey.begin(), byKey.end(), [&keys](size_t a, size_t b) {
        const int order = keys[a].compare(keys[b]);
        return order < 0 || (order == 0 && a < b);
    });
    std::vector<size_t> order;
    order.reserve(keys.size());
    MarkedPlaces smaller(keys.size());
    for (size_t first = 0; first < byKey.size();) {
        size_t end = first + 1;
        while (end < byKey.size() && keys[byKey[end]] == keys[byKey[first]]) {
            ++end;
        }
        RotatingSequence equal;
        size_t passed = 0;
        for (size_t k = first; k < end; ++k) {
            const size_t before = smaller.MarkedBelow(byKey[k]);
            equal.RotateLeft(before - passed);
            passed = before;
            equal.Append(byKey[k]);
        }
        equal.RotateLeft(first - passed);
        equal.AppendTo(order);
        for (size_t k = first; k < end; ++k) {
            smaller.Mark(byKey[k]);
        }
        first = end;
    }
    return order;
}

std::vector<std::string> RepeatLetterSuffixes(std::vector<std::string> sortedLabels) {
    std::vector<std::string> suffixes(sortedLabels.size());
    // The places still to be walked, by their label as lettered so far.
    std::unordered_map<std::string, std::set<size_t>> places;
    for (size_t i = 0; i < sortedLabels.size(); ++i) {
        places[sortedLabels[i]].insert(i);
    }
    for (size_t i = 0; i < sortedLabels.size(); ++i) {
        const auto same = places.find(sortedLabels[i]);
        same->second.erase(i);
        const std::set<size_t> later = std::move(same->second);
        same->second.clear();
        size_t repeats = 0;
        for (const size_t j : later) {
            const std::string letters = RepeatLetters(++repeats);
            sortedLabels[j] += letters;
            suffixes[j] += letters;
            places[sortedLabels[j]].insert(j);
        }
    }
    return suffixes;
}

std::string RepeatLetters(size_t k) {
    if (k <= 25) {
        return std::string(1, static_cast<char>('a' + k));
    }
    size_t rest = k - 26;
    size_t width = 2;
    size_t span = 26 * 26;
    while (rest >= span) {
        rest -= span;
        span *= 26;
        ++width;
    }
    std::string letters(width, 'a');
    for (size_t i = width; i-- > 0; rest /= 26) {
        letters[i] = static_cast<char>('a' + rest % 26);
    }
    return letters;
}

}  // namespace tq
