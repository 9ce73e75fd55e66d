// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/listedresult.h"

#include "core/arabicsearch.h"
#include "core/language.h"
#include "core/suracounts.h"

namespace velmira {

int AppendSuraLines(const ListedResult& result, int sura, ResultPane& pane)
{
    std::vector<VerseId> verses;
    for (const ListedLine& listed : result.lines) {
        if (listed.line.verse.sura != sura)
            continue;
        pane.Append(listed.line);
        for (const ListedMark& mark : listed.marks)
            pane.MarkLastLine(mark.begin, mark.end);
        for (const ListedMark& mark : listed.arabicMarks)
            pane.MarkLastLineArabic(mark.begin, mark.end);
        verses.push_back(listed.line.verse);
    }
    return SuraCounts(std::move(verses)).Total();
}

std::string SuraHitsHeader(std::string_view suraName, std::string_view header)
{
    // The pattern in the display's code page first, so that the data's own
    // bytes go in unchanged.
    return FillIn(DataTextOfUtf8(WindowText("IN SURA %1: %2")), {suraName, header});
}

} // namespace velmira
