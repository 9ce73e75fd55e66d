// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/suracounts.h"

#include <algorithm>
#include <utility>

namespace velmira {

// Turns the verses of a result into counts for each sura and writes these as JSON. CountSuras
// keeps the lines that stand for a verse and hands them to the constructor, which sorts them,
// drops repeats and fills the arrays in one pass. The sura's number is the index into both arrays,
// so their slot 0 stays 0.
SuraCounts::SuraCounts(std::vector<VerseId> verses)
{
    std::sort(verses.begin(), verses.end(),
              [](VerseId a, VerseId b) { return std::pair(a.sura, a.verse) < std::pair(b.sura, b.verse); });
    // unique removes only neighbours, so it relies on the sort above: 2/5, 2/3, 2/5 becomes 2/3,
    // 2/5, and sura 2 gets the count 2 and the first verse 3.
    verses.erase(std::unique(verses.begin(), verses.end()), verses.end());
    for (const VerseId verse : verses) {
        if (verse.sura < 1 || verse.sura > kSuraCount)
            continue;
        const auto sura = static_cast<std::size_t>(verse.sura);
        // Sorted: the first verse met in a sura is its lowest.
        if (counts_[sura]++ == 0)
            first_[sura] = verse.verse;
        ++total_;
        highest_ = std::max(highest_, counts_[sura]);
    }
}

int SuraCounts::Count(int sura) const
{
    return sura < 1 || sura > kSuraCount ? 0 : counts_[static_cast<std::size_t>(sura)];
}

int SuraCounts::FirstVerse(int sura) const
{
    return sura < 1 || sura > kSuraCount ? 0 : first_[static_cast<std::size_t>(sura)];
}

int SuraCounts::SurasListed() const
{
    return static_cast<int>(std::count_if(counts_.begin() + 1, counts_.end(), [](int count) { return count > 0; }));
}

SuraCounts CountSuras(const std::vector<ResultLine>& lines)
{
    std::vector<VerseId> verses;
    verses.reserve(lines.size());
    for (const ResultLine& line : lines) {
        if (line.verse.IsVerse())
            verses.push_back(line.verse);
    }
    return SuraCounts(std::move(verses));
}

std::string SuraCountsJson(const SuraCounts& counts)
{
    std::string json = "{";
    for (int sura = 1; sura <= kSuraCount; ++sura) {
        if (counts.Count(sura) == 0)
            continue;
        // Sura 1 may be absent, so the text's length, not the sura's number, tells whether an
        // entry came before.
        if (json.size() > 1)
            json += ",";
        json.append("\"").append(std::to_string(sura)).append("\":").append(std::to_string(counts.Count(sura)));
    }
    return json += "}";
}

} // namespace velmira
