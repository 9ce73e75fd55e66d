// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The short window F1 opens: the program's keys and what each does.

#include <QDialog>
#include <QString>
#include <utility>
#include <vector>

namespace velmira {

// The keys, in the order the window lists them: the key, then what it does.
[[nodiscard]] const std::vector<std::pair<QString, QString>>& KeyHelpEntries();

class KeyHelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit KeyHelpWindow(QWidget* parent = nullptr);
};

// Shows the window modal over parent and returns once it is closed.
void ShowKeyHelp(QWidget* parent);

} // namespace velmira
