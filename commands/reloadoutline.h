// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Loading a tree's outline for a view that shows it.

#include <string>
#include <string_view>

#include "core/outline.h"

namespace velmira {

// Loads the outline and lets the view rebuild its tree whenever the nodes were
// replaced, also when the load stopped at a level error half-way; an outline
// that could not be opened keeps its nodes and the view stays as it is. The
// failure goes on to the caller.
template <typename Show>
void ReloadOutline(Outline& outline, std::string_view path, Show show)
{
    const unsigned before = outline.Generation();
    try {
        LoadOutline(outline, std::string(path));
    } catch (...) {
        if (outline.Generation() != before)
            show();
        throw;
    }
    show();
}

} // namespace velmira
