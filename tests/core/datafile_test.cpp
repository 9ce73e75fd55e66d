// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Line reading (DataFile), whole-file splitting (SplitLines) and the messages
// of failed opens.

#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>

#include <fstream>
#include <functional>

#include "core/datafile.h"
#include "core/failure.h"
#include "rowname.h"
#include "testsupport.h"

namespace velmira::test {
namespace {

using namespace std::string_literals;

// ---- line rules -----------------------------------------------------------

struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines; // read with the usual "while not AtEnd" loop
    std::string afterEnd;           // what one more NextLine yields then
};

class LineRules : public DataFolderTest, public ::testing::WithParamInterface<LineCase> {};

// The lines read with the usual "while not AtEnd" loop, one more than expected
// at the most, so that a reader that never ends still stops.
template <typename ReadLine>
std::vector<std::string> ReadUntilAtEnd(DataFile& file, std::size_t expected, ReadLine readLine)
{
    // The lines are kept as strings of their own, so a view is copied before the next read can
    // change what it points to.
    std::vector<std::string> lines;
    // The <= lets one line too many in. A reader that yields too much then differs from the
    // expected list and fails the comparison, where a plain < would cut the surplus off and hide
    // it.
    while (!file.AtEnd() && lines.size() <= expected)
        lines.emplace_back(readLine());
    return lines;
}

TEST_P(LineRules, ReadsLinesUntilAtEnd)
{
    const LineCase& c = GetParam();
    Write("data.txt", c.bytes);
    DataFile file;
    file.Open("data.txt");
    EXPECT_EQ(ReadUntilAtEnd(file, c.lines.size(), [&] { return file.NextLine(); }), c.lines);
    // Reading on after AtEnd is allowed. Mostly it gives an empty line, but in the Ctrl-Z row it
    // gives the text that begins with the Ctrl-Z itself.
    EXPECT_EQ(file.NextLine(), c.afterEnd);
    file.Finish();
}

// The view of each line is the line NextLine gives, whichever way it was read:
// in place, with a lone CR taken out, or across the buffer's edge.
TEST_P(LineRules, ViewsShowTheSameLines)
{
    const LineCase& c = GetParam();
    Write("data.txt", c.bytes);
    DataFile file;
    file.Open("data.txt");
    EXPECT_EQ(ReadUntilAtEnd(file, c.lines.size(), [&] { return file.NextLineView(); }), c.lines);
    EXPECT_EQ(file.NextLineView(), c.afterEnd);
    // By now whatever lay behind a Ctrl-Z has been read too, so a further view is empty in every
    // row.
    EXPECT_EQ(file.NextLineView(), "");
}

const std::string kBufferLine(DataFile::kBufferBytes - 1, 'q'); // its CR ends one buffer, its LF starts the next

// CR LF or LF ends a line, and a CR without an LF after it vanishes: in "a\r\r\nb" the first CR is
// dropped and the second belongs to the break, giving "a" and "b". A break at the very end adds no
// empty line. Ctrl-Z counts as the end just where a line would begin; further in, it is text. The
// literals are split after \x1A because a hex escape would otherwise swallow the letters c, d and
// b that follow.
INSTANTIATE_TEST_SUITE_P(
    Core, LineRules,
    ::testing::Values(
        LineCase{"CrLfEndsLines", "ab\r\ncd\r\n", {"ab", "cd"}, ""},
        LineCase{"LastLineNeedsNoBreak", "ab\ncd", {"ab", "cd"}, ""},
        LineCase{"LoneCrIsDropped", "a\rb\r\n", {"ab"}, ""},
        LineCase{"CrBeforeCrLfIsDropped", "a\r\r\nb", {"a", "b"}, ""},
        LineCase{"CrAfterLfIsDropped", "a\n\rb\n", {"a", "b"}, ""},
        LineCase{"DoubleBreakAddsEmptyLine", "ab\r\n\r\n", {"ab", ""}, ""},
        LineCase{"EmptyFileIsAtEndAtOnce", "", {}, ""},
        LineCase{"CtrlZIsAnEndButStillReadable",
                 "ab\r\n\x1A"
                 "cd\r\n",
                 {"ab"},
                 "\x1A"
                 "cd"},
        LineCase{"CtrlZInsideLineIsText",
                 "a\x1A"
                 "b\r\n",
                 {"a\x1A"
                  "b"},
                 ""},
        LineCase{"BlanksTabsControlsAndNulStay", "  KEHF \r\n\tx\x01\0y \r\n"s, {"  KEHF ", "\tx\x01\0y "s}, ""},
        LineCase{"Line255", std::string(255, 'x') + "\r\nz", {std::string(255, 'x'), "z"}, ""},
        LineCase{"Line1000", std::string(1000, 'y') + "\r\n", {std::string(1000, 'y')}, ""},
        LineCase{"CrLfAcrossBufferEdge", kBufferLine + "\r\nnext\r\n", {kBufferLine, "next"}, ""},
        LineCase{"SeveralLongLines",
                 std::string(100'000, 'a') + "\r\n" + std::string(200'000, 'b') + "\r\n" + std::string(70'000, 'c')
                     + "\r\nd",
                 {std::string(100'000, 'a'), std::string(200'000, 'b'), std::string(70'000, 'c'), "d"},
                 ""},
        LineCase{"LineOfThreeBuffers",
                 std::string(3 * DataFile::kBufferBytes + 5, 'w') + "\nz",
                 {std::string(3 * DataFile::kBufferBytes + 5, 'w'), "z"},
                 ""}),
    RowName());

class DataFileReading : public DataFolderTest {};

TEST_F(DataFileReading, ReadsPastTheEndYieldEmptyLinesWithoutError)
{
    Write("three.txt", "a\r\nb\r\nc\r\n");
    DataFile file;
    file.Open("three.txt");
    std::vector<std::string> lines;
    // Ten reads of a file with three lines: the last seven must each give an empty line instead of
    // a failure.
    for (int i = 0; i < 10; ++i)
        lines.push_back(file.NextLine());
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "", "", "", "", "", "", ""}));
    EXPECT_TRUE(file.AtEnd());
}

TEST_F(DataFileReading, ReadsAVeryLongFirstLineWhole)
{
    std::string line(5'000'000, 'k');
    line[4'000'000] = '\r'; // a lone CR deep inside is dropped as anywhere else
    Write("long.txt", line + "\r\nsecond\r\n");
    // The CR is taken out after the file is written, so the file holds it and the expected line,
    // now 4,999,999 bytes long, does not.
    line.erase(4'000'000, 1);
    DataFile file;
    file.Open("long.txt");
    EXPECT_EQ(file.NextLine(), line);
    EXPECT_EQ(file.NextLine(), "second");
    EXPECT_TRUE(file.AtEnd());
}

TEST_F(DataFileReading, ViewsAndCopiesMixed)
{
    // A long line and a line with a lone CR are kept aside from the buffer;
    // the lines after them are read from it again.
    const std::string longLine(DataFile::kBufferBytes + 10, 'L');
    // The order matters: a line with a lone CR, then one longer than the buffer, then short lines
    // that must be picked up at the right place again. The last line has no break.
    Write("mixed.txt", "a\rb\r\n" + longLine + "\r\nc\r\nd\r\ne");
    DataFile file;
    file.Open("mixed.txt");
    EXPECT_EQ(file.NextLineView(), "ab");
    EXPECT_EQ(file.NextLine(), longLine);
    EXPECT_EQ(file.NextLineView(), "c");
    EXPECT_EQ(file.NextLine(), "d");
    EXPECT_EQ(file.NextLineView(), "e");
    EXPECT_TRUE(file.AtEnd());
    // The second pass swaps the two ways of reading, so the long line is now read as a view and
    // the line after it as a view too.
    file.Open("mixed.txt");
    EXPECT_EQ(file.NextLine(), "ab");
    EXPECT_EQ(file.NextLineView(), longLine);
    EXPECT_EQ(file.NextLineView(), "c");
}

TEST_F(DataFileReading, PathOfExactly259BytesOpens)
{
    // The folder part is 16 bytes and the ending 4, which leaves 239 letters for a path of 259
    // bytes. This is the longest path accepted; kLongName is one byte longer and is refused.
    const std::string path = "cgi-bin/sureler/" + std::string(259 - 16 - 4, 'a') + ".txt";
    ASSERT_EQ(path.size(), 259u);
    Write(path, "x\r\n");
    DataFile file;
    file.Open(path);
    EXPECT_EQ(file.NextLine(), "x");
}

TEST_F(DataFileReading, OpenAgainStartsTheNewFileFromItsTop)
{
    Write("a.txt", "a1\r\na2\r\n");
    Write("b.txt", "b1\r\n");
    DataFile file;
    file.Open("a.txt");
    EXPECT_EQ(file.NextLine(), "a1");
    // a.txt is neither read to its end nor finished. Its second line, which may already be
    // buffered, must not turn up in what is read from b.txt.
    file.Open("b.txt");
    EXPECT_EQ(file.NextLine(), "b1");
    EXPECT_TRUE(file.AtEnd());
}

TEST_F(DataFileReading, FinishReleasesTheFile)
{
    Write("a.txt", "a\r\n");
    // The count is taken as a base because the test process has descriptors of its own, so the
    // checks compare differences.
    const int before = OpenDescriptorCount();
    {
        DataFile file;
        file.Open("a.txt");
        EXPECT_EQ(OpenDescriptorCount(), before + 1);
        file.Finish();
        EXPECT_EQ(OpenDescriptorCount(), before);
        // Opened once more and left unfinished, so that the destructor is what has to release the
        // descriptor.
        file.Open("a.txt");
    } // and so does going out of scope
    EXPECT_EQ(OpenDescriptorCount(), before);
}

// ---- failed opens ---------------------------------------------------------

struct OpenFailureCase {
    const char* name;
    // A callable, because the rows are built before any test body runs. The files and folders must
    // be made later, when the test calls this first.
    std::function<void()> prepare;
    std::string path;
    std::string message;
};

class OpenFailures : public DataFolderTest, public ::testing::WithParamInterface<OpenFailureCase> {};

TEST_P(OpenFailures, DataFileOpenGivesTheMessage)
{
    const auto& c = GetParam();
    c.prepare();
    DataFile file;
    // The open itself has to fail, with no read needed to bring the error out.
    EXPECT_EQ(FailureOf([&] { file.Open(c.path); }), c.message);
}

TEST_P(OpenFailures, WholeFileLoadSaysCannotOpen)
{
    const auto& c = GetParam();
    c.prepare();
    // ReadWholeFile does not tell the causes apart: each row expects the same words followed by
    // the path as given, even when it is empty or has a NUL inside. That is why the row's own
    // message is not used here.
    EXPECT_EQ(FailureOf([&] { (void)ReadWholeFile(c.path); }), "Cannot open file " + c.path);
}

void MakeFolder(const char* path)
{
    // Makes the parent folders as well, and a folder that already exists is no error.
    std::filesystem::create_directories(path);
}
// 16 + 240 + 4 bytes make 260, one more than the longest path that opens.
const std::string kLongName = "cgi-bin/sureler/" + std::string(260 - 16 - 4, 'a') + ".txt";

// The system reports a missing file and a missing folder with the same error, ENOENT, yet the
// messages differ: "File not found" when the folder is there, "Invalid filename" when it is not.
// The first two rows differ in just that. A folder in the file's place can be opened for reading
// on Linux, so it needs a refusal of its own.
INSTANTIATE_TEST_SUITE_P(
    Core, OpenFailures,
    ::testing::Values(OpenFailureCase{"MissingFileInExistingFolder", [] { MakeFolder("cgi-bin/sureler"); },
                                      "cgi-bin/sureler/9.txt", "File not found"},
                      OpenFailureCase{"MissingSubfolder", [] { MakeFolder("cgi-bin"); }, "cgi-bin/sureler/1.txt",
                                      "Invalid filename"},
                      OpenFailureCase{"MissingDataFolder", [] {}, "cgi-bin/indexler/Tre1", "Invalid filename"},
                      OpenFailureCase{"FileWhereFolderShouldBe", [] { std::ofstream("cgi-bin") << "x"; },
                                      "cgi-bin/sureler/1.txt", "Invalid filename"},
                      OpenFailureCase{"FolderWhereFileShouldBe", [] { MakeFolder("cgi-bin/sureler/1.txt"); },
                                      "cgi-bin/sureler/1.txt", "File access denied"},
                      OpenFailureCase{"PathOf260BytesEvenWhenPresent",
                                      [] {
                                          MakeFolder("cgi-bin/sureler");
                                          // The file really exists, so the refusal can come from
                                          // the length of its path and not from its absence.
                                          std::ofstream(kLongName) << "x\r\n";
                                      },
                                      kLongName, "Invalid filename"},
                      OpenFailureCase{"EmptyPath", [] {}, "", "Invalid filename"},
                      OpenFailureCase{"NulInsidePath",
                                      [] {
                                          MakeFolder("cgi-bin/sureler");
                                          // This is the file a path cut at its NUL would name.
                                          // Without it the open would fail anyway, and the row
                                          // would not show that the whole string is looked at.
                                          std::ofstream("cgi-bin/sureler/2") << "x";
                                      },
                                      "cgi-bin/sureler/2\0.txt"s, "Invalid filename"}),
    RowName());

class OpenFailuresOfTheSystem : public DataFolderTest {};

TEST_F(OpenFailuresOfTheSystem, UnreadableFileIsAccessDenied)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file whatever its mode; the robustness suite runs this unprivileged";
    // The file is there and its folder can be searched, so taking away its mode bits below leaves
    // the missing permission as the cause.
    Write("cgi-bin/sureler/1.txt", "x\r\n");
    ::chmod("cgi-bin/sureler/1.txt", 0);
    DataFile file;
    EXPECT_EQ(FailureOf([&] { file.Open("cgi-bin/sureler/1.txt"); }), "File access denied");
    EXPECT_EQ(FailureOf([&] { (void)ReadWholeFile("cgi-bin/sureler/1.txt"); }),
              "Cannot open file cgi-bin/sureler/1.txt");
}

TEST_F(OpenFailuresOfTheSystem, TooManyOpenFiles)
{
    Write("cgi-bin/sureler/1.txt", "x\r\n");
    // Raise both failures once first: UBSan's type check needs a pipe the first
    // time it meets a type and would find no descriptor left below.
    {
        DataFile warm;
        (void)FailureOf([&] { warm.Open("cgi-bin/sureler/2.txt"); });
        (void)FailureOf([&] { (void)ReadWholeFile("cgi-bin/sureler/2.txt"); });
    }
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    // Just the soft limit is lowered. The hard limit stays as it was, so the saved value can be
    // set again without privileges.
    low.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> held; // use up every descriptor below the limit
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        held.push_back(fd);
    // Taken at once, since later calls such as close may overwrite errno.
    const int openErrno = errno;

    // The messages are stored and compared further down, after the descriptors are closed and the
    // limit is back. A check that fails in between would have to report itself without a
    // descriptor to spare.
    std::string message;
    std::string wholeMessage;
    {
        // The file exists and is readable, so the lack of descriptors is what makes both calls
        // fail.
        DataFile file;
        message = FailureOf([&] { file.Open("cgi-bin/sureler/1.txt"); });
        wholeMessage = FailureOf([&] { (void)ReadWholeFile("cgi-bin/sureler/1.txt"); });
    }
    for (int fd : held)
        ::close(fd);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);

    // Shows that the loop stopped at the process's own limit and not because /dev/null failed to
    // open for another reason.
    EXPECT_EQ(openErrno, EMFILE);
    EXPECT_EQ(message, "Too many open files");
    EXPECT_EQ(wholeMessage, "Cannot open file cgi-bin/sureler/1.txt");
}

TEST_F(OpenFailuresOfTheSystem, ReadErrorGivesTheSystemsNumber)
{
    // Reading one's own memory from address 0 fails with EIO after a good open.
    DataFile file;
    // The open succeeds, so the error can show up in the first read at the earliest.
    file.Open("/proc/self/mem");
    // AtEnd has to read in order to answer, so it can fail too. An error taken for the end of the
    // file would silently cut the data short.
    EXPECT_EQ(FailureOf([&] { file.AtEnd(); }), "I/O error 5");
    // The failure comes again on the next call; it is not used up by the first report.
    EXPECT_EQ(FailureOf([&] { file.NextLine(); }), "I/O error 5");
    file.Finish();
    // A read that fails after a good open gives the system's number, unlike a failed open, which
    // gives "Cannot open file" and the path.
    EXPECT_EQ(FailureOf([&] { (void)ReadWholeFile("/proc/self/mem"); }), "I/O error 5");
}

struct ErrnoCase {
    const char* name;
    int err;
    std::string message;
};

class MessagesByError : public ::testing::TestWithParam<ErrnoCase> {};

TEST_P(MessagesByError, ChoosesTheMessage)
{
    // Calls the choice of message directly, which covers errors that are hard to bring about in a
    // test, such as ENFILE, the limit for the whole system.
    EXPECT_EQ(FileErrorMessage(GetParam().err, "cgi-bin/sureler/1.txt"), GetParam().message);
}

// Errors without words of their own fall back to their number, on Linux 5 for EIO and 28 for
// ENOSPC. ENOENT has no row: the failed opens above show that its message depends on whether the
// folder exists.
INSTANTIATE_TEST_SUITE_P(Core, MessagesByError,
                         ::testing::Values(ErrnoCase{"EMFILE", EMFILE, "Too many open files"},
                                           ErrnoCase{"ENFILE", ENFILE, "Too many open files"},
                                           ErrnoCase{"EACCES", EACCES, "File access denied"},
                                           ErrnoCase{"EPERM", EPERM, "File access denied"},
                                           ErrnoCase{"ENOTDIR", ENOTDIR, "Invalid filename"},
                                           ErrnoCase{"EIO", EIO, "I/O error 5"},
                                           ErrnoCase{"ENOSPC", ENOSPC, "I/O error 28"}),
                         RowName());

// ---- whole files ----------------------------------------------------------

struct SplitCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

class SplitRules : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitRules, CutsIntoLines)
{
    EXPECT_EQ(SplitLines(GetParam().bytes), GetParam().lines);
}

// The rules differ from those of DataFile. A lone CR breaks the line here, where DataFile drops
// it, so "a\n\rb" gives three lines instead of two. A NUL ends the whole text, so the "b" before
// it is still a line and the rest is lost, where DataFile keeps the NUL as text. A break at the
// end adds no line in either.
INSTANTIATE_TEST_SUITE_P(Core, SplitRules,
                         ::testing::Values(SplitCase{"CrLfAndLf", "ab\r\ncd\nef", {"ab", "cd", "ef"}},
                                           SplitCase{"LoneCrBreaks", "a\rb\r\n", {"a", "b"}},
                                           SplitCase{"LfCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}},
                                           SplitCase{"DoubleBreakAtEnd", "ab\r\n\r\n", {"ab", ""}},
                                           SplitCase{"BreakAtEndAddsNoLine", "ab\r\n", {"ab"}},
                                           SplitCase{"LoneBreak", "\r\n", {""}}, SplitCase{"EmptyText", "", {}},
                                           SplitCase{"NulEndsTheText", "a\r\nb\0c\r\nd"s, {"a", "b"}},
                                           SplitCase{"NulFirst", "\0a\r\n"s, {}},
                                           SplitCase{"BlanksStay", "  KEHF \r\n\t\r\n", {"  KEHF ", "\t"}}),
                         RowName());

class WholeFile : public DataFolderTest {};

TEST_F(WholeFile, ReadsEveryByte)
{
    // The first six bytes are ones that text reading might change or stop at: a line break, a NUL,
    // a Ctrl-Z and a byte above 127. With the filler the file has 200,006 bytes.
    const std::string bytes = "a\r\n\0\x1A\xFE"s + std::string(200'000, 'z');
    Write("cgi-bin/indexler/Tre1", bytes);
    EXPECT_EQ(ReadWholeFile("cgi-bin/indexler/Tre1"), bytes);
}

} // namespace
} // namespace velmira::test
