// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/arabicsearch.h"

#include <algorithm>

#include "core/arabictext.h"
#include "core/codepage1254.h"
#include "core/datafile.h"
#include "core/language.h"
#include "core/lookups.h"
#include "core/paths.h"
#include "core/strings.h"

namespace velmira {
namespace {

// Searches the Arabic verses for a query's words and phrases, and lists the Turkish line of each
// verse found. Compile splits the query into terms and folds them; Match folds a line by the same
// rules, so that spelling variants and vowel signs do not matter, and keeps byte offsets to mark
// the original text. SearchArabicFiles runs Match over the range of suras, and ListArabicSearch
// puts its hits into the pane. A change to the folding has to be made for terms and lines alike,
// or they stop meeting.
constexpr char32_t kAlef = 0x0627;
// The text writes alef with madda as a hamza on the line and an alef
// (ءَامَنُوا for آمَنُوا); both read as one alef.
constexpr char32_t kHamza = 0x0621;

// One code point of UTF-8 from at, which moves past it; a malformed byte
// stands for itself so that a damaged line still reads to its end.
char32_t NextCodePoint(std::string_view text, std::size_t& at)
{
    // The caller must keep at below text.size(), as the lead byte is read unchecked.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    // A stray continuation byte or a sequence cut off by the end of the text moves on by one byte,
    // so the loops that call this always advance.
    if (length == 0 || at + length > text.size()) {
        ++at;
        return lead;
    }
    // The shift leaves the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // For D8 A7 that gives 0x18, and with the next six bits 0x18 << 6 | 0x27 = 0x627, alef.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        // Only the lead byte is given up, so a good character that starts at this position is
        // still read by the next call.
        if ((next & 0xC0) != 0x80) {
            ++at;
            return lead;
        }
        c = (c << 6) | (next & 0x3F);
    }
    at += length;
    return c;
}

// The reverse of NextCodePoint for well-formed text: 0x627 has 0x18 above its low six bits and
// 0x27 in them, which gives the bytes D8 A7.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool IsBlank(char32_t c)
{
    // Besides space and tab, the no-break space and the thin space count as blanks.
    return c == ' ' || c == '\t' || c == 0xA0 || c == 0x2009;
}

// What ends a word besides a blank: ASCII punctuation and the Arabic comma,
// semicolon, question mark and full stop.
bool IsWordLetter(char32_t c)
{
    if (IsBlank(c))
        return false;
    // Setting bit 0x20 maps ASCII capitals onto small letters, so one range test serves both
    // cases.
    if (c < 0x80)
        return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    return c != 0x060C && c != 0x061B && c != 0x061F && c != 0x06D4;
}

// The query's term folded, its marks left out, blanks run together.
std::u32string FoldTerm(std::string_view term)
{
    // A term made only of marks or blanks comes out empty, and Compile then drops it.
    std::u32string folded;
    for (std::size_t at = 0; at < term.size();) {
        const char32_t c = NextCodePoint(term, at);
        if (IsIgnoredArabicMark(c))
            continue;
        if (IsBlank(c)) {
            if (!folded.empty() && folded.back() != ' ')
                folded.push_back(' ');
            continue;
        }
        // Marks were skipped above, so hamza, fatha, alef meets the hamza directly at the back of
        // the string and becomes a single alef.
        const char32_t letter = ArabicSearchFold(c);
        if (letter == kAlef && !folded.empty() && folded.back() == kHamza)
            folded.back() = kAlef;
        else
            folded.push_back(letter);
    }
    if (!folded.empty() && folded.back() == ' ')
        folded.pop_back();
    return folded;
}

// Blanks inside a phrase do not help it reach the minimum length: two single letters with a blank
// between them count as 2.
std::size_t LetterCount(const std::u32string& folded)
{
    return static_cast<std::size_t>(std::count_if(folded.begin(), folded.end(), [](char32_t c) { return c != ' '; }));
}

} // namespace

bool HasArabicScript(std::string_view utf8)
{
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, at);
        // The Arabic block, Arabic Extended-A and the two blocks of presentation forms.
        if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF)
            || (c >= 0xFE70 && c <= 0xFEFF))
            return true;
    }
    return false;
}

bool IsIgnoredArabicMark(char32_t c)
{
    // Vowel signs and other combining marks, Quranic annotation signs, the superscript alef, the
    // open tanween forms and the tatweel. A combining hamza falls in the first range, so alef
    // followed by one reads as plain alef, just as the precomposed letter does after folding.
    return (c >= 0x064B && c <= 0x065F) || (c >= 0x06D6 && c <= 0x06ED) || c == 0x0670 || (c >= 0x08F0 && c <= 0x08F2)
           || c == 0x0640;
}

// Only forms of alef are folded; hamza on waw or yeh stays a letter of its own.
char32_t ArabicSearchFold(char32_t c)
{
    switch (c) {
    case 0x0622: // alef with madda above
    case 0x0623: // alef with hamza above
    case 0x0625: // alef with hamza below
    case 0x0671: // alef wasla
        return 0x0627;
    default:
        return c;
    }
}

std::string NoArabicTextMessage()
{
    return DataTextOfUtf8(
        WindowText("A query in Arabic letters cannot be searched for: the data folder holds no Arabic text "
                   "(cgi-bin/arapca). Build the data set again with velmira-data."));
}

std::variant<ArabicSearch, QueryProblem> ArabicSearch::Compile(const SearchQuery& query)
{
    const SuraRange& range = query.suras;
    // These bounds decide which files SearchArabicFiles reads, so a bad range is refused even
    // before the text is looked at.
    if (range.first < 1 || range.last > SuraNames::kCount || range.last < range.first)
        return QueryProblem::BadRange;
    ArabicSearch search;
    search.query_ = query;
    std::string_view rest = query.text;
    while (!rest.empty()) {
        const char c = rest.front();
        if (c == ' ' || c == '\t') {
            rest.remove_prefix(1);
            continue;
        }
        std::string_view term;
        if (c == '"') {
            // The search starts behind the opening quote. For "ab" with its quotes, close is 3 and
            // the term takes close - 1 = 2 bytes.
            const auto close = rest.find('"', 1);
            if (close == std::string_view::npos)
                return QueryProblem::OpenQuote;
            term = rest.substr(1, close - 1);
            rest.remove_prefix(close + 1);
        } else {
            // A quote also ends a bare word, so ab"cd" gives the terms ab and cd. The first
            // character is no separator here, so the term has at least one byte and the loop moves
            // on.
            const auto end = std::min(rest.find_first_of(" \t\""), rest.size());
            term = rest.substr(0, end);
            rest.remove_prefix(end);
        }
        std::u32string folded = FoldTerm(term);
        if (!folded.empty())
            search.terms_.push_back(std::move(folded));
    }
    if (search.terms_.empty())
        return QueryProblem::Empty;
    // One term of sufficient length is enough; shorter ones beside it are kept and must match too.
    if (std::none_of(search.terms_.begin(), search.terms_.end(), [](const std::u32string& term) {
            return LetterCount(term) >= static_cast<std::size_t>(kMinSearchLength);
        }))
        return QueryProblem::TooShort;
    // The longest term first: it rules the most lines out.
    std::stable_sort(search.terms_.begin(), search.terms_.end(),
                     [](const std::u32string& a, const std::u32string& b) { return a.size() > b.size(); });
    return search;
}

// Gives the folded terms in search order, longest first, and not as they were typed.
std::vector<std::string> ArabicSearch::Terms() const
{
    std::vector<std::string> terms;
    for (const std::u32string& term : terms_) {
        std::string utf8;
        for (const char32_t c : term)
            AppendUtf8(utf8, c);
        terms.push_back(std::move(utf8));
    }
    return terms;
}

// Appends a span for each place where the term stands in the line. The term must not be empty,
// which Compile ensures; a term longer than the line ends the loop at once, as the sum in its
// condition cannot wrap the way a subtraction could.
bool ArabicSearch::FindTerm(const std::u32string& term, const std::vector<Letter>& letters,
                            std::vector<TextSpan>& spans) const
{
    bool found = false;
    const std::size_t count = letters.size();
    for (std::size_t i = 0; i + term.size() <= count;) {
        if (letters[i].folded != term.front()
            || !std::equal(term.begin(), term.end(), letters.begin() + static_cast<std::ptrdiff_t>(i),
                           [](char32_t t, const Letter& l) { return t == l.folded; })) {
            ++i;
            continue;
        }
        const std::size_t last = i + term.size() - 1;
        const bool startsWord = i == 0 || !IsWordLetter(letters[i - 1].folded);
        const bool endsWord = last + 1 == count || !IsWordLetter(letters[last + 1].folded);
        // WordStart needs only the left edge free; the remaining choice needs both edges free.
        const bool inPlace =
            query_.place == MatchPlace::Anywhere || (startsWord && (query_.place == MatchPlace::WordStart || endsWord));
        if (!inPlace) {
            // A hit in the wrong place moves on by one letter, so that an occurrence overlapping
            // it is still tried.
            ++i;
            continue;
        }
        spans.push_back({letters[i].begin, letters[last].end});
        found = true;
        // Continuing behind the hit keeps one term's spans from overlapping each other.
        i = last + 1;
    }
    return found;
}

// Every term has to occur, in any order, for the line to match. letters_ is a buffer reused
// between calls although the method is const, so one object must not match on two threads at once.
bool ArabicSearch::Match(std::string_view line, std::vector<TextSpan>& spans) const
{
    spans.clear();
    if (line.empty())
        return false;
    // The line's letters with the marks left out; a mark's bytes go to the
    // letter before it, so that a mark is highlighted with its letter.
    letters_.clear();
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t begin = at;
        const char32_t c = NextCodePoint(line, at);
        if (IsIgnoredArabicMark(c)) {
            // A mark after a blank or punctuation belongs to no letter and is left out of the
            // spans.
            if (!letters_.empty() && IsWordLetter(letters_.back().folded))
                letters_.back().end = at;
            continue;
        }
        // All blanks become the same character, which the removal of repeated blanks below relies
        // on.
        const char32_t letter = IsBlank(c) ? U' ' : ArabicSearchFold(c);
        // Hamza, fatha and alef of two bytes each start as a hamza at 0 to 2, grow to 4 with the
        // mark and end as one alef at 0 to 6, so the highlight covers all three.
        if (letter == kAlef && !letters_.empty() && letters_.back().folded == kHamza) {
            letters_.back().folded = kAlef;
            letters_.back().end = at;
            continue;
        }
        letters_.push_back({letter, begin, at});
    }
    // Blanks run together, as in the query's phrases.
    letters_.erase(std::unique(letters_.begin(), letters_.end(),
                               [](const Letter& a, const Letter& b) { return a.folded == ' ' && b.folded == ' '; }),
                   letters_.end());
    for (const std::u32string& term : terms_) {
        if (!FindTerm(term, letters_, spans)) {
            spans.clear();
            return false;
        }
    }
    // Spans were added term by term, so they can be out of order, and those of different terms can
    // overlap.
    SortAndMergeSpans(spans);
    return true;
}

int SearchArabicFiles(const ArabicSearch& search, const std::function<void(const VerseMatch&)>& onVerse)
{
    int verses = 0;
    std::vector<TextSpan> spans;
    const SuraRange range = search.Query().suras;
    for (int n = range.first; n <= range.last; ++n) {
        const std::vector<std::string> lines = ReadArabicLines(n);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (!search.Match(lines[k], spans))
                continue;
            ++verses;
            // The verse number is the line's position counted from 1, so a line that does not
            // match still takes its number.
            onVerse(VerseMatch{n, static_cast<int>(k + 1), lines[k], spans});
        }
    }
    return verses;
}

bool ListArabicSearch(ReaderState& state, const ArabicSearch& search, ResultPane& pane)
{
    ResultLine hit{{}, LineColour::Black};
    ResultLine reference{{}, LineColour::Blue};
    int turkishSura = 0;
    std::vector<std::string> turkish;
    const int found = SearchArabicFiles(search, [&](const VerseMatch& match) {
        // Matches come sura by sura, so one file's lines are held at a time and a sura without a
        // match is not opened. The starting 0 equals no valid sura.
        if (match.sura != turkishSura) {
            turkish.clear();
            DataFile file;
            file.Open(SuraFilePath(NumberToText(match.sura)));
            while (!file.AtEnd())
                turkish.push_back(file.NextLine());
            file.Finish();
            turkishSura = match.sura;
        }
        const auto k = static_cast<std::size_t>(match.verse);
        // Both texts are paired by line number; where the Turkish file is shorter, the hit gets an
        // empty line.
        hit.text = k <= turkish.size() ? turkish[k - 1] : std::string();
        hit.verse = reference.verse = VerseId{match.sura, match.verse};
        pane.Append(hit);
        // The marks go to the pane's last line, so they must be set before the reference is
        // appended. Their offsets count bytes of the Arabic line.
        for (const TextSpan& span : match.spans)
            pane.MarkLastLineArabic(span.begin, span.end);
        reference.text.assign("(")
            .append(state.suraNames[match.sura])
            .append("/")
            .append(NumberToText(match.verse))
            .push_back(')');
        pane.Append(reference);
        // Adds to the count without resetting it; the caller sets it to zero first.
        ++state.verseCount;
    });
    return found > 0;
}

std::string DataTextOfUtf8(std::string_view utf8)
{
    std::string data;
    // Each code point becomes one byte, with a question mark where the code page has none.
    for (std::size_t at = 0; at < utf8.size();)
        data.push_back(ByteOfCodePoint(NextCodePoint(utf8, at)).value_or('?'));
    return data;
}

std::string ArabicSearchHeader(const ArabicSearch& search)
{
    // A quoted phrase is one term, so it takes the singular however many words it holds.
    return DataTextOfUtf8(search.Terms().size() == 1 ? WindowText("VERSES WITH THE ARABIC WORD")
                                                     : WindowText("VERSES WITH THE ARABIC WORDS"));
}

} // namespace velmira
