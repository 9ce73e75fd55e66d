// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The query tool's own UTF-8 over the code page table converts exactly as
// textcodec does through the toolkit's UTF-8.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "codepage.h"
#include "platform/textcodec.h"
#include "rowname.h"

namespace velmira {
namespace {

// The tests give the same input to two sets of converters and ask for equal results: single bytes
// and longer texts towards UTF-8, then code points and malformed sequences back from it. Utf8()
// builds the code point input by hand, so that it depends on neither side. It picks the length by
// range, U+00FD giving C3 BD, and does not refuse surrogates, so its caller must skip them.
std::string Utf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

TEST(CodePage, EveryByteAsTextcodecShowsIt)
{
    for (int b = 0; b < 256; ++b) {
        // Built by count, so byte 0 stays a text of one character.
        const std::string data(1, static_cast<char>(b));
        std::string utf8;
        AppendDataAsUtf8(utf8, data);
        EXPECT_EQ(utf8, DataToUtf8(data)) << "byte " << b;
        EXPECT_EQ(DataFromUtf8(utf8), data) << "byte " << b;
    }
}

// Texts of every length up to 40 with one high byte at each place, or with
// high bytes in a run: the word-at-a-time conversion agrees with the converter
// and writes no byte past its room.
TEST(CodePage, MixedTextsAsTextcodecShowsThem)
{
    std::vector<std::string> texts;
    for (std::size_t length = 0; length <= 40; ++length) {
        std::string ascii;
        for (std::size_t i = 0; i < length; ++i)
            ascii += static_cast<char>('a' + i % 26);
        texts.push_back(ascii);
        for (std::size_t at = 0; at < length; ++at) {
            std::string one = ascii;
            // The sum varies the byte with place and length but keeps it within 0x80 to 0xFF:
            // place 3 in a text of 5 gives 116, hence 0xF4.
            one[at] = static_cast<char>(0x80 + (at * 37 + length) % 128); // 0x80 and 0x9F take 3 bytes
            texts.push_back(one);
        }
        texts.push_back(std::string(length, '\xFD'));
        // Each 0x80 becomes the three bytes of the euro sign, so this run needs the most room for
        // its length.
        texts.push_back(std::string(length, '\x80'));
    }
    for (const std::string& data : texts) {
        const std::string expected = DataToUtf8(data);
        // The eight marks past the room show an overrun. Bytes between the returned end and the
        // room's limit are not compared, so the writer may use them as scratch space.
        std::string out(Utf8Room(data.size()) + 8, '#');
        char* end = WriteDataAsUtf8(out.data(), data);
        ASSERT_EQ(std::string(out.data(), end), expected) << testing::PrintToString(data);
        ASSERT_EQ(out.substr(Utf8Room(data.size())), "########") << testing::PrintToString(data);
        // The "x" shows that appending keeps what the string held; eight copies stretch the texts
        // to as much as 320 bytes.
        std::string appended = "x";
        AppendDataAsUtf8(appended, data + data + data + data + data + data + data + data);
        ASSERT_EQ(appended, "x" + DataToUtf8(data + data + data + data + data + data + data + data));
    }
}

TEST(CodePage, EveryCodePointAsTextcodecTakesIt)
{
    // Every code point up to U+10000, then each 257th; the odd step changes the low byte too, as
    // in 0x10000, 0x10101, 0x10202.
    for (char32_t c = 0; c <= 0x10FFFF; c += c < 0x10000 ? 1 : 0x101) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::string utf8 = Utf8(c);
        // Two refusals count as agreement, which covers the characters the code page lacks.
        ASSERT_EQ(DataFromUtf8(utf8), Utf8ToData(utf8)) << "U+" << std::hex << static_cast<unsigned>(c);
    }
}

struct MalformedRow {
    const char* name;
    std::string utf8;
};

void PrintTo(const MalformedRow& row, std::ostream* os)
{
    *os << row.name;
}

class MalformedTest : public testing::TestWithParam<MalformedRow> {};

// Each side is held to nullopt by itself, as a comparison of the two would also pass if both
// returned the same text.
TEST_P(MalformedTest, RefusedLikeTextcodec)
{
    EXPECT_EQ(DataFromUtf8(GetParam().utf8), std::nullopt);
    EXPECT_EQ(Utf8ToData(GetParam().utf8), std::nullopt);
}

// The overlong rows spell "/" in two and three bytes, and AboveUnicode is U+110000, one past the
// last code point. The byte order mark is well-formed but must be refused, not dropped; its
// literal is split because "abc" would otherwise be read as more hex digits.
INSTANTIATE_TEST_SUITE_P(Malformed, MalformedTest,
                         testing::Values(MalformedRow{"StrayContinuation", "a\x80"}, MalformedRow{"CutShort", "\xC3"},
                                         MalformedRow{"BadContinuation", "\xC3("}, MalformedRow{"Overlong", "\xC0\xAF"},
                                         MalformedRow{"OverlongThreeBytes", "\xE0\x80\xAF"},
                                         MalformedRow{"Surrogate", "\xED\xA0\x80"},
                                         MalformedRow{"AboveUnicode", "\xF4\x90\x80\x80"},
                                         MalformedRow{"ByteFF", "\xFF"},
                                         MalformedRow{"ByteOrderMark", "\xEF\xBB\xBF"
                                                                       "abc"}),
                         test::RowName());

} // namespace
} // namespace velmira
