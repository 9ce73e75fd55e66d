// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The lines a result pane holds, as the command wrote them: their Windows-1254
// bytes in one buffer, each followed by a newline, the colour of each, and the
// places a command marked as what it matched.
// Offsets count characters of that text (the code page has one character per
// byte), so the view, its accessible text and its export all speak of the
// same places.

#include <QColor>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/listedresult.h"
#include "core/result.h"

namespace velmira {

// The colour a line of that colour is drawn in; Default lines take the pane's.
[[nodiscard]] QColor ColourOfLine(LineColour colour, const QColor& paneDefault);

// The characters of Windows-1254 bytes.
[[nodiscard]] QString CharactersOf(std::string_view bytes);

// Characters [begin, end) of a line, marked.
struct LineMark {
    std::uint32_t line = 0;
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    bool operator==(const LineMark&) const = default;
};

class ResultText {
public:
    void Clear();
    void Append(const ResultLine& line);
    // Marks characters [begin, end) of the last line, cut to the line; an
    // empty span, or one before any line, marks nothing.
    void MarkLastLine(std::size_t begin, std::size_t end);
    // Marks bytes [begin, end) of the UTF-8 Arabic of the last line's verse;
    // the text does not hold the Arabic, so the layout cuts them to it.
    void MarkLastLineArabic(std::size_t begin, std::size_t end);
    // Gives back what the buffers hold in reserve once a command's lines are in.
    void Shrink();

    [[nodiscard]] int LineCount() const { return static_cast<int>(starts_.size()); }
    // Characters of the whole text, newlines included.
    [[nodiscard]] int CharacterCount() const { return static_cast<int>(text_.size()); }
    [[nodiscard]] bool Empty() const { return starts_.empty(); }

    // A line's first offset, and the offset of its newline.
    [[nodiscard]] int LineStart(int index) const { return static_cast<int>(starts_[static_cast<std::size_t>(index)]); }
    [[nodiscard]] int LineEnd(int index) const;
    // The index of the line holding offset (offsets outside the text clamp).
    [[nodiscard]] int LineOf(int offset) const;
    // The logical line holding offset, with its newline; (0, 0) when empty.
    [[nodiscard]] std::pair<int, int> LineRangeAt(int offset) const;

    [[nodiscard]] LineColour Colour(int index) const
    {
        return static_cast<LineColour>(colours_[static_cast<std::size_t>(index)]);
    }
    // The verse a line shows or refers to (sura 0 for none).
    [[nodiscard]] VerseId Verse(int index) const { return verses_[static_cast<std::size_t>(index)]; }
    // A line's bytes without its newline.
    [[nodiscard]] std::string_view LineBytes(int index) const;
    [[nodiscard]] char ByteAt(int offset) const { return text_[static_cast<std::size_t>(offset)]; }
    [[nodiscard]] QString LineText(int index) const { return CharactersOf(LineBytes(index)); }
    // The characters from start to end, clamped to the text.
    [[nodiscard]] QString Text(int start, int end) const;
    // The whole text, each line followed by a newline.
    [[nodiscard]] QString PlainText() const { return CharactersOf(text_); }
    [[nodiscard]] std::size_t ByteCount() const { return text_.size(); }

    // The marks of a line, in the order they came; none costs nothing.
    [[nodiscard]] std::span<const LineMark> Marks(int index) const;
    [[nodiscard]] bool HasMarks() const { return !marks_.empty(); }
    // The marks in the Arabic of a line's verse, in bytes of its UTF-8.
    [[nodiscard]] std::span<const LineMark> ArabicMarks(int index) const;

    // Every line with its colour and verse, copied.
    [[nodiscard]] std::vector<ResultLine> Lines() const;
    // The same with each line's marks, to list them again as they are.
    [[nodiscard]] std::vector<ListedLine> ListedLines() const;

private:
    std::string text_;                  // each line's bytes, then a newline
    std::vector<std::uint32_t> starts_; // each line's first offset
    std::vector<std::uint8_t> colours_; // each line's LineColour
    std::vector<VerseId> verses_;       // each line's verse
    std::vector<LineMark> marks_;       // by line, as they came: most lines have none
    std::vector<LineMark> arabicMarks_; // the same for the Arabic, only a search in it has them
};

} // namespace velmira
