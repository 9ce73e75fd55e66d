// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Opening the main window where the command line asks: a verse is read in its
// sura and selected, a word or topic is picked in its tree, a search is run,
// each through the same controls and commands a person would use.

#include <string>

#include "app/startup/readercommandline.h"

namespace velmira {

class TForm1;

struct OpenResult {
    // Why the request cannot be opened (English, as the other command-line
    // messages); empty when it was opened.
    std::string error;
    // The result pane's line to select once the window shows
    // (TForm1::SelectResultLine), -1 for none.
    int line = -1;
};

// Runs the request in the built window, before it is shown.
[[nodiscard]] OpenResult OpenAt(TForm1& form, const StartRequest& request);

} // namespace velmira
