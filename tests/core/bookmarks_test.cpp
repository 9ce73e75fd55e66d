// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bookmark file: its JSON read and written back, what a damaged file
// becomes, and the list's own rules.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/bookmarks.h"
#include "core/jsontext.h"
#include "rowname.h"
#include "scratchfolder.h"

namespace velmira::test {
namespace {

// 2027-01-02 12:00:00 UTC.
constexpr std::time_t kNoon = 1798891200;

// Equality is checked on the whole list, so sura, verse, note, time and order all have to survive
// the trip.
struct RoundTripRow {
    const char* name;
    std::vector<Bookmark> bookmarks;
};

// Googletest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the row type's own namespace. Without it a failure would show the row as raw bytes.
void PrintTo(const RoundTripRow& row, std::ostream* os)
{
    *os << row.name;
}

class BookmarkRoundTrip : public testing::TestWithParam<RoundTripRow> {};

TEST_P(BookmarkRoundTrip, ReadsBackWhatWasWritten)
{
    const std::string json = FormatBookmarks(GetParam().bookmarks);
    const auto parsed = ParseBookmarks(json);
    // The streamed std::get runs only when the assertion fails, which is when the variant does
    // hold the problem text.
    ASSERT_TRUE(std::holds_alternative<std::vector<Bookmark>>(parsed)) << std::get<std::string>(parsed) << "\n" << json;
    EXPECT_EQ(std::get<std::vector<Bookmark>>(parsed), GetParam().bookmarks);
}

// An empty time is kept as it is, not filled in or refused. The control character must be written
// as an escape, since the parser refuses raw ones inside a string. SeveralInTheirOrder puts sura
// 114 before sura 1 to show that neither writing nor reading sorts the list.
INSTANTIATE_TEST_SUITE_P(
    Core, BookmarkRoundTrip,
    testing::Values(RoundTripRow{"NoBookmarks", {}},
                    RoundTripRow{"NoteEmpty", {{{2, 255}, "", "2027-01-02T12:00:00Z"}}},
                    RoundTripRow{"NoteWithQuotesAndBackslash",
                                 {{{1, 1}, "\"Besmele\" \\ 'açılış'", "2027-01-02T12:00:00Z"}}},
                    RoundTripRow{"NoteWithLineBreaksAndTab", {{{36, 1}, "ilk satır\nikinci\r\nüçüncü\tsekme", ""}}},
                    RoundTripRow{"NoteInTurkishLetters", {{{18, 10}, "ÇĞİÖŞÜ çğıöşü âîû", "2027-01-02T12:00:00Z"}}},
                    RoundTripRow{"NoteWithControlCharacter", {{{2, 1}, std::string("a\x01z", 3), ""}}},
                    RoundTripRow{"NoteOutsideTheCodePage", {{{112, 1}, "İhlâs ☪ 𝔸", ""}}},
                    RoundTripRow{"SeveralInTheirOrder",
                                 {{{114, 6}, "son", "2027-01-03T00:00:00Z"}, {{1, 7}, "ilk", "2027-01-01T00:00:00Z"}}}),
    RowName());

struct DamagedRow {
    const char* name;
    std::string json;
    std::string problem;
};

void PrintTo(const DamagedRow& row, std::ostream* os)
{
    *os << row.name;
}

class DamagedBookmarkText : public testing::TestWithParam<DamagedRow> {};

// Compares the whole message, so its wording and its byte position are both fixed by the rows.
TEST_P(DamagedBookmarkText, SaysWhatIsWrong)
{
    const auto parsed = ParseBookmarks(GetParam().json);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_EQ(std::get<std::string>(parsed), GetParam().problem);
}

// Errors in the JSON itself give a byte position, and errors in its content name the field or the
// bookmark; both count from 1. CutShort is 39 bytes long and is reported at byte 40, just past its
// end. In LoneSurrogate the escape fills bytes 63 to 68 and the report names 69, the byte after
// it, while KeyTwice points at the opening quote of the second key. For a repeated verse the later
// entry is the one blamed.
INSTANTIATE_TEST_SUITE_P(
    Core, DamagedBookmarkText,
    testing::Values(
        DamagedRow{"Empty", "", "not JSON at byte 1: the text ends where a value should be"},
        DamagedRow{"CutShort", R"({"version": 1, "bookmarks": [{"sura": 2)",
                   "not JSON at byte 40: the text ends inside an object"},
        DamagedRow{"TextAfter", R"({"version": 1, "bookmarks": []} x)", "not JSON at byte 33: text after the value"},
        DamagedRow{"NotAnObject", "[1, 2]", "not a JSON object"},
        DamagedRow{"NoVersion", R"({"bookmarks": []})", "no \"version\" number"},
        DamagedRow{"LaterVersion", R"({"version": 2, "bookmarks": []})", "version 2, not 1"},
        DamagedRow{"NoList", R"({"version": 1})", "no \"bookmarks\" list"},
        DamagedRow{"SuraOutOfRange", R"({"version": 1, "bookmarks": [{"sura": 115, "verse": 1}]})",
                   "bookmark 1: \"sura\" is not a sura's number, 1 to 114"},
        DamagedRow{"SuraAsText", R"({"version": 1, "bookmarks": [{"sura": "2", "verse": 1}]})",
                   "bookmark 1: \"sura\" is not a sura's number, 1 to 114"},
        DamagedRow{"VerseFraction", R"({"version": 1, "bookmarks": [{"sura": 2, "verse": 2.5}]})",
                   "bookmark 1: \"verse\" is not a verse's number"},
        DamagedRow{"NoteNotText", R"({"version": 1, "bookmarks": [{"sura": 2, "verse": 1, "note": 5}]})",
                   "bookmark 1: \"note\" is not a string"},
        DamagedRow{"SameVerseTwice",
                   R"({"version": 1, "bookmarks": [{"sura": 2, "verse": 1}, {"sura": 2, "verse": 1}]})",
                   "bookmark 2: the verse has a bookmark before it"},
        DamagedRow{"KeyTwice", R"({"version": 1, "version": 1, "bookmarks": []})",
                   "not JSON at byte 16: a key given twice"},
        DamagedRow{"NotUtf8", "{\"version\": 1, \"bookmarks\": [{\"sura\": 2, \"verse\": 1, \"note\": \"\xFD\"}]}",
                   "not JSON at byte 63: a string that is not UTF-8"},
        DamagedRow{"LoneSurrogate", R"({"version": 1, "bookmarks": [{"sura": 2, "verse": 1, "note": "\udc00"}]})",
                   "not JSON at byte 69: a lone low surrogate"},
        DamagedRow{"RawLineBreakInString",
                   "{\"version\": 1, \"bookmarks\": [{\"sura\": 2, \"verse\": 1, \"note\": \"a\nb\"}]}",
                   "not JSON at byte 64: a control character inside a string"}),
    RowName());

TEST(JsonText, EscapesReadBackAsTheirCharacters)
{
    const auto parsed = ParseJson(R"(["\u00e7\u011f\u0131 \ud835\udd38 \/ \b\f"])");
    ASSERT_TRUE(std::holds_alternative<JsonValue>(parsed)) << std::get<JsonError>(parsed).message;
    const JsonArray* items = std::get<JsonValue>(parsed).Array();
    // The checks run left to right, so the pointer is tested before the size, and the size before
    // front().
    ASSERT_TRUE(items && items->size() == 1 && items->front().String());
    EXPECT_EQ(*items->front().String(), "çğı 𝔸 / \b\f");
}

// The 100 opening brackets are all closed, so depth is the only thing wrong with the text. A limit
// spares a recursive parser from running out of stack on such input.
TEST(JsonText, RefusesNestingDeeperThanItReads)
{
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    const auto parsed = ParseJson(deep);
    ASSERT_TRUE(std::holds_alternative<JsonError>(parsed));
    EXPECT_EQ(std::get<JsonError>(parsed).message, "nested too deeply");
}

// AddBookmark returns true for a new verse and false when the verse already had a bookmark. In the
// second case only the note changes: 2:255 stays first and keeps its time of 1 January, although
// the call passes 3 January.
TEST(BookmarkList, AddingAVerseAgainKeepsItsPlaceAndTakesTheNewNote)
{
    std::vector<Bookmark> bookmarks;
    EXPECT_TRUE(AddBookmark(bookmarks, {2, 255}, "eski", "2027-01-01T00:00:00Z"));
    EXPECT_TRUE(AddBookmark(bookmarks, {1, 1}, "", "2027-01-02T00:00:00Z"));
    EXPECT_FALSE(AddBookmark(bookmarks, {2, 255}, "yeni", "2027-01-03T00:00:00Z"));
    const std::vector<Bookmark> expected{{{2, 255}, "yeni", "2027-01-01T00:00:00Z"},
                                         {{1, 1}, "", "2027-01-02T00:00:00Z"}};
    EXPECT_EQ(bookmarks, expected);
    EXPECT_TRUE(RemoveBookmark(bookmarks, {2, 255}));
    // Removing a verse that is no longer there returns false and leaves the other bookmark alone.
    EXPECT_FALSE(RemoveBookmark(bookmarks, {2, 255}));
    EXPECT_EQ(bookmarks.size(), 1U);
}

// The Z marks UTC, so the result must not shift with the time zone of the machine that runs the
// test.
TEST(BookmarkTime, IsUtcInTheFileForm)
{
    EXPECT_EQ(BookmarkTime(kNoon), "2027-01-02T12:00:00Z");
}

// An empty string stands for a variable that is not set, and an expected value of nullopt means
// that there is nowhere to keep the file.
struct LocationRow {
    const char* name;
    const char* xdgDataHome;
    const char* home;
    std::optional<std::filesystem::path> expected;
};

void PrintTo(const LocationRow& row, std::ostream* os)
{
    *os << row.name;
}

class BookmarkLocation : public testing::TestWithParam<LocationRow> {};

TEST_P(BookmarkLocation, FollowsTheXdgRules)
{
    EXPECT_EQ(BookmarksFile(GetParam().xdgDataHome, GetParam().home), GetParam().expected);
}

// XDG_DATA_HOME counts only as an absolute path. The relative "data" is passed over for the home
// folder, just as an empty value is, so the file's place never depends on the current folder.
INSTANTIATE_TEST_SUITE_P(
    Core, BookmarkLocation,
    testing::Values(LocationRow{"XdgDataHome", "/x/data", "/home/a", "/x/data/velmira/bookmarks.json"},
                    LocationRow{"UnsetTakesHome", "", "/home/a", "/home/a/.local/share/velmira/bookmarks.json"},
                    LocationRow{"RelativeTakesHome", "data", "/home/a", "/home/a/.local/share/velmira/bookmarks.json"},
                    LocationRow{"Neither", "", "", std::nullopt}),
    RowName());

// The file on disk: what each kind of file gives, and what becomes of it.
struct FileRow {
    const char* name;
    // Sets up the folder that is to hold bookmarks.json; returns the file's path.
    std::function<std::filesystem::path(const std::filesystem::path&)> make;
    // Only a file that loads gives bookmarks; in the rows with any other outcome the count is 0.
    BookmarksLoad::Outcome outcome;
    std::size_t bookmarks;
    std::string problemEnd; // the end of the problem, after the path
};

void PrintTo(const FileRow& row, std::ostream* os)
{
    *os << row.name;
}

class BookmarkFile : public testing::TestWithParam<FileRow> {};

// Each row builds its own scratch folder, loads from it, and then checks both the result and what
// is left on disk. The fixed time makes the name of a file moved aside predictable.
TEST_P(BookmarkFile, LoadsOrLeavesTheFileSafe)
{
    ScratchFolder scratch;
    const std::filesystem::path file = GetParam().make(scratch.Path());
    std::string before;
    // The bytes are read before the load, because the load may move the file away. For a missing
    // file or a folder there is nothing to read, and the text stays empty.
    if (std::filesystem::is_regular_file(file))
        before = ReadFile(file);
    const BookmarksLoad load = LoadBookmarks(file, kNoon);
    EXPECT_EQ(load.outcome, GetParam().outcome);
    EXPECT_EQ(load.bookmarks.size(), GetParam().bookmarks);
    const std::string& end = GetParam().problemEnd;
    // Only the end is compared, since the problem starts with a path that differs with the scratch
    // folder. The size is tested first because the subtraction is unsigned and would wrap on a
    // shorter text.
    EXPECT_TRUE(load.problem.size() >= end.size()
                && load.problem.compare(load.problem.size() - end.size(), end.size(), end) == 0)
        << load.problem;
    switch (load.outcome) {
    case BookmarksLoad::Outcome::MovedAside:
        // Every byte of the damaged file is kept under the new name, and no file stays behind.
        EXPECT_EQ(load.movedTo.filename(), "bookmarks.json.bad-20270102-120000");
        EXPECT_EQ(ReadFile(load.movedTo), before);
        EXPECT_FALSE(std::filesystem::exists(file));
        break;
    case BookmarksLoad::Outcome::Unreadable:
        // With a folder in the file's place there are no bytes to compare.
        if (!before.empty()) {
            EXPECT_EQ(ReadFile(file), before);
        }
        break;
    default:
        break;
    }
}

// Returns the path it wrote, so a row's function can pass it straight on. It makes no folder
// itself and leaves velmira to WriteFile.
std::filesystem::path Holding(const std::filesystem::path& folder, std::string_view bytes)
{
    const std::filesystem::path file = folder / "velmira" / "bookmarks.json";
    WriteFile(file, bytes);
    return file;
}

// Damaged text is moved aside, but a folder under the file's name is left in place and reported as
// Unreadable. When velmira is itself a file, nothing can exist below it, and that counts as
// Missing, the same as a first start. The Damaged text is 21 bytes long, so its error is at byte
// 22.
INSTANTIATE_TEST_SUITE_P(
    Core, BookmarkFile,
    testing::Values(FileRow{"Missing", [](const auto& f) { return f / "velmira" / "bookmarks.json"; },
                            BookmarksLoad::Outcome::Missing, 0, ""},
                    FileRow{"Sound",
                            [](const auto& f) {
                                return Holding(
                                    f, R"({"version": 1, "bookmarks": [{"sura": 2, "verse": 255, "note": "x"}]})");
                            },
                            BookmarksLoad::Outcome::Loaded, 1, ""},
                    FileRow{"Damaged", [](const auto& f) { return Holding(f, "{\"version\": 1, \"bookm"); },
                            BookmarksLoad::Outcome::MovedAside, 0,
                            "bookmarks.json: not JSON at byte 22: the text ends inside a string"},
                    FileRow{"AFolderInItsPlace",
                            [](const auto& f) {
                                std::filesystem::create_directories(f / "velmira" / "bookmarks.json");
                                return f / "velmira" / "bookmarks.json";
                            },
                            BookmarksLoad::Outcome::Unreadable, 0, "bookmarks.json: not a regular file"},
                    FileRow{"ParentIsAFile",
                            [](const auto& f) {
                                WriteFile(f / "velmira", "a file");
                                return f / "velmira" / "bookmarks.json";
                            },
                            BookmarksLoad::Outcome::Missing, 0, ""}),
    RowName());

// The older file is put under the very name that kNoon leads to. The newly damaged file must then
// take the suffix -2, because renaming over the older one would destroy the bytes kept from an
// earlier failure.
TEST(BookmarkFile, TheNameTakenGetsANumberAndTheOlderFileStays)
{
    ScratchFolder scratch;
    const std::filesystem::path taken = scratch.Path() / "velmira" / "bookmarks.json.bad-20270102-120000";
    WriteFile(taken, "older");
    const BookmarksLoad load = LoadBookmarks(Holding(scratch.Path(), "not json"), kNoon);
    EXPECT_EQ(load.movedTo.filename(), "bookmarks.json.bad-20270102-120000-2");
    EXPECT_EQ(ReadFile(taken), "older");
}

// ReadBookmarks takes no time, as it never needs a name to move a file to. The same damage that
// LoadBookmarks answers with MovedAside is Unreadable here, and the file keeps both its name and
// its bytes.
TEST(BookmarkFile, ReadingOnlyLeavesADamagedFileWhereItIs)
{
    ScratchFolder scratch;
    const std::filesystem::path file = Holding(scratch.Path(), "not json");
    const BookmarksLoad load = ReadBookmarks(file);
    EXPECT_EQ(load.outcome, BookmarksLoad::Outcome::Unreadable);
    EXPECT_EQ(ReadFile(file), "not json");
}

} // namespace
} // namespace velmira::test
