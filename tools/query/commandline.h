// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The query tool's command line, read without touching anything.

#include <string>
#include <variant>
#include <vector>

namespace velmira {

enum class QueryCommand { Sura, Verse, Word, Topic, Search, Letter, Outline, Check, Bookmarks, Help, Version };

struct QueryRequest {
    // -C DIR, each relative to the one before (like make -C); none: the working
    // directory.
    std::vector<std::string> directories;
    bool porcelain = false;
    bool json = false;
    bool raw = false;
    QueryCommand command = QueryCommand::Help;
    // As given (UTF-8, or bytes with --raw); verse joins its words with blanks.
    std::string argument;
};

// A one-line explanation of what is wrong with the command line.
struct UsageError {
    std::string message;
};

std::variant<QueryRequest, UsageError> ParseCommandLine(const std::vector<std::string>& arguments);

// The --help text, in the user's language.
[[nodiscard]] std::string QueryUsage();

} // namespace velmira
