// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The query tool's command line, read without touching anything.

#include <string>
#include <variant>
#include <vector>

#include "core/foldedsearch.h"

namespace velmira {

enum class QueryCommand { Sura, Verse, Word, Topic, Search, Find, Letter, Outline, Check, Bookmarks, Help, Version };

struct QueryRequest {
    // -C DIR, each relative to the one before (like make -C); none: the working
    // directory.
    std::vector<std::string> directories;
    bool porcelain = false;
    bool json = false;
    bool raw = false;
    bool arabic = false; // each verse's Arabic after it
    QueryCommand command = QueryCommand::Help;
    // As given (UTF-8, or bytes with --raw); verse joins its words with blanks,
    // find too, quoting a word that holds a blank as one phrase.
    std::string argument;
    // find's options; its range is checked here, its words by the search.
    MatchPlace place = MatchPlace::WordStart;
    bool exactLetters = false;
    SuraRange suras;
    // --sura N: only the verses of sura N of what word, topic, search or find
    // lists, as a bar of the reader's chart lists them; 0 for all.
    int sura = 0;
};

// A one-line explanation of what is wrong with the command line.
struct UsageError {
    std::string message;
};

std::variant<QueryRequest, UsageError> ParseCommandLine(const std::vector<std::string>& arguments);

// The --help text, in the user's language.
[[nodiscard]] std::string QueryUsage();

} // namespace velmira
