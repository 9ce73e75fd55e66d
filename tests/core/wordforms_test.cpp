// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The word forms the builder writes beside the word index, and the marks the
// word lookup leaves with them on the verse lines it lists.

#include <map>
#include <utility>

#include "core/lookups.h"
#include "core/paths.h"
#include "core/readerstate.h"
#include "core/wordforms.h"
#include "rowname.h"
#include "testsupport.h"

namespace velmira::test {
namespace {

using Spans = std::vector<std::pair<std::size_t, std::size_t>>;

// Checks the marking of word forms, first on bare strings and then through whole lookups.
// WordMarks takes a list of forms and gives the spans of a line where they stand as whole words or
// as phrases. The lookup tests write an index, a sura file and a forms file into a data folder,
// run LookUpWord or LookUpTopic, and compare the marks a recording pane collected by line index.
// Verse lines have even indices and their reference lines odd ones, so expected marks appear under
// 0 and 2. Spans are half-open byte offsets, and in a lookup they include the dash put before the
// verse.
struct SpanCase {
    const char* name;
    std::vector<std::string> forms;
    std::string line;
    // Ordered by position in the line and free of overlaps, whatever the order of the forms.
    Spans spans;
};

class WordFormSpans : public ::testing::TestWithParam<SpanCase> {};

TEST_P(WordFormSpans, MarkWholeWordsByTurkishFolding)
{
    EXPECT_EQ(WordMarks(GetParam().forms).Spans(GetParam().line), GetParam().spans);
}

// Forms that overlap give one joined span: with "a b" and "b c", the line "a b c, b c" has 0 to 3
// and 2 to 5, marked as {0, 5}, and then {7, 10}. A phrase span also covers what stands between
// its words, so "(" lies inside {0, 10}. Some literals are split after \xFE or \xDE because a hex
// escape takes in every hex digit that follows, and the "a" of "an" is one.
INSTANTIATE_TEST_SUITE_P(
    Core, WordFormSpans,
    ::testing::Values(SpanCase{"EveryFormEveryTime",
                               {"cennet", "cennete"},
                               "cennete ve cennet, cennet",
                               {{0, 7}, {11, 17}, {19, 25}}},
                      SpanCase{"CapitalsFold", {"cennet"}, "CENNET Cennet", {{0, 6}, {7, 13}}},
                      // \xDD is the dotted capital I, \xFD the dotless small i.
                      SpanCase{"DottedCapitalIsSmallI", {"iman"}, "\xDDman ve Iman", {{0, 4}}},
                      SpanCase{"PlainCapitalIIsDotless", {"\xFDrmak"}, "IRMAK", {{0, 5}}},
                      SpanCase{"OnlyWholeWords", {"cennet"}, "cennetler cennetin", {}},
                      SpanCase{"ApostropheEndsAWord", {"musa"}, "Musa'ya dedi", {{0, 4}}},
                      SpanCase{"DigitsAndMarksAreNoLetters", {"ayet"}, "-ayet(2) ayet.", {{1, 5}, {9, 13}}},
                      SpanCase{"FormsOfTheFileFoldedToo", {"Musa"}, "musa", {{0, 4}}},
                      SpanCase{"NoForms", {}, "cennet", {}}, SpanCase{"AnEmptyFormMarksNothing", {""}, "a  b", {}},
                      // A phrase, as the builder writes one: its words joined by
                      // blanks (\xFE is the small s with cedilla).
                      SpanCase{"PhraseOnlyWhereItsWordsStandInARow",
                               {"ortak ko\xFE"
                                "an"},
                               "Ortak olan ko\xFE"
                               "an, ortak ko\xFE"
                               "an ve ortak",
                               {{18, 29}}},
                      SpanCase{"PhraseAcrossAnApostrophe", {"rahim dir"}, "O Rahim'dir.", {{2, 11}}},
                      SpanCase{"PhraseAcrossPunctuation", {"do\xF0ru yol"}, "do\xF0ru (yol)", {{0, 10}}},
                      SpanCase{"PhraseEveryTime",
                               {"ortak ko\xFE"
                                "an"},
                               "ortak ko\xFE"
                               "an ORTAK KO\xDE"
                               "AN",
                               {{0, 11}, {12, 23}}},
                      SpanCase{"PhraseOfWholeWordsOnly",
                               {"ortak ko\xFE"
                                "an"},
                               "ortak ko\xFE"
                               "anlar ortaklar ko\xFE"
                               "an",
                               {}},
                      SpanCase{"PhraseCutShortByTheLineEnd",
                               {"ortak ko\xFE"
                                "an"},
                               "ve ortak",
                               {}},
                      SpanCase{"WordFormAloneAndInAPhrase",
                               {"ortak", "ortak ko\xFE"
                                         "an"},
                               "ortak ko\xFE"
                               "an ve ortak",
                               {{0, 11}, {15, 20}}},
                      SpanCase{"PhrasesThatShareAWordMarkOnce", {"a b", "b c"}, "a b c, b c", {{0, 5}, {7, 10}}},
                      SpanCase{"PhraseInsideALongerPhrase", {"b c", "a b c d"}, "a b c d", {{0, 7}}},
                      SpanCase{"PhraseWithAnApostropheInTheForm", {"musa'ya"}, "Musa'ya dedi", {{0, 7}}}),
    RowName());

// A data folder of 114 names; sura 2's lines name their verse.
class WordLookupMarks : public DataFolderTest {
protected:
    // Sura 2 gets three verses, and the index lists the first and third under "cennet", so a
    // lookup gives four lines: two verses, each with its reference. No forms file is written here;
    // a test that wants marks adds its own before looking up. The names are loaded after their
    // file has been written.
    void SetUp() override
    {
        DataFolderTest::SetUp();
        std::string names;
        for (int n = 1; n <= 114; ++n)
            names += "AD" + std::to_string(n) + "\r\n";
        Write(std::string(kNamesFile), names);
        Write(SuraFilePath("2"), "Cennet ve cennete\r\nbo\xFE\r\ncennetler\r\n");
        Write(std::string(kWordIndexFile), "bo\xFE|2/2\r\ncennet|2/1|2/3\r\n");
        state.suraNames.Load();
    }

    // The marks of each line, by its index.
    std::map<std::size_t, Spans> LookUp(const std::string& key)
    {
        // A new pane for each call, so marks of an earlier lookup cannot mix with these. Inside
        // it, lines means the pane's own list, not the member of the fixture.
        class MarkingPane : public RecordingPane {
        public:
            std::map<std::size_t, Spans> marks;
            void MarkLastLine(std::size_t begin, std::size_t end) override
            {
                marks[lines.size() - 1].emplace_back(begin, end);
            }
        } pane;
        LookUpWord(state, key, pane, {});
        // Kept in the fixture because the pane is gone once this returns, and tests check the
        // lines as well as the marks.
        lines = pane.lines;
        return pane.marks;
    }

    ReaderState state;
    std::vector<ResultLine> lines;
};

// The dash is byte 0, so "Cennet" is {1, 7} and "cennete" {11, 18}. In the second verse
// "cennetler" is {1, 10}. The whole map is compared, so a mark on a reference line, index 1 or 3,
// would fail the test.
TEST_F(WordLookupMarks, TheKeysFormsOnTheVerseLinesOnly)
{
    Write(std::string(kWordFormsFile), "bo\xFE|bo\xFE\r\ncennet|cennet|cennete|cennetler\r\n");
    const auto marks = LookUp("cennet");
    ASSERT_EQ(lines.size(), 4u);
    // "-Cennet ve cennete": the reader's dash before the verse counts.
    EXPECT_EQ(marks, (std::map<std::size_t, Spans>{{0, {{1, 7}, {11, 18}}}, {2, {{1, 10}}}}));
}

struct QuietCase {
    const char* name;
    // Tells a missing file from an empty one; with false, forms is not used.
    bool writeFile;
    std::string forms;
};

class WordLookupWithoutMarks : public WordLookupMarks, public ::testing::WithParamInterface<QuietCase> {};

// Forms only add marks: without any for the key, the lookup must list the same lines and still
// count 2 verses, not 4 lines.
TEST_P(WordLookupWithoutMarks, ListsTheSameVersesUnmarked)
{
    const std::vector<ResultLine> expected{{"-Cennet ve cennete", LineColour::Black, {2, 1}},
                                           {"(AD2/1)", LineColour::Blue, {2, 1}},
                                           {"-cennetler", LineColour::Black, {2, 3}},
                                           {"(AD2/3)", LineColour::Blue, {2, 3}}};
    if (GetParam().writeFile)
        Write(std::string(kWordFormsFile), GetParam().forms);
    EXPECT_EQ(LookUp("cennet"), (std::map<std::size_t, Spans>{}));
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(state.verseCount, 2);
}

// Just the first field of a line is its key. In "cennetler|cennet" the word looked up is a form of
// another key, so it brings no marks.
INSTANTIATE_TEST_SUITE_P(Core, WordLookupWithoutMarks,
                         ::testing::Values(QuietCase{"NoFormsFile", false, ""},
                                           QuietCase{"NoLineForTheKey", true, "bo\xFE|bo\xFE\r\n"},
                                           QuietCase{"KeyWithoutForms", true, "cennet\r\n"},
                                           QuietCase{"FormsOfAnotherKeyOnly", true, "cennetler|cennet\r\n"},
                                           QuietCase{"EmptyFile", true, ""}),
                         RowName());

// The second line would mark "Cennet" in the first verse; its absence from the expected map shows
// that lines with the same key are not merged.
TEST_F(WordLookupMarks, TheFirstLineOfTheKeyCounts)
{
    Write(std::string(kWordFormsFile), "cennet|cennetler\r\ncennet|cennet\r\n");
    EXPECT_EQ(LookUp("cennet"), (std::map<std::size_t, Spans>{{2, {{1, 10}}}}));
}

// The same pane serves both lookups and its marks are not emptied between them, so the first must
// leave none. Index 2 in the last check counts from the start of the second listing, not on from
// the four lines of the first.
TEST_F(WordLookupMarks, TopicLookupsMarkTheTopicsForms)
{
    // The word forms file does not speak for topics: their own file does.
    Write(std::string(kWordFormsFile), "Cennet|cennet\r\n");
    Write(std::string(kTopicIndexFile), "1|Cennet|2/1|2/3\r\n");
    class MarkingPane : public RecordingPane {
    public:
        std::map<std::size_t, Spans> marks;
        void MarkLastLine(std::size_t begin, std::size_t end) override
        {
            marks[lines.size() - 1].emplace_back(begin, end);
        }
    } pane;
    LookUpTopic(state, "Cennet", pane, {});
    EXPECT_EQ(pane.lines.size(), 4u);
    EXPECT_EQ(pane.marks, (std::map<std::size_t, Spans>{}));
    Write(std::string(kTopicFormsFile), "Cennet|cennetler\r\n");
    LookUpTopic(state, "Cennet", pane, {});
    EXPECT_EQ(pane.marks, (std::map<std::size_t, Spans>{{2, {{1, 10}}}}));
}

// A phrase marks where its words stand in a row, in the verses of a word and
// of a topic alike, and no word of it that stands alone.
struct PhraseLookupCase {
    const char* name;
    // Chooses both the forms file to write and the lookup to run, so a row's key must be spelled
    // as in the matching index: "Cennet" for topics, "cennet" for words.
    bool topic;
    std::string forms;
    std::map<std::size_t, Spans> marks;
};

class PhraseLookupMarks : public WordLookupMarks, public ::testing::WithParamInterface<PhraseLookupCase> {};

TEST_P(PhraseLookupMarks, OnlyWhereTheWordsStandTogether)
{
    // Replaces the verses from SetUp with ones where the words of the phrases also occur apart.
    // The word index from SetUp still fits, since the verses keep their numbers.
    Write(SuraFilePath("2"), "Cennet ve cennete, ve cennet\r\nbo\xFE\r\ncennetler ve cennete\r\n");
    Write(std::string(kTopicIndexFile), "1|Cennet|2/1|2/3\r\n");
    Write(std::string(GetParam().topic ? kTopicFormsFile : kWordFormsFile), GetParam().forms);
    class MarkingPane : public RecordingPane {
    public:
        std::map<std::size_t, Spans> marks;
        void MarkLastLine(std::size_t begin, std::size_t end) override
        {
            marks[lines.size() - 1].emplace_back(begin, end);
        }
    } pane;
    if (GetParam().topic)
        LookUpTopic(state, "Cennet", pane, {});
    else
        LookUpWord(state, "cennet", pane, {});
    ASSERT_EQ(pane.lines.size(), 4u);
    EXPECT_EQ(pane.marks, GetParam().marks);
}

// In the first verse "ve cennete" is {8, 18}; the later "ve" at 20 is followed by "cennet", a
// different form, and stays unmarked. In the second verse "cennet ve" finds nothing, because
// "cennetler" is not the whole word "cennet". The last row lists "ve" and "cennete" as separate
// forms, so the "ve" at {20, 22} is marked too, while the key "cennet" itself is not, as it is not
// among its own forms.
INSTANTIATE_TEST_SUITE_P(Core, PhraseLookupMarks,
                         ::testing::Values(
                             // "-Cennet ve cennete, ve cennet": the lone "ve" and "cennet" stay unmarked.
                             PhraseLookupCase{
                                 "WordKeysPhrase", false, "cennet|ve cennete\r\n", {{0, {{8, 18}}}, {2, {{11, 21}}}}},
                             PhraseLookupCase{"WordKeysPhraseAndWord",
                                              false,
                                              "cennet|cennetler|ve cennete\r\n",
                                              {{0, {{8, 18}}}, {2, {{1, 10}, {11, 21}}}}},
                             PhraseLookupCase{"TopicsPhrase", true, "Cennet|cennet ve\r\n", {{0, {{1, 10}}}}},
                             // A file of one-word forms, as older builders wrote it, marks every word.
                             PhraseLookupCase{"WordsOfAnOlderFile",
                                              false,
                                              "cennet|ve|cennete\r\n",
                                              {{0, {{8, 10}, {11, 18}, {20, 22}}}, {2, {{11, 13}, {14, 21}}}}}),
                         RowName());

} // namespace
} // namespace velmira::test
