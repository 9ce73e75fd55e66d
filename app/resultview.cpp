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
    cursor_ = QTextCursor(document());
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
    cursor_.select(QTextCursor::Document);
    cursor_.removeSelectedText();
    cursor_.setBlockCharFormat(QTextCharFormat());
    changed_ = true;
}

void ResultView::AppendLine(const ResultLine& line)
{
    Batch batch(*this);
    QTextCharFormat format;
    format.setForeground(ColourOf(line.colour, palette().color(QPalette::Text)));
    cursor_.movePosition(QTextCursor::End);
    // Each line is followed by a line break, as in a rich text pane.
    cursor_.insertText(FromData(line.text), format);
    cursor_.insertBlock(QTextBlockFormat(), format);
    changed_ = true;
}

} // namespace velmira
