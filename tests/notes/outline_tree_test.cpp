/*
 * Tests OutlineTree: ids given out by Add, lookups by id, removal of whole subtrees, the four
 * arrow-pad moves and the drag move MoveBefore. The cases build trees from tab-indented lines with
 * TreeOf, find nodes by their text with IdOf and compare the result as a Shape string. Every move
 * returns a Change that says whether anything moved and which node to expand, if any.
 */
#include "notes/outline_tree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "notes/outline_shape.h"

namespace tq {
namespace {

using test::IdOf;
using test::Shape;
using test::TreeOf;

TEST(OutlineTreeTest, AddsFindsAndRemovesWithFreshIds) {
    OutlineTree tree;
    const int a = tree.Add(0, "A");
    const int a1 = tree.Add(a, "A1");
    const int x = tree.Add(a1, "X");
    const int b = tree.Add(0, "B");
    EXPECT_EQ(tree.Add(999, "C"), b + 1);  // an unknown parent appends at the top
    EXPECT_EQ(Shape(tree), "A{A1{X}},B,C");
    EXPECT_EQ(tree.NodeCount(), 5);
    // Document order visits a node, then its whole subtree, then its next sibling.
    EXPECT_EQ(tree.DocumentOrder(), (std::vector<int>{a, a1, x, b, b + 1}));
    EXPECT_EQ(tree.ParentOf(x), a1);
    EXPECT_EQ(tree.ParentOf(b), 0);
    // An unknown id has parent 0, just like a top-level node. Depth gives -1 for it and so tells
    // the two cases apart.
    EXPECT_EQ(tree.ParentOf(999), 0);
    EXPECT_EQ(tree.Depth(x), 2);
    EXPECT_EQ(tree.Depth(b), 0);
    EXPECT_EQ(tree.Depth(999), -1);
    EXPECT_EQ(tree.Find(999), nullptr);

    tree.SetText(x, "Y");
    EXPECT_EQ(tree.Find(x)->text, "Y");
    // Removing A1 also removes its child X.
    tree.Remove(a1);
    EXPECT_EQ(Shape(tree), "A,B,C");
    EXPECT_EQ(tree.Find(x), nullptr);
    tree.Remove(999);
    EXPECT_EQ(tree.NodeCount(), 3);

    tree.Clear();
    EXPECT_EQ(tree.NodeCount(), 0);
    EXPECT_GT(tree.Add(0, "D"), b + 1);  // ids are never given out twice
}

enum class Op { kUp, kDown, kOut, kIn };

struct MoveCase {
    const char* lines;
    Op op;
    const char* node;
    const char* after;
    bool moved;
    const char* expand;  // "" for none
};

TEST(OutlineTreeTest, ArrowPadOperations) {
    // expand is 0 when the node stays among its siblings or lands at the top level. Otherwise Up,
    // Down and In name the node's new parent, and Out names its old parent.
    const std::vector<MoveCase> cases = {
        // Up: before the previous sibling, else under the node before the parent.
        {"A\nB", Op::kUp, "B", "B,A", true, ""},
        {"A\nB", Op::kUp, "A", "A,B", false, ""},
        {"A\n\tA1\nB\n\tB1", Op::kUp, "B1", "A{A1{B1}},B", true, "A1"},
        {"A\nB\n\tB1", Op::kUp, "B1", "A{B1},B", true, "A"},
        {"A\n\tA1\n\t\tX", Op::kUp, "X", "A{A1,X}", true, "A"},
        {"A\n\tA1", Op::kUp, "A1", "A{A1}", false, ""},
        // Down: behind the next sibling, else to the parent's next sibling or the top's end.
        {"A\nB", Op::kDown, "A", "B,A", true, ""},
        {"A\nB", Op::kDown, "B", "A,B", false, ""},
        {"A\n\tA1\nB", Op::kDown, "A1", "A,B{A1}", true, "B"},
        {"A\n\tP\n\t\tX\n\tQ", Op::kDown, "X", "A{P,Q{X}}", true, "Q"},
        {"A\nB\n\tB1", Op::kDown, "B1", "A,B{B1}", false, ""},
        {"A\n\tA1\n\t\tX", Op::kDown, "X", "A{A1{X}}", false, ""},
        {"A\n\tA1\n\t\tX\n\t\tY", Op::kDown, "Y", "A{A1{X}},Y", true, ""},
        {"A\nB\n\tB1\n\t\tC", Op::kDown, "B1", "A,B,B1{C}", true, ""},
        // Out: with children before the parent, alone as the parent's last sibling.
        {"A\n\tA1\n\tA2", Op::kOut, "A1", "A{A2},A1", true, "A"},
        {"A\n\tA1\n\t\tX\n\tA2\nB", Op::kOut, "A1", "A1{X},A{A2},B", true, "A"},
        {"A\n\tA1\n\t\tX", Op::kOut, "X", "A{A1,X}", true, "A1"},
        {"A\nB", Op::kOut, "A", "A,B", false, ""},
        // In: the last child of the next sibling, with or without own children.
        {"A\nB\n\tB1", Op::kIn, "A", "B{B1,A}", true, "B"},
        {"A\n\tA1\nB", Op::kIn, "A", "B{A{A1}}", true, "B"},
        {"A\nB", Op::kIn, "B", "A,B", false, ""},
        {"A\n\tA1\nB", Op::kIn, "A1", "A{A1},B", false, ""},
    };
    // The order of this list must match the order of Op, because each case indexes it by the value
    // of its Op.
    const std::vector<std::function<OutlineTree::Change(OutlineTree&, int)>> ops = {
        &OutlineTree::MoveUp, &OutlineTree::MoveDown, &OutlineTree::Outdent, &OutlineTree::Indent};
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(std::string(c.lines) + " / " + c.node + " / op " +
                     std::to_string(static_cast<int>(c.op)));
        OutlineTree tree = TreeOf(c.lines);
        const int id = IdOf(tree, c.node);
        const int expand = IdOf(tree, c.expand);
        const OutlineTree::Change change = ops[static_cast<int>(c.op)](tree, id);
        EXPECT_EQ(Shape(tree), c.after);
        EXPECT_EQ(change.moved, c.moved);
        EXPECT_EQ(change.expand, expand);
        // A moved node keeps its id, so ids taken before a move stay valid after it.
        EXPECT_EQ(IdOf(tree, c.node), id);  // the node keeps its id
    }
}

TEST(OutlineTreeTest, OperationsOnAnUnknownNodeChangeNothing) {
    OutlineTree tree = TreeOf("A\nB");
    for (auto op : {&OutlineTree::MoveUp, &OutlineTree::MoveDown, &OutlineTree::Outdent,
                    &OutlineTree::Indent}) {
        // Each move is called through a pointer to member function.
        EXPECT_FALSE((tree.*op)(999).moved);
    }
    EXPECT_FALSE(tree.MoveBefore(999, IdOf(tree, "A")).moved);
    // An unknown id on either side leaves the tree unchanged.
    EXPECT_FALSE(tree.MoveBefore(IdOf(tree, "A"), 999).moved);
    EXPECT_EQ(Shape(tree), "A,B");
}

TEST(OutlineTreeTest, DragMovesTheSubtreeBeforeTheTarget) {
    struct Case {
        const char* lines;
        const char* node;
        const char* target;
        const char* after;
        bool moved;
    };
    // The node takes the target's parent, so B dropped before A1 becomes a child of A. Dropping a
    // node before itself, into its own subtree or before its current next sibling reports no move.
    const std::vector<Case> cases = {
        {"A\nB\nC", "C", "A", "C,A,B", true},
        {"A\n\tA1\nB\n\tB1", "B", "A1", "A{B{B1},A1}", true},
        {"A\n\tA1\nB", "A1", "B", "A,A1,B", true},
        {"A\n\tA1\nB", "A", "A", "A{A1},B", false},
        {"A\n\tA1\n\t\tX\nB", "A", "X", "A{A1{X}},B", false},  // not into its own subtree
        {"A\n\tA1\nB", "A", "B", "A{A1},B", false},            // already there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lines) + " / " + c.node + " before " + c.target);
        OutlineTree tree = TreeOf(c.lines);
        const int id = IdOf(tree, c.node);
        const OutlineTree::Change change = tree.MoveBefore(id, IdOf(tree, c.target));
        EXPECT_EQ(Shape(tree), c.after);
        EXPECT_EQ(change.moved, c.moved);
        // A drag never asks for a node to be expanded.
        EXPECT_EQ(change.expand, 0);
        EXPECT_EQ(IdOf(tree, c.node), id);
    }
}

}  // namespace
}  // namespace tq
