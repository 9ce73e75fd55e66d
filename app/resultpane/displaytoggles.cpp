// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/resultpane/displaytoggles.h"

namespace velmira {

std::string_view DisplayToggleKey(DisplayToggle toggle)
{
    switch (toggle) {
    case DisplayToggle::ArabicText:
        return "arabic-text";
    case DisplayToggle::HighlightMatches:
        return "highlight-matches";
    case DisplayToggle::ArabicSpoken:
        return "arabic-spoken";
    }
    return {};
}

void DisplayToggles::Set(DisplayToggle toggle, bool on)
{
    if (on_[Index(toggle)] == on)
        return;
    on_[Index(toggle)] = on;
    emit Changed(toggle, on);
}

} // namespace velmira
