// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The remembered place's file: read and written back, its damaged forms, and
// the whole-file writes it and the bookmarks are kept with.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "core/rememberedplace.h"
#include "core/userfiles.h"
#include "rowname.h"
#include "scratchfolder.h"

namespace velmira::test {
namespace {

// A whole place file and the place it must give. The expected values are listed as sura, verse,
// mode, zoom and toggles.
struct PlaceRow {
    const char* name;
    std::string text;
    RememberedPlace expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the row
// type. Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const PlaceRow& row, std::ostream* os)
{
    *os << row.name;
}

class PlaceFileThatReads : public testing::TestWithParam<PlaceRow> {};

TEST_P(PlaceFileThatReads, GivesThePlace)
{
    // The parser returns either a place or the text of the problem. The assertion has to come
    // before std::get, which throws on the wrong alternative; the text streamed behind it is read
    // only when the assertion fails.
    const auto parsed = ParsePlaceFile(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<RememberedPlace>(parsed)) << std::get<std::string>(parsed);
    EXPECT_EQ(std::get<RememberedPlace>(parsed), GetParam().expected);
}

// A key that is not in the file keeps its default: sura and verse 0, an empty mode, zoom 100 and
// no toggles, as the CrLfAndBlankLines row shows for the zoom. An unknown key such as window is
// passed over without an error, and of two zoom lines, 120 and then 140, the later one counts.
INSTANTIATE_TEST_SUITE_P(
    Core, PlaceFileThatReads,
    testing::Values(
        PlaceRow{"Empty", "", {}},
        PlaceRow{"Whole",
                 "# yorum\nsura=2\nverse=255\nmode=sura\nzoom=150\ntoggle.arabic-text=1\ntoggle.highlight-matches=0\n",
                 {2, 255, "sura", 150, {{"arabic-text", true}, {"highlight-matches", false}}}},
        PlaceRow{"CrLfAndBlankLines", "sura=36\r\n\r\nverse=1\r\nmode=word\r\n", {36, 1, "word", 100, {}}},
        PlaceRow{"NoFinalNewline", "mode=topic\nzoom=300", {0, 0, "topic", 300, {}}},
        PlaceRow{"KeyOfALaterVersionLetThrough", "window=1,2\nzoom=120\n", {0, 0, "", 120, {}}},
        PlaceRow{"LaterLineWins", "zoom=120\nzoom=140\n", {0, 0, "", 140, {}}}),
    RowName());

// A file that must be refused and the complete text of the problem, not just a part of it.
struct FailRow {
    const char* name;
    std::string text;
    std::string problem;
};

void PrintTo(const FailRow& row, std::ostream* os)
{
    *os << row.name;
}

class DamagedPlaceFile : public testing::TestWithParam<FailRow> {};

TEST_P(DamagedPlaceFile, SaysWhatIsWrong)
{
    const auto parsed = ParsePlaceFile(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_EQ(std::get<std::string>(parsed), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Core, DamagedPlaceFile,
    testing::Values(FailRow{"NoEquals", "sura 2\n", "line 1: not key=value"},
                    FailRow{"EmptyKey", "=2\n", "line 1: not key=value"},
                    FailRow{"SuraOutOfRange", "sura=115\nverse=1\n", "line 1: sura is not 1 to 114"},
                    FailRow{"SuraNotANumber", "sura=iki\nverse=1\n", "line 1: sura is not 1 to 114"},
                    FailRow{"VerseZero", "sura=2\nverse=0\n", "line 2: verse is not a verse's number"},
                    FailRow{"UnknownMode", "\nmode=dictionary\n", "line 2: mode is not sura, word or topic"},
                    FailRow{"ZoomWithSign", "zoom=+150\n", "line 1: zoom is not a percentage"},
                    FailRow{"ToggleYes", "toggle.arabic-text=yes\n", "line 1: a toggle is not 0 or 1"},
                    FailRow{"SuraWithoutVerse", "sura=2\n", "a sura without its verse"},
                    FailRow{"VerseWithoutSura", "verse=2\n", "a verse without its sura"},
                    FailRow{"BinaryGarbage", std::string("\x00\x01\x02", 3), "line 1: not key=value"}),
    RowName());

TEST(PlaceFile, WritesWhatItReadsBack)
{
    // Each field differs from its default, so one that the writer dropped would come back as the
    // default and break the comparison. 114 is also the highest sura the parser accepts.
    const RememberedPlace place{114, 6, "topic", 250, {{"arabic-text", false}, {"highlight-matches", true}}};
    const auto parsed = ParsePlaceFile(FormatPlaceFile(place));
    ASSERT_TRUE(std::holds_alternative<RememberedPlace>(parsed)) << std::get<std::string>(parsed);
    EXPECT_EQ(std::get<RememberedPlace>(parsed), place);
}

// The two environment values are passed in as arguments, so the rows need no change to the
// environment of the test process. No value in expected means that there is no place to keep the
// file.
struct FolderRow {
    const char* name;
    const char* xdgStateHome;
    const char* home;
    std::optional<std::filesystem::path> expected;
};

void PrintTo(const FolderRow& row, std::ostream* os)
{
    *os << row.name;
}

class PlaceLocation : public testing::TestWithParam<FolderRow> {};

TEST_P(PlaceLocation, FollowsTheXdgRules)
{
    EXPECT_EQ(PlaceFile(GetParam().xdgStateHome, GetParam().home), GetParam().expected);
}

// An absolute XDG_STATE_HOME wins even when a home is given. An empty or relative one is passed
// over, as the XDG rules ask, and the file goes below .local/state in the home. With neither there
// is no path at all, not a relative one.
INSTANTIATE_TEST_SUITE_P(
    Core, PlaceLocation,
    testing::Values(FolderRow{"XdgStateHome", "/x/state", "/home/a", "/x/state/velmira/place"},
                    FolderRow{"UnsetTakesHome", "", "/home/a", "/home/a/.local/state/velmira/place"},
                    FolderRow{"RelativeTakesHome", "state", "/home/a", "/home/a/.local/state/velmira/place"},
                    FolderRow{"Neither", "", "", std::nullopt}),
    RowName());

TEST(UserFile, WholeWriteMakesTheFolderReplacesTheFileAndLeavesNoTemporary)
{
    ScratchFolder scratch;
    // Neither a nor b exists yet, so the first write has to create both folders. The second finds
    // the file there and has to replace its bytes, not add to them.
    const std::filesystem::path file = scratch.Path() / "a" / "b" / "place";
    // An empty text means success. ASSERT is used because the checks below make sense only once
    // the file is written.
    ASSERT_EQ(WriteUserFileWhole(file, "eski\n"), "");
    ASSERT_EQ(WriteUserFileWhole(file, "yeni\n"), "");
    EXPECT_EQ(ReadFile(file), "yeni\n");
    int entries = 0;
    // Only the number of entries matters: the file itself makes one, and a temporary left beside
    // it would make two.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

// Root writes through permission bits, so an unwritable place is one whose
// folder cannot exist: its parent is a regular file.
TEST(UserFile, WholeWriteUnderAFileSaysWhyAndWritesNothing)
{
    ScratchFolder scratch;
    WriteFile(scratch.Path() / "state", "a file, not a folder");
    const std::filesystem::path file = scratch.Path() / "state" / "velmira" / "place";
    const std::string error = WriteUserFileWhole(file, "zoom=150\n");
    // The error names the folder that could not be made, not the file that was to go into it.
    EXPECT_EQ(error, (scratch.Path() / "state" / "velmira").string() + ": Not a directory");
    // The regular file that stands in the way must keep its content.
    EXPECT_EQ(ReadFile(scratch.Path() / "state"), "a file, not a folder");
}

TEST(UserFile, WholeWriteOverAFolderKeepsTheFolder)
{
    ScratchFolder scratch;
    const std::filesystem::path file = scratch.Path() / "place";
    // The inner folder makes the target a folder with content, so the last checks can tell whether
    // it was removed or emptied.
    std::filesystem::create_directories(file / "inside");
    const std::string error = WriteUserFileWhole(file, "zoom=150\n");
    EXPECT_EQ(error, file.string() + ": Is a directory");
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
    // The failure comes with the target's own folder writable, so a temporary may already have
    // been made there. One entry, the folder place, shows that it was cleaned up.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(scratch.Path()))
        ++entries;
    EXPECT_EQ(entries, 1) << "the temporary file stayed";
}

// One state of the disk and what reading it must give. The function make sets that state up below
// the scratch folder and returns the path to read; it is a function because the folder exists only
// while the test runs. Only the end of the error is listed, as it starts with a path not known
// here.
struct ReadRow {
    const char* name;
    std::function<std::filesystem::path(const std::filesystem::path&)> make;
    bool missing;
    std::string bytes;
    std::string errorEnd;
};

void PrintTo(const ReadRow& row, std::ostream* os)
{
    *os << row.name;
}

class UserFileRead : public testing::TestWithParam<ReadRow> {};

TEST_P(UserFileRead, TellsMissingFromUnreadable)
{
    ScratchFolder scratch;
    const FileRead read = ReadUserFile(GetParam().make(scratch.Path()));
    EXPECT_EQ(read.missing, GetParam().missing);
    EXPECT_EQ(read.bytes, GetParam().bytes);
    const std::string& end = GetParam().errorEnd;
    // The length is compared first, because the subtraction would wrap for an error shorter than
    // the expected end and compare would then throw.
    EXPECT_TRUE(read.error.size() >= end.size()
                && read.error.compare(read.error.size() - end.size(), end.size(), end) == 0)
        << read.error;
    // An empty end matches every error above, so this line makes sure that rows without an
    // expected error got none.
    EXPECT_EQ(read.error.empty(), end.empty()) << read.error;
}

// A missing file is not an error: missing is set and the error stays empty. The same holds for
// UnderAFile, where state is a regular file and nothing can exist below it. A folder in the file's
// place does exist, so there missing is false and the error says why it was not read.
INSTANTIATE_TEST_SUITE_P(Core, UserFileRead,
                         testing::Values(ReadRow{"Missing", [](const auto& f) { return f / "place"; }, true, "", ""},
                                         ReadRow{"Read",
                                                 [](const auto& f) {
                                                     // The explicit length of 8 keeps the NUL and the
                                                     // line break behind it, so the row shows that
                                                     // reading does not stop at a NUL.
                                                     WriteFile(f / "place", std::string("zoom=1\0\n", 8));
                                                     return f / "place";
                                                 },
                                                 false, std::string("zoom=1\0\n", 8), ""},
                                         ReadRow{"AFolder",
                                                 [](const auto& f) {
                                                     std::filesystem::create_directories(f / "place");
                                                     return f / "place";
                                                 },
                                                 false, "", "place: not a regular file"},
                                         ReadRow{"UnderAFile",
                                                 [](const auto& f) {
                                                     WriteFile(f / "state", "x");
                                                     return f / "state" / "place";
                                                 },
                                                 true, "", ""}),
                         RowName());

} // namespace
} // namespace velmira::test
