// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The detailed search over the real data set against the quick search of the
// same word: one word folded at word starts, and three words, each into a
// plain list of lines; and the bytes the search holds beside the text's.
//
//   scripts/data.sh && build/bin/foldedsearch_bench

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "core/datafile.h"
#include "core/foldedsearch.h"
#include "core/lookups.h"
#include "core/paths.h"
#include "core/strings.h"

namespace {

using namespace velmira;

class ListPane : public ResultPane {
public:
    void Clear() override { lines.clear(); }
    void Append(const ResultLine& line) override { lines.push_back(line); }
    void MarkLastLine(std::size_t, std::size_t) override { ++marks; }
    std::vector<ResultLine> lines;
    std::size_t marks = 0;
};

FoldedSearch Compiled(const char* text)
{
    return std::get<FoldedSearch>(FoldedSearch::Compile({text, MatchPlace::WordStart, false, {}}));
}

void Quick(benchmark::State& bench, const char* word)
{
    ReaderState state;
    state.suraNames.Load();
    ListPane pane;
    for (auto _ : bench) {
        pane.Clear();
        state.verseCount = 0;
        benchmark::DoNotOptimize(SearchWord(state, word, pane));
    }
    bench.counters["verses"] = state.verseCount;
}

void Detailed(benchmark::State& bench, const char* query)
{
    ReaderState state;
    state.suraNames.Load();
    const FoldedSearch search = Compiled(query);
    ListPane pane;
    for (auto _ : bench) {
        pane.Clear();
        state.verseCount = 0;
        benchmark::DoNotOptimize(ListDetailedSearch(state, search, pane));
    }
    bench.counters["verses"] = state.verseCount;
}

// A word that stands in many verses and a rarer one.
BENCHMARK_CAPTURE(Quick, rahmet, "rahmet")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(Detailed, rahmet, "rahmet")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(Quick, allah, "allah")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(Detailed, allah, "allah")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(Quick, seytan,
                  "\xFE"
                  "eytan")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(Detailed, seytan, "seytan")->Unit(benchmark::kMillisecond)->MinTime(2.0);
// Three words, against the quick search of the first.
BENCHMARK_CAPTURE(Detailed, allah_rahmet_merhamet, "allah rahmet merhamet")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(Detailed, musa_firavun_kavim, "musa firavun kavim")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(Quick, musa, "musa")->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Every line matched as the search matches it: no folded copy is made, the
// only bytes held are the spans of a line's matches, against the text's.
void HeldBytes(benchmark::State& bench)
{
    const FoldedSearch search = Compiled("allah");
    std::vector<TextSpan> spans;
    double textBytes = 0;
    double held = 0;
    for (auto _ : bench) {
        textBytes = 0;
        DataFile file;
        for (int n = 1; n <= SuraNames::kCount; ++n) {
            file.Open(SuraFilePath(NumberToText(n)));
            while (!file.AtEnd()) {
                const std::string_view line = file.NextLineView();
                textBytes += double(line.size());
                benchmark::DoNotOptimize(search.Match(line, spans));
                held = std::max(held, double(spans.capacity() * sizeof(TextSpan)));
            }
            file.Finish();
        }
    }
    bench.counters["text_bytes"] = textBytes;
    bench.counters["held_bytes"] = held;
}
BENCHMARK(HeldBytes)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    std::error_code error;
    std::filesystem::current_path(VELMIRA_DATA_DIR, error);
    if (error || !std::filesystem::is_directory("cgi-bin")) {
        std::cerr << "foldedsearch_bench: no data set in " << VELMIRA_DATA_DIR << " (scripts/data.sh builds it)\n";
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
