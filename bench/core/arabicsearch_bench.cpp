// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The detailed search in Arabic letters over the real data set, all 6,236
// verses' Arabic: one word at word starts into a plain list of lines, beside
// the matching alone (no Turkish read) and the Turkish search of a word as
// frequent.
//
//   scripts/data.sh && build/bin/arabicsearch_bench

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "core/arabicsearch.h"
#include "core/arabictext.h"
#include "core/foldedsearch.h"
#include "core/lookups.h"

namespace {

using namespace velmira;

class ListPane : public ResultPane {
public:
    void Clear() override { lines.clear(); }
    void Append(const ResultLine& line) override { lines.push_back(line); }
    void MarkLastLine(std::size_t, std::size_t) override { ++marks; }
    void MarkLastLineArabic(std::size_t, std::size_t) override { ++marks; }
    std::vector<ResultLine> lines;
    std::size_t marks = 0;
};

ArabicSearch Compiled(const char* text)
{
    return std::get<ArabicSearch>(ArabicSearch::Compile({text, MatchPlace::WordStart, false, {}, true}));
}

// Reading the files and the verses' Turkish included, as the window lists them.
void Listed(benchmark::State& bench, const char* query)
{
    ReaderState state;
    state.suraNames.Load();
    const ArabicSearch search = Compiled(query);
    ListPane pane;
    for (auto _ : bench) {
        pane.Clear();
        state.verseCount = 0;
        benchmark::DoNotOptimize(ListArabicSearch(state, search, pane));
    }
    bench.counters["verses"] = state.verseCount;
}

// The matching alone, over every verse's Arabic read once beforehand.
void MatchOnly(benchmark::State& bench, const char* query)
{
    std::vector<std::string> verses;
    for (int n = 1; n <= SuraNames::kCount; ++n) {
        for (std::string& line : ReadArabicLines(n))
            verses.push_back(std::move(line));
    }
    const ArabicSearch search = Compiled(query);
    std::vector<TextSpan> spans;
    int found = 0;
    for (auto _ : bench) {
        found = 0;
        for (const std::string& verse : verses)
            found += search.Match(verse, spans) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    bench.counters["verses"] = found;
    bench.counters["searched"] = double(verses.size());
}

void Turkish(benchmark::State& bench, const char* query)
{
    ReaderState state;
    state.suraNames.Load();
    const FoldedSearch search =
        std::get<FoldedSearch>(FoldedSearch::Compile({query, MatchPlace::WordStart, false, {}, false}));
    ListPane pane;
    for (auto _ : bench) {
        pane.Clear();
        state.verseCount = 0;
        benchmark::DoNotOptimize(ListDetailedSearch(state, search, pane));
    }
    bench.counters["verses"] = state.verseCount;
}

// الله starts a word in 1,573 verses, الرحمن in 45.
BENCHMARK_CAPTURE(Listed, allah, "الله")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(Listed, rahman, "الرحمن")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(MatchOnly, allah, "الله")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(MatchOnly, rahman, "الرحمن")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(Turkish, allah, "allah")->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    std::error_code error;
    std::filesystem::current_path(VELMIRA_DATA_DIR, error);
    if (error || !std::filesystem::is_directory("cgi-bin/arapca")) {
        std::cerr << "arabicsearch_bench: no Arabic in " << VELMIRA_DATA_DIR
                  << "/cgi-bin/arapca (scripts/data.sh builds it)\n";
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
