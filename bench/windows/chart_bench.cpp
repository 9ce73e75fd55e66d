// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart of verses per sura drawn: its picture painted into an image of the
// window's size, and the control repainted on screen, with every one of the
// 114 bars standing (the most there is to draw) and, on the real data set,
// for the quick search of "allah"; and the counts taken from that result's
// pane lines. A frame is 16 ms.
//
//   scripts/data.sh && build/bin/windows_bench --benchmark_filter=Chart

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <vector>

#include "app/chart/chartpicture.h"
#include "app/chart/chartview.h"
#include "core/lookups.h"
#include "core/suracounts.h"

namespace {

// Every sura listed, sura n with n verses or more: all bars, of all heights.
velmira::SuraCounts EveryBar()
{
    std::vector<velmira::VerseId> verses;
    for (int sura = 1; sura <= velmira::kSuraCount; ++sura) {
        for (int verse = 1; verse <= sura + (sura % 7) * 20; ++verse)
            verses.push_back({sura, verse});
    }
    return velmira::SuraCounts(verses);
}

class LinesPane : public velmira::ResultPane {
public:
    void Clear() override { lines.clear(); }
    void Append(const velmira::ResultLine& line) override { lines.push_back(line); }
    std::vector<velmira::ResultLine> lines;
};

// The pane lines of the search for "allah" on the real data set; none without it.
const std::vector<velmira::ResultLine>& AllahLines()
{
    static const std::vector<velmira::ResultLine> lines = [] {
        LinesPane pane;
        const QString before = QDir::currentPath();
        if (QDir::setCurrent(QStringLiteral(VELMIRA_DATA_DIR)) && QDir(QStringLiteral("cgi-bin")).exists()) {
            velmira::ReaderState reader;
            reader.suraNames.Load();
            velmira::SearchWord(reader, "allah", pane);
        }
        QDir::setCurrent(before);
        return pane.lines;
    }();
    return lines;
}

QStringList Names()
{
    QStringList names;
    for (int sura = 1; sura <= velmira::kSuraCount; ++sura)
        names << QStringLiteral("SURE %1").arg(sura);
    return names;
}

void ChartPicturePainted(benchmark::State& state, const velmira::SuraCounts& counts)
{
    const velmira::ChartView view(counts, Names());
    const QSize size(756, 300); // the window's chart at its first size
    QImage image(size, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        view.PictureAt(size).Paint(painter);
        painter.end();
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["suras"] = counts.SurasListed();
}

void ChartPictureEveryBar(benchmark::State& state)
{
    ChartPicturePainted(state, EveryBar());
}
BENCHMARK(ChartPictureEveryBar)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void ChartPictureSearchAllah(benchmark::State& state)
{
    if (AllahLines().empty()) {
        state.SkipWithError("no real data set: run scripts/data.sh first");
        return;
    }
    ChartPicturePainted(state, velmira::CountSuras(AllahLines()));
}
BENCHMARK(ChartPictureSearchAllah)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void ChartViewRepaint(benchmark::State& state)
{
    velmira::ChartView view(EveryBar(), Names());
    view.resize(756, 300);
    view.show();
    QApplication::processEvents();
    int sura = 1;
    for (auto _ : state) {
        // A key's move: the current bar changes and the view repaints at once.
        sura = sura % velmira::kSuraCount + 1;
        view.SetCurrent(sura);
    }
}
BENCHMARK(ChartViewRepaint)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void ChartCountsSearchAllah(benchmark::State& state)
{
    if (AllahLines().empty()) {
        state.SkipWithError("no real data set: run scripts/data.sh first");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(velmira::CountSuras(AllahLines()));
    state.counters["lines"] = double(AllahLines().size());
}
BENCHMARK(ChartCountsSearchAllah)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace
