// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's history without the window: which entry back and forward
// give, what a new command after going back drops, the cap, and the place
// each entry keeps as the reader leaves its page.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/history.h"
#include "rowname.h"

namespace velmira {
namespace {

using test::RowName;

// Steps, split by spaces: a word records a search of that word (its page
// scrolled to 0); "<" and ">" go back and forward from a page scrolled to the
// number of steps so far; "m" leaves the page as a mode button does; "kN"
// keeps the place scrolled to N.
// What the moves gave, one word each: the search's word and its scroll
// ("b@3"), or "-" where nothing moved.
struct Outcome {
    std::string moves;
    std::string entries; // every entry's word, the current one in brackets
    bool canGoBack = false;
    bool canGoForward = false;
};

PanePlace Scrolled(int scroll)
{
    return {scroll, 0, 0, 0, 0};
}

HistoryPlace At(int scroll)
{
    return {BrowsingMode::SuraList, {}, Scrolled(scroll)};
}

Outcome RunSteps(std::string_view steps)
{
    ReadingHistory history;
    std::istringstream in{std::string(steps)};
    std::vector<std::string> moves;
    int count = 0;
    for (std::string step; in >> step; ++count) {
        std::optional<HistoryEntry> given;
        if (step == "<" || step == ">") {
            given = step == "<" ? history.Back(Scrolled(count)) : history.Forward(Scrolled(count));
            moves.push_back(given ? given->command.text + "@" + std::to_string(given->place.pane.scroll) : "-");
        } else if (step == "m") {
            history.Leave();
        } else if (step[0] == 'k') {
            history.KeepPlace(Scrolled(std::stoi(step.substr(1))));
        } else {
            history.Record({SearchCommand(step), At(0)});
        }
    }
    Outcome outcome;
    for (const std::string& move : moves)
        outcome.moves += (outcome.moves.empty() ? "" : " ") + move;
    for (std::size_t i = 0; i < history.Entries().size(); ++i) {
        const std::string& text = history.Entries()[i].command.text;
        outcome.entries += (i ? " " : "") + (i == history.CurrentIndex() ? "[" + text + "]" : text);
    }
    outcome.canGoBack = history.CanGoBack();
    outcome.canGoForward = history.CanGoForward();
    return outcome;
}

struct MoveRow {
    const char* name;
    const char* steps;
    Outcome outcome;
};

void PrintTo(const MoveRow& row, std::ostream* out)
{
    *out << row.name;
}

class HistoryMoves : public testing::TestWithParam<MoveRow> {};

TEST_P(HistoryMoves, GiveTheEntryAndItsPlace)
{
    const Outcome outcome = RunSteps(GetParam().steps);
    const Outcome& expected = GetParam().outcome;
    EXPECT_EQ(outcome.moves, expected.moves);
    EXPECT_EQ(outcome.entries, expected.entries);
    EXPECT_EQ(outcome.canGoBack, expected.canGoBack);
    EXPECT_EQ(outcome.canGoForward, expected.canGoForward);
}

const MoveRow kMoves[] = {
    {"BackGivesThePreviousEntry", "a b <", {"a@0", "[a] b", false, true}},
    {"BackTwiceThroughThree", "a b c < <", {"b@0 a@0", "[a] b c", false, true}},
    {"ForwardAfterBackReturns", "a b < >", {"a@0 b@2", "a [b]", true, false}},
    // The page left by going back keeps its scroll (2, the steps before it),
    // and comes back with it.
    {"BackAndForwardKeepThePlaceLeft", "a b < > <", {"a@0 b@2 a@3", "[a] b", false, true}},
    {"PlaceKeptOnThePageIsGivenBack", "a k7 b <", {"a@7", "[a] b", false, true}},
    {"NewCommandAfterBackDropsAhead", "a b c < < d", {"b@0 a@0", "a [d]", true, false}},
    {"NewCommandAfterOneBackDropsOne", "a b c < d <", {"b@0 b@0", "a [b] d", true, true}},
    // A mode button empties the page: back brings the same entry first, at
    // the place it had as the button was pressed.
    {"BackAfterModeButtonBringsTheCurrentPage", "a b k4 m <", {"b@4", "a [b]", true, false}},
    {"BackAfterModeButtonThenBackAgain", "a b m < <", {"b@0 a@0", "[a] b", false, true}},
    {"ModeButtonOnTheOnlyEntry", "a m <", {"a@0", "[a]", false, false}},
    // While the page shown is not the entry's, the place it had stays.
    {"PlaceIsNotKeptOffThePage", "a k3 m k9 <", {"a@3", "[a]", false, false}},
    // The current page's command again replaces its entry; ahead stays.
    {"SameCommandAgainIsOneEntry", "a b b <", {"a@0", "[a] b", false, true}},
    {"SameCommandAgainAfterBackKeepsAhead", "a b < a >", {"a@0 b@2", "a [b]", true, false}},
    {"SameCommandAfterModeButtonIsOneEntry", "a b m b <", {"a@0", "[a] b", false, true}},
    {"ForwardAfterModeButtonGoesOn", "a b < m >", {"a@0 b@2", "a [b]", true, false}},
};
INSTANTIATE_TEST_SUITE_P(History, HistoryMoves, testing::ValuesIn(kMoves), RowName());

// Where nothing moves: the entries, the current one and the place stay.
const MoveRow kStays[] = {
    {"BackWithoutEntries", "<", {"-", "", false, false}},
    {"ForwardWithoutEntries", ">", {"-", "", false, false}},
    {"BackAtTheOnlyEntry", "a k5 <", {"-", "[a]", false, false}},
    {"BackAtTheFirstEntry", "a b < <", {"a@0 -", "[a] b", false, true}},
    {"ForwardAtTheLastEntry", "a b >", {"-", "a [b]", true, false}},
    {"ForwardAfterReturningToTheLast", "a b < > >", {"a@0 b@2 -", "a [b]", true, false}},
};
INSTANTIATE_TEST_SUITE_P(HistoryAtEnds, HistoryMoves, testing::ValuesIn(kStays), RowName());

TEST(HistoryAtEnds, NothingMovesKeepsNoPlace)
{
    ReadingHistory history;
    history.Record({SearchCommand("a"), At(0)});
    EXPECT_FALSE(history.Back(Scrolled(6)));
    history.Record({SearchCommand("b"), At(0)});
    ASSERT_TRUE(history.Back(Scrolled(1)));
    EXPECT_EQ(history.Entries()[0].place.pane.scroll, 0);
}

struct CapRow {
    const char* name;
    int commands;
    std::size_t kept;
    const char* oldest;
};

void PrintTo(const CapRow& row, std::ostream* out)
{
    *out << row.name;
}

class HistoryCap : public testing::TestWithParam<CapRow> {};

TEST_P(HistoryCap, KeepsTheNewestEntries)
{
    ReadingHistory history;
    for (int i = 1; i <= GetParam().commands; ++i)
        history.Record({SearchCommand("w" + std::to_string(i)), At(i)});
    ASSERT_EQ(history.Entries().size(), GetParam().kept);
    EXPECT_EQ(history.Entries().front().command.text, GetParam().oldest);
    EXPECT_EQ(history.Entries().back().command.text, "w" + std::to_string(GetParam().commands));
    EXPECT_EQ(history.CurrentIndex(), GetParam().kept - 1);
    // Back all the way: the oldest kept is the last one given.
    std::optional<HistoryEntry> last;
    for (std::size_t i = 1; i < GetParam().kept; ++i)
        last = history.Back(Scrolled(0));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->command.text, GetParam().oldest);
    EXPECT_FALSE(history.Back(Scrolled(0)));
}

const CapRow kCaps[] = {
    {"UnderTheCap", 99, 99, "w1"},
    {"AtTheCap", 100, 100, "w1"},
    {"OneOverDropsTheOldest", 101, 100, "w2"},
    {"FarOver", 250, 100, "w151"},
};
INSTANTIATE_TEST_SUITE_P(History, HistoryCap, testing::ValuesIn(kCaps), RowName());

TEST(HistoryCap, NewCommandAfterBackAtTheCapDropsAheadFirst)
{
    // Back 10 from the 100th, then a new command: 90 + 1, nothing old dropped.
    ReadingHistory history;
    for (int i = 1; i <= 100; ++i)
        history.Record({SearchCommand("w" + std::to_string(i)), At(0)});
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(history.Back(Scrolled(0)));
    history.Record({SearchCommand("new"), At(0)});
    ASSERT_EQ(history.Entries().size(), 91u);
    EXPECT_EQ(history.Entries().front().command.text, "w1");
    EXPECT_EQ(history.Entries()[89].command.text, "w90");
    EXPECT_EQ(history.Entries().back().command.text, "new");
}

struct KindRow {
    const char* name;
    HistoryEntry entry;
};

void PrintTo(const KindRow& row, std::ostream* out)
{
    *out << row.name;
}

class HistoryKinds : public testing::TestWithParam<KindRow> {};

// Each kind of entry comes back with its command and its whole place, as
// recorded, after a search and back.
TEST_P(HistoryKinds, ComeBackWhole)
{
    ReadingHistory history;
    history.Record(GetParam().entry);
    history.Record({SearchCommand("sonra"), At(0)});
    const std::optional<HistoryEntry> given = history.Back(Scrolled(0));
    ASSERT_TRUE(given);
    EXPECT_EQ(*given, GetParam().entry);
    const std::optional<HistoryEntry> again = history.Forward(Scrolled(0));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->command, SearchCommand("sonra"));
}

const KindRow kKinds[] = {
    {"Sura", {SuraCommand(2), {BrowsingMode::SuraList, {1}, {420, 30, 95, 0, 0}}}},
    // Node texts are the data's Windows-1254 bytes: "İman edenler".
    {"Word", {WordCommand("\xDDman edenler"), {BrowsingMode::WordTree, {3, 0, 2}, {0, 12, 12, 0, 0}}}},
    {"Topic", {TopicCommand("Namaz"), {BrowsingMode::TopicTree, {0, 4}, {77, 40, 10, 0, 0}}}},
    {"SearchFromATree", {SearchCommand("rahmet"), {BrowsingMode::WordTree, {2}, {1500, 0, 0, 0, 0}}}},
    {"Verse", {VerseCommand(2, 255), {BrowsingMode::SuraList, {1}, {9000, 18000, 18400, 0, 0}}}},
    {"DetailedSearch",
     {DetailedSearchCommand({"\"rahmet eder\" sabir", MatchPlace::WholeWord, true, {2, 9}}),
      {BrowsingMode::TopicTree, {1}, {640, 2, 2, 0, 0}}}},
    {"Bookmarks", {BookmarksCommand(), {BrowsingMode::SuraList, {}, {35, 120, 120, 2, -6}}}},
    {"NoItem", {SuraCommand(114), {BrowsingMode::SuraList, {}, {0, 0, 0, 0, 0}}}},
};
INSTANTIATE_TEST_SUITE_P(History, HistoryKinds, testing::ValuesIn(kKinds), RowName());

// The pane's place is kept as the reader leaves the page; the mode and the
// item stay those the command was given from, which the next command's click
// has already moved on.
TEST(HistoryKinds, KeepingThePlaceKeepsTheItem)
{
    ReadingHistory history;
    history.Record({WordCommand("rahmet"), {BrowsingMode::WordTree, {0, 1}, {0, 0, 0, 0, 0}}});
    history.KeepPlace({300, 5, 9, 12, -4});
    history.Record({SuraCommand(1), {BrowsingMode::SuraList, {0}, {0, 0, 0, 0, 0}}});
    const std::optional<HistoryEntry> given = history.Back({0, 0, 0, 0, 0});
    ASSERT_TRUE(given);
    EXPECT_EQ(given->place, (HistoryPlace{BrowsingMode::WordTree, {0, 1}, {300, 5, 9, 12, -4}}));
}

} // namespace
} // namespace velmira
