// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skin/skinevents.h"

#include <QPointer>
#include <QWidget>
#include <exception>

#include "core/failure.h"
#include "platform/messageboxes.h"

namespace velmira {

bool Raise(QWidget* boxParent, const std::function<void()>& call)
{
    // The handler may close or destroy the control that raised it.
    QPointer<QWidget> guard(boxParent);
    std::string message;
    try {
        call();
        return true;
    } catch (const Failure& failure) {
        message = failure.message();
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = "Unknown error";
    }
    ShowErrorBox(guard ? guard->window() : nullptr, message);
    return false;
}

} // namespace velmira
