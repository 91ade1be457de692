#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "notes/outline_file.h"
#include "notes/outline_tree.h"

namespace tq::test {

// A tree in one line: siblings by ",", children in braces ("A{A1},B").
inline std::string Shape(const std::vector<OutlineNode>& nodes) {
    std::string shape;
    for (const OutlineNode& node : nodes) {
        if (!shape.empty()) {
            shape += ",";
        }
        shape += node.text;
        if (!node.children.empty()) {
            shape += '{';
            shape += Shape(node.children);
            shape += '}';
        }
    }
    return shape;
}

inline std::string Shape(const OutlineTree& tree) {
    return Shape(tree.TopLevel());
}

// A tree from outline lines, which must read completely.
inline OutlineTree TreeOf(std::string_view lines) {
    OutlineRead read = ParseOutline(lines);
    EXPECT_TRUE(read.complete) << read.error;
    return std::move(read.tree);
}

// The id of the node with the text; 0 when there is none.
inline int IdOf(const OutlineTree& tree, std::string_view text) {
    for (const int id : tree.DocumentOrder()) {
        if (tree.Find(id)->text == text) {
            return id;
        }
    }
    return 0;
}

}  // namespace tq::test
