// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/foldedsearch.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "core/datafile.h"
#include "core/lookups.h"
#include "core/paths.h"
#include "core/strings.h"

namespace velmira {
namespace {

// Windows-1254: \xFD dotless i, \xFE s with cedilla, \xF0 g with breve, \xE7 c
// with cedilla, \xF6 o and \xFC u with diaeresis, \xE2 \xEE \xFB a, i and u
// with a circumflex.
constexpr std::string_view kTurkishLetters = "\xFD\xFE\xF0\xE7\xF6\xFC\xE2\xEE\xFB";
// Paired with kTurkishLetters by position, so both strings must keep the same length and order:
// \xFE at index 1 gives the 's' at index 1.
constexpr std::string_view kPlainLetters = "isgcouaiu";

using ByteTable = std::array<unsigned char, 256>;

// TurkishFold runs first and its result is what gets looked up, so kTurkishLetters needs only the
// forms that TurkishFold returns. With exactLetters that second step is left out.
ByteTable MakeFoldTable(bool exactLetters)
{
    ByteTable table{};
    for (int c = 0; c < 256; ++c) {
        char folded = TurkishFold(static_cast<char>(c));
        if (!exactLetters) {
            if (const auto at = kTurkishLetters.find(folded); at != std::string_view::npos)
                folded = kPlainLetters[at];
        }
        table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(folded);
    }
    return table;
}

const ByteTable kFolded = MakeFoldTable(false);
const ByteTable kExact = MakeFoldTable(true);

const ByteTable& FoldTableFor(bool exactLetters)
{
    return exactLetters ? kExact : kFolded;
}

constexpr std::array<bool, 256> MakeWordBytes()
{
    std::array<bool, 256> word{};
    for (int c = '0'; c <= '9'; ++c)
        word[static_cast<std::size_t>(c)] = true;
    // Both cases are set in one pass, as a small letter lies 0x20 above its capital: 'A' is 0x41
    // and 'a' is 0x61.
    for (int c = 'A'; c <= 'Z'; ++c)
        word[static_cast<std::size_t>(c)] = word[static_cast<std::size_t>(c + 0x20)] = true;
    // Latin-1's letters from 0xC0 on but the two signs of multiplication and
    // division; below them the code page's few letters (f with hook, S and s
    // with caron, OE and oe, Y with diaeresis, the ordinals, micro).
    for (int c = 0xC0; c <= 0xFF; ++c)
        word[static_cast<std::size_t>(c)] = c != 0xD7 && c != 0xF7;
    for (const int c : {0x83, 0x8A, 0x8C, 0x9A, 0x9C, 0x9F, 0xAA, 0xB5, 0xBA})
        word[static_cast<std::size_t>(c)] = true;
    return word;
}

constexpr std::array<bool, 256> kWordBytes = MakeWordBytes();

// The folded bytes of the translation, most frequent first: the prefilter
// looks for the rarest byte of the query.
constexpr std::string_view kByFrequency = " aeinrlkdmyutsbozgchvp.,fj";

// A higher result means a rarer byte: a blank gives 0, 'a' gives 1, and a byte that is not in the
// list gives 26, the list's length, so it counts as rarer than the listed ones.
std::size_t Rarity(char c)
{
    const auto at = kByFrequency.find(c);
    return at == std::string_view::npos ? kByFrequency.size() : at;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A word or a phrase folded, apostrophes left out, blanks run together.
std::string FoldTerm(std::string_view term, bool exactLetters)
{
    const ByteTable& fold = FoldTableFor(exactLetters);
    std::string folded;
    for (const char c : term) {
        if (IsApostrophe(c))
            continue;
        if (IsBlank(c)) {
            // While folded is empty a blank is dropped, which trims the start; later only the
            // first blank of a run is kept, and a tab becomes a space.
            if (!folded.empty() && folded.back() != ' ')
                folded.push_back(' ');
            continue;
        }
        folded.push_back(static_cast<char>(fold[static_cast<unsigned char>(c)]));
    }
    // Runs are already down to one blank, so a single pop trims the end.
    if (!folded.empty() && folded.back() == ' ')
        folded.pop_back();
    return folded;
}

// Blanks inside a phrase do not count towards the minimum length: "a b" has two letters.
std::size_t Letters(std::string_view folded)
{
    return static_cast<std::size_t>(std::count_if(folded.begin(), folded.end(), [](char c) { return c != ' '; }));
}

// Windows-1254: \xFD dotless i, \xF0 g with breve, \xFE s with cedilla, \xF6 o
// with diaeresis, \xDD the dotted capital I.
constexpr std::string_view kEmptyMessage = "Aranacak kelimeyi yaz\xFDn\xFDz!";
constexpr std::string_view kBadRangeMessage =
    "Sure aral\xFD\xF0\xFD 1 ile 114 aras\xFDnda olmal\xFD, \xF6rne\xF0in 2-5!";
constexpr std::string_view kOpenQuoteMessage = "T\xFDrnak i\xFE"
                                               "areti kapanmam\xFD\xFE!";
constexpr std::string_view kOneWordSuffix = " KEL\xDDMES\xDDN\xDDN GE\xC7T\xDD\xD0\xDD AYETLER";
constexpr std::string_view kWordsSuffix = " KEL\xDDMELER\xDDN\xDDN GE\xC7T\xDD\xD0\xDD AYETLER";

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The number must fill the whole trimmed text, so "2x" fails. The parameter number may have been
// written even when the result is false, so it must not be used then.
bool SuraNumber(std::string_view text, int& number)
{
    text = Trimmed(text);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && number >= 1
           && number <= SuraNames::kCount;
}

} // namespace

std::string_view QueryProblemMessage(QueryProblem problem)
{
    switch (problem) {
    case QueryProblem::Empty:
        return kEmptyMessage;
    case QueryProblem::TooShort:
        return kTooShortMessage;
    case QueryProblem::BadRange:
        return kBadRangeMessage;
    case QueryProblem::OpenQuote:
        // Leaves the switch for the last return, so that every path yields a message.
        break;
    }
    return kOpenQuoteMessage;
}

std::variant<SuraRange, QueryProblem> ParseSuraRange(std::string_view text)
{
    text = Trimmed(text);
    if (text.empty())
        return SuraRange{};
    const auto dash = text.find('-');
    SuraRange range;
    // Without a dash, dash is npos and substr takes the whole text.
    if (!SuraNumber(text.substr(0, dash), range.first))
        return QueryProblem::BadRange;
    // A single number stands for a range of one sura: "5" gives 5 to 5.
    range.last = range.first;
    // A dash needs a number on both sides, so "2-" and "-5" are refused; "2-5-7" is too, because
    // "5-7" is not one number.
    if (dash != std::string_view::npos && !SuraNumber(text.substr(dash + 1), range.last))
        return QueryProblem::BadRange;
    if (range.last < range.first)
        return QueryProblem::BadRange;
    return range;
}

// The cast to unsigned char matters: where char is signed, bytes from 0x80 on would give a
// negative index.
char SearchFold(char c, bool exactLetters)
{
    return static_cast<char>(FoldTableFor(exactLetters)[static_cast<unsigned char>(c)]);
}

bool IsApostrophe(char c)
{
    // ', `, the typographic single quotes and the acute accent.
    return c == '\'' || c == '`' || c == '\x91' || c == '\x92' || c == '\xB4';
}

bool IsWordByte(char c)
{
    return kWordBytes[static_cast<unsigned char>(c)];
}

// Works in three steps: cut the text into words and quoted phrases, fold each and drop the empty
// ones, then pick each term's key byte for the memchr search. The terms are put in search order at
// the end, so they need not stand in the order typed.
std::variant<FoldedSearch, QueryProblem> FoldedSearch::Compile(const SearchQuery& query)
{
    const SuraRange& range = query.suras;
    // A query can be filled in without ParseSuraRange, so its range is checked here as well.
    if (range.first < 1 || range.last > SuraNames::kCount || range.last < range.first)
        return QueryProblem::BadRange;
    FoldedSearch search;
    search.query_ = query;
    std::vector<std::string> terms;
    std::string_view rest = query.text;
    while (!rest.empty()) {
        const char c = rest.front();
        if (IsBlank(c)) {
            rest.remove_prefix(1);
            continue;
        }
        std::string_view term;
        if (c == '"') {
            const auto close = rest.find('"', 1);
            if (close == std::string_view::npos)
                return QueryProblem::OpenQuote;
            // For "c d" in quotes the closing quote is at index 4, and substr(1, 3) takes the
            // three bytes between the quotes.
            term = rest.substr(1, close - 1);
            rest.remove_prefix(close + 1);
        } else {
            // A quote ends a word even without a blank before it, so ab"c d" gives the terms ab
            // and c d. The min turns npos into the length of the rest when the word is the last
            // one.
            const auto end = std::min(rest.find_first_of(" \t\""), rest.size());
            term = rest.substr(0, end);
            rest.remove_prefix(end);
        }
        std::string folded = FoldTerm(term, query.exactLetters);
        // A term of apostrophes alone, or an empty pair of quotes, folds to nothing. It must not
        // be kept: the key byte is read from folded without a length check.
        if (!folded.empty())
            terms.push_back(std::move(folded));
    }
    if (terms.empty())
        return QueryProblem::Empty;
    if (std::none_of(terms.begin(), terms.end(), [](const std::string& term) {
            return Letters(term) >= static_cast<std::size_t>(kMinSearchLength);
        }))
        return QueryProblem::TooShort;

    const ByteTable& fold = FoldTableFor(query.exactLetters);
    for (std::string& folded : terms) {
        Term term;
        term.folded = std::move(folded);
        // Only a strictly rarer byte replaces the key, so the leftmost wins a tie. In "kuran" the
        // ranks are 7, 11, 5, 1 and 4, which makes key 1, the 'u'.
        for (std::size_t i = 1; i < term.folded.size(); ++i) {
            if (Rarity(term.folded[i]) > Rarity(term.folded[term.key]))
                term.key = i;
        }
        // Runs the fold table backwards: the text is not folded, so memchr has to look for each
        // raw byte that folds to the key.
        for (int b = 0; b < 256; ++b) {
            if (fold[static_cast<std::size_t>(b)] == static_cast<unsigned char>(term.folded[term.key]))
                term.keyBytes.push_back(static_cast<char>(b));
        }
        search.terms_.push_back(std::move(term));
    }
    // A line without the term of the rarest byte is left at once.
    std::stable_sort(search.terms_.begin(), search.terms_.end(),
                     [](const Term& a, const Term& b) { return Rarity(a.folded[a.key]) > Rarity(b.folded[b.key]); });
    return search;
}

std::vector<std::string> FoldedSearch::Terms() const
{
    std::vector<std::string> folded;
    for (const Term& term : terms_)
        folded.push_back(term.folded);
    return folded;
}

// The byte at the given place must already fold to the term's key byte; it is not compared again.
// With "kuran" and its key 'u', the line "Kur'an" is entered at 1, walked back to 0 and on to 6,
// so the span is {0, 6} with the apostrophe inside. span is written only on success.
bool FoldedSearch::MatchAt(const Term& term, std::string_view line, std::size_t at, TextSpan& span) const
{
    const ByteTable& fold = FoldTableFor(query_.exactLetters);
    const auto folds = [&](char c, char to) {
        return fold[static_cast<unsigned char>(c)] == static_cast<unsigned char>(to);
    };
    // Back from the key byte to the term's start, then on to its end;
    // apostrophes inside are passed over as the folded text leaves them out.
    std::size_t begin = at;
    for (std::size_t i = term.key; i > 0;) {
        // The line begins before the term's first byte was reached.
        if (begin == 0)
            return false;
        const char c = line[begin - 1];
        if (!IsApostrophe(c)) {
            if (!folds(c, term.folded[i - 1]))
                return false;
            // The term's index moves only on a compared byte, while begin moves over apostrophes
            // too. The loop ends at the term's first byte, so apostrophes in front of it stay
            // outside the span.
            --i;
        }
        --begin;
    }
    std::size_t end = at + 1;
    for (std::size_t j = term.key + 1; j < term.folded.size();) {
        if (end == line.size())
            return false;
        const char c = line[end];
        if (!IsApostrophe(c)) {
            if (!folds(c, term.folded[j]))
                return false;
            ++j;
        }
        ++end;
    }
    // The forward loop likewise stops at the last byte: "allah" in "Allah'ın" gives {0, 5}, which
    // lets InPlace see the apostrophe that follows.
    span = {begin, end};
    return true;
}

bool FoldedSearch::InPlace(std::string_view line, const TextSpan& span) const
{
    if (query_.place == MatchPlace::Anywhere)
        return true;
    // The byte before, apostrophes passed over: Allah'ın holds no word "ın".
    std::size_t before = span.begin;
    while (before > 0 && IsApostrophe(line[before - 1]))
        --before;
    if (before > 0 && IsWordByte(line[before - 1]))
        return false;
    if (query_.place == MatchPlace::WordStart)
        return true;
    // WholeWord alone gets this far. An apostrophe after the match ends the word, whereas those
    // before it were passed over.
    return span.end == line.size() || IsApostrophe(line[span.end]) || !IsWordByte(line[span.end]);
}

// Merges the places of several raw bytes into one walk from left to right: next[k] holds the
// nearest place of keyBytes[k] not yet tried, or null when there are no more. The spans are
// appended, so those of earlier terms stay in the vector.
bool FoldedSearch::FindTerm(const Term& term, std::string_view line, std::vector<TextSpan>& spans) const
{
    // The key bytes in the line, in order, each kind found by memchr.
    constexpr std::size_t kMaxKeyBytes = 8;
    const char* next[kMaxKeyBytes] = {};
    // Keeps the loops inside next, whatever the length of keyBytes.
    const std::size_t kinds = std::min(term.keyBytes.size(), kMaxKeyBytes);
    const char* const data = line.data();
    const char* const last = data + line.size();
    for (std::size_t k = 0; k < kinds; ++k)
        next[k] = static_cast<const char*>(std::memchr(data, term.keyBytes[k], line.size()));
    bool found = false;
    std::size_t taken = 0; // where the last match ended: matches do not overlap
    for (;;) {
        const char* at = nullptr;
        std::size_t which = 0;
        // The lowest pending place is tried first; taken relies on this order.
        for (std::size_t k = 0; k < kinds; ++k) {
            if (next[k] && (!at || next[k] < at)) {
                at = next[k];
                which = k;
            }
        }
        if (!at)
            return found;
        TextSpan span;
        // MatchAt walks back from the key and can reach into the match before. For "aa" in "aaa"
        // the first span is {0, 2}, and the one that begins at 1 is refused. A match that InPlace
        // refuses leaves taken alone, so it blocks no later one.
        if (MatchAt(term, line, static_cast<std::size_t>(at - data), span) && span.begin >= taken
            && InPlace(line, span)) {
            spans.push_back(span);
            taken = span.end;
            found = true;
        }
        // Only the kind just tried moves on, since the others still point further along the line.
        // At the last byte nothing is left to search.
        next[which] = at + 1 == last ? nullptr
                                     : static_cast<const char*>(std::memchr(at + 1, term.keyBytes[which],
                                                                            static_cast<std::size_t>(last - at - 1)));
    }
}

bool FoldedSearch::Match(std::string_view line, std::vector<TextSpan>& spans) const
{
    spans.clear();
    // An empty view may have a null data pointer, which memchr must not be given.
    if (line.empty())
        return false;
    for (const Term& term : terms_) {
        if (!FindTerm(term, line, spans)) {
            // Terms found before this one have already added their spans, so a failed match has to
            // empty the vector again.
            spans.clear();
            return false;
        }
    }
    // Each term's spans are in order, but they follow one another term by term, so the whole has
    // to be sorted.
    SortAndMergeSpans(spans);
    return true;
}

// Works in place: the first kept entries are the result so far, and kept never passes the entry
// being read, so no unread span is overwritten.
void SortAndMergeSpans(std::vector<TextSpan>& spans)
{
    std::sort(spans.begin(), spans.end(), [](const TextSpan& a, const TextSpan& b) { return a.begin < b.begin; });
    std::size_t kept = 0;
    for (const TextSpan& span : spans) {
        // Sorting by begin means that only the last kept span can overlap the new one. {0, 5} and
        // {0, 7} become {0, 7}, while {0, 3} and {3, 5} only touch and stay two.
        if (kept > 0 && span.begin < spans[kept - 1].end)
            spans[kept - 1].end = std::max(spans[kept - 1].end, span.end);
        else
            spans[kept++] = span;
    }
    spans.resize(kept);
}

// One DataFile and one span vector serve all the files. When a file fails, the Failure passes
// through to the caller, after onVerse has already run for the verses found until then.
int SearchSuraFiles(const FoldedSearch& search, const std::function<void(const VerseMatch&)>& onVerse)
{
    int verses = 0;
    DataFile file;
    std::vector<TextSpan> spans;
    const SuraRange range = search.Query().suras;
    for (int n = range.first; n <= range.last; ++n) {
        file.Open(SuraFilePath(NumberToText(n)));
        int k = 0;
        while (!file.AtEnd()) {
            // Counted before the note check: a verse's number is its line's number in the file, so
            // skipped lines count as well.
            ++k;
            const std::string_view line = file.NextLineView();
            if (IsOwnNote(line) || !search.Match(line, spans))
                continue;
            ++verses;
            // The text is a view that the next operation on the file ends, and spans is refilled
            // for the next line. onVerse must copy whatever it wants to keep.
            onVerse(VerseMatch{n, k, line, spans});
        }
        file.Finish();
    }
    return verses;
}

bool ListDetailedSearch(ReaderState& state, const FoldedSearch& search, ResultPane& pane)
{
    // Both lines live outside the callback, so their strings can reuse their storage from verse to
    // verse.
    ResultLine hit{{}, LineColour::Black};
    ResultLine reference{{}, LineColour::Blue};
    const int found = SearchSuraFiles(search, [&](const VerseMatch& match) {
        hit.text.assign(match.text);
        hit.verse = reference.verse = VerseId{match.sura, match.verse};
        pane.Append(hit);
        // The marks go to the pane's last line, so they must be set before the reference line is
        // appended.
        for (const TextSpan& span : match.spans)
            pane.MarkLastLine(span.begin, span.end);
        // assign drops the reference of the verse before; push_back comes last because it returns
        // nothing to chain on.
        reference.text.assign("(")
            .append(state.suraNames[match.sura])
            .append("/")
            .append(NumberToText(match.verse))
            .push_back(')');
        pane.Append(reference);
        // Raised verse by verse and not reset here, so the count also covers the verses listed
        // before a file fails.
        ++state.verseCount;
    });
    return found > 0;
}

// The suffix goes by the number of folded terms, not of typed words: a single quoted phrase gets
// the one-word form. The text before it is the query as typed, quotes included, trimmed and passed
// through SearchLowerForm.
std::string DetailedSearchHeader(const FoldedSearch& search)
{
    return SearchLowerForm(Trimmed(search.Query().text))
        .append(search.Terms().size() == 1 ? kOneWordSuffix : kWordsSuffix);
}

} // namespace velmira
