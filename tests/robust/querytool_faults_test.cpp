// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The same faults through velmira-query, each run as its own process on a
// read-only copy of the small data folder: the exact "error" record, exit status
// 2, the data folder unchanged, and the next run on an intact folder works.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "datacopy.h"
#include "rowname.h"
#include "runtool.h"
#include "scratchfolder.h"
#include "unprivileged.h"

namespace fs = std::filesystem;

namespace velmira::test {
namespace {

// The records of one kind ("error", "count"...), each without its kind.
std::vector<std::string> Records(const std::string& out, const std::string& kind)
{
    std::vector<std::string> found;
    std::size_t at = 0;
    while (at < out.size()) {
        std::size_t end = out.find('\n', at);
        // A last line without a newline ends with the text; the position then moves past the end
        // and the loop stops.
        if (end == std::string::npos)
            end = out.size();
        // The kind must start the line and be followed by a tab. For "count\t7 ayet" the kind has
        // 5 characters, so 6 are skipped and the remaining 6, "7 ayet", are kept. A record with
        // nothing after the tab is kept as an empty string.
        if (out.compare(at, kind.size() + 1, kind + "\t") == 0)
            found.push_back(out.substr(at + kind.size() + 1, end - at - kind.size() - 1));
        at = end + 1;
    }
    return found;
}

class QueryFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Open to every user: the permission case runs the tool as another one,
        // from a copy of the program that that user can reach.
        fs::permissions(scratch_.Path(), fs::perms::all);
        program_ = scratch_.Path() / "velmira-query";
        fs::copy_file(VELMIRA_QUERY_PATH, program_);
        fs::permissions(program_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                      | fs::perms::others_read | fs::perms::others_exec);
    }

    ToolRun Query(const ReadOnlyDataCopy& copy, const std::vector<std::string>& arguments,
                  const std::function<void()>& inChild = {})
    {
        std::vector<std::string> all = {"-C", copy.Root().string(), "--porcelain"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        return RunTool(program_.string(), all, scratch_.Path(), {.inChild = inChild});
    }

    // The second command: sura 1 on an intact copy.
    void ExpectNextRunWorks()
    {
        const ReadOnlyDataCopy intact;
        const ToolRun run = Query(intact, {"sura", "1"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Comparing the whole vector also demands that there is exactly one count record.
        EXPECT_EQ(Records(run.out, "count"), std::vector<std::string>{"7 ayet"});
        EXPECT_EQ(intact.Verify(), "");
    }

    ScratchFolder scratch_;
    fs::path program_;
};

using Change = std::function<void(const fs::path&)>;

struct ToolFault {
    std::string name;
    Change change;
    std::vector<std::string> arguments;
    std::string error;
    std::function<void()> inChild = {}; // the fault of the system, in the tool's process before it starts
    // The sanitizers' runtime needs descriptors of its own (a pipe for each new
    // type check), so a case that takes them all runs in the plain build only.
    bool takesEveryDescriptor = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const ToolFault& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class QueryFaultTable : public QueryFaults, public ::testing::WithParamInterface<ToolFault> {};

TEST_P(QueryFaultTable, ReportsTheErrorAndExitsTwo)
{
    const ToolFault& c = GetParam();
#ifdef VELMIRA_SANITIZED
    if (c.takesEveryDescriptor)
        GTEST_SKIP() << "the sanitizers' runtime needs descriptors of its own; the plain build runs this case, and "
                        "robust.Robust/ChildFaultTest.GivesItsMessageAndTheNextCommandWorks/TooManyOpenFiles runs "
                        "sanitized";
#endif
    {
        const ReadOnlyDataCopy copy(c.change);
        const ToolRun run = Query(copy, c.arguments, c.inChild);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_EQ(Records(run.out + run.err, "error"), std::vector<std::string>{c.error}) << run.out << run.err;
        EXPECT_EQ(copy.Verify(), "");
    }
    ExpectNextRunWorks();
}

// With "2.txt" behind the blanks the file name has 305 bytes, above the 255 Linux allows for one
// name.
const std::string k300Blanks(300, ' ');

void BecomeUnprivileged()
{
    if (!DropRootRights())
        ::_exit(126);
}

// Every descriptor below the limit but one is taken before the program starts.
// Loading the program and start-up use that one at a time; the word lookup holds
// it for the index, so the sura file of the first reference is refused.
void UseUpTheDescriptors()
{
    constexpr int kLimit = 64;
    const int null = ::open("/dev/null", O_RDONLY);
    for (int fd = 3; fd < kLimit - 1; ++fd) {
        if (::fcntl(fd, F_GETFD) < 0)
            ::dup2(null, fd);
    }
    for (int fd = kLimit - 1; fd < 1024; ++fd)
        ::close(fd);
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = kLimit;
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
        ::_exit(126);
}

// Each row using this looks up the word it has just written, so the damaged reference is the one
// the tool reads. A line is the word, "|", then sura and verse separated by "/".
void WriteIndex(const fs::path& root, const std::string& lines)
{
    WriteFile(root / "cgi-bin/indexler/kelimeindex.txt", lines);
}

INSTANTIATE_TEST_SUITE_P(
    Robust, QueryFaultTable,
    ::testing::Values(
        ToolFault{"DataFolderMissing",
                  [](const fs::path& r) { fs::remove_all(r / "cgi-bin"); },
                  {"sura", "1"},
                  "Invalid filename."},
        ToolFault{"SuraFolderMissing",
                  [](const fs::path& r) { fs::remove_all(r / "cgi-bin/sureler"); },
                  {"sura", "2"},
                  "Invalid filename."},
        ToolFault{"SuraFileMissing",
                  [](const fs::path& r) { fs::remove(r / "cgi-bin/sureler/2.txt"); },
                  {"sura", "2"},
                  "File not found."},
        ToolFault{"OutlineFileMissing",
                  [](const fs::path& r) { fs::remove(r / "cgi-bin/indexler/Tre2"); },
                  {"outline", "tre2"},
                  "Cannot open file cgi-bin/indexler/Tre2."},
        ToolFault{"ReferenceOf300BlanksAndANumber",
                  [](const fs::path& r) { WriteIndex(r, "uzun|" + k300Blanks + "2/1\r\n"); },
                  {"word", "uzun"},
                  "Invalid filename."},
        ToolFault{"ReferenceToTheParentFolder",
                  [](const fs::path& r) { WriteIndex(r, "yol|../2/1\r\n"); },
                  {"word", "yol"},
                  "'..' is not a valid integer value."},
        ToolFault{"ReferenceClimbingInTheVerseText",
                  [](const fs::path& r) { WriteIndex(r, "yol|2/../../x\r\n"); },
                  {"word", "yol"},
                  "'../../x' is not a valid integer value."},
        ToolFault{"ReferenceToAnAbsolutePath",
                  [](const fs::path& r) { WriteIndex(r, "yol|/etc/passwd/1\r\n"); },
                  {"word", "yol"},
                  "'' is not a valid integer value."},
        // The message quotes the field whole, NUL byte included.
        ToolFault{"NulInAReference",
                  [](const fs::path& r) { WriteIndex(r, std::string("yol|2\0/1\r\n", 10)); },
                  {"word", "yol"},
                  std::string("'2") + '\0' + "' is not a valid integer value."},
        ToolFault{"FileWithoutReadPermission",
                  [](const fs::path& r) { fs::permissions(r / "cgi-bin/sureler/2.txt", fs::perms::none); },
                  {"sura", "2"},
                  "File access denied.",
                  BecomeUnprivileged},
        ToolFault{"TooManyOpenFiles", {}, {"word", "deniz"}, "Too many open files.", UseUpTheDescriptors, true}),
    RowName());

// The tool's panes have the reader's capacity: a damaged range stops at a
// million lines with the pane's error.
TEST_F(QueryFaults, HugeRangeStopsAtThePaneCapacity)
{
    {
        // Each verse takes two pane lines, its text and its reference, so a million lines are
        // reached after 500,000 verses, far short of the range's end.
        const ReadOnlyDataCopy copy([](const fs::path& r) { WriteIndex(r, "tasma|2/1-2000000000\r\n"); });
        const ToolRun run = Query(copy, {"word", "tasma"});
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_EQ(Records(run.out + run.err, "error"), std::vector<std::string>{"RichEdit line insertion error."});
        std::size_t lines = 0;
        // The first record may open the output with no newline before it, so only later searches
        // include one. In "line\ta\nline\tb\n" the matches are at 0 and 6, which counts 2.
        // Counting in place avoids building a million strings.
        for (std::size_t at = run.out.find("line\t"); at != std::string::npos; at = run.out.find("\nline\t", at + 1))
            ++lines;
        EXPECT_EQ(lines, 1'000'000u);
        // The count record is still written but empty, because the lookup stopped before it had a
        // count to show.
        EXPECT_EQ(Records(run.out, "count"), std::vector<std::string>{""});
        EXPECT_EQ(copy.Verify(), "");
    }
    ExpectNextRunWorks();
}

} // namespace
} // namespace velmira::test
