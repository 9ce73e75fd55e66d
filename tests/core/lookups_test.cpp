// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lookups over small data folders written by each test: sura names, the
// sura reader, the word and topic indices, the quick search and the dictionary.

#include <functional>

#include "core/failure.h"
#include "core/lookups.h"
#include "core/paths.h"
#include "core/readerstate.h"
#include "rowname.h"
#include "testsupport.h"

namespace velmira::test {
namespace {

using namespace std::string_literals;

// The made-up name of sura n. It goes into the names file and comes back in the expected
// references, such as "(AD2/5)".
std::string Name(int n)
{
    return "AD" + std::to_string(n);
}

// The count is free so that a test can write fewer or more names than the 114 that SuraNames
// keeps.
std::string NamesFile(int count)
{
    std::string bytes;
    for (int n = 1; n <= count; ++n)
        bytes += Name(n) + "\r\n";
    return bytes;
}

// A data folder with 114 names, and 1.txt to 3.txt: sura n holds lines "s<n>-<k>".
class LookupTest : public DataFolderTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the files below are written into the folder it looks
        // after. Load comes last because it reads the names file written here.
        DataFolderTest::SetUp();
        Write(std::string(kNamesFile), NamesFile(114));
        WriteSura(1, 7);
        WriteSura(2, 8);
        WriteSura(3, 3);
        state.suraNames.Load();
    }

    // Each line carries its own sura and verse, so an expected "s2-5" proves which file and which
    // line a lookup read. Calling it again for the same sura replaces the file.
    void WriteSura(int n, int lines) const
    {
        std::string bytes;
        for (int k = 1; k <= lines; ++k)
            bytes += "s" + std::to_string(n) + "-" + std::to_string(k) + "\r\n";
        Write(SuraFilePath(std::to_string(n)), bytes);
    }

    // Shared by the lookups of a test: they take the sura names from it and leave the number of
    // listed verses in verseCount.
    ReaderState state;
    // Stands in for the result pane and keeps what is appended. Made without an argument it holds
    // kPaneCapacity lines; tests of the limit pass a smaller number.
    RecordingPane pane;
};

// ---- sura names -----------------------------------------------------------

class SuraNamesLoad : public DataFolderTest {};

// Index 114 must stay readable even when the file ends one line early: the missing name is an
// empty string, not a failure.
TEST_F(SuraNamesLoad, ShortFileLeavesLastNamesEmpty)
{
    Write(std::string(kNamesFile), NamesFile(113));
    SuraNames names;
    names.Load();
    EXPECT_EQ(names[113], "AD113");
    EXPECT_EQ(names[114], "");
}

TEST_F(SuraNamesLoad, LongFileKeepsFirst114AndBlanks)
{
    Write(std::string(kNamesFile), "  KEHF \r\n" + NamesFile(120).substr(5));
    SuraNames names;
    names.Load();
    EXPECT_EQ(names[1], "  KEHF ");
    EXPECT_EQ(names[114], "AD114");
}

// A CR without an LF does not end a line and is dropped from the text, so the three names become
// one and the second stays empty.
TEST_F(SuraNamesLoad, LoneCrsRunNamesTogether)
{
    Write(std::string(kNamesFile), "AD1\rAD2\rAD3\r");
    SuraNames names;
    names.Load();
    EXPECT_EQ(names[1], "AD1AD2AD3");
    EXPECT_EQ(names[2], "");
}

TEST_F(SuraNamesLoad, MissingFolderOrFile)
{
    SuraNames names;
    // This has to come before the folder is made: a missing folder and a missing file in an
    // existing folder give different messages.
    EXPECT_EQ(FailureOf([&] { names.Load(); }), "Invalid filename");
    std::filesystem::create_directories("cgi-bin/indexler");
    EXPECT_EQ(FailureOf([&] { names.Load(); }), "File not found");
}

// ---- sura reader ----------------------------------------------------------

class SuraReader : public LookupTest {};

// The second argument counts from zero, so 1 reads 2.txt. The header uses the name handed in, not
// the loaded one. The number goes behind the untouched line, so "  iki " becomes "  iki  (3)", and
// an empty line still counts as a verse.
TEST_F(SuraReader, ListsEveryLineWithItsNumber)
{
    Write("cgi-bin/sureler/2.txt", "bir\r\n\r\n  iki \r\n");
    EXPECT_EQ(ReadSura(state, 1, "KEHF", pane), "KEHF SURES\xDD");
    EXPECT_EQ(pane.lines,
              (std::vector<ResultLine>{Black("bir (1)", {2, 1}), Black(" (2)", {2, 2}), Black("  iki  (3)", {2, 3})}));
    EXPECT_EQ(state.verseCount, 3);
}

TEST_F(SuraReader, EmptyFileStillGivesHeader)
{
    Write("cgi-bin/sureler/1.txt", "");
    // A leftover count, to show that the reader starts again from zero even when there is nothing
    // to list.
    state.verseCount = 9;
    EXPECT_EQ(ReadSura(state, 0, "A", pane), "A SURES\xDD");
    EXPECT_TRUE(pane.lines.empty());
    EXPECT_EQ(state.verseCount, 0);
}

// Index 113 is the last sura. Nothing refuses 114 beforehand; it fails because 115.txt does not
// exist.
TEST_F(SuraReader, Entry114ReadsFile114AndEntry115Fails)
{
    Write("cgi-bin/sureler/114.txt", "son\r\n");
    ReadSura(state, 113, "X", pane);
    EXPECT_EQ(pane.Texts(), (std::vector<std::string>{"son (1)"}));
    pane.Append(Black("old"));
    EXPECT_EQ(FailureOf([&] { ReadSura(state, 114, "Y", pane); }), "File not found");
    EXPECT_TRUE(pane.lines.empty()); // emptied before the open failed
    // The count was 1 after the first call, so it too is reset before the file is opened.
    EXPECT_EQ(state.verseCount, 0);
}

// 2.txt has eight lines and this pane takes five, one per verse. The sixth Append throws, and
// verseCount stays at 5 because a verse is counted once its line is in the pane.
TEST_F(SuraReader, FullPaneStopsTheListing)
{
    RecordingPane small(5);
    EXPECT_EQ(FailureOf([&] { ReadSura(state, 1, "X", small); }), "RichEdit line insertion error");
    EXPECT_EQ(small.lines.size(), 5u);
    EXPECT_EQ(state.verseCount, 5);
}

// ---- index lookups: successes ---------------------------------------------

enum class Index { Word, Topic };

// One row: the whole index file, the text of the clicked node and the complete content expected in
// the pane. A ResultLine holds its text and the sura and verse it leads to.
struct IndexCase {
    const char* name;
    Index index;
    std::string indexBytes;
    std::string nodeText;
    std::vector<ResultLine> lines;
    // Counts matching index lines, not verses: a range of three verses gives 1, and so does a
    // reversed range that lists nothing.
    int callbacks;
};

class IndexLookups : public LookupTest, public ::testing::WithParamInterface<IndexCase> {};

// Runs the word and the topic lookup through the same checks. The stale pane line and the count of
// 42 are set beforehand to prove that a lookup clears both.
TEST_P(IndexLookups, ListTheReferencedVerses)
{
    const auto& c = GetParam();
    Write(std::string(c.index == Index::Word ? kWordIndexFile : kTopicIndexFile), c.indexBytes);
    pane.Append(Black("old"));
    state.verseCount = 42;
    int callbacks = 0;
    std::vector<int> countsSeen;
    // Also notes the count at the time of the call, so the test can tell whether it was already up
    // to date when the callback ran.
    auto afterMatch = [&] {
        ++callbacks;
        countsSeen.push_back(state.verseCount);
    };
    if (c.index == Index::Word)
        LookUpWord(state, c.nodeText, pane, afterMatch);
    else
        LookUpTopic(state, c.nodeText, pane, afterMatch);
    EXPECT_EQ(pane.lines, c.lines);
    // A verse takes two lines, its text in black and its reference in blue, hence the division by
    // two.
    EXPECT_EQ(state.verseCount, static_cast<int>(c.lines.size() / 2));
    EXPECT_EQ(callbacks, c.callbacks);
    // back() on an empty vector is undefined, and the rows without a match make no callback.
    if (!countsSeen.empty()) {
        EXPECT_EQ(countsSeen.back(), state.verseCount);
    }
}

std::string Filler(int lines)
{
    std::string bytes;
    for (int i = 0; i < lines; ++i)
        bytes += "dolgu|2/1\r\n";
    return bytes;
}

// In "2/5-7" each verse is followed by the whole reference text but leads to its own place, {2, 6}
// for the middle one. A range is split at its first dash, so "$1-+2" runs from 1 to 2; the numbers
// may have leading blanks, a sign or a $ for hexadecimal. A line without a bar has an empty key,
// which is why "deniz" alone does not match. For the empty node, "plain", "|2/1" and 1999 lines
// past the end make 2001 callbacks.
INSTANTIATE_TEST_SUITE_P(
    Core, IndexLookups,
    ::testing::Values(
        IndexCase{
            "OneVerse", Index::Word, "deniz|2/5\r\n", "deniz", {Black("-s2-5", {2, 5}), Blue("(AD2/5)", {2, 5})}, 1},
        IndexCase{"RangeRepeatsItsVerseText",
                  Index::Word,
                  "deniz|2/5-7\r\n",
                  "deniz",
                  {Black("-s2-5", {2, 5}), Blue("(AD2/5-7)", {2, 5}), Black("-s2-6", {2, 6}), Blue("(AD2/5-7)", {2, 6}),
                   Black("-s2-7", {2, 7}), Blue("(AD2/5-7)", {2, 7})},
                  1},
        IndexCase{
            "RangeOfOne", Index::Word, "deniz|3/3-3", "deniz", {Black("-s3-3", {3, 3}), Blue("(AD3/3-3)", {3, 3})}, 1},
        IndexCase{"ReversedRangeListsNothing", Index::Word, "deniz|2/7-5\r\n", "deniz", {}, 1},
        IndexCase{"VerseBeyondTheEndIsADash",
                  Index::Word,
                  "deniz|3/5\r\n",
                  "deniz",
                  {Black("-", {3, 5}), Blue("(AD3/5)", {3, 5})},
                  1},
        IndexCase{"HugeVerseNumberIsADashToo",
                  Index::Word,
                  "deniz|3/2000000000\r\n",
                  "deniz",
                  {Black("-", {3, 2000000000}), Blue("(AD3/2000000000)", {3, 2000000000})},
                  1},
        IndexCase{"EachReferenceReadsFromTheTop",
                  Index::Word,
                  "deniz|2/2|2/1\r\n",
                  "deniz",
                  {Black("-s2-2", {2, 2}), Blue("(AD2/2)", {2, 2}), Black("-s2-1", {2, 1}), Blue("(AD2/1)", {2, 1})},
                  1},
        IndexCase{"EveryMatchingLineInOrder",
                  Index::Word,
                  "deniz|2/1\r\nx|2/2\r\ndeniz|3/1\r\n",
                  "deniz",
                  {Black("-s2-1", {2, 1}), Blue("(AD2/1)", {2, 1}), Black("-s3-1", {3, 1}), Blue("(AD3/1)", {3, 1})},
                  2},
        IndexCase{"NumbersWithBlanksAndSigns",
                  Index::Word,
                  "deniz|2/ 4|3/$1-+2\r\n",
                  "deniz",
                  {Black("-s2-4", {2, 4}), Blue("(AD2/ 4)", {2, 4}), Black("-s3-1", {3, 1}),
                   Blue("(AD3/$1-+2)", {3, 1}), Black("-s3-2", {3, 2}), Blue("(AD3/$1-+2)", {3, 2})},
                  1},
        IndexCase{"CaseDiffers", Index::Word, "Deniz|2/1\r\n", "deniz", {}, 0},
        IndexCase{"TrailingBlankDiffers", Index::Word, "deniz |2/1\r\n", "deniz", {}, 0},
        IndexCase{"TurkishLetterDiffers", Index::Word, "den\xFDz|2/1\r\n", "deniz", {}, 0},
        IndexCase{"OtherKeysAreNotParsed",
                  Index::Word,
                  "x|bozuk|/|\r\ndeniz|2/1\r\ny|\r\n",
                  "deniz",
                  {Black("-s2-1", {2, 1}), Blue("(AD2/1)", {2, 1})},
                  1},
        IndexCase{"KeyWithoutReferences", Index::Word, "deniz\r\n", "deniz", {}, 0},
        // Past its end the index reads as empty lines, whose key is empty too.
        IndexCase{"EmptyNodeMatchesEveryLineWithoutBar",
                  Index::Word,
                  "plain\r\n|2/1\r\n",
                  "",
                  {Black("-s2-1", {2, 1}), Blue("(AD2/1)", {2, 1})},
                  2001},
        IndexCase{"Line2001IsRead",
                  Index::Word,
                  Filler(2000) + "deniz|3/1\r\n",
                  "deniz",
                  {Black("-s3-1", {3, 1}), Blue("(AD3/1)", {3, 1})},
                  1},
        IndexCase{"Line2002IsNeverRead", Index::Word, Filler(2001) + "deniz|3/1\r\n", "deniz", {}, 0},
        IndexCase{"TopicSecondFieldIsTheKey",
                  Index::Topic,
                  "7|Denizler|2/1\r\n",
                  "Denizler",
                  {Black("-s2-1", {2, 1}), Blue("(AD2/1)", {2, 1})},
                  1},
        IndexCase{"TopicFirstFieldMayHoldTheKey",
                  Index::Topic,
                  "Denizler|Denizler|2/2\r\nDenizler|x|2/1\r\n",
                  "Denizler",
                  {Black("-s2-2", {2, 2}), Blue("(AD2/2)", {2, 2})},
                  1},
        IndexCase{"TopicWithOneBarHasEmptyKey", Index::Topic, "7|Denizler\r\n", "Denizler", {}, 0}),
    RowName());

// ---- index lookups: failures ----------------------------------------------

struct IndexFailureCase {
    // The table's rows are named so that a failing one can be told by its test name; the other
    // members say what must be left behind when the lookup throws.
    const char* name;
    std::string indexBytes;
    std::string message;
    // Verses listed before the failure are kept, two lines each. The lookup does not take them
    // back.
    std::vector<std::string> linesBefore; // what stays in the pane
    // A matching line counts once its last reference is done, so a failure in the second reference
    // of the first line leaves 0, and one on the second matching line leaves 1.
    int callbacks;
};

class IndexLookupFailures : public LookupTest, public ::testing::WithParamInterface<IndexFailureCase> {};

TEST_P(IndexLookupFailures, StopWithTheMessage)
{
    const auto& c = GetParam();
    Write(std::string(kWordIndexFile), c.indexBytes);
    // With this file present, the row for sura 115 cannot pass through a missing file; the range
    // check has to refuse it.
    Write("cgi-bin/sureler/115.txt", "never opened\r\n");
    // Taken after the files are written and before the lookup, so the later comparison covers just
    // the files the lookup opened, including the index being read when the exception left it.
    const int descriptors = OpenDescriptorCount();
    int callbacks = 0;
    EXPECT_EQ(FailureOf([&] { LookUpWord(state, "deniz", pane, [&] { ++callbacks; }); }), c.message);
    EXPECT_EQ(pane.Texts(), c.linesBefore);
    // Holds after a failure as well: the count and the pane agree at the moment the lookup stops.
    EXPECT_EQ(state.verseCount, static_cast<int>(c.linesBefore.size() / 2));
    EXPECT_EQ(callbacks, c.callbacks);
    EXPECT_EQ(OpenDescriptorCount(), descriptors); // nothing left open
}

// What the reference 2/1 leaves in the pane, for the rows that fail after it.
const std::vector<std::string> kFirstVerse = {"-s2-1", "(AD2/1)"};

// The rows pin the order of the checks. A field is first read as a number, then held against its
// range, and then the sura's text, not its number, names the file: "02" and "+2" count as 2 but
// find no such file, and 300 blanks before the 2 make the path too long. Both ends of a range are
// checked before a verse is listed, so "2/5-" lists nothing. An end below 1 is refused even where
// the range is reversed: "2/5-0" fails, while "2/7-5" is just empty.
INSTANTIATE_TEST_SUITE_P(
    Core, IndexLookupFailures,
    ::testing::Values(
        IndexFailureCase{"MissingSuraFileAfterAVerse", "deniz|2/1|4/1\r\n", "File not found", kFirstVerse, 0},
        IndexFailureCase{"FailureOnSecondMatchingLine", "deniz|2/1\r\ndeniz|4/1\r\n", "File not found", kFirstVerse, 1},
        IndexFailureCase{"SuraWithLeadingZero", "deniz|02/1\r\n", "File not found", {}, 0},
        IndexFailureCase{"SuraWithLeadingBlank", "deniz| 2/1\r\n", "File not found", {}, 0},
        IndexFailureCase{"SuraWithSign", "deniz|+2/1\r\n", "File not found", {}, 0},
        IndexFailureCase{"ReferenceWithoutSlash", "deniz|21\r\n", "'' is not a valid integer value", {}, 0},
        IndexFailureCase{"EmptyReferenceAtLineEnd", "deniz|2/1|\r\n", "'' is not a valid integer value", kFirstVerse,
                         0},
        IndexFailureCase{"TwoBarsInARow", "deniz||2/1\r\n", "'' is not a valid integer value", {}, 0},
        IndexFailureCase{"RangeWithEmptyEnd", "deniz|2/5-\r\n", "'' is not a valid integer value", {}, 0},
        IndexFailureCase{"RangeWithEmptyStart", "deniz|2/-5\r\n", "'' is not a valid integer value", {}, 0},
        IndexFailureCase{"VerseWithTrailingBlank", "deniz|2/5 \r\n", "'5 ' is not a valid integer value", {}, 0},
        IndexFailureCase{"SuraNotANumber", "deniz|iki/5\r\n", "'iki' is not a valid integer value", {}, 0},
        IndexFailureCase{"SuraZero", "deniz|0/1\r\n", "Invalid verse reference '0/1'", {}, 0},
        IndexFailureCase{"Sura115EvenWhenItsFileExists", "deniz|115/1\r\n", "Invalid verse reference '115/1'", {}, 0},
        IndexFailureCase{"NegativeSura", "deniz|-1/1\r\n", "Invalid verse reference '-1/1'", {}, 0},
        IndexFailureCase{"VerseZero", "deniz|2/0\r\n", "Invalid verse reference '2/0'", {}, 0},
        IndexFailureCase{"RangeEndingAtZero", "deniz|2/5-0\r\n", "Invalid verse reference '2/5-0'", {}, 0},
        IndexFailureCase{"ReversedRangeFromZero", "deniz|2/0-5\r\n", "Invalid verse reference '2/0-5'", {}, 0},
        IndexFailureCase{"NegativeRangeEnd", "deniz|2/3--1\r\n", "Invalid verse reference '2/3--1'", {}, 0},
        // Fields can only name files inside cgi-bin/sureler.
        IndexFailureCase{"ParentFolderAsSura", "deniz|../2/1\r\n", "'..' is not a valid integer value", {}, 0},
        IndexFailureCase{"ParentFolderInVerse", "deniz|2/../../x\r\n", "'../../x' is not a valid integer value", {}, 0},
        IndexFailureCase{"AbsolutePath", "deniz|/etc/passwd/1\r\n", "'' is not a valid integer value", {}, 0},
        IndexFailureCase{"PathOver259Bytes", "deniz|" + std::string(300, ' ') + "2/1\r\n", "Invalid filename", {}, 0}),
    RowName());

class IndexLookupLimits : public LookupTest {};

// The fixture writes suras and names but no index, so both lookups fail on opening theirs. The
// empty callback is never reached.
TEST_F(IndexLookupLimits, MissingIndexFile)
{
    EXPECT_EQ(FailureOf([&] { LookUpWord(state, "deniz", pane, {}); }), "File not found");
    EXPECT_EQ(FailureOf([&] { LookUpTopic(state, "deniz", pane, {}); }), "File not found");
}

// Verses past the end of a sura are listed as dashes, so nothing in the file stops a range of two
// thousand million. The pane's capacity is what ends the loop.
TEST_F(IndexLookupLimits, DamagedRangeStopsAtPaneCapacity)
{
    Write(std::string(kWordIndexFile), "deniz|2/1-2000000000\r\n");
    EXPECT_EQ(FailureOf([&] { LookUpWord(state, "deniz", pane, {}); }), "RichEdit line insertion error");
    EXPECT_EQ(pane.lines.size(), kPaneCapacity);
    // Each verse uses two lines of the capacity.
    EXPECT_EQ(state.verseCount, static_cast<int>(kPaneCapacity / 2));
    // The black line of verse v is at index 2 * (v - 1), so verse 9 is at 16; 2.txt has eight
    // lines.
    EXPECT_EQ(pane.lines[16], Black("-", {2, 9})); // past the end of 2.txt
}

// ---- quick search ---------------------------------------------------------

class QuickSearch : public LookupTest {
protected:
    // The search goes through all 114 files and stops at a missing one, so each must exist. The
    // base goes first: it writes 1.txt to 3.txt, which the loop then replaces with a line that the
    // tests' words do not match.
    void SetUp() override
    {
        LookupTest::SetUp();
        for (int n = 1; n <= 114; ++n)
            Write(SuraFilePath(std::to_string(n)), "bo\xFE sat\xFDr\r\n");
    }
};

TEST_F(QuickSearch, FindsBothFormsInSuraAndLineOrder)
{
    Write("cgi-bin/sureler/2.txt", CrLf({"", "", "deniz", "Deniz ve deniz", "DENIZ", "denizci"}));
    // Sura 10 has to come after sura 2, which an order by file name as text would not give.
    Write("cgi-bin/sureler/10.txt", CrLf({"x", "", "", "", "", "", "", "", "", "kara Deniz"}));
    Write("cgi-bin/sureler/114.txt", CrLf({"son deniz"}));
    state.verseCount = 0;
    EXPECT_TRUE(SearchWord(state, "deniz", pane));
    EXPECT_EQ(pane.lines,
              (std::vector<ResultLine>{Black("deniz", {2, 3}), Blue("(AD2/3)", {2, 3}), Black("Deniz ve deniz", {2, 4}),
                                       Blue("(AD2/4)", {2, 4}), Black("denizci", {2, 6}), Blue("(AD2/6)", {2, 6}),
                                       Black("kara Deniz", {10, 10}), Blue("(AD10/10)", {10, 10}),
                                       Black("son deniz", {114, 1}), Blue("(AD114/1)", {114, 1})}));
    EXPECT_EQ(state.verseCount, 5);
}

// Unlike the index lookups, SearchWord neither clears the pane nor resets the count. A caller that
// wants a fresh list has to do both first.
TEST_F(QuickSearch, AddsToTheCountAndDoesNotEmptyThePane)
{
    Write("cgi-bin/sureler/3.txt", CrLf({"abc"}));
    pane.Append(Black("kept"));
    state.verseCount = 4;
    EXPECT_TRUE(SearchWord(state, "abc", pane));
    EXPECT_EQ(pane.Texts(), (std::vector<std::string>{"kept", "abc", "(AD3/1)"}));
    EXPECT_EQ(state.verseCount, 5);
}

// One row: `line` becomes the single line of a sura, `input` is the word as typed, before it is
// lowered.
struct SearchCase {
    const char* name;
    std::string line;
    std::string input;
    bool found;
};

class SearchMatches : public QuickSearch, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchMatches, TestsBytesOfBothForms)
{
    const auto& c = GetParam();
    Write("cgi-bin/sureler/7.txt", CrLf({c.line}));
    // SearchWord takes the lowered form, so the typed word goes through SearchLowerForm first, and
    // the row tests the two together.
    EXPECT_EQ(SearchWord(state, SearchLowerForm(c.input), pane), c.found);
    // A hit gives the verse and its reference. The other 113 files keep their filler line, so
    // nothing else may be added.
    EXPECT_EQ(pane.lines.size(), c.found ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Core, SearchMatches,
                         ::testing::Values(SearchCase{"CapitalInputFindsLower", "bir deniz", "DENIZ", true},
                                           SearchCase{"CapitalInputFindsCapitalised", "Deniz", "DENIZ", true},
                                           SearchCase{"AllCapitalsInLineFound", "DEN\xDDZ", "deniz", true},
                                           SearchCase{"SmallIFindsDottedCapital", "\xDDnsan", "insan", true},
                                           SearchCase{"AsciiCapitalIIsAnotherLetter", "Insan", "insan", false},
                                           SearchCase{"AsciiCapitalIInputFindsDottedCapital",
                                                      "\xDD"
                                                      "brahim",
                                                      "Ibrahim", true},
                                           SearchCase{"DottedCapitalInputFindsCapital", "\xDDnsan", "\xDDnsan", true},
                                           SearchCase{"DottedCapitalInputFindsSmall", "insan", "\xDDnsan", true},
                                           SearchCase{"DotlessSmallFindsAsciiCapital", "Is\xFDk", "\xFDs\xFDk", true},
                                           SearchCase{"TurkishCapitalInputFindsSmall",
                                                      "bir \xFE"
                                                      "eytan",
                                                      "\xDE"
                                                      "EYTAN",
                                                      true},
                                           SearchCase{"TurkishSmallFindsCapital",
                                                      "\xDE"
                                                      "eytan",
                                                      "\xFE"
                                                      "eytan",
                                                      true},
                                           SearchCase{"TurkishCapitalsThroughoutFound",
                                                      "\xDE"
                                                      "EYTAN",
                                                      "\xFE"
                                                      "eytan",
                                                      true},
                                           SearchCase{"CapitalInsidePhraseFound", "Rahman ve Rahim olan",
                                                      "rahman ve rahim", true},
                                           SearchCase{"AsciiCapitalIInLineIsDotless", "IRMAK", "\xFDrmak", true},
                                           SearchCase{"DottedCapitalInLineIsNotDotless",
                                                      "\xDD"
                                                      "MAN",
                                                      "\xFDman", false},
                                           SearchCase{"CircumflexCapitalFindsSmall", "\xC2LEM", "\xE2lem", true},
                                           SearchCase{"CircumflexIsAnotherLetter", "alem", "\xE2lem", false},
                                           SearchCase{"OwnNoteNotSearched",
                                                      "(Meal notu: 1-2. ayetlerin meali 1. ayettedir.)", "meal", false},
                                           SearchCase{"NoteWordsInTranslationFound", "Bu ayet meal", "meal", true},
                                           SearchCase{"InsideLongerWord", "denizalt\xFD", "niz", true},
                                           SearchCase{"LeadingBlankCounts", "deniz", " den", false},
                                           SearchCase{"LeadingBlankFound", "bir deniz", " den", true},
                                           SearchCase{"TurkishLettersAreBytes", "\xFE\xFD\xF0", "\xFE\xFD\xF0", true}),
                         RowName());

// One row: the typed word and the two forms that follow from it.
struct FormsCase {
    const char* name;
    std::string input;
    std::string lower;
    // Made from `lower`, not from `input`. "IBRAHIM" therefore ends as \xDD followed by "brahim":
    // its first letter does not go back to the plain I.
    std::string capitalised;
};

// These functions work on strings alone, so no data folder is set up.
class SearchForms : public ::testing::TestWithParam<FormsCase> {};

TEST_P(SearchForms, LowerEveryTurkishCapitalAndRaiseTheFirstLetter)
{
    const auto& c = GetParam();
    EXPECT_EQ(SearchLowerForm(c.input), c.lower);
    // Starts from the row's own lower form, so a mistake in SearchLowerForm does not spill into
    // this check. Just the first byte is raised: " ev" begins with a blank and stays as it is.
    EXPECT_EQ(CapitalisedForm(c.lower), c.capitalised);
    // The header shows the lowered word, not the word as typed, in front of a fixed text. An empty
    // word still gives that text with its leading blank.
    EXPECT_EQ(SearchHeader(SearchLowerForm(c.input)), c.lower + " KEL\xDDMES\xDDN\xDDN GE\xC7T\xDD\xD0\xDD AYETLER");
}

// Windows-1254: \xC7 \xD0 \xDD \xD6 \xDE \xDC \xC2 \xCE \xDB are the capitals
// of \xE7 \xF0 i \xF6 \xFE \xFC \xE2 \xEE \xFB; \xFD is the dotless small i.
INSTANTIATE_TEST_SUITE_P(
    Core, SearchForms,
    ::testing::Values(FormsCase{"AsciiAsBefore", "DENIZ", "deniz", "Deniz"},
                      FormsCase{"MixedCase", "deNiz", "deniz", "Deniz"},
                      FormsCase{"SmallIRisesToDottedCapital", "ibrahim", "ibrahim",
                                "\xDD"
                                "brahim"},
                      FormsCase{"AsciiCapitalILowersToI", "IBRAHIM", "ibrahim",
                                "\xDD"
                                "brahim"},
                      FormsCase{"DottedCapitalLowersToI",
                                "\xDD"
                                "NSAN",
                                "insan", "\xDDnsan"},
                      FormsCase{"DotlessSmallRisesToAsciiI", "\xFDs\xFDk", "\xFDs\xFDk", "Is\xFDk"},
                      FormsCase{"CedillaC",
                                "\xC7\xDD\xC7"
                                "EK",
                                "\xE7i\xE7"
                                "ek",
                                "\xC7i\xE7"
                                "ek"},
                      FormsCase{"BreveG",
                                "\xD0\xDD\xD0"
                                "A",
                                "\xF0i\xF0"
                                "a",
                                "\xD0i\xF0"
                                "a"},
                      FormsCase{"DiaeresisO",
                                "\xD6\xD6"
                                "L",
                                "\xF6\xF6"
                                "l",
                                "\xD6\xF6"
                                "l"},
                      FormsCase{"CedillaS",
                                "\xDE"
                                "EYTAN",
                                "\xFE"
                                "eytan",
                                "\xDE"
                                "eytan"},
                      FormsCase{"DiaeresisU",
                                "\xDC\xDC"
                                "Z",
                                "\xFC\xFC"
                                "z",
                                "\xDC\xFC"
                                "z"},
                      FormsCase{"CircumflexA",
                                "\xC2\xC2"
                                "H",
                                "\xE2\xE2"
                                "h",
                                "\xC2\xE2"
                                "h"},
                      FormsCase{"CircumflexI",
                                "\xCE\xCE"
                                "M",
                                "\xEE\xEE"
                                "m",
                                "\xCE\xEE"
                                "m"},
                      FormsCase{"CircumflexU",
                                "\xDB\xDB"
                                "L",
                                "\xFB\xFB"
                                "l",
                                "\xDB\xFB"
                                "l"},
                      FormsCase{"OtherBytesPass",
                                "1. \xAB"
                                "a\xBB",
                                "1. \xAB"
                                "a\xBB",
                                "1. \xAB"
                                "a\xBB"},
                      FormsCase{"BlankFirst", " Ev", " ev", " ev"}, FormsCase{"Empty", "", "", ""}),
    RowName());

// A search without a hit is no failure: it returns false after going through the suras and leaves
// pane and count as they were.
TEST_F(QuickSearch, NoHit)
{
    EXPECT_FALSE(SearchWord(state, "yokyok", pane));
    EXPECT_TRUE(pane.lines.empty());
    EXPECT_EQ(state.verseCount, 0);
}

// The files are read in rising order, so the hit in sura 3 is in the pane before 57.txt is missed.
// It stays there, although the caller gets an exception instead of a result.
TEST_F(QuickSearch, MissingSuraStopsWithHitsKept)
{
    Write("cgi-bin/sureler/3.txt", CrLf({"deniz"}));
    std::filesystem::remove("cgi-bin/sureler/57.txt");
    // Counted after the file is removed, so that the last check sees just what the search itself
    // opened and closed.
    const int descriptors = OpenDescriptorCount();
    EXPECT_EQ(FailureOf([&] { SearchWord(state, "deniz", pane); }), "File not found");
    EXPECT_EQ(pane.Texts(), (std::vector<std::string>{"deniz", "(AD3/1)"}));
    EXPECT_EQ(OpenDescriptorCount(), descriptors);
}

// ---- dictionary -----------------------------------------------------------

class Dictionary : public LookupTest {
protected:
    // The entries differ in the case of their first letter, include Turkish capitals and leave one
    // line empty, so that a listing by the wrong rule would show too many or too few.
    void SetUp() override
    {
        LookupTest::SetUp();
        Write(std::string(kDictionaryFile), CrLf({"Ada: kara", "ada: k\xFC\xE7\xFCk", "\xC7\xFDnar: a\xF0\xE7", "",
                                                  "Ak\xFE"
                                                  "am",
                                                  "\xDE"
                                                  "afak"}));
    }
};

// One row: the clicked letter and the entries it must bring, in the order of the file.
struct LetterCase {
    const char* name;
    std::string letter;
    std::vector<ResultLine> lines;
};

class DictionaryLetters : public Dictionary, public ::testing::WithParamInterface<LetterCase> {};

// The old line must be gone, even for a letter that lists nothing.
TEST_P(DictionaryLetters, ListEntriesEachWithABlankLine)
{
    pane.Append(Black("old"));
    ListLetterEntries(GetParam().letter, pane);
    EXPECT_EQ(pane.lines, GetParam().lines);
}

// An entry is listed when its first letter is exactly the node's text. "A" brings "Ada" and skips
// "ada", and "Ad" can equal no single letter. An empty node equals the missing first letter of the
// empty line, which is then listed as "" and followed by the usual line of one blank.
INSTANTIATE_TEST_SUITE_P(Core, DictionaryLetters,
                         ::testing::Values(LetterCase{"CapitalOnly",
                                                      "A",
                                                      {Plain("Ada: kara"), Plain(" "),
                                                       Plain("Ak\xFE"
                                                             "am"),
                                                       Plain(" ")}},
                                           LetterCase{"SmallOnly", "a", {Plain("ada: k\xFC\xE7\xFCk"), Plain(" ")}},
                                           LetterCase{
                                               "TurkishCapital", "\xC7", {Plain("\xC7\xFDnar: a\xF0\xE7"), Plain(" ")}},
                                           LetterCase{"TurkishCapitalS",
                                                      "\xDE",
                                                      {Plain("\xDE"
                                                             "afak"),
                                                       Plain(" ")}},
                                           LetterCase{"TwoCharactersListNothing", "Ad", {}},
                                           LetterCase{"EmptyNodeListsEmptyLines", "", {Plain(""), Plain(" ")}}),
                         RowName());

TEST_F(Dictionary, SecondClickListsTheSameAgain)
{
    ListLetterEntries("A", pane);
    // A copy, because the second call empties and refills the pane's own list.
    const auto first = pane.lines;
    ListLetterEntries("A", pane);
    EXPECT_EQ(pane.lines, first);
    // One clearing per call. Without it the second listing would be added below the first.
    EXPECT_EQ(pane.clears, 2);
}

// The pane is cleared before the file is opened, so a failure does not leave the entries of an
// earlier letter standing.
TEST_F(Dictionary, MissingFileLeavesPaneEmpty)
{
    std::filesystem::remove(std::string(kDictionaryFile));
    pane.Append(Black("old"));
    EXPECT_EQ(FailureOf([&] { ListLetterEntries("A", pane); }), "File not found");
    EXPECT_TRUE(pane.lines.empty());
}

// ---- the pane's capacity ---------------------------------------------------

TEST(CoreBoundedPane, RefusesTheLineBeyondItsCapacity)
{
    RecordingPane pane(2);
    pane.Append(Black("a"));
    pane.Append(Blue("b"));
    // FAIL is reached when no exception comes and ends the test there. An exception of another
    // type is not caught here and also fails the test.
    try {
        pane.Append(Black("c"));
        FAIL() << "third line accepted";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(), "RichEdit line insertion error");
    }
    // The refused line leaves no trace: the two earlier ones are still there and the count has not
    // moved.
    EXPECT_EQ(pane.Texts(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(pane.LineCount(), 2u);
    // The limit applies to the lines now held, not to the number ever appended, so emptying the
    // pane makes it usable again after a refusal.
    pane.Clear();
    pane.Append(Black("d")); // room again after emptying
    EXPECT_EQ(pane.LineCount(), 1u);
}

} // namespace
} // namespace velmira::test
