// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The dictionary window's two commands without any widget: showing the window
// reloads the letter tree; a click on a letter lists its entries.

#include <optional>
#include <string>

#include "core/outline.h"
#include "core/result.h"

namespace velmira {

class DictionaryDisplay {
public:
    virtual ~DictionaryDisplay() = default;
    // The letter outline had its nodes replaced, also by a load that failed
    // half-way: rebuild the tree from it, collapsed and with nothing selected.
    virtual void ShowTree(const Outline& outline) = 0;
    virtual ResultPane& Pane() = 0; // the entries pane
};

class DictionaryCommands {
public:
    explicit DictionaryCommands(DictionaryDisplay& display) : display_(display) {}

    // The window went from hidden to visible: reload the letter tree from Tre3.
    // The entries pane is not touched. Throws Failure.
    void Shown();
    // A click in the letter tree with the selected node's text; nullopt (no node
    // selected) does nothing. Throws Failure.
    void LetterClicked(const std::optional<std::string>& nodeText);

    const Outline& LetterOutline() const { return letterOutline_; }

private:
    DictionaryDisplay& display_;
    Outline letterOutline_;
};

} // namespace velmira
