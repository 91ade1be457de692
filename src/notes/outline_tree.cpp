/*
 * Keeps an outline as nested vectors of nodes and edits it by node id. Every operation first finds
 * its node by a depth-first search over the whole tree. Moves take the node with its subtree out
 * of its sibling list and insert it elsewhere. A Place holds raw pointers into those vectors,
 * which an insertion or erase may move, so after a Detach other nodes are found again by id.
 */
#include "notes/outline_tree.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tq {

namespace {

// Where a node sits: its sibling list, its index there and its parent (nullptr at the top).
struct Place {
    // Valid only until this list, or any list above it, gains or loses a node.
    std::vector<OutlineNode>* siblings = nullptr;
    std::size_t index = 0;
    OutlineNode* parent = nullptr;

    OutlineNode& Node() const { return (*siblings)[index]; }
    bool Found() const { return siblings != nullptr; }
};

Place Locate(std::vector<OutlineNode>& list, int id, OutlineNode* parent) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].id == id) {
            return {&list, i, parent};
        }
        const Place inner = Locate(list[i].children, id, &list[i]);
        if (inner.Found()) {
            return inner;
        }
    }
    return {};
}

const OutlineNode* FindIn(const std::vector<OutlineNode>& list, int id) {
    for (const OutlineNode& node : list) {
        if (node.id == id) {
            return &node;
        }
        if (const OutlineNode* inner = FindIn(node.children, id)) {
            return inner;
        }
    }
    return nullptr;
}

int CountIn(const std::vector<OutlineNode>& list) {
    int count = 0;
    for (const OutlineNode& node : list) {
        count += 1 + CountIn(node.children);
    }
    return count;
}

// The parent's id (0 at the top), -1 when no node has the id.
int ParentIn(const std::vector<OutlineNode>& list, int id, int parentId) {
    for (const OutlineNode& node : list) {
        if (node.id == id) {
            return parentId;
        }
        // A parent id is never negative, so a non-negative result from the subtree ends the
        // search.
        if (const int inner = ParentIn(node.children, id, node.id); inner >= 0) {
            return inner;
        }
    }
    return -1;
}

int DepthIn(const std::vector<OutlineNode>& list, int id, int depth) {
    for (const OutlineNode& node : list) {
        if (node.id == id) {
            return depth;
        }
        if (const int inner = DepthIn(node.children, id, depth + 1); inner >= 0) {
            return inner;
        }
    }
    return -1;
}

void CollectOrder(const std::vector<OutlineNode>& list, std::vector<int>& order) {
    for (const OutlineNode& node : list) {
        order.push_back(node.id);
        CollectOrder(node.children, order);
    }
}

// The node that ends the subtree in document order.
const OutlineNode& LastOfSubtree(const OutlineNode& node) {
    return node.children.empty() ? node : LastOfSubtree(node.children.back());
}

OutlineNode Detach(const Place& place) {
    // The node is moved out before the erase, so its whole subtree travels with it to the caller.
    OutlineNode node = std::move(place.Node());
    place.siblings->erase(place.siblings->begin() + static_cast<std::ptrdiff_t>(place.index));
    return node;
}

}  // namespace

int OutlineTree::NodeCount() const {
    return CountIn(top_);
}

const OutlineNode* OutlineTree::Find(int id) const {
    return FindIn(top_, id);
}

int OutlineTree::ParentOf(int id) const {
    return std::max(ParentIn(top_, id, 0), 0);
}

int OutlineTree::Depth(int id) const {
    return DepthIn(top_, id, 0);
}

std::vector<int> OutlineTree::DocumentOrder() const {
    std::vector<int> order;
    CollectOrder(top_, order);
    return order;
}

void OutlineTree::Clear() {
    top_.clear();
}

int OutlineTree::Add(int parentId, std::string text) {
    // An unknown parent id leaves the Place empty, so the node goes to the top level.
    const Place parent = parentId == 0 ? Place{} : Locate(top_, parentId, nullptr);
    std::vector<OutlineNode>& list = parent.Found() ? parent.Node().children : top_;
    list.push_back({nextId_, std::move(text), {}});
    return nextId_++;
}

std::size_t OutlineTree::AppendInDocumentOrder(std::vector<ReadNode> nodes) {
    // The sibling lists along the last path: appending to one moves only the lists below it,
    // which the next node's depth has already dropped.
    std::vector<std::vector<OutlineNode>*> path = {&top_};
    while (!path.back()->empty()) {
        path.push_back(&path.back()->back().children);
    }
    std::size_t appended = 0;
    // Example on an empty tree with depths 0, 1, 1, 0: A goes to the top, then B under A, then C
    // under A after B, then D to the top. Each time, the lists deeper than the new node have left
    // the path before the push.
    for (ReadNode& node : nodes) {
        // The path is one entry longer than the deepest level allowed, so a node more than one
        // level below the last ends the whole rest.
        if (node.depth >= path.size()) {
            break;
        }
        path.resize(node.depth + 1);
        path.back()->push_back({nextId_++, std::move(node.text), {}});
        path.push_back(&path.back()->back().children);
        ++appended;
    }
    return appended;
}

void OutlineTree::SetText(int id, std::string text) {
    if (const Place place = Locate(top_, id, nullptr); place.Found()) {
        place.Node().text = std::move(text);
    }
}

void OutlineTree::Remove(int id) {
    if (const Place place = Locate(top_, id, nullptr); place.Found()) {
        Detach(place);
    }
}

OutlineTree::Change OutlineTree::MoveUp(int id) {
    const Place place = Locate(top_, id, nullptr);
    if (!place.Found()) {
        return {};
    }
    if (place.index > 0) {
        // The swap keeps both subtrees and their ids, and there is nothing to expand.
        std::swap((*place.siblings)[place.index - 1], place.Node());
        return {true, 0};
    }
    if (place.parent == nullptr) {
        return {};
    }
    // The node before the parent in document order takes the node as its last child.
    const int parentId = place.parent->id;
    const Place parent = Locate(top_, parentId, nullptr);
    // Example: with top level [A, B] and c the first child of B, the node before B is A's last
    // descendant, here A itself, so c becomes A's last child. When the parent is itself a first
    // child, the grandparent takes the node.
    const int newParentId = parent.index > 0
                                ? LastOfSubtree((*parent.siblings)[parent.index - 1]).id
                                : ParentOf(parentId);
    // 0 means the parent is the first top-level node, so nothing precedes it.
    if (newParentId == 0) {
        return {};
    }
    OutlineNode node = Detach(place);
    Locate(top_, newParentId, nullptr).Node().children.push_back(std::move(node));
    return {true, newParentId};
}

OutlineTree::Change OutlineTree::MoveDown(int id) {
    const Place place = Locate(top_, id, nullptr);
    if (!place.Found()) {
        return {};
    }
    if (place.index + 1 < place.siblings->size()) {
        std::swap((*place.siblings)[place.index + 1], place.Node());
        return {true, 0};
    }
    if (place.parent == nullptr) {
        return {};
    }
    const std::vector<int> order = DocumentOrder();
    // The node is a last child; nothing moves when it is also its parent's only child and the last
    // node of the document.
    if (order.back() == place.parent->children.front().id) {
        return {};
    }
    const Place parent = Locate(top_, place.parent->id, nullptr);
    const int nextId =
        parent.index + 1 < parent.siblings->size() ? (*parent.siblings)[parent.index + 1].id : 0;
    OutlineNode node = Detach(place);
    if (nextId == 0) {
        // Without a next sibling of the parent, the node goes to the end of the top level,
        // whatever depth it had.
        top_.push_back(std::move(node));
        return {true, 0};
    }
    Locate(top_, nextId, nullptr).Node().children.push_back(std::move(node));
    return {true, nextId};
}

OutlineTree::Change OutlineTree::Outdent(int id) {
    const Place place = Locate(top_, id, nullptr);
    if (!place.Found() || place.parent == nullptr) {
        return {};
    }
    const int parentId = place.parent->id;
    const bool withChildren = !place.Node().children.empty();
    OutlineNode node = Detach(place);
    const Place parent = Locate(top_, parentId, nullptr);
    // A node with children stays in front of the branch it left; a single node goes to its end.
    const std::size_t at = withChildren ? parent.index : parent.siblings->size();
    parent.siblings->insert(parent.siblings->begin() + static_cast<std::ptrdiff_t>(at),
                            std::move(node));
    return {true, parentId};
}

OutlineTree::Change OutlineTree::Indent(int id) {
    const Place place = Locate(top_, id, nullptr);
    // A last sibling has no next sibling to go into.
    if (!place.Found() || place.index + 1 >= place.siblings->size()) {
        return {};
    }
    const int nextId = (*place.siblings)[place.index + 1].id;
    OutlineNode node = Detach(place);
    Locate(top_, nextId, nullptr).Node().children.push_back(std::move(node));
    return {true, nextId};
}

OutlineTree::Change OutlineTree::MoveBefore(int id, int targetId) {
    const Place place = Locate(top_, id, nullptr);
    // A node can't move before itself or into its own subtree, which would detach the target along
    // with it.
    if (!place.Found() || id == targetId || FindIn(place.Node().children, targetId) != nullptr) {
        return {};
    }
    const Place target = Locate(top_, targetId, nullptr);
    // A target directly after the node in the same list is already where the node would go.
    if (!target.Found() || (target.siblings == place.siblings && target.index == place.index + 1)) {
        return {};
    }
    OutlineNode node = Detach(place);
    // The erase shifted the indices of the node's list, so the target is located again: in [A, B,
    // C], moving A before C detaches A, C moves to index 1, and the insert gives [B, A, C].
    const Place at = Locate(top_, targetId, nullptr);
    at.siblings->insert(at.siblings->begin() + static_cast<std::ptrdiff_t>(at.index),
                        std::move(node));
    return {true, 0};
}

}  // namespace tq
