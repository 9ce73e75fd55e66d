// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/resultview.h"

#include <QScrollBar>
#include <QTextDocument>

#include "platform/textcodec.h"

namespace velmira {

ResultView::ResultView(QWidget* parent)
    : QPlainTextEdit(parent), pane_(*this)
{
    setFrameShape(QFrame::NoFrame);
    setReadOnly(true);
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
    linesInBlock_ = 0;
    cursor_ = QTextCursor(document());
    cursor_.beginEditBlock();
    changed_ = true;
}

void ResultView::AppendLine(const ResultLine& line)
{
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
    changed_ = true;
}

} // namespace velmira
