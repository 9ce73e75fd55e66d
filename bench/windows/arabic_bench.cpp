// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The verses' Arabic in the result pane, on the real data set: sura 2 (286
// verses) read into the pane and its first page laid out and painted, with
// the Arabic shown and without; every one of its lines laid out exactly, the
// worst a person can ask of it; a page of scrolling, laid out and painted,
// in the middle of the sura; and the Arabic switched on and off there.
//
//   scripts/data.sh && build/bin/windows_bench --benchmark_filter=Arabic

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTextLayout>
#include <benchmark/benchmark.h>

#include "app/resultpane/resultview.h"
#include "core/lookups.h"
#include "platform/programfonts.h"

namespace {

bool EnterData(benchmark::State& state)
{
    if (!QDir::setCurrent(QStringLiteral(VELMIRA_DATA_DIR)) || !QDir(QStringLiteral("cgi-bin/arapca")).exists()) {
        state.SkipWithError("no real data set with its Arabic: run scripts/data.sh first");
        return false;
    }
    if (velmira::InstalledArabicFamily().isEmpty()) {
        state.SkipWithError("no Arabic font: install fonts-hosny-amiri");
        return false;
    }
    return true;
}

// The result pane as the main window has it.
struct SuraPane {
    velmira::ResultView view;
    velmira::ReaderState reader;
    explicit SuraPane(bool arabic)
    {
        view.setFont(velmira::TahomaFont(9, true));
        view.resize(342, 421);
        view.show();
        QApplication::processEvents();
        view.Toggles().Set(velmira::DisplayToggle::ArabicText, arabic);
        reader.suraNames.Load();
    }
    void ReadSuraTwo()
    {
        velmira::ResultView::Batch batch(view);
        (void)velmira::ReadSura(reader, 1, "BAKARA", view.Pane());
    }
};

// Read, its scroll range counted and its first page laid out and painted.
void ArabicSuraTwoShown(benchmark::State& state)
{
    if (!EnterData(state))
        return;
    SuraPane pane(state.range(0) != 0);
    for (auto _ : state) {
        pane.ReadSuraTwo();
        pane.view.viewport()->repaint();
    }
    state.counters["lines"] = pane.view.LineCount();
    state.counters["arabic"] = pane.view.ShowsArabic() ? 1 : 0;
}
BENCHMARK(ArabicSuraTwoShown)->ArgName("arabic")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Every line laid out exactly, as going to the sura's end and back does, then
// the page painted.
void ArabicSuraTwoAllLaidOut(benchmark::State& state)
{
    if (!EnterData(state))
        return;
    SuraPane pane(state.range(0) != 0);
    for (auto _ : state) {
        pane.ReadSuraTwo();
        for (int i = 0; i < pane.view.LineCount(); ++i)
            pane.view.SelectLine(i);
        pane.view.viewport()->repaint();
    }
}
BENCHMARK(ArabicSuraTwoAllLaidOut)->ArgName("arabic")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One page down from the middle of the sura, laid out and painted; near its
// end the pages start again from its first quarter.
void ArabicScrollPage(benchmark::State& state)
{
    if (!EnterData(state))
        return;
    SuraPane pane(state.range(0) != 0);
    pane.ReadSuraTwo();
    QScrollBar* bar = pane.view.verticalScrollBar();
    int value = bar->maximum() / 2;
    for (auto _ : state) {
        value += bar->pageStep();
        if (value > bar->maximum() - bar->pageStep())
            value = bar->maximum() / 4;
        bar->setValue(value);
        pane.view.viewport()->repaint();
    }
}
BENCHMARK(ArabicScrollPage)->ArgName("arabic")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The Arabic switched on and off again with the pane's top inside a line in
// the middle of the sura, each page laid out and painted.
void ArabicSwitchInTheMiddle(benchmark::State& state)
{
    if (!EnterData(state))
        return;
    SuraPane pane(false);
    pane.ReadSuraTwo();
    QScrollBar* bar = pane.view.verticalScrollBar();
    bar->setValue(bar->maximum() / 2 + bar->singleStep() / 2);
    pane.view.viewport()->repaint();
    for (auto _ : state) {
        pane.view.Toggles().Set(velmira::DisplayToggle::ArabicText, true);
        pane.view.viewport()->repaint();
        pane.view.Toggles().Set(velmira::DisplayToggle::ArabicText, false);
        pane.view.viewport()->repaint();
    }
    state.counters["scroll"] = bar->value();
}
BENCHMARK(ArabicSwitchInTheMiddle)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
