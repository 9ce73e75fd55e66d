// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The code page table against the toolkit's own Windows-1254 converter (ICU):
// every byte one way, every code point the other. The seven bytes the code page
// leaves undefined are the table's own choice, their value as a code point,
// whatever the converter makes of them.

#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <optional>

#include "core/codepage1254.h"

namespace velmira {
namespace {

constexpr const char* kCodecName = "windows-1254";
constexpr std::array<char32_t, 7> kUndefinedBytes = {0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E};

bool IsUndefined(char32_t value)
{
    return std::find(kUndefinedBytes.begin(), kUndefinedBytes.end(), value) != kUndefinedBytes.end();
}

// The converter's byte for a character: only an exact round trip counts, not
// the look-alike it may put in for a character the code page lacks.
std::optional<char> ConverterByteOf(char32_t codePoint)
{
    // A fresh encoder each time: its error flag does not clear on resetState().
    QStringEncoder encoder(kCodecName, QStringConverter::Flag::Stateless);
    const QString text = QString::fromUcs4(&codePoint, 1);
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError() || bytes.size() != 1)
        return std::nullopt;
    QStringDecoder decoder(kCodecName, QStringConverter::Flag::Stateless);
    if (decoder.decode(bytes) != text)
        return std::nullopt;
    return bytes[0];
}

TEST(CodePage1254, EveryByteAsTheConverterDecodesIt)
{
    QStringDecoder decoder(kCodecName, QStringConverter::Flag::Stateless);
    ASSERT_TRUE(decoder.isValid()) << "the toolkit has no " << kCodecName << " converter";
    for (unsigned b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        if (IsUndefined(b)) {
            EXPECT_EQ(CodePointOfByte(byte), b) << "byte 0x" << std::hex << b;
            continue;
        }
        const char data = static_cast<char>(b);
        const QString text = decoder.decode(QByteArrayView(&data, 1));
        ASSERT_EQ(text.size(), 1) << "byte 0x" << std::hex << b;
        EXPECT_EQ(CodePointOfByte(byte), text[0].unicode()) << "byte 0x" << std::hex << b;
    }
}

TEST(CodePage1254, EveryCodePointAsTheConverterEncodesIt)
{
    ASSERT_TRUE(QStringEncoder(kCodecName).isValid()) << "the toolkit has no " << kCodecName << " converter";
    for (char32_t c = 0; c <= 0x10FFFF; c += c < 0x10000 ? 1 : 0x101) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::optional<char> expected = IsUndefined(c) ? static_cast<char>(c) : ConverterByteOf(c);
        ASSERT_EQ(ByteOfCodePoint(c), expected) << "U+" << std::hex << static_cast<unsigned>(c);
    }
}

} // namespace
} // namespace velmira
