// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The string rules every lookup rests on. All work on bytes (Windows-1254 text);
// positions count from 1.

#include <cstddef>
#include <string>
#include <string_view>

namespace velmira {

// Position of the first byte of the first occurrence of s in t; 0 when s does
// not occur, when s or t is empty, or when s is longer than t. Case-sensitive.
[[nodiscard]] int FirstOccurrence(std::string_view s, std::string_view t);

// The bytes of t from position start on, at most count of them. A start below 1
// counts as 1; a start beyond t or a count below 1 gives "".
[[nodiscard]] std::string Substring(std::string_view t, int start, int count);

// Only the 26 ASCII letters change case; every other byte, Turkish letters
// included, stays as it is.
[[nodiscard]] std::string LowerAscii(std::string_view text);
[[nodiscard]] std::string UpperAscii(std::string_view text);

// Case folding by Turkish rules over Windows-1254: I to the dotless small i,
// the dotted capital I to i, every other capital of the code page (A to Z,
// the Turkish capitals, those with a circumflex, the rest of Latin-1's) to its
// small letter. Every other byte stays as it is.
[[nodiscard]] char TurkishFold(char c);
[[nodiscard]] std::string TurkishFolded(std::string_view text);
// Folds text into out, which keeps its buffer from one call to the next.
void FoldTurkishInto(std::string_view text, std::string& out);

// Looks for a word in lines compared after TurkishFold on both sides, without
// folding the lines: the bytes that fold to the word's rarest one are found by
// memchr and only there the rest is folded and compared.
class FoldedFinder {
public:
    explicit FoldedFinder(std::string_view word);
    [[nodiscard]] bool FoundIn(std::string_view line) const { return Find(line, 0) != std::string_view::npos; }
    // The first byte of the first match at or after from; npos when none.
    [[nodiscard]] std::size_t Find(std::string_view line, std::size_t from) const;
    // The bytes of a match.
    [[nodiscard]] std::size_t Size() const { return folded_.size(); }

private:
    // At most two bytes of the code page fold to one.
    static constexpr std::size_t kMaxKeyBytes = 4;
    std::string folded_;
    std::size_t key_ = 0;  // the place in folded_ of its rarest byte
    std::string keyBytes_; // every byte that folds to that one
};

// Decimal with optional leading spaces and sign, or hexadecimal after "$", "x",
// "X", "0x" or "0X" (at most 8 digits, no sign), in the 32-bit signed range.
// Anything else throws Failure("'<text>' is not a valid integer value").
[[nodiscard]] int NumberFromText(std::string_view text);

// Decimal, no leading zeros, "-" before a negative number.
[[nodiscard]] std::string NumberToText(long long value);

} // namespace velmira
