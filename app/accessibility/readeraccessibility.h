// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The reader's own accessible interfaces, in one factory installed once at
// start-up: the windows as a frame and a dialog, the announcer, the result
// pane with its text, the trees with their nodes.

namespace velmira {

// Calling it again does nothing.
void InstallReaderAccessibility();

} // namespace velmira
