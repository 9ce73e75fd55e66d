// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The verses' Arabic: cgi-bin/arapca/1.txt .. 114.txt, one UTF-8 file a sura,
// line k = verse k. The folder is optional; a data folder without it reads
// as before, only the Arabic is missing.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace velmira {

inline constexpr std::string_view kArabicFolder = "cgi-bin/arapca";

// "cgi-bin/arapca/" + sura + ".txt".
[[nodiscard]] std::string ArabicFilePath(int sura);

// Whether cgi-bin/arapca is a folder under the working directory.
[[nodiscard]] bool ArabicFolderPresent();

// The first of the source package's own code points for the open tanween
// (U+0657, U+065E, U+0656) in a UTF-8 line, or 0 when there is none.
[[nodiscard]] char32_t PrivateOpenTanween(std::string_view utf8);

// The Unicode open tanween the builder writes for one of those, or 0.
[[nodiscard]] char32_t OpenTanweenFor(char32_t privateCodePoint);

// The lines of a sura's Arabic file; throws Failure as DataFile does.
[[nodiscard]] std::vector<std::string> ReadArabicLines(int sura);

// The Arabic of the verses asked for, each sura's file read once and kept.
class ArabicText {
public:
    // The verse's Arabic in UTF-8; empty when the line is no verse's, the
    // folder or the file is missing, or the file has no such line.
    [[nodiscard]] const std::string& Verse(VerseId verse);
    // Forgets what was read, for a data folder that changed.
    void Clear() { suras_.clear(); }

private:
    std::map<int, std::vector<std::string>> suras_;
};

} // namespace velmira
