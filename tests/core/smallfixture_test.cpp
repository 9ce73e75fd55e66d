// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The committed small data folder (tests/fixtures/small) works end to end:
// other tools and the run command rely on it.

#include "core/datafile.h"
#include "core/lookups.h"
#include "core/outline.h"
#include "core/paths.h"
#include "core/readerstate.h"
#include "rowname.h"
#include "testsupport.h"

namespace velmira::test {
namespace {

// GoogleTest builds a new fixture for each test, so state and pane never carry anything over. The
// member in_ is declared first and so is constructed before the other two and destroyed after
// them.
class SmallFixture : public ::testing::Test {
protected:
    // Runs after the members are constructed; the tests index the names directly and need them
    // loaded.
    void SetUp() override { state.suraNames.Load(); }

    WorkingDirectory in_{VELMIRA_SMALL_FIXTURE};
    ReaderState state;
    RecordingPane pane;
};

TEST_F(SmallFixture, NamesAndSuraList)
{
    // The names are counted from 1 to 114, while ReadSura below takes a position counted from 0.
    EXPECT_EQ(state.suraNames[1], "B\xDDR\xDDNC\xDD");
    EXPECT_EQ(state.suraNames[114], "Y\xDCZ ON D\xD6RD\xDCNC\xDC");
    EXPECT_EQ(SplitLines(ReadWholeFile(std::string(kNamesFile))).size(), 114u);
}

TEST_F(SmallFixture, FirstSuraHasSevenLines)
{
    // Position 0 goes with name 1. The returned header is the name passed in, followed by "
    // SURES\xDD".
    EXPECT_EQ(ReadSura(state, 0, state.suraNames[1], pane), "B\xDDR\xDDNC\xDD SURES\xDD");
    // ASSERT, because the next check indexes the first line.
    ASSERT_EQ(pane.lines.size(), 7u);
    EXPECT_EQ(pane.lines[0].text, "Birinci surenin birinci sat\xFDr\xFD (1)");
    EXPECT_EQ(state.verseCount, 7);
}

TEST_F(SmallFixture, OutlinesLoad)
{
    for (auto path : {kWordOutlineFile, kTopicOutlineFile, kLetterOutlineFile}) {
        // A new tree for each file, so that Empty speaks of this file and not of one loaded before
        // it.
        Outline tree;
        LoadOutline(tree, std::string(path));
        EXPECT_FALSE(tree.Empty()) << path;
    }
}

TEST_F(SmallFixture, EveryWordOfTheWordTreeIsFound)
{
    Outline tree;
    LoadOutline(tree, std::string(kWordOutlineFile));
    int leaves = 0;
    tree.Visit([&](const OutlineNode& node) {
        // Nodes with children are not looked up; only the leaves are taken as words.
        if (node.hasChildren)
            return;
        ++leaves;
        // Starts again at 0 for each leaf. The callback must run exactly once for each, so a word
        // without an entry and one with two both fail.
        int matches = 0;
        LookUpWord(state, node.text, pane, [&] { ++matches; });
        EXPECT_EQ(matches, 1) << node.text;
        EXPECT_GT(state.verseCount, 0) << node.text;
    });
    // Without this count a tree with no leaves would pass, since none of the checks above would
    // run.
    EXPECT_EQ(leaves, 4);
}

TEST_F(SmallFixture, EveryTopicOfTheTopicTreeIsFound)
{
    Outline tree;
    LoadOutline(tree, std::string(kTopicOutlineFile));
    tree.Visit([&](const OutlineNode& node) {
        if (node.hasChildren)
            return;
        LookUpTopic(state, node.text, pane, {});
        EXPECT_GT(state.verseCount, 0) << node.text;
    });
}

TEST_F(SmallFixture, SearchFindsEveryCaseOverAll114Suras)
{
    // Set to 0 first, so that the 5 below comes from this search alone.
    state.verseCount = 0;
    EXPECT_TRUE(SearchWord(state, "deniz", pane));
    EXPECT_EQ(state.verseCount, 5); // the capital DENİZ line is a hit too
    // The last line is the reference of the last hit, verse 2 of sura 114, which shows that the
    // search went on to the final sura.
    EXPECT_EQ(pane.lines.back().text, "(Y\xDCZ ON D\xD6RD\xDCNC\xDC/2)");
}

TEST_F(SmallFixture, DictionaryLetter)
{
    ListLetterEntries("A", pane);
    EXPECT_EQ(pane.lines.size(), 4u);
}

// ---- the verse each line names ---------------------------------------------

enum class Kind { Sura, Word, Topic, Search, Letter };

// One way of filling the pane, what is looked up that way, and the verse expected on each line of
// the pane, in order.
struct VerseRow {
    const char* name;
    Kind kind;
    std::string choice; // the sura's position, the node, the search's lower form or the letter
    std::vector<VerseId> verses;
};

class LineVerses : public SmallFixture, public ::testing::WithParamInterface<VerseRow> {};

// Every line knows the verse it shows or refers to, so that any of them can
// be opened in its sura; a verse and its reference line name the same one.
TEST_P(LineVerses, EachLineNamesItsVerse)
{
    const VerseRow& row = GetParam();
    // Each kind fills the same pane through its own function. The return values are dropped
    // because only the lines are compared here.
    switch (row.kind) {
    case Kind::Sura:
        (void)ReadSura(state, std::stoi(row.choice), "X", pane);
        break;
    case Kind::Word:
        LookUpWord(state, row.choice, pane, {});
        break;
    case Kind::Topic:
        LookUpTopic(state, row.choice, pane, {});
        break;
    case Kind::Search:
        (void)SearchWord(state, row.choice, pane);
        break;
    case Kind::Letter:
        ListLetterEntries(row.choice, pane);
        break;
    }
    // Comparing whole lists checks the number and order of the lines together with their verses,
    // so an extra or missing line fails too.
    std::vector<VerseId> verses;
    for (const ResultLine& line : pane.lines)
        verses.push_back(line.verse);
    EXPECT_EQ(verses, row.verses);
}

// Position 2 is sura 3, since positions start at 0. In the word, topic and search rows each verse
// stands twice, once for its text and once for its reference line, so the ten ids of the search
// are five hits. The search for deniz also finds 9:2, which the word's own list does not have.
// Dictionary lines hold a default VerseId.
INSTANTIATE_TEST_SUITE_P(
    Core, LineVerses,
    ::testing::Values(VerseRow{"SuraReaderCountsFromOne", Kind::Sura, "2", {{3, 1}, {3, 2}, {3, 3}, {3, 4}}},
                      VerseRow{"WordVerseAndReferenceLines",
                               Kind::Word,
                               "deniz",
                               {{2, 3}, {2, 3}, {2, 10}, {2, 10}, {5, 1}, {5, 1}, {114, 2}, {114, 2}}},
                      VerseRow{"WordRangeNamesEachVerse",
                               Kind::Word,
                               "\xFD\xFE\xFDk",
                               {{2, 5}, {2, 5}, {2, 6}, {2, 6}, {2, 7}, {2, 7}, {3, 1}, {3, 1}}},
                      VerseRow{"TopicRange",
                               Kind::Topic,
                               "Sat\xFDrlar\xFDn d\xFCzeni",
                               {{1, 2}, {1, 2}, {1, 3}, {1, 3}, {1, 4}, {1, 4}}},
                      VerseRow{"SearchHitsAndReferences",
                               Kind::Search,
                               "deniz",
                               {{2, 3}, {2, 3}, {2, 10}, {2, 10}, {5, 1}, {5, 1}, {9, 2}, {9, 2}, {114, 2}, {114, 2}}},
                      VerseRow{"DictionaryEntriesAreNoVerses", Kind::Letter, "A", {{}, {}, {}, {}}}),
    RowName());

} // namespace
} // namespace velmira::test
