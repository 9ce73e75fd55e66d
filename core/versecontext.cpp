// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/versecontext.h"

#include <charconv>

#include "core/strings.h"

namespace velmira {
namespace {

// Finds verse places in text and puts references on or takes them off a verse's text.
// SeeReferences walks each "(bkz." part item by item, with one position that DigitsAt moves
// forward; SeeReferenceAt runs the same scan again and picks the item at an offset. Nothing is
// kept between calls.
constexpr std::string_view kSeeStart = "(bkz.";
constexpr int kSuraCount = 114;
constexpr std::string_view kDigits = "0123456789";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits from at, as a number within an int's reach; 0 for none or too many.
int DigitsAt(std::string_view text, std::size_t& at)
{
    const std::size_t first = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    int value = 0;
    // Five digits reach 99999 at most, so from_chars cannot overflow. The position has passed all
    // the digits even when 0 is returned.
    if (at == first || at - first > 5)
        return 0;
    std::from_chars(text.data() + first, text.data() + at, value);
    return value;
}

} // namespace

std::optional<std::variant<VerseReference, VerseReferenceError>>
PlaceInSearchText(std::string_view text, const std::vector<std::string>& suraNames)
{
    if (text.find_first_of(kDigits) == std::string_view::npos)
        return std::nullopt;
    return ParsePlace(text, suraNames);
}

std::vector<SeeReference> SeeReferences(std::string_view line)
{
    std::vector<SeeReference> references;
    std::size_t partEnd = 0;
    // A part runs to its ")"; the next is looked for after it, so no two overlap.
    for (std::size_t open = line.find(kSeeStart); open != std::string_view::npos;
         open = line.find(kSeeStart, partEnd)) {
        const std::size_t close = line.find(')', open);
        // A part that is never closed runs to the end of the line.
        partEnd = close == std::string_view::npos ? line.size() : close;
        std::size_t at = open + kSeeStart.size();
        while (at < partEnd) {
            // One item: blanks, sura "/" verse, an optional "-" last verse.
            while (at < partEnd && line[at] == ' ')
                ++at;
            const std::size_t begin = at;
            const int sura = DigitsAt(line, at);
            bool good = sura >= 1 && sura <= kSuraCount && at < partEnd && line[at] == '/';
            int verse = 0;
            if (good) {
                ++at;
                verse = DigitsAt(line, at);
                good = verse >= 1;
            }
            if (good && at < partEnd && line[at] == '-') {
                ++at;
                // The last verse is only checked, not kept: "2/5-7" gives verse 5 with all five
                // bytes as its span, while "2/7-5" and "2/5-" are dropped.
                good = DigitsAt(line, at) >= verse;
            }
            // The number must end the item, so "3/154a" is no reference. Digits cannot run past
            // the ")", which keeps the position within the part.
            good = good && at <= partEnd && (at == partEnd || line[at] == ',' || line[at] == ' ');
            // In "(bkz. 3/154, 5/50)" the spans are [6, 11) for 3/154 and [13, 17) for 5/50.
            if (good)
                references.push_back({begin, at, {sura, verse}});
            // On to the next item.
            const std::size_t comma = line.find(',', at);
            // A comma past the part's end belongs to later text. Within the part, a bad item costs
            // only itself, as the scan resumes after its comma.
            if (comma == std::string_view::npos || comma >= partEnd)
                break;
            at = comma + 1;
        }
    }
    return references;
}

std::optional<SeeReference> SeeReferenceAt(std::string_view line, std::size_t offset)
{
    for (const SeeReference& reference : SeeReferences(line)) {
        // The end counts as a hit too. At least a comma or a bracket parts two references, so no
        // offset fits both.
        if (offset >= reference.begin && offset <= reference.end)
            return reference;
    }
    return std::nullopt;
}

std::string SourceReference(std::string_view suraName, int verse)
{
    return "(" + std::string(suraName) + "/" + NumberToText(verse) + ")";
}

std::string_view WithoutVerseNumber(std::string_view text, int verse)
{
    const std::string suffix = " (" + NumberToText(verse) + ")";
    // The length is compared first, as the subtraction would wrap round on a shorter text. For
    // verse 12 a closing " (12)" is cut off, but " (2)" stays.
    if (text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix)
        return text.substr(0, text.size() - suffix.size());
    return text;
}

} // namespace velmira
