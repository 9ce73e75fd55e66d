// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The detailed search in Arabic letters: what a query finds in a verse's
// Arabic and which bytes it marks, what it refuses, and how it lists a small
// data folder's verses. The Arabic is UTF-8, the Turkish and the messages
// Windows-1254.

#include <string>
#include <variant>
#include <vector>

#include "core/arabicsearch.h"
#include "core/arabictext.h"
#include "core/lookups.h"
#include "core/paths.h"
#include "rowname.h"
#include "testsupport.h"

namespace velmira::test {
namespace {

// An empty marked list also stands for "no match", so a row can't ask for a match that marks
// nothing.
struct MatchRow {
    const char* name;
    const char* query;
    MatchPlace place;
    const char* line;
    std::vector<std::string> marked; // the line's bytes each span holds, in order; none: not found
};

class ArabicMatch : public testing::TestWithParam<MatchRow> {};

// Compile turns the query into a search object, and Match then reports the hit and fills the
// spans. Comparing the bytes under each span, rather than raw offsets, keeps the rows readable
// while still catching a span that cuts off a trailing mark.
TEST_P(ArabicMatch, MarksTheLettersWithTheirMarks)
{
    const MatchRow& row = GetParam();
    const auto compiled = ArabicSearch::Compile({row.query, row.place, false, {}, true});
    // Stops the test here on a refused query, since the std::get below would throw on the other
    // alternative.
    ASSERT_TRUE(std::holds_alternative<ArabicSearch>(compiled));
    std::vector<TextSpan> spans;
    const bool matched = std::get<ArabicSearch>(compiled).Match(row.line, spans);
    EXPECT_EQ(matched, !row.marked.empty());
    std::vector<std::string> marked;
    const std::string_view line = row.line;
    // A span is half-open, so its length is end minus begin: {13, 37} holds 24 bytes.
    for (const TextSpan& span : spans)
        marked.emplace_back(line.substr(span.begin, span.end - span.begin));
    EXPECT_EQ(marked, row.marked);
}

constexpr auto kStart = MatchPlace::WordStart;
constexpr auto kAnywhere = MatchPlace::Anywhere;
constexpr auto kWhole = MatchPlace::WholeWord;

// Spans come in the verse's order, not the query's: in EveryWordInTheVerse the query's second word
// is marked first. Words outside quotes must all be found, so one missing word leaves no span even
// for the word that is there, while a quoted phrase gives a single span that includes the blank.
// In WordStartFindsTheLongerWord the span ends after the last matched letter and its marks,
// leaving the rest of the word unmarked.
const MatchRow kMatchRows[] = {
    {"HarakatOfTheTextIgnored", "الرحمن", kStart, "بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ", {"ٱلرَّحۡمَٰنِ"}},
    {"HarakatOfTheQueryIgnored", "الرَّحِيمِ", kStart, "ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ", {"ٱلرَّحِيمِ"}},
    {"HamzaTypedWithoutIt", "امنوا", kStart, "يَٰٓأَيُّهَا ٱلَّذِينَ ءَامَنُوٓاْ", {"ءَامَنُوٓاْ"}},
    {"MaddaTypedForTheHamzaOnTheLine", "آمنوا", kStart, "ٱلَّذِينَ ءَامَنُوٓاْ", {"ءَامَنُوٓاْ"}},
    {"HamzaAboveAndBelowFoldedNotAfterWaw", "اله", kStart, "وَإِلَٰهُكُمۡ إِلَٰهࣱ أَلَهُ", {"إِلَٰهࣱ", "أَلَهُ"}},
    {"TatweelIgnored", "الله", kStart, "ٱللّـَهِ", {"ٱللّـَهِ"}},
    {"WordStartNotInsideAWord", "الله", kStart, "فَلِلَّهِ وَٱللَّهُ", {}},
    {"WordStartFindsTheLongerWord", "رسول", kStart, "رَسُولُهُۥ", {"رَسُولُ"}},
    {"WholeWordLeavesTheLongerWord", "رسول", kWhole, "رَسُولُهُۥ رَسُولٌ", {"رَسُولٌ"}},
    {"AnywhereInsideAWord", "لله", kAnywhere, "فَلِلَّهِ", {"لِلَّهِ"}},
    {"EveryWordInTheVerse", "موسى فرعون", kStart, "فِرۡعَوۡنَ وَمُوسَىٰ مُوسَىٰ", {"فِرۡعَوۡنَ", "مُوسَىٰ"}},
    {"OneWordMissingFindsNothing", "موسى فرعون", kStart, "مُوسَىٰ", {}},
    {"PhraseInOrder", "\"بسم الله\"", kStart, "بِسۡمِ ٱللَّهِ", {"بِسۡمِ ٱللَّهِ"}},
    {"PhraseOtherOrderNotFound", "\"الله بسم\"", kStart, "بِسۡمِ ٱللَّهِ", {}},
    {"PunctuationEndsAWord", "قال", kWhole, "قَالَ، قَالُوا", {"قَالَ"}},
};

INSTANTIATE_TEST_SUITE_P(Core, ArabicMatch, testing::ValuesIn(kMatchRows), RowName());

struct ProblemRow {
    const char* name;
    const char* query;
    SuraRange suras;
    QueryProblem problem;
    const char* message; // Windows-1254
};

class ArabicRefusal : public testing::TestWithParam<ProblemRow> {};

// Compile reports a refusal as a value in its variant, and the text for the reader comes from a
// separate lookup on that value. Both are checked, so a changed message fails here as well as a
// changed reason.
TEST_P(ArabicRefusal, SaysWhy)
{
    const ProblemRow& row = GetParam();
    const auto compiled = ArabicSearch::Compile({row.query, kStart, false, row.suras, true});
    ASSERT_TRUE(std::holds_alternative<QueryProblem>(compiled));
    EXPECT_EQ(std::get<QueryProblem>(compiled), row.problem);
    EXPECT_EQ(row.message, QueryProblemMessage(row.problem));
}

// OnlyMarks holds two characters, yet gives Empty rather than TooShort, because marks don't count
// as letters. In RangeBackwards the word is acceptable by itself, which leaves 5 before 2 as the
// only reason to refuse. The OpenQuote message is split after \xFE because a hex escape takes in
// every hex digit that follows, and the next letter, a, is one.
const ProblemRow kProblemRows[] = {
    {"TwoLetters", "ال", {}, QueryProblem::TooShort, "3 harften k\xFDsa kelime aratamazs\xFDn\xFDz!"},
    {"OnlyMarks", "\u064e\u0651", {}, QueryProblem::Empty, "Aranacak kelimeyi yaz\xFDn\xFDz!"},
    {"OpenQuote",
     "\"بسم الله",
     {},
     QueryProblem::OpenQuote,
     "T\xFDrnak i\xFE"
     "areti kapanmam\xFD\xFE!"},
    {"RangeBackwards",
     "الله",
     {5, 2},
     QueryProblem::BadRange,
     "Sure aral\xFD\xF0\xFD 1 ile 114 aras\xFDnda olmal\xFD, \xF6rne\xF0in 2-5!"},
};

INSTANTIATE_TEST_SUITE_P(Core, ArabicRefusal, testing::ValuesIn(kProblemRows), RowName());

struct ScriptRow {
    const char* name;
    const char* text;
    bool arabic;
};

class ArabicScript : public testing::TestWithParam<ScriptRow> {};

TEST_P(ArabicScript, TellsWhichTextIsSearched)
{
    EXPECT_EQ(HasArabicScript(GetParam().text), GetParam().arabic);
}

// One Arabic character is enough, even among Latin words. The Turkish word begins with a letter
// outside ASCII, so a test for bytes above 127 would not pass. U+FDF2 lies outside the basic
// Arabic block U+0600 to U+06FF, and a mark by itself counts here although Compile refuses it as a
// query.
const ScriptRow kScriptRows[] = {
    {"TurkishWord", "şeytan", false},
    {"ArabicWord", "الله", true},
    {"OneArabicWordAmongTurkish", "rahman الرحمن", true},
    {"OnlyAMark", "\u064e", true},
    {"PresentationForm", "\uFDF2", true},
};

INSTANTIATE_TEST_SUITE_P(Core, ArabicScript, testing::ValuesIn(kScriptRows), RowName());

// A pane that keeps each line's marks, Turkish and Arabic, beside it.
class MarkingPane : public RecordingPane {
public:
    // Runs parallel to the recorded lines, as arabicMarks does: entry i holds the spans of line i
    // and is empty if nothing was marked.
    std::vector<std::vector<TextSpan>> marks;
    std::vector<std::vector<TextSpan>> arabicMarks;
    // Needs a line appended before it, as back() on an empty vector is undefined.
    void MarkLastLine(std::size_t begin, std::size_t end) override { marks.back().push_back({begin, end}); }
    void MarkLastLineArabic(std::size_t begin, std::size_t end) override { arabicMarks.back().push_back({begin, end}); }

protected:
    // Opens an empty entry in both lists for every line, marked or not. Without it the marks of a
    // later line would land on an earlier one and the indexes would drift apart.
    void DoAppend(const ResultLine& line) override
    {
        RecordingPane::DoAppend(line);
        marks.emplace_back();
        arabicMarks.emplace_back();
    }
};

// Names AD1 to AD114; the Turkish and the Arabic of suras 1 and 2 only.
class ArabicSearchFiles : public DataFolderTest {
protected:
    // Line n of a sura's Turkish file and line n of its Arabic file are the same verse, so the two
    // must stay equal in length and order when verses are added.
    void SetUp() override
    {
        std::string names;
        for (int n = 1; n <= 114; ++n)
            names += "AD" + std::to_string(n) + "\r\n";
        Write(kNamesFile, names);
        Write(SuraFilePath("1"), CrLf({"Rahman'\xFDn ad\xFDyla", "hamd", "Rahman"}));
        Write(ArabicFilePath(1), "بِسۡمِ ٱلرَّحۡمَٰنِ\nٱلۡحَمۡدُ\nٱلرَّحۡمَٰنِ\n");
        Write(SuraFilePath("2"), CrLf({"kitap"}));
        Write(ArabicFilePath(2), "ذَٰلِكَ ٱلۡكِتَٰبُ\n");
        // Has to follow the writing of the names file, which supplies the AD names seen in the
        // listed references.
        state.suraNames.Load();
    }

    // A query that Compile refuses makes std::get throw, which fails the test at once instead of
    // searching with nothing.
    static ArabicSearch Compiled(const char* text, SuraRange suras)
    {
        return std::get<ArabicSearch>(ArabicSearch::Compile({text, MatchPlace::WordStart, false, suras, true}));
    }

    ReaderState state;
    MarkingPane pane;
};

TEST_F(ArabicSearchFiles, ListsTheTurkishOfTheVersesAndMarksOnlyTheArabic)
{
    EXPECT_TRUE(ListArabicSearch(state, Compiled("الرحمن", {1, 2}), pane));
    // Each verse found gives two lines, its Turkish in black and its reference in blue, both
    // carrying the same sura and verse. Verse 2 of sura 1 and the whole of sura 2 lack the word
    // and give none.
    const std::vector<ResultLine> expected = {
        {"Rahman'\xFDn ad\xFDyla", LineColour::Black, {1, 1}},
        {"(AD1/1)", LineColour::Blue, {1, 1}},
        {"Rahman", LineColour::Black, {1, 3}},
        {"(AD1/3)", LineColour::Blue, {1, 3}},
    };
    EXPECT_EQ(pane.lines, expected);
    EXPECT_EQ(pane.marks, (std::vector<std::vector<TextSpan>>(4)));
    // بِسۡمِ and its blank are 13 bytes; ٱلرَّحۡمَٰنِ is 24.
    const std::vector<std::vector<TextSpan>> arabic = {{{13, 37}}, {}, {{0, 24}}, {}};
    EXPECT_EQ(pane.arabicMarks, arabic);
    // Counts verses, not lines: four lines were listed for two verses.
    EXPECT_EQ(state.verseCount, 2);
}

// The query is typed without the long a that the verse writes as a small alef above the line, so
// it matches only because that sign is skipped like the other marks. The pane's texts are checked
// before the second search, which writes to the same pane.
TEST_F(ArabicSearchFiles, ReadsOnlyTheRange)
{
    EXPECT_TRUE(ListArabicSearch(state, Compiled("الكتب", {2, 2}), pane));
    EXPECT_EQ(pane.Texts(), (std::vector<std::string>{"kitap", "(AD2/1)"}));
    // Sura 3 has no Arabic file: a range that reaches it fails as reading it does.
    EXPECT_EQ(FailureOf([&] { (void)ListArabicSearch(state, Compiled("الكتب", {2, 3}), pane); }), "File not found");
}

TEST_F(ArabicSearchFiles, HeaderSaysTheWordsAreArabic)
{
    // One word takes the singular heading and two take the plural. The literals are split after
    // \xC7 because the A that follows would be read as part of the hex escape.
    EXPECT_EQ(ArabicSearchHeader(Compiled("الرحمن", {1, 2})), "ARAP\xC7"
                                                              "A KEL\xDDMEN\xDDN GE\xC7T\xDD\xD0\xDD AYETLER");
    EXPECT_EQ(ArabicSearchHeader(Compiled("الرحمن الرحيم", {1, 2})), "ARAP\xC7"
                                                                     "A KEL\xDDMELER\xDDN GE\xC7T\xDD\xD0\xDD AYETLER");
}

} // namespace
} // namespace velmira::test
