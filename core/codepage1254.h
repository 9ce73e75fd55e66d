// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Windows-1254, the code page of the data files and of the program's own bytes:
// one character per byte, every one in the Basic Multilingual Plane, so one
// UTF-16 unit each. The seven bytes the code page leaves undefined (0x81, 0x8D,
// 0x8E, 0x8F, 0x90, 0x9D, 0x9E) stand for the code point of the same value, so
// every byte sequence has a text that gives the same bytes back.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace velmira {

namespace codepage1254 {

// 0x80 to 0x9F, where the code page has its own punctuation and letters.
inline constexpr std::array<char16_t, 32> kFromByte80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178, // 0x98
};

constexpr std::array<char16_t, 256> MakeCodePoints()
{
    // ASCII below 0x80, and from 0xA0 on Latin-1 but for the six Turkish
    // letters Ğ İ Ş ğ ı ş.
    std::array<char16_t, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b)
        table[b] = static_cast<char16_t>(b);
    for (std::size_t b = 0; b < kFromByte80.size(); ++b)
        table[0x80 + b] = kFromByte80[b];
    table[0xD0] = 0x011E;
    table[0xDD] = 0x0130;
    table[0xDE] = 0x015E;
    table[0xF0] = 0x011F;
    table[0xFD] = 0x0131;
    table[0xFE] = 0x015F;
    return table;
}

inline constexpr std::array<char16_t, 256> kCodePoints = MakeCodePoints();

struct ByteOf {
    char16_t codePoint;
    unsigned char byte;
};

// The bytes from 0x80 on, ordered by their code point for the reverse lookup.
constexpr std::array<ByteOf, 128> MakeHighBytes()
{
    std::array<ByteOf, 128> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = {kCodePoints[0x80 + i], static_cast<unsigned char>(0x80 + i)};
    std::sort(bytes.begin(), bytes.end(), [](ByteOf a, ByteOf b) { return a.codePoint < b.codePoint; });
    return bytes;
}

inline constexpr std::array<ByteOf, 128> kHighBytes = MakeHighBytes();

} // namespace codepage1254

// The character a byte stands for.
[[nodiscard]] constexpr char16_t CodePointOfByte(unsigned char byte)
{
    return codepage1254::kCodePoints[byte];
}

// The byte of a character; nullopt when the code page has none (no look-alike
// stands in for it).
[[nodiscard]] constexpr std::optional<char> ByteOfCodePoint(char32_t codePoint)
{
    if (codePoint < 0x80)
        return static_cast<char>(codePoint);
    if (codePoint > 0xFFFF)
        return std::nullopt;
    const auto& bytes = codepage1254::kHighBytes;
    const auto found = std::lower_bound(bytes.begin(), bytes.end(), codePoint,
                                        [](codepage1254::ByteOf entry, char32_t c) { return entry.codePoint < c; });
    if (found == bytes.end() || found->codePoint != codePoint)
        return std::nullopt;
    return static_cast<char>(found->byte);
}

// One character per byte and one byte per character: no two bytes share a
// character, so every byte sequence comes back unchanged.
static_assert([] {
    for (unsigned b = 0; b < 256; ++b) {
        if (ByteOfCodePoint(CodePointOfByte(static_cast<unsigned char>(b))) != static_cast<char>(b))
            return false;
    }
    return true;
}());

} // namespace velmira
