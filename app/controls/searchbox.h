// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The quick search box: a borderless edit line without a length limit whose
// whole text is selected when the keyboard focus comes to it from another
// control; coming back to its window, a closed menu or a click keep the text
// as it was, so typing goes on where it left off. Keys of its window that
// the edit line would take for itself (Ctrl+E is its end of line on X11
// desktops) can be left to the window.

#include <QKeyCombination>
#include <QLineEdit>
#include <vector>

namespace velmira {

// The focus reasons that select the whole text, as in Qt's own edit line.
[[nodiscard]] bool SelectsAllOnFocus(Qt::FocusReason reason);

class SearchBox : public QLineEdit {
    Q_OBJECT

public:
    explicit SearchBox(QWidget* parent = nullptr);

    // The window's shortcut on key fires with the focus here too.
    void LeaveToWindow(QKeyCombination key);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    std::vector<QKeyCombination> windowKeys_;
};

} // namespace velmira
