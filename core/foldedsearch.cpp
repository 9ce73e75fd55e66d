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
constexpr std::string_view kPlainLetters = "isgcouaiu";

using ByteTable = std::array<unsigned char, 256>;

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
            if (!folded.empty() && folded.back() != ' ')
                folded.push_back(' ');
            continue;
        }
        folded.push_back(static_cast<char>(fold[static_cast<unsigned char>(c)]));
    }
    if (!folded.empty() && folded.back() == ' ')
        folded.pop_back();
    return folded;
}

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
    if (!SuraNumber(text.substr(0, dash), range.first))
        return QueryProblem::BadRange;
    range.last = range.first;
    if (dash != std::string_view::npos && !SuraNumber(text.substr(dash + 1), range.last))
        return QueryProblem::BadRange;
    if (range.last < range.first)
        return QueryProblem::BadRange;
    return range;
}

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

void FoldedLine::Fold(std::string_view line, bool exactLetters)
{
    const ByteTable& fold = FoldTableFor(exactLetters);
    text_.resize(line.size());
    dropped_.clear();
    std::size_t out = 0;
    for (const char c : line) {
        if (IsApostrophe(c)) {
            dropped_.push_back(static_cast<std::uint32_t>(out));
            continue;
        }
        text_[out++] = static_cast<char>(fold[static_cast<unsigned char>(c)]);
    }
    text_.resize(out);
}

std::size_t FoldedLine::LineOffset(std::size_t offset) const
{
    const auto before = std::upper_bound(dropped_.begin(), dropped_.end(), static_cast<std::uint32_t>(offset));
    return offset + static_cast<std::size_t>(before - dropped_.begin());
}

bool FoldedLine::ApostropheBefore(std::size_t offset) const
{
    return std::binary_search(dropped_.begin(), dropped_.end(), static_cast<std::uint32_t>(offset));
}

std::variant<FoldedSearch, QueryProblem> FoldedSearch::Compile(const SearchQuery& query)
{
    const SuraRange& range = query.suras;
    if (range.first < 1 || range.last > SuraNames::kCount || range.last < range.first)
        return QueryProblem::BadRange;
    FoldedSearch search;
    search.query_ = query;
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
            term = rest.substr(1, close - 1);
            rest.remove_prefix(close + 1);
        } else {
            const auto end = std::min(rest.find_first_of(" \t\""), rest.size());
            term = rest.substr(0, end);
            rest.remove_prefix(end);
        }
        std::string folded = FoldTerm(term, query.exactLetters);
        if (!folded.empty())
            search.terms_.push_back(std::move(folded));
    }
    if (search.terms_.empty())
        return QueryProblem::Empty;
    if (std::none_of(search.terms_.begin(), search.terms_.end(), [](const std::string& term) {
            return Letters(term) >= static_cast<std::size_t>(kMinSearchLength);
        }))
        return QueryProblem::TooShort;

    // Every term must stand in a line found, so one byte of any of them tells
    // the lines worth folding.
    char key = search.terms_.front().front();
    for (const std::string& term : search.terms_) {
        for (const char b : term) {
            if (b != ' ' && Rarity(b) > Rarity(key))
                key = b;
        }
    }
    const ByteTable& fold = FoldTableFor(query.exactLetters);
    for (int b = 0; b < 256; ++b) {
        if (fold[static_cast<std::size_t>(b)] == static_cast<unsigned char>(key))
            search.keyBytes_.push_back(static_cast<char>(b));
    }
    return search;
}

bool FoldedSearch::MayHold(std::string_view line) const
{
    return std::any_of(keyBytes_.begin(), keyBytes_.end(),
                       [&](char b) { return std::memchr(line.data(), b, line.size()) != nullptr; });
}

bool FoldedSearch::InPlace(const FoldedLine& folded, std::string_view text, std::size_t at, std::size_t size) const
{
    if (query_.place == MatchPlace::Anywhere)
        return true;
    if (at > 0 && IsWordByte(text[at - 1]))
        return false;
    if (query_.place == MatchPlace::WordStart)
        return true;
    const std::size_t end = at + size;
    return end == text.size() || !IsWordByte(text[end]) || folded.ApostropheBefore(end);
}

bool FoldedSearch::Match(std::string_view line, FoldedLine& folded, std::vector<TextSpan>& spans) const
{
    spans.clear();
    if (line.empty() || !MayHold(line))
        return false;
    folded.Fold(line, query_.exactLetters);
    const std::string_view text = folded.Text();
    for (const std::string& term : terms_) {
        bool found = false;
        for (std::size_t at = text.find(term); at != std::string_view::npos; at = text.find(term, at)) {
            if (!InPlace(folded, text, at, term.size())) {
                ++at;
                continue;
            }
            spans.push_back({folded.LineOffset(at), folded.LineOffset(at + term.size() - 1) + 1});
            found = true;
            at += term.size();
        }
        if (!found) {
            spans.clear();
            return false;
        }
    }
    std::sort(spans.begin(), spans.end(), [](const TextSpan& a, const TextSpan& b) { return a.begin < b.begin; });
    // Terms that overlap ("rahman" and "rahmet" never do; "allah" and
    // "allahin" do) are marked as one.
    std::size_t kept = 0;
    for (const TextSpan& span : spans) {
        if (kept > 0 && span.begin < spans[kept - 1].end)
            spans[kept - 1].end = std::max(spans[kept - 1].end, span.end);
        else
            spans[kept++] = span;
    }
    spans.resize(kept);
    return true;
}

int SearchSuraFiles(const FoldedSearch& search, const std::function<void(const VerseMatch&)>& onVerse)
{
    int verses = 0;
    DataFile file;
    FoldedLine folded;
    std::vector<TextSpan> spans;
    const SuraRange range = search.Query().suras;
    for (int n = range.first; n <= range.last; ++n) {
        file.Open(SuraFilePath(NumberToText(n)));
        int k = 0;
        while (!file.AtEnd()) {
            ++k;
            const std::string_view line = file.NextLineView();
            if (IsOwnNote(line) || !search.Match(line, folded, spans))
                continue;
            ++verses;
            onVerse(VerseMatch{n, k, line, spans});
        }
        file.Finish();
    }
    return verses;
}

bool ListDetailedSearch(ReaderState& state, const FoldedSearch& search, ResultPane& pane)
{
    ResultLine hit{{}, LineColour::Black};
    ResultLine reference{{}, LineColour::Blue};
    const int found = SearchSuraFiles(search, [&](const VerseMatch& match) {
        hit.text.assign(match.text);
        hit.verse = reference.verse = VerseId{match.sura, match.verse};
        pane.Append(hit);
        for (const TextSpan& span : match.spans)
            pane.MarkLastLine(span.begin, span.end);
        reference.text.assign("(")
            .append(state.suraNames[match.sura])
            .append("/")
            .append(NumberToText(match.verse))
            .push_back(')');
        pane.Append(reference);
        ++state.verseCount;
    });
    return found > 0;
}

std::string DetailedSearchHeader(const FoldedSearch& search)
{
    return SearchLowerForm(Trimmed(search.Query().text))
        .append(search.Terms().size() == 1 ? kOneWordSuffix : kWordsSuffix);
}

} // namespace velmira
