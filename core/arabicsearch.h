// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The detailed search in the verses' Arabic, for a query typed in Arabic
// letters. Text and query are compared with the marks left out (harakat,
// the Quranic annotation marks, superscript alef, the open tanween, tatweel)
// and the hamza forms of alef and alef wasla read as a plain alef, as does a
// hamza on the line before an alef (the text's spelling of alef with madda),
// so that امنوا finds ءَامَنُوا. Texts and queries are UTF-8; a match's bytes are in the
// Arabic text.

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/foldedsearch.h"
#include "core/readerstate.h"
#include "core/result.h"

namespace velmira {

// Whether the UTF-8 text holds a character of the Arabic script (a letter or
// a mark): such a query is looked for in the Arabic text.
[[nodiscard]] bool HasArabicScript(std::string_view utf8);

// A mark that the search passes over in text and query alike.
[[nodiscard]] bool IsIgnoredArabicMark(char32_t c);

// The letter a code point is compared as: alef with madda, with hamza above
// or below and alef wasla are alef; every other one is itself.
[[nodiscard]] char32_t ArabicSearchFold(char32_t c);

// What an Arabic query cannot be run without, in Turkish (Windows-1254).
[[nodiscard]] std::string NoArabicTextMessage();

class ArabicSearch {
public:
    // The query's words and phrases folded, or why it cannot be run (the
    // same problems and messages as the Turkish search's).
    [[nodiscard]] static std::variant<ArabicSearch, QueryProblem> Compile(const SearchQuery& query);

    // The folded words and phrases, as UTF-8.
    [[nodiscard]] std::vector<std::string> Terms() const;
    [[nodiscard]] const SearchQuery& Query() const { return query_; }

    // True when every term stands in the line; spans then holds the bytes of
    // each match (a letter's own marks after it included), in the order of
    // the line, overlapping ones merged. spans is the caller's.
    bool Match(std::string_view line, std::vector<TextSpan>& spans) const;

private:
    // A letter of a line with its marks left out: the folded code point and
    // the bytes of the letter and of the marks after it.
    struct Letter {
        char32_t folded = 0;
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    bool FindTerm(const std::u32string& term, const std::vector<Letter>& letters, std::vector<TextSpan>& spans) const;

    SearchQuery query_;
    std::vector<std::u32string> terms_;
    mutable std::vector<Letter> letters_; // kept from one line to the next
};

// The verses of the query's range whose Arabic holds every term, in order;
// throws Failure when a file cannot be read. Returns how many were found.
int SearchArabicFiles(const ArabicSearch& search, const std::function<void(const VerseMatch&)>& onVerse);

// As ListDetailedSearch, the verses found in the Arabic: each verse's
// Turkish line in black with no marks, then "(NAME/k)" in blue; the matches
// in the Arabic go to the pane's MarkLastLineArabic on the verse's line.
bool ListArabicSearch(ReaderState& state, const ArabicSearch& search, ResultPane& pane);

// "<query> KELİMESİNİN GEÇTİĞİ AYETLER" as the Turkish search's; the Arabic
// letters, which Windows-1254 cannot hold, are named by the search's own
// word instead of standing there.
[[nodiscard]] std::string ArabicSearchHeader(const ArabicSearch& search);

// A window text (UTF-8) in the display's Windows-1254; "?" for a letter the
// code page lacks.
[[nodiscard]] std::string DataTextOfUtf8(std::string_view utf8);

} // namespace velmira
