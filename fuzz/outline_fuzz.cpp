// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The outline loader on any file: it loads, or stops with the level error and
// keeps the nodes placed before the bad line. Either way the tree is sound
// (levels, parents, has-children flags) and a second load gives the same tree.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/datafile.h"
#include "core/failure.h"
#include "core/outline.h"
#include "memoryfile.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// Checks the node and its subtree; appends each node's level and text in tree order.
void CheckNode(const velmira::OutlineNode& node, const velmira::OutlineNode* parent, int level,
               std::vector<std::string>& seen)
{
    Check(node.parent == parent);
    Check(node.level == level);
    Check(node.hasChildren == !node.children.empty());
    seen.push_back(std::to_string(level) + ":" + node.text);
    for (const auto& child : node.children)
        CheckNode(*child, &node, level + 1, seen);
}

std::vector<std::string> CheckTree(const velmira::Outline& tree)
{
    std::vector<std::string> seen;
    for (const auto& root : tree.Roots())
        CheckNode(*root, nullptr, 0, seen);
    return seen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velmira::fuzz::MemoryFile file(data, size);
    const std::vector<std::string> lines =
        velmira::SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));

    std::vector<std::string> results[2];
    std::string failures[2];
    velmira::Outline tree;
    for (int round = 0; round < 2; ++round) {
        try {
            velmira::LoadOutline(tree, file.Path());
        } catch (const velmira::Failure& failure) {
            failures[round] = failure.message();
            Check(failures[round].rfind("Invalid level (", 0) == 0 && failures[round].back() == '"');
        }
        results[round] = CheckTree(tree);
        // Every line placed is a node; a load that failed stopped at one line.
        if (failures[round].empty())
            Check(results[round].size() == lines.size());
        else
            Check(results[round].size() < lines.size());
    }
    Check(results[0] == results[1] && failures[0] == failures[1]);
    return 0;
}
