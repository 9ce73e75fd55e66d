// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The quick search box: a borderless edit line without a length limit whose
// whole text is selected when the keyboard focus comes to it from another
// control; coming back to its window, a closed menu or a click keep the text
// as it was, so typing goes on where it left off.

#include <QLineEdit>

namespace velmira {

// The focus reasons that select the whole text, as in Qt's own edit line.
[[nodiscard]] bool SelectsAllOnFocus(Qt::FocusReason reason);

class SearchBox : public QLineEdit {
    Q_OBJECT

public:
    explicit SearchBox(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace velmira
