// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/strings.h"

#include <cstdint>
#include <cstring>

#include "core/failure.h"

namespace velmira {

// Works on strings of single bytes: searching and cutting with positions that start at 1, changing
// case, and reading numbers. FirstOccurrence returns 0 for no match or an empty s, and otherwise a
// position Substring accepts: "b" in "abc" gives 2. Turkish case folding goes through one
// 256-entry table, shared by the fold functions and FoldedFinder, which searches unfolded text
// without copying it. A fold swaps one byte for one byte, so offsets in folded and original text
// are the same.
int FirstOccurrence(std::string_view s, std::string_view t)
{
    if (s.empty() || t.empty() || s.size() > t.size())
        return 0;
    const auto at = t.find(s);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::string Substring(std::string_view t, int start, int count)
{
    // Raising start does not shorten count: start -1 with count 2 on "abcd" gives "ab".
    if (start < 1)
        start = 1;
    if (count < 1 || static_cast<std::size_t>(start) > t.size())
        return {};
    // The length is cut at the end of t by substr, so a count that is too large is harmless.
    return std::string(t.substr(static_cast<std::size_t>(start) - 1, static_cast<std::size_t>(count)));
}

std::string LowerAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 0x20);
    }
    return out;
}

std::string UpperAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 0x20);
    }
    return out;
}

namespace {

struct FoldTable {
    unsigned char to[256];
};

constexpr FoldTable MakeFoldTable()
{
    FoldTable table{};
    for (int c = 0; c < 256; ++c)
        table.to[c] = static_cast<unsigned char>(c);
    for (int c = 'A'; c <= 'Z'; ++c)
        table.to[c] = static_cast<unsigned char>(c + 0x20);
    // Latin-1's capitals sit 0x20 below their small letters; 0xD7 is the
    // multiplication sign.
    for (int c = 0xC0; c <= 0xDE; ++c) {
        if (c != 0xD7)
            table.to[c] = static_cast<unsigned char>(c + 0x20);
    }
    table.to[static_cast<unsigned char>('I')] = 0xFD; // dotless small i
    table.to[0xDD] = static_cast<unsigned char>('i'); // dotted capital I
    table.to[0x8A] = 0x9A;                            // S with caron
    table.to[0x8C] = 0x9C;                            // OE
    table.to[0x9F] = 0xFF;                            // Y with diaeresis
    return table;
}

constexpr FoldTable kFold = MakeFoldTable();

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Quotes the text as the caller gave it, leading blanks included. Being noreturn, it can end a
// branch that has no return value.
[[noreturn]] void NotANumber(std::string_view text)
{
    throw Failure("'" + std::string(text) + "' is not a valid integer value");
}

} // namespace

char TurkishFold(char c)
{
    // The cast to unsigned char keeps bytes above 0x7F from becoming negative indexes where char
    // is signed.
    return static_cast<char>(kFold.to[static_cast<unsigned char>(c)]);
}

std::string TurkishFolded(std::string_view text)
{
    std::string out;
    FoldTurkishInto(text, out);
    return out;
}

void FoldTurkishInto(std::string_view text, std::string& out)
{
    out.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = static_cast<char>(kFold.to[static_cast<unsigned char>(text[i])]);
}

namespace {

// The small letters of the translation, most frequent first: memchr looks for
// the rarest byte of a word, so that it stops at as few places as it can.
constexpr std::string_view kByFrequency = " aeinrl\xFDkdmyutsbo\xFC\xFEzg\xE7h\xF0vc\xF6p.,fj";

// A higher rank means a more common byte: the blank gets 32 and j gets 1. Bytes not listed get 0
// and so count as rarest.
[[nodiscard]] std::size_t FrequencyRank(char c)
{
    const auto at = kByFrequency.find(c);
    return at == std::string_view::npos ? 0 : kByFrequency.size() - at;
}

} // namespace

FoldedFinder::FoldedFinder(std::string_view word) : folded_(TurkishFolded(word))
{
    if (folded_.empty())
        return;
    // Picks the rarest byte of the word as the key; on a tie the earlier one stays. In "allah" the
    // ranks are a 31, l 26 and h 10, so the key is the h at index 4.
    for (std::size_t i = 1; i < folded_.size(); ++i) {
        if (FrequencyRank(folded_[i]) < FrequencyRank(folded_[key_]))
            key_ = i;
    }
    // Collects the raw bytes that fold to the key, for h both H and h, because Find runs memchr
    // over unfolded text.
    for (int c = 0; c < 256; ++c) {
        if (kFold.to[c] == static_cast<unsigned char>(folded_[key_]) && keyBytes_.size() < kMaxKeyBytes)
            keyBytes_.push_back(static_cast<char>(c));
    }
}

std::size_t FoldedFinder::Find(std::string_view whole, std::size_t from) const
{
    constexpr std::size_t kNone = std::string_view::npos;
    const std::size_t size = folded_.size();
    // The from test must come before the subtraction, which would otherwise wrap around for a from
    // past the end.
    if (size == 0 || from > whole.size() || whole.size() - from < size)
        return kNone;
    const std::string_view line = whole.substr(from);
    // The key byte of a hit lies between first and last.
    const char* const first = line.data() + key_;
    // For "allah" in "Ve Allah" (8 bytes), first is index 4 and last is index 7. The h at 7 puts
    // the start at 3, where all five bytes match, so 3 is returned.
    const char* const last = line.data() + (line.size() - size) + key_;
    const std::size_t span = static_cast<std::size_t>(last - first) + 1;
    // Holds the next untried place of each key byte; null means that byte has no more places.
    const char* next[kMaxKeyBytes] = {};
    for (std::size_t k = 0; k < keyBytes_.size(); ++k)
        next[k] = static_cast<const char*>(std::memchr(first, keyBytes_[k], span));
    for (;;) {
        const char* at = nullptr;
        std::size_t which = 0;
        // Taking the earliest candidate of all key bytes makes the first hit found the leftmost
        // one.
        for (std::size_t k = 0; k < keyBytes_.size(); ++k) {
            if (next[k] && (!at || next[k] < at)) {
                at = next[k];
                which = k;
            }
        }
        if (!at)
            return kNone;
        const char* const start = at - key_;
        std::size_t i = 0;
        while (i < size && kFold.to[static_cast<unsigned char>(start[i])] == static_cast<unsigned char>(folded_[i]))
            ++i;
        if (i == size)
            return from + static_cast<std::size_t>(start - line.data());
        // Only the byte just tried moves on; the others still point at places not yet tried. The
        // search goes from at + 1 up to and including last.
        next[which] =
            at == last
                ? nullptr
                : static_cast<const char*>(std::memchr(at + 1, keyBytes_[which], static_cast<std::size_t>(last - at)));
    }
}

// Only leading blanks are skipped; a trailing blank counts as a bad digit and throws.
int NumberFromText(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    std::string_view rest = text.substr(i);

    // Hexadecimal: "$", "x", "X", "0x" or "0X", then 1 to 8 digits, no sign.
    std::size_t prefix = 0;
    if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X'))
        prefix = 1;
    else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        prefix = 2;
    if (prefix != 0) {
        const std::string_view digits = rest.substr(prefix);
        // Eight digits fill 32 bits exactly, so the loop below cannot overflow: "$1F" gives 1,
        // then 1 * 16 + 15 = 31.
        if (digits.empty() || digits.size() > 8)
            NotANumber(text);
        std::uint32_t value = 0;
        for (char c : digits) {
            const int d = HexDigit(c);
            if (d < 0)
                NotANumber(text);
            value = value * 16 + static_cast<std::uint32_t>(d);
        }
        // The value must fit the signed 32-bit range like a decimal one.
        if (value > 0x7FFFFFFFu)
            NotANumber(text);
        return static_cast<int>(value);
    }

    bool negative = false;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    // Catches empty text, blanks alone and a sign with nothing after it.
    if (rest.empty())
        NotANumber(text);
    std::int64_t value = 0;
    for (char c : rest) {
        if (c < '0' || c > '9')
            NotANumber(text);
        value = value * 10 + (c - '0');
        // The limit is one above the largest int because the sign is applied later: "-2147483648"
        // must get through here, while the same digits without the minus are refused after the
        // loop.
        if (value > 2147483648LL)
            NotANumber(text); // stops early, so long digit runs cannot overflow
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        NotANumber(text);
    return static_cast<int>(value);
}

std::string NumberToText(long long value)
{
    return std::to_string(value);
}

} // namespace velmira
