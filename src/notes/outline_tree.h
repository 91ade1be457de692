#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tq {

// One node of an outline: a note, a reference or a text the user must repair.
struct OutlineNode {
    int id = 0;
    std::string text;
    std::vector<OutlineNode> children;
};

// The outline in memory. Ids are given out by the tree and never reused, also not after Clear,
// so a view can keep its expanded and selected nodes across edits.
class OutlineTree {
  public:
    const std::vector<OutlineNode>& TopLevel() const { return top_; }
    // All nodes, at every depth.
    int NodeCount() const;
    // nullptr when no node has the id.
    const OutlineNode* Find(int id) const;
    // 0 for a top-level node and for an unknown id.
    int ParentOf(int id) const;
    // 0 for a top-level node; -1 for an unknown id.
    int Depth(int id) const;
    // Depth first: a node, its children in order, then its next sibling.
    std::vector<int> DocumentOrder() const;

    void Clear();
    // Appends a node with `text` as the last child of `parentId`, or as the last top-level node
    // when `parentId` is 0 or unknown; returns the new node's id.
    int Add(int parentId, std::string text);
    void SetText(int id, std::string text);
    // A node read in document order: its depth and text.
    struct ReadNode {
        std::size_t depth = 0;
        std::string text;
    };
    // Appends the nodes in order, each at its depth on the tree's last path (0: the top level),
    // at most one level deeper than the node before, in time linear in their number however deep
    // they nest; returns how many were appended (a node too deep ends the list).
    std::size_t AppendInDocumentOrder(std::vector<ReadNode> nodes);
    // Removes the node with all its descendants; an unknown id changes nothing.
    void Remove(int id);

    // The result of an operation of the arrow pad or a drag: whether the tree changed, and the
    // node to expand with all its descendants afterwards (0: none). A moved node keeps its id.
    // The caller saves after each operation, also when nothing moved.
    struct Change {
        bool moved = false;
        int expand = 0;
    };
    // Before its previous sibling; the first child becomes the last child of the node before
    // its parent in document order.
    Change MoveUp(int id);
    // Behind its next sibling; a last child goes to its parent's next sibling, or to the end of
    // the top level when the parent has none.
    Change MoveDown(int id);
    // One level out: with children before its parent, without children as its parent's last
    // sibling.
    Change Outdent(int id);
    // One level in: the last child of its next sibling.
    Change Indent(int id);
    // A drag: the node with its subtree moves before `targetId`, as its sibling. Nothing moves
    // onto the node itself or into its own subtree.
    Change MoveBefore(int id, int targetId);

  private:
    std::vector<OutlineNode> top_;
    int nextId_ = 1;
};

}  // namespace tq
