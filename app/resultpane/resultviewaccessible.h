// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader sees of a result pane: read-only multi-line text whose
// lines are the pane's rows as drawn, with the caret and the selection, each
// character's place on the screen and the character under a point. A line of
// nothing but spaces (the pane's blank line between dictionary entries) is
// given to a reader, as a line and as a character, as its newline alone, so
// that the reader says it is blank; the text itself keeps the spaces. With
// "Arapça metni okut" on, each Arabic paragraph shown above a line comes
// before the line's text, its rows as the pane draws them, marked right to
// left; the caret walks them too, so that moving by lines reads them, while
// the selection stays in the Turkish. The text's attributes give each line's
// colour and, while the pane shows marks, what a command marked as bold on
// the mark tint, in the names the toolkit hands on to a reader.

#include <QAccessibleWidget>

namespace velmira {

class ResultView;

class ResultViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ResultViewAccessible(ResultView* view);

    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    using QAccessibleWidget::text;

private:
    ResultView* View() const;
    // The range of the unit holding offset.
    std::pair<int, int> UnitAt(int offset, QAccessible::TextBoundaryType boundaryType) const;
    // Where a line unit from start to end begins as a reader is given it.
    int ShownStart(int start, int end) const;
    // With the Arabic spoken: the range of the unit holding a spoken offset.
    std::pair<int, int> SpokenUnitAt(int offset, QAccessible::TextBoundaryType boundaryType) const;
    // The text's offset for a spoken one (a line's start for its Arabic).
    int ViewOffset(int spoken) const;
};

// A ResultViewAccessible for a ResultView, else null.
QAccessibleInterface* ResultViewInterface(QObject* object);

} // namespace velmira
