// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The quick search's finder gives what FirstOccurrence gives for either form.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/formfinder.h"
#include "core/lookups.h"
#include "core/strings.h"
#include "rowname.h"

namespace velmira::test {
namespace {

// One row of the table. The same `found` is expected from the finder and from the pair of
// FirstOccurrence calls, so a mistaken row fails twice while a finder that strays fails once.
struct FindCase {
    const char* name;
    std::string lower; // the other form is CapitalisedForm(lower)
    // A literal is broken off after an escape when a hex digit follows: "\xF0d" in one piece would
    // be read as a single longer escape. The text with a NUL is built with its length, 5, because
    // the bytes after the NUL would otherwise be lost; what matches in it is the capitalised form,
    // A \x01 b.
    std::string text;
    bool found;
};

// Found by googletest through the namespace of FindCase, so it has to stay beside the struct.
// Without it a failing row would be printed as the raw bytes of the object.
void PrintTo(const FindCase& c, std::ostream* os)
{
    *os << c.name;
}

class FormFinding : public ::testing::TestWithParam<FindCase> {};

TEST_P(FormFinding, AsFirstOccurrenceOfEitherForm)
{
    const FindCase& c = GetParam();
    // Raises the first letter alone, which is why a word written in capitals throughout matches
    // neither form.
    const std::string capital = CapitalisedForm(c.lower);
    EXPECT_EQ(FormFinder(c.lower, capital).FoundIn(c.text), c.found);
    // Zero means not found, and a hit at the very start already counts as more than zero, as the
    // WholeText row needs. An empty form gives zero for both calls.
    EXPECT_EQ(FirstOccurrence(c.lower, c.text) > 0 || FirstOccurrence(capital, c.text) > 0, c.found);
}

// \xF0 is the small g with breve, \xFD the dotless small i.
INSTANTIATE_TEST_SUITE_P(Core, FormFinding,
                         ::testing::Values(FindCase{"LowerInside", "ya\xF0mur",
                                                    "bir ya\xF0mur ya\xF0"
                                                    "d\xFD",
                                                    true},
                                           FindCase{"CapitalAtStart", "ya\xF0mur",
                                                    "Ya\xF0mur ya\xF0"
                                                    "d\xFD",
                                                    true},
                                           FindCase{"WholeText", "ya\xF0mur", "ya\xF0mur", true},
                                           FindCase{"AtTheVeryEnd", "ya\xF0mur",
                                                    "ya\xF0"
                                                    "d\xFD ya\xF0mur",
                                                    true},
                                           FindCase{"CutAtTheEnd", "ya\xF0mur",
                                                    "ya\xF0"
                                                    "d\xFD ya\xF0mu",
                                                    false},
                                           FindCase{"KeyByteFirstInText", "ya\xF0mur", "\xF0mur ya\xF0", false},
                                           FindCase{"OtherFirstByte", "ya\xF0mur", "Ka\xF0mur ka\xF0mur", false},
                                           FindCase{"AllCapitalsAreAnotherWord", "ya\xF0mur", "YA\xD0MUR", false},
                                           FindCase{"AfterAFalseStart", "ya\xF0mur", "ya\xF0ya\xF0mur", true},
                                           FindCase{"TextShorterThanForm", "rahmet", "rahme", false},
                                           FindCase{"EmptyText", "rahmet", "", false},
                                           FindCase{"EmptyFormIsNeverFound", "", "rahmet", false},
                                           FindCase{"OneByteForm", "r", "Rahmet", true},
                                           FindCase{"OneByteFormMissing", "q", "Rahmet", false},
                                           FindCase{"TurkishFirstLetterSmall",
                                                    "\xFE"
                                                    "ey",
                                                    "bir \xFE"
                                                    "ey",
                                                    true},
                                           FindCase{"TurkishFirstLetterCapital",
                                                    "\xFE"
                                                    "ey",
                                                    "bir \xDE"
                                                    "ey",
                                                    true},
                                           FindCase{"TurkishCapitalInsideIsAnotherLetter",
                                                    "\xFE"
                                                    "ey",
                                                    "bir \xFE"
                                                    "EY",
                                                    false},
                                           FindCase{"NulAndControlBytes",
                                                    "a\x01"
                                                    "b",
                                                    std::string("x\0A\x01"
                                                                "b",
                                                                5),
                                                    true},
                                           FindCase{"BlankInTheForm", "ve ", "neve", false}),
                         RowName());

// Every text of up to seven bytes over a small alphabet that holds the forms'
// bytes: the finder agrees with FirstOccurrence on each.
TEST(FormFinderAgainstFirstOccurrence, EveryShortText)
{
    // Y is there for the capitalised forms of the words in y. The capitals of a and \xF0 are not,
    // so for "a\xF0" and "\xF0\xF0m" just the lower form can turn up.
    const std::string alphabet = "yYa\xF0m";
    // "yaya" and "\xF0\xF0m" repeat their own bytes, so a failed attempt can overlap the real hit,
    // as in "yayYaya" or "\xF0\xF0\xF0m".
    for (const std::string lower : {"ya\xF0", "yaya", "a\xF0", "ym", "\xF0\xF0m"}) {
        const std::string capital = CapitalisedForm(lower);
        // Built once per form and used for each of its texts, so anything FoundIn carried over
        // from one text to the next would show as a mismatch.
        const FormFinder finder(lower, capital);
        std::string text;
        // Lengths 0 to 7 over five bytes make 1 + 5 + 25 + ... + 78125 = 97656 texts per form.
        // Seven leaves three bytes around the longest form.
        for (std::size_t length = 0; length <= 7; ++length) {
            // Becomes 5 to the power of length; for length 0 it stays 1, so the empty text is
            // tested once.
            std::size_t count = 1;
            for (std::size_t i = 0; i < length; ++i)
                count *= alphabet.size();
            for (std::size_t n = 0; n < count; ++n) {
                text.clear();
                // Writes n in base five, lowest digit first: n = 7 with length 3 gives digits 2,
                // 1, 0 and the text "aYy". The loop ends on i, not on rest, so that high zeros are
                // written too and no two n give the same text.
                for (std::size_t i = 0, rest = n; i < length; ++i, rest /= alphabet.size())
                    text += alphabet[rest % alphabet.size()];
                const bool expected = FirstOccurrence(lower, text) > 0 || FirstOccurrence(capital, text) > 0;
                // ASSERT ends the test at the first mismatch; EXPECT could print many thousands.
                ASSERT_EQ(finder.FoundIn(text), expected) << "form " << lower << ", text " << text;
            }
        }
    }
}

TEST(FormFinderKey, RarestSharedByteIsLookedForFirst)
{
    // KeyByte is an index into the forms. Index 0 is out because y and Y differ there.
    EXPECT_EQ(FormFinder("ya\xF0mur", "Ya\xF0mur").KeyByte(), 2u); // the g with breve
    EXPECT_EQ(FormFinder("rahmet", "Rahmet").KeyByte(), 2u);       // h
    // With a and A different, index 1 is the one position left.
    EXPECT_EQ(FormFinder("ab", "Ab").KeyByte(), 1u);
    EXPECT_EQ(FormFinder("a", "A").KeyByte(), 0u); // nothing shared: each form whole
    EXPECT_EQ(FormFinder("abc", "xyz").KeyByte(), 0u);
    // b and c agree at 1 and 2, yet forms of unequal length get no key.
    EXPECT_EQ(FormFinder("abc", "Abcd").KeyByte(), 0u);
}

} // namespace
} // namespace velmira::test
