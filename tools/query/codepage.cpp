// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepage.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/codepage1254.h"

namespace velmira {

namespace {

// A character's UTF-8 bytes and their count, in one word that is stored whole.
struct Utf8Form {
    char bytes[4];
    std::uint32_t size;
};

// Every Windows-1254 character lies in the Basic Multilingual Plane.
constexpr Utf8Form Encode(char32_t c)
{
    if (c < 0x80)
        return {{static_cast<char>(c), 0, 0, 0}, 1};
    if (c < 0x800)
        return {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0, 0}, 2};
    return {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
             static_cast<char>(0x80 | (c & 0x3F)), 0},
            3};
}

constexpr std::array<Utf8Form, 256> MakeForms()
{
    std::array<Utf8Form, 256> forms{};
    for (std::size_t b = 0; b < 256; ++b)
        forms[b] = Encode(CodePointOfByte(static_cast<unsigned char>(b)));
    return forms;
}

constexpr std::array<Utf8Form, 256> kUtf8OfByte = MakeForms();

// The bytes below 0x80 are ASCII in the code page and stay as they are, so
// runs of them are copied a word at a time.
static_assert([] {
    for (char32_t b = 0; b < 0x80; ++b) {
        if (CodePointOfByte(static_cast<unsigned char>(b)) != b)
            return false;
    }
    return true;
}());

constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// Bytes before the first one with its high bit set, in a word read from memory
// that has some set.
int AsciiBytesFirst(std::uint64_t highBits)
{
    if constexpr (std::endian::native == std::endian::little)
        return std::countr_zero(highBits) / 8;
    else
        return std::countl_zero(highBits) / 8;
}

char* WriteForm(char* out, unsigned char b)
{
    const Utf8Form& form = kUtf8OfByte[b];
    std::memcpy(out, form.bytes, sizeof form.bytes);
    return out + form.size;
}

// The next code point of well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF); nullopt otherwise.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (at + static_cast<std::size_t>(length) > text.size())
        return std::nullopt;
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    at += static_cast<std::size_t>(length);
    return c;
}

} // namespace

char* WriteDataAsUtf8(char* out, std::string_view data)
{
    // Turkish text has a non-ASCII letter every seven bytes or so: a word of
    // eight bytes is stored whole, and the bytes before its first high one
    // are kept, so that only the high bytes go through the table. Every store
    // stays within Utf8Room: the output is never ahead of 3 bytes per byte read.
    const char* in = data.data();
    const char* const end = in + data.size();
    while (end - in >= 8) {
        std::uint64_t word;
        std::memcpy(&word, in, sizeof word);
        std::memcpy(out, &word, sizeof word);
        const std::uint64_t high = word & kHighBits;
        if (high == 0) {
            in += 8;
            out += 8;
            continue;
        }
        const int ascii = AsciiBytesFirst(high);
        in += ascii;
        out = WriteForm(out + ascii, static_cast<unsigned char>(*in++));
    }
    for (; in != end; ++in)
        out = WriteForm(out, static_cast<unsigned char>(*in));
    return out;
}

void AppendDataAsUtf8(std::string& to, std::string_view data)
{
    char piece[Utf8Room(256)];
    while (!data.empty()) {
        const std::string_view part = data.substr(0, 256);
        to.append(piece, static_cast<std::size_t>(WriteDataAsUtf8(piece, part) - piece));
        data.remove_prefix(part.size());
    }
}

std::optional<std::string> DataFromUtf8(std::string_view utf8)
{
    std::string data;
    data.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<char32_t> c = NextCodePoint(utf8, at);
        if (!c)
            return std::nullopt;
        const std::optional<char> byte = ByteOfCodePoint(*c);
        if (!byte)
            return std::nullopt;
        data.push_back(*byte);
    }
    return data;
}

} // namespace velmira
