// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// String rules, numbers, the error box text and the program's own texts.

#include <gtest/gtest.h>

#include "core/failure.h"
#include "core/lookups.h"
#include "core/strings.h"
#include "rowname.h"

namespace velmira::test {
namespace {

// ---- numbers --------------------------------------------------------------

struct NumberCase {
    const char* name;
    std::string text;
    int value;
};

class NumbersThatConvert : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumbersThatConvert, GiveTheirValue)
{
    EXPECT_EQ(NumberFromText(GetParam().text), GetParam().value);
}

// Leading blanks are skipped, one sign may stand before a decimal, and $, x or 0x starts a hex
// number: $1F is 1 * 16 + 15 = 31. Leading zeros do not count against the size, so the long run of
// them still gives 42. The smallest value is written as -2147483647 - 1 because 2147483648 by
// itself does not fit an int.
INSTANTIATE_TEST_SUITE_P(Core, NumbersThatConvert,
                         ::testing::Values(NumberCase{"Decimal", "12", 12}, NumberCase{"LeadingBlank", " 12", 12},
                                           NumberCase{"LeadingBlanks", "   255", 255}, NumberCase{"PlusSign", "+7", 7},
                                           NumberCase{"LeadingZeros", "007", 7}, NumberCase{"MinusZero", "-0", 0},
                                           NumberCase{"Negative", "-15", -15}, NumberCase{"DollarHex", "$1F", 31},
                                           NumberCase{"SmallXHex", "x1f", 31}, NumberCase{"CapitalXHex", "X10", 16},
                                           NumberCase{"ZeroXHex", "0x1F", 31},
                                           NumberCase{"ZeroCapitalXHex", "0XfF", 255},
                                           NumberCase{"BlankThenDollarHex", " $A", 10},
                                           NumberCase{"LargestHex", "$7FFFFFFF", 2147483647},
                                           NumberCase{"HexWithLeadingZeros", "$00000001", 1},
                                           NumberCase{"LargestDecimal", "2147483647", 2147483647},
                                           NumberCase{"SmallestDecimal", "-2147483648", -2147483647 - 1},
                                           NumberCase{"TwentyLeadingZeros", "0000000000000000000042", 42}),
                         RowName());

struct BadNumberCase {
    const char* name;
    std::string text;
};

class NumbersThatFail : public ::testing::TestWithParam<BadNumberCase> {};

// The message has to quote the text exactly as given, with its blanks, tab or NUL, and not a
// trimmed form.
TEST_P(NumbersThatFail, QuoteTheWholeText)
{
    const std::string& text = GetParam().text;
    try {
        (void)NumberFromText(text);
        // Reached only if the text was converted. FAIL records the failure and returns from the
        // test, so the handler below is not involved.
        FAIL() << "converted: " << text;
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(), "'" + text + "' is not a valid integer value");
    }
}

// Hex is bound by the same largest value as decimal and does not wrap: $80000000 is 2147483648,
// one too many, and $FFFFFFFF is not -1. A sign before $ is refused, and so are a leading tab and
// a trailing blank. Two literals are split because an escape would take in the digits behind it:
// "\xDD12" would be one hex escape and "\02" one byte. The length 3 keeps the NUL in the last row.
INSTANTIATE_TEST_SUITE_P(
    Core, NumbersThatFail,
    ::testing::Values(BadNumberCase{"Empty", ""}, BadNumberCase{"Blank", " "}, BadNumberCase{"PlusAlone", "+"},
                      BadNumberCase{"MinusAlone", "-"}, BadNumberCase{"TrailingBlank", "12 "},
                      BadNumberCase{"LetterAfterDigit", "2a"}, BadNumberCase{"Fraction", "1.5"},
                      BadNumberCase{"LeadingTab", "\t12"}, BadNumberCase{"AboveLargest", "2147483648"},
                      BadNumberCase{"BelowSmallest", "-2147483649"},
                      BadNumberCase{"TwentyDigits", "99999999999999999999"}, BadNumberCase{"TwoSigns", "+-1"},
                      BadNumberCase{"BlankAfterSign", "- 1"}, BadNumberCase{"DollarAlone", "$"},
                      BadNumberCase{"ZeroXAlone", "0x"}, BadNumberCase{"NineHexDigits", "$123456789"},
                      BadNumberCase{"HexAboveLargest", "$80000000"}, BadNumberCase{"HexAllOnes", "$FFFFFFFF"},
                      BadNumberCase{"MinusBeforeDollar", "-$1"}, BadNumberCase{"PlusBeforeDollar", "+$1"},
                      BadNumberCase{"NoHexDigit", "$1G"}, BadNumberCase{"BlankAfterDollar", "$ 1"},
                      BadNumberCase{"TurkishLetterFirst", "\xDD"
                                                          "12"},
                      BadNumberCase{"NulInside", std::string("1\0"
                                                             "2",
                                                             3)}),
    RowName());

TEST(CoreNumberToText, WritesDecimalWithoutLeadingZeros)
{
    EXPECT_EQ(NumberToText(0), "0");
    EXPECT_EQ(NumberToText(255), "255");
    // The LL suffix makes the constant a long long before the minus is applied, whatever the width
    // of int.
    EXPECT_EQ(NumberToText(-2147483648LL), "-2147483648");
}

// ---- string rules ---------------------------------------------------------

TEST(CoreStringRules, FirstOccurrence)
{
    // The sought text comes first. Positions count from 1, which leaves 0 free for "not found":
    // "|" in "a|b|c" is at 2.
    EXPECT_EQ(FirstOccurrence("|", "a|b|c"), 2);
    EXPECT_EQ(FirstOccurrence("|", "abc"), 0);
    // Nothing sought is nothing found, unlike std::string::find, which finds an empty text at the
    // start.
    EXPECT_EQ(FirstOccurrence("", "abc"), 0);
    EXPECT_EQ(FirstOccurrence("a", ""), 0);
    EXPECT_EQ(FirstOccurrence("abcd", "abc"), 0);
    EXPECT_EQ(FirstOccurrence("c", "abc"), 3);
    // Positions are counted in bytes, which equal letters here because the code page has one byte
    // for each.
    EXPECT_EQ(FirstOccurrence("\xFD", "a\xFD"), 2);
}

TEST(CoreStringRules, Substring)
{
    // The arguments are the text, a start counted from 1 and a length. Five bytes are asked for
    // from the third on, but only three are left, so the result is "b|c". A length of zero or less
    // gives an empty text.
    EXPECT_EQ(Substring("a|b|c", 3, 5), "b|c");
    EXPECT_EQ(Substring("abc", 1, -1), "");
    EXPECT_EQ(Substring("abc", 1, 0), "");
    // A start below 1 is taken as 1 and the length is not shortened for it: 0 with length 2 still
    // gives "ab".
    EXPECT_EQ(Substring("abc", 0, 2), "ab");
    EXPECT_EQ(Substring("abc", -5, 1), "a");
    EXPECT_EQ(Substring("abc", 4, 1), "");
    // Start plus length would overflow an int here, so the length has to be cut to the one byte
    // that is left.
    EXPECT_EQ(Substring("abc", 3, 2147483647), "c");
}

TEST(CoreStringRules, CaseMappingTouchesAsciiLettersOnly)
{
    // "İNCİR ÜZÜM" lowers to "İncİr ÜzÜm"; "ışık" rises to "ışıK".
    EXPECT_EQ(LowerAscii("\xDDNC\xDDR \xDCZ\xDCM"), "\xDDnc\xDDr \xDCz\xDCm");
    EXPECT_EQ(UpperAscii("\xFD\xFE\xFDk"), "\xFD\xFE\xFDK");
    EXPECT_EQ(LowerAscii("I@[`{Z"), "i@[`{z");
    EXPECT_EQ(UpperAscii("i@[`{z\xE7\xF0\xF6\xFC"), "I@[`{Z\xE7\xF0\xF6\xFC");
}

// ---- the error box --------------------------------------------------------

struct BoxCase {
    const char* name;
    std::string message;
    std::string text;
};

// The full stop depends on the last byte alone: it is added when that byte is above '.' in value,
// whatever the byte means.
class ErrorBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(ErrorBox, AddsFullStopAfterBytesAboveIt)
{
    EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().text);
}

// The rows sit around the full stop, 0x2E: the hyphen, 0x2D, gets none and the slash, 0x2F, does.
// A quote is 0x22, so the level error stays as it is. The byte \xFD has to be compared as
// unsigned, since as a signed char it would be negative and get no stop. An empty message has no
// last byte and stays empty.
INSTANTIATE_TEST_SUITE_P(
    Core, ErrorBox,
    ::testing::Values(
        BoxCase{"LetterLast", "File not found", "File not found."},
        BoxCase{"NumberMessage", "'2a' is not a valid integer value", "'2a' is not a valid integer value."},
        BoxCase{"QuoteLast", "Invalid level (2) for item \"B\"", "Invalid level (2) for item \"B\""},
        BoxCase{"Empty", "", ""}, BoxCase{"FullStopLast", "ends.", "ends."}, BoxCase{"HyphenLast", "ends-", "ends-"},
        BoxCase{"SlashLast", "ends/", "ends/."}, BoxCase{"DigitLast", "ends0", "ends0."},
        BoxCase{"TurkishLetterLast", "bulunamad\xFD", "bulunamad\xFD."}, // a Turkish letter sorts high
        BoxCase{"PathLast", "Cannot open file cgi-bin/indexler/Tre1", "Cannot open file cgi-bin/indexler/Tre1."}),
    RowName());

TEST(CoreApplicationTitle, FileNameCutAtDotAndLowered)
{
    // The folder is dropped, the name cut at its first dot, and all but the first letter lowered:
    // "VELMIRA.x.y" gives "Velmira".
    EXPECT_EQ(ApplicationTitle("READER.EXE"), "Reader");
    EXPECT_EQ(ApplicationTitle("/usr/local/bin/velmira"), "velmira");
    EXPECT_EQ(ApplicationTitle("build/bin/VELMIRA.x.y"), "Velmira");
    // The folder has to go before the cut, or the dot of "./" would leave nothing. The first
    // letter is kept as it is, so "mY" becomes "my" and not "My".
    EXPECT_EQ(ApplicationTitle("./mY.App"), "my");
    EXPECT_EQ(ApplicationTitle(""), "");
}

// ---- the program's own texts (Windows-1254) -------------------------------

TEST(CoreTexts, HeadersAndMessagesAreWindows1254)
{
    // The expected texts spell the Turkish letters as single bytes, so a header encoded as UTF-8
    // would not match.
    EXPECT_EQ(WordHeader("deniz"), "deniz KEL\xDDMES\xDD \xDDLE \xDDLG\xDDL\xDD AYETLER");
    EXPECT_EQ(SearchHeader("deniz"), "deniz KEL\xDDMES\xDDN\xDDN GE\xC7T\xDD\xD0\xDD AYETLER");
    EXPECT_EQ(CountText(0), "0 ayet");
    // The number is written without a thousands mark.
    EXPECT_EQ(CountText(1234), "1234 ayet");
    EXPECT_EQ(kSearchingText, "Aran\xFDyor");
    EXPECT_EQ(kTooShortMessage, "3 harften k\xFDsa kelime aratamazs\xFDn\xFDz!");
    EXPECT_EQ(kNotFoundMessage, "Arad\xFD\xF0\xFDn\xFDz kelime bulunamad\xFD!");
    EXPECT_EQ(kAppCaption, "Velmira");
    // Byte counts guard against a hex escape swallowing the next letter.
    EXPECT_EQ(kTooShortMessage.size(), 36u);
    EXPECT_EQ(kNotFoundMessage.size(), 29u);
    // With an empty word only the fixed part is left, including the blank in front of it: 1 + 8 +
    // 1 + 3 + 1 + 6 + 1 + 7 = 28 bytes.
    EXPECT_EQ(WordHeader("").size(), 28u);
    EXPECT_EQ(SearchHeader("").size(), 28u);
}

// Only the length of the topic is given; the test builds the topic from that many letters k.
struct TopicHeaderCase {
    const char* name;
    std::size_t length;
    std::string shown;
};

class TopicHeaders : public ::testing::TestWithParam<TopicHeaderCase> {};

TEST_P(TopicHeaders, CutAfterFortyCharacters)
{
    // Round brackets are needed: in braces the length and the letter would be read as a list of
    // two characters.
    const std::string topic = std::string(GetParam().length, 'k');
    EXPECT_EQ(TopicHeader(topic), GetParam().shown + " KONUSU \xDDLE \xDDLG\xDDL\xDD AYETLER");
}

// The limit lies between 40 and 41. A topic of 40 letters is shown whole, while one of 41 keeps
// its first 40 and gets two dots, which makes it 42 long and so longer than before.
INSTANTIATE_TEST_SUITE_P(Core, TopicHeaders,
                         ::testing::Values(TopicHeaderCase{"Empty", 0, ""},
                                           TopicHeaderCase{"ThirtyNineWhole", 39, std::string(39, 'k')},
                                           TopicHeaderCase{"FortyWhole", 40, std::string(40, 'k')},
                                           TopicHeaderCase{"FortyOneCut", 41, std::string(40, 'k') + ".."},
                                           TopicHeaderCase{"ThreeHundredCut", 300, std::string(40, 'k') + ".."}),
                         RowName());

// ---- quick search length (the two forms are tested with the search) ----

TEST(CoreSearchLength, ThreeCharactersAreEnough)
{
    // Fewer than three characters are too short, the empty text included.
    EXPECT_TRUE(SearchTooShort(""));
    EXPECT_TRUE(SearchTooShort("ab"));
    // Two Turkish letters are two bytes here and too short; in UTF-8 they would be four bytes and
    // pass a check on the size.
    EXPECT_TRUE(SearchTooShort("\xFD\xFE"));
    EXPECT_FALSE(SearchTooShort("abc"));
    // Blanks count as characters, so two of them and one letter are enough.
    EXPECT_FALSE(SearchTooShort("  a"));
}

// Turkish folding, byte by byte: each capital of the code page to its small
// letter, I to the dotless small i and the dotted capital to i.
struct FoldCase {
    const char* name;
    std::string text;
    std::string folded;
};

class TurkishFolding : public ::testing::TestWithParam<FoldCase> {};

TEST_P(TurkishFolding, FoldsEveryCapitalOfTheCodePage)
{
    EXPECT_EQ(TurkishFolded(GetParam().text), GetParam().folded);
}

// Most capitals above ASCII lie 0x20 below their small letter, as \xC7 and \xE7, but \xDD must
// become i and not \xFD, and \x8A goes to \x9A. The signs \xD7 and \xDF lie in or next to the
// capitals' range and must not move. The literal after the first \xDD is split because the B
// behind it is a hex digit and would join the escape.
INSTANTIATE_TEST_SUITE_P(Core, TurkishFolding,
                         ::testing::Values(FoldCase{"AsciiCapitals", "RAHMAN", "rahman"},
                                           FoldCase{"AsciiCapitalIIsDotless", "IRMAK", "\xFDrmak"},
                                           FoldCase{"DottedCapitalIIsSmallI",
                                                    "\xDD"
                                                    "BRAH\xDDM",
                                                    "ibrahim"},
                                           FoldCase{"TurkishCapitals", "\xC7\xD0\xD6\xDE\xDC", "\xE7\xF0\xF6\xFE\xFC"},
                                           FoldCase{"CircumflexCapitals", "\xC2\xCE\xDB", "\xE2\xEE\xFB"},
                                           FoldCase{"OtherLatinCapitals", "\x8A\x8C\x9F\xC9", "\x9A\x9C\xFF\xE9"},
                                           FoldCase{"SmallsStay", "\xE7\xF0\xF6\xFE\xFC\xFDi\xE2",
                                                    "\xE7\xF0\xF6\xFE\xFC\xFDi\xE2"},
                                           FoldCase{"MultiplicationSignAndSharpSStay", "\xD7\xDF", "\xD7\xDF"},
                                           FoldCase{"MarksAndDigitsStay", "(1/7) 'x'.", "(1/7) 'x'."}),
                         RowName());

// A word, the line it is sought in, and a name; whether it must be found follows from the suite
// that lists the row.
struct FinderCase {
    const char* name;
    std::string word;
    std::string line;
};

// Hits and misses have a fixture each, so the same row type serves both and the expected answer is
// not a field that could be set wrongly.
class FoldedFinderHits : public ::testing::TestWithParam<FinderCase> {};
class FoldedFinderMisses : public ::testing::TestWithParam<FinderCase> {};

TEST_P(FoldedFinderHits, FindsTheWordInAnyCase)
{
    // The finder is built from the word and then asked about a line. Either side may hold
    // capitals, so both have to be folded before they are compared.
    EXPECT_TRUE(FoldedFinder(GetParam().word).FoundIn(GetParam().line));
}

TEST_P(FoldedFinderMisses, DoesNotFindIt)
{
    EXPECT_FALSE(FoldedFinder(GetParam().word).FoundIn(GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(Core, FoldedFinderHits,
                         ::testing::Values(FinderCase{"Same", "deniz", "bir deniz"},
                                           FinderCase{"WholeLine", "deniz", "deniz"},
                                           FinderCase{"CapitalsInLine", "deniz", "DEN\xDDZ"},
                                           FinderCase{"CapitalsInWord", "DEN\xDDZ", "bir deniz"},
                                           FinderCase{"PhraseWithCapitals", "rahman ve rahim", "O Rahman ve Rahim'dir"},
                                           FinderCase{"AtTheLineEnd", "rahim", "ve Rahim"},
                                           FinderCase{"AfterAFalseStart", "yaya", "yayyaya"},
                                           FinderCase{"KeyByteCapitalAfterSmallMiss", "zaz", "za Zaz"},
                                           FinderCase{"DotlessFromAsciiCapital", "\xFDs\xFDk", "ISIK"}),
                         RowName());

// A word that is cut off by the end of the line must not match, nor may the comparison run past
// that end. "INSAN" folds to a dotless first letter and so does not hold "insan", and \xC2 folds
// to \xE2, not to a. An empty word is found nowhere, though std::string::find would find it in any
// line.
INSTANTIATE_TEST_SUITE_P(Core, FoldedFinderMisses,
                         ::testing::Values(FinderCase{"Absent", "deniz", "bir nehir"},
                                           FinderCase{"LineShorterThanWord", "deniz", "den"},
                                           FinderCase{"CutAtTheLineEnd", "deniz", "bir deni"},
                                           FinderCase{"DotlessIsNotDotted", "insan", "INSAN"},
                                           FinderCase{"DottedIsNotDotless", "\xFDrmak", "\xDDRMAK"},
                                           FinderCase{"CircumflexIsAnotherLetter", "alem", "\xC2LEM"},
                                           FinderCase{"EmptyWord", "", "bir deniz"}),
                         RowName());

} // namespace
} // namespace velmira::test
