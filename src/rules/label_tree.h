#pragma once

// A plain tree of GBK labels: what the tree views show, built and re-ordered without a window.
// Node ids never change once given; sorts only re-order a node's children.

#include "data/cstr.h"

#include <algorithm>
#include <string>
#include <vector>

class CLabelTree {
public:
    struct Node {
        CStr label;
        int parent = -1;
        std::vector<int> children;
        int data = 0; // the item data: a level count after CountLevels
    };

    void Clear();
    void Reserve(int nodes) { nodes_.reserve(static_cast<size_t>(nodes)); }
    int AddTop(const CStr& label);
    int Append(int parent, const CStr& label);
    void SetLabel(int node, const CStr& label) { nodes_[static_cast<size_t>(node)].label = label; }

    int Size() const { return static_cast<int>(nodes_.size()); }
    bool IsEmpty() const { return nodes_.empty(); }
    const Node& At(int node) const { return nodes_[static_cast<size_t>(node)]; }
    const std::vector<int>& Tops() const { return tops_; }

    // The first node in pre-order whose label's first four bytes equal `text`; with
    // `leavesOnly` nodes that have children are passed over. -1 when none matches.
    int FindPreOrder(const CStr& text, bool leavesOnly) const;
    // Every node in pre-order, with its depth (tops at 0).
    template <class Visit> void ForEachPreOrder(Visit visit) const;

    // Level count into every node's data: 0 for a leaf, else 1 + the largest child level.
    void CountLevels();
    // Stable-sorts the children of every node by `less` (node ids).
    template <class Less> void SortAllChildren(Less less);

private:
    std::vector<Node> nodes_;
    std::vector<int> tops_;
};

template <class Visit> void CLabelTree::ForEachPreOrder(Visit visit) const {
    std::vector<std::pair<int, int>> stack; // node, depth
    for (auto it = tops_.rbegin(); it != tops_.rend(); ++it)
        stack.emplace_back(*it, 0);
    while (!stack.empty()) {
        const auto [node, depth] = stack.back();
        stack.pop_back();
        if (!visit(node, depth))
            return;
        const std::vector<int>& children = At(node).children;
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.emplace_back(*it, depth + 1);
    }
}

template <class Less> void CLabelTree::SortAllChildren(Less less) {
    for (Node& node : nodes_)
        std::stable_sort(node.children.begin(), node.children.end(), less);
}

// One line per node in pre-order, two blanks per level of depth before the label, UTF-8.
std::string IndentedText(const CLabelTree& tree);
