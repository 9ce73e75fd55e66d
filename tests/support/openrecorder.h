// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Records the path of every open() the program makes. Linked with
// -Wl,--wrap=open -Wl,--wrap=open64, so it sees the core's own opens too.

#include <string>
#include <vector>

namespace velmira::test {

// Starts a fresh record.
void ClearOpenedPaths();
// The paths opened since the last clear, in order.
std::vector<std::string> OpenedPaths();

// True when path, taken relative to the working directory, names a file
// directly inside cgi-bin/sureler (no "..", no absolute path, no deeper folder).
bool InsideSuraFolder(const std::string& path);

} // namespace velmira::test
