// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader's command line and its choice of data folder, decided before any
// window exists.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "app/startup/builderprogress.h"
#include "app/startup/readercommandline.h"
#include "core/datalocation.h"
#include "rowname.h"
#include "scratchfolder.h"

namespace velmira {
namespace {

namespace fs = std::filesystem;

// --- the command line -------------------------------------------------------

struct CommandLineRow {
    const char* name;
    std::vector<std::string> arguments;
    ReaderAction action = ReaderAction::Run;
    std::string error = {}; // a usage error's message; empty: none
    StartRequest start = {};
};

void PrintTo(const CommandLineRow& row, std::ostream* os)
{
    *os << row.name;
}

class ReaderCommandLineTest : public testing::TestWithParam<CommandLineRow> {};

TEST_P(ReaderCommandLineTest, ActsOrExplains)
{
    const auto parsed = ParseReaderCommandLine(GetParam().arguments);
    if (GetParam().error.empty()) {
        ASSERT_TRUE(std::holds_alternative<ReaderCommandLine>(parsed)) << std::get<ReaderUsageError>(parsed).message;
        EXPECT_EQ(std::get<ReaderCommandLine>(parsed).action, GetParam().action);
        EXPECT_EQ(std::get<ReaderCommandLine>(parsed).start.kind, GetParam().start.kind);
        EXPECT_EQ(std::get<ReaderCommandLine>(parsed).start.text, GetParam().start.text);
    } else {
        ASSERT_TRUE(std::holds_alternative<ReaderUsageError>(parsed));
        EXPECT_EQ(std::get<ReaderUsageError>(parsed).message, GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reader, ReaderCommandLineTest,
    testing::Values(
        CommandLineRow{"NothingRuns", {}}, CommandLineRow{"Help", {"--help"}, ReaderAction::Help},
        CommandLineRow{"ShortHelp", {"-h"}, ReaderAction::Help},
        CommandLineRow{"Version", {"--version"}, ReaderAction::Version},
        CommandLineRow{"HelpAfterAnUnknownOptionStillHelps", {"--bogus", "--help"}, ReaderAction::Help},
        CommandLineRow{"PlatformWithValue", {"-platform", "offscreen"}},
        CommandLineRow{"PlatformValueIsNotTakenForAnOption", {"-platform", "xcb", "-reverse"}},
        CommandLineRow{"TwoDashQtOption", {"--style", "Fusion"}}, CommandLineRow{"StyleJoined", {"-style=Windows"}},
        CommandLineRow{"WindowGeometry", {"-qwindowgeometry", "650x550+10+10", "-qwindowtitle", "x"}},
        CommandLineRow{"X11Display", {"-display", ":5", "-sync"}},
        CommandLineRow{"UnknownOption", {"--porcelain"}, ReaderAction::Run, "unknown option '--porcelain'"},
        CommandLineRow{"UnknownSingleDash", {"-x"}, ReaderAction::Run, "unknown option '-x'"},
        CommandLineRow{"QtOptionWithoutItsValue", {"-platform"}, ReaderAction::Run, "option '-platform' needs a value"},
        CommandLineRow{"FileArgument",
                       {"sura.txt"},
                       ReaderAction::Run,
                       "'sura.txt' is no verse reference (such as 2/255, 2:255 or \"Bakara 255\")"},
        CommandLineRow{
            "LoneDash", {"-"}, ReaderAction::Run, "'-' is no verse reference (such as 2/255, 2:255 or \"Bakara 255\")"},
        CommandLineRow{"BareNumberIsNoVerse",
                       {"255"},
                       ReaderAction::Run,
                       "'255' is no verse reference (such as 2/255, 2:255 or \"Bakara 255\")"},
        CommandLineRow{"VerseWithSlash", {"2/255"}, ReaderAction::Run, {}, {StartKind::Verse, "2/255"}},
        CommandLineRow{"VerseWithColon", {"2:255"}, ReaderAction::Run, {}, {StartKind::Verse, "2:255"}},
        CommandLineRow{
            "VerseByNameInOneArgument", {"Bakara 255"}, ReaderAction::Run, {}, {StartKind::Verse, "Bakara 255"}},
        CommandLineRow{
            "VerseByNameInTwoArguments", {"Bakara", "255"}, ReaderAction::Run, {}, {StartKind::Verse, "Bakara 255"}},
        CommandLineRow{"VerseBesideQtOptions",
                       {"-platform", "offscreen", "2/255", "-reverse"},
                       ReaderAction::Run,
                       {},
                       {StartKind::Verse, "2/255"}},
        CommandLineRow{"Word", {"--word", "rahmet"}, ReaderAction::Run, {}, {StartKind::Word, "rahmet"}},
        CommandLineRow{"WordJoined", {"--word=rahmet"}, ReaderAction::Run, {}, {StartKind::Word, "rahmet"}},
        CommandLineRow{"TopicOfSeveralWords",
                       {"--topic", "Allah'ın Rahmeti"},
                       ReaderAction::Run,
                       {},
                       {StartKind::Topic, "Allah'ın Rahmeti"}},
        CommandLineRow{"Search", {"--search", "rahmet"}, ReaderAction::Run, {}, {StartKind::Search, "rahmet"}},
        CommandLineRow{"SearchWithoutItsWord", {"--search"}, ReaderAction::Run, "option '--search' needs a value"},
        CommandLineRow{"WordEmptyJoined", {"--word="}, ReaderAction::Run, "option '--word' needs a value"},
        CommandLineRow{"TwoRequests",
                       {"--word", "rahmet", "--search", "nur"},
                       ReaderAction::Run,
                       "'--search': only one verse, word, topic or search can be opened"},
        CommandLineRow{"VerseAndWord",
                       {"2/255", "--word", "rahmet"},
                       ReaderAction::Run,
                       "'2/255': only one verse, word, topic or search can be opened"}),
    test::RowName());

// --- the data folder ----------------------------------------------------------

struct FolderRow {
    const char* name;
    std::string xdgDataHome;
    std::string home;
    const char* expected; // nullptr: none
};

void PrintTo(const FolderRow& row, std::ostream* os)
{
    *os << row.name;
}

class PerUserFolderTest : public testing::TestWithParam<FolderRow> {};

TEST_P(PerUserFolderTest, FollowsTheBaseDirectoryRules)
{
    const auto folder = PerUserDataFolder(GetParam().xdgDataHome, GetParam().home);
    if (!GetParam().expected)
        EXPECT_FALSE(folder.has_value()) << *folder;
    else
        EXPECT_EQ(folder, fs::path(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Reader, PerUserFolderTest,
    testing::Values(FolderRow{"DataHomeWins", "/x/data", "/home/u", "/x/data/velmira"},
                    FolderRow{"DefaultUnderHome", "", "/home/u", "/home/u/.local/share/velmira"},
                    FolderRow{"RelativeDataHomeIgnored", "rel/data", "/home/u", "/home/u/.local/share/velmira"},
                    FolderRow{"RelativeHomeIsNoFolder", "", "home", nullptr}, FolderRow{"NothingSet", "", "", nullptr}),
    test::RowName());

// A folder in the scratch folder, with a data folder inside or without one.
fs::path Folder(const test::ScratchFolder& scratch, const std::string& name, bool withData)
{
    const fs::path folder = scratch.Path() / name;
    fs::create_directories(withData ? folder / "cgi-bin" : folder);
    return folder;
}

TEST(DataFolder, WorkingDirectoryWithDataStays)
{
    const test::ScratchFolder scratch;
    const fs::path here = Folder(scratch, "here", true);
    const DataFolderChoice choice = ChooseDataFolder(here, Folder(scratch, "user", true));
    EXPECT_TRUE(choice.found);
    EXPECT_FALSE(choice.changeTo.has_value());
}

TEST(DataFolder, ChangesToTheUsersFolderOnlyWhenHereHasNone)
{
    const test::ScratchFolder scratch;
    const fs::path user = Folder(scratch, "user", true);
    const DataFolderChoice choice = ChooseDataFolder(Folder(scratch, "here", false), user);
    EXPECT_TRUE(choice.found);
    EXPECT_EQ(choice.changeTo, user);
}

TEST(DataFolder, AFileNamedCgiBinIsNoDataFolder)
{
    const test::ScratchFolder scratch;
    const fs::path user = Folder(scratch, "user", false);
    std::ofstream(user / "cgi-bin") << "x";
    const DataFolderChoice choice = ChooseDataFolder(Folder(scratch, "here", false), user);
    EXPECT_FALSE(choice.found);
    EXPECT_FALSE(choice.changeTo.has_value());
}

TEST(DataFolder, NoneFoundNamesEveryFolderAndTheCommandThatFillsThem)
{
    const test::ScratchFolder scratch;
    const fs::path here = Folder(scratch, "here", false);
    const fs::path user = scratch.Path() / "user-never-built";
    const DataFolderChoice choice = ChooseDataFolder(here, user);
    EXPECT_FALSE(choice.found);
    EXPECT_EQ(choice.lookedIn, (std::vector<fs::path>{here, user}));
    const std::string message = MissingDataMessage(choice);
    EXPECT_NE(message.find((here / "cgi-bin").string() + "\n"), std::string::npos) << message;
    EXPECT_NE(message.find((user / "cgi-bin").string() + "\n"), std::string::npos) << message;
    EXPECT_NE(message.find("velmira-data"), std::string::npos) << message;
}

TEST(DataFolder, WithoutAHomeOnlyTheWorkingDirectoryIsLookedIn)
{
    const test::ScratchFolder scratch;
    const fs::path here = Folder(scratch, "here", false);
    const DataFolderChoice choice = ChooseDataFolder(here, std::nullopt);
    EXPECT_FALSE(choice.found);
    EXPECT_EQ(choice.lookedIn, std::vector<fs::path>{here});
}

// --- velmira-data's progress ------------------------------------------------

struct StageRow {
    const char* name;
    const char* line;
    BuilderStage stage;
};

void PrintTo(const StageRow& row, std::ostream* os)
{
    *os << row.name;
}

class BuilderStageTest : public testing::TestWithParam<StageRow> {};

TEST_P(BuilderStageTest, LineAnnouncesItsStage)
{
    EXPECT_EQ(StageOfBuilderLine(GetParam().line), GetParam().stage);
}

INSTANTIATE_TEST_SUITE_P(
    Builder, BuilderStageTest,
    testing::Values(StageRow{"TodaysFetch", "data: fetching quran-json@3.1.2", BuilderStage::Fetch},
                    StageRow{"TodaysBuild", "data: building /home/a/.local/share/velmira/cgi-bin", BuilderStage::Build},
                    StageRow{"OwnPrefix", "velmira-data: fetching quran-json 3.1.2 ...", BuilderStage::Fetch},
                    StageRow{"Downloading", "velmira-data: Downloading the translation", BuilderStage::Fetch},
                    StageRow{"Checking", "velmira-data: checking the download", BuilderStage::Check},
                    StageRow{"VerifyingAnOldFolderIsNoStage", "velmira-data: verifying /h/.local/share/velmira/cgi-bin",
                             BuilderStage::None},
                    StageRow{"MissingProgramIsNoBuild",
                             "velmira-data: python3 is needed to build the data but is not installed; install the "
                             "Debian package \"python3\" (apt install python3)",
                             BuilderStage::None},
                    StageRow{"CapitalPrefix", "Velmira-Data: Building", BuilderStage::Build},
                    StageRow{"FirstStageWordWins", "velmira-data: building after checking", BuilderStage::Build},
                    StageRow{"FailureNamesNoStage", "velmira-data: npm could not fetch quran-json@3.1.2",
                             BuilderStage::None},
                    StageRow{"ForeignLine", "npm notice fetching and building", BuilderStage::None},
                    StageRow{"PrefixNotAtStart", "note velmira-data: building", BuilderStage::None},
                    StageRow{"NoStageWord", "velmira-data: the data folder is up to date", BuilderStage::None}),
    test::RowName());

TEST(BuilderOutput, PiecesCutAnywhereMakeWholeLinesAndTheStageOnlyMovesOn)
{
    BuilderOutput output(3);
    EXPECT_EQ(output.Add("velmira-data: fet"), BuilderStage::None);
    EXPECT_EQ(output.Add("ching\r\nvelmira-data: building x\n\n  \n"), BuilderStage::Build);
    // A later line about an earlier stage does not move the bar back.
    EXPECT_EQ(output.Add("velmira-data: checking again\nline a\nline b\npartial"), BuilderStage::Build);
    EXPECT_EQ(output.LastLines(), (std::vector<std::string>{"line a", "line b", "partial"}));
    output.Reset();
    EXPECT_EQ(output.Stage(), BuilderStage::None);
    EXPECT_TRUE(output.LastLines().empty());
}

} // namespace
} // namespace velmira
