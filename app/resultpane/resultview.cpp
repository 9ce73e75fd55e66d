// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/resultpane/resultview.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "app/resultpane/resultviewaccessible.h"
#include "platform/textcodec.h"

namespace velmira {
namespace {

// Space between the text and the pane's edges, as in the toolkit's text panes.
constexpr int kMargin = 4;
// Exact layouts kept for the lines shown last.
constexpr std::size_t kKeptLayouts = 512;
// Changes of text this long are told to a screen reader without the text itself.
constexpr std::size_t kLongestToldChange = 64 * 1024;
constexpr std::array<int, 8> kZoomSteps{100, 110, 125, 150, 175, 200, 250, 300};

// The character of each data byte: the code page has one character per byte.
const std::array<char16_t, 256>& CharOfByte()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> chars{};
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const QString text = FromData(std::string_view(&byte, 1));
            chars[static_cast<std::size_t>(b)] = text.size() == 1 ? text.at(0).unicode() : u'\uFFFD';
        }
        return chars;
    }();
    return table;
}

QString CharsOf(std::string_view bytes)
{
    const auto& table = CharOfByte();
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(table[static_cast<unsigned char>(byte)]);
    return text;
}

bool IsSpaceByte(char byte)
{
    return byte == ' ' || byte == '\t';
}

} // namespace

ResultView::ResultView(QWidget* parent) : QAbstractScrollArea(parent), pane_(*this)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

ResultView::~ResultView() = default;

QColor ResultView::ColourOf(LineColour colour, const QColor& paneDefault)
{
    switch (colour) {
    case LineColour::Black:
        return QColor(0, 0, 0);
    case LineColour::Blue:
        return QColor(0, 0, 255);
    case LineColour::Default:
        break;
    }
    return paneDefault;
}

// --- lines ------------------------------------------------------------------

ResultView::Batch::Batch(ResultView& view) : view_(view)
{
    view_.BeginBatch();
}

ResultView::Batch::~Batch()
{
    view_.EndBatch();
}

void ResultView::BeginBatch()
{
    if (batchDepth_++ == 0)
        changed_ = false;
}

void ResultView::EndBatch()
{
    if (--batchDepth_ > 0)
        return;
    if (changed_) {
        // The buffers stop growing here; what they hold in reserve is given back.
        text_.shrink_to_fit();
        starts_.shrink_to_fit();
        colours_.shrink_to_fit();
        TextChanged();
        // A new result is read from its start.
        anchor_ = position_ = 0;
        desiredX_ = -1;
        verticalScrollBar()->setValue(0);
        changed_ = false;
    }
}

void ResultView::Flush()
{
    if (batchDepth_ > 0 && changed_)
        TextChanged();
}

void ResultView::ViewPane::DoClear()
{
    view_.ClearLines();
}

void ResultView::ViewPane::DoAppend(const ResultLine& line)
{
    view_.AppendLine(line);
}

void ResultView::ClearLines()
{
    Batch batch(*this);
    std::string().swap(text_);
    std::vector<std::uint32_t>().swap(starts_);
    std::vector<std::uint8_t>().swap(colours_);
    ResetLayout();
    anchor_ = position_ = 0;
    changed_ = true;
}

void ResultView::AppendLine(const ResultLine& line)
{
    Batch batch(*this);
    starts_.push_back(static_cast<std::uint32_t>(text_.size()));
    colours_.push_back(static_cast<std::uint8_t>(line.colour));
    text_ += line.text;
    text_ += '\n';
    changed_ = true;
}

void ResultView::TextChanged()
{
    linesValid_ = false;
    std::vector<ResultLine>().swap(lines_);
    anchor_ = std::min(anchor_, CharacterCount());
    position_ = std::min(position_, CharacterCount());
    ResetLayout();
    UpdateScrollRange();
    viewport()->update();
    if (QAccessible::isActive()) {
        const QString inserted = text_.size() <= kLongestToldChange ? toPlainText() : QString();
        QAccessibleTextUpdateEvent event(this, 0, QString(), inserted);
        QAccessible::updateAccessibility(&event);
    }
}

const std::vector<ResultLine>& ResultView::Lines() const
{
    if (!linesValid_) {
        lines_.clear();
        lines_.reserve(starts_.size());
        for (int i = 0; i < LineCount(); ++i)
            lines_.push_back({text_.substr(static_cast<std::size_t>(LineStart(i)),
                                           static_cast<std::size_t>(LineEnd(i) - LineStart(i))),
                              static_cast<enum LineColour>(colours_[static_cast<std::size_t>(i)])});
        linesValid_ = true;
    }
    return lines_;
}

int ResultView::LineStart(int index) const
{
    return static_cast<int>(starts_[static_cast<std::size_t>(index)]);
}

int ResultView::LineEnd(int index) const
{
    const std::size_t next = static_cast<std::size_t>(index) + 1;
    return (next < starts_.size() ? static_cast<int>(starts_[next]) : CharacterCount()) - 1;
}

int ResultView::LineOf(int offset) const
{
    // The last line whose start is at or before offset.
    const auto it = std::upper_bound(starts_.begin(), starts_.end(), static_cast<std::uint32_t>(std::max(0, offset)));
    return std::max(0, static_cast<int>(it - starts_.begin()) - 1);
}

QString ResultView::LineText(int index) const
{
    return CharsOf(std::string_view(text_).substr(static_cast<std::size_t>(LineStart(index)),
                                                  static_cast<std::size_t>(LineEnd(index) - LineStart(index))));
}

QColor ResultView::ShownColour(int index) const
{
    return ColourOf(static_cast<enum LineColour>(colours_[static_cast<std::size_t>(index)]),
                    palette().color(QPalette::Text));
}

QString ResultView::toPlainText() const
{
    return CharsOf(text_);
}

QString ResultView::Text(int start, int end) const
{
    start = std::clamp(start, 0, CharacterCount());
    end = std::clamp(end, start, CharacterCount());
    return CharsOf(
        std::string_view(text_).substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
}

std::pair<int, int> ResultView::SelectionRange() const
{
    return {std::min(anchor_, position_), std::max(anchor_, position_)};
}

QString ResultView::selectedText() const
{
    const auto [start, end] = SelectionRange();
    return Text(start, end);
}

void ResultView::copy() const
{
    if (anchor_ != position_)
        QApplication::clipboard()->setText(selectedText());
}

void ResultView::selectAll()
{
    SetSelection(0, CharacterCount());
}

void ResultView::SelectLine(int index)
{
    if (index < 0 || index >= LineCount())
        return;
    SetSelection(LineStart(index), LineEnd(index) + 1);
    EnsureVisible(LineStart(index));
}

void ResultView::SetSelection(int anchor, int position)
{
    const int oldPosition = position_;
    const std::pair<int, int> oldSelection = SelectionRange();
    anchor_ = std::clamp(anchor, 0, CharacterCount());
    position_ = std::clamp(position, 0, CharacterCount());
    desiredX_ = -1;
    Notify(oldPosition, oldSelection);
}

void ResultView::MoveCaret(int position, bool keepAnchor)
{
    const int oldPosition = position_;
    const std::pair<int, int> oldSelection = SelectionRange();
    position_ = std::clamp(position, 0, CharacterCount());
    if (!keepAnchor)
        anchor_ = position_;
    EnsureVisible(position_);
    Notify(oldPosition, oldSelection);
}

void ResultView::Notify(int oldPosition, std::pair<int, int> oldSelection)
{
    const std::pair<int, int> selection = SelectionRange();
    if (selection != oldSelection || position_ != oldPosition)
        viewport()->update();
    if (selection != oldSelection && anchor_ != position_ && QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
    if (!QAccessible::isActive())
        return;
    if (selection != oldSelection) {
        QAccessibleTextSelectionEvent event(this, selection.first, selection.second);
        event.setCursorPosition(position_);
        QAccessible::updateAccessibility(&event);
    }
    if (position_ != oldPosition) {
        QAccessibleTextCursorEvent event(this, position_);
        QAccessible::updateAccessibility(&event);
    }
}

// --- layout -----------------------------------------------------------------

QFont ResultView::ShownFont() const
{
    QFont shown = font();
    if (zoom_ == 100)
        return shown;
    if (shown.pixelSize() > 0)
        shown.setPixelSize(std::max(1, static_cast<int>(std::lround(shown.pixelSize() * zoom_ / 100.0))));
    else
        shown.setPointSizeF(shown.pointSizeF() * zoom_ / 100.0);
    return shown;
}

int ResultView::LayoutWidth() const
{
    return std::max(1, viewport()->width() - 2 * kMargin);
}

void ResultView::ResetLayout()
{
    std::vector<std::uint8_t>(starts_.size(), 0).swap(rows_);
    manyRows_.clear();
    blockRows_.clear();
    validBlocks_ = 0;
    layouts_.clear();
    layoutOf_.clear();
}

void ResultView::PrepareMetrics() const
{
    // Lines appended since the last layout (a repaint within a command) start unmeasured.
    if (rows_.size() < starts_.size()) {
        validBlocks_ = std::min(validBlocks_, static_cast<int>(rows_.size()) / kBlock + 1);
        rows_.resize(starts_.size(), 0);
    }
    if (metricsReady_)
        return;
    const QFont shown = ShownFont();
    const QFontMetricsF metrics(shown, viewport());
    const auto& chars = CharOfByte();
    maxAdvance_ = 0;
    for (std::size_t b = 0; b < chars.size(); ++b) {
        advance_[b] = metrics.horizontalAdvance(QChar(chars[b]));
        maxAdvance_ = std::max(maxAdvance_, advance_[b]);
    }
    // The row height as a laid-out line has it.
    QTextLayout probe(QStringLiteral("X"), shown, viewport());
    probe.beginLayout();
    QTextLine line = probe.createLine();
    probe.endLayout();
    rowHeight_ = std::max<qreal>(1, line.height());
    metricsReady_ = true;
}

int ResultView::EstimatedRows(int index) const
{
    const std::size_t start = static_cast<std::size_t>(LineStart(index));
    const std::size_t end = static_cast<std::size_t>(LineEnd(index));
    const qreal width = LayoutWidth();
    if (static_cast<qreal>(end - start) * maxAdvance_ <= width)
        return 1;
    // Words wrap whole where they fit on a row, anywhere where they do not.
    int rows = 1;
    qreal x = 0;
    std::size_t p = start;
    while (p < end) {
        qreal word = 0;
        std::size_t q = p;
        while (q < end && !IsSpaceByte(text_[q]))
            word += advance_[static_cast<unsigned char>(text_[q++])];
        qreal spaces = 0;
        std::size_t r = q;
        while (r < end && IsSpaceByte(text_[r]))
            spaces += advance_[static_cast<unsigned char>(text_[r++])];
        if (x > 0 && x + word > width) {
            ++rows;
            x = 0;
        }
        if (word > width) {
            for (std::size_t c = p; c < q; ++c) {
                const qreal a = advance_[static_cast<unsigned char>(text_[c])];
                if (x > 0 && x + a > width) {
                    ++rows;
                    x = 0;
                }
                x += a;
            }
        } else {
            x += word;
        }
        x += spaces;
        p = r;
    }
    return rows;
}

int ResultView::Rows(int index) const
{
    const std::uint8_t rows = rows_[static_cast<std::size_t>(index)];
    if (rows == 0) {
        const int estimate = EstimatedRows(index);
        SetRows(index, estimate);
        return estimate;
    }
    if (rows == 255)
        return manyRows_.at(index);
    return rows;
}

void ResultView::SetRows(int index, int rows) const
{
    if (rows >= 255)
        manyRows_[index] = rows;
    else
        manyRows_.erase(index);
    rows_[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(std::min(rows, 255));
}

void ResultView::UpdateBlocks(int upTo) const
{
    // blockRows_[b] holds the rows of the lines before block b.
    const int blocks = (LineCount() + kBlock - 1) / kBlock;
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
        for (int i = b * kBlock; i < std::min(LineCount(), (b + 1) * kBlock); ++i)
            rows += Rows(i);
        blockRows_[static_cast<std::size_t>(b) + 1] = rows;
        ++validBlocks_;
    }
}

long long ResultView::RowsBefore(int index) const
{
    PrepareMetrics();
    const int block = index / kBlock;
    UpdateBlocks(block);
    long long rows = blockRows_[static_cast<std::size_t>(block)];
    for (int i = block * kBlock; i < index; ++i)
        rows += Rows(i);
    return rows;
}

long long ResultView::TotalRows() const
{
    if (LineCount() == 0)
        return 0;
    return RowsBefore(LineCount() - 1) + Rows(LineCount() - 1);
}

int ResultView::LineAtRow(long long row, long long* firstRow) const
{
    PrepareMetrics();
    const int blocks = (LineCount() + kBlock - 1) / kBlock;
    UpdateBlocks(blocks);
    // The last block that starts at or before the row.
    const auto begin = blockRows_.begin();
    const auto end = begin + blocks;
    const int block = std::max(0, static_cast<int>(std::upper_bound(begin, end, row) - begin) - 1);
    long long rows = blockRows_[static_cast<std::size_t>(block)];
    int i = block * kBlock;
    while (i + 1 < LineCount() && rows + Rows(i) <= row)
        rows += Rows(i++);
    *firstRow = rows;
    return i;
}

QTextLayout& ResultView::Layout(int index) const
{
    if (const auto found = layoutOf_.find(index); found != layoutOf_.end()) {
        layouts_.splice(layouts_.begin(), layouts_, found->second);
        return *layouts_.front().second;
    }
    PrepareMetrics();
    auto layout = std::make_unique<QTextLayout>(LineText(index), ShownFont(), viewport());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    const qreal width = LayoutWidth();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += rowHeight_;
    }
    layout->endLayout();
    const int rows = std::max(1, layout->lineCount());
    if (Rows(index) != rows) {
        SetRows(index, rows);
        validBlocks_ = std::min(validBlocks_, index / kBlock + 1);
        rowsCorrected_ = true;
    }
    layouts_.emplace_front(index, std::move(layout));
    layoutOf_[index] = layouts_.begin();
    if (layouts_.size() > kKeptLayouts) {
        layoutOf_.erase(layouts_.back().first);
        layouts_.pop_back();
    }
    return *layouts_.front().second;
}

qreal ResultView::LineTop(int index) const
{
    return kMargin + static_cast<qreal>(RowsBefore(index)) * rowHeight_ - verticalScrollBar()->value();
}

void ResultView::UpdateScrollRange()
{
    PrepareMetrics();
    const qreal height = static_cast<qreal>(TotalRows()) * rowHeight_ + 2 * kMargin;
    const int page = viewport()->height();
    const long long maximum = std::max<long long>(0, static_cast<long long>(std::ceil(height)) - page);
    verticalScrollBar()->setRange(0, static_cast<int>(std::min<long long>(maximum, INT_MAX / 2)));
    verticalScrollBar()->setPageStep(page);
    verticalScrollBar()->setSingleStep(std::max(1, static_cast<int>(std::lround(rowHeight_))));
}

std::pair<int, int> ResultView::RowAt(int offset) const
{
    if (LineCount() == 0)
        return {0, 0};
    offset = std::clamp(offset, 0, CharacterCount() - 1);
    const int index = LineOf(offset);
    const int start = LineStart(index);
    const QTextLayout& layout = Layout(index);
    const QTextLine line = layout.lineForTextPosition(std::min(offset - start, LineEnd(index) - start));
    if (!line.isValid())
        return {start, LineEnd(index) + 1};
    const int rowStart = start + line.textStart();
    const bool last = line.lineNumber() == layout.lineCount() - 1;
    return {rowStart, last ? LineEnd(index) + 1 : rowStart + line.textLength()};
}

std::pair<int, int> ResultView::LineRangeAt(int offset) const
{
    if (LineCount() == 0)
        return {0, 0};
    const int index = LineOf(std::clamp(offset, 0, CharacterCount() - 1));
    return {LineStart(index), LineEnd(index) + 1};
}

QRect ResultView::CharacterRect(int offset) const
{
    if (LineCount() == 0 || offset < 0 || offset >= CharacterCount())
        return {};
    const int index = LineOf(offset);
    const int start = LineStart(index);
    const QTextLayout& layout = Layout(index);
    const int inLine = offset - start;
    const QTextLine line = layout.lineForTextPosition(std::min(inLine, LineEnd(index) - start));
    if (!line.isValid())
        return {};
    const qreal top = LineTop(index) + line.y();
    const qreal left = kMargin + line.cursorToX(inLine);
    // The newline has no width of its own; it is shown as a narrow box at the row's end.
    const qreal right = offset == LineEnd(index) ? left + 1 : kMargin + line.cursorToX(inLine + 1);
    return QRectF(QPointF(std::min(left, right), top), QPointF(std::max(left, right), top + line.height()))
        .toAlignedRect();
}

int ResultView::OffsetAt(const QPoint& point) const
{
    if (LineCount() == 0)
        return 0;
    PrepareMetrics();
    const qreal y = point.y() + verticalScrollBar()->value() - kMargin;
    long long firstRow = 0;
    const int index = LineAtRow(std::max<long long>(0, static_cast<long long>(std::floor(y / rowHeight_))), &firstRow);
    const QTextLayout& layout = Layout(index);
    const qreal inLine = y - static_cast<qreal>(RowsBefore(index)) * rowHeight_;
    const int row = std::clamp(static_cast<int>(std::floor(inLine / rowHeight_)), 0, layout.lineCount() - 1);
    const QTextLine line = layout.lineAt(row);
    if (y >= static_cast<qreal>(TotalRows()) * rowHeight_)
        return CharacterCount();
    return LineStart(index) + line.xToCursor(point.x() - kMargin);
}

void ResultView::EnsureVisible(int offset)
{
    if (LineCount() == 0)
        return;
    UpdateScrollRange();
    const QRect rect = CharacterRect(std::min(offset, CharacterCount() - 1));
    if (rect.isNull())
        return;
    QScrollBar* bar = verticalScrollBar();
    if (rect.top() < 0)
        bar->setValue(bar->value() + rect.top() - kMargin);
    else if (rect.bottom() >= viewport()->height())
        bar->setValue(bar->value() + rect.bottom() - viewport()->height() + 1 + kMargin);
}

int ResultView::MoveVertically(int offset, int rows)
{
    if (LineCount() == 0)
        return 0;
    int index = LineOf(std::min(offset, CharacterCount() - 1));
    const QTextLayout* layout = &Layout(index);
    int inLine = std::min(offset, CharacterCount() - 1) - LineStart(index);
    int row = layout->lineForTextPosition(inLine).lineNumber();
    if (desiredX_ < 0)
        desiredX_ = layout->lineAt(row).cursorToX(inLine);
    row += rows;
    while (row < 0 && index > 0) {
        layout = &Layout(--index);
        row += layout->lineCount();
    }
    while (row >= layout->lineCount() && index + 1 < LineCount()) {
        row -= layout->lineCount();
        layout = &Layout(++index);
    }
    if (row < 0)
        return 0;
    if (row >= layout->lineCount())
        return CharacterCount();
    const QTextLine line = layout->lineAt(row);
    int target = line.xToCursor(desiredX_);
    // A caret at a wrapped row's end belongs to the next row; keep it on this one.
    if (row < layout->lineCount() - 1 && target >= line.textStart() + line.textLength())
        target = line.textStart() + line.textLength() - 1;
    return LineStart(index) + target;
}

int ResultView::WordStart(int offset) const
{
    if (LineCount() == 0)
        return 0;
    const int index = LineOf(std::max(0, offset - 1));
    const int start = LineStart(index);
    if (offset <= start)
        return index > 0 ? LineStart(index - 1) + std::max(0, WordStart(start - 1) - LineStart(index - 1)) : 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, LineText(index));
    finder.setPosition(offset - start);
    for (;;) {
        const qsizetype at = finder.toPreviousBoundary();
        if (at <= 0)
            return start;
        if (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
            return start + static_cast<int>(at);
    }
}

int ResultView::WordEnd(int offset) const
{
    if (offset >= CharacterCount())
        return CharacterCount();
    const int index = LineOf(offset);
    const int start = LineStart(index);
    const int end = LineEnd(index);
    if (offset >= end)
        return end + 1;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, LineText(index));
    finder.setPosition(offset - start);
    for (;;) {
        const qsizetype at = finder.toNextBoundary();
        if (at < 0 || at >= end - start)
            return end;
        if (finder.boundaryReasons() & QTextBoundaryFinder::EndOfItem)
            return start + static_cast<int>(at);
    }
}

// --- zoom -------------------------------------------------------------------

void ResultView::SetZoom(int percent)
{
    percent = std::clamp(percent, kMinZoom, kMaxZoom);
    if (percent == zoom_)
        return;
    const int keep = OffsetAt(QPoint(kMargin, kMargin));
    zoom_ = percent;
    metricsReady_ = false;
    ResetLayout();
    UpdateScrollRange();
    // The text that was at the top stays at the top.
    if (LineCount() > 0) {
        const int index = LineOf(std::min(keep, CharacterCount() - 1));
        verticalScrollBar()->setValue(static_cast<int>(static_cast<qreal>(RowsBefore(index)) * rowHeight_));
    }
    viewport()->update();
    emit ZoomChanged(zoom_);
}

void ResultView::ZoomIn()
{
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom_);
    SetZoom(next == kZoomSteps.end() ? kMaxZoom : *next);
}

void ResultView::ZoomOut()
{
    const auto at = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom_);
    SetZoom(at == kZoomSteps.begin() ? kMinZoom : *(at - 1));
}

// --- events -----------------------------------------------------------------

void ResultView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    if (LineCount() == 0) {
        if (hasFocus()) {
            PrepareMetrics();
            painter.fillRect(QRectF(kMargin, kMargin, 1, rowHeight_), palette().color(QPalette::Text));
        }
        return;
    }
    PrepareMetrics();
    rowsCorrected_ = false;
    const qreal scroll = verticalScrollBar()->value();
    long long firstRow = 0;
    int index = LineAtRow(std::max<long long>(0, static_cast<long long>(std::floor((scroll - kMargin) / rowHeight_))),
                          &firstRow);
    qreal y = kMargin + static_cast<qreal>(firstRow) * rowHeight_ - scroll;
    const auto [selStart, selEnd] = SelectionRange();
    QTextCharFormat selected;
    selected.setBackground(palette().brush(QPalette::Highlight));
    selected.setForeground(palette().brush(QPalette::HighlightedText));
    const int height = viewport()->height();
    while (index < LineCount() && y < height) {
        QTextLayout& layout = Layout(index);
        const int start = LineStart(index);
        const int end = LineEnd(index);
        QList<QTextLayout::FormatRange> selections;
        if (selStart < selEnd && selStart <= end && selEnd > start) {
            const int from = std::max(selStart, start) - start;
            const int to = std::min(selEnd, end) - start;
            if (to > from)
                selections.append({from, to - from, selected});
        }
        if (y + layout.lineCount() * rowHeight_ > event->rect().top()) {
            painter.setPen(ShownColour(index));
            layout.draw(&painter, QPointF(kMargin, y), selections);
            if (hasFocus() && position_ >= start && position_ <= end) {
                painter.setPen(palette().color(QPalette::Text));
                layout.drawCursor(&painter, QPointF(kMargin, y), position_ - start);
            }
        }
        y += layout.lineCount() * rowHeight_;
        ++index;
    }
    if (hasFocus() && position_ == CharacterCount()) {
        painter.fillRect(QRectF(kMargin, y, 1, rowHeight_), palette().color(QPalette::Text));
    }
    if (rowsCorrected_)
        QTimer::singleShot(0, this, [this] { UpdateScrollRange(); });
}

void ResultView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    ResetLayout();
    UpdateScrollRange();
}

void ResultView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        metricsReady_ = false;
        ResetLayout();
        UpdateScrollRange();
    }
}

void ResultView::scrollContentsBy(int, int)
{
    viewport()->update();
}

void ResultView::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return;
    }
    if (event == QKeySequence::Copy) {
        copy();
        return;
    }
    if (event == QKeySequence::ZoomIn || (event->modifiers() & Qt::ControlModifier && event->key() == Qt::Key_Equal)) {
        ZoomIn();
        return;
    }
    if (event == QKeySequence::ZoomOut) {
        ZoomOut();
        return;
    }
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_0) {
        SetZoom(100);
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    int target = -1;
    bool vertical = false;
    switch (event->key()) {
    case Qt::Key_Left:
        target = control ? WordStart(position_) : std::max(0, position_ - 1);
        break;
    case Qt::Key_Right:
        target = control ? WordEnd(position_) : std::min(CharacterCount(), position_ + 1);
        break;
    case Qt::Key_Up:
        target = MoveVertically(position_, -1);
        vertical = true;
        break;
    case Qt::Key_Down:
        target = MoveVertically(position_, 1);
        vertical = true;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        PrepareMetrics();
        const int rows = std::max(1, static_cast<int>(viewport()->height() / rowHeight_) - 1);
        target = MoveVertically(position_, event->key() == Qt::Key_PageUp ? -rows : rows);
        vertical = true;
        break;
    }
    case Qt::Key_Home:
        target = control ? 0 : RowAt(position_).first;
        break;
    case Qt::Key_End:
        if (control) {
            target = CharacterCount();
        } else {
            const auto [rowStart, rowEnd] = RowAt(position_);
            const bool lastRow =
                rowEnd > 0 && rowEnd <= CharacterCount() && text_[static_cast<std::size_t>(rowEnd - 1)] == '\n';
            target = std::max(rowStart, lastRow ? rowEnd - 1 : rowEnd - 1);
        }
        break;
    default:
        // Typing changes nothing; other keys go to the window.
        if (event == QKeySequence::Copy || (event->key() == Qt::Key_Insert && control)) {
            copy();
            return;
        }
        event->ignore();
        return;
    }
    const qreal keepX = desiredX_;
    MoveCaret(target, shift);
    if (vertical)
        desiredX_ = keepX;
    else
        desiredX_ = -1;
}

void ResultView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    selecting_ = true;
    desiredX_ = -1;
    MoveCaret(OffsetAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void ResultView::mouseMoveEvent(QMouseEvent* event)
{
    if (!selecting_ || !(event->buttons() & Qt::LeftButton))
        return;
    QPoint point = event->position().toPoint();
    // Dragging past the top or the bottom scrolls.
    if (point.y() < 0)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (point.y() >= viewport()->height())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    point.setY(std::clamp(point.y(), 0, viewport()->height() - 1));
    MoveCaret(OffsetAt(point), true);
}

void ResultView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        selecting_ = false;
}

void ResultView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int at = OffsetAt(event->position().toPoint());
    SetSelection(WordStart(std::min(at + 1, CharacterCount())), WordEnd(at));
}

void ResultView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        const int steps = event->angleDelta().y();
        if (steps > 0)
            ZoomIn();
        else if (steps < 0)
            ZoomOut();
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

QMenu* ResultView::CreateContextMenu()
{
    auto* menu = new QMenu(this);
    QAction* copyAction = menu->addAction(QStringLiteral("Kopyala"), this, &ResultView::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(anchor_ != position_);
    QAction* all = menu->addAction(QString::fromUtf8("Tümünü Seç"), this, &ResultView::selectAll);
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(CharacterCount() > 0);
    emit ExtendContextMenu(menu);
    return menu;
}

void ResultView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = CreateContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void ResultView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ResultView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void AddZoomKeys(QWidget& window, ResultView& pane)
{
    const auto add = [&](const QKeySequence& keys, void (ResultView::*zoom)()) {
        auto* shortcut = new QShortcut(keys, &window);
        QObject::connect(shortcut, &QShortcut::activated, &pane, zoom);
    };
    add(QKeySequence::ZoomIn, &ResultView::ZoomIn);
    add(QKeySequence(Qt::CTRL | Qt::Key_Equal), &ResultView::ZoomIn);
    add(QKeySequence::ZoomOut, &ResultView::ZoomOut);
    add(QKeySequence(Qt::CTRL | Qt::Key_0), &ResultView::ResetZoom);
}

} // namespace velmira
