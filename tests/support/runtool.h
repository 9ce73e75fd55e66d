// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Runs a program (velmira-query) as its own process and collects what it printed.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmira::test {

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

struct ToolOptions {
    // Replaces the file stdout goes to (such as /dev/full); out stays empty.
    std::string stdoutTo = {};
    // Runs in the child just before the program starts, once its output is
    // open (give up root, lower a limit); it may only end the child with _exit.
    std::function<void()> inChild = {};
};

// Runs the program with the arguments; stdout and stderr go to files in the
// folder given, so neither pipe can fill up.
ToolRun RunTool(const std::string& program, const std::vector<std::string>& arguments,
                const std::filesystem::path& scratch, const ToolOptions& options = {});

// Runs the program with stdout and stderr on a pseudo-terminal and returns
// what it printed there; nullopt where the system offers no pseudo-terminal.
std::optional<ToolRun> RunToolOnTerminal(const std::string& program, const std::vector<std::string>& arguments);

} // namespace velmira::test
