// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader's command line and its choice of data folder, decided before any
// window exists.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "app/startup/builderprogress.h"
#include "app/startup/readercommandline.h"
#include "core/datalocation.h"
#include "core/language.h"
#include "rowname.h"
#include "scratchfolder.h"

namespace velmira {
namespace {

namespace fs = std::filesystem;

// --- the command line -------------------------------------------------------

struct CommandLineRow {
    const char* name;
    std::vector<std::string> arguments;
    // In rows that expect an error this is only a filler: the fields are initialised by position,
    // so it has to be given to reach the message.
    ReaderAction action = ReaderAction::Run;
    // Also chooses the branch of the test: an empty text means that the arguments must be
    // accepted, anything else is the exact message.
    std::string error = {}; // a usage error's message; empty: none
    // Left out, it is a default request, and the test then checks that the parser returned that
    // same default kind and an empty text.
    StartRequest start = {};
    bool fresh = false;
};

// Googletest finds this function by the type of its argument and uses it when it prints a
// parameter. Without it, a failure would show the row as raw bytes.
void PrintTo(const CommandLineRow& row, std::ostream* os)
{
    *os << row.name;
}

// Needs no state of its own; it only ties the rows to the test below.
class ReaderCommandLineTest : public testing::TestWithParam<CommandLineRow> {};

TEST_P(ReaderCommandLineTest, ActsOrExplains)
{
    // The result holds either a command line or a usage error, so the test settles which one it is
    // before it reads any field.
    const auto parsed = ParseReaderCommandLine(GetParam().arguments);
    if (GetParam().error.empty()) {
        // The text after the assertion is evaluated only when the assertion fails. That is why it
        // may fetch the usage error here: on success the call, which would throw, is never
        // reached.
        ASSERT_TRUE(std::holds_alternative<ReaderCommandLine>(parsed)) << std::get<ReaderUsageError>(parsed).message;
        EXPECT_EQ(std::get<ReaderCommandLine>(parsed).action, GetParam().action);
        EXPECT_EQ(std::get<ReaderCommandLine>(parsed).start.kind, GetParam().start.kind);
        EXPECT_EQ(std::get<ReaderCommandLine>(parsed).start.text, GetParam().start.text);
        EXPECT_EQ(std::get<ReaderCommandLine>(parsed).fresh, GetParam().fresh);
    } else {
        // Has to be an ASSERT, since the next line would throw if the parser had accepted the
        // arguments.
        ASSERT_TRUE(std::holds_alternative<ReaderUsageError>(parsed));
        EXPECT_EQ(std::get<ReaderUsageError>(parsed).message, GetParam().error);
    }
}

// The rows also fix who wins. Help beats an unknown option before it. The value of a Qt option is
// consumed with it, so in "-platform offscreen 2/255 -reverse" only 2/255 is left as the verse.
// Plain arguments are joined by one space: Bakara and 255 become "Bakara 255", with --fresh not
// counted among them. An empty joined value, as in "--word=", is the same error as a missing one.
// Where a verse meets a word, the message names the verse, even if it came first.
INSTANTIATE_TEST_SUITE_P(
    Reader, ReaderCommandLineTest,
    testing::Values(
        CommandLineRow{"NothingRuns", {}}, CommandLineRow{"Help", {"--help"}, ReaderAction::Help},
        CommandLineRow{"ShortHelp", {"-h"}, ReaderAction::Help},
        CommandLineRow{"Version", {"--version"}, ReaderAction::Version},
        CommandLineRow{"HelpAfterAnUnknownOptionStillHelps", {"--bogus", "--help"}, ReaderAction::Help},
        CommandLineRow{"PlatformWithValue", {"-platform", "offscreen"}},
        CommandLineRow{"PlatformValueIsNotTakenForAnOption", {"-platform", "xcb", "-reverse"}},
        CommandLineRow{"TwoDashQtOption", {"--style", "Fusion"}}, CommandLineRow{"StyleJoined", {"-style=Windows"}},
        CommandLineRow{"WindowGeometry", {"-qwindowgeometry", "650x550+10+10", "-qwindowtitle", "x"}},
        CommandLineRow{"X11Display", {"-display", ":5", "-sync"}},
        CommandLineRow{"UnknownOption", {"--porcelain"}, ReaderAction::Run, "unknown option '--porcelain'"},
        CommandLineRow{"UnknownSingleDash", {"-x"}, ReaderAction::Run, "unknown option '-x'"},
        CommandLineRow{"QtOptionWithoutItsValue", {"-platform"}, ReaderAction::Run, "option '-platform' needs a value"},
        CommandLineRow{"SuraByNameAlone", {"Bakara"}, ReaderAction::Run, {}, {StartKind::Verse, "Bakara"}},
        CommandLineRow{
            "LoneDash", {"-"}, ReaderAction::Run, "'-' is no verse reference (such as 2/255, 2:255 or \"Bakara 255\")"},
        CommandLineRow{"SuraByNumberAlone", {"36"}, ReaderAction::Run, {}, {StartKind::Verse, "36"}},
        CommandLineRow{"VerseWithSlash", {"2/255"}, ReaderAction::Run, {}, {StartKind::Verse, "2/255"}},
        CommandLineRow{"VerseWithColon", {"2:255"}, ReaderAction::Run, {}, {StartKind::Verse, "2:255"}},
        CommandLineRow{
            "VerseByNameInOneArgument", {"Bakara 255"}, ReaderAction::Run, {}, {StartKind::Verse, "Bakara 255"}},
        CommandLineRow{
            "VerseByNameInTwoArguments", {"Bakara", "255"}, ReaderAction::Run, {}, {StartKind::Verse, "Bakara 255"}},
        CommandLineRow{"VerseBesideQtOptions",
                       {"-platform", "offscreen", "2/255", "-reverse"},
                       ReaderAction::Run,
                       {},
                       {StartKind::Verse, "2/255"}},
        CommandLineRow{"Word", {"--word", "rahmet"}, ReaderAction::Run, {}, {StartKind::Word, "rahmet"}},
        CommandLineRow{"WordJoined", {"--word=rahmet"}, ReaderAction::Run, {}, {StartKind::Word, "rahmet"}},
        CommandLineRow{"TopicOfSeveralWords",
                       {"--topic", "Allah'ın Rahmeti"},
                       ReaderAction::Run,
                       {},
                       {StartKind::Topic, "Allah'ın Rahmeti"}},
        CommandLineRow{"Search", {"--search", "rahmet"}, ReaderAction::Run, {}, {StartKind::Search, "rahmet"}},
        CommandLineRow{"SearchWithoutItsWord", {"--search"}, ReaderAction::Run, "option '--search' needs a value"},
        CommandLineRow{"WordEmptyJoined", {"--word="}, ReaderAction::Run, "option '--word' needs a value"},
        CommandLineRow{"TwoRequests",
                       {"--word", "rahmet", "--search", "nur"},
                       ReaderAction::Run,
                       "'--search': only one verse, word, topic or search can be opened"},
        CommandLineRow{"VerseAndWord",
                       {"2/255", "--word", "rahmet"},
                       ReaderAction::Run,
                       "'2/255': only one verse, word, topic or search can be opened"},
        CommandLineRow{"Fresh", {"--fresh"}, ReaderAction::Run, {}, {}, true},
        CommandLineRow{
            "FreshWithAVerse", {"2/255", "--fresh"}, ReaderAction::Run, {}, {StartKind::Verse, "2/255"}, true},
        CommandLineRow{"FreshIsNoVerseWord",
                       {"--fresh", "Bakara", "255"},
                       ReaderAction::Run,
                       {},
                       {StartKind::Verse, "Bakara 255"},
                       true},
        CommandLineRow{"FreshWithOneDashIsUnknown", {"-fresh"}, ReaderAction::Run, "unknown option '-fresh'"}),
    test::RowName());

// --- the data folder ----------------------------------------------------------

struct FolderRow {
    const char* name;
    // Empty stands for a variable that is not set; the same goes for the home folder below.
    std::string xdgDataHome;
    std::string home;
    // A pointer and not a string, so that "no folder" differs from an empty path.
    const char* expected; // nullptr: none
};

void PrintTo(const FolderRow& row, std::ostream* os)
{
    *os << row.name;
}

class PerUserFolderTest : public testing::TestWithParam<FolderRow> {};

TEST_P(PerUserFolderTest, FollowsTheBaseDirectoryRules)
{
    const auto folder = PerUserDataFolder(GetParam().xdgDataHome, GetParam().home);
    // Two cases, because a null pointer must not be turned into a path. The folder printed on
    // failure is read only when there is one, as that is the very case that fails.
    if (!GetParam().expected)
        EXPECT_FALSE(folder.has_value()) << *folder;
    else
        EXPECT_EQ(folder, fs::path(GetParam().expected));
}

// The name velmira is added to an absolute data home: /x/data gives /x/data/velmira. An empty or
// relative data home falls back to .local/share under the home folder. If the home is relative or
// empty as well, there is no per-user folder at all.
INSTANTIATE_TEST_SUITE_P(
    Reader, PerUserFolderTest,
    testing::Values(FolderRow{"DataHomeWins", "/x/data", "/home/u", "/x/data/velmira"},
                    FolderRow{"DefaultUnderHome", "", "/home/u", "/home/u/.local/share/velmira"},
                    FolderRow{"RelativeDataHomeIgnored", "rel/data", "/home/u", "/home/u/.local/share/velmira"},
                    FolderRow{"RelativeHomeIsNoFolder", "", "home", nullptr}, FolderRow{"NothingSet", "", "", nullptr}),
    test::RowName());

// A folder in the scratch folder, with a data folder inside or without one.
fs::path Folder(const test::ScratchFolder& scratch, const std::string& name, bool withData)
{
    const fs::path folder = scratch.Path() / name;
    // Creates the missing parents too, so one call makes both the folder and its cgi-bin. Without
    // data the folder exists but is empty, which is not the same as one that was never made.
    fs::create_directories(withData ? folder / "cgi-bin" : folder);
    return folder;
}

TEST(DataFolder, WorkingDirectoryWithDataStays)
{
    const test::ScratchFolder scratch;
    const fs::path here = Folder(scratch, "here", true);
    // Both folders hold data here, so the test shows that the working directory comes first.
    const DataFolderChoice choice = ChooseDataFolder(here, Folder(scratch, "user", true));
    EXPECT_TRUE(choice.found);
    // No value means that the reader stays where it is.
    EXPECT_FALSE(choice.changeTo.has_value());
}

TEST(DataFolder, ChangesToTheUsersFolderOnlyWhenHereHasNone)
{
    const test::ScratchFolder scratch;
    const fs::path user = Folder(scratch, "user", true);
    const DataFolderChoice choice = ChooseDataFolder(Folder(scratch, "here", false), user);
    EXPECT_TRUE(choice.found);
    // The target is the folder that contains cgi-bin, not cgi-bin itself.
    EXPECT_EQ(choice.changeTo, user);
}

TEST(DataFolder, AFileNamedCgiBinIsNoDataFolder)
{
    const test::ScratchFolder scratch;
    // The folder must be created first: an ofstream makes no parent folders, and without the file
    // the test would pass for the wrong reason.
    const fs::path user = Folder(scratch, "user", false);
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the choice is made.
    std::ofstream(user / "cgi-bin") << "x";
    const DataFolderChoice choice = ChooseDataFolder(Folder(scratch, "here", false), user);
    EXPECT_FALSE(choice.found);
    EXPECT_FALSE(choice.changeTo.has_value());
}

TEST(DataFolder, NoneFoundNamesEveryFolderAndTheCommandThatFillsThem)
{
    const test::ScratchFolder scratch;
    const fs::path here = Folder(scratch, "here", false);
    // Only a path, never created: a folder that does not exist must still be named among those
    // looked in.
    const fs::path user = scratch.Path() / "user-never-built";
    const DataFolderChoice choice = ChooseDataFolder(here, user);
    EXPECT_FALSE(choice.found);
    // The order counts: the working directory first, then the user's folder.
    EXPECT_EQ(choice.lookedIn, (std::vector<fs::path>{here, user}));
    const std::string message = MissingDataMessage(choice);
    // The line break is part of the search, so the path has to end its line and cannot be just the
    // start of a longer one.
    EXPECT_NE(message.find((here / "cgi-bin").string() + "\n"), std::string::npos) << message;
    EXPECT_NE(message.find((user / "cgi-bin").string() + "\n"), std::string::npos) << message;
    EXPECT_NE(message.find("velmira-data"), std::string::npos) << message;
}

TEST(DataFolder, WithoutAHomeOnlyTheWorkingDirectoryIsLookedIn)
{
    const test::ScratchFolder scratch;
    const fs::path here = Folder(scratch, "here", false);
    const DataFolderChoice choice = ChooseDataFolder(here, std::nullopt);
    EXPECT_FALSE(choice.found);
    // With no user folder the list has one entry, not a second empty one.
    EXPECT_EQ(choice.lookedIn, std::vector<fs::path>{here});
}

// --- velmira-data's progress ------------------------------------------------

struct StageRow {
    const char* name;
    // One line as the builder would print it, without its line break.
    const char* line;
    // None is expected for lines that must leave the progress bar alone.
    BuilderStage stage;
};

void PrintTo(const StageRow& row, std::ostream* os)
{
    *os << row.name;
}

class BuilderStageTest : public testing::TestWithParam<StageRow> {};

TEST_P(BuilderStageTest, LineAnnouncesItsStage)
{
    EXPECT_EQ(StageOfBuilderLine(GetParam().line), GetParam().stage);
}

// A line counts only if it starts with "velmira-data:" or "data:", in capitals or not. The first
// stage word decides: "building after checking" is Build. Words within a path do not count, so
// /home/build/check/cgi-bin gives no stage. The form of the word matters too: "build" in the
// python3 message is not "building", and "oluşturulacak" is not "oluşturuluyor". The last row ends
// in "oluşturuluyor" and still has no stage, since it reports a folder that cannot be written.
INSTANTIATE_TEST_SUITE_P(
    Builder, BuilderStageTest,
    testing::Values(StageRow{"TodaysFetch", "data: fetching quran-json@3.1.2", BuilderStage::Fetch},
                    StageRow{"TodaysBuild", "data: building /home/a/.local/share/velmira/cgi-bin", BuilderStage::Build},
                    StageRow{"OwnPrefix", "velmira-data: fetching quran-json 3.1.2 ...", BuilderStage::Fetch},
                    StageRow{"Downloading", "velmira-data: Downloading the translation", BuilderStage::Fetch},
                    StageRow{"Checking", "velmira-data: checking the download", BuilderStage::Check},
                    StageRow{"VerifyingAnOldFolderIsNoStage", "velmira-data: verifying /h/.local/share/velmira/cgi-bin",
                             BuilderStage::None},
                    StageRow{"MissingProgramIsNoBuild",
                             "velmira-data: python3 is needed to build the data but is not installed; install the "
                             "Debian package \"python3\" (apt install python3)",
                             BuilderStage::None},
                    StageRow{"CapitalPrefix", "Velmira-Data: Building", BuilderStage::Build},
                    StageRow{"FirstStageWordWins", "velmira-data: building after checking", BuilderStage::Build},
                    StageRow{"FailureNamesNoStage", "velmira-data: npm could not fetch quran-json@3.1.2",
                             BuilderStage::None},
                    StageRow{"ForeignLine", "npm notice fetching and building", BuilderStage::None},
                    StageRow{"PrefixNotAtStart", "note velmira-data: building", BuilderStage::None},
                    StageRow{"NoStageWord", "velmira-data: the data folder is up to date", BuilderStage::None},
                    StageRow{"FolderNamedAfterAStageIsNoStage", "velmira-data: verifying /home/build/check/cgi-bin",
                             BuilderStage::None},
                    StageRow{"StageWordBesideAPathCounts", "data: building /srv/fetch/cgi-bin", BuilderStage::Build},
                    StageRow{"TurkishFetch", "velmira-data: quran-json@3.1.2 indiriliyor", BuilderStage::Fetch},
                    StageRow{"TurkishCheck", "velmira-data: quran-json@3.1.2 denetleniyor", BuilderStage::Check},
                    StageRow{"TurkishBuild", "velmira-data: /home/ayşe/.local/share/velmira/cgi-bin oluşturuluyor",
                             BuilderStage::Build},
                    StageRow{"TurkishRebuildNoticeIsNoStage",
                             "velmira-data: /h/.local/share/velmira/cgi-bin güncel değil; yeniden oluşturulacak",
                             BuilderStage::None},
                    StageRow{"TurkishFailedFetchNamesNoStage",
                             "velmira-data: npm quran-json@3.1.2 paketini indiremedi (npm'in yukarıdaki iletisine "
                             "bakın)",
                             BuilderStage::None},
                    StageRow{"TurkishUnwritableFolderNamesNoStage",
                             "velmira-data: /h/v klasörüne yazılamıyor; klasörü kendiniz için yazılabilir yapın ya da "
                             "yeniden oluşturuluyor",
                             BuilderStage::None}),
    test::RowName());

TEST(BuilderOutput, PiecesCutAnywhereMakeWholeLinesAndTheStageOnlyMovesOn)
{
    // Keeps at most three lines for the failure text.
    BuilderOutput output(3);
    // No line break has come yet, so the cut word is held back and sets no stage.
    EXPECT_EQ(output.Add("velmira-data: fet"), BuilderStage::None);
    // The first piece and this one join to "velmira-data: fetching", ended by a carriage return
    // and line feed. The building line is complete in the same call, so Fetch is passed and Build
    // is returned.
    EXPECT_EQ(output.Add("ching\r\nvelmira-data: building x\n\n  \n"), BuilderStage::Build);
    // A later line about an earlier stage does not move the bar back.
    EXPECT_EQ(output.Add("velmira-data: checking again\nline a\nline b\npartial"), BuilderStage::Build);
    // Four lines came in the last call, so the oldest, about checking, has dropped out. The
    // unfinished "partial" counts as a line, because a builder may end without a final line break.
    EXPECT_EQ(output.LastLines(), (std::vector<std::string>{"line a", "line b", "partial"}));
    // Clears the stage as well as the lines. Since the stage otherwise never goes back, a new run
    // has to start from here.
    output.Reset();
    EXPECT_EQ(output.Stage(), BuilderStage::None);
    EXPECT_TRUE(output.LastLines().empty());
}

// --- the messages in both languages ---------------------------------------------

constexpr const char* kTurkishLocale = "tr_TR.UTF-8";
// Shown when a test is skipped because the system lacks the locale; the English tests do not need
// it and still run.
constexpr const char* kNoTurkish = "the locale tr_TR.UTF-8 is missing (scripts/setup.sh test generates it)";

// The messages' language for one test: English in the C locale, Turkish in
// tr_TR.UTF-8, read from the catalogue the build put beside the test program.
class MessageLanguage {
public:
    // Returns false if the locale is not installed, which leaves the messages as they were. It is
    // static, yet a test must also hold an object of this class, because only the destructor puts
    // the language back.
    static bool Use(const char* locale)
    {
        // LANGUAGE would win over the locale chosen here.
        ::unsetenv("LANGUAGE");
        // Comes before the locale is set, so that the locale asked for has the last word.
        SetUpMessageLanguage();
        return std::setlocale(LC_MESSAGES, locale) != nullptr;
    }
    // The locale belongs to the whole process, so without this a Turkish test would leave its
    // language to the tests that follow.
    ~MessageLanguage() { std::setlocale(LC_MESSAGES, "C"); }
};

// With no data folder anywhere, the reader says where it looked and what fills
// the folder, each line in the user's language, the paths as they are.
TEST(DataFolderMessage, InBothLanguages)
{
    const test::ScratchFolder scratch;
    const fs::path here = Folder(scratch, "here", false);
    // Made once, before any language is set, and used for both: the choice holds only paths, and
    // the wording arises when the message is asked for.
    const DataFolderChoice choice = ChooseDataFolder(here, std::nullopt);
    const std::string folder = (here / "cgi-bin").string();
    MessageLanguage language;
    // An ASSERT, as the comparison below means nothing in another language.
    ASSERT_TRUE(MessageLanguage::Use("C"));
    // Compares the whole text, so the prefix on every line, the indent before the path and the
    // final line break are fixed too.
    EXPECT_EQ(MissingDataMessage(choice), "velmira: no data folder cgi-bin found; looked in:\nvelmira:   " + folder
                                              + "\nvelmira: run velmira-data to build the data set for your user\n");
    // By now the English half has been checked, so a missing locale skips only the Turkish half.
    if (!MessageLanguage::Use(kTurkishLocale))
        GTEST_SKIP() << kNoTurkish;
    EXPECT_EQ(MissingDataMessage(choice),
              "velmira: cgi-bin veri klasörü bulunamadı; bakılan yerler:\nvelmira:   " + folder
                  + "\nvelmira: kullanıcınızın veri klasörünü oluşturmak için velmira-data'yı çalıştırın\n");
}

// One set of arguments that must be refused, with the exact message in each language.
struct MessageRow {
    const char* name;
    std::vector<std::string> arguments;
    std::string english;
    std::string turkish;
};

void PrintTo(const MessageRow& row, std::ostream* os)
{
    *os << row.name;
}

class ReaderUsageMessageTest : public testing::TestWithParam<MessageRow> {
protected:
    // Parses anew on each call, so a test has to choose the language first; both tests below do.
    static std::string Message()
    {
        const auto parsed = ParseReaderCommandLine(GetParam().arguments);
        // Arguments accepted by mistake give this marker, so the comparison fails with a readable
        // text instead of an exception from std::get.
        return std::holds_alternative<ReaderUsageError>(parsed) ? std::get<ReaderUsageError>(parsed).message
                                                                : "(accepted)";
    }
    // As a member of the fixture it is destroyed after every test, so the language is put back
    // even when the test was skipped or stopped by an assertion.
    MessageLanguage language_;
};

TEST_P(ReaderUsageMessageTest, InEnglish)
{
    ASSERT_TRUE(MessageLanguage::Use("C"));
    EXPECT_EQ(Message(), GetParam().english);
}

TEST_P(ReaderUsageMessageTest, InTurkish)
{
    if (!MessageLanguage::Use(kTurkishLocale))
        GTEST_SKIP() << kNoTurkish;
    EXPECT_EQ(Message(), GetParam().turkish);
}

// The argument is quoted as typed in both languages, but its place in the sentence may differ:
// Turkish puts '-platform' first, English in the middle. For "--word=" the message names '--word',
// without the equals sign.
INSTANTIATE_TEST_SUITE_P(
    Reader, ReaderUsageMessageTest,
    testing::Values(MessageRow{"UnknownOption",
                               {"--porcelain"},
                               "unknown option '--porcelain'",
                               "bilinmeyen seçenek '--porcelain'"},
                    MessageRow{"QtOptionWithoutItsValue",
                               {"-platform"},
                               "option '-platform' needs a value",
                               "'-platform' seçeneği bir değer ister"},
                    MessageRow{"StartOptionWithoutItsValue",
                               {"--word="},
                               "option '--word' needs a value",
                               "'--word' seçeneği bir değer ister"},
                    MessageRow{"NoVerseReference",
                               {"-"},
                               "'-' is no verse reference (such as 2/255, 2:255 or \"Bakara 255\")",
                               "'-' bir ayet gösterimi değil (2/255, 2:255 ya da \"Bakara 255\" gibi yazılır)"},
                    MessageRow{"TwoRequests",
                               {"--word", "rahmet", "--search", "nur"},
                               "'--search': only one verse, word, topic or search can be opened",
                               "'--search': yalnızca bir ayet, kelime, konu ya da arama açılabilir"}),
    test::RowName());

// The help text follows the language too; its options stay as they are typed.
class ReaderHelpTest : public testing::Test {
protected:
    // Puts the C locale back after each help test, so the two can run in any order.
    MessageLanguage language_;
};

TEST_F(ReaderHelpTest, EnglishHelp)
{
    ASSERT_TRUE(MessageLanguage::Use("C"));
    // Only the first line is compared, up to the line break, so the rest of the help can change
    // without touching this test.
    EXPECT_EQ(ReaderUsage().substr(0, ReaderUsage().find('\n')),
              "usage: velmira [--help] [--version] [VERSE | --word WORD | --topic TOPIC | --search WORD]");
}

TEST_F(ReaderHelpTest, TurkishHelp)
{
    if (!MessageLanguage::Use(kTurkishLocale))
        GTEST_SKIP() << kNoTurkish;
    // Kept in a variable because both the first line and the whole text are examined.
    const std::string usage = ReaderUsage();
    EXPECT_EQ(usage.substr(0, usage.find('\n')),
              "kullanım: velmira [--help] [--version] [AYET | --word KELİME | --topic KONU | --search KELİME]");
    // These are words that users type or look for on disk, so a translation must leave them as
    // they are.
    for (const char* option : {"--word", "--topic", "--search", "-platform", "cgi-bin", "velmira-data"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

// velmira-data's stage lines as the catalogue writes them, in both languages:
// the first-start window's bar follows either.
struct BuilderMessageRow {
    const char* name;
    // Serves as the key under which the catalogue is searched, so it must match the builder's
    // message letter for letter, the %1 included.
    const char* english; // the builder's message, %1 the folder or package
    // Replaces %1 after the translation, so a path or package name is the same in both languages.
    const char* argument;
    BuilderStage stage;
};

void PrintTo(const BuilderMessageRow& row, std::ostream* os)
{
    *os << row.name;
}

class BuilderMessageTest : public testing::TestWithParam<BuilderMessageRow> {
protected:
    static BuilderStage StageOfMessage()
    {
        // The prefix is added here and not translated, because a line without it is taken for
        // foreign output and gives no stage.
        return StageOfBuilderLine("velmira-data: " + Tr(GetParam().english, {GetParam().argument}));
    }
    MessageLanguage language_;
};

TEST_P(BuilderMessageTest, EnglishLine)
{
    ASSERT_TRUE(MessageLanguage::Use("C"));
    EXPECT_EQ(StageOfMessage(), GetParam().stage);
}

TEST_P(BuilderMessageTest, TurkishLine)
{
    if (!MessageLanguage::Use(kTurkishLocale))
        GTEST_SKIP() << kNoTurkish;
    // A message without a translation comes back in English. The stage check would then pass
    // without having seen any Turkish, so the row fails here first. Both sides still carry the
    // bare %1.
    ASSERT_NE(Tr(GetParam().english), GetParam().english) << "no Turkish for this line";
    EXPECT_EQ(StageOfMessage(), GetParam().stage);
}

// Contains no stage word itself, so the stage can come only from the message around it.
constexpr const char* kFolder = "/home/a/.local/share/velmira/cgi-bin";
constexpr const char* kPackage = "quran-json@3.1.2";

// Four messages report work under way or a check of the old folder, and of these "verifying" moves
// no bar. The others tell of a finished state or a failure: "could not fetch" and "is built again"
// come close to the stage words but must give None, in Turkish as well. Each row runs through both
// tests above, so a changed translation that loses its stage word, or gains one, shows up here.
INSTANTIATE_TEST_SUITE_P(
    Builder, BuilderMessageTest,
    testing::Values(
        BuilderMessageRow{"Verifying", "verifying %1", kFolder, BuilderStage::None},
        BuilderMessageRow{"Fetching", "fetching %1", kPackage, BuilderStage::Fetch},
        BuilderMessageRow{"Checking", "checking %1", kPackage, BuilderStage::Check},
        BuilderMessageRow{"Building", "building %1", kFolder, BuilderStage::Build},
        BuilderMessageRow{"Ready", "ready %1", kFolder, BuilderStage::None},
        BuilderMessageRow{"OutOfDate", "%1 is out of date, so it is built again", kFolder, BuilderStage::None},
        BuilderMessageRow{"NotAsBuilt", "%1 is not as it was built, so it is built again", kFolder, BuilderStage::None},
        BuilderMessageRow{"FetchFailed", "npm could not fetch %1 (see npm's message above)", kPackage,
                          BuilderStage::None},
        BuilderMessageRow{"DownloadChanged", "%1 does not match the pinned integrity hash",
                          "/home/a/.cache/velmira/quran-json/quran-json-3.1.2.tgz", BuilderStage::None},
        BuilderMessageRow{"FolderNotWritable",
                          "cannot write to the folder %1; make it writable for you, or remove it so that "
                          "it is made again",
                          kFolder, BuilderStage::None}),
    test::RowName());

} // namespace
} // namespace velmira
