// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The reader's command line, read before the toolkit starts, so that --help and
// --version need no display. The reader takes no arguments of its own; the
// toolkit's standard options (-platform, -style, -qwindowgeometry, ...) are
// let through for the toolkit to read.

#include <string>
#include <variant>
#include <vector>

namespace velmira {

enum class ReaderAction { Run, Help, Version };

struct ReaderUsageError {
    std::string message;
};

[[nodiscard]] std::variant<ReaderAction, ReaderUsageError> ParseReaderCommandLine(
    const std::vector<std::string>& arguments);

extern const char* const kReaderUsage;

} // namespace velmira
