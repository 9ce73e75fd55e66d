// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sura list: a single-choice list box that raises Clicked whenever its
// selection moves, by mouse or by keyboard, and also when the selected entry
// is clicked again. Only the left button chooses; with Ctrl or Shift it acts
// as a plain click, and no click or key leaves the list without its choice.
// Focus coming back to the list with a chosen entry is told to a screen reader
// as the focus on that entry, and each entry tells a reader its place
// ("30 / 114").

#include <QListWidget>
#include <string>
#include <vector>

namespace velmira {

class SuraListBox : public QListWidget {
    Q_OBJECT

public:
    explicit SuraListBox(QWidget* parent = nullptr);

    // Replaces the entries (Windows-1254 texts) without raising Clicked.
    void Fill(const std::vector<std::string>& entries);
    void FillDesignTime(const QStringList& entries);

    // Position of the selected entry, -1 when none.
    int SelectedPosition() const { return currentRow(); }
    std::string SelectedText() const;

    static constexpr int kItemHeight = 14;

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // A sura picked by a command while the focus is elsewhere (a verse
    // opened from the pane, Alt+Left) tells a screen reader nothing: the
    // toolkit's list would tell it the focus came to the entry, and the reader
    // would then stop following the caret in the pane that has it.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;

private:
    void AddEntries(const QStringList& entries);

    int rowAtPress_ = -1;
    bool movedSincePress_ = false;
    bool focusing_ = false;
};

} // namespace velmira
