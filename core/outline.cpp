// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/outline.h"

#include "core/datafile.h"
#include "core/failure.h"

namespace velmira {

Outline::~Outline()
{
    RemoveAll();
}

void Outline::RemoveAll()
{
    // Node by node, so that a deeply nested tree cannot exhaust the call stack
    // the way the nested destructors would.
    std::vector<std::unique_ptr<OutlineNode>> pending = std::move(roots_);
    roots_.clear();
    while (!pending.empty()) {
        std::unique_ptr<OutlineNode> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : node->children)
            pending.push_back(std::move(child));
    }
}

void Outline::Visit(const std::function<void(const OutlineNode&)>& visit) const
{
    // An explicit stack, so that a deeply nested file cannot exhaust the call stack.
    std::vector<const OutlineNode*> pending;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
        pending.push_back(it->get());
    while (!pending.empty()) {
        const OutlineNode* node = pending.back();
        pending.pop_back();
        visit(*node);
        for (auto it = node->children.rbegin(); it != node->children.rend(); ++it)
            pending.push_back(it->get());
    }
}

void LoadOutline(Outline& tree, std::string_view path)
{
    // Read first: when the file cannot be opened the tree keeps its nodes.
    const std::string bytes = ReadWholeFile(path);

    tree.RemoveAll();
    ++tree.generation_;

    OutlineNode* previous = nullptr;
    for (std::string& line : SplitLines(bytes)) {
        std::size_t count = 0;
        while (count < line.size() && (line[count] == '\t' || line[count] == ' '))
            ++count;
        auto node = std::make_unique<OutlineNode>();
        node->text = line.substr(count);

        // The sibling list the new node joins, and its parent there.
        OutlineNode* parent = nullptr;
        if (previous != nullptr) {
            const std::size_t level = static_cast<std::size_t>(previous->level);
            if (count == level + 1) {
                parent = previous;
            } else if (count > level + 1) {
                throw Failure("Invalid level (" + std::to_string(count) + ") for item \"" + node->text + "\"");
            } else {
                OutlineNode* sibling = previous;
                while (static_cast<std::size_t>(sibling->level) > count)
                    sibling = sibling->parent;
                parent = sibling->parent;
            }
        }
        node->parent = parent;
        node->level = parent == nullptr ? 0 : parent->level + 1;
        previous = node.get();
        if (parent == nullptr) {
            tree.roots_.push_back(std::move(node));
        } else {
            parent->hasChildren = true;
            parent->children.push_back(std::move(node));
        }
    }
}

} // namespace velmira
