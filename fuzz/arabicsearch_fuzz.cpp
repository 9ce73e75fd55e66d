// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A detailed search in Arabic letters and a line of UTF-8, malformed or not:
// the first byte picks the match place, then the query runs to the first
// newline and the line is the rest. A query either compiles or gives one of
// the problems; a line's spans lie inside it, in order and apart, each
// beginning and ending between two characters of well-formed text.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/arabicsearch.h"
#include "core/jsontext.h"

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "arabicsearch fuzz: %s\n", what);
        std::abort();
    }
}

bool Continuation(std::string_view line, std::size_t at)
{
    return at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto flags = data[0];
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto newline = rest.find('\n');
    const std::string_view text = rest.substr(0, newline);
    const std::string_view line = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);

    (void)velmira::HasArabicScript(text);
    velmira::SearchQuery query;
    query.text = std::string(text);
    query.place = static_cast<velmira::MatchPlace>(flags % 3);
    query.arabic = true;
    const auto compiled = velmira::ArabicSearch::Compile(query);
    if (const auto* problem = std::get_if<velmira::QueryProblem>(&compiled)) {
        Check(!velmira::QueryProblemMessage(*problem).empty(), "a problem without its message");
        return 0;
    }
    const velmira::ArabicSearch& search = std::get<velmira::ArabicSearch>(compiled);
    std::vector<velmira::TextSpan> spans;
    const bool found = search.Match(line, spans);
    Check(found == !spans.empty(), "found without spans, or spans without found");
    const bool wellFormed = velmira::IsUtf8(line);
    std::size_t previous = 0;
    for (const velmira::TextSpan& span : spans) {
        Check(span.begin < span.end && span.end <= line.size(), "a span outside the line");
        Check(span.begin >= previous, "spans out of order or overlapping");
        // Well-formed text is never cut inside a character.
        if (wellFormed)
            Check(!Continuation(line, span.begin) && !Continuation(line, span.end), "a span that cuts a character");
        previous = span.end;
    }
    return 0;
}
