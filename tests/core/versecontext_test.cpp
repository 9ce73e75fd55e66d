// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Following a text to its verse without a window: the quick search's reading
// of a typed place, the dictionary's "bkz." references and the reference a
// copied verse takes.

#include <gtest/gtest.h>

#include "core/versecontext.h"
#include "rowname.h"

namespace velmira::test {
namespace {

// Checks how text leads to a verse: a typed search read as a place, "bkz." references found in a
// dictionary line, and the reference text built for a verse. Typed places are resolved against a
// list of 114 names, built once on first use, in which only sura 2 (BAKARA) and sura 24 (NUR) have
// names of their own and the rest are SURE plus their number. The other functions take just a line
// or a name, so no data folder is needed.
const std::vector<std::string>& Names()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int n = 1; n <= 114; ++n)
            all.push_back(n == 2 ? "BAKARA" : n == 24 ? "NUR" : "SURE" + std::to_string(n));
        return all;
    }();
    return names;
}

struct SearchTextRow {
    const char* name;
    std::string text;
    bool place; // read as a place, not searched for
    // Left at 0 while place is true, it means the text is taken as a place but cannot be resolved,
    // so an error is expected instead of a reference.
    int sura = 0;
    int verse = 0;
};

class SearchTextReading : public ::testing::TestWithParam<SearchTextRow> {};

TEST_P(SearchTextReading, DigitsMakeAPlace)
{
    const SearchTextRow& row = GetParam();
    const auto place = PlaceInSearchText(row.text, Names());
    // Must stop the test on a mismatch, because the optional is dereferenced below.
    ASSERT_EQ(place.has_value(), row.place);
    if (!row.place)
        return;
    if (row.sura == 0) {
        EXPECT_TRUE(std::holds_alternative<VerseReferenceError>(*place));
        return;
    }
    ASSERT_TRUE(std::holds_alternative<VerseReference>(*place));
    EXPECT_EQ(std::get<VerseReference>(*place).sura, row.sura);
    EXPECT_EQ(std::get<VerseReference>(*place).firstVerse, row.verse);
}

// A digit decides: "nur" is searched for as a word, while "Nur 35" becomes 24/35. A sura number
// alone opens at verse 1, so "36" gives 36/1.
INSTANTIATE_TEST_SUITE_P(Core, SearchTextReading,
                         ::testing::Values(SearchTextRow{"Word", "rahmet", false},
                                           SearchTextRow{"NameAloneIsAWord", "nur", false},
                                           SearchTextRow{"NameInCapitalsIsAWordToo", "BAKARA", false},
                                           SearchTextRow{"NameAndVerse", "Nur 35", true, 24, 35},
                                           SearchTextRow{"SuraNumberAlone", "36", true, 36, 1},
                                           SearchTextRow{"BlankBetween", "2 255", true, 2, 255},
                                           SearchTextRow{"DigitInAWordIsAFaultyPlace", "rahmet2", true},
                                           SearchTextRow{"EmptyIsAWord", "", false}),
                         RowName());

struct SeeRow {
    const char* name;
    std::string line;
    // Each holds begin, exclusive end and verse. In "Kursu: taht (bkz. 2/255)" the reference
    // starts at byte 18 and is five bytes long, giving {18, 23}.
    std::vector<SeeReference> references;
};

class SeeReferencesOfAnEntry : public ::testing::TestWithParam<SeeRow> {};

TEST_P(SeeReferencesOfAnEntry, FoundWithTheirBytes)
{
    EXPECT_EQ(SeeReferences(GetParam().line), GetParam().references);
}

// A range is covered whole but leads to its first verse: "2/31-37" spans bytes 11 to 18 and gives
// 2/31. An entry that is skipped does not end the part, so 2/3 is still found after 115/1 or 2/0.
INSTANTIATE_TEST_SUITE_P(
    Core, SeeReferencesOfAnEntry,
    ::testing::Values(SeeRow{"One", "Kursu: taht (bkz. 2/255)", {{18, 23, {2, 255}}}},
                      SeeRow{"SeveralWithARange", "A: b (bkz. 2/31-37, 7/11)", {{11, 18, {2, 31}}, {20, 24, {7, 11}}}},
                      SeeRow{"NoParenthesisAfter", "A: b (bkz. 3/154", {{11, 16, {3, 154}}}},
                      SeeRow{"TwoParts", "A (bkz. 1/2) b (bkz. 114/6)", {{8, 11, {1, 2}}, {21, 26, {114, 6}}}},
                      SeeRow{"NumbersOutsideAreNoReferences", "A: 2/255 b", {}},
                      SeeRow{"SuraBeyond114Skipped", "A (bkz. 115/1, 2/3)", {{15, 18, {2, 3}}}},
                      SeeRow{"VerseZeroSkipped", "A (bkz. 2/0, 2/3)", {{13, 16, {2, 3}}}},
                      SeeRow{"ReversedRangeSkipped", "A (bkz. 2/7-5)", {}},
                      SeeRow{"PartInsideAPartIsReadOnce", "A (bkz. 2/3 (bkz. 4/5)", {{8, 11, {2, 3}}}},
                      SeeRow{"NotAPairSkipped", "A (bkz. Bakara 5, 2/x, 2/3)", {{23, 26, {2, 3}}}}),
    RowName());

// Here 2/255 covers bytes 8 to 12 and 1/2 starts at 15. Position 13, the exclusive end, still
// belongs to the first reference; 14, the blank after the comma, belongs to neither.
TEST(SeeReferenceAt, InsideOrRightAfterTheReference)
{
    const std::string line = "A (bkz. 2/255, 1/2)";
    EXPECT_EQ(SeeReferenceAt(line, 8)->verse, (VerseId{2, 255}));
    EXPECT_EQ(SeeReferenceAt(line, 13)->verse, (VerseId{2, 255})); // the caret after it
    EXPECT_EQ(SeeReferenceAt(line, 16)->verse, (VerseId{1, 2}));
    EXPECT_FALSE(SeeReferenceAt(line, 2).has_value());
    EXPECT_FALSE(SeeReferenceAt(line, 14).has_value());
}

// The number is cut off only when it equals the given verse and text stands before it, so "(5)"
// alone stays as it is.
TEST(SourceReference, AsTheReferenceLinesWriteIt)
{
    EXPECT_EQ(SourceReference("BAKARA", 255), "(BAKARA/255)");
    EXPECT_EQ(WithoutVerseNumber("metin (5)", 5), "metin");
    EXPECT_EQ(WithoutVerseNumber("metin (5)", 6), "metin (5)");
    EXPECT_EQ(WithoutVerseNumber("(5)", 5), "(5)");
}

} // namespace
} // namespace velmira::test
