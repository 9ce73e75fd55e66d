// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two kinds of box the program shows: the error box for a failed command and
// the plain message box of the quick search. Both are modal and return when OK
// is pressed.

#include <QStringView>
#include <string>

class QWidget;

namespace velmira {

// Places dialog centred over parent's window, also as it settles its size when
// shown; a null parent leaves it alone.
void CentreOver(QWidget& dialog, const QWidget* parent);

// Stop icon, one OK button; the text is ErrorBoxText(message) and the caption the
// program's title. message is Windows-1254 bytes.
void ShowErrorBox(QWidget* parent, const std::string& message);

// No icon, one OK button, caption "Velmira". text is Windows-1254 bytes.
void ShowUserMessage(QWidget* parent, const std::string& text);
// The same with the program's own text, shown as it is: a file name may hold
// characters Windows-1254 has no byte for.
void ShowUserMessage(QWidget* parent, QStringView text);

} // namespace velmira
