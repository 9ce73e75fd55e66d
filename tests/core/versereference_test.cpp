// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Verse references as written on a command line, against sura names as the
// data gives them (Windows-1254, capitals, circumflexes).

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/versereference.h"
#include "rowname.h"

namespace velmira::test {
namespace {

// FÂTİHA, BAKARA, ÂL-İ İMRÂN, NİSÂ, then a name that ends in a number.
const std::vector<std::string> kNames = {"F\xC2T\xDDHA", "BAKARA", "\xC2L-\xDD \xDDMR\xC2N", "N\xDDS\xC2", "SURE 5"};

// Checks the parsing of written references against a list of five sura names. ParseVerseReference
// needs a sura and a verse, while ParsePlace also takes a sura alone. Both return a variant of
// reference or error, so each test first asserts which of the two it holds and then compares the
// content. Errors are compared by their exact message, so a change of wording has to be made in
// these rows too.
struct ReferenceRow {
    const char* name;
    std::string text;
    // Sura, first verse, last verse; a single verse repeats itself, so 2/255 is {2, 255, 255}.
    VerseReference expected;
};

// GoogleTest finds this by the row's type and shows the row's name in its output instead of a dump
// of the struct.
void PrintTo(const ReferenceRow& row, std::ostream* os)
{
    *os << row.name;
}

class ReferencesThatParse : public testing::TestWithParam<ReferenceRow> {};

TEST_P(ReferencesThatParse, GiveSuraAndVerses)
{
    const auto parsed = ParseVerseReference(GetParam().text, kNames);
    // The streamed part is evaluated only when the assertion fails, and by then the variant holds
    // the error, so std::get does not throw.
    ASSERT_TRUE(std::holds_alternative<VerseReference>(parsed)) << std::get<VerseReferenceError>(parsed).message;
    EXPECT_EQ(std::get<VerseReference>(parsed), GetParam().expected);
}

// In "sure 5 2" the last number is the verse and the rest must be the name, so it gives 5/2 and
// not verse 5 of something called "sure". Names match without regard to case or circumflexes:
// "Fatiha" finds the first name although that is stored with both a circumflex and a dotted
// capital.
INSTANTIATE_TEST_SUITE_P(Core, ReferencesThatParse,
                         testing::Values(ReferenceRow{"Slash", "2/255", {2, 255, 255}},
                                         ReferenceRow{"Colon", "2:255", {2, 255, 255}},
                                         ReferenceRow{"Range", "2/5-7", {2, 5, 7}},
                                         ReferenceRow{"RangeOfOne", "2/5-5", {2, 5, 5}},
                                         ReferenceRow{"NumberThenBlank", "4 3", {4, 3, 3}},
                                         ReferenceRow{"BlanksAround", "  2 / 255 ", {2, 255, 255}},
                                         ReferenceRow{"LeadingZeros", "02/007", {2, 7, 7}},
                                         ReferenceRow{"NameInOtherCase", "Bakara 255", {2, 255, 255}},
                                         ReferenceRow{"NameWithSlash", "bakara/5-7", {2, 5, 7}},
                                         ReferenceRow{"NameWithoutCircumflexes", "Fatiha 1", {1, 1, 1}},
                                         ReferenceRow{"NameWithCircumflexes", "F\xE2tiha:7", {1, 7, 7}},
                                         ReferenceRow{"DottedCapitalIsSmallI", "N\xDDSA 3", {4, 3, 3}},
                                         ReferenceRow{"NameWithBlanks", "Al-i \xDDmran 5", {3, 5, 5}},
                                         ReferenceRow{"NameEndingInNumber", "sure 5 2", {5, 2, 2}}),
                         RowName());

struct ErrorRow {
    const char* name;
    std::string text;
    std::string message;
};

void PrintTo(const ErrorRow& row, std::ostream* os)
{
    *os << row.name;
}

class ReferencesThatFail : public testing::TestWithParam<ErrorRow> {};

TEST_P(ReferencesThatFail, SayWhatIsWrong)
{
    const auto parsed = ParseVerseReference(GetParam().text, kNames);
    ASSERT_TRUE(std::holds_alternative<VerseReferenceError>(parsed));
    EXPECT_EQ(std::get<VerseReferenceError>(parsed).message, GetParam().message);
}

// Shared ending of the messages for text of the wrong shape; the rows put the input in quotes
// before it, exactly as typed.
const std::string kHow = " is not a verse reference; write it as 2/255, 2:255, 2/5-7 or Bakara 255";

INSTANTIATE_TEST_SUITE_P(
    Core, ReferencesThatFail,
    testing::Values(ErrorRow{"Empty", "  ", "the verse reference is empty"}, ErrorRow{"SuraOnly", "2", "'2'" + kHow},
                    ErrorRow{"NoVerse", "2/", "'2/'" + kHow}, ErrorRow{"NoSura", "/5", "'/5'" + kHow},
                    ErrorRow{"VerseNotANumber", "2/x", "'2/x'" + kHow},
                    ErrorRow{"SignedVerse", "2/+5", "'2/+5'" + kHow}, ErrorRow{"OpenRange", "2/5-", "'2/5-'" + kHow},
                    ErrorRow{"TwoDashes", "2/5-6-7", "'2/5-6-7'" + kHow},
                    ErrorRow{"VerseZero", "2/0", "verses are numbered from 1 to 99999, not '0'"},
                    ErrorRow{"VerseTooLarge", "2/999999999999",
                             "verses are numbered from 1 to 99999, not '999999999999'"},
                    ErrorRow{"Backwards", "2/7-5", "the verses '7-5' end before they begin"},
                    ErrorRow{"SuraZero", "0/1", "there is no sura 0; the suras are numbered 1 to 5"},
                    ErrorRow{"SuraBeyondNames", "6/1", "there is no sura 6; the suras are numbered 1 to 5"},
                    ErrorRow{"UnknownName", "Bakra 5", "no sura is named 'Bakra'"},
                    ErrorRow{"DotlessIIsNotI", "FATIHA 1", "no sura is named 'FATIHA'"}),
    RowName());

// A place is a reference, or a sura alone for its first verse; what is
// neither keeps the reference's own error.
struct PlaceRow {
    const char* name;
    std::string text;
    // The alternative held here also tells the test which outcome to expect.
    std::variant<VerseReference, VerseReferenceError> expected;
};

void PrintTo(const PlaceRow& row, std::ostream* os)
{
    *os << row.name;
}

class Places : public testing::TestWithParam<PlaceRow> {};

TEST_P(Places, OpenAtTheirVerse)
{
    const auto parsed = ParsePlace(GetParam().text, kNames);
    // Null when the row expects an error, which leads to the other branch.
    if (const auto* expected = std::get_if<VerseReference>(&GetParam().expected)) {
        ASSERT_TRUE(std::holds_alternative<VerseReference>(parsed)) << std::get<VerseReferenceError>(parsed).message;
        EXPECT_EQ(std::get<VerseReference>(parsed), *expected);
    } else {
        ASSERT_TRUE(std::holds_alternative<VerseReferenceError>(parsed));
        EXPECT_EQ(std::get<VerseReferenceError>(parsed).message,
                  std::get<VerseReferenceError>(GetParam().expected).message);
    }
}

// Gives the row an error instead of a bare string, so that the variant takes its error
// alternative.
VerseReferenceError Said(const std::string& message)
{
    return {message};
}

// The whole text may be a name: "sure 5" is the fifth sura at verse 1, not verse 5, and "sure 5 2"
// is its verse 2. A lone "2", refused as a reference, opens 2/1 here. "Bakra" without a number
// gets the message about the unknown name, not the advice on how to write a reference, and "2/x"
// does not fall back to sura 2.
INSTANTIATE_TEST_SUITE_P(Core, Places,
                         testing::Values(PlaceRow{"AReferenceIsItself", "2/255", VerseReference{2, 255, 255}},
                                         PlaceRow{"SuraNumberAlone", "2", VerseReference{2, 1, 1}},
                                         PlaceRow{"SuraNameAlone", "bakara", VerseReference{2, 1, 1}},
                                         PlaceRow{"SuraNameWithBlanksAlone", "Al-i \xDDmran", VerseReference{3, 1, 1}},
                                         PlaceRow{"NameEndingInNumberAlone", "sure 5", VerseReference{5, 1, 1}},
                                         PlaceRow{"NameEndingInNumberWithVerse", "sure 5 2", VerseReference{5, 2, 2}},
                                         PlaceRow{"UnknownNameAlone", "Bakra", Said("no sura is named 'Bakra'")},
                                         PlaceRow{"UnknownNameWithVerse", "Bakra 5", Said("no sura is named 'Bakra'")},
                                         PlaceRow{"SuraNumberBeyondTheNames", "6",
                                                  Said("there is no sura 6; the suras are numbered 1 to 5")},
                                         PlaceRow{"BrokenReferenceStaysBroken", "2/x", Said("'2/x'" + kHow)},
                                         PlaceRow{"EmptyStaysEmpty", " ", Said("the verse reference is empty")}),
                         RowName());

} // namespace
} // namespace velmira::test
