// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bookmark list: every effect on the display in order, each line naming its
// bookmark's verse, on the small data folder the command tests write.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "commands/bookmarklist.h"
#include "commands/maincommands.h"
#include "core/failure.h"
#include "readerdata.h"
#include "recordingdisplay.h"
#include "rowname.h"
#include "scratchfolder.h"

namespace velmira {
namespace {

using test::RecordingDisplay;
using test::RowName;
using Effects = std::vector<std::string>;

// Both tests expect these effects first, whatever the bookmarks: the hint goes off, count, header
// and pane are emptied, then the title and the plate are set before a single line is written. A
// list that fails part way therefore already stands under its title.
const Effects kListStart = {"hintShown=0", "count=", "header=", "clear", "header=Yer imleri", "plate=1"};

// One row type serves both suites: the showing test compares verses, the failing test uses failure
// and removed. Those two come last with defaults, so a row that succeeds can stop at verses.
struct BookmarkListRow {
    const char* name;
    std::vector<ListedBookmark> bookmarks;
    Effects effects; // after kListStart
    std::vector<VerseId> verses;
    std::string failure = {};
    std::string removed = {}; // a data file taken away before the list
};

// GoogleTest finds this overload through the row's namespace and prints the name in place of the
// row's raw bytes.
void PrintTo(const BookmarkListRow& row, std::ostream* os)
{
    *os << row.name;
}

class BookmarkListTest : public testing::TestWithParam<BookmarkListRow> {
protected:
    // Runs after the members are built, so the data files are written just before the test body.
    void SetUp() override { test::WriteReaderData(folder_); }

    // Has to be declared before in_, which is built from its path; destruction then runs the other
    // way round.
    test::ScratchFolder folder_;
    test::WorkingDirectory in_{folder_.Path()};
};

using BookmarkListShowsTest = BookmarkListTest;
using BookmarkListFailsTest = BookmarkListTest;

TEST_P(BookmarkListShowsTest, AsALookupShowsItsVerses)
{
    // Start reads the sura names that the references need, such as BAKARA in "(BAKARA/3)". Its own
    // effects are cleared so that the log holds the list's alone.
    RecordingDisplay display;
    MainCommands commands(display);
    commands.Start();
    display.log.clear();
    ListBookmarks(commands.State(), GetParam().bookmarks, display);
    Effects expected = kListStart;
    expected.insert(expected.end(), GetParam().effects.begin(), GetParam().effects.end());
    EXPECT_EQ(display.log, expected);
    // Note lines and references carry their bookmark's verse too: two lines for a bookmark without
    // a note, four for one with a two-line note.
    std::vector<VerseId> verses;
    for (const ResultLine& line : display.pane.lines)
        verses.push_back(line.verse);
    EXPECT_EQ(verses, GetParam().verses);
    // The list is no lookup: the count the window's commands keep stays.
    EXPECT_EQ(commands.State().verseCount, 0);
}

// The empty list still writes one line, its message, which carries a default verse; hence the
// single {} in its verses. InTheOrderGiven puts sura 114 before sura 2 to show that the list does
// not sort, and its five lines count as "2 ayet", one for each bookmark.
INSTANTIATE_TEST_SUITE_P(
    Commands, BookmarkListShowsTest,
    testing::Values(BookmarkListRow{"NoBookmarks",
                                    {},
                                    {"default=Hen\xFCz yer imi yok; bir ayette Ctrl+D ile eklenir.", "count=0 ayet"},
                                    {{}}},
                    BookmarkListRow{"WithoutANote",
                                    {{{2, 3}, {}}},
                                    {"black=-rahmet ve merhamet", "blue=(BAKARA/3)", "count=1 ayet"},
                                    {{2, 3}, {2, 3}}},
                    BookmarkListRow{"NoteOfTwoLinesBetweenTextAndReference",
                                    {{{1, 3}, {"ilk sat\xFDr", "ikinci"}}},
                                    {"black=-Din g\xFCn\xFCn\xFCn sahibi", "default=Not: ilk sat\xFDr",
                                     "default=Not: ikinci", "blue=(FAT\xDDHA/3)", "count=1 ayet"},
                                    {{1, 3}, {1, 3}, {1, 3}, {1, 3}}},
                    BookmarkListRow{"InTheOrderGiven",
                                    {{{114, 1}, {"son"}}, {{2, 1}, {}}},
                                    {"black=-sondaki rahmet", "default=Not: son", "blue=(SURE 114/1)",
                                     "black=-Elif lam mim", "blue=(BAKARA/1)", "count=2 ayet"},
                                    {{114, 1}, {114, 1}, {114, 1}, {2, 1}, {2, 1}}}),
    RowName());

TEST_P(BookmarkListFailsTest, StopsKeepingTheBookmarksBefore)
{
    RecordingDisplay display;
    MainCommands commands(display);
    commands.Start();
    display.log.clear();
    // Taken away after Start, so the error can come from the list alone.
    folder_.Remove("cgi-bin/sureler/" + GetParam().removed);
    // Stays empty if nothing is thrown, which then differs from the message the row expects.
    std::string failure;
    try {
        ListBookmarks(commands.State(), GetParam().bookmarks, display);
    } catch (const Failure& error) {
        failure = error.message();
    }
    EXPECT_EQ(failure, GetParam().failure);
    Effects expected = kListStart;
    expected.insert(expected.end(), GetParam().effects.begin(), GetParam().effects.end());
    EXPECT_EQ(display.log, expected);
}

// Bookmark 2/1 is listed whole before 1.txt is missed. The note "x" does not appear, so a verse's
// text is read before its bookmark writes a line, and the closing count is not reached.
INSTANTIATE_TEST_SUITE_P(Commands, BookmarkListFailsTest,
                         testing::Values(BookmarkListRow{"SuraFileMissing",
                                                         {{{2, 1}, {}}, {{1, 1}, {"x"}}},
                                                         {"black=-Elif lam mim", "blue=(BAKARA/1)"},
                                                         {},
                                                         "File not found",
                                                         "1.txt"}),
                         RowName());

} // namespace
} // namespace velmira
