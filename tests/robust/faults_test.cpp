// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Faults of the data folder and of the system, driven through the main window's
// commands on read-only copies of the small data folder. Each fault ends the
// command with its exact error-box text, leaves no file open, changes nothing in
// the data folder, and the next command on the same program state works.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/maincommands.h"
#include "core/datafile.h"
#include "core/failure.h"
#include "core/lookups.h"
#include "core/result.h"
#include "datacopy.h"
#include "descriptors.h"
#include "openrecorder.h"
#include "recordingdisplay.h"
#include "rowname.h"
#include "unprivileged.h"

namespace fs = std::filesystem;

namespace velmira::test {
namespace {

// Keeps a few lines of a full pane of a million lines and logs none, so the
// limits cost little memory; the pane still counts every line.
constexpr std::size_t kLinesKept = 1000;

struct Display : RecordingDisplay {
    Display()
    {
        pane.keep = kLinesKept;
        pane.watch = nullptr;
    }
};

// The error box's text for what the command threw, "(no failure)" when none.
std::string BoxTextOf(const std::function<void()>& command)
{
    try {
        command();
    } catch (const Failure& failure) {
        return ErrorBoxText(failure.message());
    }
    return "(no failure)";
}

// The second command of every case: sura 1 of the intact fixture, read whole.
void ExpectSuraOneWorks(MainCommands& commands, Display& display)
{
    const ReadOnlyDataCopy intact;
    const WorkingDirectory in(intact.Root());
    ASSERT_EQ(BoxTextOf([&] { commands.ReadSura(0, "Fatiha"); }), "(no failure)");
    EXPECT_EQ(display.count, "7 ayet");
    ASSERT_EQ(display.pane.lines.size(), 7u);
    EXPECT_EQ(display.pane.lines[6].text, "Birinci surenin yedinci sat\xFDr\xFD (7)");
    EXPECT_EQ(intact.Verify(), "");
}

using Change = std::function<void(const fs::path&)>;
using Command = std::function<void(MainCommands&)>;

struct FaultCase {
    std::string name;
    Change change;
    Command command;
    std::string boxText;
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

void RemoveAll(const fs::path& path)
{
    fs::remove_all(path);
}

Command ReadSuraAt(int position)
{
    return [position](MainCommands& c) { c.ReadSura(position, "entry"); };
}

Command WordLookupOf(std::string text)
{
    return [text](MainCommands& c) { c.WordLookup(SelectedNode{text, false}); };
}

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, GivesItsMessageAndTheNextCommandWorks)
{
    const FaultCase& c = GetParam();
    Display display;
    MainCommands commands(display);
    {
        const ReadOnlyDataCopy copy(c.change);
        const WorkingDirectory in(copy.Root());
        const int descriptors = OpenDescriptorCount();
        EXPECT_EQ(BoxTextOf([&] { c.command(commands); }), c.boxText);
        EXPECT_EQ(OpenDescriptorCount(), descriptors) << "a file stayed open";
        EXPECT_EQ(copy.Verify(), "");
    }
    ExpectSuraOneWorks(commands, display);
}

const std::string k300Blanks(300, ' ');

INSTANTIATE_TEST_SUITE_P(
    Robust, FaultTest,
    ::testing::Values(
        // The first file opened at start-up is the names file.
        FaultCase{"DataFolderMissing", [](const fs::path& r) { RemoveAll(r / "cgi-bin"); },
                  [](MainCommands& c) { c.Start(); }, "Invalid filename."},
        FaultCase{"SuraFolderMissing", [](const fs::path& r) { RemoveAll(r / "cgi-bin/sureler"); }, ReadSuraAt(1),
                  "Invalid filename."},
        FaultCase{"IndexFolderMissing", [](const fs::path& r) { RemoveAll(r / "cgi-bin/indexler"); },
                  WordLookupOf("deniz"), "Invalid filename."},
        FaultCase{"SuraFileMissing", [](const fs::path& r) { RemoveAll(r / "cgi-bin/sureler/2.txt"); }, ReadSuraAt(1),
                  "File not found."},
        FaultCase{"IndexFileMissing", [](const fs::path& r) { RemoveAll(r / "cgi-bin/indexler/kelimeindex.txt"); },
                  WordLookupOf("deniz"), "File not found."},
        // Whole-file loads name the path instead.
        FaultCase{"OutlineFileMissing", [](const fs::path& r) { RemoveAll(r / "cgi-bin/indexler/Tre1"); },
                  [](MainCommands& c) { c.WordTreeMode(); }, "Cannot open file cgi-bin/indexler/Tre1."},
        FaultCase{"NamesFileMissing", [](const fs::path& r) { RemoveAll(r / "cgi-bin/indexler/sureisimleri.txt"); },
                  [](MainCommands& c) { c.Start(); }, "File not found."},
        // "cgi-bin/sureler/" + 300 blanks + "2.txt" is longer than a path may be.
        FaultCase{"ReferenceOf300BlanksAndANumber",
                  [](const fs::path& r) {
                      WriteFile(r / "cgi-bin/indexler/kelimeindex.txt", "uzun|" + k300Blanks + "2/1\r\n");
                  },
                  WordLookupOf("uzun"), "Invalid filename."},
        FaultCase{"SuraFileIsAFolder",
                  [](const fs::path& r) {
                      RemoveAll(r / "cgi-bin/sureler/2.txt");
                      fs::create_directory(r / "cgi-bin/sureler/2.txt");
                  },
                  ReadSuraAt(1), "File access denied."},
        // Neither may hang the reader nor feed it without end.
        FaultCase{"SuraFileIsANamedPipe",
                  [](const fs::path& r) {
                      RemoveAll(r / "cgi-bin/sureler/2.txt");
                      ASSERT_EQ(::mkfifo((r / "cgi-bin/sureler/2.txt").c_str(), 0644), 0);
                  },
                  ReadSuraAt(1), "File access denied."},
        FaultCase{"SuraFileLinksToADevice",
                  [](const fs::path& r) {
                      RemoveAll(r / "cgi-bin/sureler/2.txt");
                      fs::create_symlink("/dev/zero", r / "cgi-bin/sureler/2.txt");
                  },
                  ReadSuraAt(1), "File access denied."},
        FaultCase{"OutlineIsANamedPipe",
                  [](const fs::path& r) {
                      RemoveAll(r / "cgi-bin/indexler/Tre1");
                      ASSERT_EQ(::mkfifo((r / "cgi-bin/indexler/Tre1").c_str(), 0644), 0);
                  },
                  [](MainCommands& c) { c.WordTreeMode(); }, "Cannot open file cgi-bin/indexler/Tre1."}),
    RowName());

// A fault the test makes in a child process: the child may give up root or
// lower its limits without touching the test runner. The child runs the command,
// then sura 1, and reports both box texts and the count.
struct ChildReport {
    std::string first;
    std::string second;
    std::string count;
};

ChildReport RunInChild(const fs::path& folder, const std::function<void(MainCommands&)>& before, const Command& command,
                       const std::function<void()>& after)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {"(no pipe)", "", ""};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        std::string report;
        try {
            Display display;
            MainCommands commands(display);
            fs::current_path(folder);
            before(commands);
            report = BoxTextOf([&] { command(commands); });
            after();
            report += '\n' + BoxTextOf([&] { commands.ReadSura(0, "Fatiha"); });
            report += '\n' + display.count;
        } catch (const std::exception& error) {
            report = std::string("(child failed: ") + error.what() + ")";
        }
        const ssize_t ignored = ::write(pipeFds[1], report.data(), report.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string report;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        report.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ChildReport parsed;
    const auto a = report.find('\n');
    const auto b = a == std::string::npos ? a : report.find('\n', a + 1);
    parsed.first = report.substr(0, a);
    if (b != std::string::npos) {
        parsed.second = report.substr(a + 1, b - a - 1);
        parsed.count = report.substr(b + 1);
    }
    return parsed;
}

// The child reads sura 2 with the fault in place, then sura 1 after it: the
// box text of each, and the count the second left.
struct ChildFaultCase {
    std::string name;
    Change change;
    std::function<void(MainCommands&)> before; // the fault, in the child
    std::function<void()> after;               // its end, before the second command
    std::string boxText;
};

void PrintTo(const ChildFaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChildFaultTest : public ::testing::TestWithParam<ChildFaultCase> {};

TEST_P(ChildFaultTest, GivesItsMessageAndTheNextCommandWorks)
{
    const ChildFaultCase& c = GetParam();
    const ReadOnlyDataCopy copy(c.change);
    const ChildReport report = RunInChild(copy.Root(), c.before, ReadSuraAt(1), c.after);
    EXPECT_EQ(report.first, c.boxText);
    EXPECT_EQ(report.second, "(no failure)");
    EXPECT_EQ(report.count, "7 ayet");
    EXPECT_EQ(copy.Verify(), "");
}

void BecomeUnprivileged(MainCommands&)
{
    if (!DropRootRights())
        throw std::runtime_error("cannot become an unprivileged user");
}

// The limit is set just above the descriptors in use, so the command's own open
// is the one refused. A command that works and one that fails run first:
// UBSan's type checks need a pipe the first time they meet a type, and with no
// descriptor left they would report a false fault.
void UseUpTheDescriptors(MainCommands& commands)
{
    commands.ReadSura(0, "Fatiha");
    BoxTextOf([&] { commands.ReadSura(114, "none"); });
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    const int lowestFree = ::dup(0);
    ::close(lowestFree);
    limit.rlim_cur = static_cast<rlim_t>(lowestFree);
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
        throw std::runtime_error("cannot lower the limit");
}

// With the limit back, the next command works.
void RaiseTheLimitAgain()
{
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

INSTANTIATE_TEST_SUITE_P(
    Robust, ChildFaultTest,
    ::testing::Values(
        ChildFaultCase{"FileWithoutReadPermission",
                       [](const fs::path& r) { fs::permissions(r / "cgi-bin/sureler/2.txt", fs::perms::none); },
                       BecomeUnprivileged, [] {}, "File access denied."},
        ChildFaultCase{"TooManyOpenFiles", {}, UseUpTheDescriptors, RaiseTheLimitAgain, "Too many open files."}),
    RowName());

// A damaged index range runs "-" lines past the end of the sura file until the
// pane's capacity stops it; the lines before stay, the header and count keep
// what they had, and the next lookup works.
TEST(Robust, HugeRangeStopsAtThePaneCapacity)
{
    const ReadOnlyDataCopy copy([](const fs::path& r) {
        WriteFile(r / "cgi-bin/indexler/kelimeindex.txt", "deniz|2/3\r\nta\xFE\xFDyor|2/1-2000000000\r\n");
    });
    Display display;
    MainCommands commands(display);
    const WorkingDirectory in(copy.Root());
    commands.Start();
    EXPECT_EQ(BoxTextOf([&] {
                  commands.WordLookup(SelectedNode{"ta\xFE\xFDyor", false});
              }),
              "RichEdit line insertion error.");
    EXPECT_EQ(display.pane.appended, kPaneCapacity);
    EXPECT_EQ(commands.State().verseCount, static_cast<int>(kPaneCapacity / 2));
    const auto verses = SplitLines(ReadFile("cgi-bin/sureler/2.txt"));
    const std::string reference = "(" + commands.State().suraNames[2] + "/1-2000000000)";
    EXPECT_EQ(display.pane.lines[0], (ResultLine{"-" + verses[0], LineColour::Black, {2, 1}}));
    EXPECT_EQ(display.pane.lines[1], (ResultLine{reference, LineColour::Blue, {2, 1}}));
    // Past the end of the sura file every verse line is "-" alone.
    EXPECT_EQ(display.pane.lines[998], (ResultLine{"-", LineColour::Black, {2, 500}}));
    EXPECT_EQ(display.pane.lines[999], (ResultLine{reference, LineColour::Blue, {2, 500}}));
    EXPECT_EQ(display.header, "");
    EXPECT_EQ(display.count, "");

    EXPECT_EQ(BoxTextOf([&] { commands.WordLookup(SelectedNode{"deniz", false}); }), "(no failure)");
    EXPECT_EQ(display.pane.appended, 2u);
    EXPECT_EQ(display.count, "1 ayet");
    EXPECT_EQ(copy.Verify(), "");
}

// A first line of 100 MB is read whole; the reading time is measured by the
// long-first-line benchmark of the core (bench/core, BM_LongFirstLine).
TEST(Robust, HundredMegabyteFirstLineIsReadWhole)
{
    constexpr std::size_t kLength = 100u * 1024 * 1024;
    const ReadOnlyDataCopy copy([](const fs::path& r) {
        WriteFile(r / "cgi-bin/sureler/1.txt", std::string(kLength, 'a') + "\r\nikinci\r\n");
    });
    Display display;
    MainCommands commands(display);
    const WorkingDirectory in(copy.Root());
    ASSERT_EQ(BoxTextOf([&] { commands.ReadSura(0, "Fatiha"); }), "(no failure)");
    ASSERT_EQ(display.pane.lines.size(), 2u);
    EXPECT_EQ(display.pane.lines[0].text.size(), kLength + 4);
    EXPECT_EQ(display.pane.lines[0].text.substr(kLength - 2), "aa (1)");
    EXPECT_EQ(display.pane.lines[1].text, "ikinci (2)");
    EXPECT_EQ(display.count, "2 ayet");
    EXPECT_EQ(copy.Verify(), "");
}

// Reference fields can name only files directly inside cgi-bin/sureler: a sura
// text must convert to a number, so it holds no "/" and no "..".
struct ReferenceCase {
    std::string name;
    std::string field;
    std::string boxText;
    std::vector<std::string> opened;
};

void PrintTo(const ReferenceCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReferencePathTest : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(ReferencePathTest, StaysInsideTheSuraFolder)
{
    const ReferenceCase& c = GetParam();
    // Files a field would reach if it could climb out: both hold a verse line.
    const ReadOnlyDataCopy copy([](const fs::path& r) {
        WriteFile(r / "cgi-bin/x.txt", "outside\r\n");
        WriteFile(r / "x.txt", "outside\r\n");
    });
    const WorkingDirectory in(copy.Root());
    ReaderState state;
    state.suraNames.Load();
    RecordingPane pane;
    pane.keep = kLinesKept;
    ClearOpenedPaths();
    EXPECT_EQ(BoxTextOf([&] { ListVerseRef(state, c.field, pane); }), c.boxText);
    EXPECT_EQ(OpenedPaths(), c.opened);
    for (const auto& path : OpenedPaths())
        EXPECT_TRUE(InsideSuraFolder(path)) << path;
    EXPECT_EQ(pane.appended, 0u);
    EXPECT_EQ(copy.Verify(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Robust, ReferencePathTest,
    ::testing::Values(ReferenceCase{"ParentOfTheSuraFolder", "../2/1", "'..' is not a valid integer value.", {}},
                      ReferenceCase{"ClimbingInTheVerseText",
                                    "2/../../x",
                                    "'../../x' is not a valid integer value.",
                                    {"cgi-bin/sureler/2.txt"}},
                      ReferenceCase{"AbsolutePath", "/etc/passwd/1", "'' is not a valid integer value.", {}},
                      ReferenceCase{"ClimbingAfterANumber", "2../x/1", "'2..' is not a valid integer value.", {}},
                      ReferenceCase{"BlanksThenClimbing", "  ../x/1", "'  ..' is not a valid integer value.", {}},
                      // Number forms that convert name files inside the folder that do not exist.
                      ReferenceCase{"HexadecimalSura", "$2/1", "File not found.", {"cgi-bin/sureler/$2.txt"}},
                      ReferenceCase{"LeadingZero", "02/1", "File not found.", {"cgi-bin/sureler/02.txt"}},
                      ReferenceCase{"NulInTheSuraText",
                                    std::string("2\0/1", 4),
                                    std::string("'2") + '\0' + "' is not a valid integer value.",
                                    {}}),
    RowName());

} // namespace
} // namespace velmira::test
