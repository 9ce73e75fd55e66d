// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "querydisplay.h"

namespace velmira {

// Gives back the lines kept since KeepLines, with the header the command set last. If KeepLines
// was never called the result has no lines, only that header.
ListedResult QueryDisplay::TakeKept()
{
    ListedResult result = pane_.kept ? std::move(*pane_.kept) : ListedResult{};
    // Moving out of the optional leaves it engaged, so without this reset DoAppend would go on
    // keeping lines, and those listed next would never reach the writer.
    pane_.kept.reset();
    result.header = header_;
    return result;
}

void QueryDisplay::WriterPane::DoAppend(const ResultLine& line)
{
    if (kept) {
        kept->lines.push_back({line, {}, {}});
        return;
    }
    if (!assembler) {
        writer_.Line(line);
        if (!arabicVerses)
            return;
        // The line goes out first, and Take yields a verse only at the line that ends one, so the
        // Arabic stands after the whole verse. A verse with no Arabic text adds nothing.
        if (const std::optional<VerseRecord> verse = arabicVerses->Take(line)) {
            const std::string& text = arabic->Verse({verse->sura, verse->verse});
            if (!text.empty())
                writer_.Arabic(verse->sura, verse->verse, text);
        }
        return;
    }
    if (std::optional<VerseRecord> verse = assembler->Take(line)) {
        if (arabic) {
            const std::string& text = arabic->Verse({verse->sura, verse->verse});
            if (!text.empty())
                verse->arabic = text;
        }
        writer_.Verse(*verse);
    }
}

void QueryDisplay::WriterPane::MarkLastLine(std::size_t begin, std::size_t end)
{
    // Marks arrive after their line was appended, so they belong to the last kept line.
    if (kept && !kept->lines.empty())
        kept->lines.back().marks.push_back({begin, end});
    else if (assembler)
        assembler->Mark(begin, end);
}

void QueryDisplay::WriterPane::MarkLastLineArabic(std::size_t begin, std::size_t end)
{
    if (kept && !kept->lines.empty())
        kept->lines.back().arabicMarks.push_back({begin, end});
    else if (assembler)
        assembler->MarkArabic(begin, end);
}

void QueryDisplay::ShowTree(BrowsingMode, const Outline& outline)
{
    ShowTree(outline);
}

void QueryDisplay::ShowTree(const Outline& outline)
{
    outline.Visit([this](const OutlineNode& node) { writer_.Node(node); });
}

} // namespace velmira
