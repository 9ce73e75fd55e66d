// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A dictionary entry's line through SeeReferences and a search box's text
// through PlaceInSearchText. Every reference found lies inside the line, in
// order and apart, names a sura 1 to 114 and a verse from 1, and is what
// SeeReferenceAt finds at its bytes; a text without a digit is a word to
// search for, one with a digit a place within the names or a refusal.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/versecontext.h"

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "versecontext fuzz: %s\n", what);
        std::abort();
    }
}

const std::vector<std::string>& Names()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int n = 1; n <= 114; ++n)
            all.push_back(n == 2 ? "BAKARA" : n == 3 ? "\xC2L-\xDD \xDDMR\xC2N" : "SURE " + std::to_string(n));
        return all;
    }();
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);

    std::size_t after = 0;
    for (const velmira::SeeReference& reference : velmira::SeeReferences(line)) {
        Check(reference.begin >= after && reference.begin < reference.end && reference.end <= line.size(),
              "a reference outside the line or out of order");
        Check(reference.verse.sura >= 1 && reference.verse.sura <= 114, "a sura beyond 1 to 114");
        Check(reference.verse.verse >= 1, "a verse below 1");
        Check(line[reference.begin] >= '0' && line[reference.begin] <= '9', "a reference not starting with its sura");
        const auto at = velmira::SeeReferenceAt(line, reference.begin);
        Check(at && *at == reference, "SeeReferenceAt misses the reference at its first byte");
        after = reference.end;
    }

    const auto place = velmira::PlaceInSearchText(line, Names());
    const bool digit = line.find_first_of("0123456789") != std::string_view::npos;
    Check(place.has_value() == digit, "a text read as a place exactly when it holds a digit");
    if (place) {
        if (const auto* reference = std::get_if<velmira::VerseReference>(&*place)) {
            Check(reference->sura >= 1 && reference->sura <= 114, "a place beyond the names");
            Check(reference->firstVerse >= 1 && reference->lastVerse >= reference->firstVerse, "a place's verses");
        } else {
            Check(!std::get<velmira::VerseReferenceError>(*place).message.empty(), "a refusal without a message");
        }
    }
    return 0;
}
