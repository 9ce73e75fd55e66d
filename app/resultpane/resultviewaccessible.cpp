// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/resultpane/resultviewaccessible.h"

#include <QTextBoundaryFinder>
#include <algorithm>

#include "app/resultpane/resultview.h"

namespace velmira {

// Answers a reader's questions about a ResultView in spoken offsets, which also count any Arabic
// read out ahead of a line. FromSpoken turns such an offset into a line, a view offset and, inside
// Arabic, a place in that paragraph; ToSpoken takes results back. textAtOffset finds the unit
// through UnitAt or SpokenUnitAt, and the before and after queries find the edge of the current
// unit and hand a neighbouring offset to textAtOffset. This class stores no text or positions, so
// each query asks the view again. Ranges are half open, and an object of another class gets null.
QAccessibleInterface* ResultViewInterface(QObject* object)
{
    if (auto* view = qobject_cast<ResultView*>(object))
        return new ResultViewAccessible(view);
    return nullptr;
}

// The role is that of an editable text, so state() has to say that the pane is read-only.
ResultViewAccessible::ResultViewAccessible(ResultView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

ResultView* ResultViewAccessible::View() const
{
    // The cast needs no check because the constructor takes nothing but a ResultView.
    return static_cast<ResultView*>(widget());
}

QAccessible::State ResultViewAccessible::state() const
{
    // Starting from the widget's own state keeps flags such as focus and visibility; only the text
    // flags are overridden.
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void* ResultViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast to the second base matters: its subobject has its own address, and the void* must
    // point at that, not at the start of the whole object.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void ResultViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // There is one selection at most, so its index is 0. Any other index, like an empty selection,
    // leaves both offsets at 0.
    if (selectionIndex != 0)
        return;
    const auto [start, end] = View()->SelectionRange();
    if (start == end)
        return;
    *startOffset = View()->ToSpoken(start);
    *endOffset = View()->ToSpoken(end);
}

int ResultViewAccessible::selectionCount() const
{
    const auto [start, end] = View()->SelectionRange();
    return start == end ? 0 : 1;
}

void ResultViewAccessible::addSelection(int startOffset, int endOffset)
{
    // Ends in the same SetSelection call as setSelection with index 0; selectionCount could not
    // report a second range.
    View()->SetSelection(ViewOffset(startOffset), ViewOffset(endOffset));
}

int ResultViewAccessible::ViewOffset(int spoken) const
{
    // The place inside an Arabic paragraph is dropped here. Two ends within the same paragraph
    // therefore give the same view offset, which is an empty selection.
    return View()->FromSpoken(spoken).offset;
}

void ResultViewAccessible::removeSelection(int selectionIndex)
{
    // Removing collapses the selection onto the caret. CursorPosition is already a view offset, so
    // it does not go through ViewOffset as the arguments of setSelection do.
    if (selectionIndex == 0)
        View()->SetSelection(View()->CursorPosition(), View()->CursorPosition());
}

void ResultViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        View()->SetSelection(ViewOffset(startOffset), ViewOffset(endOffset));
}

int ResultViewAccessible::cursorPosition() const
{
    return View()->SpokenCaret();
}

void ResultViewAccessible::setCursorPosition(int position)
{
    View()->SetSpokenCaret(position);
}

QString ResultViewAccessible::text(int startOffset, int endOffset) const
{
    // A negative end stands for the end of the spoken text.
    if (endOffset < 0)
        endOffset = View()->SpokenCount();
    return View()->SpokenText(startOffset, endOffset);
}

// Works in spoken offsets at both ends. A place in a line's own text is handed to UnitAt and
// converted back; a place in an Arabic paragraph is measured within that paragraph and then
// shifted by arabicStart.
std::pair<int, int> ResultViewAccessible::SpokenUnitAt(int offset, QAccessible::TextBoundaryType boundaryType) const
{
    const ResultView* view = View();
    const int count = view->SpokenCount();
    if (count == 0)
        return {0, 0};
    // An offset at the very end counts as part of the last unit: with 10 characters, 10 becomes 9.
    offset = std::clamp(offset, 0, count - 1);
    if (boundaryType == QAccessible::NoBoundary)
        return {0, count};
    const ResultView::SpokenPlace place = view->FromSpoken(offset);
    if (place.inArabic < 0) {
        // A unit of the text, as without the Arabic; its blank lines as there.
        auto [start, end] = UnitAt(place.offset, boundaryType);
        if (boundaryType != QAccessible::WordBoundary && boundaryType != QAccessible::CharBoundary)
            start = ShownStart(start, end);
        // The last character is converted and 1 added, because the view offset end may belong to
        // the next line. If a first line without Arabic covers 0 to 5 and the next has 8
        // characters of Arabic above it, ToSpoken(5) is 13, while ToSpoken(4) + 1 is the wanted 5.
        return {view->ToSpoken(start), view->ToSpoken(end - 1) + 1};
    }
    const auto [arabicStart, length] = view->SpokenArabic(place.line);
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        return {offset, offset + 1};
    case QAccessible::LineBoundary: {
        const auto [rowStart, rowEnd] = view->ArabicRowAt(place.line, place.inArabic);
        return {arabicStart + rowStart, arabicStart + rowEnd};
    }
    case QAccessible::WordBoundary: {
        const QString paragraph = view->ArabicOf(place.line);
        // The place just past the paragraph's text is its newline, which is a unit of its own.
        if (place.inArabic >= paragraph.size())
            return {offset, offset + 1}; // the newline
        // Any word boundary counts here, so spaces are not joined to the word before them as they
        // are in UnitAt. In "ab cd", place 1 gives 0 to 2 and place 2 gives the space, 2 to 3.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Word, paragraph);
        finder.setPosition(place.inArabic);
        qsizetype start = finder.isAtBoundary() ? place.inArabic : finder.toPreviousBoundary();
        // toPreviousBoundary may have moved the finder, so it is put back before looking ahead.
        finder.setPosition(place.inArabic);
        qsizetype end = finder.toNextBoundary();
        if (end < 0)
            end = paragraph.size();
        // The finder answers -1 when it has no boundary; the limits keep the start at 0 or more
        // and the range at least one character long.
        return {arabicStart + static_cast<int>(std::max<qsizetype>(0, start)),
                arabicStart + static_cast<int>(std::max(end, start + 1))};
    }
    default:
        // Sentence and paragraph both give the whole range that SpokenArabic reports for the line.
        return {arabicStart, arabicStart + length};
    }
}

// Takes and returns view offsets, so a caller with the Arabic spoken must convert both ways. An
// empty pane gives an empty range; otherwise the offset is clamped to the last character.
std::pair<int, int> ResultViewAccessible::UnitAt(int offset, QAccessible::TextBoundaryType boundaryType) const
{
    const ResultView* view = View();
    const int count = view->CharacterCount();
    if (count == 0)
        return {0, 0};
    offset = std::clamp(offset, 0, count - 1);
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        return {offset, offset + 1};
    case QAccessible::LineBoundary:
        return view->RowAt(offset);
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        const auto [lineStart, lineEnd] = view->LineRangeAt(offset);
        // Tested before the two cases part, so the newline is a unit of its own for words and for
        // sentences alike.
        if (offset == lineEnd - 1)
            return {offset, lineEnd}; // the newline
        if (boundaryType == QAccessible::SentenceBoundary)
            return {lineStart, lineEnd};
        // A word with the spaces after it, as the toolkit's own text fields give it.
        const QString line = view->Text(lineStart, lineEnd - 1);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Word, line);
        finder.setPosition(offset - lineStart);
        int start = offset - lineStart;
        // Inside a word or the spaces after it, walk back to where the word starts. In "foo  bar",
        // offset 4 is a space and goes back to 0. In a line that opens with spaces the finder can
        // run off the front to -1, hence the limit at 0.
        if (!finder.isAtBoundary() || !(finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)) {
            while (finder.toPreviousBoundary() > 0 && !(finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)) {}
            start = std::max<qsizetype>(0, finder.position());
        }
        finder.setPosition(start);
        int end = static_cast<int>(line.size());
        // The unit ends where the next word starts, so "foo  bar" gives 0 to 5 for its first word.
        // Boundaries that only end a word are passed over. With no later word, end stays at the
        // line's length and the newline is left out.
        while (finder.toNextBoundary() > 0) {
            if (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem) {
                end = static_cast<int>(finder.position());
                break;
            }
        }
        return {lineStart + start, lineStart + std::max(end, start + 1)};
    }
    case QAccessible::ParagraphBoundary:
        return view->LineRangeAt(offset);
    case QAccessible::NoBoundary:
        return {0, count};
    }
    // Reached only by a value outside the cases above.
    return {offset, offset + 1};
}

QString ResultViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                           int* endOffset) const
{
    // With the Arabic spoken, offsets have to go through SpokenUnitAt; without it they are used as
    // view offsets directly.
    if (View()->SpeaksArabic()) {
        const int spoken = View()->SpokenCount();
        // The offset just past the end is where a caret can stand, so it still gets the last line
        // or word, but there is no character there to give.
        if (offset < 0 || offset > spoken || spoken == 0
            || (offset == spoken && boundaryType == QAccessible::CharBoundary)) {
            *startOffset = *endOffset = std::clamp(offset, 0, spoken);
            return {};
        }
        const auto [start, end] = SpokenUnitAt(offset, boundaryType);
        *startOffset = start;
        *endOffset = end;
        return View()->SpokenText(start, end);
    }
    const int count = View()->CharacterCount();
    if (offset < 0 || offset > count || count == 0 || (offset == count && boundaryType == QAccessible::CharBoundary)) {
        *startOffset = *endOffset = std::clamp(offset, 0, count);
        return {};
    }
    auto [start, end] = UnitAt(offset, boundaryType);
    if (boundaryType == QAccessible::CharBoundary) {
        // A space standing for a blank line is read as the line's newline.
        const auto [lineStart, lineEnd] = View()->LineRangeAt(offset);
        // For a blank line of two spaces and a newline at 20 to 23, ShownStart gives 22, so asking
        // for the character at 20 or 21 yields the newline at 22.
        if (ShownStart(lineStart, lineEnd) != lineStart) {
            start = lineEnd - 1;
            end = lineEnd;
        }
    } else if (boundaryType != QAccessible::WordBoundary && boundaryType != QAccessible::NoBoundary) {
        // Line, sentence and paragraph units are shortened for a blank line; words and the whole
        // text keep their spaces.
        start = ShownStart(start, end);
    }
    *startOffset = start;
    *endOffset = end;
    return View()->Text(start, end);
}

// Moves the start only when the unit ends in a newline and holds nothing but white space before
// it: 20 to 23 with two spaces gives 22. A wrapped row without the newline keeps its start, even
// if it is all spaces.
int ResultViewAccessible::ShownStart(int start, int end) const
{
    // The pane writes the blank line between dictionary entries as a space; a
    // reader is given its newline alone, so that it says the line is blank.
    if (end - start < 2)
        return start;
    const QString line = View()->Text(start, end);
    if (!line.endsWith(u'\n') || !line.chopped(1).trimmed().isEmpty())
        return start;
    return end - 1;
}

QString ResultViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                               int* endOffset) const
{
    const int count = View()->SpokenCount();
    *startOffset = *endOffset = 0;
    if (count == 0 || offset <= 0)
        return {};
    const int current = View()->SpeaksArabic() ? SpokenUnitAt(std::min(offset, count - 1), boundaryType).first
                                               : UnitAt(std::min(offset, count - 1), boundaryType).first;
    if (offset >= count && boundaryType != QAccessible::CharBoundary && current < count)
        return textAtOffset(count - 1, boundaryType, startOffset, endOffset);
    if (current <= 0)
        return {};
    return textAtOffset(current - 1, boundaryType, startOffset, endOffset);
}

QString ResultViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                              int* endOffset) const
{
    const int count = View()->SpokenCount();
    *startOffset = *endOffset = count;
    if (offset < 0 || offset >= count)
        return {};
    // The end of a range is exclusive, so it is also the first offset of the following unit; at
    // count there is none, and both offsets stay at count.
    const int next =
        View()->SpeaksArabic() ? SpokenUnitAt(offset, boundaryType).second : UnitAt(offset, boundaryType).second;
    if (next >= count)
        return {};
    return textAtOffset(next, boundaryType, startOffset, endOffset);
}

int ResultViewAccessible::characterCount() const
{
    return View()->SpokenCount();
}

QRect ResultViewAccessible::characterRect(int offset) const
{
    const ResultView::SpokenPlace place = View()->FromSpoken(offset);
    // The view has separate lookups for Arabic and for its own text. Without the Arabic, the
    // offset goes to CharacterRect as it came.
    const QRect rect = place.inArabic >= 0 ? View()->ArabicCharacterRect(place.line, place.inArabic)
                                           : View()->CharacterRect(View()->SpeaksArabic() ? place.offset : offset);
    // A null rectangle is returned as it is; mapping its corner would turn it into a real point on
    // the screen.
    if (rect.isNull())
        return {};
    return QRect(View()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int ResultViewAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = View()->viewport()->mapFromGlobal(point);
    // A point outside the viewport, such as on the scroll bar, has no character, which is told by
    // -1.
    if (!View()->viewport()->rect().contains(local))
        return -1;
    if (View()->SpeaksArabic()) {
        // A line that is still negative after the call means that the point is not on Arabic, and
        // the view's own text is tried instead.
        int line = -1;
        const int inArabic = View()->ArabicPlaceAt(local, &line);
        if (line >= 0)
            return View()->SpokenArabic(line).first + inArabic;
        return View()->ToSpoken(View()->OffsetAt(local));
    }
    return View()->OffsetAt(local);
}

void ResultViewAccessible::scrollToSubstring(int startIndex, int)
{
    // Only the start is brought into view; the end index is not used. A start within Arabic
    // scrolls to its line.
    View()->EnsureVisible(ViewOffset(startIndex));
}

namespace {

// A half-open range counted from the start of a line or Arabic paragraph, not from the start of
// the text.
struct Run {
    int begin = 0;
    int end = 0;
    bool marked = false;
};

// The run of a line of length characters holding a place: a mark, or the
// unmarked text between two.
Run RunAt(const MarkSpans& marks, int at, int length)
{
    // Holds the end of the last mark passed, so the marks must be in order and must not overlap.
    // With marks 3 to 5 and 8 to 10 in 12 characters, place 6 gives 5 to 8 unmarked, 9 gives 8 to
    // 10 marked, and 11 gives 10 to 12 unmarked.
    int from = 0;
    for (const auto& [begin, end] : marks) {
        if (at < begin)
            return {from, std::min(begin, length), false};
        if (at < end)
            return {begin, std::min(end, length), true};
        from = end;
    }
    return {std::min(from, length), length, false};
}

} // namespace

QString ResultViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // The colour of the line: black verses, blue references. The Arabic
    // spoken above a line is marked right to left, in Arabic. What a command
    // marked, while the pane shows it, is bold on the mark tint, as drawn.
    if (View()->LineCount() == 0) {
        *startOffset = *endOffset = 0;
        return {};
    }
    const ResultView::SpokenPlace place = View()->FromSpoken(offset);
    const QColor colour = View()->ShownColour(place.line);
    QString attributes =
        QStringLiteral("color:rgb(%1,%2,%3);").arg(colour.red()).arg(colour.green()).arg(colour.blue());
    Run run;
    if (place.inArabic >= 0) {
        const auto [start, length] = View()->SpokenArabic(place.line);
        // The run is counted within the paragraph, so the paragraph's spoken start is added to
        // both ends.
        run = RunAt(View()->ArabicMarksOf(place.line), place.inArabic, length);
        *startOffset = start + run.begin;
        *endOffset = start + run.end;
        attributes += QStringLiteral("direction:rtl;language:ar;");
    } else {
        const auto [start, end] = View()->LineRangeAt(place.offset);
        // Runs stop at the line's edges, so one answer never spans two lines, whose colours may
        // differ.
        run = RunAt(View()->MarksOf(place.line), place.offset - start, end - start);
        *startOffset = View()->ToSpoken(start + run.begin);
        *endOffset = View()->ToSpoken(start + run.end - 1) + 1;
    }
    if (run.marked) {
        const QColor tint = MarkTint();
        attributes += QStringLiteral("font-weight:bold;background-color:rgb(%1,%2,%3);")
                          .arg(tint.red())
                          .arg(tint.green())
                          .arg(tint.blue());
    }
    return attributes;
}

} // namespace velmira
