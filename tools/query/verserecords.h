// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Turns the result lines of a command back into verses for --json: a sura's
// lines "text (k)", or the lookups' verse line followed by its reference line
// "(NAME/verses)".

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.h"

namespace velmira {

// All texts Windows-1254.
struct VerseRecord {
    int sura = 0; // 0 when no sura bears the reference's name
    std::string suraName;
    int verse = 0;
    std::string verseText; // the verses as the reference writes them: "255", "5-7"
    std::string text;
    // The verse's Arabic (UTF-8) when the data folder holds it.
    std::optional<std::string> arabic;
    // With word, topic, search and find: each match's characters [begin, end)
    // in text, as the window marks them; empty when nothing is marked.
    std::optional<std::vector<std::pair<std::size_t, std::size_t>>> matches;
    // With find in Arabic letters: each match's bytes [begin, end) in arabic.
    std::optional<std::vector<std::pair<std::size_t, std::size_t>>> arabicMatches;
};

class VerseAssembler {
public:
    // The lines of one sura read from its list entry.
    static VerseAssembler ForSura(int sura, std::string suraName);
    // Verse lines each followed by a reference line; the names give the
    // numbers (names[0] is sura 1). A search lists suras in order, so a name
    // is looked up from the sura of the last hit on.
    static VerseAssembler ForReferences(std::vector<std::string> suraNames, bool searchLines);

    // The verse complete with this line, if any.
    std::optional<VerseRecord> Take(const ResultLine& line);
    // The records carry the matches marked on their verse lines.
    void ListMatches() { listMatches_ = true; }
    // A match marked on the last line taken.
    void Mark(std::size_t begin, std::size_t end);
    // A match marked in the Arabic of the last line taken's verse.
    void MarkArabic(std::size_t begin, std::size_t end);

private:
    VerseAssembler() = default;
    int SuraNumber(std::string_view name);

    bool sura_ = false;
    bool searchLines_ = false;
    int suraNumber_ = 0;
    std::string suraName_;
    std::vector<std::string> names_;
    int lineNumber_ = 0;
    std::optional<std::string> pending_;
    bool listMatches_ = false;
    std::vector<std::pair<std::size_t, std::size_t>> pendingMatches_;
    std::vector<std::pair<std::size_t, std::size_t>> pendingArabicMatches_;
    std::string lastReference_;
    int lastVerse_ = 0;
    int lastSura_ = 1;
};

// A JSON string literal of Windows-1254 text, in UTF-8.
void AppendJsonString(std::string& to, std::string_view data);

} // namespace velmira
