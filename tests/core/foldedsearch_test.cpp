// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The detailed search: what a query finds in a line and where, what it
// refuses and why, and how it reads a small data folder. Texts are
// Windows-1254: \xDE \xFE S and s with cedilla, \xFD dotless i, \xDD dotted
// capital I, \xFC u with diaeresis, \xF0 g with breve.

#include <string>
#include <variant>
#include <vector>

#include "core/foldedsearch.h"
#include "core/lookups.h"
#include "core/paths.h"
#include "rowname.h"
#include "testsupport.h"

namespace velmira::test {
namespace {

// Compiles the query and matches it against one line. If the query is refused, the test is marked
// as failed, the spans are empty and *matched keeps the value the caller gave it. matched may be
// null.
std::vector<TextSpan> SpansOf(const SearchQuery& query, std::string_view line, bool* matched = nullptr)
{
    const auto compiled = FoldedSearch::Compile(query);
    // An ASSERT cannot stand here, as it returns without a value and this function has one to
    // return. The check is therefore repeated below, before std::get would throw on the refused
    // query.
    EXPECT_TRUE(std::holds_alternative<FoldedSearch>(compiled));
    if (!std::holds_alternative<FoldedSearch>(compiled))
        return {};
    std::vector<TextSpan> spans;
    const bool found = std::get<FoldedSearch>(compiled).Match(line, spans);
    if (matched)
        *matched = found;
    return spans;
}

struct MatchRow {
    const char* name;
    const char* query;
    MatchPlace place;
    bool exact;
    const char* line;
    // Byte offsets into the line as it is written, before folding: the first byte is counted in
    // and the end is not, so {0, 6} covers bytes 0 to 5.
    std::vector<TextSpan> spans; // empty: the line is not found
};

class FoldedMatch : public testing::TestWithParam<MatchRow> {};

TEST_P(FoldedMatch, FindsTheSpansOfEveryTerm)
{
    const MatchRow& row = GetParam();
    bool matched = false;
    const auto spans = SpansOf({row.query, row.place, row.exact, {}}, row.line, &matched);
    // The return value is checked apart from the spans, because a search could report a match
    // without marking it, or leave marks behind for a line it rejects.
    EXPECT_EQ(matched, !row.spans.empty());
    EXPECT_EQ(spans, row.spans);
}

constexpr auto kStart = MatchPlace::WordStart;
constexpr auto kAnywhere = MatchPlace::Anywhere;
constexpr auto kWhole = MatchPlace::WholeWord;

// Offsets count the apostrophes that matching skips: "allahin" covers the eight bytes of
// "Allah'\xFDn", so its span is {0, 8}. An apostrophe ends a whole word but does not begin a new
// one, so "dir" is not found in "Rahim'dir". Matches of one term do not overlap: seven letters a
// hold "aaa" at 0 and 3, and the one left over is too short. Spans of different terms that overlap
// are joined, so {0, 5} and {0, 8} become {0, 8}.
const MatchRow kMatchRows[] = {
    {"TurkishLettersFold",
     "seytan",
     kStart,
     false,
     "\xDE"
     "eytan\xFDn ad\xFDmlar\xFD",
     {{0, 6}}},
    {"PlainCapitalIFindsDottedAndDotless", "ALLAH'IN", kStart, false, "Allah'\xFDn ad\xFDyla", {{0, 8}}},
    {"ApostropheOfTheTextSkipped", "allahin", kStart, false, "Rahim olan Allah'\xFDn", {{11, 19}}},
    {"ApostropheOfTheQuerySkipped", "Kur'an", kStart, false, "Bu Kuran'd\xFDr", {{3, 8}}},
    {"WordStartNotInsideAWord", "isa", kStart, false, "bir misal ve misafir", {}},
    {"WordStartFindsEveryForm", "isa", kStart, false, "\xDDsa'ya ve isabet", {{0, 3}, {10, 13}}},
    {"FoldedWordNotInsideYumusak",
     "musa",
     kStart,
     false,
     "yumu\xFE"
     "ak s\xF6z",
     {}},
    {"AnywhereFindsInsideAWord",
     "musa",
     kAnywhere,
     false,
     "yumu\xFE"
     "ak s\xF6z",
     {{2, 6}}},
    {"WholeWordNotWithASuffix",
     "\xFE"
     "eytan",
     kWhole,
     false,
     "\xFE"
     "eytanlar ve \xFE"
     "eytan\xFDn",
     {}},
    {"WholeWordEndsAtAnApostrophe", "allah", kWhole, false, "Allah'\xFDn ve Allahlar", {{0, 5}}},
    {"WholeWordAtTheLineEnd", "rahim", kWhole, false, "Rahman ve Rahim", {{10, 15}}},
    {"ExactLettersKeepDotlessApart", "sabir", kStart, true, "sab\xFDr edin", {}},
    {"ExactLettersFoldCaseOnly", "sab\xFDr", kStart, true, "Sab\xFDr edin", {{0, 5}}},
    {"ExactLettersKeepSApart",
     "seytan",
     kStart,
     true,
     "\xDE"
     "eytan",
     {}},
    {"TwoWordsInAnyOrder", "rahim rahman", kStart, false, "Rahman ve Rahim", {{0, 6}, {10, 15}}},
    {"TwoWordsBothNeeded", "rahman melek", kStart, false, "Rahman ve Rahim", {}},
    {"PhraseFoundAsOne", "\"ve rahim\"", kStart, false, "Rahman ve Rahim", {{7, 15}}},
    {"PhraseKeepsItsOrder", "\"rahim ve\"", kStart, false, "Rahman ve Rahim", {}},
    {"PhraseBlanksRunTogether", "\"  rahman   ve \"", kStart, false, "O Rahman ve Rahim", {{2, 11}}},
    {"ShortWordBesideALongOne", "o rahman", kStart, false, "O Rahman", {{0, 1}, {2, 8}}},
    {"EveryMatchMarked", "allah", kStart, false, "Allah Allah'a", {{0, 5}, {6, 11}}},
    {"OverlappingTermsMarkedAsOne", "allah allahin", kStart, false, "Allah'\xFDn", {{0, 8}}},
    {"InnerApostropheInsideTheSpan", "kuran", kStart, false, "o Kur'an", {{2, 8}}},
    {"ApostropheBeforeTheWordLeftOut", "kuran", kStart, false, "'Kuran'", {{1, 6}}},
    {"MatchesDoNotOverlap", "aaa", kAnywhere, false, "aaaaaaa", {{0, 3}, {3, 6}}},
    {"KeyByteAtEitherEnd", "zaman", kStart, false, "o zaman", {{2, 7}}},
    {"CircumflexFolded", "rahim", kStart, false, "Rah\xEEm", {{0, 5}}},
    {"NoWordStartAfterAnApostrophe", "dir", kStart, false, "O Rahim'dir", {}},
};

INSTANTIATE_TEST_SUITE_P(Core, FoldedMatch, testing::ValuesIn(kMatchRows), RowName());

struct RefusedRow {
    const char* name;
    const char* query;
    // Left as {} in the rows about the words. The default range is accepted, so it cannot be the
    // cause of those refusals.
    SuraRange suras;
    const char* message;
};

class RefusedQuery : public testing::TestWithParam<RefusedRow> {};

TEST_P(RefusedQuery, SaysWhy)
{
    const RefusedRow& row = GetParam();
    // Compile checks the range as well as the words, so a SuraRange filled in without
    // ParseSuraRange is still held to 1 to 114.
    const auto compiled = FoldedSearch::Compile({row.query, MatchPlace::WordStart, false, row.suras});
    ASSERT_TRUE(std::holds_alternative<QueryProblem>(compiled));
    EXPECT_EQ(QueryProblemMessage(std::get<QueryProblem>(compiled)), row.message);
}

// Letters are counted without apostrophes, so "a'b" has two and is too short. The limit of three
// is refused when no word reaches it: "ve o" fails, while "o rahman" among the match rows is
// accepted. A query with nothing left after blanks, quotes and apostrophes counts as empty, not as
// too short.
const RefusedRow kRefusedRows[] = {
    {"Empty", "", {}, "Aranacak kelimeyi yaz\xFDn\xFDz!"},
    {"OnlyBlanks", "   ", {}, "Aranacak kelimeyi yaz\xFDn\xFDz!"},
    {"OnlyAnEmptyPhrase", "\"\"", {}, "Aranacak kelimeyi yaz\xFDn\xFDz!"},
    {"OnlyApostrophes", "''", {}, "Aranacak kelimeyi yaz\xFDn\xFDz!"},
    {"UnderThreeLetters", "ab", {}, "3 harften k\xFDsa kelime aratamazs\xFDn\xFDz!"},
    {"EveryWordUnderThreeLetters", "ve o", {}, "3 harften k\xFDsa kelime aratamazs\xFDn\xFDz!"},
    {"ApostropheIsNoLetter", "a'b", {}, "3 harften k\xFDsa kelime aratamazs\xFDn\xFDz!"},
    {"OpenQuote",
     "\"rahman ve",
     {},
     "T\xFDrnak i\xFE"
     "areti kapanmam\xFD\xFE!"},
    {"RangeFromZero", "rahman", {0, 3}, "Sure aral\xFD\xF0\xFD 1 ile 114 aras\xFDnda olmal\xFD, \xF6rne\xF0in 2-5!"},
    {"RangeBackwards", "rahman", {5, 2}, "Sure aral\xFD\xF0\xFD 1 ile 114 aras\xFDnda olmal\xFD, \xF6rne\xF0in 2-5!"},
    {"RangePastTheLastSura",
     "rahman",
     {1, 115},
     "Sure aral\xFD\xF0\xFD 1 ile 114 aras\xFDnda olmal\xFD, \xF6rne\xF0in 2-5!"},
};

INSTANTIATE_TEST_SUITE_P(Core, RefusedQuery, testing::ValuesIn(kRefusedRows), RowName());

struct RangeRow {
    const char* name;
    const char* text;
    SuraRange range;
};

class SuraRangeText : public testing::TestWithParam<RangeRow> {};

TEST_P(SuraRangeText, Reads)
{
    const auto parsed = ParseSuraRange(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<SuraRange>(parsed));
    // Both ends are compared, and both belong to the range: "36" gives {36, 36}, which is one
    // sura.
    EXPECT_EQ(std::get<SuraRange>(parsed), GetParam().range);
}

// No text at all means the whole book, 1 to 114. Blanks may stand around the numbers and the dash.
const RangeRow kRangeRows[] = {
    {"Nothing", "", {1, 114}},           {"Blanks", "  ", {1, 114}},  {"TwoSuras", "2-5", {2, 5}},
    {"BlanksAround", " 2 - 5 ", {2, 5}}, {"OneSura", "36", {36, 36}}, {"Whole", "1-114", {1, 114}},
};

INSTANTIATE_TEST_SUITE_P(Core, SuraRangeText, testing::ValuesIn(kRangeRows), RowName());

struct BadRangeRow {
    const char* name;
    const char* text;
};

class BadSuraRange : public testing::TestWithParam<BadRangeRow> {};

TEST_P(BadSuraRange, IsRefused)
{
    // Parsing refuses bad text itself, with the same message Compile gives for a range that is out
    // of bounds.
    const auto parsed = ParseSuraRange(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<QueryProblem>(parsed));
    EXPECT_EQ(QueryProblemMessage(std::get<QueryProblem>(parsed)),
              "Sure aral\xFD\xF0\xFD 1 ile 114 aras\xFDnda olmal\xFD, \xF6rne\xF0in 2-5!");
}

// A range left open is refused, not completed: "2-" does not mean 2 to 114. A part of the text
// that could be read does not save the rest, so "2-3-4" and "2.5" fail as well.
const BadRangeRow kBadRangeRows[] = {
    {"Zero", "0-3"},     {"Backwards", "5-2"}, {"PastTheEnd", "110-115"}, {"Letters", "a-b"},  {"OpenEnd", "2-"},
    {"OpenStart", "-3"}, {"Sign", "+2-5"},     {"TwoDashes", "2-3-4"},    {"Fraction", "2.5"},
};

INSTANTIATE_TEST_SUITE_P(Core, BadSuraRange, testing::ValuesIn(kBadRangeRows), RowName());

TEST(FoldedSearchTerms, AreFoldedWithTheRarestFirst)
{
    // The quotes make one term of two words, trimmed and with its inner blanks run together, while
    // the words outside the quotes are terms of their own. The order of typing is allahin, seytan
    // ve, kuran, so the expected list also shows that the terms are sorted.
    const auto search = std::get<FoldedSearch>(FoldedSearch::Compile({"Allah'\xFDn \"  \xDE"
                                                                      "eytan   ve \" Kur'an",
                                                                      kStart,
                                                                      false,
                                                                      {}}));
    // By their rarest bytes, v, h and u: a line without the rarest is left first.
    EXPECT_EQ(search.Terms(), (std::vector<std::string>{"seytan ve", "allahin", "kuran"}));
}

// A pane that keeps each line's marks beside it.
class MarkingPane : public RecordingPane {
public:
    // Runs parallel to the lines of the pane: marks[i] belongs to lines[i] and stays empty for a
    // line without marks.
    std::vector<std::vector<TextSpan>> marks;
    // Needs a line appended before it, since back() on an empty vector is undefined. DoAppend
    // provides the entry.
    void MarkLastLine(std::size_t begin, std::size_t end) override { marks.back().push_back({begin, end}); }

protected:
    void DoAppend(const ResultLine& line) override
    {
        // The base class records the line first, then an empty list of marks is added for it,
        // which keeps both vectors the same length.
        RecordingPane::DoAppend(line);
        marks.emplace_back();
    }
};

// Names AD1 to AD114; suras 1 and 2 only, so that reading a sura outside the
// range would fail with "File not found".
class DetailedSearchFiles : public DataFolderTest {
protected:
    void SetUp() override
    {
        std::string names;
        for (int n = 1; n <= 114; ++n)
            names += "AD" + std::to_string(n) + "\r\n";
        Write(kNamesFile, names);
        Write(SuraFilePath("1"), CrLf({"\xDE"
                                       "eytan",
                                       "(Meal notu: \xFE"
                                       "eytan burada ge\xE7mez)",
                                       "ve \xFE"
                                       "eytanlar"}));
        Write(SuraFilePath("2"), CrLf({"bir \xFE"
                                       "eytan",
                                       "yok"}));
        // Comes after the names file is written, as loading reads it. The names give the places
        // their text, such as AD1 in "(AD1/1)".
        state.suraNames.Load();
    }

    FoldedSearch Compiled(const char* text, SuraRange suras) const
    {
        // The tests pass queries that compile; std::get would throw std::bad_variant_access on a
        // refused one.
        return std::get<FoldedSearch>(FoldedSearch::Compile({text, MatchPlace::WordStart, false, suras}));
    }

    ReaderState state;
    MarkingPane pane;
};

TEST_F(DetailedSearchFiles, ListsVersesWithTheirPlacesAndMarksSkippingOurNotes)
{
    EXPECT_TRUE(ListDetailedSearch(state, Compiled("seytan", {1, 2}), pane));
    const std::vector<ResultLine> expected = {
        {"\xDE"
         "eytan",
         LineColour::Black,
         {1, 1}},
        {"(AD1/1)", LineColour::Blue, {1, 1}},
        // Our note is line 2: it counts as a verse's line, and is never searched.
        {"ve \xFE"
         "eytanlar",
         LineColour::Black,
         {1, 3}},
        {"(AD1/3)", LineColour::Blue, {1, 3}},
        {"bir \xFE"
         "eytan",
         LineColour::Black,
         {2, 1}},
        {"(AD2/1)", LineColour::Blue, {2, 1}},
    };
    EXPECT_EQ(pane.lines, expected);
    // One list for each line of the pane. The verses have their marks and the lines with the
    // places have none. In "ve \xFE" "eytanlar" the word begins after three bytes and has six,
    // hence {3, 9}.
    const std::vector<std::vector<TextSpan>> marks = {{{0, 6}}, {}, {{3, 9}}, {}, {{4, 10}}, {}};
    EXPECT_EQ(pane.marks, marks);
    // Counts the verses found, not the six lines shown: each verse adds its text and its place.
    EXPECT_EQ(state.verseCount, 3);
}

TEST_F(DetailedSearchFiles, ReadsOnlyTheRange)
{
    // The range {2, 2} must leave sura 1 out although it holds two matching verses.
    EXPECT_TRUE(ListDetailedSearch(state, Compiled("seytan", {2, 2}), pane));
    EXPECT_EQ(pane.Texts(), (std::vector<std::string>{"bir \xFE"
                                                      "eytan",
                                                      "(AD2/1)"}));
    // Sura 3 is not there: a range that reaches it fails as reading it does.
    EXPECT_EQ(FailureOf([&] { (void)ListDetailedSearch(state, Compiled("seytan", {2, 3}), pane); }), "File not found");
}

TEST_F(DetailedSearchFiles, FindsNothingInOurNotes)
{
    // "meal" occurs in the note of sura 1 and nowhere else. The search then returns false and the
    // pane stays empty, without even a line that says so.
    EXPECT_FALSE(ListDetailedSearch(state, Compiled("meal", {1, 2}), pane));
    EXPECT_TRUE(pane.lines.empty());
}

TEST(DetailedSearchHeader, NamesTheQueryAsTyped)
{
    // The header drops the blanks around the query and puts it in small letters, \xDE becoming
    // \xFE, but does not fold it: Terms would give "seytan" with a plain s.
    const auto one = std::get<FoldedSearch>(FoldedSearch::Compile({" \xDE"
                                                                   "eytan ",
                                                                   kStart,
                                                                   false,
                                                                   {}}));
    EXPECT_EQ(DetailedSearchHeader(one), "\xFE"
                                         "eytan KEL\xDDMES\xDDN\xDDN GE\xC7T\xDD\xD0\xDD AYETLER");
    // More than one word selects the plural form in the title, and the words stay in the order
    // they were typed instead of the order Terms sorts them into.
    const auto two = std::get<FoldedSearch>(FoldedSearch::Compile({"Musa Firavun", kStart, false, {}}));
    EXPECT_EQ(DetailedSearchHeader(two), "musa firavun KEL\xDDMELER\xDDN\xDDN GE\xC7T\xDD\xD0\xDD AYETLER");
}

} // namespace
} // namespace velmira::test
