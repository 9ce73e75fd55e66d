// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/resultview.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include "platform/textcodec.h"

namespace velmira {

// Fills a read-only text pane in batches and finds a line again by its number. Writes reach
// ViewPane, which forwards them to ClearLines and AppendLine; each opens a Batch, so it works
// alone or joins the edit block of an outer one. The outermost Batch sets up cursor_ and the
// formats that the appends use, and shows the top of the pane at its end if anything changed.
// lines_ and linesInBlock_ must stay in step with the document, since SelectLine works out a place
// from the line number.
ResultView::ResultView(QWidget* parent)
    : QPlainTextEdit(parent), pane_(*this)
{
    setFrameShape(QFrame::NoFrame);
    setReadOnly(true);
    // Must come after setReadOnly, which resets these flags to selection by mouse alone.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUndoRedoEnabled(false);
    document()->setMaximumBlockCount(0);
}

QColor ResultView::ColourOf(LineColour colour, const QColor& paneDefault)
{
    switch (colour) {
    case LineColour::Black: return QColor(0, 0, 0);
    case LineColour::Blue: return QColor(0, 0, 255);
    case LineColour::Default: break;
    }
    // paneDefault matters only for Default, which is why BeginBatch may pass an empty colour for
    // the other two.
    return paneDefault;
}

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
    // Only the step from 0 to 1 sets things up; a nested batch goes on with the open cursor and
    // formats.
    if (batchDepth_++ > 0)
        return;
    changed_ = false;
    black_.setForeground(ColourOf(LineColour::Black, QColor()));
    blue_.setForeground(ColourOf(LineColour::Blue, QColor()));
    default_.setForeground(palette().color(QPalette::Text));
    cursor_ = QTextCursor(document());
    cursor_.movePosition(QTextCursor::End);
    cursor_.beginEditBlock();
}

void ResultView::EndBatch()
{
    if (--batchDepth_ > 0)
        return;
    cursor_.endEditBlock();
    cursor_ = QTextCursor();
    if (changed_) {
        // A new result is read from its start.
        QTextCursor top(document());
        setTextCursor(top);
        verticalScrollBar()->setValue(0);
    }
}

void ResultView::Flush()
{
    if (batchDepth_ == 0)
        return;
    // Closing and reopening leaves batchDepth_ alone, so EndBatch still finds a block to close.
    cursor_.endEditBlock();
    cursor_.beginEditBlock();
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
    // Dropping the whole document is far cheaper than removing its text.
    cursor_.endEditBlock();
    clear();
    lines_.clear();
    linesInBlock_ = 0;
    // The old edit block was closed before the clearing, so a new one is opened here for EndBatch
    // to close.
    cursor_ = QTextCursor(document());
    cursor_.beginEditBlock();
    changed_ = true;
}

void ResultView::AppendLine(const ResultLine& line)
{
    // Has to come before the format is chosen, as BeginBatch sets the colours.
    Batch batch(*this);
    const QTextCharFormat& format =
        line.colour == LineColour::Black ? black_ : line.colour == LineColour::Blue ? blue_ : default_;
    // Each line is followed by a line break, as in a rich text pane: a line
    // separator, or a paragraph end for every kLinesPerBlock-th line. Copying
    // turns both into newlines.
    QString text = FromData(line.text);
    if (++linesInBlock_ < kLinesPerBlock) {
        text += QChar(QChar::LineSeparator);
    } else {
        text += QChar(u'\n');
        linesInBlock_ = 0;
    }
    cursor_.insertText(text, format);
    lines_.push_back(line);
    changed_ = true;
}

void ResultView::SelectLine(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= lines_.size())
        return;
    const QTextBlock block = document()->findBlockByNumber(index / kLinesPerBlock);
    if (!block.isValid())
        return;
    // The line's start within its paragraph: after as many line separators as
    // lines before it there.
    const QString text = block.text();
    int start = 0;
    for (int skip = index % kLinesPerBlock; skip > 0; --skip) {
        start = text.indexOf(QChar(QChar::LineSeparator), start);
        if (start < 0)
            return;
        ++start;
    }
    int end = text.indexOf(QChar(QChar::LineSeparator), start);
    // The last line of a full paragraph has no separator after it and runs to the paragraph's end.
    if (end < 0)
        end = text.size();
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + start);
    cursor.setPosition(block.position() + end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    centerCursor();
}

} // namespace velmira
