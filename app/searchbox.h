// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The quick search box: a borderless edit line without a length limit whose
// whole text is selected when it receives the keyboard focus.

#include <QLineEdit>

namespace velmira {

class SearchBox : public QLineEdit {
    Q_OBJECT

public:
    explicit SearchBox(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace velmira
