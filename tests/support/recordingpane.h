// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A result pane that records what a command writes, as the oracle to compare a
// window's pane or a lookup's result with.

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/result.h"

namespace velmira::test {

class RecordingPane : public BoundedPane {
public:
    explicit RecordingPane(std::size_t capacity = kPaneCapacity) : BoundedPane(capacity) {}

    std::vector<ResultLine> lines; // the first `keep` lines since the last clear
    std::size_t appended = 0;      // every line since the last clear
    int clears = 0;
    // A full pane of a million lines costs little memory when only a few are kept.
    std::size_t keep = std::numeric_limits<std::size_t>::max();
    // Told of each clear (nullptr) and each kept line, in order.
    std::function<void(const ResultLine*)> watch;

    [[nodiscard]] std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& l : lines)
            texts.push_back(l.text);
        return texts;
    }

protected:
    void DoClear() override
    {
        lines.clear();
        appended = 0;
        ++clears;
        if (watch)
            watch(nullptr);
    }
    void DoAppend(const ResultLine& line) override
    {
        ++appended;
        if (lines.size() >= keep)
            return;
        lines.push_back(line);
        if (watch)
            watch(&line);
    }
};

} // namespace velmira::test
