// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's commands: every effect on the display, in order, for each
// command of the window, on a small data folder written by the test.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "commands/maincommands.h"
#include "core/failure.h"
#include "readerdata.h"
#include "recordingdisplay.h"
#include "rowname.h"
#include "scratchfolder.h"

namespace velmira {
namespace {

using test::kLongTopic;
using test::RecordingDisplay;
using test::RowName;
using test::ScratchFolder;
using test::WorkingDirectory;
using Effects = std::vector<std::string>;

// The window's texts, in Windows-1254.
const std::string kSuraSuffix = " SURES\xDD";
// The suffixes begin with a blank because the tests join them straight to the word: "rahmet" gives
// "rahmet KELİMESİ İLE İLGİLİ AYETLER". The byte \xDD is İ.
const std::string kWordSuffix = " KEL\xDDMES\xDD \xDDLE \xDDLG\xDDL\xDD AYETLER";
const std::string kTopicSuffix = " KONUSU \xDDLE \xDDLG\xDDL\xDD AYETLER";
// Follows the searched text in its lowered form, so a search for "RAHMET" also expects "rahmet"
// before it.
const std::string kSearchSuffix = " KEL\xDDMES\xDDN\xDDN GE\xC7T\xDD\xD0\xDD AYETLER";
// Stands in the count's place from the start of a search until the header is set; the "count="
// after the header takes it away.
const std::string kSearching = "Aran\xFDyor";
// Shown for searches of two characters, followed by "focus", with no other effect on the display.
const std::string kTooShort = "3 harften k\xFDsa kelime aratamazs\xFDn\xFDz!";
const std::string kNotFound = "Arad\xFD\xF0\xFDn\xFDz kelime bulunamad\xFD!";
const std::string kFatiha = "FAT\xDDHA";
const std::string kDinGunu = "Din g\xFCn\xFCn\xFCn sahibi";
const std::string kIman = "\xDDman edenler";
// The literal is split because a hex escape takes in every hex digit that follows: in one piece,
// the letters "bade" would be read as part of \xDD.
const std::string kIbadetler = "\xDD"
                               "badetler";

// This and the next three helpers spell an effect as the display's log holds it, name, equals
// sign, text: Count("7 ayet") is "count=7 ayet".
std::string Header(const std::string& text)
{
    return "header=" + text;
}
std::string Count(const std::string& text)
{
    return "count=" + text;
}
std::string Black(const std::string& text)
{
    return "black=" + text;
}
std::string Blue(const std::string& text)
{
    return "blue=" + text;
}

// The effects of one word lookup's callback on a leaf.
Effects WordShown(const std::string& word, int count)
{
    // The count is the running total when the callback runs, not the lookup's final one: a word on
    // two index lines with a verse each shows 1, then 2.
    return {Header(word + kWordSuffix), "plate=1", Count(std::to_string(count) + " ayet")};
}

// Strings the parts together in the order given, so a row can mix shared runs such as kWordStart
// with lines of its own.
Effects Join(std::initializer_list<Effects> parts)
{
    Effects all;
    for (const Effects& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// One command with everything it should leave behind. The success and the failure table share the
// type; the members after effects have defaults, so a row names just what differs from a command
// that succeeds on good data after a normal start.
struct CommandRow {
    const char* name;
    std::function<void(MainCommands&)> run;
    // The whole log, compared entry by entry, so an extra effect or a changed order fails the row
    // as well.
    Effects effects;
    // The count in the commands' state at the end, which can differ from what is shown: a word
    // heading that lists one verse leaves 1 here while the count on the display stays empty.
    int verseCount = 0;
    // Runs before the command (after start-up when startFirst), to damage the data.
    std::function<void(const ScratchFolder&)> prepare = {};
    // False where the command under test is Start itself; prepare then changes the data before
    // anything has been read.
    bool startFirst = true;
    // How many lines the pane takes before it refuses more; a small value makes a command fail in
    // the middle of its listing.
    std::size_t paneCapacity = kPaneCapacity;
    std::string failure = {}; // the failure's message; empty: the command succeeds
};

// Lets GoogleTest print the row's name, since it has no readable form for the function members.
void PrintTo(const CommandRow& row, std::ostream* os)
{
    *os << row.name;
}

class CommandTest : public testing::TestWithParam<CommandRow> {
protected:
    // Runs the row's command and returns the failure's message, or "" when none.
    std::string RunRow(RecordingDisplay& display, MainCommands& commands)
    {
        // Start, then damage, then the command: the order lets start-up succeed on whole data, so
        // a failure comes from the command itself. Rows with startFirst off skip the first step
        // and keep Start's effects in the log.
        const CommandRow& row = GetParam();
        if (row.startFirst) {
            commands.Start();
            // Leaves the log to the command alone, while the state that Start loaded, such as the
            // sura names, stays.
            display.log.clear();
        }
        if (row.prepare)
            row.prepare(folder_);
        // Only Failure is turned into a message; another exception type passes through and fails
        // the test. The display is left as the command left it, so the caller can compare the
        // effects made before the error.
        try {
            row.run(commands);
        } catch (const Failure& failure) {
            return failure.message();
        }
        return {};
    }

    // The folder must come before the working directory that is built from its path. The display
    // and the commands are made in the test bodies instead, because the pane's capacity comes from
    // the row.
    ScratchFolder folder_;
    WorkingDirectory inFolder_{folder_.Path()};
    // Writes the files after the folder exists and before the test body runs, so each row may
    // damage its own copy.
    void SetUp() override { test::WriteReaderData(folder_); }
};

using CommandSuccessTest = CommandTest;
using CommandFailureTest = CommandTest;

TEST_P(CommandSuccessTest, MakesEffectsInOrder)
{
    RecordingDisplay display(GetParam().paneCapacity);
    MainCommands commands(display);
    // An empty message means that no Failure was caught. Checking it first puts the cause ahead of
    // the log differences that follow from it.
    EXPECT_EQ(RunRow(display, commands), "");
    EXPECT_EQ(display.log, GetParam().effects);
    EXPECT_EQ(commands.State().verseCount, GetParam().verseCount);
}

// A failing command does not roll back: what it showed and counted up to the error stays, and the
// row states both.
TEST_P(CommandFailureTest, StopsAtFailingStepKeepingEarlierEffects)
{
    RecordingDisplay display(GetParam().paneCapacity);
    MainCommands commands(display);
    EXPECT_EQ(RunRow(display, commands), GetParam().failure);
    EXPECT_EQ(display.log, GetParam().effects);
    // Counts the verses listed before the error: ReadSuraStopsWhenPaneIsFull has room for three
    // lines and leaves 3.
    EXPECT_EQ(commands.State().verseCount, GetParam().verseCount);
}

// The "list=" entry gives the number of names, then the first and the last: a file with KEHF, TAHA
// and NAS is logged as "list=3:KEHF..NAS".
const Effects kStartEffects = {"plate=0", "header=",   "clear",
                               "count=",  "mode=sura", "list=114:" + kFatiha + "..SURE 114"};
// A search clears the pane first and turns the hint off after it, the reverse of the word lookup's
// order below.
const Effects kSearchStart = {"clear", "hintShown=0", Count(kSearching)};
// There is no plate effect here, so a lookup that finds nothing leaves the plate as the command
// before it did.
const Effects kWordStart = {"hintShown=0", "header=", "count=", "clear"};
// These come before the "mode=" effect and before the tree's file is read, so a failed load still
// leaves an empty page with the plate off.
const Effects kTreeModeStart = {"count=", "header=", "plate=0", "clear"};
// Search hits have no leading dash, unlike the lines of a lookup. Each hit makes two lines, text
// and reference, so these six stand for three verses; "Rahmet" with a capital is found as well.
const Effects kRahmetHits = {Black("rahmet ve merhamet"), Blue("(BAKARA/3)"),      Black("Rahmet indirdik"),
                             Blue("(BAKARA/5)"),          Black("sondaki rahmet"), Blue("(SURE 114/1)")};

// Two rows here show how lines are split. The names file "KEHF\r\nTAHA\rNAS" gives three names, so
// a lone \r ends a line and the last line needs no ending. In BAKARA the empty fourth line still
// gets its number, " (4)", and counts towards the 7. A reading sets header, plate and count after
// its verses, while a search sets the header before its hits and again after them.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandSuccessTest,
    testing::Values(
        CommandRow{
            "StartShowsEmptyDisplayInSuraListMode", [](MainCommands& c) { c.Start(); }, kStartEffects, 0, {}, false},
        CommandRow{"StartListsEveryLineOfTheNamesFile",
                   [](MainCommands& c) { c.Start(); },
                   {"plate=0", "header=", "clear", "count=", "mode=sura", "list=3:KEHF..NAS"},
                   0,
                   [](const ScratchFolder& f) { f.Write("cgi-bin/indexler/sureisimleri.txt", "KEHF\r\nTAHA\rNAS"); },
                   false},
        CommandRow{"SuraListModeOnlySwitchesTheList", [](MainCommands& c) { c.SuraListMode(); }, {"mode=sura"}},
        CommandRow{"WordTreeModeEmptiesDisplayThenLoadsTre1", [](MainCommands& c) { c.WordTreeMode(); },
                   Join({kTreeModeStart,
                         {"mode=word", "tree=word:A(rahmet,bos),\xC7(\xE7"
                                       "ift)"}})},
        CommandRow{
            "TopicTreeModeTurnsHintOnLast", [](MainCommands& c) { c.TopicTreeMode(); },
            Join({kTreeModeStart, {"mode=topic", "tree=topic:" + kIbadetler + "(Namaz),Rahmet", "hintShown=1"}})},
        CommandRow{"ReadSuraNumbersEveryLineIncludingEmptyOnes",
                   [](MainCommands& c) { c.ReadSura(1, "BAKARA"); },
                   {"hintShown=0", "count=", "header=", "clear", Black("Elif lam mim (1)"), Black("Bu kitap (2)"),
                    Black("rahmet ve merhamet (3)"), Black(" (4)"), Black("Rahmet indirdik (5)"), Black(kIman + " (6)"),
                    Black("son (7)"), Header("BAKARA" + kSuraSuffix), "plate=1", Count("7 ayet")},
                   7},
        CommandRow{
            "ReadSuraOfEmptyFileCountsZero",
            [](MainCommands& c) { c.ReadSura(2, "X"); },
            {"hintShown=0", "count=", "header=", "clear", Header("X" + kSuraSuffix), "plate=1", Count("0 ayet")}},
        CommandRow{"ReadSuraWithoutSelectionDoesNothing", [](MainCommands& c) { c.ReadSura(-1, ""); }, {}},
        CommandRow{"ReadSuraNineShowsNoPlate",
                   [](MainCommands& c) {
                       // ReadSura takes a position in the list, counted from 0: 1 is sura 2 and 8
                       // is sura 9, read from 9.txt. BAKARA comes first to turn the plate on, so
                       // that the "plate=0" after it is a real change, and the final count is 1
                       // rather than 7 + 1.
                       c.ReadSura(1, "BAKARA");
                       c.ReadSura(8, "TEVBE");
                   },
                   {"hintShown=0",
                    "count=",
                    "header=",
                    "clear",
                    Black("Elif lam mim (1)"),
                    Black("Bu kitap (2)"),
                    Black("rahmet ve merhamet (3)"),
                    Black(" (4)"),
                    Black("Rahmet indirdik (5)"),
                    Black(kIman + " (6)"),
                    Black("son (7)"),
                    Header("BAKARA" + kSuraSuffix),
                    "plate=1",
                    Count("7 ayet"),
                    "hintShown=0",
                    "count=",
                    "header=",
                    "clear",
                    Black("Beraat (1)"),
                    Header("TEVBE" + kSuraSuffix),
                    "plate=0",
                    Count("1 ayet")},
                   1,
                   [](const ScratchFolder& f) { f.Write("cgi-bin/sureler/9.txt", "Beraat\r\n"); }},
        CommandRow{"WordLookupOfLeafShowsHeaderAfterMatchingLine",
                   [](MainCommands& c) {
                       // One matching index line gives all three verses, so the callback runs
                       // once, with 3. A range is opened into its verses, but both keep the range
                       // as their reference: verses 5 and 6 each show "(BAKARA/5-6)".
                       c.WordLookup(SelectedNode{"rahmet", false});
                   },
                   Join({kWordStart,
                         {Black("-rahmet ve merhamet"), Blue("(BAKARA/3)"), Black("-Rahmet indirdik"),
                          Blue("(BAKARA/5-6)"), Black("-" + kIman), Blue("(BAKARA/5-6)")},
                         WordShown("rahmet", 3)}),
                   3},
        CommandRow{"WordLookupCallbackRunsAfterEachMatchingLine",
                   [](MainCommands& c) {
                       // The word stands on two index lines. The header, plate and count are set
                       // after each of them, and the count goes on from the first line: 1, then 2.
                       c.WordLookup(SelectedNode{"\xE7"
                                                 "ift",
                                                 false});
                   },
                   Join({kWordStart,
                         {Black("-Rahman ve Rahim olan"), Blue("(" + kFatiha + "/1)")},
                         WordShown("\xE7"
                                   "ift",
                                   1),
                         {Black("-Hamd alemlerin Rabbine"), Blue("(" + kFatiha + "/2)")},
                         WordShown("\xE7"
                                   "ift",
                                   2)}),
                   2},
        CommandRow{"WordLookupOfHeadingListsKeyWithoutHeaderOrCount",
                   [](MainCommands& c) {
                       // The second value marks a node as a heading. Its verses are listed, but
                       // the plate goes off and no header or count follows; the state still counts
                       // the one verse.
                       c.WordLookup(SelectedNode{"A", true});
                   },
                   {"hintShown=0", "header=", "plate=0", "count=", "clear", Black("-" + kDinGunu),
                    Blue("(" + kFatiha + "/3)")},
                   1},
        CommandRow{"WordLookupOfUnknownLeafLeavesDisplayEmpty",
                   [](MainCommands& c) {
                       // No index line matches, so the callback does not run and just the opening
                       // effects remain.
                       c.WordLookup(SelectedNode{"yok", false});
                   },
                   kWordStart},
        CommandRow{"WordLookupComparesCaseExactly",
                   [](MainCommands& c) {
                       // The index has "rahmet" in small letters. A lookup does not fold case as
                       // the quick search does, so the capital R finds nothing.
                       c.WordLookup(SelectedNode{"Rahmet", false});
                   },
                   kWordStart},
        CommandRow{"WordLookupOfReversedRangeShowsZeroCount",
                   [](MainCommands& c) {
                       // The index line matches but its range runs backwards and yields no verse.
                       // The callback still runs, so "0 ayet" is shown, unlike for an unknown
                       // word, where the count stays empty.
                       c.WordLookup(SelectedNode{"bos", false});
                   },
                   Join({kWordStart, WordShown("bos", 0)})},
        CommandRow{"WordLookupBeyondLastVerseListsDashAlone",
                   [](MainCommands& c) {
                       // BAKARA has seven lines in the test data and the index names verse 9. The
                       // text is empty, leaving the dash alone, yet the reference is written and
                       // the verse is counted.
                       c.WordLookup(SelectedNode{"uzak", false});
                   },
                   Join({kWordStart, {Black("-"), Blue("(BAKARA/9)")}, WordShown("uzak", 1)}), 1},
        CommandRow{"WordLookupWithoutSelectionDoesNothing", [](MainCommands& c) { c.WordLookup(std::nullopt); }, {}},
        CommandRow{"TopicLookupOfLeafSetsHeaderHintPlateCount",
                   [](MainCommands& c) { c.TopicLookup(SelectedNode{"Rahmet", false}); },
                   {"count=", "header=", "clear", Black("-rahmet ve merhamet"), Blue("(BAKARA/3)"),
                    Header("Rahmet" + kTopicSuffix), "hint=Rahmet", "plate=1", Count("1 ayet")},
                   1},
        CommandRow{"TopicLookupOfHeadingEmptiesHeaderOnMatch",
                   [](MainCommands& c) { c.TopicLookup(SelectedNode{kIbadetler, true}); },
                   {"count=", "header=", "plate=0", "clear", Black("-Rahman ve Rahim olan"),
                    Blue("(" + kFatiha + "/1)"), "header="},
                   1},
        CommandRow{"TopicLookupCutsLongTopicButHintsItWhole",
                   [](MainCommands& c) { c.TopicLookup(SelectedNode{kLongTopic, false}); },
                   {"count=", "header=", "clear", Black("-Bu kitap"), Blue("(BAKARA/2)"),
                    Header(kLongTopic.substr(0, 40) + ".." + kTopicSuffix), "hint=" + kLongTopic, "plate=1",
                    Count("1 ayet")},
                   1},
        CommandRow{"TopicLookupWithoutSelectionDoesNothing", [](MainCommands& c) { c.TopicLookup(std::nullopt); }, {}},
        CommandRow{"QuickSearchListsHitsInSuraOrder", [](MainCommands& c) { c.QuickSearch("rahmet"); },
                   Join({kSearchStart,
                         {Header("rahmet" + kSearchSuffix), "count="},
                         kRahmetHits,
                         {Header("rahmet" + kSearchSuffix), "plate=1", Count("3 ayet")}}),
                   3},
        CommandRow{"QuickSearchLowersCapitalInput", [](MainCommands& c) { c.QuickSearch("RAHMET"); },
                   Join({kSearchStart,
                         {Header("rahmet" + kSearchSuffix), "count="},
                         kRahmetHits,
                         {Header("rahmet" + kSearchSuffix), "plate=1", Count("3 ayet")}}),
                   3},
        CommandRow{"QuickSearchKeepsLeadingBlank", [](MainCommands& c) { c.QuickSearch(" ve"); },
                   Join({kSearchStart,
                         {Header(" ve" + kSearchSuffix), "count="},
                         {Black("Rahman ve Rahim olan"), Blue("(" + kFatiha + "/1)"), Black("rahmet ve merhamet"),
                          Blue("(BAKARA/3)")},
                         {Header(" ve" + kSearchSuffix), "plate=1", Count("2 ayet")}}),
                   2},
        CommandRow{"QuickSearchOfTwoCharactersAsksAgainTouchingNothing",
                   [](MainCommands& c) { c.QuickSearch("ra"); },
                   {"message=" + kTooShort, "focus"}},
        CommandRow{"QuickSearchOfTwoTurkishLettersAsksAgainTouchingNothing",
                   [](MainCommands& c) { c.QuickSearch("\xC7\xD6"); },
                   {"message=" + kTooShort, "focus"}},
        CommandRow{"QuickSearchWithoutHitShowsMessageThenEmptiesHeader", [](MainCommands& c) { c.QuickSearch("yok"); },
                   Join({kSearchStart, {Header("yok" + kSearchSuffix), "count=", "message=" + kNotFound, "header="}})},
        CommandRow{"QuickSearchOfSmallIFindsDottedCapital", [](MainCommands& c) { c.QuickSearch("iman"); },
                   Join({kSearchStart,
                         {Header("iman" + kSearchSuffix), "count="},
                         {Black(kIman), Blue("(BAKARA/6)")},
                         {Header("iman" + kSearchSuffix), "plate=1", Count("1 ayet")}}),
                   1},
        CommandRow{"QuickSearchLowersTurkishCapitalsForTheHeader", [](MainCommands& c) { c.QuickSearch("\xDDMAN"); },
                   Join({kSearchStart,
                         {Header("iman" + kSearchSuffix), "count="},
                         {Black(kIman), Blue("(BAKARA/6)")},
                         {Header("iman" + kSearchSuffix), "plate=1", Count("1 ayet")}}),
                   1},
        CommandRow{"DictionaryShowsTheDictionaryWindow", [](MainCommands& c) { c.Dictionary(); }, {"dictionary"}}),
    RowName());

// Each row shows how far a command gets. Start turns the plate off and empties the header before
// it reads the names. A tree mode is switched before its file is opened, and the topic hint, which
// would come last, is not reached. Position 114 means sura 115, which has no file, so the reading
// stops with the display emptied. The search reads the files in sura order: with 50.txt gone, the
// two hits in sura 2 stay and the one in sura 114 is not reached.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandFailureTest,
    testing::Values(
        CommandRow{"StartWithoutDataFolder",
                   [](MainCommands& c) { c.Start(); },
                   {"plate=0", "header="},
                   0,
                   [](const ScratchFolder& f) { f.Remove("cgi-bin"); },
                   false,
                   kPaneCapacity,
                   "Invalid filename"},
        CommandRow{"StartWithoutNamesFile",
                   [](MainCommands& c) { c.Start(); },
                   {"plate=0", "header="},
                   0,
                   [](const ScratchFolder& f) { f.Remove("cgi-bin/indexler/sureisimleri.txt"); },
                   false,
                   kPaneCapacity,
                   "File not found"},
        CommandRow{"WordTreeModeWithoutTre1", [](MainCommands& c) { c.WordTreeMode(); },
                   Join({kTreeModeStart, {"mode=word"}}), 0,
                   [](const ScratchFolder& f) { f.Remove("cgi-bin/indexler/Tre1"); }, true, kPaneCapacity,
                   "Cannot open file cgi-bin/indexler/Tre1"},
        CommandRow{"WordTreeModeShowsNodesBeforeLevelError", [](MainCommands& c) { c.WordTreeMode(); },
                   Join({kTreeModeStart, {"mode=word", "tree=word:A"}}), 0,
                   [](const ScratchFolder& f) { f.Write("cgi-bin/indexler/Tre1", "A\r\n\t\tB\r\nC\r\n"); }, true,
                   kPaneCapacity, "Invalid level (2) for item \"B\""},
        CommandRow{"TopicTreeModeWithoutTre2LeavesHintFlag", [](MainCommands& c) { c.TopicTreeMode(); },
                   Join({kTreeModeStart, {"mode=topic"}}), 0,
                   [](const ScratchFolder& f) { f.Remove("cgi-bin/indexler/Tre2"); }, true, kPaneCapacity,
                   "Cannot open file cgi-bin/indexler/Tre2"},
        CommandRow{"ReadSuraBeyondTheFilesLeavesHeaderAndCountEmpty",
                   [](MainCommands& c) { c.ReadSura(114, "FAZLA"); },
                   {"hintShown=0", "count=", "header=", "clear"},
                   0,
                   {},
                   true,
                   kPaneCapacity,
                   "File not found"},
        CommandRow{"ReadSuraStopsWhenPaneIsFull",
                   [](MainCommands& c) { c.ReadSura(1, "BAKARA"); },
                   {"hintShown=0", "count=", "header=", "clear", Black("Elif lam mim (1)"), Black("Bu kitap (2)"),
                    Black("rahmet ve merhamet (3)")},
                   3,
                   {},
                   true,
                   3,
                   "RichEdit line insertion error"},
        CommandRow{"WordLookupStopsAtBadVerseNumber",
                   [](MainCommands& c) {
                       // The bad number stands after a good verse on the same index line. That
                       // verse is shown and counted, but the callback waits for the end of the
                       // line, so header, plate and count are missing.
                       c.WordLookup(SelectedNode{"bozuk", false});
                   },
                   Join({kWordStart, {Black("-Rahman ve Rahim olan"), Blue("(" + kFatiha + "/1)")}}),
                   1,
                   {},
                   true,
                   kPaneCapacity,
                   "'x' is not a valid integer value"},
        CommandRow{"WordLookupKeepsEarlierCallbackWhenLaterLineFails",
                   [](MainCommands& c) {
                       // The first line is complete, so its callback has already shown the header
                       // and "1 ayet" when the second line fails; both stay on the display.
                       c.WordLookup(SelectedNode{"rahmet", false});
                   },
                   Join({kWordStart, {Black("-rahmet ve merhamet"), Blue("(BAKARA/3)")}, WordShown("rahmet", 1)}), 1,
                   [](const ScratchFolder& f) {
                       // An index line is the word, a bar, then sura and verse with a slash
                       // between them. Here "9x" spoils the sura number, where the row above has a
                       // bad verse number.
                       f.Write("cgi-bin/indexler/kelimeindex.txt", "rahmet|2/3\r\nrahmet|9x/1\r\n");
                   },
                   true, kPaneCapacity, "'9x' is not a valid integer value"},
        CommandRow{"WordLookupWithoutIndex",
                   [](MainCommands& c) {
                       // The display is emptied before the index is opened, so the previous result
                       // is gone even when the file is missing.
                       c.WordLookup(SelectedNode{"rahmet", false});
                   },
                   kWordStart, 0, [](const ScratchFolder& f) { f.Remove("cgi-bin/indexler/kelimeindex.txt"); }, true,
                   kPaneCapacity, "File not found"},
        CommandRow{"TopicLookupStopsAtBadSuraNumber",
                   [](MainCommands& c) {
                       // The first reference is listed before "12a" fails as a sura number. The
                       // header, hint text, plate and count of a topic leaf come after its verses
                       // and are not reached.
                       c.TopicLookup(SelectedNode{"eksik", false});
                   },
                   {"count=", "header=", "clear", Black("-Elif lam mim"), Blue("(BAKARA/1)")},
                   1,
                   {},
                   true,
                   kPaneCapacity,
                   "'12a' is not a valid integer value"},
        CommandRow{
            "QuickSearchStopsAtMissingSuraFileKeepingHeaderAndHits", [](MainCommands& c) { c.QuickSearch("rahmet"); },
            Join({kSearchStart,
                  {Header("rahmet" + kSearchSuffix), "count="},
                  {Black("rahmet ve merhamet"), Blue("(BAKARA/3)"), Black("Rahmet indirdik"), Blue("(BAKARA/5)")}}),
            2, [](const ScratchFolder& f) { f.Remove("cgi-bin/sureler/50.txt"); }, true, kPaneCapacity,
            "File not found"}),
    RowName());

// Sequences of commands: what one command leaves for the next.
class CommandSequenceTest : public testing::Test {
protected:
    // Start's effects stay in the log here; a test that compares the log has to clear it first.
    void SetUp() override
    {
        test::WriteReaderData(folder_);
        commands_.Start();
    }

    // The order matters: the working directory is built from the folder's path, and the commands
    // are built on the display, which must outlive them.
    ScratchFolder folder_;
    WorkingDirectory inFolder_{folder_.Path()};
    RecordingDisplay display_;
    MainCommands commands_{display_};
};

TEST_F(CommandSequenceTest, SuraListModeKeepsTheLastResultOnDisplay)
{
    // The lookup is made in word mode, then the mode is switched back. SuraListMode, unlike the
    // two tree modes, does not empty the page.
    commands_.WordTreeMode();
    commands_.WordLookup(SelectedNode{"rahmet", false});
    commands_.SuraListMode();
    EXPECT_EQ(display_.mode, BrowsingMode::SuraList);
    EXPECT_EQ(display_.header, "rahmet" + kWordSuffix);
    EXPECT_EQ(display_.count, "3 ayet");
    EXPECT_TRUE(display_.plateVisible);
    // Three verses, each with a text line and a reference line.
    EXPECT_EQ(display_.pane.lines.size(), 6u);
}

TEST_F(CommandSequenceTest, HintShowsOnlyUntilAnotherKindOfLookup)
{
    // The hint has two parts, whether it shows and what it says. TopicTreeMode turns it on, a
    // topic lookup sets just its text, and a word lookup turns it off.
    commands_.TopicTreeMode();
    commands_.TopicLookup(SelectedNode{kLongTopic, false});
    EXPECT_TRUE(display_.hintShown);
    EXPECT_EQ(display_.hint, kLongTopic);

    commands_.WordLookup(SelectedNode{"rahmet", false});
    EXPECT_FALSE(display_.hintShown);
    commands_.TopicLookup(SelectedNode{"Rahmet", false});
    EXPECT_FALSE(display_.hintShown) << "a topic lookup does not turn the hint back on";
    EXPECT_EQ(display_.hint, "Rahmet");

    // Loading the topic tree again is what brings the hint back.
    commands_.TopicTreeMode();
    EXPECT_TRUE(display_.hintShown);
}

TEST_F(CommandSequenceTest, TooShortSearchLeavesThePageAsItWas)
{
    commands_.ReadSura(1, "BAKARA");
    // A copy, not a reference, so that the comparison below is with the lines from before the
    // search.
    const auto lines = display_.pane.lines;
    const std::string count = display_.count;
    const int verses = commands_.State().verseCount;
    commands_.QuickSearch("ra");
    EXPECT_EQ(display_.header, "BAKARA" + kSuraSuffix);
    EXPECT_EQ(display_.count, count);
    // The search's waiting text must not have replaced the count: the length is checked before
    // anything is touched.
    EXPECT_NE(display_.count, kSearching);
    EXPECT_TRUE(display_.plateVisible);
    EXPECT_EQ(display_.pane.lines, lines);
    // Without this, the comparison above would also hold for a page that was empty all along.
    EXPECT_FALSE(lines.empty());
    EXPECT_EQ(commands_.State().verseCount, verses);
}

TEST_F(CommandSequenceTest, SearchWithoutHitLeavesPlateAsBefore)
{
    // A search without a hit has no plate effect, so the test runs it from both sides: the reading
    // leaves the plate on, and WordTreeMode further down leaves it off.
    commands_.ReadSura(0, kFatiha);
    commands_.QuickSearch("yok");
    EXPECT_TRUE(display_.plateVisible);
    commands_.WordTreeMode();
    commands_.QuickSearch("yok");
    EXPECT_FALSE(display_.plateVisible);
    // The header names the searched word until the message has been shown, and is emptied after
    // it.
    EXPECT_EQ(display_.header, "");
    EXPECT_EQ(display_.count, "");
}

TEST_F(CommandSequenceTest, UnknownLeafKeepsPlateOfPreviousCommand)
{
    commands_.ReadSura(0, kFatiha);
    // Empties header and count but does not touch the plate, which stays on from the reading
    // before.
    commands_.WordLookup(SelectedNode{"yok", false});
    EXPECT_TRUE(display_.plateVisible);
    EXPECT_EQ(display_.header, "");
    EXPECT_EQ(display_.count, "");
}

TEST_F(CommandSequenceTest, FailedReloadKeepsTheTreesNodes)
{
    commands_.WordTreeMode();
    // An unchanged generation after the failure shows that the nodes were left alone, not thrown
    // away and built again.
    const unsigned loaded = commands_.WordOutline().Generation();
    folder_.Remove("cgi-bin/indexler/Tre1");
    display_.log.clear();
    EXPECT_THROW(commands_.WordTreeMode(), Failure);
    // There is no "tree=" entry: a file that cannot be opened changes no nodes, whereas a level
    // error shows those read before it.
    EXPECT_EQ(display_.log, Join({kTreeModeStart, {"mode=word"}}));
    EXPECT_EQ(commands_.WordOutline().Generation(), loaded);
    EXPECT_EQ(test::TreeText(commands_.WordOutline().Roots()), "A(rahmet,bos),\xC7(\xE7"
                                                               "ift)");
}

TEST_F(CommandSequenceTest, ReloadReplacesNodesInsteadOfAddingThem)
{
    // If the second load added to the first, the outline would hold each of its two top nodes
    // twice.
    commands_.TopicTreeMode();
    commands_.TopicTreeMode();
    EXPECT_EQ(test::TreeText(commands_.TopicOutline().Roots()), kIbadetler + "(Namaz),Rahmet");
}

TEST_F(CommandSequenceTest, SuraHitsListOnlyThatSurasLinesOfTheKeptResult)
{
    commands_.QuickSearch("rahmet");
    // A kept result is rebuilt from the page the search left: its header, then each line with its
    // verse and colour.
    ListedResult result{display_.header, {}, false};
    for (const ResultLine& line : display_.pane.lines)
        result.lines.push_back({line, {}, {}});
    // A line of no verse's is no sura's.
    result.lines.insert(result.lines.begin() + 1, ListedLine{{"ara", LineColour::Default, {}}, {}, {}});
    // The expected lines are picked from the result itself, so the test follows the data. The set
    // counts a verse once although it has two lines: verses 3 and 5 of sura 2 give four lines and
    // a count of 2.
    std::vector<std::string> lines;
    std::set<int> verses;
    for (const ListedLine& line : result.lines) {
        if (line.line.verse.sura == 2) {
            lines.push_back((line.line.colour == LineColour::Blue ? "blue=" : "black=") + line.line.text);
            verses.insert(line.line.verse.verse);
        }
    }
    // Both checks guard the data, not the command. Sura 2 needs more than one verse, and the
    // result needs lines besides its own: here 2 verses make 4 lines, out of 7 with the added one.
    ASSERT_GE(verses.size(), 2u);
    ASSERT_LT(verses.size() * 2, result.lines.size()) << "the result lists other suras too";

    display_.log.clear();
    ASSERT_TRUE(commands_.ListSuraHits(result, 2));
    // The sura's name goes before the search's own header, giving "BAKARA SURESİNDE rahmet
    // KELİMESİNİN GEÇTİĞİ AYETLER". The names are indexed by sura number, so 2 is BAKARA.
    const std::string header = commands_.State().suraNames[2] + " SURES\xDDNDE rahmet" + kSearchSuffix;
    const std::string count = std::to_string(verses.size()) + " ayet";
    EXPECT_EQ(display_.log, Join({{"hintShown=0", "count=", "header=", "clear"},
                                  lines,
                                  {"header=" + header, "plate=1", "count=" + count}}));
    EXPECT_EQ(commands_.State().verseCount, static_cast<int>(verses.size()));
    // The page shows lines of one sura but is still a list of hits, and must not be taken for a
    // sura being read.
    EXPECT_FALSE(commands_.ListsSura());

    // A sura the result does not list, or none at all, touches nothing.
    int unlisted = 1;
    // Finds the lowest sura without a hit. The hits are in suras 2 and 114, so it stops at 1
    // straight away; other data would move it on.
    while (std::any_of(result.lines.begin(), result.lines.end(),
                       [&](const ListedLine& line) { return line.line.verse.sura == unlisted; }))
        ++unlisted;
    // Keeps the next check apart from the two after it: this number is a real sura without hits,
    // while 0 and 115 lie just outside the range.
    ASSERT_LE(unlisted, 114);
    display_.log.clear();
    EXPECT_FALSE(commands_.ListSuraHits(result, unlisted));
    EXPECT_FALSE(commands_.ListSuraHits(result, 0));
    EXPECT_FALSE(commands_.ListSuraHits(result, 115));
    EXPECT_TRUE(display_.log.empty());
    // The refused calls leave the header of the last list that was shown.
    EXPECT_EQ(display_.header, header);
}

TEST_F(CommandSequenceTest, SuraListHoldsEntriesForPositions)
{
    // The list is indexed by position from 0, the state's names by sura number from 1: "SURE 114"
    // is at position 113 in the one and at index 114 in the other.
    ASSERT_EQ(commands_.SuraList().size(), 114u);
    EXPECT_EQ(commands_.SuraList().front(), kFatiha);
    EXPECT_EQ(commands_.SuraList().back(), "SURE 114");
    EXPECT_EQ(commands_.State().suraNames[114], "SURE 114");
}

} // namespace
} // namespace velmira
