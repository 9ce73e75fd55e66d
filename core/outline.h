// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Outline trees (Tre1, Tre2, Tre3): one node per line, nesting by leading tabs
// and blanks.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmira {

struct OutlineNode {
    std::string text;
    OutlineNode* parent = nullptr;
    std::vector<std::unique_ptr<OutlineNode>> children;
    int level = 0;
    bool hasChildren = false;
};

class Outline {
public:
    Outline() = default;
    ~Outline();
    Outline(Outline&&) noexcept = default;
    Outline& operator=(Outline&&) noexcept = default;

    [[nodiscard]] const std::vector<std::unique_ptr<OutlineNode>>& Roots() const { return roots_; }
    [[nodiscard]] bool Empty() const { return roots_.empty(); }
    // Bumped each time the nodes are replaced, so a view knows when to redraw.
    [[nodiscard]] unsigned Generation() const { return generation_; }
    // Depth first, in tree order.
    void Visit(const std::function<void(const OutlineNode&)>& visit) const;

private:
    friend void LoadOutline(Outline& tree, std::string_view path);
    void RemoveAll();
    std::vector<std::unique_ptr<OutlineNode>> roots_;
    unsigned generation_ = 0;
};

// Replaces the tree's nodes by the outline file. Throws
// Failure("Cannot open file <path>") with the tree untouched, or
// Failure("Invalid level (<n>) for item \"<text>\"") with the nodes placed
// before the bad line kept.
void LoadOutline(Outline& tree, std::string_view path);

} // namespace velmira
