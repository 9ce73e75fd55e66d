// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Listed verses per sura, and the marks the quick search leaves on its lines.

#include <map>
#include <utility>

#include "core/lookups.h"
#include "core/paths.h"
#include "core/readerstate.h"
#include "core/strings.h"
#include "core/suracounts.h"
#include "rowname.h"
#include "testsupport.h"

namespace velmira::test {
namespace {

// Checks how result lines are tallied per sura, how that tally is written as JSON, and which bytes
// of a listed verse the quick search marks. The first two parts need no files: rows of hand-made
// lines go through CountSuras, and the answer is compared with the row. The marking part runs
// SearchWord against a data folder and collects its marks in a pane that files them under the
// index of the line they belong to. Spans there are half-open byte offsets, so a mark is checked
// by cutting its bytes out of the line and folding them.
ResultLine VerseLine(int sura, int verse)
{
    return {"-metin", LineColour::Black, {sura, verse}};
}
// Carries the same verse id as the verse line above it, so a tally that counted lines instead of
// distinct verses would give 2 where the rows expect 1.
ResultLine ReferenceLine(int sura, int verse)
{
    return {"(AD)", LineColour::Blue, {sura, verse}};
}

struct CountCase {
    const char* name;
    std::vector<ResultLine> lines;
    std::map<int, int> counts;      // sura: listed verses, the rest 0
    std::map<int, int> firstVerses; // sura: lowest listed verse
    // The largest count held by a single sura, 0 when nothing is listed; counts of 3 and 1 give 3,
    // not their sum.
    int highest;
};

class SuraCountsOfLines : public ::testing::TestWithParam<CountCase> {};

TEST_P(SuraCountsOfLines, CountEachVerseOnceInItsSura)
{
    const auto& c = GetParam();
    const SuraCounts counts = CountSuras(c.lines);
    int total = 0;
    // Runs one step past both ends, so sura 0 and kSuraCount + 1 are asked for too and must answer
    // 0.
    for (int sura = 0; sura <= kSuraCount + 1; ++sura) {
        const auto expected = c.counts.find(sura);
        EXPECT_EQ(counts.Count(sura), expected == c.counts.end() ? 0 : expected->second) << "sura " << sura;
        const auto first = c.firstVerses.find(sura);
        EXPECT_EQ(counts.FirstVerse(sura), first == c.firstVerses.end() ? 0 : first->second) << "sura " << sura;
        if (expected != c.counts.end())
            total += expected->second;
    }
    EXPECT_EQ(counts.Total(), total);
    EXPECT_EQ(counts.Highest(), c.highest);
    // Compares with the size of the map, so a row may name only suras that have listed verses; an
    // entry with count 0 would break this check.
    EXPECT_EQ(counts.SurasListed(), static_cast<int>(c.counts.size()));
}

// In the row with mixed order, sura 2 lists 255, 3 and 40 and sura 114 lists 6: the counts are 3
// and 1, the total 4, the highest 3, and the first verse of sura 2 is 3 although 255 came first.
INSTANTIATE_TEST_SUITE_P(
    Core, SuraCountsOfLines,
    ::testing::Values(
        CountCase{"EmptyResult", {}, {}, {}, 0},
        CountCase{"HeadingsAndMessagesCountNowhere", {Plain("BAKARA SURES\xDD"), Black("bo\xFE")}, {}, {}, 0},
        CountCase{"VerseAndItsReferenceLineOnce", {VerseLine(2, 5), ReferenceLine(2, 5)}, {{2, 1}}, {{2, 5}}, 1},
        CountCase{"VerseListedTwiceByTwoKeysOnce",
                  {VerseLine(3, 7), ReferenceLine(3, 7), VerseLine(3, 7), ReferenceLine(3, 7)},
                  {{3, 1}},
                  {{3, 7}},
                  1},
        CountCase{"LowestVerseIsFirstWhateverTheOrder",
                  {VerseLine(2, 255), VerseLine(2, 3), VerseLine(114, 6), VerseLine(2, 40)},
                  {{2, 3}, {114, 1}},
                  {{2, 3}, {114, 6}},
                  3},
        CountCase{"FirstAndLastSura", {VerseLine(1, 1), VerseLine(114, 1)}, {{1, 1}, {114, 1}}, {{1, 1}, {114, 1}}, 1},
        CountCase{"SurasOutsideTheTextCountNowhere",
                  {VerseLine(115, 1), VerseLine(-1, 2), VerseLine(9, 1)},
                  {{9, 1}},
                  {{9, 1}},
                  1}),
    RowName());

struct JsonCase {
    const char* name;
    std::vector<ResultLine> lines;
    std::string json;
};

class SuraCountsAsJson : public ::testing::TestWithParam<JsonCase> {};

TEST_P(SuraCountsAsJson, ListTheSurasListedInOrder)
{
    EXPECT_EQ(SuraCountsJson(CountSuras(GetParam().lines)), GetParam().json);
}

// Keys must follow the sura number. Sorted as text, "114" would come before "2", which the last
// row would catch.
INSTANTIATE_TEST_SUITE_P(Core, SuraCountsAsJson,
                         ::testing::Values(JsonCase{"NoneIsAnEmptyObject", {Plain("ba\xFEl\xFDk")}, "{}"},
                                           JsonCase{"OneSura", {VerseLine(2, 1), VerseLine(2, 9)}, "{\"2\":2}"},
                                           JsonCase{"SuraOrderNotListOrder",
                                                    {VerseLine(114, 1), VerseLine(3, 4), VerseLine(2, 1)},
                                                    "{\"2\":1,\"3\":1,\"114\":1}"}),
                         RowName());

// ---- marks of the quick search ---------------------------------------------

// Records each line's marks beside the lines.
class MarkingPane : public RecordingPane {
public:
    std::map<std::size_t, std::vector<std::pair<std::size_t, std::size_t>>> marks; // by line index

    // Relies on the line having been added before its marks, since the key is the index of the
    // newest line. With no line yet, size() - 1 would wrap round to a huge index, hence the
    // assertion first.
    void MarkLastLine(std::size_t begin, std::size_t end) override
    {
        ASSERT_FALSE(lines.empty()) << "a mark before any line";
        marks[lines.size() - 1].emplace_back(begin, end);
    }
};

using Spans = std::vector<std::pair<std::size_t, std::size_t>>;

struct MarkCase {
    const char* name;
    std::string line;
    std::string input;
    Spans spans;
};

class QuickSearchMarks : public DataFolderTest, public ::testing::WithParamInterface<MarkCase> {
protected:
    // Gives every sura a name and a file with one blank line, so matches can come only from the
    // sura 5 file that the test writes afterwards. The names are loaded last because their file
    // must exist by then.
    void SetUp() override
    {
        DataFolderTest::SetUp();
        std::string names;
        for (int n = 1; n <= 114; ++n) {
            names += "AD" + std::to_string(n) + "\r\n";
            Write(SuraFilePath(std::to_string(n)), "\r\n");
        }
        Write(std::string(kNamesFile), names);
        state.suraNames.Load();
    }

    ReaderState state;
    MarkingPane pane;
};

TEST_P(QuickSearchMarks, MarkEveryMatchOfTheVerseLineOnly)
{
    const auto& c = GetParam();
    // Replaces the blank sura 5. Its first verse contains none of the queries, so just the second
    // one is listed.
    Write("cgi-bin/sureler/5.txt", "bo\xFE\r\n" + c.line + "\r\n");
    ASSERT_TRUE(SearchWord(state, SearchLowerForm(c.input), pane));
    ASSERT_EQ(pane.lines.size(), 2u);
    // The verse line holds the marks; its reference line none.
    EXPECT_EQ(pane.marks[0], c.spans);
    // Asks with count() because operator[] would create an empty entry and hide whether the
    // reference line was marked.
    EXPECT_EQ(pane.marks.count(1), 0u);
    const std::string folded = TurkishFolded(SearchLowerForm(c.input));
    for (const auto& [begin, end] : c.spans)
        EXPECT_EQ(TurkishFolded(std::string_view(c.line).substr(begin, end - begin)), folded);
}

// Ends are exclusive: in "bir deniz" the word covers bytes 4 to 8, giving {4, 9}. After a match
// the search goes on at its end, so five a's hold "aaa" once, with two left over, and six hold it
// twice.
INSTANTIATE_TEST_SUITE_P(
    Core, QuickSearchMarks,
    ::testing::Values(MarkCase{"OneMatch", "bir deniz", "deniz", {{4, 9}}},
                      MarkCase{"EveryMatchInOrder", "Deniz ve deniz, DEN\xDDZ", "deniz", {{0, 5}, {9, 14}, {16, 21}}},
                      MarkCase{"MatchesDoNotOverlap", "aaaaa", "aaa", {{0, 3}}},
                      MarkCase{"MatchesSideBySide", "aaaaaa", "aaa", {{0, 3}, {3, 6}}},
                      MarkCase{"InsideALongerWord", "denizalt\xFD ve denizci", "deniz", {{0, 5}, {13, 18}}},
                      MarkCase{"DottedCapitalByFolding", "\xDDnsan ve insan", "insan", {{0, 5}, {9, 14}}},
                      MarkCase{"AtTheLineEnd", "son s\xF6z", "s\xF6z", {{4, 7}}}),
    RowName());

TEST(QuickSearchMarksOnTheSmallFolder, EverySpanFoldsToTheQueryAndEveryMatchIsMarked)
{
    WorkingDirectory in(VELMIRA_SMALL_FIXTURE);
    ReaderState state;
    state.suraNames.Load();
    // \xFD\xFE\xFDk is "ışık", found as Işık and ışık; "surenin" on nearly every line.
    for (const char* query : {"deniz", "\xFD\xFE\xFDk", "insan", "surenin", "IRIN"}) {
        MarkingPane pane;
        ASSERT_TRUE(SearchWord(state, SearchLowerForm(query), pane)) << query;
        const std::string folded = TurkishFolded(SearchLowerForm(query));
        std::size_t marked = 0;
        // Verse lines stand at even indices, each followed by its reference line, hence the step
        // of 2.
        for (std::size_t i = 0; i < pane.lines.size(); i += 2) {
            const auto& spans = pane.marks[i];
            ASSERT_FALSE(spans.empty()) << query << " line " << i << " listed without a mark";
            for (const auto& [begin, end] : spans)
                ASSERT_EQ(TurkishFolded(std::string_view(pane.lines[i].text).substr(begin, end - begin)), folded)
                    << query << " line " << i;
            marked += spans.size();
        }
        // Every match is marked: as many marks as the folded line holds the word.
        std::size_t matches = 0;
        for (std::size_t i = 0; i < pane.lines.size(); i += 2) {
            const std::string line = TurkishFolded(pane.lines[i].text);
            // Moves on by the whole word, as the marks do; moving by one byte would count
            // overlapping matches and the totals would differ. The queries must not fold to an
            // empty string, or the loop would never advance.
            for (auto at = line.find(folded); at != std::string::npos; at = line.find(folded, at + folded.size()))
                ++matches;
        }
        EXPECT_EQ(marked, matches) << query;
    }
}

} // namespace
} // namespace velmira::test
