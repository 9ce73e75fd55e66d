// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows-1254 <-> Unicode conversion at the display boundary.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/textcodec.h"
#include "rowname.h"

namespace velmira {
namespace {

// Runs two pairs of converters over the same text: DataToUtf8 and Utf8ToData on byte strings,
// FromData and ToData on QString. Table rows feed the parameterized tests for letters, undefined
// bytes and characters without a Windows-1254 byte, and plain tests cover the full byte range,
// malformed UTF-8 and a conversion after a failed one. Conversions towards Windows-1254 return an
// optional, so refused input must compare equal to std::nullopt, not come back shortened or with
// substitutes.
struct LetterRow {
    const char* name;
    std::string data; // Windows-1254
    const char* utf8;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// LetterRow.
void PrintTo(const LetterRow& row, std::ostream* os)
{
    *os << row.name;
}

class LetterTest : public testing::TestWithParam<LetterRow> {};

TEST_P(LetterTest, ConvertsBothWays)
{
    const LetterRow& row = GetParam();
    EXPECT_EQ(DataToUtf8(row.data), row.utf8);
    // An empty optional never equals a string, so the EmptyText row also demands a present, empty
    // result and not std::nullopt.
    EXPECT_EQ(Utf8ToData(row.utf8), row.data);
    EXPECT_EQ(FromData(row.data), QString::fromUtf8(row.utf8));
    EXPECT_EQ(ToData(QString::fromUtf8(row.utf8)), row.data);
}

// A hex escape takes in every hex digit after it, so D, E and F behind \xC7 are written
// \x44\x45\x46; "\xC7DEF" would be read as one oversized escape. G needs no escape, since it is
// not a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Turkish, LetterTest,
    testing::Values(LetterRow{"CapitalCCedilla", "\xC7", "Ç"}, LetterRow{"SmallCCedilla", "\xE7", "ç"},
                    LetterRow{"CapitalGBreve", "\xD0", "Ğ"}, LetterRow{"SmallGBreve", "\xF0", "ğ"},
                    LetterRow{"CapitalDottedI", "\xDD", "İ"}, LetterRow{"SmallDotlessI", "\xFD", "ı"},
                    LetterRow{"CapitalODiaeresis", "\xD6", "Ö"}, LetterRow{"SmallODiaeresis", "\xF6", "ö"},
                    LetterRow{"CapitalSCedilla", "\xDE", "Ş"}, LetterRow{"SmallSCedilla", "\xFE", "ş"},
                    LetterRow{"CapitalUDiaeresis", "\xDC", "Ü"}, LetterRow{"SmallUDiaeresis", "\xFC", "ü"},
                    LetterRow{"CapitalACircumflex", "\xC2", "Â"}, LetterRow{"SmallACircumflex", "\xE2", "â"},
                    LetterRow{"CapitalDotlessI", "I", "I"}, LetterRow{"SmallDottedI", "i", "i"},
                    LetterRow{"CapitalICircumflex", "\xCE", "Î"}, LetterRow{"SmallICircumflex", "\xEE", "î"},
                    LetterRow{"CapitalUCircumflex", "\xDB", "Û"}, LetterRow{"SmallUCircumflex", "\xFB", "û"},
                    LetterRow{"Alphabet", "ABC\xC7\x44\x45\x46G\xD0HI\xDDJKLMNO\xD6PRS\xDETU\xDCVYZ",
                              "ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ"},
                    LetterRow{"SmallAlphabet", "abc\xE7\x64\x65\x66g\xF0h\xFDijklmno\xF6prs\xFEtu\xFCvyz",
                              "abcçdefgğhıijklmnoöprsştuüvyz"},
                    LetterRow{"Euro", "\x80", "€"}, LetterRow{"PlainAscii", "Kehf 18/10", "Kehf 18/10"},
                    LetterRow{"EmptyText", "", ""},
                    LetterRow{"Header", "KEL\xDDMES\xDD \xDDLE \xDDLG\xDDL\xDD AYETLER", "KELİMESİ İLE İLGİLİ AYETLER"},
                    LetterRow{"Searching", "Aran\xFDyor", "Aranıyor"},
                    LetterRow{"TooShort", "3 harften k\xFDsa kelime aratamazs\xFDn\xFDz!",
                              "3 harften kısa kelime aratamazsınız!"}),
    test::RowName());

// The seven bytes Windows-1254 leaves undefined keep their value as a code point.
class UndefinedByteTest : public testing::TestWithParam<unsigned> {};

TEST_P(UndefinedByteTest, MapsToSameCodePointAndBack)
{
    const std::string data = std::string("a") + static_cast<char>(GetParam()) + "\xE7";
    const QString text = FromData(data);
    // Must be an ASSERT, because text[1] is read next. Three bytes have to give three UTF-16
    // units.
    ASSERT_EQ(text.size(), 3);
    EXPECT_EQ(text[1].unicode(), GetParam());
    EXPECT_EQ(ToData(text), data);
    EXPECT_EQ(Utf8ToData(DataToUtf8(data)), data);
}

INSTANTIATE_TEST_SUITE_P(Undefined, UndefinedByteTest, testing::Values(0x81u, 0x8Du, 0x8Eu, 0x8Fu, 0x90u, 0x9Du, 0x9Eu),
                         [](const testing::TestParamInfo<unsigned>& info) {
                             // Yields names such as Byte8D for 0x8D; test names must be unique and
                             // alphanumeric.
                             return "Byte" + QString::number(info.param, 16).toUpper().toStdString();
                         });

TEST(TextCodec, EveryByteRoundTrips)
{
    std::string all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop. Byte 0 comes first, so a converter that stopped at a terminator would return nothing.
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const QString text = FromData(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(ToData(text), all);
    EXPECT_EQ(Utf8ToData(DataToUtf8(all)), all);
}

struct UnrepresentableRow {
    const char* name;
    const char* utf8;
};

void PrintTo(const UnrepresentableRow& row, std::ostream* os)
{
    *os << row.name;
}

class UnrepresentableTest : public testing::TestWithParam<UnrepresentableRow> {};

TEST_P(UnrepresentableTest, GivesNothing)
{
    EXPECT_EQ(Utf8ToData(GetParam().utf8), std::nullopt);
    // The emoji reaches ToData as the surrogate pair D83D DE00, two units that must both be
    // refused.
    EXPECT_EQ(ToData(QString::fromUtf8(GetParam().utf8)), std::nullopt);
}

// U+0080 is refused because byte 0x80 is the euro sign, while U+0081 converts since byte 0x81 is
// undefined.
INSTANTIATE_TEST_SUITE_P(Unrepresentable, UnrepresentableTest,
                         testing::Values(UnrepresentableRow{"ABar", "\xC4\x80"},               // Ā
                                         UnrepresentableRow{"HanCharacter", "x\xE4\xB8\x80y"}, // 一
                                         UnrepresentableRow{"Emoji", "a\xF0\x9F\x98\x80"
                                                                     "b"},
                                         UnrepresentableRow{"FullwidthA", "\xEF\xBC\xA1"}, // no look-alike
                                         UnrepresentableRow{"MinusSign", "\xE2\x88\x92"},
                                         UnrepresentableRow{"C1ControlNot1254", "\xC2\x80"}), // U+0080
                         test::RowName());

TEST(TextCodec, MalformedUtf8GivesNothing)
{
    // 0xFF never occurs in UTF-8, and the valid "ab" before it must not be returned alone.
    EXPECT_EQ(Utf8ToData("ab\xFF"), std::nullopt);
    EXPECT_EQ(Utf8ToData("\xC3"), std::nullopt); // cut short at the end
    // 0xC3 needs a continuation byte from 0x80 to 0xBF, and "(" is 0x28.
    EXPECT_EQ(Utf8ToData("\xC3(x"), std::nullopt);
}

TEST(TextCodec, FailureLeavesLaterConversionsSound)
{
    EXPECT_EQ(Utf8ToData("\xC4\x80"), std::nullopt);
    // Would fail if an error state from the refused call above carried over into this one.
    EXPECT_EQ(Utf8ToData("ş"), std::string("\xFE"));
}

} // namespace
} // namespace velmira
