// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Checks a data folder the way the reader will read it, and reports every
// problem that would make a lookup fail, list the wrong thing or find nothing.

#include <string>
#include <vector>

namespace velmira {

// What a problem or the summary says, as an English pattern with %1, %2 ...
// and the data's bytes that fill it in, so that it can be shown in the
// user's language; no pattern: the text is a data error's own message.
struct CheckText {
    const char* pattern = nullptr;
    std::vector<std::string> arguments = {};
};

struct CheckProblem {
    std::string file; // path as the reader opens it, "cgi-bin/indexler/Tre1"
    int line;         // 1-based; 0 when the problem concerns the whole file
    std::string what; // Windows-1254 bytes, in English
    CheckText text = {};
};

struct CheckReport {
    std::vector<CheckProblem> problems;
    std::string summary; // in English
    CheckText summaryText = {};
};

// Checks cgi-bin under the working directory. Reads only; changes nothing.
CheckReport CheckDataFolder();

} // namespace velmira
