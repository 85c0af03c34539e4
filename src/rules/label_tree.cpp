/*
 * Stores the tree as one vector of nodes whose index is the node id, with parents, children and
 * tops all referring to each other by id. Append needs the id of a node already there, so a
 * parent's id is smaller than its children's, which CountLevels depends on. Search and text output
 * share one pre-order walk that ends early when the visitor returns false.
 */
#include "rules/label_tree.h"

void CLabelTree::Clear() {
    nodes_.clear();
    tops_.clear();
}

int CLabelTree::AddTop(const CStr& label) {
    nodes_.push_back(Node{label, -1, {}, 0});
    tops_.push_back(Size() - 1);
    return Size() - 1;
}

int CLabelTree::Append(int parent, const CStr& label) {
    nodes_.push_back(Node{label, parent, {}, 0});
    const int id = Size() - 1;
    // The parent is looked up only after push_back, which may move the nodes and would invalidate
    // an earlier reference.
    nodes_[static_cast<size_t>(parent)].children.push_back(id);
    return id;
}

int CLabelTree::FindPreOrder(const CStr& text, bool leavesOnly) const {
    int found = -1;
    ForEachPreOrder([&](int node, int) {
        const Node& n = At(node);
        if ((!leavesOnly || n.children.empty()) && n.label.Mid(0, 4).Equals(text)) {
            found = node;
            return false;
        }
        return true;
    });
    return found;
}

void CLabelTree::CountLevels() {
    // Children always have larger ids than their parent, so one backward pass suffices.
    for (Node& node : nodes_)
        node.data = 0;
    for (int i = Size() - 1; i >= 0; --i) {
        const Node& node = At(i);
        if (node.parent >= 0) {
            Node& parent = nodes_[static_cast<size_t>(node.parent)];
            // In a chain 0, 1, 2 node 2 keeps 0, node 1 becomes 1 and node 0 becomes 2.
            parent.data = std::max(parent.data, node.data + 1);
        }
    }
}

std::string IndentedText(const CLabelTree& tree) {
    std::string out;
    tree.ForEachPreOrder([&](int node, int depth) {
        out.append(static_cast<size_t>(2 * depth), ' ');
        out += tree.At(node).label.ToUtf8();
        out += '\n';
        return true;
    });
    return out;
}
