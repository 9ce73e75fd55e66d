// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// velmira-query as a whole process: its records, its conversions and its exit
// statuses, on small data folders written by the tests. Expected texts here are
// UTF-8, as the tool prints them (except under --raw).

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <locale.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "readerdata.h"
#include "rowname.h"
#include "runtool.h"
#include "scratchfolder.h"

namespace velmira {
namespace {

using test::RowName;
using test::ScratchFolder;

// The build passes the path in through the VELMIRA_QUERY_PATH macro, which has to expand to
// something a string can be made from, normally a quoted literal. The tests below start this one
// program as a separate process, so they see just what a user or a script sees: its output, its
// error text and its exit status.
const std::string kTool = VELMIRA_QUERY_PATH;

// One run of the tool and the text it must produce. The row holds no exit status: that comes from
// the suite the row is listed in, 0 for ToolRanTest, 1 for ToolFoundNothingTest, 2 for
// ToolFailedTest and ToolUsageTest. Moving a row to another suite therefore changes what it
// demands. Rows are filled by position, so one that needs prepare must also spell out an empty err
// before it.
struct ToolRow {
    // Passed to RowName() at each instantiation to label the row. GoogleTest needs the labels
    // within one instantiation to differ, and it accepts letters, digits and underscores in them,
    // so keep new names to those.
    const char* name;
    std::vector<std::string> arguments; // after "-C <folder>"
    std::string out;
    // In ToolUsageTest this is just the message, since the test adds the program's prefix and the
    // newline. In the other three suites it is the whole of stderr, newline included, and leaving
    // it out demands that stderr stay empty.
    std::string err = {};
    // Changes the folder after the standard data has been written, so it can overwrite or remove
    // single files of it. Left empty, the row runs on the standard data as it stands.
    std::function<void(const ScratchFolder&)> prepare = {};
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing row would be shown as a dump of the struct's bytes, so it has to stay in the namespace
// of ToolRow.
void PrintTo(const ToolRow& row, std::ostream* os)
{
    *os << row.name;
}

// Shared by four suites through the aliases below, which differ in name only. GoogleTest builds a
// new fixture object for each test, so each row gets its own data folder and what one row's
// prepare breaks is not seen by the next.
class ToolTest : public testing::TestWithParam<ToolRow> {
protected:
    // Prepares the folder, builds the command line and runs the tool once. The checks are left to
    // the calling test, because what counts as right differs from suite to suite.
    test::ToolRun Run()
    {
        // The standard data must go in first: prepare removes or replaces files that this call is
        // expected to have written, and in the other order its changes would be written over.
        test::WriteReaderData(folder_);
        // Calling an empty std::function throws std::bad_function_call, so rows without a prepare
        // step are skipped here.
        if (GetParam().prepare)
            GetParam().prepare(folder_);
        // The folder option stands ahead of the row's own arguments because the tool takes -C only
        // before the command; the usage rows further down expect "option -C goes before the
        // command" otherwise. A row may still begin with a second -C of its own, as
        // DirectoryMissing does.
        std::vector<std::string> arguments = {"-C", folder_.Path().string()};
        arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
        return test::RunTool(kTool, arguments, folder_.Path());
    }

    ScratchFolder folder_;
};

using ToolRanTest = ToolTest;
using ToolFoundNothingTest = ToolTest;
using ToolFailedTest = ToolTest;
using ToolUsageTest = ToolTest;

// Status 0 means that something was listed. Both streams are compared in full, so a stray warning
// on stderr fails the row just as a wrong record on stdout does.
TEST_P(ToolRanTest, PrintsAndExitsZero)
{
    const test::ToolRun run = Run();
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.err, GetParam().err);
    EXPECT_EQ(run.exitCode, 0);
}

// Status 1 means that the run went well but gave no verse, entry or node. Output is still
// compared, because some of these cases print a header, a zero count or a message and others print
// nothing.
TEST_P(ToolFoundNothingTest, PrintsAndExitsOne)
{
    const test::ToolRun run = Run();
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.err, GetParam().err);
    EXPECT_EQ(run.exitCode, 1);
}

// Status 2 here covers bad input, reported as a message record, and broken or absent data,
// reported as an error. Stdout is compared as well since records written before the failure must
// stay: a word whose second reference is bad still shows the verse of its first.
TEST_P(ToolFailedTest, PrintsErrorAndExitsTwo)
{
    const test::ToolRun run = Run();
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.err, GetParam().err);
    EXPECT_EQ(run.exitCode, 2);
}

// A command line the tool refuses must leave stdout empty, whatever output form was asked for, so
// that a script never reads half a result.
TEST_P(ToolUsageTest, ExplainsInOneLineAndExitsTwo)
{
    const test::ToolRun run = Run();
    // The row's own out is not looked at here; usage rows pass an empty string just to reach the
    // err position.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "velmira-query: " + GetParam().err + "\n");
    EXPECT_EQ(run.exitCode, 2);
}

// What porcelain prints for sura 2 of the standard data. Each record is a kind followed by
// tab-separated fields, and the header and count come after the lines, not before. Verse 4 is
// blank in the data, yet it keeps its place as " (4)" and is counted, which is why seven lines
// give "7 ayet".
const std::string kBakara = "line\tblack\tElif lam mim (1)\n"
                            "line\tblack\tBu kitap (2)\n"
                            "line\tblack\trahmet ve merhamet (3)\n"
                            "line\tblack\t (4)\n"
                            "line\tblack\tRahmet indirdik (5)\n"
                            "line\tblack\tİman edenler (6)\n"
                            "line\tblack\tson (7)\n"
                            "header\tBAKARA SURESİ\n"
                            "count\t7 ayet\n";

// Shared by the rows that search in small and in capital letters, so both must give the same
// bytes, with the word shown in small letters in the header. Each hit takes two records, the verse
// and its reference, so six line records stand for a count of 3.
const std::string kRahmetSearch = "line\tblack\trahmet ve merhamet\n"
                                  "line\tblue\t(BAKARA/3)\n"
                                  "line\tblack\tRahmet indirdik\n"
                                  "line\tblue\t(BAKARA/5)\n"
                                  "line\tblack\tsondaki rahmet\n"
                                  "line\tblue\t(SURE 114/1)\n"
                                  "header\trahmet KELİMESİNİN GEÇTİĞİ AYETLER\n"
                                  "count\t3 ayet\n";

// The rows pin down details that are easy to lose. A range such as 5-6 gives one line for each
// verse, each followed by the whole range as its reference. Dictionary entries come without header
// or count, each followed by a line holding one space. The long topic is cut in the header after
// 40 letters, 26 capitals and 14 small ones, and closed with two dots. Byte 0x81 has no character
// in Windows-1254, so it is printed as the code point U+0081, bytes C2 81, and the same two bytes
// as an argument find it again.
INSTANTIATE_TEST_SUITE_P(
    Tool, ToolRanTest,
    testing::Values(
        ToolRow{"SuraByEntryNumber", {"--porcelain", "sura", "2"}, kBakara},
        ToolRow{"SuraHeaderInUtf8",
                {"--porcelain", "sura", "1"},
                "line\tblack\tRahman ve Rahim olan (1)\n"
                "line\tblack\tHamd alemlerin Rabbine (2)\n"
                "line\tblack\tDin gününün sahibi (3)\n"
                "header\tFATİHA SURESİ\n"
                "count\t3 ayet\n"},
        ToolRow{"WordLookupAsLeafClick",
                {"--porcelain", "word", "rahmet"},
                "line\tblack\t-rahmet ve merhamet\n"
                "line\tblue\t(BAKARA/3)\n"
                "line\tblack\t-Rahmet indirdik\n"
                "line\tblue\t(BAKARA/5-6)\n"
                "line\tblack\t-İman edenler\n"
                "line\tblue\t(BAKARA/5-6)\n"
                "header\trahmet KELİMESİ İLE İLGİLİ AYETLER\n"
                "count\t3 ayet\n"},
        ToolRow{"WordArgumentConvertedFromUtf8",
                {"--porcelain", "word", "çift"},
                "line\tblack\t-Rahman ve Rahim olan\n"
                "line\tblue\t(FATİHA/1)\n"
                "line\tblack\t-Hamd alemlerin Rabbine\n"
                "line\tblue\t(FATİHA/2)\n"
                "header\tçift KELİMESİ İLE İLGİLİ AYETLER\n"
                "count\t2 ayet\n"},
        ToolRow{"TopicCutInHeader",
                {"--porcelain", "topic", test::kLongTopic},
                "line\tblack\t-Bu kitap\n"
                "line\tblue\t(BAKARA/2)\n"
                "header\tABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn.. KONUSU İLE İLGİLİ AYETLER\n"
                "count\t1 ayet\n"},
        ToolRow{"SearchBothForms", {"--porcelain", "search", "rahmet"}, kRahmetSearch},
        ToolRow{"SearchCapitalInput", {"--porcelain", "search", "RAHMET"}, kRahmetSearch},
        ToolRow{"VerseBySlash",
                {"--porcelain", "verse", "2/3"},
                "line\tblack\t-rahmet ve merhamet\nline\tblue\t(BAKARA/3)\nheader\tBAKARA/3\ncount\t1 ayet\n"},
        ToolRow{"VerseByNameInTwoWords",
                {"--porcelain", "verse", "bakara", "5-6"},
                "line\tblack\t-Rahmet indirdik\nline\tblue\t(BAKARA/5-6)\n"
                "line\tblack\t-İman edenler\nline\tblue\t(BAKARA/5-6)\n"
                "header\tBAKARA/5-6\ncount\t2 ayet\n"},
        ToolRow{"VerseByColonAndTurkishCase",
                {"--porcelain", "verse", "Fatiha:2"},
                "line\tblack\t-Hamd alemlerin Rabbine\nline\tblue\t(FATİHA/2)\nheader\tFATİHA/2\ncount\t1 ayet\n"},
        ToolRow{"LetterListsEntriesWithBlankLines",
                {"--porcelain", "letter", "A"},
                "line\tdefault\tAhiret: öte dünya\n"
                "line\tdefault\t \n"
                "line\tdefault\tAyet: Kuran cümlesi\n"
                "line\tdefault\t \n"},
        ToolRow{"LetterTurkishCapital", {"--porcelain", "letter", "Ç"}, "line\tdefault\tÇöl: kum\nline\tdefault\t \n"},
        ToolRow{"WordInCapitalsTakesTheNodeInAnyCase",
                {"--porcelain", "word", "RAHMET"},
                "line\tblack\t-rahmet ve merhamet\n"
                "line\tblue\t(BAKARA/3)\n"
                "line\tblack\t-Rahmet indirdik\n"
                "line\tblue\t(BAKARA/5-6)\n"
                "line\tblack\t-İman edenler\n"
                "line\tblue\t(BAKARA/5-6)\n"
                "header\trahmet KELİMESİ İLE İLGİLİ AYETLER\n"
                "count\t3 ayet\n"},
        ToolRow{"WordTurkishCapitalsFoldToTheNode",
                {"--porcelain", "word", " ÇİFT "},
                "line\tblack\t-Rahman ve Rahim olan\n"
                "line\tblue\t(FATİHA/1)\n"
                "line\tblack\t-Hamd alemlerin Rabbine\n"
                "line\tblue\t(FATİHA/2)\n"
                "header\tçift KELİMESİ İLE İLGİLİ AYETLER\n"
                "count\t2 ayet\n"},
        ToolRow{"LetterSmallTakesTheCapitalNode",
                {"--porcelain", "letter", "ç"},
                "line\tdefault\tÇöl: kum\nline\tdefault\t \n"},
        ToolRow{"LetterSmallAsciiTakesTheCapitalNode",
                {"--porcelain", "letter", "a"},
                "line\tdefault\tAhiret: öte dünya\n"
                "line\tdefault\t \n"
                "line\tdefault\tAyet: Kuran cümlesi\n"
                "line\tdefault\t \n"},
        ToolRow{"OutlineWordTree",
                {"--porcelain", "outline", "tre1"},
                "node\t0\t1\tA\nnode\t1\t0\trahmet\nnode\t1\t0\tbos\nnode\t0\t1\tÇ\nnode\t1\t0\tçift\n"},
        ToolRow{"OutlineTopicTree",
                {"--porcelain", "outline", "tre2"},
                "node\t0\t1\tİbadetler\nnode\t1\t0\tNamaz\nnode\t0\t0\tRahmet\n"},
        ToolRow{
            "OutlineLetterTree", {"--porcelain", "outline", "tre3"}, "node\t0\t0\tA\nnode\t0\t0\tB\nnode\t0\t0\tÇ\n"},
        ToolRow{"RawOutputKeepsDataBytes",
                {"--porcelain", "--raw", "sura", "1"},
                "line\tblack\tRahman ve Rahim olan (1)\n"
                "line\tblack\tHamd alemlerin Rabbine (2)\n"
                "line\tblack\tDin g\xFCn\xFCn\xFCn sahibi (3)\n"
                "header\tFAT\xDDHA SURES\xDD\n"
                "count\t3 ayet\n"},
        ToolRow{"RawArgumentTakenAsBytes",
                {"--porcelain", "--raw", "letter", "\xC7"},
                "line\tdefault\t\xC7\xF6l: kum\nline\tdefault\t \n"},
        ToolRow{"UndefinedByteKeptAsItsCodePoint",
                {"--porcelain", "letter", "B"},
                "line\tdefault\tBerat: kurtuluş \xC2\x81\n"
                "line\tdefault\t \n",
                "",
                [](const ScratchFolder& f) { f.Write("cgi-bin/indexler/Sozluk.txt", "Berat: kurtulu\xFE \x81\r\n"); }},
        ToolRow{"UndefinedByteRawStaysByte",
                {"--porcelain", "--raw", "letter", "B"},
                "line\tdefault\tBerat: kurtulu\xFE \x81\n"
                "line\tdefault\t \n",
                "",
                [](const ScratchFolder& f) { f.Write("cgi-bin/indexler/Sozluk.txt", "Berat: kurtulu\xFE \x81\r\n"); }},
        ToolRow{"UndefinedCodePointArgumentFindsItsByte",
                {"--porcelain", "letter", "\xC2\x81"},
                "line\tdefault\t\xC2\x81 tuhaf\n"
                "line\tdefault\t \n",
                "",
                [](const ScratchFolder& f) { f.Write("cgi-bin/indexler/Sozluk.txt", "\x81 tuhaf\r\nA\r\n"); }},
        ToolRow{"PeopleGetHeaderLinesCount",
                {"search", "rahmet"},
                "rahmet KELİMESİNİN GEÇTİĞİ AYETLER\n"
                "rahmet ve merhamet\n(BAKARA/3)\nRahmet indirdik\n(BAKARA/5)\nsondaki rahmet\n(SURE 114/1)\n"
                "3 ayet\n"},
        ToolRow{"PeopleGetIndentedOutline", {"outline", "tre1"}, "A\n  rahmet\n  bos\nÇ\n  çift\n"},
        ToolRow{"LongNamesFileListsEveryEntry",
                {"--porcelain", "sura", "115"},
                "line\tblack\tek (1)\nheader\tEK SURE SURESİ\ncount\t1 ayet\n",
                "",
                [](const ScratchFolder& f) {
                    // Entry 115 is accepted here because the names file has 115 lines: the upper
                    // limit comes from the length of that file and is not fixed at 114. With the
                    // standard data the same argument is refused, as the SuraBeyondList row shows.
                    std::string names;
                    for (int n = 1; n <= 114; ++n)
                        names += test::SuraName(n) + "\r\n";
                    f.Write("cgi-bin/indexler/sureisimleri.txt", names + "EK SURE\r\n");
                    // The entry number also names the file of verses, so entry 115 reads 115.txt.
                    // One line in it gives "ek (1)" and a count of 1.
                    f.Write("cgi-bin/sureler/115.txt", "ek\r\n");
                }}),
    RowName());

INSTANTIATE_TEST_SUITE_P(
    Tool, ToolFoundNothingTest,
    testing::Values(
        ToolRow{
            "SuraOfEmptyFileCountsZero", {"--porcelain", "sura", "3"}, "header\tAL-İ İMRAN SURESİ\ncount\t0 ayet\n"},
        ToolRow{"WordNotInIndexLeavesHeaderAndCountEmpty", {"--porcelain", "word", "yok"}, "header\t\ncount\t\n"},
        ToolRow{"SearchWithoutHitIsAMessage",
                {"--porcelain", "search", "yok"},
                "message\tAradığınız kelime bulunamadı!\nheader\t\ncount\t\n"},
        ToolRow{"PeopleGetMessages", {"search", "yok"}, "Aradığınız kelime bulunamadı!\n"},
        ToolRow{"WordKeyWithoutVerses",
                {"--porcelain", "word", "bos"},
                "header\tbos KELİMESİ İLE İLGİLİ AYETLER\ncount\t0 ayet\n"},
        ToolRow{"LetterWithoutEntries", {"--porcelain", "letter", "Z"}, ""},
        ToolRow{"WordWithDotlessCapitalIsAnotherWord", {"--porcelain", "word", "ÇIFT"}, "header\t\ncount\t\n"},
        ToolRow{"WordWithCircumflexIsAnotherWord", {"--porcelain", "word", "râhmet"}, "header\t\ncount\t\n"},
        ToolRow{"EmptyOutline",
                {"--porcelain", "outline", "tre3"},
                "",
                "",
                [](const ScratchFolder& f) { f.Write("cgi-bin/indexler/Tre3", ""); }}),
    RowName());

// How far a run got decides what is still printed. When the data folder cannot be opened there is
// an error record alone. A missing sura file adds empty header and count records. A search that
// stops at the removed sura 50 keeps its two hits from sura 2 and its header, but leaves the count
// empty, and sura 114 is never reached. Under porcelain the error is a record on stdout; without
// it the text goes to stderr. In the outline case B has two tabs under A, so its level jumps from
// 0 to 2.
INSTANTIATE_TEST_SUITE_P(
    Tool, ToolFailedTest,
    testing::Values(ToolRow{"SearchTooShortIsBadInput",
                            {"--porcelain", "search", "ra"},
                            "message\t3 harften kısa kelime aratamazsınız!\nheader\t\ncount\t\n"},
                    ToolRow{"StartFailureOnly",
                            {"--porcelain", "sura", "1"},
                            "error\tInvalid filename.\n",
                            "",
                            [](const ScratchFolder& f) { f.Remove("cgi-bin"); }},
                    ToolRow{"MissingNamesFile",
                            {"--porcelain", "search", "rahmet"},
                            "error\tFile not found.\n",
                            "",
                            [](const ScratchFolder& f) { f.Remove("cgi-bin/indexler/sureisimleri.txt"); }},
                    ToolRow{"SuraFileMissing",
                            {"--porcelain", "sura", "2"},
                            "error\tFile not found.\nheader\t\ncount\t\n",
                            "",
                            [](const ScratchFolder& f) { f.Remove("cgi-bin/sureler/2.txt"); }},
                    ToolRow{"BadReferenceAfterEarlierLines",
                            {"--porcelain", "word", "bozuk"},
                            "line\tblack\t-Rahman ve Rahim olan\n"
                            "line\tblue\t(FATİHA/1)\n"
                            "error\t'x' is not a valid integer value.\n"
                            "header\t\ncount\t\n"},
                    ToolRow{"SearchKeepsHeaderAndHitsOfFailure",
                            {"--porcelain", "search", "rahmet"},
                            "line\tblack\trahmet ve merhamet\n"
                            "line\tblue\t(BAKARA/3)\n"
                            "line\tblack\tRahmet indirdik\n"
                            "line\tblue\t(BAKARA/5)\n"
                            "error\tFile not found.\n"
                            "header\trahmet KELİMESİNİN GEÇTİĞİ AYETLER\n"
                            "count\t\n",
                            "",
                            [](const ScratchFolder& f) { f.Remove("cgi-bin/sureler/50.txt"); }},
                    ToolRow{"OutlineLevelErrorAfterItsNodes",
                            {"--porcelain", "outline", "tre1"},
                            "node\t0\t0\tA\nerror\tInvalid level (2) for item \"B\"\n",
                            "",
                            [](const ScratchFolder& f) { f.Write("cgi-bin/indexler/Tre1", "A\r\n\t\tB\r\n"); }},
                    ToolRow{"OutlineMissing",
                            {"--porcelain", "outline", "tre2"},
                            "error\tCannot open file cgi-bin/indexler/Tre2.\n",
                            "",
                            [](const ScratchFolder& f) { f.Remove("cgi-bin/indexler/Tre2"); }},
                    ToolRow{"LetterWithoutDictionary",
                            {"--porcelain", "letter", "A"},
                            "error\tFile not found.\n",
                            "",
                            [](const ScratchFolder& f) { f.Remove("cgi-bin/indexler/Sozluk.txt"); }},
                    ToolRow{"PeopleGetErrorOnStderr",
                            {"word", "bozuk"},
                            "-Rahman ve Rahim olan\n(FATİHA/1)\n",
                            "'x' is not a valid integer value.\n"},
                    ToolRow{"PeopleGetErrorInUtf8",
                            {"word", "bozuk"},
                            "",
                            "'ş' is not a valid integer value.\n",
                            [](const ScratchFolder& f) {
                                // Byte 0xFE is ş in Windows-1254. It stands where the sura number
                                // should be, so the error message quotes it, and the row checks
                                // that error text is turned into UTF-8 just as verses are. As this
                                // is the key's first reference, stdout stays empty.
                                f.Write("cgi-bin/indexler/kelimeindex.txt", "bozuk|\xFE/1\r\n");
                            }}),
    RowName());

// Each refusal must name the part that is wrong. For 2/6-8 that is verse 8, since 6 and 7 exist.
// The limits follow the data: with three names in the list sura 4 is refused with "1 to 3", and an
// empty list has a message of its own. The bytes of an argument that is not UTF-8 are quoted back
// unchanged. In DirectoryMissing the fixture's valid -C comes first, and the second one must still
// be tried and reported.
INSTANTIATE_TEST_SUITE_P(
    Tool, ToolUsageTest,
    testing::Values(
        ToolRow{"MissingCommand",
                {},
                "",
                "missing command (sura, verse, word, topic, search, letter, outline, check or bookmarks) (see "
                "velmira-query --help)"},
        ToolRow{"UnknownCommand", {"read", "1"}, "", "unknown command 'read' (see velmira-query --help)"},
        ToolRow{"UnknownOption", {"--xml", "sura", "1"}, "", "unknown option '--xml' (see velmira-query --help)"},
        ToolRow{"JsonAndPorcelain",
                {"--json", "--porcelain", "sura", "1"},
                "",
                "--porcelain and --json do not go together (see velmira-query --help)"},
        ToolRow{"JsonAndRaw",
                {"--json", "--raw", "sura", "1"},
                "",
                "--json writes UTF-8, so it does not go with --raw (see velmira-query --help)"},
        ToolRow{"VerseNotAReference",
                {"verse", "2"},
                "",
                "'2' is not a verse reference; write it as 2/255, 2:255, 2/5-7 or Bakara 255"},
        ToolRow{"VerseUnknownNameInUtf8", {"verse", "Şura", "5"}, "", "no sura is named 'Şura'"},
        ToolRow{"VerseBeyondSura", {"verse", "2/6-8"}, "", "sura 2 has 7 verses, so there is no verse 8"},
        ToolRow{"VerseJsonUsageWritesNoObject",
                {"--json", "verse", "2/0"},
                "",
                "verses are numbered from 1 to 99999, not '0'"},
        ToolRow{"MissingArgument", {"sura"}, "", "sura needs an argument (see velmira-query --help)"},
        ToolRow{
            "ExtraArgument", {"word", "a", "b"}, "", "unexpected argument 'b' after word (see velmira-query --help)"},
        ToolRow{"SuraZero", {"sura", "0"}, "", "sura takes the number of an entry of the sura list, not '0'"},
        ToolRow{"SuraNotANumber", {"sura", "2a"}, "", "sura takes the number of an entry of the sura list, not '2a'"},
        ToolRow{"SuraSigned", {"sura", "+2"}, "", "sura takes the number of an entry of the sura list, not '+2'"},
        ToolRow{"SuraBeyondList", {"sura", "115"}, "", "sura takes an entry of the sura list, 1 to 114, not '115'"},
        ToolRow{"SuraBeyondShortList",
                {"sura", "4"},
                "",
                "sura takes an entry of the sura list, 1 to 3, not '4'",
                [](const ScratchFolder& f) { f.Write("cgi-bin/indexler/sureisimleri.txt", "A\r\nB\r\nC\r\n"); }},
        ToolRow{"SuraOfEmptyList",
                {"sura", "1"},
                "",
                "the sura list is empty, so there is no entry '1'",
                [](const ScratchFolder& f) { f.Write("cgi-bin/indexler/sureisimleri.txt", ""); }},
        ToolRow{"OutlineName",
                {"outline", "Tre1"},
                "",
                "outline takes tre1, tre2 or tre3, not 'Tre1' (see velmira-query --help)"},
        ToolRow{"ArgumentNotInWindows1254", {"word", "Ā"}, "", "the argument 'Ā' cannot be written in Windows-1254"},
        ToolRow{"ArgumentNotUtf8", {"search", "ab\xFF"}, "", "the argument 'ab\xFF' cannot be written in Windows-1254"},
        ToolRow{"ArgumentWithLineBreak", {"search", "ab\ncd"}, "", "the argument cannot hold a line break"},
        ToolRow{"ArgumentWithCarriageReturn", {"word", "ab\r"}, "", "the argument cannot hold a line break"},
        ToolRow{"DirectoryMissing",
                {"-C", "nowhere", "sura", "1"},
                "",
                "cannot change to directory 'nowhere': No such file or directory"},
        ToolRow{
            "DirectoryOptionWithoutDirectory", {"-C"}, "", "option -C needs a directory (see velmira-query --help)"}),
    RowName());

// --json: one object per verse, entry or node, then the closing object, and
// the exit status of each outcome.
struct JsonRow {
    // Labels the row in test names, under the same rules as the name in ToolRow.
    const char* name;
    std::vector<std::string> arguments; // after "-C <folder> --json"
    // The exact stdout, one JSON object to a line, normally put together with Verse(),
    // WithMatches() and End() below. It is compared as text and not parsed, so the order of the
    // keys and the absence of spaces are part of what is tested.
    std::string out;
    // Held in the row, unlike in ToolRow, so that found, not found and failed cases can share one
    // suite.
    int exitCode;
    // The whole of stderr, newline included. With --json a data error appears twice, in the
    // closing object and here as plain text, while bad input such as a two-letter search is
    // reported in the object's messages and leaves this empty.
    std::string err = {};
    std::function<void(const ScratchFolder&)> prepare = {};
};

void PrintTo(const JsonRow& row, std::ostream* os)
{
    *os << row.name;
}

class ToolJsonTest : public testing::TestWithParam<JsonRow> {};

// Builds the command line itself, because --json has to stand between the folder and the row's
// arguments. Apart from that it follows the same steps as ToolTest: standard data, the row's
// changes, one run, then the comparison.
TEST_P(ToolJsonTest, WritesObjectsAndExitStatus)
{
    ScratchFolder folder;
    test::WriteReaderData(folder);
    // The row's changes come after the standard data for the same reason as in ToolTest: they edit
    // files that must already be there.
    if (GetParam().prepare)
        GetParam().prepare(folder);
    std::vector<std::string> arguments = {"-C", folder.Path().string(), "--json"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const test::ToolRun run = test::RunTool(kTool, arguments, folder.Path());
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.err, GetParam().err);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
}

// Builds the line expected for one verse. Here verse is the number of this verse and verses is the
// reference as it was written, so verse 5 of a range has 5 and "5-6". The text goes in as it is,
// without escaping, so a row with quotes or control characters must pass it already escaped, as
// QuotesBackslashesAndControlsEscaped does.
std::string Verse(int sura, const std::string& name, int verse, const std::string& verses, const std::string& text)
{
    return "{\"kind\":\"verse\",\"sura\":" + std::to_string(sura) + ",\"sura_name\":\"" + name + "\",\"verse\":"
           + std::to_string(verse) + ",\"verse_text\":\"" + verses + "\",\"text\":\"" + text + "\"}\n";
}

// The verse object with its "matches" (as "[[0,6]]").
std::string WithMatches(std::string verse, const std::string& matches)
{
    // The object ends in a closing brace and a newline, so size() - 2 is the place just before the
    // brace. For {"x":1} with its newline the size is 8 and position 6 is the brace. The new key
    // thus becomes the last one, and a verse that also has Arabic must get that first.
    verse.insert(verse.size() - 2, ",\"matches\":" + matches);
    return verse;
}

// suras: the verses listed per sura, as the closing object writes them.
std::string End(const std::string& header, int count, const std::string& suras, const std::string& messages = "",
                const std::string& error = "null")
{
    // The strings messages, error and suras are pasted in as raw JSON. A message or an error must
    // therefore bring its own quotes, while the default null has to stay without them.
    return "{\"kind\":\"end\",\"header\":\"" + header + "\",\"count\":" + std::to_string(count) + ",\"messages\":["
           + messages + "],\"error\":" + error + ",\"suras\":" + suras + "}\n";
}

INSTANTIATE_TEST_SUITE_P(
    Tool, ToolJsonTest,
    testing::Values(
        JsonRow{"SuraVersesWithoutTheirNumbers",
                {"sura", "1"},
                Verse(1, "FATİHA", 1, "1", "Rahman ve Rahim olan")
                    + Verse(1, "FATİHA", 2, "2", "Hamd alemlerin Rabbine")
                    + Verse(1, "FATİHA", 3, "3", "Din gününün sahibi") + End("FATİHA SURESİ", 3, R"({"1":3})"),
                0},
        JsonRow{"WordRangeVersesInTurn",
                {"word", "rahmet"},
                WithMatches(Verse(2, "BAKARA", 3, "3", "rahmet ve merhamet"), "[]")
                    + WithMatches(Verse(2, "BAKARA", 5, "5-6", "Rahmet indirdik"), "[]")
                    + WithMatches(Verse(2, "BAKARA", 6, "5-6", "İman edenler"), "[]")
                    + End("rahmet KELİMESİ İLE İLGİLİ AYETLER", 3, R"({"2":3})"),
                0},
        JsonRow{"VerseListedTwiceCountsOnceInItsSura",
                {"word", "rahmet"},
                WithMatches(Verse(2, "BAKARA", 3, "3", "rahmet ve merhamet"), "[]")
                    + WithMatches(Verse(1, "FATİHA", 1, "1", "Rahman ve Rahim olan"), "[]")
                    + WithMatches(Verse(2, "BAKARA", 3, "3", "rahmet ve merhamet"), "[]")
                    + End("rahmet KELİMESİ İLE İLGİLİ AYETLER", 3, R"({"1":1,"2":1})"),
                0,
                "",
                [](const ScratchFolder& f) { f.Write("cgi-bin/indexler/kelimeindex.txt", "rahmet|2/3|1/1|2/3\r\n"); }},
        JsonRow{"SearchHitsWithTheirSuras",
                {"search", "rahmet"},
                WithMatches(Verse(2, "BAKARA", 3, "3", "rahmet ve merhamet"), "[[0,6]]")
                    + WithMatches(Verse(2, "BAKARA", 5, "5", "Rahmet indirdik"), "[[0,6]]")
                    + WithMatches(Verse(114, "SURE 114", 1, "1", "sondaki rahmet"), "[[8,14]]")
                    + End("rahmet KELİMESİNİN GEÇTİĞİ AYETLER", 3, R"({"2":2,"114":1})"),
                0},
        JsonRow{"VerseRangeByName",
                {"verse", "Bakara 6-7"},
                Verse(2, "BAKARA", 6, "6-7", "İman edenler") + Verse(2, "BAKARA", 7, "6-7", "son")
                    + End("BAKARA/6-7", 2, R"({"2":2})"),
                0},
        JsonRow{"LetterEntriesWithoutBlankLines",
                {"letter", "A"},
                "{\"kind\":\"entry\",\"text\":\"Ahiret: öte dünya\"}\n{\"kind\":\"entry\",\"text\":\"Ayet: Kuran "
                "cümlesi\"}\n"
                    + End("", 2, "{}"),
                0},
        JsonRow{"OutlineNodes",
                {"outline", "tre2"},
                "{\"kind\":\"node\",\"level\":0,\"has_children\":true,\"text\":\"İbadetler\"}\n"
                "{\"kind\":\"node\",\"level\":1,\"has_children\":false,\"text\":\"Namaz\"}\n"
                "{\"kind\":\"node\",\"level\":0,\"has_children\":false,\"text\":\"Rahmet\"}\n"
                    + End("", 3, "{}"),
                0},
        JsonRow{"QuotesBackslashesAndControlsEscaped",
                {"sura", "1"},
                Verse(1, "FATİHA", 1, "1", "dedi: \\\"a\\\\b\\\"\\u0009c\\u001f")
                    + End("FATİHA SURESİ", 1, R"({"1":1})"),
                0,
                "",
                [](const ScratchFolder& f) { f.Write("cgi-bin/sureler/1.txt", "dedi: \"a\\b\"\tc\x1F\r\n"); }},
        JsonRow{"SearchWithoutHitFoundNothing",
                {"search", "yok"},
                End("", 0, "{}", "\"Aradığınız kelime bulunamadı!\""),
                1},
        JsonRow{"WordWithoutKeyFoundNothing", {"word", "yok"}, End("", 0, "{}"), 1},
        JsonRow{"LetterWithoutEntriesFoundNothing", {"letter", "Z"}, End("", 0, "{}"), 1},
        JsonRow{"SearchTooShortIsBadInput",
                {"search", "ra"},
                End("", 0, "{}", "\"3 harften kısa kelime aratamazsınız!\""),
                2},
        JsonRow{"ErrorAfterVersesKeepsThem",
                {"word", "bozuk"},
                WithMatches(Verse(1, "FATİHA", 1, "1", "Rahman ve Rahim olan"), "[]")
                    + End("", 1, R"({"1":1})", "", "\"'x' is not a valid integer value.\""),
                2,
                "'x' is not a valid integer value.\n"},
        JsonRow{"MissingFileIsADataError",
                {"sura", "2"},
                End("", 0, "{}", "", "\"File not found.\""),
                2,
                "File not found.\n",
                [](const ScratchFolder& f) { f.Remove("cgi-bin/sureler/2.txt"); }}),
    RowName());

// Without -C the tool looks where the reader looks: the working directory,
// then $XDG_DATA_HOME/velmira or ~/.local/share/velmira.
struct LocationRow {
    const char* name;
    // Puts a dictionary into the working directory. Its entry says "burada", so the output shows
    // which folder was read.
    bool dataHere;
    // Fills both places a user folder can be in, each with its own text, so a row tells which of
    // them was chosen and not merely that one was found.
    bool dataInUserFolder;
    // Decides whether XDG_DATA_HOME is set for the run. It is independent of dataInUserFolder,
    // which lets a row set the variable while its folder holds nothing.
    bool xdgDataHome;
    std::string out;
    int exitCode;
};

void PrintTo(const LocationRow& row, std::ostream* os)
{
    *os << row.name;
}

class ToolDataLocationTest : public testing::TestWithParam<LocationRow> {};

// Runs the tool without -C in surroundings built for the row. The environment and the working
// directory belong to the whole test process, so the changes are kept short and undone before the
// assertions.
TEST_P(ToolDataLocationTest, FindsTheReadersData)
{
    const LocationRow& row = GetParam();
    // Three separate folders, so that no candidate lies inside another and finding one by way of
    // another is ruled out.
    ScratchFolder here;
    ScratchFolder home;
    ScratchFolder xdg;
    if (row.dataHere)
        here.Write("cgi-bin/indexler/Sozluk.txt", "A: burada\r\n");
    // The user data is written under HOME and under XDG_DATA_HOME alike. In the XdgDataHomeNamesIt
    // row both are therefore usable, and reading "A: xdg" proves that the variable wins over
    // ~/.local/share.
    if (row.dataInUserFolder) {
        home.Write(".local/share/velmira/cgi-bin/indexler/Sozluk.txt", "A: evde\r\n");
        xdg.Write("velmira/cgi-bin/indexler/Sozluk.txt", "A: xdg\r\n");
    }
    // Copied into a string before the variable is changed, because the pointer getenv() returns
    // may no longer be valid after setenv().
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", home.Path().c_str(), 1);
    // The variable is removed when the row does not ask for it; a value set on the machine that
    // runs the tests would otherwise decide where the tool looks.
    if (row.xdgDataHome)
        ::setenv("XDG_DATA_HOME", xdg.Path().c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    // Declared outside the block so that the result outlives the change of working directory and
    // can be checked afterwards.
    test::ToolRun run;
    {
        // The object has a name and a block of its own, which ties its lifetime to the run on the
        // next line.
        test::WorkingDirectory in(here.Path());
        run = test::RunTool(kTool, {"--porcelain", "letter", "A"}, here.Path());
    }
    ::setenv("HOME", oldHome.c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.exitCode, row.exitCode);
    // The failing rows also check the explanation. The successful ones are already settled by
    // stdout, where the entry's text names the folder it came from.
    if (row.exitCode == 2) {
        // Works out which user folder the message must name: with XDG_DATA_HOME set it is velmira
        // below that, and otherwise .local/share/velmira below HOME. Just one of the two is
        // expected, never both.
        const std::filesystem::path user =
            row.xdgDataHome ? xdg.Path() / "velmira" : home.Path() / ".local/share/velmira";
        // Each line of this longer message carries the program's prefix. The folders are listed in
        // the order they are tried, the working directory first and the user's folder second.
        EXPECT_EQ(run.err, "velmira-query: no data folder cgi-bin found; looked in:\n"
                           "velmira-query:   "
                               + (here.Path() / "cgi-bin").string()
                               + "\n"
                                 "velmira-query:   "
                               + (user / "cgi-bin").string()
                               + "\n"
                                 "velmira-query: run velmira-data to build the data set for your user\n");
    }
}

// The first row has data in the working directory and in the user's folder, so it tests the order
// and not mere presence. The last two have no data anywhere and differ in the variable alone,
// which changes the second folder named in the message.
INSTANTIATE_TEST_SUITE_P(Tool, ToolDataLocationTest,
                         testing::Values(LocationRow{"WorkingDirectoryFirst", true, true, false,
                                                     "line\tdefault\tA: burada\nline\tdefault\t \n", 0},
                                         LocationRow{"ThenTheUsersFolder", false, true, false,
                                                     "line\tdefault\tA: evde\nline\tdefault\t \n", 0},
                                         LocationRow{"XdgDataHomeNamesIt", false, true, true,
                                                     "line\tdefault\tA: xdg\nline\tdefault\t \n", 0},
                                         LocationRow{"NoneNamesBothFolders", false, false, false, "", 2},
                                         LocationRow{"NoneNamesXdgFolder", false, false, true, "", 2}),
                         RowName());

// -C wins: a folder without data is an error, not a reason to look elsewhere.
TEST(ToolDataLocation, DirectoryOptionWins)
{
    // The folder "here" has usable data and is the working directory, while "elsewhere" stays
    // empty and is given with -C. A tool that fell back to the working directory would print the
    // entry and exit with 0, so the test could not pass by accident.
    ScratchFolder here;
    ScratchFolder elsewhere;
    here.Write("cgi-bin/indexler/Sozluk.txt", "A: burada\r\n");
    test::WorkingDirectory in(here.Path());
    const auto run = test::RunTool(kTool, {"-C", elsewhere.Path().string(), "--porcelain", "letter", "A"}, here.Path());
    // With -C the folder is taken as given and opening it fails, so the result is an error record
    // on stdout. The list of folders that the location test expects belongs to runs without -C.
    EXPECT_EQ(run.out, "error\tInvalid filename.\n");
    EXPECT_EQ(run.exitCode, 2);
}

// A terminal shows reference lines in blue; the line discipline turns each
// "\n" into "\r\n".
TEST(ToolTerminal, ReferenceLinesInBlueOnATerminal)
{
    ScratchFolder folder;
    test::WriteReaderData(folder);
    const auto run = test::RunToolOnTerminal(kTool, {"-C", folder.Path().string(), "word", "uzak"});
    // The result is empty when no pseudo-terminal could be had, as in some restricted build
    // environments. That says nothing about the tool, so the test is skipped and not failed. The
    // check has to come before the first use of run->.
    if (!run)
        GTEST_SKIP() << "no pseudo-terminal here";
    EXPECT_EQ(run->exitCode, 0);
    // The word points at verse 9 of a sura that has 7 verses, so the verse line is a bare dash,
    // yet the reference is shown and counted and the status is 0. The colour starts right before
    // the reference and is reset before the line ends, so nothing after it is tinted.
    EXPECT_EQ(run->out, "uzak KELİMESİ İLE İLGİLİ AYETLER\r\n"
                        "-\r\n"
                        "\033[34m(BAKARA/9)\033[0m\r\n"
                        "1 ayet\r\n");
}

TEST(ToolTerminal, PorcelainHasNoColourOnATerminal)
{
    ScratchFolder folder;
    test::WriteReaderData(folder);
    // Uses the same word as the test above, whose output has a coloured line without --porcelain,
    // so an absent escape character here is the option's doing.
    const auto run = test::RunToolOnTerminal(kTool, {"-C", folder.Path().string(), "--porcelain", "word", "uzak"});
    if (!run)
        GTEST_SKIP() << "no pseudo-terminal here";
    // Looks for the escape character itself and not for one colour code, so any other terminal
    // sequence would fail the test too.
    EXPECT_EQ(run->out.find('\033'), std::string::npos);
}

// A script must be able to tell a complete result from one that was cut off. Output is commonly
// buffered, so a full disk may show up as late as the final flush, and a status taken before that
// would still say success.
TEST(ToolOutput, FullDiskIsAFailure)
{
    // The device /dev/full answers writes with "no space left". It exists on Linux but not on
    // every system, hence the skip.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    ScratchFolder folder;
    test::WriteReaderData(folder);
    // Asks for sura 2 in the plain form, which is known to succeed on this data, so the redirected
    // stdout is the one reason left for failing.
    const auto run =
        test::RunTool(kTool, {"-C", folder.Path().string(), "sura", "2"}, folder.Path(), {.stdoutTo = "/dev/full"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "velmira-query: cannot write the output: No space left on device\n");
}

// A folder the checker finds nothing wrong with.
void WriteCleanData(const ScratchFolder& f)
{
    // The files have to agree with one another. The key rahmet has a node in Tre1 and refers to a
    // verse that exists, the topic Namaz has its node in Tre2, and the entry Ahiret has its letter
    // in Tre3. The totals expected by ToolCheckLanguageTest, 114 verses and one each of the rest,
    // come from here, so an added line changes those texts as well.
    std::string names;
    for (int n = 1; n <= 114; ++n) {
        names += test::SuraName(n) + "\r\n";
        // One verse in each sura gives the 114 verses of the summary. It also means that a
        // reference to verse 2 or later is out of range, which the VerseBeyondItsSura row relies
        // on.
        f.Write("cgi-bin/sureler/" + std::to_string(n) + ".txt", "ayet\r\n");
    }
    f.Write("cgi-bin/indexler/sureisimleri.txt", names);
    f.Write("cgi-bin/indexler/kelimeindex.txt", "rahmet|2/1\r\n");
    f.Write("cgi-bin/indexler/Tre1", "R\r\n\trahmet\r\n");
    f.Write("cgi-bin/indexler/konuindex.txt", "1|Namaz|1/1\r\n");
    // The literal is split after \xDD because a hex escape takes in as many hex digits as follow
    // it, and the b, a, d and e of "badetler" are hex digits. Joined together they would be read
    // as one number too large for a char.
    f.Write("cgi-bin/indexler/Tre2", "\xDD"
                                     "badetler\r\n\tNamaz\r\n");
    f.Write("cgi-bin/indexler/Sozluk.txt", "Ahiret: \xF6te d\xFCnya\r\n");
    // The letter A is the one node here, so an entry that starts with another letter is reported
    // as having no node. The rows with Öte make use of that.
    f.Write("cgi-bin/indexler/Tre3", "A\r\n");
}

// Splits at newlines and returns the lines without them. Text after the last newline is not
// returned, so output counts as lines only where it is properly ended, and an empty text gives no
// lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The search result is stored in end and tested in the condition, and start moves past the
    // newline afterwards. For "a\nb\n" end is 1 and then 3, which yields "a" and "b"; the third
    // search begins at 4 and finds nothing.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(ToolCheck, CleanFolderPrintsOnlySummaryAndExitsZero)
{
    ScratchFolder folder;
    WriteCleanData(folder);
    const auto run = test::RunTool(kTool, {"-C", folder.Path().string(), "check"}, folder.Path());
    EXPECT_EQ(run.exitCode, 0);
    // Compares the number of lines and not the wording, which the language tests cover. The output
    // is added to a failure so that an unexpected problem line can be read at once.
    EXPECT_EQ(Lines(run.out).size(), 1u) << run.out;
    EXPECT_EQ(run.err, "");
}

// The standard reader data has faults on purpose, such as the word key "bozuk" with its bad
// reference, so the checker must report problems and exit with 2 on it.
TEST(ToolCheck, ProblemsOnePerLineInUtf8ThenSummaryAndExitTwo)
{
    ScratchFolder folder;
    test::WriteReaderData(folder);
    const auto run = test::RunTool(kTool, {"-C", folder.Path().string(), "check"}, folder.Path());
    EXPECT_EQ(run.exitCode, 2);
    const std::vector<std::string> lines = Lines(run.out);
    // An assertion that ends the test: at least one problem and the summary are needed, and the
    // loop below treats the last line as the summary.
    ASSERT_GE(lines.size(), 2u);
    // Leaves out the last line, which is the summary. Writing i + 1 < size() avoids size() - 1,
    // which would wrap to a huge number for an empty list.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines[i].starts_with("cgi-bin/") && lines[i].find(": ") != std::string::npos) << lines[i];
    EXPECT_NE(run.out.find("\"İbadetler\""), std::string::npos) << "Windows-1254 text shown in UTF-8";
    // The prefix of a problem is the file and then the line, counted from 1, so this expects a
    // problem on the fifth line of the word index.
    EXPECT_NE(run.out.find("cgi-bin/indexler/kelimeindex.txt:5: "), std::string::npos);
    EXPECT_EQ(run.out.find(":0:"), std::string::npos) << "a whole-file problem has no line number";
}

TEST(ToolCheck, RawKeepsDataBytes)
{
    ScratchFolder folder;
    test::WriteReaderData(folder);
    const auto run = test::RunTool(kTool, {"-C", folder.Path().string(), "--raw", "check"}, folder.Path());
    EXPECT_EQ(run.exitCode, 2);
    // With --raw the name İbadetler keeps its single byte 0xDD, where the test above expects
    // UTF-8. The literal is split for the same reason as in WriteCleanData: the letters after the
    // escape are hex digits.
    EXPECT_NE(run.out.find("\"\xDD"
                           "badetler\""),
              std::string::npos);
}

// Every file under the folder with its size and time of last change.
std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>>
Snapshot(const std::filesystem::path& folder)
{
    // An ordered map keyed by path, so two snapshots can be compared with == whatever order the
    // directory iterator delivers the entries in.
    std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Directories are recorded with size 0, because file_size() is not dependable for them.
        // They still count through their change time, which moves when a file is added to them or
        // removed.
        const auto size = entry.is_regular_file() ? entry.file_size() : 0;
        files[entry.path().string()] = {size, entry.last_write_time()};
    }
    return files;
}

// Checking must be read-only, since people run it on the data they use. The snapshots cover
// created and removed files, through the set of paths, and rewritten ones, through size and change
// time.
TEST(ToolCheck, ChangesNothingInTheFolder)
{
    ScratchFolder folder;
    test::WriteReaderData(folder);
    const auto before = Snapshot(folder.Path() / "cgi-bin");
    // The result is dropped on purpose: what the checker finds in this data is tested above, and
    // here just the state of the folder matters.
    test::RunTool(kTool, {"-C", folder.Path().string(), "check"}, folder.Path());
    EXPECT_EQ(Snapshot(folder.Path() / "cgi-bin"), before);
}

// --- the messages' language ---------------------------------------------------

constexpr const char* kTurkishLocale = "tr_TR.UTF-8";
// Shown by each skipped Turkish test, so someone who sees skips in the results knows how to get
// those tests to run.
constexpr const char* kNoTurkish = "the locale tr_TR.UTF-8 is missing (scripts/setup.sh test generates it)";

// Tells whether the C library can load the Turkish locale. The tests ask this first because a
// program started with a locale that is not installed normally stays with untranslated messages,
// and such a failure would say nothing about the translation.
bool TurkishLocaleExists()
{
    // Unlike setlocale(), newlocale() makes a separate locale object and leaves the locale of the
    // test process alone. A null result means that the locale could not be built for all the
    // categories asked for.
    const locale_t turkish = ::newlocale(LC_ALL_MASK, kTurkishLocale, static_cast<locale_t>(nullptr));
    if (turkish == static_cast<locale_t>(nullptr))
        return false;
    ::freelocale(turkish);
    return true;
}

// The tool runs with LC_ALL set to the locale given and no LANGUAGE, which
// would win over it; the test's own environment comes back afterwards.
class ToolLocale {
public:
    // The old values are read in the member initialisers, which run before the body changes the
    // variables. Reading them in the body after setenv() would save the new value and lose the old
    // one.
    explicit ToolLocale(const char* locale) : lcAll_(Saved("LC_ALL")), language_(Saved("LANGUAGE"))
    {
        ::setenv("LC_ALL", locale, 1);
        ::unsetenv("LANGUAGE");
    }
    // Runs even when a test leaves early through an assertion or a skip, so a changed language
    // cannot leak into the tests that follow in this process.
    ~ToolLocale()
    {
        Restore("LC_ALL", lcAll_);
        Restore("LANGUAGE", language_);
    }
    // A copy would restore the variables a second time when it was destroyed, perhaps in the
    // middle of another run, so copying is ruled out.
    ToolLocale(const ToolLocale&) = delete;
    ToolLocale& operator=(const ToolLocale&) = delete;

private:
    // Keeps apart a variable that is not set and one that is set to an empty text. Both can matter
    // to the programs started later, so each has to come back as it was.
    static std::optional<std::string> Saved(const char* name)
    {
        const char* value = std::getenv(name);
        // The text is copied into the optional, because the pointer from getenv() may be changed
        // by the setenv() that follows.
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    // Puts back what Saved() returned: a stored text is set again, even an empty one, and no value
    // means that the variable is removed.
    static void Restore(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    std::optional<std::string> lcAll_;
    std::optional<std::string> language_;
};

// One usage error in both languages. The two texts are kept side by side so that a changed English
// message is a reminder to change its translation.
struct LanguageRow {
    const char* name;
    std::vector<std::string> arguments; // after "-C <folder>"
    std::string english;                // the line on stderr after "velmira-query: "
    // The same line in Turkish. Command names, options and the quoted argument stay as they were
    // typed, while their order may change: the English text names the unexpected argument first,
    // the Turkish one the command.
    std::string turkish;
};

void PrintTo(const LanguageRow& row, std::ostream* os)
{
    *os << row.name;
}

class ToolMessageTest : public testing::TestWithParam<LanguageRow> {
protected:
    // Runs the row once under the given locale. Each of the two tests calls this once on its own
    // fixture object, so the English and the Turkish run do not share a folder.
    test::ToolRun Run(const char* locale)
    {
        test::WriteReaderData(folder_);
        std::vector<std::string> arguments = {"-C", folder_.Path().string()};
        arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
        // Must be a named object: a temporary would be destroyed at the end of this line and put
        // the old language back before the tool starts. It is declared last so that the language
        // is changed for the run itself and for nothing before it.
        const ToolLocale language(locale);
        return test::RunTool(kTool, arguments, folder_.Path());
    }

    ScratchFolder folder_;
};

// The locale "C" is always available and carries no translation, so this test needs no skip.
TEST_P(ToolMessageTest, InEnglish)
{
    const test::ToolRun run = Run("C");
    EXPECT_EQ(run.err, "velmira-query: " + GetParam().english + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.exitCode, 2);
}

TEST_P(ToolMessageTest, InTurkish)
{
    // Asked before Run(), as the outcome without the locale would not tell whether the translation
    // is right.
    if (!TurkishLocaleExists())
        GTEST_SKIP() << kNoTurkish;
    const test::ToolRun run = Run(kTurkishLocale);
    EXPECT_EQ(run.err, "velmira-query: " + GetParam().turkish + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.exitCode, 2);
}

// The rows cover messages that hold no value, one value or several, since a translation can put
// the values in another order. For 2/7-5 the numbers exist in the sura and the fault is their
// order. The check mark in the last row has no place in Windows-1254, yet the message must still
// quote it in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Tool, ToolMessageTest,
    testing::Values(
        LanguageRow{"UnknownCommand",
                    {"read", "1"},
                    "unknown command 'read' (see velmira-query --help)",
                    "bilinmeyen komut 'read' (bkz. velmira-query --help)"},
        LanguageRow{"MissingArgument",
                    {"word"},
                    "word needs an argument (see velmira-query --help)",
                    "word bir argüman ister (bkz. velmira-query --help)"},
        LanguageRow{"ArgumentAfterTheCommand",
                    {"sura", "1", "2"},
                    "unexpected argument '2' after sura (see velmira-query --help)",
                    "sura komutundan sonra beklenmeyen argüman '2' (bkz. velmira-query --help)"},
        LanguageRow{"JsonAndRaw",
                    {"--json", "--raw", "sura", "1"},
                    "--json writes UTF-8, so it does not go with --raw (see velmira-query --help)",
                    "--json UTF-8 yazar, bu yüzden --raw ile birlikte kullanılamaz (bkz. velmira-query --help)"},
        LanguageRow{"NoSuraOfThatName", {"verse", "Yok 5"}, "no sura is named 'Yok'", "'Yok' adında bir sure yok"},
        LanguageRow{"NoSuraOfThatNumber",
                    {"verse", "200/1"},
                    "there is no sura 200; the suras are numbered 1 to 114",
                    "200 numaralı bir sure yok; sure numaraları 1 ile 114 arasındadır"},
        LanguageRow{"NoVerseReference",
                    {"verse", "Bakara"},
                    "'Bakara' is not a verse reference; write it as 2/255, 2:255, 2/5-7 or Bakara 255",
                    "'Bakara' bir ayet gösterimi değil; 2/255, 2:255, 2/5-7 ya da Bakara 255 biçiminde yazın"},
        LanguageRow{"VersesBackwards",
                    {"verse", "2/7-5"},
                    "the verses '7-5' end before they begin",
                    "'7-5' ayetleri başlamadan bitiyor"},
        LanguageRow{"VerseBeyondTheSura",
                    {"verse", "2/9"},
                    "sura 2 has 7 verses, so there is no verse 9",
                    "2. surede 7 ayet var, bu yüzden 9. ayet yok"},
        LanguageRow{"SuraEntryBeyondTheList",
                    {"sura", "999"},
                    "sura takes an entry of the sura list, 1 to 114, not '999'",
                    "sura, sure listesinden 1 ile 114 arasında bir madde alır, '999' değil"},
        LanguageRow{"SuraEntryNotANumber",
                    {"sura", "bir"},
                    "sura takes the number of an entry of the sura list, not 'bir'",
                    "sura, sure listesindeki bir maddenin numarasını alır, 'bir' değil"},
        LanguageRow{"ArgumentOutsideTheCodePage",
                    {"search", "rahmet✓"},
                    "the argument 'rahmet✓' cannot be written in Windows-1254",
                    "'rahmet✓' argümanı Windows-1254 ile yazılamıyor"}),
    RowName());

// What scripts read never changes with the language: porcelain records, JSON
// objects and exit statuses are the same byte for byte, data errors included.
struct SameOutputRow {
    // There is no expected text in this row type. The English run is the measure for the Turkish
    // one, so the rows need no update when an output changes in both alike.
    const char* name;
    std::vector<std::string> arguments; // after "-C <folder>"
    // Applied anew for each of the two runs, so it must give the same data each time and may not
    // depend on anything an earlier call left behind.
    std::function<void(const ScratchFolder&)> prepare = {};
};

void PrintTo(const SameOutputRow& row, std::ostream* os)
{
    *os << row.name;
}

// Has no folder member, unlike ToolTest, because its one test calls Run() twice.
class ToolOutputLanguageTest : public testing::TestWithParam<SameOutputRow> {
protected:
    test::ToolRun Run(const char* locale)
    {
        // A folder of its own for each call, so the second run cannot see traces of the first. It
        // also means that output which named the folder's path would differ between the two runs
        // and fail the comparison.
        ScratchFolder folder;
        test::WriteReaderData(folder);
        if (GetParam().prepare)
            GetParam().prepare(folder);
        std::vector<std::string> arguments = {"-C", folder.Path().string()};
        arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
        const ToolLocale language(locale);
        return test::RunTool(kTool, arguments, folder.Path());
    }
};

// Compares stdout and the exit status but not stderr, where text meant for people may well be
// translated.
TEST_P(ToolOutputLanguageTest, SameInTurkishAsInEnglish)
{
    if (!TurkishLocaleExists())
        GTEST_SKIP() << kNoTurkish;
    const test::ToolRun english = Run("C");
    const test::ToolRun turkish = Run(kTurkishLocale);
    // Two empty outputs would be equal as well, so a tool that printed nothing in either language
    // must not pass.
    EXPECT_FALSE(english.out.empty());
    EXPECT_EQ(turkish.out, english.out);
    EXPECT_EQ(turkish.exitCode, english.exitCode);
}

// The rows take in a result, a search without a hit, input that is too short, absent data and the
// checker, each in a form that scripts read. The data error matters because its text is a record
// on stdout under porcelain and so has to stay in one language.
INSTANTIATE_TEST_SUITE_P(Tool, ToolOutputLanguageTest,
                         testing::Values(SameOutputRow{"PorcelainSura", {"--porcelain", "sura", "2"}},
                                         SameOutputRow{"PorcelainSearch", {"--porcelain", "search", "rahmet"}},
                                         SameOutputRow{"PorcelainNothingFound", {"--porcelain", "search", "yok"}},
                                         SameOutputRow{
                                             "PorcelainDataError",
                                             {"--porcelain", "sura", "2"},
                                             [](const ScratchFolder& f) { f.Remove("cgi-bin/sureler/2.txt"); }},
                                         SameOutputRow{"JsonWord", {"--json", "word", "rahmet"}},
                                         SameOutputRow{"JsonTooShort", {"--json", "search", "ra"}},
                                         SameOutputRow{"JsonCheck", {"--json", "check"}},
                                         SameOutputRow{"PorcelainCheck", {"--porcelain", "check"}}),
                         RowName());

// The help text needs no data: the folder stays empty and no -C is given.
TEST(ToolHelp, FollowsTheLanguage)
{
    ScratchFolder folder;
    // The lambda bounds the life of the ToolLocale object, so the test's own environment is back
    // before the Turkish run saves it again.
    const auto english = [&] {
        const ToolLocale language("C");
        return test::RunTool(kTool, {"--help"}, folder.Path());
    }();
    EXPECT_TRUE(english.out.starts_with("usage: velmira-query [-C DIR] [--porcelain | --json] [--raw] COMMAND ARG\n"))
        << english.out;
    // Comes after the English checks on purpose: these still run, and can still fail, on a machine
    // without the Turkish locale.
    if (!TurkishLocaleExists())
        GTEST_SKIP() << kNoTurkish;
    // The same arguments as the English run, so the locale is the one difference between the two.
    const auto turkish = [&] {
        const ToolLocale language(kTurkishLocale);
        return test::RunTool(kTool, {"--help"}, folder.Path());
    }();
    EXPECT_TRUE(
        turkish.out.starts_with("kullanım: velmira-query [-C DİZİN] [--porcelain | --json] [--raw] KOMUT ARGÜMAN\n"))
        << turkish.out;
    EXPECT_EQ(turkish.exitCode, 0);
    // The commands and options are typed as they are in any language.
    for (const char* word : {"--porcelain", "--json", "--raw", "sura N", "outline tre1|tre2|tre3", "check"})
        EXPECT_NE(turkish.out.find(word), std::string::npos) << word;
}

// The checker's report as people read it, in both languages; its porcelain
// and JSON forms are the same in both (ToolOutputLanguageTest).
struct CheckLanguageRow {
    const char* name;
    // Has no default, and Run() calls it without asking whether it is set, so each row must give
    // one. It has to cause exactly one problem, as the expected texts hold one problem line and a
    // summary that says 1.
    std::function<void(const ScratchFolder&)> prepare;
    // For output options such as --raw. They are kept apart from the command because "check" is
    // added after them.
    std::vector<std::string> options; // before "check"
    // The whole of stdout and not one line of it, so the totals in the summary are tested together
    // with the problem.
    std::string english;              // the problem line, then the summary
    std::string turkish;
};

void PrintTo(const CheckLanguageRow& row, std::ostream* os)
{
    *os << row.name;
}

class ToolCheckLanguageTest : public testing::TestWithParam<CheckLanguageRow> {
protected:
    // Starts from the faultless folder and lets the row spoil one thing in it. With the standard
    // reader data the expected line would be lost among its many other problems.
    test::ToolRun Run(const char* locale)
    {
        ScratchFolder folder;
        WriteCleanData(folder);
        GetParam().prepare(folder);
        std::vector<std::string> arguments = {"-C", folder.Path().string()};
        arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
        arguments.push_back("check");
        const ToolLocale language(locale);
        return test::RunTool(kTool, arguments, folder.Path());
    }
};

// A found problem gives status 2, although the checker itself ran to its end.
TEST_P(ToolCheckLanguageTest, InEnglish)
{
    const test::ToolRun run = Run("C");
    EXPECT_EQ(run.out, GetParam().english);
    EXPECT_EQ(run.exitCode, 2);
}

TEST_P(ToolCheckLanguageTest, InTurkish)
{
    if (!TurkishLocaleExists())
        GTEST_SKIP() << kNoTurkish;
    // Runs on newly written data with the same fault, so the two reports can differ in language
    // and in nothing else.
    const test::ToolRun run = Run(kTurkishLocale);
    EXPECT_EQ(run.out, GetParam().turkish);
    EXPECT_EQ(run.exitCode, 2);
}

void NamesWithAnEmptyThird(const ScratchFolder& f)
{
    std::string names;
    // For n equal to 3 the name is empty but the line end is still added, which gives the empty
    // third line. The explicit std::string() lets both branches of the condition have the same
    // type.
    for (int n = 1; n <= 114; ++n)
        names += (n == 3 ? std::string() : test::SuraName(n)) + "\r\n";
    f.Write("cgi-bin/indexler/sureisimleri.txt", names);
}

// In VerseBeyondItsSura the reference 2/5 meets a sura file of one line, so the report names 5 and
// the last line, 1. The summary counts what was read and not what was right: the entry Öte is
// reported and still raises the dictionary entries to 2. The fixed wording of the summary, with "1
// word keys", is part of the comparison.
INSTANTIATE_TEST_SUITE_P(
    Tool, ToolCheckLanguageTest,
    testing::Values(
        CheckLanguageRow{"EmptySuraName",
                         NamesWithAnEmptyThird,
                         {},
                         "cgi-bin/indexler/sureisimleri.txt:3: empty sura name\n"
                         "1 problem: 114 verses, 1 word keys, 1 topics, 1 dictionary entries.\n",
                         "cgi-bin/indexler/sureisimleri.txt:3: boş sure adı\n"
                         "1 sorun: 114 ayet, 1 kelime anahtarı, 1 konu, 1 sözlük maddesi.\n"},
        CheckLanguageRow{
            "VerseBeyondItsSura",
            [](const ScratchFolder& f) { f.Write("cgi-bin/indexler/kelimeindex.txt", "rahmet|2/5\r\n"); },
            {},
            "cgi-bin/indexler/kelimeindex.txt:1: reference \"2/5\": verse 5 is beyond the last line (1) of "
            "cgi-bin/sureler/2.txt\n"
            "1 problem: 114 verses, 1 word keys, 1 topics, 1 dictionary entries.\n",
            "cgi-bin/indexler/kelimeindex.txt:1: \"2/5\" gösterimi: ayet 5, cgi-bin/sureler/2.txt dosyasının son "
            "satırından (1) sonra geliyor\n"
            "1 sorun: 114 ayet, 1 kelime anahtarı, 1 konu, 1 sözlük maddesi.\n"},
        CheckLanguageRow{"DataLetterInATranslatedLine",
                         [](const ScratchFolder& f) {
                             f.Write("cgi-bin/indexler/Sozluk.txt", "Ahiret: \xF6te d\xFCnya\r\n\xD6te: x\r\n");
                         },
                         {},
                         "cgi-bin/indexler/Sozluk.txt:2: letter \"Ö\" has no node in cgi-bin/indexler/Tre3\n"
                         "1 problem: 114 verses, 1 word keys, 1 topics, 2 dictionary entries.\n",
                         "cgi-bin/indexler/Sozluk.txt:2: \"Ö\" harfinin cgi-bin/indexler/Tre3 ağacında düğümü yok\n"
                         "1 sorun: 114 ayet, 1 kelime anahtarı, 1 konu, 2 sözlük maddesi.\n"},
        // --raw writes the data's bytes: the Turkish words in Windows-1254 too.
        CheckLanguageRow{"RawInWindows1254",
                         [](const ScratchFolder& f) {
                             // The same data as in the row above, so the expected difference is
                             // the encoding alone: Ö is the single byte 0xD6, and the Turkish
                             // words around it are single bytes too. In the expected text "a\xF0"
                             // and "ac" are separate literals because the a and c would otherwise
                             // be read as part of the hex escape.
                             f.Write("cgi-bin/indexler/Sozluk.txt", "Ahiret: \xF6te d\xFCnya\r\n\xD6te: x\r\n");
                         },
                         {"--raw"},
                         "cgi-bin/indexler/Sozluk.txt:2: letter \"\xD6\" has no node in cgi-bin/indexler/Tre3\n"
                         "1 problem: 114 verses, 1 word keys, 1 topics, 2 dictionary entries.\n",
                         "cgi-bin/indexler/Sozluk.txt:2: \"\xD6\" harfinin cgi-bin/indexler/Tre3 a\xF0"
                         "ac\xFDnda d\xFC\xF0\xFCm\xFC yok\n"
                         "1 sorun: 114 ayet, 1 kelime anahtar\xFD, 1 konu, 2 s\xF6zl\xFCk maddesi.\n"}),
    RowName());

// The Arabic beside the verses: cgi-bin/arapca with a line for each verse of
// suras 1 and 2 (in UTF-8, the line naming its verse), every other sura one
// line as its file. Without the folder the output is as before (the rows above).
std::string ArabicOf(int sura, int verse)
{
    // Three Arabic letters of two bytes each, then the sura and verse numbers. With the numbers
    // inside the text, a verse that was given another verse's Arabic shows up as a plain
    // difference.
    return "\xD8\xA2\xD9\x8A\xD8\xA9 " + std::to_string(sura) + "/" + std::to_string(verse); // "آية n/k"
}

void WriteArabic(const ScratchFolder& folder)
{
    // Writes one file for each sura, an empty one for sura 3 included, so the folder is complete
    // and a row that wants a gap has to make it.
    for (int n = 1; n <= 114; ++n) {
        // The numbers follow the standard reader data: three verses in sura 1, seven in sura 2,
        // none in sura 3 and one in each other sura. If that data changes, this line has to change
        // with it, or verses lose their Arabic.
        const int verses = n == 1 ? 3 : n == 2 ? 7 : n == 3 ? 0 : 1;
        std::string text;
        for (int k = 1; k <= verses; ++k)
            text += ArabicOf(n, k) + "\r\n";
        folder.Write("cgi-bin/arapca/" + std::to_string(n) + ".txt", text);
    }
}

// The Arabic record follows the reference of its verse, or the verse itself when a sura is listed
// without references, and it names sura and verse in fields of their own. For the range 5-6 it
// therefore comes twice, once for each verse, and not once at the end. The option is placed before
// the command in one row and after the argument in others, with the same effect.
INSTANTIATE_TEST_SUITE_P(Arabic, ToolRanTest,
                         testing::Values(ToolRow{"VerseRangeEachVerseAfterItsReference",
                                                 {"--porcelain", "verse", "2/5-6", "--arabic"},
                                                 "line\tblack\t-Rahmet indirdik\n"
                                                 "line\tblue\t(BAKARA/5-6)\n"
                                                 "arabic\t2\t5\t"
                                                     + ArabicOf(2, 5)
                                                     + "\n"
                                                       "line\tblack\t-İman edenler\n"
                                                       "line\tblue\t(BAKARA/5-6)\n"
                                                       "arabic\t2\t6\t"
                                                     + ArabicOf(2, 6)
                                                     + "\n"
                                                       "header\tBAKARA/5-6\n"
                                                       "count\t2 ayet\n",
                                                 "",
                                                 WriteArabic},
                                         ToolRow{"OptionBeforeTheCommandOnASura",
                                                 {"--porcelain", "--arabic", "sura", "1"},
                                                 "line\tblack\tRahman ve Rahim olan (1)\n"
                                                 "arabic\t1\t1\t"
                                                     + ArabicOf(1, 1)
                                                     + "\n"
                                                       "line\tblack\tHamd alemlerin Rabbine (2)\n"
                                                       "arabic\t1\t2\t"
                                                     + ArabicOf(1, 2)
                                                     + "\n"
                                                       "line\tblack\tDin gününün sahibi (3)\n"
                                                       "arabic\t1\t3\t"
                                                     + ArabicOf(1, 3)
                                                     + "\n"
                                                       "header\tFATİHA SURESİ\n"
                                                       "count\t3 ayet\n",
                                                 "",
                                                 WriteArabic},
                                         ToolRow{"SearchHitsInTheirSuras",
                                                 {"--porcelain", "search", "rahmet", "--arabic"},
                                                 "line\tblack\trahmet ve merhamet\n"
                                                 "line\tblue\t(BAKARA/3)\n"
                                                 "arabic\t2\t3\t"
                                                     + ArabicOf(2, 3)
                                                     + "\n"
                                                       "line\tblack\tRahmet indirdik\n"
                                                       "line\tblue\t(BAKARA/5)\n"
                                                       "arabic\t2\t5\t"
                                                     + ArabicOf(2, 5)
                                                     + "\n"
                                                       "line\tblack\tsondaki rahmet\n"
                                                       "line\tblue\t(SURE 114/1)\n"
                                                       "arabic\t114\t1\t"
                                                     + ArabicOf(114, 1)
                                                     + "\n"
                                                       "header\trahmet KELİMESİNİN GEÇTİĞİ AYETLER\n"
                                                       "count\t3 ayet\n",
                                                 "",
                                                 WriteArabic},
                                         // The Arabic has no Windows-1254 form: it stays UTF-8 beside the data's bytes.
                                         ToolRow{"RawKeepsTheArabicInUtf8",
                                                 {"--porcelain", "--raw", "verse", "1/3", "--arabic"},
                                                 "line\tblack\t-Din g\xFCn\xFCn\xFCn sahibi\n"
                                                 "line\tblue\t(FAT\xDDHA/3)\n"
                                                 "arabic\t1\t3\t"
                                                     + ArabicOf(1, 3)
                                                     + "\n"
                                                       "header\tFAT\xDDHA/3\n"
                                                       "count\t1 ayet\n",
                                                 "",
                                                 WriteArabic},
                                         ToolRow{"PeopleGetTheArabicUnderTheReference",
                                                 {"verse", "2/3", "--arabic"},
                                                 "BAKARA/3\n-rahmet ve merhamet\n(BAKARA/3)\n" + ArabicOf(2, 3)
                                                     + "\n1 ayet\n",
                                                 "",
                                                 WriteArabic},
                                         ToolRow{"VerseTheFileLacksHasNoArabicRecord",
                                                 {"--porcelain", "verse", "2/6-7", "--arabic"},
                                                 "line\tblack\t-İman edenler\n"
                                                 "line\tblue\t(BAKARA/6-7)\n"
                                                 "arabic\t2\t6\t"
                                                     + ArabicOf(2, 6)
                                                     + "\n"
                                                       "line\tblack\t-son\n"
                                                       "line\tblue\t(BAKARA/6-7)\n"
                                                       "header\tBAKARA/6-7\n"
                                                       "count\t2 ayet\n",
                                                 "",
                                                 [](const ScratchFolder& f) {
                                                     // Writes the full set first, so that sura 2 is the
                                                     // one file with a gap and the folder itself is
                                                     // present.
                                                     WriteArabic(f);
                                                     // Six lines for a sura of seven verses, so verse 7
                                                     // has none and no record may appear for it. The
                                                     // first five lines all carry the text of 2/5 and the
                                                     // sixth that of 2/6, so finding 2/6 beside verse 6
                                                     // shows that the line number decides.
                                                     f.Write("cgi-bin/arapca/2.txt",
                                                             ArabicOf(2, 5) + "\r\n" + ArabicOf(2, 5) + "\r\n"
                                                                 + ArabicOf(2, 5) + "\r\n" + ArabicOf(2, 5) + "\r\n"
                                                                 + ArabicOf(2, 5) + "\r\n" + ArabicOf(2, 6) + "\r\n");
                                                 }}),
                         RowName());

// The first row has no prepare step, so the Arabic folder is absent and the message must say so.
// The other two do write it, which makes the unsuitable command the one reason left for the
// refusal.
INSTANTIATE_TEST_SUITE_P(
    Arabic, ToolUsageTest,
    testing::Values(
        ToolRow{"AskedForWithoutTheFolder",
                {"verse", "2/3", "--arabic"},
                "",
                "the data folder holds no Arabic text (cgi-bin/arapca); build the data set again to have it"},
        ToolRow{"WithACommandThatListsNoVerses",
                {"letter", "A", "--arabic"},
                "",
                "--arabic goes with sura, verse, word, topic, search and find, not with letter (see "
                "velmira-query --help)",
                WriteArabic},
        ToolRow{"WithCheck",
                {"--arabic", "check"},
                "",
                "--arabic goes with sura, verse, word, topic, search and find, not with check (see "
                "velmira-query --help)",
                WriteArabic}),
    RowName());

// Inserts before the closing brace in the same way as WithMatches(). Where both are used this one
// must be applied first, on the inside, because the expected objects have "arabic" before
// "matches". The Arabic is pasted in without escaping.
std::string WithArabic(std::string verse, const std::string& arabic)
{
    verse.insert(verse.size() - 2, ",\"arabic\":\"" + arabic + "\"");
    return verse;
}

// The first row does not pass --arabic, yet its objects carry the Arabic: in JSON the key is
// present whenever the folder has a line for the verse. A verse without such a line has no
// "arabic" key at all, neither an empty text nor null.
INSTANTIATE_TEST_SUITE_P(
    Arabic, ToolJsonTest,
    testing::Values(
        JsonRow{"EachVerseCarriesItsArabic",
                {"word", "rahmet"},
                WithMatches(WithArabic(Verse(2, "BAKARA", 3, "3", "rahmet ve merhamet"), ArabicOf(2, 3)), "[]")
                    + WithMatches(WithArabic(Verse(2, "BAKARA", 5, "5-6", "Rahmet indirdik"), ArabicOf(2, 5)), "[]")
                    + WithMatches(WithArabic(Verse(2, "BAKARA", 6, "5-6", "İman edenler"), ArabicOf(2, 6)), "[]")
                    + End("rahmet KELİMESİ İLE İLGİLİ AYETLER", 3, R"({"2":3})"),
                0,
                "",
                WriteArabic},
        JsonRow{"SuraVersesWithTheirArabic",
                {"sura", "1", "--arabic"},
                WithArabic(Verse(1, "FATİHA", 1, "1", "Rahman ve Rahim olan"), ArabicOf(1, 1))
                    + WithArabic(Verse(1, "FATİHA", 2, "2", "Hamd alemlerin Rabbine"), ArabicOf(1, 2))
                    + WithArabic(Verse(1, "FATİHA", 3, "3", "Din gününün sahibi"), ArabicOf(1, 3))
                    + End("FATİHA SURESİ", 3, R"({"1":3})"),
                0,
                "",
                WriteArabic},
        JsonRow{"ArabicEscapedAsJson",
                {"verse", "1/1"},
                WithArabic(Verse(1, "FATİHA", 1, "1", "Rahman ve Rahim olan"), "\\\"\\t")
                    + End("FATİHA/1", 1, R"({"1":1})"),
                0,
                "",
                [](const ScratchFolder& f) {
                    // The whole folder is written before one file in it is replaced, so that
                    // nothing but the text of 1/1 is unusual.
                    WriteArabic(f);
                    f.Write("cgi-bin/arapca/1.txt", "\"\t\r\n");
                }},
        JsonRow{"NoArabicWhereTheFileHasNoLine",
                {"sura", "1"},
                WithArabic(Verse(1, "FATİHA", 1, "1", "Rahman ve Rahim olan"), ArabicOf(1, 1))
                    + Verse(1, "FATİHA", 2, "2", "Hamd alemlerin Rabbine")
                    + Verse(1, "FATİHA", 3, "3", "Din gününün sahibi") + End("FATİHA SURESİ", 3, R"({"1":3})"),
                0,
                "",
                [](const ScratchFolder& f) {
                    // Starts from complete files, so the short one that follows is the cause of
                    // the absent keys.
                    WriteArabic(f);
                    // One line for a sura of three verses: verse 1 keeps its Arabic, and the
                    // objects of verses 2 and 3 must be the same as without the folder.
                    f.Write("cgi-bin/arapca/1.txt", ArabicOf(1, 1) + "\r\n");
                }}),
    RowName());

// find: the detailed search, folded at word starts; its lines are the quick
// search's, and --json gives each match's offsets in the verse's text.
INSTANTIATE_TEST_SUITE_P(
    Find, ToolRanTest,
    testing::Values(ToolRow{"FoldedAtWordStartsAsTheQuickSearchLists",
                            {"--porcelain", "find", "RAHMET"},
                            "line\tblack\trahmet ve merhamet\n"
                            "line\tblue\t(BAKARA/3)\n"
                            "line\tblack\tRahmet indirdik\n"
                            "line\tblue\t(BAKARA/5)\n"
                            "line\tblack\tsondaki rahmet\n"
                            "line\tblue\t(SURE 114/1)\n"
                            "header\trahmet KELİMESİNİN GEÇTİĞİ AYETLER\n"
                            "count\t3 ayet\n"},
                    ToolRow{"WordsInAnyOrderInOneSura",
                            {"--porcelain", "find", "--suras", "2", "indirdik", "rahmet"},
                            "line\tblack\tRahmet indirdik\n"
                            "line\tblue\t(BAKARA/5)\n"
                            "header\tindirdik rahmet KELİMELERİNİN GEÇTİĞİ AYETLER\n"
                            "count\t1 ayet\n"},
                    ToolRow{"JsonGivesTheMatches",
                            {"--json", "find", "--suras", "2-2", "rahmet"},
                            "{\"kind\":\"verse\",\"sura\":2,\"sura_name\":\"BAKARA\",\"verse\":3,\"verse_text\":\"3\","
                            "\"text\":\"rahmet ve merhamet\",\"matches\":[[0,6]]}\n"
                            "{\"kind\":\"verse\",\"sura\":2,\"sura_name\":\"BAKARA\",\"verse\":5,\"verse_text\":\"5\","
                            "\"text\":\"Rahmet indirdik\",\"matches\":[[0,6]]}\n"
                            "{\"kind\":\"end\",\"header\":\"rahmet KELİMESİNİN GEÇTİĞİ AYETLER\",\"count\":2,"
                            "\"messages\":[],\"error\":null,\"suras\":{\"2\":2}}\n"},
                    ToolRow{"OptionsAfterTheWordsAsBefore",
                            {"--porcelain", "find", "indirdik", "--suras", "2", "rahmet"},
                            "line\tblack\tRahmet indirdik\n"
                            "line\tblue\t(BAKARA/5)\n"
                            "header\tindirdik rahmet KELİMELERİNİN GEÇTİĞİ AYETLER\n"
                            "count\t1 ayet\n"},
                    ToolRow{"OptionLastAsFirst",
                            {"--porcelain", "find", "hamet", "--anywhere"},
                            "line\tblack\trahmet ve merhamet\n"
                            "line\tblue\t(BAKARA/3)\n"
                            "header\thamet KELİMESİNİN GEÇTİĞİ AYETLER\n"
                            "count\t1 ayet\n"},
                    ToolRow{"AnywhereFindsInsideAWord",
                            {"--porcelain", "find", "--anywhere", "hamet"},
                            "line\tblack\trahmet ve merhamet\n"
                            "line\tblue\t(BAKARA/3)\n"
                            "header\thamet KELİMESİNİN GEÇTİĞİ AYETLER\n"
                            "count\t1 ayet\n"}),
    RowName());

// The letters "hamet" stand in "merhamet", but not at its start, so without --anywhere nothing is
// found; the AnywhereFindsInsideAWord row above has the hit. In the second row rahmet alone has
// three hits, and the added "yok" must bring them down to none, since a verse needs all the words.
INSTANTIATE_TEST_SUITE_P(Find, ToolFoundNothingTest,
                         testing::Values(ToolRow{"NotAtAWordStart",
                                                 {"--porcelain", "find", "hamet"},
                                                 "message\tAradığınız kelime bulunamadı!\nheader\t\ncount\t\n"},
                                         ToolRow{"OneWordMissing",
                                                 {"--porcelain", "find", "rahmet", "yok"},
                                                 "message\tAradığınız kelime bulunamadı!\nheader\t\ncount\t\n"}),
                         RowName());

// Both are faults of the input and not of the data, so they give a message record and no error
// record, and still status 2. The quote mark opens a phrase that is never closed, and the words
// inside it must not be searched as if the quote were absent.
INSTANTIATE_TEST_SUITE_P(Find, ToolFailedTest,
                         testing::Values(ToolRow{"UnderThreeLettersIsBadInput",
                                                 {"--porcelain", "find", "ra"},
                                                 "message\t3 harften kısa kelime aratamazsınız!\nheader\t\ncount\t\n"},
                                         ToolRow{"OpenQuoteIsBadInput",
                                                 {"--porcelain", "find", "\"rahmet ve"},
                                                 "message\tTırnak işareti kapanmamış!\nheader\t\ncount\t\n"}),
                         RowName());

// In the first row --whole is taken as an option of find, which leaves no word to search, so the
// argument counts as missing. For 100-115 the start is valid and the end is not, and the message
// quotes the whole range.
INSTANTIATE_TEST_SUITE_P(
    Find, ToolUsageTest,
    testing::Values(ToolRow{"NoWords", {"find", "--whole"}, "", "find needs an argument (see velmira-query --help)"},
                    ToolRow{"RangeMissing",
                            {"find", "--suras"},
                            "",
                            "option --suras needs a range such as 2-5 (see velmira-query --help)"},
                    ToolRow{"RangeBeyondTheSuras",
                            {"find", "--suras", "100-115", "rahmet"},
                            "",
                            "--suras takes a sura or a range of suras from 1 to 114, such as 2-5, not '100-115' (see "
                            "velmira-query --help)"},
                    ToolRow{"UnknownOption",
                            {"find", "--regex", "rahmet"},
                            "",
                            "unknown option '--regex' of find (see velmira-query --help)"}),
    RowName());

// --sura N: only sura N's verses of what word, topic, search or find lists,
// under the header a bar of the reader's chart gives them, with their count.
INSTANTIATE_TEST_SUITE_P(
    OneSura, ToolRanTest,
    testing::Values(ToolRow{"SearchKeepsTheSurasVersesAndReferenceLines",
                            {"--porcelain", "--sura", "2", "search", "rahmet"},
                            "line\tblack\trahmet ve merhamet\n"
                            "line\tblue\t(BAKARA/3)\n"
                            "line\tblack\tRahmet indirdik\n"
                            "line\tblue\t(BAKARA/5)\n"
                            "header\tBAKARA SURESİNDE rahmet KELİMESİNİN GEÇTİĞİ AYETLER\n"
                            "count\t2 ayet\n"},
                    ToolRow{"AfterTheWordAsBefore",
                            {"--porcelain", "search", "rahmet", "--sura", "114"},
                            "line\tblack\tsondaki rahmet\n"
                            "line\tblue\t(SURE 114/1)\n"
                            "header\tSURE 114 SURESİNDE rahmet KELİMESİNİN GEÇTİĞİ AYETLER\n"
                            "count\t1 ayet\n"},
                    ToolRow{"WordRangeCountedVerseByVerse",
                            {"--porcelain", "word", "rahmet", "--sura", "2"},
                            "line\tblack\t-rahmet ve merhamet\n"
                            "line\tblue\t(BAKARA/3)\n"
                            "line\tblack\t-Rahmet indirdik\n"
                            "line\tblue\t(BAKARA/5-6)\n"
                            "line\tblack\t-İman edenler\n"
                            "line\tblue\t(BAKARA/5-6)\n"
                            "header\tBAKARA SURESİNDE rahmet KELİMESİ İLE İLGİLİ AYETLER\n"
                            "count\t3 ayet\n"},
                    ToolRow{"FindKeepsItsMatches",
                            {"--json", "find", "rahmet", "--sura", "114"},
                            "{\"kind\":\"verse\",\"sura\":114,\"sura_name\":\"SURE 114\",\"verse\":1,"
                            "\"verse_text\":\"1\",\"text\":\"sondaki rahmet\",\"matches\":[[8,14]]}\n"
                            "{\"kind\":\"end\",\"header\":\"SURE 114 SURESİNDE rahmet KELİMESİNİN GEÇTİĞİ AYETLER\","
                            "\"count\":1,\"messages\":[],\"error\":null,\"suras\":{\"114\":1}}\n"}),
    RowName());

// Two kinds of nothing. The word has hits, but none in sura 1, so the sura's header stays and says
// "0 ayet". The word has no hit in any sura, so the usual message comes, with header and count
// empty. Both give status 1.
INSTANTIATE_TEST_SUITE_P(
    OneSura, ToolFoundNothingTest,
    testing::Values(ToolRow{"SuraTheResultDoesNotListIsItsHeaderWithNoVerse",
                            {"--porcelain", "--sura", "1", "search", "rahmet"},
                            "header\tFATİHA SURESİNDE rahmet KELİMESİNİN GEÇTİĞİ AYETLER\ncount\t0 ayet\n"},
                    ToolRow{"NothingFoundStaysAMessage",
                            {"--porcelain", "--sura", "2", "search", "yok"},
                            "message\tAradığınız kelime bulunamadı!\nheader\t\ncount\t\n"}),
    RowName());

// Unlike --suras of find, --sura takes a single number, so 2-3 is refused. The command sura
// already names its sura, so the option is turned down there even though both numbers agree.
INSTANTIATE_TEST_SUITE_P(
    OneSura, ToolUsageTest,
    testing::Values(ToolRow{"NumberMissing",
                            {"search", "rahmet", "--sura"},
                            "",
                            "option --sura needs the number of a sura, 1 to 114 (see velmira-query --help)"},
                    ToolRow{"BeyondTheSuras",
                            {"--sura", "115", "search", "rahmet"},
                            "",
                            "--sura takes the number of a sura, 1 to 114, not '115' (see velmira-query --help)"},
                    ToolRow{"NotANumber",
                            {"find", "--sura", "2-3", "rahmet"},
                            "",
                            "--sura takes the number of a sura, 1 to 114, not '2-3' (see velmira-query --help)"},
                    ToolRow{"WithACommandThatIsNoResult",
                            {"--sura", "2", "sura", "2"},
                            "",
                            "--sura goes with word, topic, search and find, not with sura (see velmira-query --help)"}),
    RowName());

// The output options stand where --arabic and --sura do: before the command or
// after its argument, anywhere among find's words, and after "--" they are
// find's words.
INSTANTIATE_TEST_SUITE_P(
    OptionPlaces, ToolRanTest,
    testing::Values(ToolRow{"JsonAfterTheArgument",
                            {"sura", "1", "--json"},
                            Verse(1, "FATİHA", 1, "1", "Rahman ve Rahim olan")
                                + Verse(1, "FATİHA", 2, "2", "Hamd alemlerin Rabbine")
                                + Verse(1, "FATİHA", 3, "3", "Din gününün sahibi")
                                + End("FATİHA SURESİ", 3, R"({"1":3})")},
                    ToolRow{"PorcelainAfterTheArgument", {"search", "rahmet", "--porcelain"}, kRahmetSearch},
                    ToolRow{"RawAndPorcelainAfterAReference",
                            {"verse", "1/3", "--raw", "--porcelain"},
                            "line\tblack\t-Din g\xFC"
                            "n\xFC"
                            "n\xFC"
                            "n sahibi\nline\tblue\t(FAT\xDDHA/3)\nheader\tFAT\xDDHA/3\ncount\t1 ayet\n"},
                    ToolRow{"JsonEndsAReferenceOfTwoWords",
                            {"verse", "Bakara", "3", "--json"},
                            Verse(2, "BAKARA", 3, "3", "rahmet ve merhamet") + End("BAKARA/3", 1, R"({"2":1})")},
                    ToolRow{"JsonAndSuraAfterTheWordInEitherOrder",
                            {"search", "rahmet", "--json", "--sura", "114"},
                            WithMatches(Verse(114, "SURE 114", 1, "1", "sondaki rahmet"), "[[8,14]]")
                                + End("SURE 114 SURESİNDE rahmet KELİMESİNİN GEÇTİĞİ AYETLER", 1, R"({"114":1})")},
                    ToolRow{"JsonAfterACommandWithoutArgument",
                            {"outline", "tre2", "--json"},
                            "{\"kind\":\"node\",\"level\":0,\"has_children\":true,\"text\":\"İbadetler\"}\n"
                            "{\"kind\":\"node\",\"level\":1,\"has_children\":false,\"text\":\"Namaz\"}\n"
                            "{\"kind\":\"node\",\"level\":0,\"has_children\":false,\"text\":\"Rahmet\"}\n"
                                + End("", 3, "{}")},
                    ToolRow{"FindJsonBetweenTheWords",
                            {"find", "indirdik", "--json", "rahmet"},
                            WithMatches(Verse(2, "BAKARA", 5, "5", "Rahmet indirdik"), "[[0,6],[7,15]]")
                                + End("indirdik rahmet KELİMELERİNİN GEÇTİĞİ AYETLER", 1, R"({"2":1})")},
                    ToolRow{"FindPorcelainAfterItsOwnOptions",
                            {"find", "rahmet", "--suras", "114", "--porcelain"},
                            "line\tblack\tsondaki rahmet\nline\tblue\t(SURE 114/1)\n"
                            "header\trahmet KELİMESİNİN GEÇTİĞİ AYETLER\ncount\t1 ayet\n"},
                    ToolRow{"FindRawBeforeItsWord",
                            {"--porcelain", "find", "--raw", "g\xFCn\xFCn"},
                            "line\tblack\tDin g\xFC"
                            "n\xFC"
                            "n\xFC"
                            "n sahibi\nline\tblue\t(FAT\xDDHA/3)\n"
                            "header\tg\xFC"
                            "n\xFC"
                            "n KEL\xDDMES\xDDN\xDDN GE\xC7T\xDD\xD0\xDD AYETLER\ncount\t1 ayet\n"}),
    RowName());

// After "--" the rest are words even when they look like options. Read as options they would have
// ended in status 2: --json does not go with the --porcelain already given, and --arabic needs a
// folder this data does not have. Status 1 with a porcelain message shows that they were searched
// for as text instead.
INSTANTIATE_TEST_SUITE_P(OptionPlaces, ToolFoundNothingTest,
                         testing::Values(ToolRow{"FindJsonAfterTheDashesIsAWord",
                                                 {"--porcelain", "find", "rahmet", "--", "--json"},
                                                 "message\tAradığınız kelime bulunamadı!\nheader\t\ncount\t\n"},
                                         ToolRow{"FindArabicAfterTheDashesIsAWord",
                                                 {"--porcelain", "find", "rahmet", "--", "--arabic"},
                                                 "message\tAradığınız kelime bulunamadı!\nheader\t\ncount\t\n"}),
                         RowName());

// Options that exclude each other are refused wherever they stand, even with one before the
// command and one after the argument. -C is the exception that has to come first. What stands
// right after a command such as search is its argument, whatever it looks like, so in "search
// --json rahmet" the word searched is --json and rahmet is one too many.
INSTANTIATE_TEST_SUITE_P(
    OptionPlaces, ToolUsageTest,
    testing::Values(ToolRow{"PorcelainBeforeJsonAfter",
                            {"--porcelain", "sura", "1", "--json"},
                            "",
                            "--porcelain and --json do not go together (see velmira-query --help)"},
                    ToolRow{"JsonAndPorcelainBothAfter",
                            {"search", "rahmet", "--json", "--porcelain"},
                            "",
                            "--porcelain and --json do not go together (see velmira-query --help)"},
                    ToolRow{"FindJsonBetweenRawAfter",
                            {"find", "rahmet", "--json", "merhamet", "--raw"},
                            "",
                            "--json writes UTF-8, so it does not go with --raw (see velmira-query --help)"},
                    ToolRow{"JsonBeforeRawAfter",
                            {"--json", "word", "rahmet", "--raw"},
                            "",
                            "--json writes UTF-8, so it does not go with --raw (see velmira-query --help)"},
                    ToolRow{"DirectoryAfterTheArgument",
                            {"word", "rahmet", "-C", "."},
                            "",
                            "option -C goes before the command (see velmira-query --help)"},
                    ToolRow{"DirectoryAmongFindsWords",
                            {"find", "rahmet", "-C", "."},
                            "",
                            "option -C goes before the command (see velmira-query --help)"},
                    ToolRow{"OptionRightAfterTheCommandIsItsArgument",
                            {"--porcelain", "search", "--json", "rahmet"},
                            "",
                            "unexpected argument 'rahmet' after search (see velmira-query --help)"},
                    ToolRow{"TextAfterTheOptions",
                            {"search", "rahmet", "--json", "merhamet"},
                            "",
                            "unexpected argument 'merhamet' after search (see velmira-query --help)"}),
    RowName());

// --json gives word, topic and search verses the places the window marks:
// what each one holds, cut out of its text by the offsets, must be the forms
// of the key or the searched word as they stand in the verse.
struct MarkRow {
    // Labels the row in test names, under the same rules as the name in ToolRow.
    const char* name;
    std::vector<std::string> arguments;           // after "-C <folder> --json"
    std::vector<std::vector<std::string>> marked; // each verse's marked texts, in order
    // Each row has to supply verses or forms with marks to find; left empty, the row would run on
    // the standard data.
    std::function<void(const ScratchFolder&)> prepare = {};
};

void PrintTo(const MarkRow& row, std::ostream* os)
{
    *os << row.name;
}

// Bytes of verse 2/3 go out as more UTF-8 bytes than characters before the
// marks ("Çünkü "), so offsets counted in the wrong unit cut other words.
void WriteMarkedVerses(const ScratchFolder& f)
{
    // Seven lines with the fourth one empty, as in the standard data, so the references in the
    // indexes still reach the same verses. "Çünkü " is 6 characters but 9 bytes in UTF-8, so the
    // first rahmet begins at character 6 and byte 9, and a count in bytes would cut three letters
    // too late.
    f.Write("cgi-bin/sureler/2.txt", "Elif lam mim\r\nBu kitap\r\n\xC7\xFCnk\xFC rahmet ve merhamet, rahmeti\r\n\r\n"
                                     "Rahmet indirdik\r\n\xDDman edenler\r\nson\r\n");
}

// Adds the lists of forms that decide what is marked for a word or a topic. A search needs none of
// them, which is why its row uses WriteMarkedVerses alone.
void WriteForms(const ScratchFolder& f)
{
    WriteMarkedVerses(f);
    // Each line is a key followed by its forms. The phrase stands last although it begins with the
    // shorter form rahmet, and the rows expect it to be marked whole, so the order of the forms
    // must not decide. In the same way "rahmeti" is marked with its ending and not just as rahmet.
    f.Write("cgi-bin/indexler/kelimebicimleri.txt", "bos|bos\r\nrahmet|rahmeti|rahmet|rahmet ve merhamet\r\n");
    // The topic has the phrase as its single form, so "rahmeti" later in the same verse must stay
    // unmarked for it.
    f.Write("cgi-bin/indexler/konubicimleri.txt", "Rahmet|rahmet ve merhamet\r\n");
}

// The field's text up to its closing quote (the rows' texts hold no escapes).
std::string Field(const std::string& object, const std::string& key, char end)
{
    // The opening quote is part of what is searched, so asking for "text" does not stop at
    // "verse_text", which comes earlier in the object.
    const std::string start = "\"" + key + "\":";
    const std::size_t at = object.find(start);
    // An absent key gives an empty string. A key that is present gives at least its first
    // character, so the caller can tell the two apart.
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + start.size();
    // The search for the end begins one character after the value's first, so a text's opening
    // quote is not taken for its closing one. Both ends are included: for "text":"son" the result
    // is "son" with its two quotes. For matches the end is the brace, which comes back as the last
    // character.
    return object.substr(from, object.find(end, from + 1) - from + 1);
}

// Characters [begin, end) of UTF-8 text.
std::string Characters(const std::string& text, std::size_t begin, std::size_t end)
{
    // Collects the byte position at which each character begins, so that character numbers can be
    // turned into byte positions by looking them up.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In UTF-8 the bytes that continue a character have 10 as their top two bits, so masking
        // with 0xC0 gives 0x80 for them. Any other byte begins a character. The cast is needed
        // because char may be signed.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    }
    // An extra entry for the end of the text, so that a range reaching the last character can be
    // looked up too. With n characters the list has n + 1 entries.
    starts.push_back(text.size());
    // Offsets outside the text give a marker string and not an exception or a read past the list,
    // so a wrong offset shows up in the comparison at the end of the test with the rest of the
    // verse's marks.
    if (begin >= starts.size() || end >= starts.size() || begin > end)
        return "<beyond the text>";
    // For "Çünkü rahmet" and the range 6 to 12, the start is byte 9 and the end is byte 15, the
    // size of the text, which cuts out rahmet.
    return text.substr(starts[begin], starts[end] - starts[begin]);
}

class ToolMarksTest : public testing::TestWithParam<MarkRow> {};

// Reads the tool's objects line by line, cuts each marked place out of the verse's own text and
// compares the pieces. Comparing words and not numbers makes a failure readable and tests the unit
// of the offsets at the same time.
TEST_P(ToolMarksTest, OffsetsCutTheMarkedFormsOutOfTheText)
{
    ScratchFolder folder;
    test::WriteReaderData(folder);
    if (GetParam().prepare)
        GetParam().prepare(folder);
    std::vector<std::string> arguments = {"-C", folder.Path().string(), "--json"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const test::ToolRun run = test::RunTool(kTool, arguments, folder.Path());
    EXPECT_EQ(run.exitCode, 0);
    std::vector<std::vector<std::string>> marked;
    std::size_t start = 0;
    // Takes one object per line. The step sets start inside the call, before the search uses it,
    // so the next object begins right after the newline just found.
    for (std::size_t end = run.out.find('\n'); end != std::string::npos; end = run.out.find('\n', start = end + 1)) {
        const std::string object = run.out.substr(start, end - start);
        // Skips the closing object, which has no text of a verse and no matches.
        if (!object.starts_with("{\"kind\":\"verse\""))
            continue;
        std::string text = Field(object, "text", '"');
        // The text must have at least its two quotes. Without this, an absent field would make
        // size() - 2 on the next line wrap round.
        ASSERT_GE(text.size(), 2U) << object;
        text = text.substr(1, text.size() - 2);
        // [[b,e],[b,e]] or []: present on every verse, empty where nothing is marked.
        const std::string matches = Field(object, "matches", '}');
        // An empty string means that the key itself is absent. A verse without marks has an empty
        // list, which comes back as the brackets and the brace and passes.
        ASSERT_FALSE(matches.empty()) << "no matches in " << object;
        std::vector<std::string> texts;
        std::size_t begin = 0;
        std::size_t last = 0;
        // The search starts at position 1, past the outer bracket, and so meets the inner ones. In
        // [[0,6],[7,15]] it stops at 1 and at 7 and reads the pairs 0,6 and 7,15. In an empty list
        // there is no second bracket and the loop does not run.
        for (std::size_t at = 0; (at = matches.find('[', at + 1)) != std::string::npos;) {
            if (std::sscanf(matches.c_str() + at, "[%zu,%zu]", &begin, &last) == 2)
                texts.push_back(Characters(text, begin, last));
        }
        // Added even when it is empty, so a verse without marks keeps its place and the verses
        // after it are compared with the right entry of the row.
        marked.push_back(texts);
    }
    EXPECT_EQ(marked, GetParam().marked);
}

// An empty inner list stands for a verse that is listed but has nothing marked, such as "İman
// edenler", which belongs to the key through the index and does not hold the word. Searching marks
// the letters typed, so "rahmeti" gives rahmet there, while the word lookup marks the listed form
// with its ending.
INSTANTIATE_TEST_SUITE_P(
    Tool, ToolMarksTest,
    testing::Values(MarkRow{"WordFormsAndItsPhraseWhole",
                            {"word", "rahmet"},
                            {{"rahmet ve merhamet", "rahmeti"}, {"Rahmet"}, {}},
                            WriteForms},
                    MarkRow{"TopicPhraseOnlyWhereItStands", {"topic", "Rahmet"}, {{"rahmet ve merhamet"}}, WriteForms},
                    MarkRow{"SearchEveryPlaceOfTheWord",
                            {"search", "rahmet"},
                            {{"rahmet", "rahmet"}, {"Rahmet"}, {"rahmet"}},
                            WriteMarkedVerses},
                    MarkRow{"OneSuraOfAWordKeepsItsMarks",
                            {"word", "rahmet", "--sura", "2"},
                            {{"rahmet ve merhamet", "rahmeti"}, {"Rahmet"}, {}},
                            WriteForms},
                    MarkRow{"WordWithoutTheFormsFileMarksNothing",
                            {"word", "rahmet"},
                            {{}, {}, {}},
                            [](const ScratchFolder& f) {
                                // Written in full before the file is removed, so the verses still
                                // hold places that would be marked. Empty marks then come from the
                                // absent file and not from the text.
                                WriteForms(f);
                                f.Remove("cgi-bin/indexler/kelimebicimleri.txt");
                            }},
                    MarkRow{"KeyWithoutALineOfFormsMarksNothing",
                            {"word", "rahmet"},
                            {{}, {}, {}},
                            [](const ScratchFolder& f) {
                                WriteForms(f);
                                // The file exists but has a line for another key only. That must
                                // have the same effect as no file: the verses are listed, with
                                // empty matches and status 0, and the key itself is not used as a
                                // form in place of the missing line.
                                f.Write("cgi-bin/indexler/kelimebicimleri.txt", "bos|bos\r\n");
                            }}),
    RowName());

} // namespace
} // namespace velmira
