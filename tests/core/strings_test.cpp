// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// String rules, numbers, the error box text and the program's own texts.

#include <gtest/gtest.h>

#include "core/failure.h"
#include "core/lookups.h"
#include "core/strings.h"

namespace velmira::test {
namespace {

// ---- numbers --------------------------------------------------------------

struct NumberCase {
    std::string text;
    int value;
};

class NumbersThatConvert : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumbersThatConvert, GiveTheirValue)
{
    EXPECT_EQ(NumberFromText(GetParam().text), GetParam().value);
}

// Accepted are leading blanks, one sign before decimal digits, leading zeros, and hexadecimal
// after $, x or 0x in either case: "$1F" is 1 * 16 + 15 = 31. Leading zeros do not count towards
// overflow. The smallest value is written as a subtraction because 2147483648 by itself does not
// fit an int.
INSTANTIATE_TEST_SUITE_P(Core, NumbersThatConvert,
                         ::testing::Values(NumberCase{"12", 12}, NumberCase{" 12", 12}, NumberCase{"   255", 255},
                                           NumberCase{"+7", 7}, NumberCase{"007", 7}, NumberCase{"-0", 0},
                                           NumberCase{"-15", -15}, NumberCase{"$1F", 31}, NumberCase{"x1f", 31},
                                           NumberCase{"X10", 16}, NumberCase{"0x1F", 31}, NumberCase{"0XfF", 255},
                                           NumberCase{" $A", 10}, NumberCase{"$7FFFFFFF", 2147483647},
                                           NumberCase{"$00000001", 1}, NumberCase{"2147483647", 2147483647},
                                           NumberCase{"-2147483648", -2147483647 - 1},
                                           NumberCase{"0000000000000000000042", 42}));

class NumbersThatFail : public ::testing::TestWithParam<std::string> {};

TEST_P(NumbersThatFail, QuoteTheWholeText)
{
    const std::string& text = GetParam();
    try {
        (void)NumberFromText(text);
        // Reached only if no exception was thrown, so a silent conversion fails the test.
        FAIL() << "converted: " << text;
    } catch (const Failure& failure) {
        // The text is quoted unchanged, with its blanks and even an embedded NUL.
        EXPECT_EQ(failure.message(), "'" + text + "' is not a valid integer value");
    }
}

// Blanks may lead but not follow, a tab is not a blank, and a sign cannot stand before a
// hexadecimal prefix. "$80000000" is 2147483648, one too many, and "$FFFFFFFF" does not wrap to
// -1. The split literals keep an escape from taking in the digits after it, and the length 3 keeps
// the text from ending at its NUL.
INSTANTIATE_TEST_SUITE_P(Core, NumbersThatFail,
                         ::testing::Values("", " ", "+", "-", "12 ", "2a", "1.5", "\t12", "2147483648", "-2147483649",
                                           "99999999999999999999", "+-1", "- 1", "$", "0x", "$123456789", "$80000000",
                                           "$FFFFFFFF", "-$1", "+$1", "$1G", "$ 1",
                                           "\xDD"
                                           "12",
                                           std::string("1\0"
                                                       "2",
                                                       3)));

TEST(CoreNumberToText, WritesDecimalWithoutLeadingZeros)
{
    EXPECT_EQ(NumberToText(0), "0");
    EXPECT_EQ(NumberToText(255), "255");
    // The smallest 32-bit value keeps its sign and all ten digits.
    EXPECT_EQ(NumberToText(-2147483648LL), "-2147483648");
}

// ---- string rules ---------------------------------------------------------

TEST(CoreStringRules, FirstOccurrence)
{
    // Positions count from 1, and 0 means not found. The bar at 2 is reported, not the later one
    // at 4.
    EXPECT_EQ(FirstOccurrence("|", "a|b|c"), 2);
    EXPECT_EQ(FirstOccurrence("|", "abc"), 0);
    // An empty pattern is not found, whereas std::string::find would report a match at the start.
    EXPECT_EQ(FirstOccurrence("", "abc"), 0);
    EXPECT_EQ(FirstOccurrence("a", ""), 0);
    EXPECT_EQ(FirstOccurrence("abcd", "abc"), 0);
    EXPECT_EQ(FirstOccurrence("c", "abc"), 3);
    EXPECT_EQ(FirstOccurrence("\xFD", "a\xFD"), 2);
}

TEST(CoreStringRules, Substring)
{
    // The arguments are a start counted from 1 and a length. Only three characters remain from
    // position 3, so asking for five gives those three.
    EXPECT_EQ(Substring("a|b|c", 3, 5), "b|c");
    EXPECT_EQ(Substring("abc", 1, -1), "");
    EXPECT_EQ(Substring("abc", 1, 0), "");
    // A start below 1 is moved to 1 without shortening the length: start 0 with length 2 gives
    // "ab", not "a".
    EXPECT_EQ(Substring("abc", 0, 2), "ab");
    EXPECT_EQ(Substring("abc", -5, 1), "a");
    EXPECT_EQ(Substring("abc", 4, 1), "");
    // Start plus length is more than an int can hold here, so the end must not be computed as a
    // plain int sum.
    EXPECT_EQ(Substring("abc", 3, 2147483647), "c");
}

TEST(CoreStringRules, CaseMappingTouchesAsciiLettersOnly)
{
    // "İNCİR ÜZÜM" lowers to "İncİr ÜzÜm"; "ışık" rises to "ışıK".
    EXPECT_EQ(LowerAscii("\xDDNC\xDDR \xDCZ\xDCM"), "\xDDnc\xDDr \xDCz\xDCm");
    EXPECT_EQ(UpperAscii("\xFD\xFE\xFDk"), "\xFD\xFE\xFDK");
    // The characters @, [, ` and { sit just outside the two ASCII letter ranges, so a bound that
    // is off by one would change them.
    EXPECT_EQ(LowerAscii("I@[`{Z"), "i@[`{z");
    EXPECT_EQ(UpperAscii("i@[`{z\xE7\xF0\xF6\xFC"), "I@[`{Z\xE7\xF0\xF6\xFC");
}

// ---- the error box --------------------------------------------------------

struct BoxCase {
    std::string message;
    std::string text;
};

class ErrorBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(ErrorBox, AddsFullStopAfterBytesAboveIt)
{
    EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().text);
}

// A full stop is added only if the last byte is greater than the full stop itself, 0x2E. The quote
// (0x22) and hyphen (0x2D) are below it and add nothing; the slash (0x2F) and the digit 0 (0x30)
// are above. Bytes must compare as unsigned: 0xFD as a signed char is -3 and would get no full
// stop. An empty message stays empty.
INSTANTIATE_TEST_SUITE_P(
    Core, ErrorBox,
    ::testing::Values(BoxCase{"File not found", "File not found."},
                      BoxCase{"'2a' is not a valid integer value", "'2a' is not a valid integer value."},
                      BoxCase{"Invalid level (2) for item \"B\"", "Invalid level (2) for item \"B\""}, BoxCase{"", ""},
                      BoxCase{"ends.", "ends."}, BoxCase{"ends-", "ends-"}, BoxCase{"ends/", "ends/."},
                      BoxCase{"ends0", "ends0."},
                      BoxCase{"bulunamad\xFD", "bulunamad\xFD."}, // a Turkish letter sorts high
                      BoxCase{"Cannot open file cgi-bin/indexler/Tre1", "Cannot open file cgi-bin/indexler/Tre1."}));

TEST(CoreApplicationTitle, FileNameCutAtDotAndLowered)
{
    // The first letter keeps its case and the rest is lowered, so "READER.EXE" gives "Reader" but
    // "mY.App" gives "my".
    EXPECT_EQ(ApplicationTitle("READER.EXE"), "Reader");
    EXPECT_EQ(ApplicationTitle("/usr/local/bin/velmira"), "velmira");
    // The cut is at the first dot of the file name, not the last, so both "x" and "y" go.
    EXPECT_EQ(ApplicationTitle("build/bin/VELMIRA.x.y"), "Velmira");
    // The folder is removed before the cut; otherwise the dot in "./" would leave nothing.
    EXPECT_EQ(ApplicationTitle("./mY.App"), "my");
    EXPECT_EQ(ApplicationTitle(""), "");
}

// ---- the program's own texts (Windows-1254) -------------------------------

TEST(CoreTexts, HeadersAndMessagesAreWindows1254)
{
    EXPECT_EQ(WordHeader("deniz"), "deniz KEL\xDDMES\xDD \xDDLE \xDDLG\xDDL\xDD AYETLER");
    EXPECT_EQ(SearchHeader("deniz"), "deniz KEL\xDDMES\xDDN\xDDN GE\xC7T\xDD\xD0\xDD AYETLER");
    EXPECT_EQ(CountText(0), "0 ayet");
    EXPECT_EQ(CountText(1234), "1234 ayet");
    EXPECT_EQ(kSearchingText, "Aran\xFDyor");
    EXPECT_EQ(kTooShortMessage, "3 harften k\xFDsa kelime aratamazs\xFDn\xFDz!");
    EXPECT_EQ(kNotFoundMessage, "Arad\xFD\xF0\xFDn\xFDz kelime bulunamad\xFD!");
    EXPECT_EQ(kAppCaption, "Velmira");
    // Byte counts guard against a hex escape swallowing the next letter.
    EXPECT_EQ(kTooShortMessage.size(), 36u);
    EXPECT_EQ(kNotFoundMessage.size(), 29u);
    // With an empty word, the 28 bytes are the fixed text including the blank that separates it
    // from the word.
    EXPECT_EQ(WordHeader("").size(), 28u);
    EXPECT_EQ(SearchHeader("").size(), 28u);
}

struct TopicHeaderCase {
    std::size_t length;
    // The part of the header that comes from the topic, including the two dots if it was cut.
    std::string shown;
};

class TopicHeaders : public ::testing::TestWithParam<TopicHeaderCase> {};

TEST_P(TopicHeaders, CutAfterFortyCharacters)
{
    // Parentheses give length copies of 'k'; braces would try to read the two values as a list of
    // characters.
    const std::string topic = std::string(GetParam().length, 'k');
    EXPECT_EQ(TopicHeader(topic), GetParam().shown + " KONUSU \xDDLE \xDDLG\xDDL\xDD AYETLER");
}

// Exactly 40 characters are shown whole. From 41 on, the first 40 are kept and two dots follow, so
// 41 and 300 give the same header, with 42 characters before the fixed text.
INSTANTIATE_TEST_SUITE_P(Core, TopicHeaders,
                         ::testing::Values(TopicHeaderCase{0, ""}, TopicHeaderCase{39, std::string(39, 'k')},
                                           TopicHeaderCase{40, std::string(40, 'k')},
                                           TopicHeaderCase{41, std::string(40, 'k') + ".."},
                                           TopicHeaderCase{300, std::string(40, 'k') + ".."}));

// ---- quick search length (the two forms are tested with the search) ----

TEST(CoreSearchLength, ThreeCharactersAreEnough)
{
    EXPECT_TRUE(SearchTooShort(""));
    EXPECT_TRUE(SearchTooShort("ab"));
    // Two Turkish letters are two bytes in Windows-1254, so they are too short just like "ab".
    EXPECT_TRUE(SearchTooShort("\xFD\xFE"));
    EXPECT_FALSE(SearchTooShort("abc"));
    // Blanks count towards the three characters, as the text is not trimmed first.
    EXPECT_FALSE(SearchTooShort("  a"));
}

} // namespace
} // namespace velmira::test
