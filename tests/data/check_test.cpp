// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The data checker on small data folders written by each test: a clean one,
// and one per kind of problem with the exact report expected.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "scratchfolder.h"
#include "tools/check/check.h"

namespace fs = std::filesystem;
using velmira::CheckDataFolder;
using velmira::CheckProblem;
using velmira::CheckReport;

namespace velmira {
// Sits in velmira, not in the unnamed namespace below, so that argument-dependent lookup finds it
// when two vectors of problems are compared inside gtest.
bool operator==(const CheckProblem& a, const CheckProblem& b)
{
    // All three members count, so a row fails when only the wording of a message changes. Whoever
    // rewords a message in the checker has to reword the rows here too.
    return a.file == b.file && a.line == b.line && a.what == b.what;
}
// gtest finds this by argument-dependent lookup as well, and a failed comparison then lists its
// problems as file:line: text.
void PrintTo(const CheckProblem& p, std::ostream* out)
{
    *out << p.file << ":" << p.line << ": " << p.what;
}
} // namespace velmira

namespace {

// These paths are relative: they serve as keys of the file maps, as places below the scratch
// folder, and as the file names expected in the reports. They must stay above the row tables,
// which are built from them in order of definition when the program starts.
const std::string kWords = "cgi-bin/indexler/kelimeindex.txt";
const std::string kTopics = "cgi-bin/indexler/konuindex.txt";
const std::string kTre1 = "cgi-bin/indexler/Tre1";
const std::string kTre2 = "cgi-bin/indexler/Tre2";
const std::string kTre3 = "cgi-bin/indexler/Tre3";
const std::string kDictionary = "cgi-bin/indexler/Sozluk.txt";
const std::string kNames = "cgi-bin/indexler/sureisimleri.txt";

// Windows-1254 bytes of the Turkish letters the fixtures use.
const std::string kI = "\xDD";       // İ
const std::string kc = "\xE7";       // ç
const std::string kdotless = "\xFD"; // ı

// Numbers the lines from 1 and ends each one, the last included, with CR LF: Lines(3, "ayet ")
// gives "ayet 1", "ayet 2" and "ayet 3". The numbering starts again with every call, so two calls
// joined together repeat numbers.
std::string Lines(int count, const std::string& stem)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += stem + std::to_string(i) + "\r\n";
    return text;
}

// A small data folder that is clean: 114 suras of 3 verses, sura 2 of 10.
std::map<std::string, std::optional<std::string>> CleanFolder()
{
    // An empty optional stands for a file that is not written at all, while an empty string is
    // written as a file of no bytes. The rows need both, as MissingSuraFile and EmptySuraFile
    // show.
    std::map<std::string, std::optional<std::string>> files;
    files[kNames] = Lines(114, "SURE ");
    // This makes 113 * 3 + 10 = 349 verses, the number the summary tests expect. The Arabic folder
    // repeats the same line counts, so a change here has to be made there too.
    for (int n = 1; n <= 114; ++n)
        files["cgi-bin/sureler/" + std::to_string(n) + ".txt"] = Lines(n == 2 ? 10 : 3, "ayet ");
    // Every reference has to land on a verse that exists. 2/10 is the last verse of sura 2, so a
    // sura 2 of fewer lines would make this index faulty.
    files[kWords] = "cennet|1/1|2/5-7\r\nrahmet|2/10\r\n";
    // The leaves, indented by a tab, are the two keys of the word index letter for letter. The
    // check runs both ways: a leaf without a key and a key without a leaf are each a problem, so
    // the two files change together.
    files[kTre1] = "C\r\n\tcennet\r\nR\r\n\trahmet\r\n";
    // The key is the second field here, unlike in the word index, and the references begin with
    // the third.
    files[kTopics] = "1|Namaz|2/1-3\r\n2|Oru" + kc + "|3/2\r\n";
    // The heading has children, so it needs no key in the topic index. It is joined from two
    // strings because a \x escape takes in every hex digit that follows: in a single literal, \xDD
    // would run on into the b, a, d and e of the next word.
    files[kTre2] = kI + "badetler\r\n\tNamaz\r\n\tOru" + kc + "\r\n";
    // The first letters, C and R, are the nodes of Tre3 on the next line. An entry whose letter
    // has no node is a problem, and so is a node without entries.
    files[kDictionary] = "Cennet: ahiret yurdu.\r\nRahmet: merhamet.\r\n";
    files[kTre3] = "C\r\nR\r\n";
    return files;
}

// Writes a folder into a fresh temporary directory, runs the checker there
// and goes back.
class CheckFolder {
public:
    // Writes the files once, on construction; Run and Root then work on that same folder.
    explicit CheckFolder(const std::map<std::string, std::optional<std::string>>& files)
    {
        for (const auto& [path, content] : files) {
            // Tests whether there is a content, not whether it is empty, so an empty string still
            // creates its file.
            if (content)
                folder_.Write(path, *content);
        }
    }

    CheckReport Run()
    {
        // The checker takes no path and looks in the working directory. The report is complete
        // before this object is destroyed, so the whole check runs inside the folder.
        const velmira::test::WorkingDirectory in(folder_.Path());
        return CheckDataFolder();
    }
    const fs::path& Root() const { return folder_.Path(); }

private:
    // Held as a member so that the folder lasts as long as this object. In
    // CheckFolder(files).Run() that is until the end of the full expression, after the check is
    // done.
    velmira::test::ScratchFolder folder_;
};

// Replaces the whole content of one file, or adds a file the clean folder does not have. It is no
// patch: a row that wants one bad line must give the good ones again.
struct Change {
    std::string file;
    std::optional<std::string> content; // nullopt: the file is missing
};

struct FailureRow {
    // Also becomes the name of the test, so it must be unique within its table and hold only
    // letters, digits and underscores, as gtest demands.
    std::string name;
    std::vector<Change> changes;
    std::vector<CheckProblem> expected;
};

// Lets gtest show a row by its name when it prints the parameter of a test.
std::ostream& operator<<(std::ostream& out, const FailureRow& row)
{
    return out << row.name;
}

std::string IndexWithFiller(const std::string& lastLine)
{
    std::string text = "rahmet|2/10\r\n";
    for (int i = 2; i <= 2001; ++i)
        text += "rahmet|2/10\r\n";
    return text + lastLine;
}

// Sura 2 of ten verses whose third line is the given one.
std::string SuraTwoWithThirdLine(const std::string& third)
{
    std::string text = "bir\r\niki\r\n" + third + "\r\n";
    for (int i = 4; i <= 10; ++i)
        text += "ayet\r\n";
    return text;
}

// One message covers every way such a note can be wrong, so the four OwnNote rows share it. Each
// puts its note on verse 3 of a sura of ten: 3-4 fails because A is not before 3, 1-2 because B is
// before 3, and 2-11 because it runs past verse 10.
const std::string kOwnNoteProblem = "a line that begins \"(Meal notu: \" is our own note and must read \"(Meal notu: "
                                    "A-B. ayetlerin meali A. ayettedir.)\", A before this verse and B not before it";

const std::vector<FailureRow> kFailureRows = {
    {"MissingDataFolder", {}, {{"cgi-bin", 0, "no data folder in the working directory"}}},
    {"MissingWordIndex", {{kWords, std::nullopt}}, {{kWords, 0, "cannot be read: File not found"}}},
    {"MissingTopicOutline", {{kTre2, std::nullopt}}, {{kTre2, 0, "Cannot open file cgi-bin/indexler/Tre2"}}},
    {"MissingSuraFile",
     {{"cgi-bin/sureler/5.txt", std::nullopt}},
     {{"cgi-bin/sureler/5.txt", 0, "cannot be read: File not found"}}},
    {"EmptySuraFile", {{"cgi-bin/sureler/7.txt", ""}}, {{"cgi-bin/sureler/7.txt", 0, "has no verses"}}},
    {"OwnNoteNamingItsOwnVerse",
     {{"cgi-bin/sureler/2.txt", SuraTwoWithThirdLine("(Meal notu: 3-4. ayetlerin meali 3. ayettedir.)")}},
     {{"cgi-bin/sureler/2.txt", 3, kOwnNoteProblem}}},
    {"OwnNoteRunPastTheSuraEnd",
     {{"cgi-bin/sureler/2.txt", SuraTwoWithThirdLine("(Meal notu: 2-11. ayetlerin meali 2. ayettedir.)")}},
     {{"cgi-bin/sureler/2.txt", 3, kOwnNoteProblem}}},
    {"OwnNoteRunEndingBeforeIt",
     {{"cgi-bin/sureler/2.txt", SuraTwoWithThirdLine("(Meal notu: 1-2. ayetlerin meali 1. ayettedir.)")}},
     {{"cgi-bin/sureler/2.txt", 3, kOwnNoteProblem}}},
    {"OwnNoteInAnotherWording",
     {{"cgi-bin/sureler/2.txt", SuraTwoWithThirdLine("(Meal notu: bkz. 2. ayet)")}},
     {{"cgi-bin/sureler/2.txt", 3, kOwnNoteProblem}}},
    {"NamesFileOf113Lines",
     {{kNames, Lines(113, "SURE ")}},
     {{kNames, 0, "has 113 lines; the reader takes exactly 114 sura names, one a line"}}},
    {"EmptySuraName", {{kNames, Lines(3, "SURE ") + "\r\n" + Lines(110, "SURE ")}}, {{kNames, 4, "empty sura name"}}},
    {"SuraNotANumber",
     {{kWords, "cennet|1/1|2a/5\r\nrahmet|2/10\r\n"}},
     {{kWords, 1, "reference \"2a/5\": '2a' is not a valid integer value"}}},
    {"VerseWithTrailingBlank",
     {{kWords, "cennet|2/5 \r\nrahmet|2/10\r\n"}},
     {{kWords, 1, "reference \"2/5 \": '5 ' is not a valid integer value"}}},
    {"RangeWithEmptySide",
     {{kWords, "cennet|2/5-\r\nrahmet|2/10\r\n"}},
     {{kWords, 1, "reference \"2/5-\": '' is not a valid integer value"}}},
    {"ReferenceWithoutSlash",
     {{kWords, "cennet|25\r\nrahmet|2/10\r\n"}},
     {{kWords, 1, "reference \"25\": no \"/\" between sura and verse"}}},
    {"SuraOutsideRange",
     {{kWords, "cennet|115/1\r\nrahmet|2/10\r\n"}},
     {{kWords, 1, "reference \"115/1\": sura 115 is outside 1 to 114"}}},
    {"SuraZero",
     {{kWords, "cennet|0/1\r\nrahmet|2/10\r\n"}},
     {{kWords, 1, "reference \"0/1\": sura 0 is outside 1 to 114"}}},
    {"SuraTextWithLeadingZero",
     {{kWords, "cennet|02/1\r\nrahmet|2/10\r\n"}},
     {{kWords, 1, "reference \"02/1\": cannot open cgi-bin/sureler/02.txt: File not found"}}},
    {"ReferenceToMissingSuraFile",
     {{"cgi-bin/sureler/2.txt", std::nullopt}},
     {{"cgi-bin/sureler/2.txt", 0, "cannot be read: File not found"},
      {kWords, 1, "reference \"2/5-7\": cannot open cgi-bin/sureler/2.txt: File not found"},
      {kWords, 2, "reference \"2/10\": cannot open cgi-bin/sureler/2.txt: File not found"},
      {kTopics, 1, "reference \"2/1-3\": cannot open cgi-bin/sureler/2.txt: File not found"}}},
    {"VerseZero", {{kWords, "cennet|2/0\r\nrahmet|2/10\r\n"}}, {{kWords, 1, "reference \"2/0\": verse 0 is below 1"}}},
    {"NegativeRangeStart",
     {{kWords, "cennet|2/-1-3\r\nrahmet|2/10\r\n"}},
     {{kWords, 1, "reference \"2/-1-3\": '' is not a valid integer value"}}},
    {"VerseBeyondLastLine",
     {{kWords, "cennet|2/11\r\nrahmet|2/10\r\n"}},
     {{kWords, 1, "reference \"2/11\": verse 11 is beyond the last line (10) of cgi-bin/sureler/2.txt"}}},
    {"RangeBeyondLastLine",
     {{kTopics, "1|Namaz|3/2-4\r\n2|Oru" + kc + "|3/2\r\n"}},
     {{kTopics, 1, "reference \"3/2-4\": verse 4 is beyond the last line (3) of cgi-bin/sureler/3.txt"}}},
    {"ReversedRange",
     {{kWords, "cennet|2/7-5\r\nrahmet|2/10\r\n"}},
     {{kWords, 1, "reference \"2/7-5\": reversed range: the reader lists nothing for it"}}},
    {"EmptyFieldBetweenBars", {{kWords, "cennet|1/1||2/3\r\nrahmet|2/10\r\n"}}, {{kWords, 1, "empty reference field"}}},
    {"BarEndingTheLine", {{kWords, "cennet|1/1\r\nrahmet|2/10|\r\n"}}, {{kWords, 2, "empty reference field"}}},
    {"WordLineWithoutBar",
     {{kWords, "cennet|1/1\r\nrahmet|2/10\r\nsab" + kdotless + "r\r\n"}},
     {{kWords, 3, "no \"|\": no key and no references"}}},
    {"TopicLineWithOneBar",
     {{kTopics, "1|Namaz\r\n2|Oru" + kc + "|3/2\r\n"}},
     {{kTopics, 1, "fewer than two \"|\": no topic and no references"},
      {kTre2, 2, "leaf \"Namaz\" is no key of cgi-bin/indexler/konuindex.txt"}}},
    {"KeyBeyondLine2001",
     {{kWords, IndexWithFiller("cennet|1/1\r\n")}},
     {{kWords, 2002, "key \"cennet\" is beyond line 2001 and can never be found"},
      {kTre1, 2, "leaf \"cennet\" is no key of cgi-bin/indexler/kelimeindex.txt"}}},
    {"LeafThatIsNoKey",
     {{kTre1, "C\r\n\tcennet\r\n\tcehennem\r\nR\r\n\trahmet\r\n"}},
     {{kTre1, 3, "leaf \"cehennem\" is no key of cgi-bin/indexler/kelimeindex.txt"}}},
    {"LeafWithTrailingBlank",
     {{kTre1, "C\r\n\tcennet \r\nR\r\n\trahmet\r\n"}},
     {{kTre1, 2, "leaf \"cennet \" is no key of cgi-bin/indexler/kelimeindex.txt"},
      {kWords, 1, "key \"cennet\" is reached by no leaf of cgi-bin/indexler/Tre1"}}},
    {"KeyReachedByNoLeaf",
     {{kWords, "cennet|1/1\r\nrahmet|2/10\r\nsab" + kdotless + "r|3/1\r\n"}},
     {{kWords, 3, "key \"sab" + kdotless + "r\" is reached by no leaf of cgi-bin/indexler/Tre1"}}},
    {"TopicHeadingIsNoLeaf",
     {{kTopics, "1|Namaz|2/1-3\r\n2|Oru" + kc + "|3/2\r\n3|" + kI + "badetler|1/1\r\n"}},
     {{kTopics, 3, "key \"" + kI + "badetler\" is reached by no leaf of cgi-bin/indexler/Tre2"}}},
    {"OutlineLevelError",
     {{kTre1, "C\r\n\t\tcennet\r\nR\r\n\trahmet\r\n"}},
     {{kTre1, 2, "Invalid level (2) for item \"cennet\""},
      {kTre1, 1, "leaf \"C\" is no key of cgi-bin/indexler/kelimeindex.txt"},
      {kWords, 1, "key \"cennet\" is reached by no leaf of cgi-bin/indexler/Tre1"},
      {kWords, 2, "key \"rahmet\" is reached by no leaf of cgi-bin/indexler/Tre1"}}},
    {"LetterWithoutEntries",
     {{kTre3, "C\r\nR\r\nZ\r\n"}},
     {{kTre3, 3, "letter \"Z\" has no entries in cgi-bin/indexler/Sozluk.txt"}}},
    {"LetterNodeOfTwoCharacters",
     {{kTre3, "C\r\nR\r\nCR\r\n"}},
     {{kTre3, 3, "letter \"CR\" has no entries in cgi-bin/indexler/Sozluk.txt"}}},
    {"EntryWhoseLetterHasNoNode",
     {{kDictionary, "Cennet: ahiret yurdu.\r\nRahmet: merhamet.\r\nSab" + kdotless + "r: dayanmak.\r\n"}},
     {{kDictionary, 3, "letter \"S\" has no node in cgi-bin/indexler/Tre3"}}},
    {"LowerCaseEntry",
     {{kDictionary, "Cennet: ahiret yurdu.\r\nrahmet: merhamet.\r\nRahmet: merhamet.\r\n"}},
     {{kDictionary, 2, "letter \"r\" has no node in cgi-bin/indexler/Tre3"}}},
    {"EmptyDictionaryLine",
     {{kDictionary, "Cennet: ahiret yurdu.\r\n\r\nRahmet: merhamet.\r\n"}},
     {{kDictionary, 2, "empty line: no letter of cgi-bin/indexler/Tre3 lists it"}}},
};

// Adds nothing to its base; it ties the row type to a suite of its own.
class CheckFailure : public testing::TestWithParam<FailureRow> {};

TEST_P(CheckFailure, ReportsExactlyTheProblems)
{
    const FailureRow& row = GetParam();
    auto files = CleanFolder();
    // A list of changes can only name single files, so this row empties the map instead. Nothing
    // is written then, and no cgi-bin folder comes into being. The test goes by the name of the
    // row, so renaming the row means changing it here.
    if (row.name == "MissingDataFolder")
        files.clear();
    // The map is made anew for each test, so no change carries over from one row to the next.
    for (const Change& change : row.changes)
        files[change.file] = change.content;
    CheckReport report = CheckFolder(files).Run();
    EXPECT_EQ(report.problems, row.expected);
    // Checks the count and its singular or plural, "1 problem:" or "4 problems:", wherever it
    // stands in the summary. The rest of the summary is left open.
    EXPECT_NE(report.summary.find(std::to_string(row.expected.size())
                                  + (row.expected.size() == 1 ? " problem:" : " problems:")),
              std::string::npos)
        << report.summary;
}

INSTANTIATE_TEST_SUITE_P(Rows, CheckFailure, testing::ValuesIn(kFailureRows),
                         [](const auto& info) { return info.param.name; });

// Needs no list of expected problems, since each of these rows must give an empty report.
struct CleanRow {
    std::string name;
    std::vector<Change> changes;
};

std::ostream& operator<<(std::ostream& out, const CleanRow& row)
{
    return out << row.name;
}

// Takes its text by value, so the caller's string keeps its CR bytes.
std::string WithoutCr(std::string text)
{
    std::erase(text, '\r');
    return text;
}

const std::vector<CleanRow> kCleanRows = {
    {"Unchanged", {}},
    {"LineFeedsOnly", {{kWords, WithoutCr(*CleanFolder()[kWords])}, {kTre1, WithoutCr(*CleanFolder()[kTre1])}}},
    {"NoBreakAfterLastLine", {{kDictionary, "Cennet: ahiret yurdu.\r\nRahmet: merhamet."}}},
    {"OwnNoteAsTheBuilderWritesIt",
     {{"cgi-bin/sureler/2.txt", SuraTwoWithThirdLine("(Meal notu: 2-4. ayetlerin meali 2. ayettedir.)")}}},
    {"TranslationLineMentioningMealNotu",
     {{"cgi-bin/sureler/2.txt", SuraTwoWithThirdLine("Bu (Meal notu: değil) bir ayettir")}}},
    {"RangeOfOneVerse", {{kWords, "cennet|2/3-3\r\nrahmet|2/10\r\n"}}},
    {"LastVerseOfSura", {{kWords, "cennet|114/3\r\nrahmet|2/1-10\r\n"}}},
    {"SameKeyOnTwoLines", {{kWords, "cennet|1/1\r\nrahmet|2/10\r\ncennet|2/2\r\n"}}},
    {"KeyOnLine2001", {{kWords, IndexWithFiller("").substr(0, 2000 * 13) + "cennet|1/1\r\n"}}},
    {"TopicFieldOneHoldsAnything", {{kTopics, "Namaz|Namaz|2/1-3\r\n|Oru" + kc + "|3/2\r\n"}}},
    {"ThreeLevelTopicTree", {{kTre2, kI + "badetler\r\n\tBedenle\r\n\t\tNamaz\r\n\t\tOru" + kc + "\r\n"}}},
    {"LeafIndentedByBlanks", {{kTre1, "C\r\n cennet\r\nR\r\n\trahmet\r\n"}}},
    {"LetterTreeWithHeading", {{kTre3, "Harfler\r\n\tC\r\n\tR\r\n"}, {kDictionary, "Cennet: a.\r\nRahmet: c.\r\n"}}},
};

class CheckClean : public testing::TestWithParam<CleanRow> {};

TEST_P(CheckClean, ReportsNoProblem)
{
    auto files = CleanFolder();
    for (const Change& change : GetParam().changes)
        files[change.file] = change.content;
    CheckReport report = CheckFolder(files).Run();
    EXPECT_EQ(report.problems, std::vector<CheckProblem>{});
    // rfind with position 0 can match only at the very start, so this asks whether the summary
    // begins with these words. The counts after them differ from row to row and are checked in
    // CheckSummary.
    EXPECT_EQ(report.summary.rfind("No problems: ", 0), 0u) << report.summary;
}

INSTANTIATE_TEST_SUITE_P(Rows, CheckClean, testing::ValuesIn(kCleanRows),
                         [](const auto& info) { return info.param.name; });

// The Arabic folder beside the clean folder: a UTF-8 line for each verse.
// "هُدࣰى" (2/2, its open fathatan U+08F0 as the builder writes it).
const std::string kHudan = "\xD9\x87\xD9\x8F\xD8\xAF\xE0\xA3\xB0\xD9\x89";
// The same word as the source package writes it, with U+0657.
const std::string kHudanAsInTheSource = "\xD9\x87\xD9\x8F\xD8\xAF\xD9\x97\xD9\x89";

std::string ArabicLines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += kHudan + "\r\n";
    return text;
}

// The number of lines in each file has to equal the number of verses of the same sura in
// CleanFolder: ten for sura 2 and three for the others. Otherwise each sura that differs would add
// a problem to every Arabic row.
std::map<std::string, std::optional<std::string>> CleanFolderWithArabic()
{
    auto files = CleanFolder();
    for (int n = 1; n <= 114; ++n)
        files["cgi-bin/arapca/" + std::to_string(n) + ".txt"] = ArabicLines(n == 2 ? 10 : 3);
    return files;
}

// Most rows put their bad line in this file. The lines around it bring the total to ten again, as
// in 2 + 1 + 7, so that no wrong line count is reported as well.
const std::string kArabic2 = "cgi-bin/arapca/2.txt";

const std::vector<FailureRow> kArabicFailureRows = {
    {"MissingSuraFile",
     {{"cgi-bin/arapca/9.txt", std::nullopt}},
     {{"cgi-bin/arapca/9.txt", 0, "cannot be read: File not found"}}},
    {"LineTooFew",
     {{kArabic2, ArabicLines(9)}},
     {{kArabic2, 0, "has 9 lines for the 10 verses of cgi-bin/sureler/2.txt"}}},
    {"LineTooMany",
     {{"cgi-bin/arapca/114.txt", ArabicLines(4)}},
     {{"cgi-bin/arapca/114.txt", 0, "has 4 lines for the 3 verses of cgi-bin/sureler/114.txt"}}},
    {"NotUtf8", {{kArabic2, ArabicLines(2) + "\xFD\xFE\r\n" + ArabicLines(7)}}, {{kArabic2, 3, "not valid UTF-8"}}},
    {"OverlongUtf8",
     {{kArabic2, ArabicLines(4) + "\xC1\x81\r\n" + ArabicLines(5)}},
     {{kArabic2, 5, "not valid UTF-8"}}},
    {"CutUtf8", {{kArabic2, ArabicLines(9) + "\xD9\r\n"}}, {{kArabic2, 10, "not valid UTF-8"}}},
    {"EmptyLine",
     {{kArabic2, ArabicLines(1) + "\r\n" + ArabicLines(8)}},
     {{kArabic2, 2, "empty line: no Arabic for this verse"}}},
    {"OpenFathatanAsInTheSource",
     {{kArabic2, ArabicLines(1) + kHudanAsInTheSource + "\r\n" + ArabicLines(8)}},
     {{kArabic2, 2,
       "holds U+0657, the source's own sign of an open tanween, which fonts draw as another mark; the data set "
       "writes it as U+08F0"}}},
    {"OpenDammatanAsInTheSource",
     {{kArabic2, ArabicLines(9) + "\xD8\xA9\xD9\x9E\r\n"}},
     {{kArabic2, 10,
       "holds U+065E, the source's own sign of an open tanween, which fonts draw as another mark; the data set "
       "writes it as U+08F1"}}},
    {"OpenKasratanAsInTheSource",
     {{"cgi-bin/arapca/1.txt", "\xD8\xA8\xD9\x96\r\n" + ArabicLines(2)}},
     {{"cgi-bin/arapca/1.txt", 1,
       "holds U+0656, the source's own sign of an open tanween, which fonts draw as another mark; the data set "
       "writes it as U+08F2"}}},
};

// A suite of its own, so that row names such as MissingSuraFile can be used here again without a
// clash.
class CheckArabicFailure : public testing::TestWithParam<FailureRow> {};

TEST_P(CheckArabicFailure, ReportsExactlyTheProblems)
{
    auto files = CleanFolderWithArabic();
    for (const Change& change : GetParam().changes)
        files[change.file] = change.content;
    CheckReport report = CheckFolder(files).Run();
    EXPECT_EQ(report.problems, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, CheckArabicFailure, testing::ValuesIn(kArabicFailureRows),
                         [](const auto& info) { return info.param.name; });

// The last row mixes the verse-end sign and digits with a plain blank, so a line need not consist
// of letters alone.
const std::vector<CleanRow> kArabicCleanRows = {
    {"AsTheBuilderWritesIt", {}},
    {"LineFeedsOnly", {{kArabic2, WithoutCr(ArabicLines(10))}}},
    // Arabic-Indic digits and the verse-end sign are Arabic too.
    {"VerseEndSign", {{kArabic2, ArabicLines(9) + kHudan + " \xDB\x9D\xD9\xA1\xD9\xA0\r\n"}}},
};

class CheckArabicClean : public testing::TestWithParam<CleanRow> {};

TEST_P(CheckArabicClean, ReportsNoProblem)
{
    auto files = CleanFolderWithArabic();
    for (const Change& change : GetParam().changes)
        files[change.file] = change.content;
    CheckReport report = CheckFolder(files).Run();
    EXPECT_EQ(report.problems, std::vector<CheckProblem>{});
    // The same numbers as for the folder without Arabic: the Arabic lines are checked but add
    // nothing to the 349 verses.
    EXPECT_EQ(report.summary, "No problems: 349 verses, 2 word keys, 2 topics, 2 dictionary entries.");
}

INSTANTIATE_TEST_SUITE_P(Rows, CheckArabicClean, testing::ValuesIn(kArabicCleanRows),
                         [](const auto& info) { return info.param.name; });

// Our own file of word forms beside the clean folder's index.
const std::string kForms = "cgi-bin/indexler/kelimebicimleri.txt";

// Puts the form between quotes just as it stands in the file, so blanks at either end show up in
// the expected text.
std::string NotAForm(const std::string& form)
{
    return "form \"" + form
           + "\" is not a word or a phrase of words joined by single blanks, in small letters, as the builder writes "
             "the words of the translation";
}

// A key may lack its line in a forms file, so most rows can give only the line under test.
// Problems are reported once a line or once a bad form: EmptyForm has one on each of its two
// lines, and in CapitalInAPhrase only the last of three fields is at fault. A key given twice is
// reported on the later line, with the number of the earlier one.
const std::vector<FailureRow> kWordFormsFailureRows = {
    {"LineWithoutAForm",
     {{kForms, "cennet|cennet\r\nrahmet\r\n"}},
     {{kForms, 2, "a line of word forms reads key|form|form...; this one has no form"}}},
    {"KeyNotInTheIndex",
     {{kForms, "cennet|cennet\r\nmerhamet|merhamet\r\n"}},
     {{kForms, 2, "key \"merhamet\" is no key of cgi-bin/indexler/kelimeindex.txt"}}},
    {"KeyGivenTwice",
     {{kForms, "cennet|cennet\r\nrahmet|rahmet\r\ncennet|cennete\r\n"}},
     {{kForms, 3, "key \"cennet\" has its forms on line 1 already; the reader takes that line"}}},
    {"EmptyForm",
     {{kForms, "cennet|cennet||cennete\r\nrahmet|rahmet|\r\n"}},
     {{kForms, 1, "an empty form after key \"cennet\""}, {kForms, 2, "an empty form after key \"rahmet\""}}},
    {"CapitalInAForm", {{kForms, "cennet|Cennet\r\n"}}, {{kForms, 1, NotAForm("Cennet")}}},
    {"TwoBlanksInAPhrase", {{kForms, "rahmet|rahmet  eden\r\n"}}, {{kForms, 1, NotAForm("rahmet  eden")}}},
    {"BlankAtTheEndOfAForm", {{kForms, "rahmet|rahmet \r\n"}}, {{kForms, 1, NotAForm("rahmet ")}}},
    {"BlankAtTheStartOfAForm", {{kForms, "rahmet| rahmet\r\n"}}, {{kForms, 1, NotAForm(" rahmet")}}},
    {"TopicNotInTheTopicIndex",
     {{"cgi-bin/indexler/konubicimleri.txt", "Namaz|namaz\r\nOru\xE7lar|oru\xE7\r\n"}},
     {{"cgi-bin/indexler/konubicimleri.txt", 2, "key \"Oru\xE7lar\" is no key of cgi-bin/indexler/konuindex.txt"}}},
    {"TopicFormInCapitals",
     {{"cgi-bin/indexler/konubicimleri.txt", "Namaz|NAMAZ\r\n"}},
     {{"cgi-bin/indexler/konubicimleri.txt", 1, NotAForm("NAMAZ")}}},
    {"CapitalInAPhrase",
     {{"cgi-bin/indexler/konubicimleri.txt", "Namaz|namaz k\xFDl|namaz K\xFDl\r\n"}},
     {{"cgi-bin/indexler/konubicimleri.txt", 1, NotAForm("namaz K\xFDl")}}},
    // The builder writes "cennet'e" as the phrase "cennet e".
    {"ApostropheInAForm", {{kForms, "cennet|cennet'e\r\n"}}, {{kForms, 1, NotAForm("cennet'e")}}},
};

class CheckWordFormsFailure : public testing::TestWithParam<FailureRow> {};

TEST_P(CheckWordFormsFailure, ReportsExactlyTheProblems)
{
    // The clean folder has no forms files, so the changes of these rows add files rather than
    // replace them.
    auto files = CleanFolder();
    for (const Change& change : GetParam().changes)
        files[change.file] = change.content;
    CheckReport report = CheckFolder(files).Run();
    EXPECT_EQ(report.problems, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, CheckWordFormsFailure, testing::ValuesIn(kWordFormsFailureRows),
                         [](const auto& info) { return info.param.name; });

// Forms are optional at both levels: the whole file may be absent, and a key of the index may have
// no line in it.
const std::vector<CleanRow> kWordFormsCleanRows = {
    {"NoFormsFileAtAll", {}},
    {"AsTheBuilderWritesIt", {{kForms, "cennet|cennet|cennete|cennetler\r\nrahmet|rahmet\r\n"}}},
    // \xFD\xE7 are the dotless small i and the small c with cedilla.
    {"TurkishSmallLetters", {{kForms, "rahmet|rahmet|merhamet\xE7i|s\xFDr\r\n"}}},
    {"KeyWithoutItsLine", {{kForms, "rahmet|rahmet\r\n"}}},
    {"TopicFormsAsTheBuilderWritesThem", {{"cgi-bin/indexler/konubicimleri.txt", "Namaz|namaz|namaz\xFD\r\n"}}},
    // A phrase's words in a row, joined by single blanks.
    {"PhrasesAsTheBuilderWritesThem",
     {{kForms, "rahmet|rahmet|rahmet eden|rahim dir\r\n"},
      {"cgi-bin/indexler/konubicimleri.txt", "Namaz|namaz|namaz k\xFDl\xFDn\r\n"}}},
};

class CheckWordFormsClean : public testing::TestWithParam<CleanRow> {};

TEST_P(CheckWordFormsClean, ReportsNoProblem)
{
    auto files = CleanFolder();
    for (const Change& change : GetParam().changes)
        files[change.file] = change.content;
    CheckReport report = CheckFolder(files).Run();
    EXPECT_EQ(report.problems, std::vector<CheckProblem>{});
}

INSTANTIATE_TEST_SUITE_P(Rows, CheckWordFormsClean, testing::ValuesIn(kWordFormsCleanRows),
                         [](const auto& info) { return info.param.name; });

TEST(CheckSummary, CountsWhatWasRead)
{
    // 349 is 113 suras of 3 verses and one of 10. The other counts are the two lines each of the
    // word index, the topic index and the dictionary.
    CheckReport report = CheckFolder(CleanFolder()).Run();
    EXPECT_EQ(report.summary, "No problems: 349 verses, 2 word keys, 2 topics, 2 dictionary entries.");
}

// Maps each path below root to its bytes and last write time. Directories are included, with empty
// bytes, so a file or folder added or removed shows up as a difference. The map also puts the
// paths in order, which the directory iterator does not promise.
std::map<fs::path, std::pair<std::string, fs::file_time_type>> Snapshot(const fs::path& root)
{
    std::map<fs::path, std::pair<std::string, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Made anew for each entry: streaming an empty file sets the fail bit, and a stream shared
        // between entries would then take in nothing more.
        std::ostringstream bytes;
        if (entry.is_regular_file())
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        files[entry.path()] = {bytes.str(), entry.last_write_time()};
    }
    return files;
}

TEST(CheckReadOnly, LeavesTheFolderAsItWas)
{
    auto files = CleanFolder();
    // One line with a reversed range, an empty field and a reference without a slash, so that the
    // checker also goes through its reporting while the folder is watched.
    files[kWords] = "cennet|2/7-5||x\r\nrahmet|2/10\r\n"; // problems too
    // A named object this time, since the same folder must still be there for the second snapshot.
    CheckFolder folder(files);
    const auto before = Snapshot(folder.Root());
    folder.Run();
    // The write times are compared along with the bytes, so a file written again with the same
    // content can be noticed too.
    EXPECT_EQ(Snapshot(folder.Root()), before);
}

} // namespace
