// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The committed small data folder (tests/fixtures/small) works end to end:
// other tools and the run command rely on it.

#include "core/datafile.h"
#include "core/lookups.h"
#include "core/outline.h"
#include "core/paths.h"
#include "core/readerstate.h"
#include "testsupport.h"

namespace velmira::test {
namespace {

class SmallFixture : public ::testing::Test {
protected:
    void SetUp() override { state.suraNames.Load(); }

    WorkingDirectory in_{VELMIRA_SMALL_FIXTURE};
    ReaderState state;
    RecordingPane pane;
};

TEST_F(SmallFixture, NamesAndSuraList)
{
    EXPECT_EQ(state.suraNames[1], "B\xDDR\xDDNC\xDD");
    EXPECT_EQ(state.suraNames[114], "Y\xDCZ ON D\xD6RD\xDCNC\xDC");
    EXPECT_EQ(SplitLines(ReadWholeFile(std::string(kNamesFile))).size(), 114u);
}

TEST_F(SmallFixture, FirstSuraHasSevenLines)
{
    EXPECT_EQ(ReadSura(state, 0, state.suraNames[1], pane), "B\xDDR\xDDNC\xDD SURES\xDD");
    ASSERT_EQ(pane.lines.size(), 7u);
    EXPECT_EQ(pane.lines[0].text, "Birinci surenin birinci sat\xFDr\xFD (1)");
    EXPECT_EQ(state.verseCount, 7);
}

TEST_F(SmallFixture, OutlinesLoad)
{
    for (auto path : {kWordOutlineFile, kTopicOutlineFile, kLetterOutlineFile}) {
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
        if (node.hasChildren)
            return;
        ++leaves;
        int matches = 0;
        LookUpWord(state, node.text, pane, [&] { ++matches; });
        EXPECT_EQ(matches, 1) << node.text;
        EXPECT_GT(state.verseCount, 0) << node.text;
    });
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
    state.verseCount = 0;
    EXPECT_TRUE(SearchWord(state, "deniz", pane));
    EXPECT_EQ(state.verseCount, 5); // the capital DENİZ line is a hit too
    EXPECT_EQ(pane.lines.back().text, "(Y\xDCZ ON D\xD6RD\xDCNC\xDC/2)");
}

TEST_F(SmallFixture, DictionaryLetter)
{
    ListLetterEntries("A", pane);
    EXPECT_EQ(pane.lines.size(), 4u);
}

} // namespace
} // namespace velmira::test
