// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/suralistbox.h"

#include <QMouseEvent>
#include <QSignalBlocker>

#include "app/controls/currententry.h"
#include "app/controls/leftbutton.h"
#include "platform/datatext.h"
#include "platform/textcodec.h"

namespace velmira {

SuraListBox::SuraListBox(QWidget* parent) : QListWidget(parent)
{
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        movedSincePress_ = true;
        if (row >= 0 && !focusing_)
            emit Clicked();
    });
}

void SuraListBox::AddEntries(const QStringList& entries)
{
    const QSignalBlocker blocker(this);
    clear();
    const int count = static_cast<int>(entries.size());
    for (int row = 0; row < count; ++row) {
        auto* item = new QListWidgetItem(entries.at(row), this);
        item->setSizeHint(QSize(0, kItemHeight));
        // A reader says where the entry stands; nothing of it is drawn.
        item->setData(Qt::AccessibleDescriptionRole, PositionText(row + 1, count));
    }
}

void SuraListBox::Fill(const std::vector<std::string>& entries)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(entries.size()));
    for (const std::string& entry : entries)
        texts.append(FromData(entry));
    AddEntries(texts);
}

void SuraListBox::FillDesignTime(const QStringList& entries)
{
    AddEntries(entries);
}

std::string SuraListBox::SelectedText() const
{
    const QListWidgetItem* item = currentItem();
    return item ? DataTextOf(item->text()) : std::string();
}

void SuraListBox::focusInEvent(QFocusEvent* event)
{
    // Taking the focus selects nothing: no entry is read until one is chosen.
    const bool hadCurrent = currentRow() >= 0;
    focusing_ = true;
    QListWidget::focusInEvent(event);
    focusing_ = false;
    if (!hadCurrent && currentRow() >= 0) {
        const QSignalBlocker blocker(this);
        selectionModel()->clear();
        return;
    }
    // Coming back to a chosen entry, a reader says where the list stands.
    if (hadCurrent)
        NotifyCurrentEntryAfterFocus(this);
}

void SuraListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (hasFocus())
        QListWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

QItemSelectionModel::SelectionFlags SuraListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    // Qt's single selection lets Ctrl deselect the chosen entry; here a choice
    // is only ever replaced by another.
    QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        command = QItemSelectionModel::ClearAndSelect;
    return command;
}

void SuraListBox::mousePressEvent(QMouseEvent* event)
{
    if (!LeftButtonOnly(event))
        return;
    rowAtPress_ = currentRow();
    movedSincePress_ = false;
    QListWidget::mousePressEvent(PlainCopy(*event).get());
}

void SuraListBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (!LeftButtonOnly(event))
        return;
    QListWidget::mouseReleaseEvent(PlainCopy(*event).get());
    // A click on the entry already selected reads it again.
    if (!movedSincePress_ && rowAtPress_ >= 0 && row(itemAt(event->position().toPoint())) == rowAtPress_
        && currentRow() == rowAtPress_)
        emit Clicked();
}

void SuraListBox::mouseMoveEvent(QMouseEvent* event)
{
    // A drag with the left button moves the choice; one with another button
    // only, nothing.
    if (!LeftOrNoButtonMove(event))
        return;
    QListWidget::mouseMoveEvent(PlainCopy(*event).get());
}

void SuraListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!LeftButtonOnly(event))
        return;
    QListWidget::mouseDoubleClickEvent(PlainCopy(*event).get());
}

} // namespace velmira
