// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Verse references as people write them on a command line: "2/255", "2:255",
// "2/5-7", "Bakara 255", "Âl-i İmrân/5". A sura is named by its number or by
// its name as the sura names file gives it, matched without regard to Turkish
// letter case and circumflexes.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmira {

struct VerseReference {
    int sura = 0;       // 1 to the number of sura names
    int firstVerse = 0; // 1 or more
    int lastVerse = 0;  // firstVerse or more; equal for a single verse
    bool operator==(const VerseReference&) const = default;
};

// A one-line explanation of what is wrong with the reference (English, as the
// other command-line messages; the reference's own text in Windows-1254), and
// the same as a pattern with %1, %2 … and what fills them in (Windows-1254),
// for the message in the user's language.
struct VerseReferenceError {
    std::string message;
    const char* pattern = nullptr;
    std::vector<std::string> arguments = {};
    bool operator==(const VerseReferenceError&) const = default;
};

// text and suraNames are Windows-1254 bytes; suraNames[0] names sura 1. Whether
// the sura has that many verses is left to the caller, who reads its file.
[[nodiscard]] std::variant<VerseReference, VerseReferenceError>
ParseVerseReference(std::string_view text, const std::vector<std::string>& suraNames);

// A place to open: a verse reference as above, or a sura alone, by its number
// or its name, for its first verse ("36", "Bakara"). A text that is neither
// gets the error its reading as a reference gives.
[[nodiscard]] std::variant<VerseReference, VerseReferenceError> ParsePlace(std::string_view text,
                                                                           const std::vector<std::string>& suraNames);

// The form names are compared in: Turkish small letters (I to dotless ı, İ to
// i), circumflexes dropped, blanks at either end trimmed.
[[nodiscard]] std::string FoldSuraName(std::string_view name);

} // namespace velmira
