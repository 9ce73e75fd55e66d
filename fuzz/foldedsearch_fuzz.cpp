// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A detailed search's query and a line of text: the first byte picks the
// match place and the letters, then the query runs to the first newline and
// the line is the rest. A query either compiles or gives one of the four
// problems; a line's spans lie inside it, in order and apart, each beginning
// and ending on a byte that is no apostrophe; for a query of one word every
// span, folded with the apostrophes left out, is that word.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/foldedsearch.h"

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "foldedsearch fuzz: %s\n", what);
        std::abort();
    }
}

std::string FoldedWithoutApostrophes(std::string_view text, bool exactLetters)
{
    std::string folded;
    for (const char c : text) {
        if (!velmira::IsApostrophe(c))
            folded.push_back(velmira::SearchFold(c, exactLetters));
    }
    return folded;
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

    velmira::SearchQuery query;
    query.text = std::string(text);
    query.place = static_cast<velmira::MatchPlace>(flags % 3);
    query.exactLetters = (flags & 4) != 0;
    (void)velmira::ParseSuraRange(text);
    const auto compiled = velmira::FoldedSearch::Compile(query);
    if (const auto* problem = std::get_if<velmira::QueryProblem>(&compiled)) {
        Check(!velmira::QueryProblemMessage(*problem).empty(), "a problem without its message");
        return 0;
    }
    const velmira::FoldedSearch& search = std::get<velmira::FoldedSearch>(compiled);
    std::vector<velmira::TextSpan> spans;
    const bool found = search.Match(line, spans);
    Check(found == !spans.empty(), "found without spans, or spans without found");
    std::size_t previous = 0;
    for (const velmira::TextSpan& span : spans) {
        Check(span.begin < span.end && span.end <= line.size(), "a span outside the line");
        Check(span.begin >= previous, "spans out of order or overlapping");
        Check(!velmira::IsApostrophe(line[span.begin]) && !velmira::IsApostrophe(line[span.end - 1]),
              "a span that begins or ends on an apostrophe");
        previous = span.end;
    }
    if (search.Terms().size() == 1) {
        for (const velmira::TextSpan& span : spans)
            Check(FoldedWithoutApostrophes(line.substr(span.begin, span.end - span.begin), query.exactLetters)
                      == search.Terms().front(),
                  "a span that is not the word");
    }
    return 0;
}
