// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The detailed search: every verse of the sura files that holds all the words
// of a query, with the places of each match in the verse's bytes. Text and
// query are compared after a folding that lets a reader type without the
// Turkish letters (seytan finds şeytan) and without apostrophes (Kur'an finds
// Kuran, allahin finds Allah'ın). No folded copy of the text is made: each
// line is compared where it lies, byte by byte through the folding, from the
// places memchr finds for the rarest byte of a word. All texts are
// Windows-1254 bytes.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/readerstate.h"
#include "core/result.h"

namespace velmira {

// Where a word may stand in the text.
enum class MatchPlace {
    WordStart, // at the start of a word: sabir finds sabır and sabırlı, not in the middle of one
    Anywhere,  // anywhere, also inside a word
    WholeWord, // a whole word; an apostrophe ends it, so Allah finds Allah'ın
};

struct SuraRange {
    int first = 1;
    int last = 114;
    bool operator==(const SuraRange&) const = default;
};

struct SearchQuery {
    std::string text; // as typed: words, and phrases in double quotes
    MatchPlace place = MatchPlace::WordStart;
    // Only Turkish letter case is folded: ı, ş, ğ, ç, ö, ü and the circumflexed
    // vowels stay apart from i, s, g, c, o, u and a.
    bool exactLetters = false;
    SuraRange suras;
    // text is UTF-8 in Arabic letters, looked for in the verses' Arabic
    // (core/arabicsearch.h); exactLetters does not apply there.
    bool arabic = false;
    bool operator==(const SearchQuery&) const = default;
};

// Why a query cannot be run.
enum class QueryProblem { Empty, TooShort, BadRange, OpenQuote };
// What the window says, in Turkish (Windows-1254).
[[nodiscard]] std::string_view QueryProblemMessage(QueryProblem problem);

// "A-B", "A" or nothing (every sura); blanks around the numbers are allowed.
[[nodiscard]] std::variant<SuraRange, QueryProblem> ParseSuraRange(std::string_view text);

// The byte that stands for c in the folded copy: Turkish case folding, then
// with folded letters each Turkish letter to its plain one (ı I İ î to i,
// ş to s, ğ to g, ç to c, ö to o, ü and û to u, â to a).
[[nodiscard]] char SearchFold(char c, bool exactLetters);
// Apostrophes (' and the typographic ones) are passed over in the text and the words.
[[nodiscard]] bool IsApostrophe(char c);
// A letter or digit of the code page: what a word is made of.
[[nodiscard]] bool IsWordByte(char c);

// A match's bytes [begin, end) in the verse text.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool operator==(const TextSpan&) const = default;
};

// Puts a line's matches in the order of the line, overlapping ones merged
// ("allah" and "allahin" are marked as one).
void SortAndMergeSpans(std::vector<TextSpan>& spans);

class FoldedSearch {
public:
    // The query's words and phrases folded, or why it cannot be run. A query
    // needs one word of kMinSearchLength letters; shorter ones beside it only
    // narrow the verses down.
    [[nodiscard]] static std::variant<FoldedSearch, QueryProblem> Compile(const SearchQuery& query);

    // The folded words and phrases (a phrase's blanks run together to one),
    // the one quickest to rule a line out first.
    [[nodiscard]] std::vector<std::string> Terms() const;
    [[nodiscard]] const SearchQuery& Query() const { return query_; }

    // True when every term stands in the line; spans then holds each match of
    // every term, in the order of the line, overlapping ones merged. spans is
    // the caller's, kept from one line to the next.
    bool Match(std::string_view line, std::vector<TextSpan>& spans) const;

private:
    struct Term {
        std::string folded;
        std::size_t key = 0;  // the place in folded of its rarest byte
        std::string keyBytes; // every byte that folds to that one (at most six)
    };
    // Appends the term's matches in the line; false when it has none.
    bool FindTerm(const Term& term, std::string_view line, std::vector<TextSpan>& spans) const;
    // The match of the term whose key byte is at, if it stands there.
    [[nodiscard]] bool MatchAt(const Term& term, std::string_view line, std::size_t at, TextSpan& span) const;
    [[nodiscard]] bool InPlace(std::string_view line, const TextSpan& span) const;

    SearchQuery query_;
    std::vector<Term> terms_;
};

// One verse that holds every term.
struct VerseMatch {
    int sura = 0;
    int verse = 0;
    std::string_view text;
    const std::vector<TextSpan>& spans;
};

// Looks through the sura files of the query's range in order, never in our
// own notes' lines; onVerse runs for each verse found. Throws Failure when a
// file cannot be read. Returns how many verses were found.
int SearchSuraFiles(const FoldedSearch& search, const std::function<void(const VerseMatch&)>& onVerse);

// The detailed search into a pane, as the quick search lists: each verse's
// line in black, then "(NAME/k)" in blue, both naming the verse, every match
// marked on the verse's line. Adds the verses to verseCount; true when any.
bool ListDetailedSearch(ReaderState& state, const FoldedSearch& search, ResultPane& pane);

// "<query> KELİMESİNİN GEÇTİĞİ AYETLER", or KELİMELERİNİN for several words.
[[nodiscard]] std::string DetailedSearchHeader(const FoldedSearch& search);

} // namespace velmira
