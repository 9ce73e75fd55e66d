// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// velmira-query bookmarks as a whole process: the reader's bookmark file
// listed for people, as porcelain records and as JSON Lines, newest first,
// and the file left exactly as it was, sound or damaged.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "rowname.h"
#include "runtool.h"
#include "scratchfolder.h"

namespace velmira {
namespace {

using test::RowName;
using test::ScratchFolder;

// Each row runs the tool as a child process against a bookmark file written into a scratch folder,
// then compares its output, error text and exit code. Run() carries the shared part: it writes the
// file, points XDG_DATA_HOME at the scratch data folder, starts the tool and checks that the
// file's bytes are unchanged. The listing suite compares both streams whole, while the failing
// suite builds the expected error line round the row's reason. The help test stands outside the
// fixture and needs no bookmark file.
const std::string kTool = VELMIRA_QUERY_PATH;

// Two bookmarks, the older first as the reader keeps them; the newer's note has
// quotes, a tab, a line break, a backslash and Turkish letters.
const std::string kTwo =
    R"({"version": 1, "bookmarks": [)"
    R"({"sura": 1, "verse": 7, "note": "", "added": "2027-01-01T09:00:00Z"},)"
    R"({"sura": 2, "verse": 255, "note": "\"Ayetel kürsi\"\tçok güzel\nikinci satır \\ son", "added": "2027-01-02T12:00:00Z"}]})";

struct BookmarkToolRow {
    const char* name;
    std::vector<std::string> arguments;
    std::string file; // bookmarks.json's bytes; empty: no file
    int exitCode;
    std::string out;
    // The whole error stream in the listing rows; in the failing rows just the reason that follows
    // the file's path.
    std::string err = {};
};

// GoogleTest finds this by its name and parameter type, and so prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const BookmarkToolRow& row, std::ostream* os)
{
    *os << row.name;
}

class BookmarkToolTest : public testing::TestWithParam<BookmarkToolRow> {
protected:
    test::ToolRun Run()
    {
        const std::filesystem::path file = scratch_.Path() / "data" / "velmira" / "bookmarks.json";
        // An empty string means the file is not written at all, so a row cannot ask for a file of
        // zero bytes.
        if (!GetParam().file.empty())
            test::WriteFile(file, GetParam().file);
        test::ToolOptions options;
        const std::string data = (scratch_.Path() / "data").string();
        // In an empty working directory: the command needs no data folder.
        options.inChild = [data] {
            // The C locale keeps the messages comparable byte for byte whatever the machine's
            // language. 99 is none of the exit codes the rows expect, so a failed setenv cannot
            // pass for a result of the tool.
            if (::setenv("XDG_DATA_HOME", data.c_str(), 1) != 0 || ::setenv("LC_ALL", "C", 1) != 0)
                std::_Exit(99);
        };
        std::filesystem::create_directories(scratch_.Path() / "here");
        std::vector<std::string> arguments = GetParam().arguments;
        // The command goes last, after the options: the porcelain rows run "--porcelain
        // bookmarks".
        arguments.push_back("bookmarks");
        const test::ToolRun run = test::RunTool(kTool, arguments, scratch_.Path() / "here", options);
        if (!GetParam().file.empty()) {
            // A failed EXPECT does not return, so the caller still gets the run and reports its
            // own differences too.
            EXPECT_EQ(test::ReadFile(file), GetParam().file) << "the tool changed the bookmark file";
        }
        return run;
    }

    // GoogleTest builds a new fixture for each row, so no row sees another's bookmark file.
    ScratchFolder scratch_;
};

using BookmarkToolListsTest = BookmarkToolTest;
using BookmarkToolFailsTest = BookmarkToolTest;

TEST_P(BookmarkToolListsTest, PrintsNewestFirst)
{
    const test::ToolRun run = Run();
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.err, GetParam().err);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
}

// For people, a note's second line is indented by seven columns, the width of "2/255" and two
// spaces, and an empty note leaves no trailing blanks. Porcelain escapes tab, line break and
// backslash to keep one record a line, and keeps the last tab before an empty note. Nothing to
// list gives exit code 1, yet JSON still closes with its end record.
INSTANTIATE_TEST_SUITE_P(
    Tool, BookmarkToolListsTest,
    testing::Values(
        BookmarkToolRow{"ForPeople",
                        {},
                        kTwo,
                        0,
                        "2/255  \"Ayetel kürsi\"\tçok güzel\n"
                        "       ikinci satır \\ son\n"
                        "1/7\n"},
        BookmarkToolRow{"Porcelain",
                        {"--porcelain"},
                        kTwo,
                        0,
                        "bookmark\t2\t255\t2027-01-02T12:00:00Z\t\"Ayetel kürsi\"\\tçok güzel\\nikinci satır \\\\ son\n"
                        "bookmark\t1\t7\t2027-01-01T09:00:00Z\t\n"},
        BookmarkToolRow{
            "Json",
            {"--json"},
            kTwo,
            0,
            R"({"kind":"bookmark","sura":2,"verse":255,"note":"\"Ayetel kürsi\"\tçok güzel\nikinci satır \\ son","added":"2027-01-02T12:00:00Z"})"
            "\n"
            R"({"kind":"bookmark","sura":1,"verse":7,"note":"","added":"2027-01-01T09:00:00Z"})"
            "\n"
            R"({"kind":"end","header":"","count":2,"messages":[],"error":null})"
            "\n"},
        BookmarkToolRow{"NoFileListsNothing", {"--porcelain"}, "", 1, ""},
        BookmarkToolRow{"NoFileInJsonClosesWithNone",
                        {"--json"},
                        "",
                        1,
                        R"({"kind":"end","header":"","count":0,"messages":[],"error":null})"
                        "\n"},
        BookmarkToolRow{"EmptyList", {}, R"({"version": 1, "bookmarks": []})", 1, ""}),
    RowName());

TEST_P(BookmarkToolFailsTest, SaysWhyAndLeavesTheFile)
{
    const test::ToolRun run = Run();
    EXPECT_EQ(run.out, "");
    const std::string file = (scratch_.Path() / "data" / "velmira" / "bookmarks.json").string();
    EXPECT_EQ(run.err, "velmira-query: cannot read the bookmarks: " + file + ": " + GetParam().err + "\n");
    EXPECT_EQ(run.exitCode, 2);
    // Only the reader moves a damaged file aside; the tool leaves the folder as it was.
    int entries = 0;
    // The one entry must be bookmarks.json; a copy or a second file beside it would make two.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(scratch_.Path() / "data" / "velmira"))
        ++entries;
    EXPECT_EQ(entries, 1);
}

// The damaged text is 14 bytes long, so byte 15, counted from 1, is the place just past its end.
// The later version is sound JSON with an empty list, yet gives 2 and not the 1 of an empty list.
INSTANTIATE_TEST_SUITE_P(
    Tool, BookmarkToolFailsTest,
    testing::Values(
        BookmarkToolRow{"Damaged", {"--porcelain"}, "{\"version\": 1,", 2, "", "not JSON at byte 15: a key expected"},
        BookmarkToolRow{
            "OfALaterVersion", {"--json"}, R"({"version": 2, "bookmarks": []})", 2, "", "version 2, not 1"}),
    RowName());

TEST(BookmarkTool, HelpNamesTheCommand)
{
    ScratchFolder scratch;
    test::ToolOptions options;
    options.inChild = [] {
        if (::setenv("LC_ALL", "C", 1) != 0)
            std::_Exit(99);
    };
    const test::ToolRun run = test::RunTool(kTool, {"--help"}, scratch.Path(), options);
    // The line break in the pattern pins bookmarks as the last command on its usage line.
    EXPECT_NE(run.out.find("| check | bookmarks\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("bookmarks lists the reader's bookmarks, newest first"), std::string::npos) << run.out;
}

} // namespace
} // namespace velmira
