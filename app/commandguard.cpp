// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandguard.h"

#include <QWidget>
#include <exception>
#include <new>

#include "core/failure.h"
#include "platform/messageboxes.h"

namespace velmira {

bool RunCommand(QWidget* window, const std::function<void()>& command)
{
    // A box over a window that is not on screen yet (start-up runs while the
    // window is built) has no parent to centre on.
    QWidget* boxParent = window && window->isVisible() ? window : nullptr;
    try {
        command();
        return true;
    } catch (const Failure& failure) {
        ShowErrorBox(boxParent, failure.message());
    } catch (const std::bad_alloc&) {
        ShowErrorBox(boxParent, "Out of memory");
    } catch (const std::exception& error) {
        ShowErrorBox(boxParent, error.what());
    } catch (...) {
        // Not even a standard exception: still nothing may reach Qt's event loop.
        ShowErrorBox(boxParent, "Unknown error");
    }
    return false;
}

} // namespace velmira
