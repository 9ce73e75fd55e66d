// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Core lookups over a data folder of the real size (bench/gen-data.py), and the
// line reader on a sura file whose first line is 50 MB or 100 MB long.
//
//   build/bin/core_bench [--data DIR] [benchmark options]
//
// DIR is the folder that holds cgi-bin; by default the one the build made.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "core/datafile.h"
#include "core/lookups.h"
#include "core/outline.h"
#include "core/paths.h"
#include "core/readerstate.h"
#include "core/result.h"
#include "core/wordforms.h"
#include "tests/support/scratchfolder.h"

namespace velmira {
namespace {

// Keeps the lines like a real pane would, so copying them is part of the cost.
class KeepingPane : public BoundedPane {
public:
    std::vector<ResultLine> lines;

protected:
    void DoClear() override { lines.clear(); }
    void DoAppend(const ResultLine& line) override { lines.push_back(line); }
};

ReaderState& LoadedState()
{
    static ReaderState state = [] {
        ReaderState s;
        s.suraNames.Load();
        return s;
    }();
    return state;
}

const std::string kSearchWord = "ya\xF0mur"; // in about 2,300 lines of the folder

void BM_SearchWord(benchmark::State& bench)
{
    ReaderState& state = LoadedState();
    KeepingPane pane;
    for (auto _ : bench) {
        pane.Clear();
        state.verseCount = 0;
        benchmark::DoNotOptimize(SearchWord(state, kSearchWord, pane));
    }
    bench.counters["verses"] = state.verseCount;
}
BENCHMARK(BM_SearchWord)->Unit(benchmark::kMillisecond);

void BM_ReadSuraLongest(benchmark::State& bench)
{
    ReaderState& state = LoadedState();
    KeepingPane pane;
    for (auto _ : bench)
        benchmark::DoNotOptimize(ReadSura(state, 1, state.suraNames[2], pane));
    bench.counters["verses"] = state.verseCount;
}
BENCHMARK(BM_ReadSuraLongest)->Unit(benchmark::kMicrosecond);

void BM_LookUpWordLongest(benchmark::State& bench)
{
    ReaderState& state = LoadedState();
    KeepingPane pane;
    for (auto _ : bench)
        LookUpWord(state, kSearchWord, pane, {});
    bench.counters["verses"] = state.verseCount;
}
BENCHMARK(BM_LookUpWordLongest)->Unit(benchmark::kMillisecond);

// The marks on one long verse line (about 400 bytes, 60 words) of a key with
// 12 one-word forms and, from 1 on, that many phrases of two words.
void BM_MarkVerseLine(benchmark::State& bench)
{
    std::vector<std::string> forms{"ortak", "ortaklar", "ortakta", "tutan", "tutanlar", "tutmak",
                                   "allah", "rab",      "rabbin",  "ilah",  "ilahlar",  "putlar"};
    const std::vector<std::string> phrases{"ortak tutan", "ortak tutanlar", "ortak tutmak", "ortak tuttu",
                                           "ortak olan",  "ortak olanlar",  "denk tutan",   "denk olan"};
    for (long i = 0; i < bench.range(0); ++i)
        forms.push_back(phrases[static_cast<std::size_t>(i) % phrases.size()]);
    const WordMarks marks(forms);
    std::string line = "-";
    for (int i = 0; i < 5; ++i)
        line += "Allah'a ortak tutanlar, O'ndan gayri ilahlara tapanlar ve putlara denk tutanlar ortaktan uzak. ";
    std::size_t spans = 0;
    for (auto _ : bench) {
        const auto found = marks.Spans(line);
        spans = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    bench.counters["marks"] = static_cast<double>(spans);
}
BENCHMARK(BM_MarkVerseLine)->Arg(0)->Arg(8)->Unit(benchmark::kNanosecond);

void BM_LoadOutlineTre1(benchmark::State& bench)
{
    Outline tree;
    for (auto _ : bench)
        LoadOutline(tree, std::string(kWordOutlineFile));
    std::size_t nodes = 0;
    tree.Visit([&](const OutlineNode&) { ++nodes; });
    bench.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_LoadOutlineTre1)->Unit(benchmark::kMicrosecond);

// A sura file whose first line has the given number of megabytes: reading it
// whole should take time in proportion to its length.
void BM_LongFirstLine(benchmark::State& bench)
{
    const std::size_t bytes = static_cast<std::size_t>(bench.range(0)) << 20;
    const test::ScratchFolder folder;
    const std::string path = (folder.Path() / "1.txt").string();
    {
        std::ofstream out(path, std::ios::binary);
        const std::string piece(1 << 20, 'a');
        for (std::size_t written = 0; written < bytes; written += piece.size())
            out << piece;
        out << "\r\nikinci\r\n";
    }
    std::size_t length = 0;
    for (auto _ : bench) {
        DataFile file;
        file.Open(path);
        length = file.NextLine().size();
        file.Finish();
    }
    if (length != bytes)
        bench.SkipWithError("the first line was not read whole");
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations()) * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_LongFirstLine)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmira

int main(int argc, char** argv)
{
    std::string data = VELMIRA_BENCH_DATA;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc)
            data = argv[++i];
        else
            rest.push_back(argv[i]);
    }
    std::error_code error;
    std::filesystem::current_path(data, error);
    if (error) {
        std::cerr << "core_bench: no data folder " << data << " (make it with bench/gen-data.py)\n";
        return 1;
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
