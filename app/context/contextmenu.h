// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's commands that follow a result to its verse, as its keys,
// and its pane's context menu name them (the key list, app/controls/keyhelp,
// lists them too).

#include <QKeySequence>
#include <QString>
#include <functional>

class QMenu;

namespace velmira {

[[nodiscard]] QKeySequence GoToVerseShortcut();       // Ctrl+G
[[nodiscard]] QKeySequence CopyWithSourcesShortcut(); // Ctrl+Shift+C
// Return, which opens the verse of the line at the caret.
[[nodiscard]] QKeySequence OpenVerseShortcut();

// What the menu offers where it opens.
struct ContextState {
    bool onVerse = false;   // the caret's line is a result's verse or reference line
    bool selection = false; // something is selected
};
struct ContextCommands {
    std::function<void()> openVerse;
    std::function<void()> copyWithSources;
    std::function<void()> goToVerse;
};

// Adds "Suresinde aç", "Kaynakla kopyala" and "Ayete git…" with their keys,
// each enabled as it applies, after a separator.
void AddContextEntries(QMenu& menu, const ContextState& state, const ContextCommands& commands);
// The dictionary's pane: "Suresinde aç" alone, for the "bkz." reference at
// the caret.
void AddOpenVerseEntry(QMenu& menu, bool onReference, const std::function<void()>& openVerse);

} // namespace velmira
