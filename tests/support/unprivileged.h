// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Root reads every file whatever its mode, so a test that takes a read
// permission away runs the reading in a child process as the user nobody.

namespace velmira::test {

// Makes this process the user nobody when it runs as root; does nothing for
// other users. False when root could not give up its rights.
[[nodiscard]] bool DropRootRights();

} // namespace velmira::test
