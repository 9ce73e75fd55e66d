// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Events of the skin controls: plain callables that receive the control as
// sender, raised synchronously. Raise() keeps every exception inside: a failure
// that a handler lets escape is shown in the error box instead of crossing Qt's
// event dispatch.

#include <QtCore/qnamespace.h>
#include <functional>

class QObject;
class QWidget;

namespace velmira {

using NotifyEvent = std::function<void(QObject* sender)>;
// button: the button that went down or up; x, y: client coordinates.
using MouseEvent =
    std::function<void(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;
// key: a Qt::Key value.
using KeyEvent = std::function<void(QObject* sender, int key, Qt::KeyboardModifiers shift)>;

// Runs the call, showing any exception that escapes it in the error box over
// boxParent's window. Returns false when it failed.
bool Raise(QWidget* boxParent, const std::function<void()>& call);

} // namespace velmira
