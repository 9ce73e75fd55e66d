// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Outline files: nesting by leading tabs and blanks, the level error and what
// a failed load leaves in the tree.

#include "core/failure.h"
#include "core/outline.h"
#include "rowname.h"
#include "testsupport.h"

namespace velmira::test {
namespace {

using namespace std::string_literals;

// One row per node in tree order: "<level>:<text>", "+" when it has children.
std::vector<std::string> Dump(const Outline& tree)
{
    std::vector<std::string> rows;
    // Each node's row is written and its links are checked in the same pass, so every test that
    // compares rows through Dump also checks parent, level and children of the nodes it visits.
    tree.Visit([&](const OutlineNode& node) {
        rows.push_back(std::to_string(node.level) + ":" + node.text + (node.hasChildren ? "+" : ""));
        // The links must agree with the levels.
        EXPECT_EQ(node.level, node.parent == nullptr ? 0 : node.parent->level + 1) << node.text;
        // The "+" in a row comes from hasChildren, so the flag is checked here against the real
        // child list; otherwise a stale flag could pass as a correct row.
        EXPECT_EQ(node.hasChildren, !node.children.empty()) << node.text;
        for (const auto& child : node.children)
            EXPECT_EQ(child->parent, &node);
    });
    return rows;
}

// One outline file as raw bytes and the rows Dump must give for the tree built from it.
struct OutlineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> tree;
};

// Two bases: the data folder fixture lets the test write its file first, and WithParamInterface
// adds the parameter, which TestWithParam would do only for a plain test.
class OutlineShapes : public DataFolderTest, public ::testing::WithParamInterface<OutlineCase> {};

TEST_P(OutlineShapes, BuildTheTree)
{
    Write("cgi-bin/indexler/Tre1", GetParam().bytes);
    Outline tree;
    LoadOutline(tree, "cgi-bin/indexler/Tre1");
    EXPECT_EQ(Dump(tree), GetParam().tree);
}

// Each leading tab or blank counts as one level, so in BlankAndTabCountAlike " B" and "\tC" are
// both level 1 and "  X" is level 2, under C. A level may fall by any amount, as from 2 to 0, but
// rise only by one. The s suffix in NulEndsTheText keeps the bytes behind the NUL; a plain literal
// would end there, and the row would no longer show that C is left out.
INSTANTIATE_TEST_SUITE_P(
    Core, OutlineShapes,
    ::testing::Values(OutlineCase{"ChildrenThenSecondRoot", "A\r\n\tB\r\n\tC\r\nD\r\n", {"0:A+", "1:B", "1:C", "0:D"}},
                      OutlineCase{"DropOfTwoLevels", "A\r\n\tB\r\n\t\tC\r\nD\r\n", {"0:A+", "1:B+", "2:C", "0:D"}},
                      OutlineCase{"DropToMiddleLevel", "A\r\n\tB\r\n\t\tC\r\n\tD\r\n", {"0:A+", "1:B+", "2:C", "1:D"}},
                      OutlineCase{"BlankAndTabCountAlike", "A\r\n B\r\n\tC\r\n  X\r\n", {"0:A+", "1:B", "1:C+", "2:X"}},
                      OutlineCase{"MixedTabAndBlank", "A\r\n\tB\r\n \tC\r\n\t D\r\n", {"0:A+", "1:B+", "2:C", "2:D"}},
                      OutlineCase{"FirstLineCountIgnored", "\tA\r\n\tB\r\n", {"0:A+", "1:B"}},
                      OutlineCase{"EmptyLineIsANode", "A\r\n\r\n\tB\r\n", {"0:A", "0:+", "1:B"}},
                      OutlineCase{"BlanksOnlyLineIsEmptyNode", "A\r\n\t\r\n", {"0:A+", "1:"}},
                      OutlineCase{"BreakAtEndAddsNothing", "A\r\n", {"0:A"}},
                      OutlineCase{"DoubleBreakAtEndAddsEmptyRoot", "A\r\n\r\n", {"0:A", "0:"}},
                      OutlineCase{
                          "TextKeepsInnerAndTrailingBlanks", "KEHF \r\n\tbir\tiki \r\n", {"0:KEHF +", "1:bir\tiki "}},
                      OutlineCase{"EmptyFile", "", {}},
                      OutlineCase{"LoneCrBreaksLikeCrLf", "A\r\tB\r\tC\rD", {"0:A+", "1:B", "1:C", "0:D"}},
                      OutlineCase{"NulEndsTheText", "A\r\n\tB\0\r\nC\r\n"s, {"0:A+", "1:B"}},
                      OutlineCase{"TurkishText", "\xC7\r\n\t\xE7\xFD\xF0\r\n", {"0:\xC7+", "1:\xE7\xFD\xF0"}}),
    RowName());

class OutlineLoading : public DataFolderTest {
protected:
    // Turns the outcome of a load into text that one comparison can check. The caller owns the
    // tree, so it can still look at what the failed load left there. Only Failure is caught;
    // another exception type escapes and fails the test.
    static std::string LoadError(Outline& tree, const std::string& path)
    {
        try {
            LoadOutline(tree, path);
        } catch (const Failure& failure) {
            return failure.message();
        }
        // This text equals none of the expected messages, so a load that wrongly succeeds fails
        // the comparison and shows why.
        return "(no failure)";
    }
};

TEST_F(OutlineLoading, LevelErrorKeepsNodesBeforeIt)
{
    // After A at level 0 the next line may be at level 1 at most, and B has two tabs. C would be
    // valid by itself, but the load ends at B, so only A is in the tree.
    Write("cgi-bin/indexler/Tre1", "A\r\n\t\tB\r\nC\r\n");
    Outline tree;
    EXPECT_EQ(LoadError(tree, "cgi-bin/indexler/Tre1"), "Invalid level (2) for item \"B\"");
    EXPECT_EQ(Dump(tree), (std::vector<std::string>{"0:A"}));
}

TEST_F(OutlineLoading, LevelErrorQuotesTextAfterIndent)
{
    // The indent is blank, tab, blank, tab, blank, which makes level 5, where at most 2 is allowed
    // after B. The message quotes "c d " with its inner and trailing blanks.
    Write("cgi-bin/indexler/Tre2", "A\r\n\tB\r\n \t \t c d \r\n");
    Outline tree;
    EXPECT_EQ(LoadError(tree, "cgi-bin/indexler/Tre2"), "Invalid level (5) for item \"c d \"");
    EXPECT_EQ(Dump(tree), (std::vector<std::string>{"0:A+", "1:B"}));
}

TEST_F(OutlineLoading, FailedOpenLeavesTreeUntouched)
{
    Write("cgi-bin/indexler/Tre1", "A\r\n\tB\r\n");
    Outline tree;
    LoadOutline(tree, "cgi-bin/indexler/Tre1");
    // Taken after the good load, so that the last check shows the failed open did not count as a
    // change.
    const unsigned generation = tree.Generation();
    EXPECT_EQ(LoadError(tree, "cgi-bin/indexler/Tre2"), "Cannot open file cgi-bin/indexler/Tre2");
    EXPECT_EQ(Dump(tree), (std::vector<std::string>{"0:A+", "1:B"}));
    EXPECT_EQ(tree.Generation(), generation);
}

TEST_F(OutlineLoading, EveryLoadReplacesTheNodes)
{
    Write("cgi-bin/indexler/Tre1", "A\r\n\tB\r\n");
    Write("cgi-bin/indexler/Tre2", "");
    Write("cgi-bin/indexler/Tre3", "X\r\n\t\tY\r\n");
    Outline tree;
    // The counts below are relative to this value, so the test does not depend on where a new tree
    // starts.
    const unsigned start = tree.Generation();
    LoadOutline(tree, "cgi-bin/indexler/Tre1");
    LoadOutline(tree, "cgi-bin/indexler/Tre1");
    EXPECT_EQ(Dump(tree), (std::vector<std::string>{"0:A+", "1:B"})); // never doubled
    EXPECT_EQ(tree.Generation(), start + 2);
    // An empty file is a valid outline: it clears the nodes of the load before it and still raises
    // the generation by one.
    LoadOutline(tree, "cgi-bin/indexler/Tre2");
    EXPECT_TRUE(tree.Empty());
    EXPECT_EQ(tree.Generation(), start + 3);
    // This load opens its file and fails on the second line. Unlike a failed open it does change
    // the tree, so X stays and the generation rises a fourth time.
    EXPECT_EQ(LoadError(tree, "cgi-bin/indexler/Tre3"), "Invalid level (2) for item \"Y\"");
    EXPECT_EQ(Dump(tree), (std::vector<std::string>{"0:X"}));
    EXPECT_EQ(tree.Generation(), start + 4);
}

TEST_F(OutlineLoading, DeepNestingLoadsAndVisits)
{
    std::string bytes;
    // Line n carries n tabs, so each node is the only child of the one before it and the tree is a
    // single chain with levels 0 to 2999.
    for (int level = 0; level < 3000; ++level)
        bytes += std::string(static_cast<std::size_t>(level), '\t') + "n\r\n";
    Write("cgi-bin/indexler/Tre1", bytes);
    Outline tree;
    LoadOutline(tree, "cgi-bin/indexler/Tre1");
    // The lambda overwrites this at each node, so it ends as the level of the last one visited,
    // which in a single chain is the deepest. It stays -1 if nothing is visited.
    int deepest = -1;
    tree.Visit([&](const OutlineNode& node) { deepest = node.level; });
    EXPECT_EQ(deepest, 2999);
}

} // namespace
} // namespace velmira::test
