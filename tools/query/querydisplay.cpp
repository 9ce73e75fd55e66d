// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "querydisplay.h"

namespace velmira {

void QueryDisplay::ShowTree(BrowsingMode, const Outline& outline)
{
    ShowTree(outline);
}

void QueryDisplay::ShowTree(const Outline& outline)
{
    outline.Visit([this](const OutlineNode& node) { writer_.Node(node); });
}

} // namespace velmira
