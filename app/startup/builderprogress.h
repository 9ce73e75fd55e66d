// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What velmira-data is doing, read from the lines it writes on standard error,
// for the first-start window's progress bar. Toolkit-free, so the tests run it
// without a display.

#include <string>
#include <string_view>
#include <vector>

namespace velmira {

// The builder's stages in the order it runs them. A stage may be skipped (the
// download is kept from an earlier run).
enum class BuilderStage { None, Fetch, Check, Build };

// The stage a line announces, or None for any other line. Only the builder's
// own lines count ("velmira-data: ..." and the data scripts' "data: ..."), in
// any wording that names the stage: fetch or download, check, build, or the
// builder's Turkish verbs indiriliyor, denetleniyor, oluşturuluyor. Paths in
// the line name no stage.
[[nodiscard]] BuilderStage StageOfBuilderLine(std::string_view line);

// Collects the builder's output as it comes, in pieces cut anywhere, and keeps
// its last lines for the message shown when it fails.
class BuilderOutput {
public:
    explicit BuilderOutput(std::size_t keptLines = 6) : keptLines_(keptLines) {}

    // Adds output; returns the furthest stage announced so far.
    BuilderStage Add(std::string_view bytes);
    // The last complete or partial lines that are not blank, oldest first.
    [[nodiscard]] std::vector<std::string> LastLines() const;
    [[nodiscard]] BuilderStage Stage() const { return stage_; }
    void Reset();

private:
    void TakeLine(std::string line);

    std::size_t keptLines_;
    std::string partial_;
    std::vector<std::string> last_;
    BuilderStage stage_ = BuilderStage::None;
};

} // namespace velmira
