// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/resultpane/resultlayout.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "app/resultpane/resulttext.h"
#include "core/arabictext.h"
#include "platform/programfonts.h"

namespace velmira {
namespace {

// The UTF-16 offset of a byte of UTF-8: a lead byte starts a character, which
// takes two units from U+10000 on.
int Utf16Offset(std::string_view utf8, std::size_t byte)
{
    // The bound stops the loop at the end of the string, so an offset past it gives the length of
    // the whole text in units.
    int units = 0;
    for (std::size_t i = 0; i < std::min(byte, utf8.size()); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // Continuation bytes have the form 10xxxxxx and add nothing. In "a" followed by U+0628
        // (bytes D8 A8), offset 3 gives 2 units; offset 2, inside the second character, gives 2 as
        // well because its lead byte has been passed.
        if ((c & 0xC0) != 0x80)
            units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

// The Arabic paragraph's marks: it begins with the verse, so the bytes of the
// verse's UTF-8 become places in the paragraph; a span beyond it is cut off.
QList<QTextLayout::FormatRange> ArabicMarkFormats(std::string_view verse, std::span<const LineMark> marks)
{
    QList<QTextLayout::FormatRange> formats;
    const QTextCharFormat format = MarkFormat();
    for (const LineMark& mark : marks) {
        const int begin = Utf16Offset(verse, mark.begin);
        const int end = Utf16Offset(verse, mark.end);
        // A mark wholly beyond the verse has both ends cut to the same place and is dropped here,
        // as is an empty one.
        if (begin < end)
            formats.append({begin, end - begin, format});
    }
    return formats;
}

// These are the only places where the estimate ends a word. QTextLayout may break elsewhere, and
// Entry then corrects the count.
bool IsSpaceByte(char byte)
{
    return byte == ' ' || byte == '\t';
}

// The verse-end sign with the verse's number in Arabic-Indic digits, which
// Amiri Quran draws as one medallion.
QString VerseEndSign(int verse)
{
    // Verse 25 gives U+06DD, U+0662, U+0665: each decimal digit is moved to the block that starts
    // at U+0660.
    QString digits;
    for (const QChar digit : QString::number(verse))
        digits += QChar(0x0660 + digit.digitValue());
    return QChar(0x06DD) + digits;
}

// The marks under the last line reach up to 0.3 em below it (22/5 at 300%);
// a few above the first line and letters at either end stand a little
// outside the line.
constexpr qreal kMarksBelow = 0.3;
constexpr qreal kMarksAbove = 0.1;
constexpr qreal kOverhang = 0.15;

// Undoes the sRGB transfer curve, which is a straight line near black and a power curve above it;
// a channel of 0 gives 0 and 255 gives 1.
double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The three weights add up to 1, so black has luminance 0 and white 1.
double Luminance(const QColor& colour)
{
    return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) + 0.0722 * Linear(colour.blue());
}

} // namespace

QColor MarkTint()
{
    return QColor(255, 236, 140);
}

QTextCharFormat MarkFormat()
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setBackground(MarkTint());
    return format;
}

// The lighter colour goes on top whichever way round the two are passed. The 0.05 keeps the
// divisor above zero: black and white give 1.05 / 0.05 = 21.
double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Only a reference is kept, so the text must outlive the layout. Nothing is measured yet; the
// counts and advances are filled in when first asked for.
ResultLayout::ResultLayout(const ResultText& text) : text_(text) {}

// Defined here because the header only declares QTextLayout, and the unique_ptrs in Kept need the
// complete type to delete it.
ResultLayout::~ResultLayout() = default;

// The zeroed values tell RowHeight, MeasureArabic and Prepare to measure anew at the next need.
// Old entries of advance_ may stay, since measured_ decides which of them count; maxAdvance_ must
// go, or a wider earlier font would spoil the one-row shortcut in EstimatedTextRows. The device is
// kept as a bare pointer and is used in later measuring, so it must stay valid until another is
// set.
void ResultLayout::SetFont(const QFont& font, const QPaintDevice* device)
{
    font_ = font;
    device_ = device;
    measured_.reset();
    maxAdvance_ = 0;
    scanned_ = 0;
    rowHeight_ = 0;
    arabicFont_ = ArabicFontBeside(font_, arabicFamily_);
    arabicAdvance_ = 0;
    Reset();
}

void ResultLayout::SetArabic(ArabicText* source, const QString& family)
{
    arabic_ = source;
    arabicFamily_ = family;
    arabicFont_ = ArabicFontBeside(font_, arabicFamily_);
    arabicAdvance_ = 0;
    // The Turkish rows wrap as before; only the Arabic's are counted again,
    // and the kept layouts, placed below their Arabic, go.
    ForgetArabicRows();
    // The block sums hold Turkish and Arabic rows together, so they are out of date even though
    // rows_ is kept.
    blockRows_.clear();
    validBlocks_ = 0;
    // layoutOf_ holds iterators into layouts_, so the two are emptied together.
    layouts_.clear();
    layoutOf_.clear();
}

// Swapping with a fresh vector gives the old memory back. With the Arabic off the vector stays
// empty, and ArabicRowsOf returns before it would index it.
void ResultLayout::ForgetArabicRows()
{
    manyArabicRows_.clear();
    if (arabic_)
        std::vector<std::uint8_t>(static_cast<std::size_t>(text_.LineCount()), 0).swap(arabicRows_);
    else
        std::vector<std::uint8_t>().swap(arabicRows_);
}

namespace {

// After sorting by begin, a span can only join the last one kept. {5,8}, {1,3}, {3,4} become
// {1,4}, {5,8}: 3 touches the end of {1,3} and extends it to 4, while 5 lies beyond 4 and starts a
// new span. Empty spans are left out.
MarkSpans Merged(MarkSpans spans)
{
    std::sort(spans.begin(), spans.end());
    MarkSpans merged;
    for (const auto& [begin, end] : spans) {
        if (begin >= end)
            continue;
        if (!merged.empty() && begin <= merged.back().second)
            merged.back().second = std::max(merged.back().second, end);
        else
            merged.emplace_back(begin, end);
    }
    return merged;
}

} // namespace

// The marks are byte offsets, which serve as character places unchanged because CharactersOf makes
// one character of each byte.
MarkSpans ResultLayout::LineMarks(int index) const
{
    if (!marksShown_ || index < 0 || index >= text_.LineCount())
        return {};
    MarkSpans spans;
    for (const LineMark& mark : text_.Marks(index))
        spans.emplace_back(static_cast<int>(mark.begin), static_cast<int>(mark.end));
    return Merged(std::move(spans));
}

// The Arabic is UTF-8, so its marks go through the same conversion that Entry draws them with; the
// places returned match what is shown.
MarkSpans ResultLayout::ArabicMarks(int index) const
{
    if (!marksShown_ || !HasArabic(index))
        return {};
    MarkSpans spans;
    for (const QTextLayout::FormatRange& range :
         ArabicMarkFormats(arabic_->Verse(text_.Verse(index)), text_.ArabicMarks(index)))
        spans.emplace_back(range.start, range.start + range.length);
    return Merged(std::move(spans));
}

// Settles for the estimate, the layout and the marks alike whether a line has Arabic, so their row
// counts agree. A blue line before this one does not count as having begun the verse, so the first
// other line of that verse still gets the paragraph.
bool ResultLayout::HasArabic(int index) const
{
    if (!arabic_ || index < 0 || index >= text_.LineCount())
        return false;
    const VerseId verse = text_.Verse(index);
    if (!verse.IsVerse() || text_.Colour(index) == LineColour::Blue)
        return false;
    // A verse written on several lines shows its Arabic once, above the first.
    if (index > 0 && text_.Verse(index - 1) == verse && text_.Colour(index - 1) != LineColour::Blue)
        return false;
    return !arabic_->Verse(verse).empty();
}

// The verse must stay first in the paragraph, as ArabicMarkFormats counts its places from the
// start of the verse.
QString ResultLayout::ArabicParagraph(int index) const
{
    if (!HasArabic(index))
        return {};
    const VerseId verse = text_.Verse(index);
    // A no-break space keeps the sign with the verse's last word.
    return QString::fromStdString(arabic_->Verse(verse)) + QChar(0x00A0) + VerseEndSign(verse.verse);
}

// Runs once for each Arabic font: SetFont and SetArabic set the advance back to 0, and the lower
// bound of 0.1 keeps a measured one above it.
void ResultLayout::MeasureArabic()
{
    if (arabicAdvance_ > 0)
        return;
    // The Basmala with its marks: the mean advance of a Quranic text per unit.
    const QString sample = QString::fromUtf8("\u0628\u0650\u0633\u06E1\u0645\u0650 \u0671\u0644\u0644\u0651\u064E"
                                             "\u0647\u0650 \u0671\u0644\u0631\u0651\u064E\u062D\u06E1\u0645\u064E"
                                             "\u0670\u0646\u0650 \u0671\u0644\u0631\u0651\u064E\u062D\u0650\u064A"
                                             "\u0645\u0650");
    const QFontMetricsF metrics(arabicFont_, device_);
    arabicAdvance_ = std::max<qreal>(0.1, metrics.horizontalAdvance(sample) / sample.size());
    // The line height is taken from a real layout, as Entry will have it, and not from the font's
    // metrics.
    QTextLayout probe(sample, arabicFont_, device_);
    probe.beginLayout();
    const QTextLine line = probe.createLine();
    probe.endLayout();
    arabicLineHeight_ = std::max<qreal>(1, line.height());
    // QFontInfo gives the pixel size of the font in use, also when the font was asked for in
    // points. The three margins are fractions of it and grow with the font.
    const QFontInfo info(arabicFont_);
    arabicRoomBelow_ = kMarksBelow * info.pixelSize();
    arabicRoomAbove_ = kMarksAbove * info.pixelSize();
    arabicSide_ = kOverhang * info.pixelSize();
}

void ResultLayout::SetWidth(int width)
{
    // A width of at least 1 keeps the wrapping defined for a pane that has no room yet.
    width_ = std::max(1, width);
    Reset();
}

// Forgets what depends on the text and the width, but keeps the row height and the advances, which
// depend on the font alone. A zero in rows_ means the line is estimated when next asked for.
void ResultLayout::Reset()
{
    std::vector<std::uint8_t>(static_cast<std::size_t>(text_.LineCount()), 0).swap(rows_);
    manyRows_.clear();
    ForgetArabicRows();
    blockRows_.clear();
    validBlocks_ = 0;
    layouts_.clear();
    layoutOf_.clear();
    // The text may have been replaced: its characters are looked over again,
    // and those measured before stay measured.
    scanned_ = 0;
}

void ResultLayout::SetMarksShown(bool shown)
{
    if (marksShown_ == shown)
        return;
    marksShown_ = shown;
    Reset();
}

// Stores the advance under the byte itself, so the estimate can look it up without converting the
// text.
void ResultLayout::Measure(unsigned char byte)
{
    const QFontMetricsF metrics(font_, device_);
    const char data = static_cast<char>(byte);
    advance_[byte] = metrics.horizontalAdvance(CharactersOf(std::string_view(&data, 1)).at(0));
    measured_.set(byte);
    maxAdvance_ = std::max(maxAdvance_, advance_[byte]);
}

// Has to run before rows_ or arabicRows_ is indexed, as both may be shorter than the text after an
// append. With nothing new it costs a few comparisons.
void ResultLayout::Prepare()
{
    // Lines appended since the last layout (a repaint within a command) start unmeasured.
    const auto lines = static_cast<std::size_t>(text_.LineCount());
    if (rows_.size() < lines) {
        validBlocks_ = std::min(validBlocks_, static_cast<int>(rows_.size()) / kBlock + 1);
        rows_.resize(lines, 0);
    }
    if (arabic_ && arabicRows_.size() < lines)
        arabicRows_.resize(lines, 0);
    // scanned_ keeps its place between calls, so a byte is looked at once until Reset or SetFont
    // starts over.
    for (const std::size_t end = text_.ByteCount(); scanned_ < end; ++scanned_) {
        const auto byte = static_cast<unsigned char>(text_.ByteAt(static_cast<int>(scanned_)));
        // The newline ends a line and is never drawn.
        if (byte != '\n' && !measured_.test(byte))
            Measure(byte);
    }
}

qreal ResultLayout::RowHeight()
{
    if (rowHeight_ <= 0) {
        QTextLayout probe(QStringLiteral("X"), font_, device_);
        probe.beginLayout();
        const QTextLine line = probe.createLine();
        probe.endLayout();
        // At least 1, because row counts are found by dividing by this height.
        rowHeight_ = std::max<qreal>(1, line.height());
    }
    return rowHeight_;
}

int ResultLayout::EstimatedRows(int index)
{
    return EstimatedArabicRows(index) + EstimatedTextRows(index);
}

int ResultLayout::EstimatedArabicRows(int index)
{
    if (!HasArabic(index))
        return 0;
    MeasureArabic();
    // Two bytes of UTF-8 a letter or mark: the paragraph's units, roughly.
    const qreal units = static_cast<qreal>(arabic_->Verse(text_.Verse(index)).size()) / 2 + 4;
    const qreal lines =
        std::max<qreal>(1, std::ceil(units * arabicAdvance_ / std::max<qreal>(1, width_ - 2 * arabicSide_)));
    // The Arabic lines have their own height, so the total is rounded up to whole rows of the
    // pane. Two lines of 50 with 4 above and 12 below make 116, which at a row height of 20 takes
    // 6 rows.
    return std::max(1, static_cast<int>(
                           std::ceil((arabicRoomAbove_ + lines * arabicLineHeight_ + arabicRoomBelow_) / RowHeight())));
}

int ResultLayout::EstimatedTextRows(int index)
{
    Prepare();
    const auto start = static_cast<std::size_t>(text_.LineStart(index));
    const auto end = static_cast<std::size_t>(text_.LineEnd(index));
    const qreal width = width_;
    // If the line would fit even with the widest measured character throughout, no word needs
    // looking at. An empty line ends here too, with one row.
    if (static_cast<qreal>(end - start) * maxAdvance_ <= width)
        return 1;
    const auto byteAt = [&](std::size_t at) { return text_.ByteAt(static_cast<int>(at)); };
    const auto advance = [&](std::size_t at) { return advance_[static_cast<unsigned char>(byteAt(at))]; };
    // Each pass takes a word and the spaces after it. At width 100 with advances of 10, "aaaaaa
    // bbbbb" reaches 70 after the space; 70 + 50 is over 100, so the second word starts row 2.
    // Bold marks are wider than the advances used here, which Entry puts right.
    int rows = 1;
    qreal x = 0;
    std::size_t p = start;
    while (p < end) {
        qreal word = 0;
        std::size_t q = p;
        while (q < end && !IsSpaceByte(byteAt(q)))
            word += advance(q++);
        qreal spaces = 0;
        std::size_t r = q;
        while (r < end && IsSpaceByte(byteAt(r)))
            spaces += advance(r++);
        if (x > 0 && x + word > width) {
            ++rows;
            x = 0;
        }
        // A word wider than a row is broken between characters: 25 of them at 10 each in a width
        // of 100 take 3 rows. The test for x > 0 keeps a character wider than the row from adding
        // an empty row before it.
        if (word > width) {
            for (std::size_t c = p; c < q; ++c) {
                const qreal a = advance(c);
                if (x > 0 && x + a > width) {
                    ++rows;
                    x = 0;
                }
                x += a;
            }
        } else {
            x += word;
        }
        // Spaces may run past the edge without starting a row; the next word then wraps.
        x += spaces;
        p = r;
    }
    return rows;
}

int ResultLayout::Rows(int index)
{
    Prepare();
    return TextRows(index) + ArabicRowsOf(index);
}

int ResultLayout::TextRows(int index)
{
    // A line has at least one Turkish row, which leaves 0 free to mean unknown. The estimate is
    // stored, so it is worked out once.
    const std::uint8_t rows = rows_[static_cast<std::size_t>(index)];
    if (rows == 0) {
        const int estimate = EstimatedTextRows(index);
        SetTextRows(index, estimate);
        return estimate;
    }
    if (rows == 255)
        return manyRows_.at(index);
    return rows;
}

int ResultLayout::ArabicRowsOf(int index)
{
    if (!arabic_)
        return 0;
    // No Arabic rows is a valid answer here, so the byte holds the count plus one: 1 means none
    // and 4 means three. The map holds the plain count, which is why nothing is taken off it.
    const std::uint8_t rows = arabicRows_[static_cast<std::size_t>(index)];
    if (rows == 0) {
        const int estimate = EstimatedArabicRows(index);
        SetArabicRows(index, estimate);
        return estimate;
    }
    if (rows == 255)
        return manyArabicRows_.at(index);
    return rows - 1;
}

// The byte and the map must change together. 254 still fits in the byte; from 255 on the count
// goes to the map, and a smaller one removes what the map held before.
void ResultLayout::SetTextRows(int index, int rows)
{
    if (rows >= 255)
        manyRows_[index] = rows;
    else
        manyRows_.erase(index);
    rows_[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(std::min(rows, 255));
}

// The added one lowers the limit: 254 rows already go to the map.
void ResultLayout::SetArabicRows(int index, int rows)
{
    if (rows + 1 >= 255)
        manyArabicRows_[index] = rows;
    else
        manyArabicRows_.erase(index);
    arabicRows_[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(std::min(rows + 1, 255));
}

// Makes entries 0 to upTo valid, going on from the last valid one. Callers run Prepare first, so
// the call to it inside Rows finds nothing new and leaves validBlocks_ alone during the loop.
void ResultLayout::UpdateBlocks(int upTo)
{
    // blockRows_[b] holds the rows of the lines before block b.
    const int lines = text_.LineCount();
    // Rounded up to count a partly filled last block: 130 lines make 3 blocks. The entry after the
    // last block holds the rows of the whole text.
    const int blocks = (lines + kBlock - 1) / kBlock;
    upTo = std::min(upTo, blocks);
    if (static_cast<int>(blockRows_.size()) < blocks + 1)
        blockRows_.resize(static_cast<std::size_t>(blocks) + 1, 0);
    if (validBlocks_ == 0) {
        blockRows_[0] = 0;
        validBlocks_ = 1;
    }
    while (validBlocks_ <= upTo) {
        const int b = validBlocks_ - 1;
        long long rows = blockRows_[static_cast<std::size_t>(b)];
        for (int i = b * kBlock; i < std::min(lines, (b + 1) * kBlock); ++i)
            rows += Rows(i);
        blockRows_[static_cast<std::size_t>(b) + 1] = rows;
        ++validBlocks_;
    }
}

long long ResultLayout::RowsBefore(int index)
{
    Prepare();
    const int block = index / kBlock;
    UpdateBlocks(block);
    long long rows = blockRows_[static_cast<std::size_t>(block)];
    for (int i = block * kBlock; i < index; ++i)
        rows += Rows(i);
    return rows;
}

long long ResultLayout::TotalRows()
{
    const int lines = text_.LineCount();
    if (lines == 0)
        return 0;
    return RowsBefore(lines - 1) + Rows(lines - 1);
}

int ResultLayout::LineAtRow(long long row, long long* firstRow)
{
    Prepare();
    const int lines = text_.LineCount();
    const int blocks = (lines + kBlock - 1) / kBlock;
    UpdateBlocks(blocks);
    // The last block that starts at or before the row.
    const auto begin = blockRows_.begin();
    // The entry holding the total is left out of the search, so a row past the end still falls in
    // the last block. With blocks starting at rows 0, 70 and 150, row 100 finds 150 as the first
    // greater start and steps back to block 1.
    const auto end = begin + blocks;
    const int block = std::max(0, static_cast<int>(std::upper_bound(begin, end, row) - begin) - 1);
    long long rows = blockRows_[static_cast<std::size_t>(block)];
    int i = block * kBlock;
    while (i + 1 < lines && rows + Rows(i) <= row)
        rows += Rows(i++);
    *firstRow = rows;
    return i;
}

// The reference points into the kept layouts. It ends when the entry is pushed out or when Reset
// or SetArabic clears them.
QTextLayout& ResultLayout::Layout(int index)
{
    return *Entry(index).text;
}

QTextLayout* ResultLayout::ArabicLayout(int index)
{
    return Entry(index).arabic.get();
}

int ResultLayout::ArabicRows(int index)
{
    return Entry(index).arabicRows;
}

// Gives the kept layouts of a line, or builds them, corrects the stored row counts by what they
// show, and keeps them as the most recent.
ResultLayout::Kept& ResultLayout::Entry(int index)
{
    if (const auto found = layoutOf_.find(index); found != layoutOf_.end()) {
        // Splicing moves the node without copying it, so the iterator in layoutOf_ stays good.
        layouts_.splice(layouts_.begin(), layouts_, found->second);
        return layouts_.front().second;
    }
    Prepare();
    const qreal height = RowHeight();
    Kept kept;
    if (HasArabic(index)) {
        MeasureArabic();
        kept.arabic = std::make_unique<QTextLayout>(ArabicParagraph(index), arabicFont_, device_);
        // Without AlignAbsolute, right alignment would be mirrored to the left edge in
        // right-to-left text.
        QTextOption right(Qt::AlignRight | Qt::AlignAbsolute);
        right.setTextDirection(Qt::RightToLeft);
        right.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        kept.arabic->setTextOption(right);
        kept.arabic->setCacheEnabled(true);
        if (marksShown_)
            kept.arabic->setFormats(ArabicMarkFormats(arabic_->Verse(text_.Verse(index)), text_.ArabicMarks(index)));
        kept.arabic->beginLayout();
        qreal y = arabicRoomAbove_;
        // The margins take at most half the width between them: at width 40 a margin of 15 becomes
        // 10, leaving 20 for the text.
        const qreal side = std::min(arabicSide_, width_ / 4.0);
        for (QTextLine line = kept.arabic->createLine(); line.isValid(); line = kept.arabic->createLine()) {
            line.setLineWidth(std::max<qreal>(1, width_ - 2 * side));
            line.setPosition(QPointF(side, y));
            y += line.height();
        }
        kept.arabic->endLayout();
        kept.arabicRows = std::max(1, static_cast<int>(std::ceil((y + arabicRoomBelow_) / height)));
    }
    auto layout = std::make_unique<QTextLayout>(text_.LineText(index), font_, device_);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    // The formats are set before the lines are made, as bold letters change where they wrap.
    if (marksShown_) {
        const std::span<const LineMark> marks = text_.Marks(index);
        if (!marks.empty()) {
            QList<QTextLayout::FormatRange> formats;
            const QTextCharFormat format = MarkFormat();
            for (const LineMark& mark : marks)
                formats.append({static_cast<int>(mark.begin), static_cast<int>(mark.end - mark.begin), format});
            layout->setFormats(formats);
        }
    }
    layout->beginLayout();
    // The text starts below the whole rows of the Arabic: 3 rows of 20 put its first line at 60.
    qreal y = kept.arabicRows * height;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width_);
        line.setPosition(QPointF(0, y));
        // Steps by the pane's row height, not the line's own, so that a row's number times the
        // height is its place and agrees with RowsBefore and LineAtRow.
        y += height;
    }
    layout->endLayout();
    kept.text = std::move(layout);
    const int textRows = std::max(1, kept.text->lineCount());
    const bool textWrong = TextRows(index) != textRows;
    const bool arabicWrong = ArabicRowsOf(index) != kept.arabicRows;
    if (textWrong || arabicWrong) {
        if (textWrong)
            SetTextRows(index, textRows);
        if (arabicWrong)
            SetArabicRows(index, kept.arabicRows);
        validBlocks_ = std::min(validBlocks_, index / kBlock + 1);
        rowsCorrected_ = true;
    }
    layouts_.emplace_front(index, std::move(kept));
    layoutOf_[index] = layouts_.begin();
    // The new entry is at the front, so the one dropped is the one unused longest. Its key is read
    // from the list before the node goes.
    if (layouts_.size() > kKeptLayouts) {
        layoutOf_.erase(layouts_.back().first);
        layouts_.pop_back();
    }
    return layouts_.front().second;
}

bool ResultLayout::TakeRowsCorrected()
{
    // Reading clears the flag, so a correction is reported once.
    return std::exchange(rowsCorrected_, false);
}

} // namespace velmira
