// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Following a text to the verse it names: a place typed where a search word
// goes, the "(bkz. 3/154, 5/50)" references of a dictionary entry, and a
// verse's text with its reference for copying.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/result.h"
#include "core/versereference.h"

namespace velmira {

// How the quick search reads its text (Windows-1254): a text without a digit
// is a word to search for (nullopt), since no verse line holds a digit; one
// with a digit is a place as ParsePlace reads it ("2/255", "2:255", "2 255",
// "Bakara 255", "36"), or the reason it is none. A sura's name alone stays a
// search: many names are words of the text.
[[nodiscard]] std::optional<std::variant<VerseReference, VerseReferenceError>>
PlaceInSearchText(std::string_view text, const std::vector<std::string>& suraNames);

// One reference of a dictionary entry's "(bkz. …)": its bytes [begin, end) in
// the line and the verse it opens (a range opens its first verse).
struct SeeReference {
    std::size_t begin = 0;
    std::size_t end = 0;
    VerseId verse;
    bool operator==(const SeeReference&) const = default;
};

// Every reference in the line's "(bkz. …)" parts, in order. A part that is
// no sura/verse pair, or a sura beyond 114, is skipped.
[[nodiscard]] std::vector<SeeReference> SeeReferences(std::string_view line);
// The reference whose bytes hold offset, or end right before it.
[[nodiscard]] std::optional<SeeReference> SeeReferenceAt(std::string_view line, std::size_t offset);

// The reference a verse is copied with, as the reference lines write it:
// "(BAKARA/255)".
[[nodiscard]] std::string SourceReference(std::string_view suraName, int verse);
// A verse line's text without the sura reader's " (k)" after it, when it has
// one for that verse.
[[nodiscard]] std::string_view WithoutVerseNumber(std::string_view text, int verse);

} // namespace velmira
