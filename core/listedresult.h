// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A result as a pane listed it, kept so that part of it can be listed again
// just as it was: its header, every line with its colour and verse, and the
// marks the command put on each line. The chart of verses per sura keeps the
// result it was opened for, and a bar lists that sura's verses of it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace velmira {

// Bytes [begin, end) of a line (or of its verse's Arabic) marked as matched.
struct ListedMark {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool operator==(const ListedMark&) const = default;
};

struct ListedLine {
    ResultLine line;
    std::vector<ListedMark> marks;
    std::vector<ListedMark> arabicMarks;
    bool operator==(const ListedLine&) const = default;
};

struct ListedResult {
    std::string header; // Windows-1254, as the header showed it
    std::vector<ListedLine> lines;
    // The marks are what the command found (a detailed search) and are drawn
    // whatever the highlighting.
    bool marksAlwaysShown = false;
    bool operator==(const ListedResult&) const = default;
};

// Appends the lines of the sura's verses, in their order and each with its
// marks; the lines that are no verse's are left out. Returns the verses they
// show, each counted once however many lines show it.
int AppendSuraLines(const ListedResult& result, int sura, ResultPane& pane);

// The header of a sura's part of a result, "BAKARA SURESİNDE seytan
// KELİMESİNİN GEÇTİĞİ AYETLER": the sura's name and the result's header, both
// Windows-1254, as is what it returns.
[[nodiscard]] std::string SuraHitsHeader(std::string_view suraName, std::string_view header);

} // namespace velmira
