// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every command of the two windows runs inside RunCommand: a failure ends the
// command where it happened and is shown in the error box; nothing escapes into
// Qt's event dispatch.

#include <functional>

class QWidget;

namespace velmira {

// Returns false when the command failed (after the error box was closed).
// Catches every exception, standard or not.
bool RunCommand(QWidget* window, const std::function<void()>& command);

} // namespace velmira
