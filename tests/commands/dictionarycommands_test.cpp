// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dictionary window's commands: the letter tree and the entries pane.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "commands/dictionarycommands.h"
#include "core/failure.h"
#include "readerdata.h"
#include "recordingdisplay.h"
#include "rowname.h"
#include "scratchfolder.h"

namespace velmira {
namespace {

using test::RecordingDisplay;
using test::RowName;
using test::ScratchFolder;
using test::WorkingDirectory;
using Effects = std::vector<std::string>;

// Runs the dictionary window's commands against a display that logs their effects, over data files
// written anew before each test. The members are built in order: the folder, the working directory
// made from its path, the display, then the commands that write to it. Tests either compare the
// whole log or clear it first to see one command alone, and failures are compared by their
// message.
class DictionaryCommandsTest : public testing::Test {
protected:
    void SetUp() override { test::WriteReaderData(folder_); }

    // Gives "(no failure)" when the command returns normally, so a missing failure cannot be
    // mistaken for one with an empty message.
    std::string Failed(const std::function<void()>& command)
    {
        try {
            command();
        } catch (const Failure& failure) {
            return failure.message();
        }
        return "(no failure)";
    }

    ScratchFolder folder_;
    WorkingDirectory inFolder_{folder_.Path()};
    RecordingDisplay display_;
    DictionaryCommands commands_{display_};
};

// An empty optional stands for no selection in the tree, which differs from a letter without
// entries: the first leaves the log empty, the second still clears the pane.
struct LetterRow {
    const char* name;
    std::optional<std::string> letter;
    Effects effects;
};

void PrintTo(const LetterRow& row, std::ostream* os)
{
    *os << row.name;
}

// Adds the row parameter to the fixture the plain tests use, so both kinds share its set-up.
class LetterTest : public DictionaryCommandsTest, public testing::WithParamInterface<LetterRow> {};

TEST_P(LetterTest, ListsEntriesOfTheLetter)
{
    commands_.LetterClicked(GetParam().letter);
    EXPECT_EQ(display_.log, GetParam().effects);
}

// Each entry is followed by a line holding one blank, so the two entries under "A" make four
// lines. "Ah" lists nothing although Ahiret begins with it: the selection is compared with a
// single first letter. The byte \xC7 is Ç in Windows-1254.
INSTANTIATE_TEST_SUITE_P(
    Letters, LetterTest,
    testing::Values(LetterRow{"CapitalAOnlyEachFollowedByBlank",
                              "A",
                              {"clear", "default=Ahiret: \xF6te d\xFCnya",
                               "default= ", "default=Ayet: Kuran c\xFCmlesi", "default= "}},
                    LetterRow{"TurkishCapital", "\xC7", {"clear", "default=\xC7\xF6l: kum", "default= "}},
                    LetterRow{"TwoCharactersListNothing", "Ah", {"clear"}},
                    LetterRow{"NoSelectionDoesNothing", std::nullopt, {}}),
    RowName());

TEST_F(DictionaryCommandsTest, ShowingLoadsLetterTreeAndLeavesPane)
{
    // Fills the pane with an entry and its blank line, the two lines that must still be there
    // after Shown.
    commands_.LetterClicked("B");
    display_.log.clear();
    commands_.Shown();
    EXPECT_EQ(display_.log, Effects{"tree=A,B,\xC7"});
    EXPECT_EQ(display_.pane.lines.size(), 2u);
}

TEST_F(DictionaryCommandsTest, MissingTre3KeepsTree)
{
    // A first good load gives the tree nodes that the failed one could lose.
    commands_.Shown();
    folder_.Remove("cgi-bin/indexler/Tre3");
    display_.log.clear();
    EXPECT_EQ(Failed([&] { commands_.Shown(); }), "Cannot open file cgi-bin/indexler/Tre3");
    EXPECT_EQ(display_.log, Effects{});
    EXPECT_EQ(test::TreeText(commands_.LetterOutline().Roots()), "A,B,\xC7");
}

TEST_F(DictionaryCommandsTest, LevelErrorShowsNodesBeforeIt)
{
    // Two tabs put B at level 2 directly under A at level 0, skipping level 1. A was read before
    // the error and is still shown.
    folder_.Write("cgi-bin/indexler/Tre3", "A\r\n\t\tB\r\n");
    EXPECT_EQ(Failed([&] { commands_.Shown(); }), "Invalid level (2) for item \"B\"");
    EXPECT_EQ(display_.log, Effects{"tree=A"});
}

TEST_F(DictionaryCommandsTest, MissingDictionaryEmptiesPaneThenFails)
{
    // The pane is cleared before the file is opened, so the old entries are gone even though the
    // command fails.
    folder_.Remove("cgi-bin/indexler/Sozluk.txt");
    EXPECT_EQ(Failed([&] { commands_.LetterClicked("A"); }), "File not found");
    EXPECT_EQ(display_.log, Effects{"clear"});
}

} // namespace
} // namespace velmira
