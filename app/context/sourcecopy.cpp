// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/context/sourcecopy.h"

#include <algorithm>

#include "core/versecontext.h"

namespace velmira {
namespace {

// Copies a range of the result text line by line and puts each verse's reference behind its words.
// SelectionWithSources clips every line to the range, and IsReferenceLine tells a blue line that
// names a verse from the verse's own line, so that a reference is not given twice.
bool IsReferenceLine(const ResultText& text, int line)
{
    return text.Colour(line) == LineColour::Blue && text.Verse(line).IsVerse();
}

} // namespace

QString SelectionWithSources(const ResultText& text, int start, int end,
                             const std::function<std::string(int sura)>& suraName)
{
    start = std::clamp(start, 0, text.CharacterCount());
    // A reversed range such as 9 to 4 has its end raised to 9 and so counts as empty.
    end = std::clamp(end, start, text.CharacterCount());
    if (start == end)
        return {};
    std::string copied;
    // Looks at the last character selected, so a selection that ends right at a line's start does
    // not take that line in.
    const int last = text.LineOf(end - 1);
    for (int line = text.LineOf(start); line <= last; ++line) {
        const int lineStart = text.LineStart(line);
        const int newline = text.LineEnd(line);
        const int from = std::max(start, lineStart);
        const int to = std::min(end, newline);
        const VerseId verse = text.Verse(line);
        const bool reference = IsReferenceLine(text, line);
        // The verse's line must be in the selection too; when the selection starts on the
        // reference line, nothing above has carried the reference and the line is copied.
        const bool carried = reference && line > 0 && line - 1 >= text.LineOf(start) && !IsReferenceLine(text, line - 1)
                             && text.Verse(line - 1) == verse;
        if (carried)
            continue;
        std::string_view part = text.LineBytes(line).substr(static_cast<std::size_t>(from - lineStart),
                                                            static_cast<std::size_t>(std::max(0, to - from)));
        // The number stands at the line's end, so it is taken off only when the selection reaches
        // that end.
        copied.append(verse.IsVerse() && !reference && to == newline ? WithoutVerseNumber(part, verse.verse) : part);
        if (verse.IsVerse() && !reference && !part.empty())
            copied.append(" ").append(SourceReference(suraName(verse.sura), verse.verse));
        if (end > newline)
            copied.push_back('\n');
    }
    return CharactersOf(copied);
}

} // namespace velmira
