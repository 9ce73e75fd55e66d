// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program-wide state of the reader: the sura names loaded at start-up and
// the count of verses the last lookup listed.

#include <array>
#include <string>

namespace velmira {

class SuraNames {
public:
    // Opens the names file and reads exactly 114 lines into entries 1 to 114
    // (a shorter file leaves the rest empty). Throws Failure.
    void Load();
    // n must be 1 to 114.
    [[nodiscard]] const std::string& operator[](int n) const { return names_.at(static_cast<std::size_t>(n)); }
    static constexpr int kCount = 114;

private:
    std::array<std::string, kCount + 1> names_{};
};

struct ReaderState {
    SuraNames suraNames;
    int verseCount = 0; // VerseCount
};

} // namespace velmira
