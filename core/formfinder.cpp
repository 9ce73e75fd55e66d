// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/formfinder.h"

#include <array>
#include <cstring>

#include "core/strings.h"

namespace velmira {

namespace {

// Windows-1254 bytes from the most to the least frequent in Turkish text (the
// blank, then the small letters, \xFD is the dotless i); all others count as rare.
constexpr std::string_view kByFrequency = " aeinrl\xFDkdmyutsbo\xFC\xFEzg\xE7h\xF0vc\xF6p.,fj";

constexpr std::array<unsigned char, 256> MakeFrequencyRanks()
{
    std::array<unsigned char, 256> ranks{};
    for (std::size_t i = 0; i < kByFrequency.size(); ++i)
        ranks[static_cast<unsigned char>(kByFrequency[i])] = static_cast<unsigned char>(kByFrequency.size() - i);
    return ranks;
}

constexpr std::array<unsigned char, 256> kFrequencyRank = MakeFrequencyRanks();

} // namespace

FormFinder::FormFinder(std::string_view first, std::string_view second) : first_(first), second_(second)
{
    // Forms that share all but their first byte are found together: memchr
    // looks for their rarest shared byte, and only where it occurs are the
    // rest and the first byte compared. A frequent byte would stop the scan at
    // almost every word.
    if (first.size() < 2 || first.size() != second.size() || first.substr(1) != second.substr(1))
        return;
    key_ = 1;
    for (std::size_t i = 2; i < first.size(); ++i) {
        if (kFrequencyRank[static_cast<unsigned char>(first[i])]
            < kFrequencyRank[static_cast<unsigned char>(first[key_])])
            key_ = i;
    }
}

bool FormFinder::FoundIn(std::string_view text) const
{
    if (key_ == 0)
        return FirstOccurrence(first_, text) > 0 || FirstOccurrence(second_, text) > 0;
    const std::size_t size = first_.size();
    if (text.size() < size)
        return false;
    const char key = first_[key_];
    const char* at = text.data() + key_;
    // Where the key byte of a form that ends with the text would be.
    const char* const last = text.data() + (text.size() - size) + key_;
    while (at <= last) {
        at = static_cast<const char*>(std::memchr(at, key, static_cast<std::size_t>(last - at) + 1));
        if (at == nullptr)
            return false;
        const char* const start = at - key_;
        if ((start[0] == first_[0] || start[0] == second_[0])
            && std::memcmp(start + 1, first_.data() + 1, size - 1) == 0)
            return true;
        ++at;
    }
    return false;
}

} // namespace velmira
