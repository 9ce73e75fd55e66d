// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/resultpane/resulttext.h"

#include <algorithm>

#include "core/codepage1254.h"

namespace velmira {

QColor ColourOfLine(LineColour colour, const QColor& paneDefault)
{
    switch (colour) {
    case LineColour::Black:
        return QColor(0, 0, 0);
    case LineColour::Blue:
        return QColor(0, 0, 255);
    case LineColour::Default:
        break;
    }
    // A value that matches no case also ends here, with the pane's colour.
    return paneDefault;
}

QString CharactersOf(std::string_view bytes)
{
    // The code page has one character per byte.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    // The string was made uninitialized at its full length, so the loop has to write every place
    // in it. One character for each byte means an offset in the stored text is also an offset in
    // the shown one.
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(CodePointOfByte(static_cast<unsigned char>(byte)));
    return text;
}

// Swapping with empty containers frees the memory of a large result, where clear() would keep the
// capacity.
void ResultText::Clear()
{
    std::string().swap(text_);
    std::vector<std::uint32_t>().swap(starts_);
    std::vector<std::uint8_t>().swap(colours_);
    std::vector<LineMark>().swap(marks_);
    std::vector<LineMark>().swap(arabicMarks_);
    std::vector<VerseId>().swap(verses_);
}

void ResultText::Append(const ResultLine& line)
{
    // The start is taken before the text grows. The newline added below ends the last line too,
    // and LineEnd relies on it.
    starts_.push_back(static_cast<std::uint32_t>(text_.size()));
    colours_.push_back(static_cast<std::uint8_t>(line.colour));
    verses_.push_back(line.verse);
    text_ += line.text;
    text_ += '\n';
}

// Only the last line can be marked, so marks_ stays ordered by line, as the binary search in
// MarksOfLine needs. An end past the line is cut: 7 to 20 in a line of 10 bytes becomes 7 to 10.
void ResultText::MarkLastLine(std::size_t begin, std::size_t end)
{
    if (Empty())
        return;
    const int last = LineCount() - 1;
    const auto length = static_cast<std::size_t>(LineEnd(last) - LineStart(last));
    end = std::min(end, length);
    if (begin >= end)
        return;
    marks_.push_back(
        {static_cast<std::uint32_t>(last), static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end)});
}

// The verse's text is not held here, so the end cannot be cut to its length; the layout does that
// when it converts the places.
void ResultText::MarkLastLineArabic(std::size_t begin, std::size_t end)
{
    if (Empty() || begin >= end)
        return;
    arabicMarks_.push_back({static_cast<std::uint32_t>(LineCount() - 1), static_cast<std::uint32_t>(begin),
                            static_cast<std::uint32_t>(end)});
}

namespace {

// Finds the first mark of the line by binary search and takes those that follow with the same
// line; without one the span is empty. The span points into the vector, so adding a mark, Clear or
// Shrink can leave it dangling.
std::span<const LineMark> MarksOfLine(const std::vector<LineMark>& marks, int index)
{
    const auto line = static_cast<std::uint32_t>(index);
    const auto first = std::lower_bound(marks.begin(), marks.end(), line,
                                        [](const LineMark& mark, std::uint32_t l) { return mark.line < l; });
    auto last = first;
    while (last != marks.end() && last->line == line)
        ++last;
    return {first, last};
}

} // namespace

std::span<const LineMark> ResultText::Marks(int index) const
{
    return MarksOfLine(marks_, index);
}

std::span<const LineMark> ResultText::ArabicMarks(int index) const
{
    return MarksOfLine(arabicMarks_, index);
}

void ResultText::Shrink()
{
    marks_.shrink_to_fit();
    arabicMarks_.shrink_to_fit();
    text_.shrink_to_fit();
    starts_.shrink_to_fit();
    colours_.shrink_to_fit();
    verses_.shrink_to_fit();
}

int ResultText::LineEnd(int index) const
{
    const std::size_t next = static_cast<std::size_t>(index) + 1;
    return (next < starts_.size() ? static_cast<int>(starts_[next]) : CharacterCount()) - 1;
}

int ResultText::LineOf(int offset) const
{
    // The last line whose start is at or before offset.
    const auto it = std::upper_bound(starts_.begin(), starts_.end(), static_cast<std::uint32_t>(std::max(0, offset)));
    return std::max(0, static_cast<int>(it - starts_.begin()) - 1);
}

std::pair<int, int> ResultText::LineRangeAt(int offset) const
{
    // Without this the clamp below would have an upper bound under its lower one, which std::clamp
    // does not allow.
    if (Empty())
        return {0, 0};
    const int index = LineOf(std::clamp(offset, 0, CharacterCount() - 1));
    // The range takes in the newline, unlike LineEnd.
    return {LineStart(index), LineEnd(index) + 1};
}

// A view into text_, good only until the text is changed or shrunk.
std::string_view ResultText::LineBytes(int index) const
{
    return std::string_view(text_).substr(static_cast<std::size_t>(LineStart(index)),
                                          static_cast<std::size_t>(LineEnd(index) - LineStart(index)));
}

QString ResultText::Text(int start, int end) const
{
    start = std::clamp(start, 0, CharacterCount());
    // Using start as the lower bound makes a reversed range empty, so the length below cannot be
    // negative.
    end = std::clamp(end, start, CharacterCount());
    return CharactersOf(
        std::string_view(text_).substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
}

std::vector<ResultLine> ResultText::Lines() const
{
    std::vector<ResultLine> lines;
    lines.reserve(starts_.size());
    for (int i = 0; i < LineCount(); ++i)
        lines.push_back({std::string(LineBytes(i)), Colour(i), Verse(i)});
    return lines;
}

// Copies everything out, so the result does not depend on this object afterwards. The marks lose
// their line number, as they travel with the line they belong to.
std::vector<ListedLine> ResultText::ListedLines() const
{
    std::vector<ListedLine> lines;
    lines.reserve(starts_.size());
    for (int i = 0; i < LineCount(); ++i) {
        ListedLine line{{std::string(LineBytes(i)), Colour(i), Verse(i)}, {}, {}};
        for (const LineMark& mark : Marks(i))
            line.marks.push_back({mark.begin, mark.end});
        for (const LineMark& mark : ArabicMarks(i))
            line.arabicMarks.push_back({mark.begin, mark.end});
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace velmira
