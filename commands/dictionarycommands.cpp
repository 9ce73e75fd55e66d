// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/dictionarycommands.h"

#include "commands/reloadoutline.h"
#include "core/lookups.h"
#include "core/paths.h"

namespace velmira {

// Ties the dictionary window's events to the core; the outline kept here survives between
// showings, so a file that cannot be opened leaves the earlier letters in place.
void DictionaryCommands::Shown()
{
    ReloadOutline(letterOutline_, kLetterOutlineFile, [this] { display_.ShowTree(letterOutline_); });
}

void DictionaryCommands::LetterClicked(const std::optional<std::string>& nodeText)
{
    if (!nodeText)
        return;
    ListLetterEntries(*nodeText, display_.Pane());
}

} // namespace velmira
