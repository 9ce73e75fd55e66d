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
//
// With the Arabic shown, a line that begins a verse gets a second paragraph,
// the verse's Arabic, laid out above its own (right to left, right-aligned, in
// the Arabic font) and drawn in the line's first rows: the paragraph takes as
// many whole rows of the pane's row height as it needs, with room for the
// marks below its last line, and the line's Turkish rows follow. The Arabic is
// a display row of the line only: the text and its offsets stay as the command
// wrote them, so the caret, the selection, the accessible text and every
// place kept by offset are as without it; only the rows a line takes grow.
// The Turkish rows are counted apart from the Arabic's: they wrap the same
// either way, so switching the Arabic on or off keeps what was found exact.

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

class ArabicText;
class ResultText;

// The tint behind a marked match: pale enough that the black and the blue
// lines keep more than 4.5:1 against it.
[[nodiscard]] QColor MarkTint();
// How a marked match is drawn over its line's own colour.
[[nodiscard]] QTextCharFormat MarkFormat();
// The contrast ratio of two colours by their relative luminance (sRGB), 1 to 21.
[[nodiscard]] double ContrastRatio(const QColor& a, const QColor& b);

// Places [begin, end) of a line or of its Arabic paragraph that are marked, in
// order, overlapping and touching marks made one.
using MarkSpans = std::vector<std::pair<int, int>>;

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
    // What is marked in a line, and in its Arabic paragraph, while the marks
    // are shown (and the Arabic, for its own); nothing otherwise.
    [[nodiscard]] MarkSpans LineMarks(int index) const;
    [[nodiscard]] MarkSpans ArabicMarks(int index) const;

    // Shows the verses' Arabic from source in family above their lines, or
    // none with a null source; every line is laid out again, its Turkish rows
    // counted as before.
    void SetArabic(ArabicText* source, const QString& family);
    [[nodiscard]] bool ShowsArabic() const { return arabic_ != nullptr; }
    // Whether a line has the Arabic paragraph above it: a line naming a verse
    // that is no reference line and does not go on a verse the line before
    // began, and whose verse has Arabic.
    [[nodiscard]] bool HasArabic(int index) const;
    // The Arabic paragraph of a line (the verse and its end sign with the
    // verse's number), empty when it has none.
    [[nodiscard]] QString ArabicParagraph(int index) const;
    // The rows the Arabic paragraph takes, exact (the line is laid out).
    [[nodiscard]] int ArabicRows(int index);
    // The Arabic paragraph's layout, its lines positioned from 0; null when
    // the line has none. Good until the next layout of another line.
    [[nodiscard]] QTextLayout* ArabicLayout(int index);
    [[nodiscard]] const QFont& ArabicFont() const { return arabicFont_; }

    // The height of one row, as a laid-out line has it.
    [[nodiscard]] qreal RowHeight();
    // The rows of a line, its Arabic's with its own: exact once it has been
    // laid out, estimated before.
    [[nodiscard]] int Rows(int index);
    // The estimate alone: words wrap whole where they fit on a row, anywhere
    // where they do not; the Arabic from its length at the mean advance.
    [[nodiscard]] int EstimatedRows(int index);
    [[nodiscard]] long long RowsBefore(int index);
    [[nodiscard]] long long TotalRows();
    // The line holding the row, and the first row of that line.
    [[nodiscard]] int LineAtRow(long long row, long long* firstRow);
    // The exact layout of a line, its rows positioned in steps of the row
    // height from 0, or from below its Arabic.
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
    [[nodiscard]] int EstimatedTextRows(int index);
    [[nodiscard]] int EstimatedArabicRows(int index);
    void MeasureArabic();
    // The Turkish rows and the Arabic rows of a line, estimated when not yet known.
    [[nodiscard]] int TextRows(int index);
    [[nodiscard]] int ArabicRowsOf(int index);
    void SetTextRows(int index, int rows);
    void SetArabicRows(int index, int rows);
    void ForgetArabicRows();
    void UpdateBlocks(int upTo);

    const ResultText& text_;
    QFont font_;
    const QPaintDevice* device_ = nullptr;
    int width_ = 1;

    // Turkish rows per line: 0 when not yet known, 255 when the count is kept in manyRows_.
    std::vector<std::uint8_t> rows_;
    std::unordered_map<int, int> manyRows_;
    // Arabic rows per line while the Arabic is shown, one more than the count
    // (a line without it has none): 0 when not yet known, 255 when the count
    // is kept in manyArabicRows_.
    std::vector<std::uint8_t> arabicRows_;
    std::unordered_map<int, int> manyArabicRows_;
    std::vector<long long> blockRows_; // rows before each block of kBlock lines
    int validBlocks_ = 0;
    static constexpr int kBlock = 64;

    std::array<qreal, 256> advance_{};
    std::bitset<256> measured_;
    qreal maxAdvance_ = 0;    // of the characters measured so far
    std::size_t scanned_ = 0; // bytes of the text whose characters are measured
    qreal rowHeight_ = 0;     // 0 until measured
    bool marksShown_ = false;

    ArabicText* arabic_ = nullptr;
    QString arabicFamily_;
    QFont arabicFont_;
    qreal arabicAdvance_ = 0; // per UTF-16 unit of Arabic text, marks included; 0 until measured
    qreal arabicLineHeight_ = 0;
    qreal arabicRoomBelow_ = 0;
    qreal arabicRoomAbove_ = 0;
    qreal arabicSide_ = 0; // room at either end of its lines

    struct Kept {
        std::unique_ptr<QTextLayout> text;
        std::unique_ptr<QTextLayout> arabic;
        int arabicRows = 0;
    };
    Kept& Entry(int index);
    using KeptLayouts = std::list<std::pair<int, Kept>>;
    KeptLayouts layouts_; // most recent first
    std::unordered_map<int, KeptLayouts::iterator> layoutOf_;
    bool rowsCorrected_ = false;
};

} // namespace velmira
