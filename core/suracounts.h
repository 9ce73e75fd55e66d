// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How many verses a result lists in each sura: every verse counted once in its
// sura however many of the result's lines show it (a verse line and its
// reference line, or a verse two keys of a word list). Lines that are no
// verse's (headings, messages) count nowhere.

#include <array>
#include <string>
#include <vector>

#include "core/result.h"

namespace velmira {

inline constexpr int kSuraCount = 114;

class SuraCounts {
public:
    SuraCounts() = default;
    // The verses of a result, in any order and with repeats.
    explicit SuraCounts(std::vector<VerseId> verses);

    // Listed verses of a sura (1 to kSuraCount); 0 outside that range.
    [[nodiscard]] int Count(int sura) const;
    // The lowest verse listed in the sura; 0 when none is.
    [[nodiscard]] int FirstVerse(int sura) const;
    // Every sura's listed verses together.
    [[nodiscard]] int Total() const { return total_; }
    // The highest count of any sura; 0 for an empty result.
    [[nodiscard]] int Highest() const { return highest_; }
    // Suras with at least one listed verse.
    [[nodiscard]] int SurasListed() const;

    bool operator==(const SuraCounts&) const = default;

private:
    std::array<int, kSuraCount + 1> counts_{};
    std::array<int, kSuraCount + 1> first_{};
    int total_ = 0;
    int highest_ = 0;
};

// The counts of the lines' verses.
[[nodiscard]] SuraCounts CountSuras(const std::vector<ResultLine>& lines);

// The counts as a JSON object of the suras listed, in sura order, keyed by the
// sura's number, compact as the query tool's JSON Lines: {"2":12,"3":4}; {}
// for none.
[[nodiscard]] std::string SuraCountsJson(const SuraCounts& counts);

} // namespace velmira
