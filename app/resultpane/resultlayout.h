// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a result pane's lines wrap at its width and font: the rows of every line,
// estimated from the characters' advances until the line is laid out exactly,
// the rows before each block of lines (so a scroll position finds its line
// without summing every line above it), and the exact layouts of the lines
// shown last. The pane shows a command's whole result, up to a million lines,
// so only what is shown is ever laid out.
//
// What a command marked as matched is drawn bold on a pale tint, while the
// pane shows marks.
//
// The advances are measured for the characters the text holds, when they first
// come: a character the font lacks sends the font system looking through every
// installed face for it, which costs dearly on a desktop with many fonts.

#include <QColor>
#include <QFont>
#include <QTextCharFormat>
#include <QtGlobal>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class QPaintDevice;
class QTextLayout;

namespace velmira {

class ResultText;

// The tint behind a marked match: pale enough that the black and the blue
// lines keep more than 4.5:1 against it.
[[nodiscard]] QColor MarkTint();
// How a marked match is drawn over its line's own colour.
[[nodiscard]] QTextCharFormat MarkFormat();
// The contrast ratio of two colours by their relative luminance (sRGB), 1 to 21.
[[nodiscard]] double ContrastRatio(const QColor& a, const QColor& b);

class ResultLayout {
public:
    explicit ResultLayout(const ResultText& text);
    ~ResultLayout();
    ResultLayout(const ResultLayout&) = delete;
    ResultLayout& operator=(const ResultLayout&) = delete;

    // The font the lines are drawn in and the device they are measured for;
    // every measure is taken again.
    void SetFont(const QFont& font, const QPaintDevice* device);
    // The width the rows wrap at; every line is laid out again.
    void SetWidth(int width);
    [[nodiscard]] int Width() const { return width_; }
    // The text was cleared or replaced: every line is laid out again.
    void Reset();
    // Whether the lines' marks are drawn; a change lays every line out again,
    // as bold letters take more room.
    void SetMarksShown(bool shown);
    [[nodiscard]] bool MarksShown() const { return marksShown_; }

    // The height of one row, as a laid-out line has it.
    [[nodiscard]] qreal RowHeight();
    // The rows of a line: exact once it has been laid out, estimated before.
    [[nodiscard]] int Rows(int index);
    // The estimate alone: words wrap whole where they fit on a row, anywhere
    // where they do not.
    [[nodiscard]] int EstimatedRows(int index);
    [[nodiscard]] long long RowsBefore(int index);
    [[nodiscard]] long long TotalRows();
    // The line holding the row, and the first row of that line.
    [[nodiscard]] int LineAtRow(long long row, long long* firstRow);
    // The exact layout of a line, its rows positioned from 0 in steps of the
    // row height.
    [[nodiscard]] QTextLayout& Layout(int index);

    // Whether a layout has found an estimate wrong since the last call; the
    // scroll range is then out of date.
    [[nodiscard]] bool TakeRowsCorrected();

    // How many characters have had their advance measured.
    [[nodiscard]] std::size_t MeasuredCharacters() const { return measured_.count(); }

    // Exact layouts kept for the lines shown last.
    static constexpr std::size_t kKeptLayouts = 512;

private:
    // Catches up with lines appended since the last call, measuring the
    // characters they bring.
    void Prepare();
    void Measure(unsigned char byte);
    void SetRows(int index, int rows);
    void UpdateBlocks(int upTo);

    const ResultText& text_;
    QFont font_;
    const QPaintDevice* device_ = nullptr;
    int width_ = 1;

    // Rows per line: 0 when not yet known, 255 when the count is kept in manyRows_.
    std::vector<std::uint8_t> rows_;
    std::unordered_map<int, int> manyRows_;
    std::vector<long long> blockRows_; // rows before each block of kBlock lines
    int validBlocks_ = 0;
    static constexpr int kBlock = 64;

    std::array<qreal, 256> advance_{};
    std::bitset<256> measured_;
    qreal maxAdvance_ = 0;    // of the characters measured so far
    std::size_t scanned_ = 0; // bytes of the text whose characters are measured
    qreal rowHeight_ = 0;     // 0 until measured
    bool marksShown_ = false;

    using KeptLayouts = std::list<std::pair<int, std::unique_ptr<QTextLayout>>>;
    KeptLayouts layouts_; // most recent first
    std::unordered_map<int, KeptLayouts::iterator> layoutOf_;
    bool rowsCorrected_ = false;
};

} // namespace velmira
