// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Going back in the main window on the real data set: back to the search for
// "rahmet" (113 verses) from a sura read after it, against that search itself,
// each laid out and painted in the pane. Going back runs the search again and
// puts its scroll and selection back, so it should cost the search and little
// more (at most 1.5 times).
//
// And the memory of 100 entries made by the window's own commands (searches
// and sura reads in turn): the heap a copy of the history takes, against the
// text of the pages they stand for. An entry keeps its command, not its text.
//
//   scripts/data.sh && build/bin/windows_bench --benchmark_filter='History|Rahmet'

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "app/history/windowhistory.h"
#include "app/resultpane/resultview.h"
#include "app/unit1.h"
#include "commands/history.h"

namespace {

bool InDataFolder(benchmark::State& state)
{
    if (!QDir::setCurrent(QStringLiteral(VELMIRA_DATA_DIR)) || !QDir(QStringLiteral("cgi-bin")).exists()) {
        state.SkipWithError("no real data set: run scripts/data.sh first");
        return false;
    }
    return true;
}

velmira::ResultView& PaneOf(velmira::TForm1& form)
{
    return *form.findChild<velmira::ResultView*>(QStringLiteral("resultPane"));
}

void SearchRahmet(benchmark::State& state)
{
    if (!InDataFolder(state))
        return;
    velmira::TForm1 form;
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        form.Search(QStringLiteral("rahmet"));
        form.repaint();
    }
    state.counters["verses"] = form.VerseCount();
}
BENCHMARK(SearchRahmet)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void HistoryBackToSearch(benchmark::State& state)
{
    if (!InDataFolder(state))
        return;
    velmira::TForm1 form;
    form.show();
    QApplication::processEvents();
    form.Search(QStringLiteral("rahmet"));
    form.repaint();
    velmira::ResultView& pane = PaneOf(form);
    pane.SetSelection(400, 480);
    pane.verticalScrollBar()->setValue(pane.verticalScrollBar()->maximum() / 2);
    form.ReadSura(2);
    int verses = 0;
    for (auto _ : state) {
        if (!form.History().Back()) {
            state.SkipWithError("back did not move");
            return;
        }
        form.repaint();
        state.PauseTiming();
        verses = form.VerseCount();
        form.History().Forward();
        state.ResumeTiming();
    }
    state.counters["verses"] = verses;
}
BENCHMARK(HistoryBackToSearch)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Heap bytes in use now.
double HeapInUse()
{
    return double(mallinfo2().uordblks);
}

void HistoryMemory(benchmark::State& state)
{
    if (!InDataFolder(state))
        return;
    velmira::TForm1 form;
    form.show();
    QApplication::processEvents();
    // Words that each list a page of their own, from a few verses to hundreds.
    const QStringList words{QStringLiteral("rahmet"), QStringLiteral("peygamberlerin"), QStringLiteral("cennet"),
                            QStringLiteral("merhametlilerin"), QStringLiteral("kitap")};
    double pagesText = 0;
    for (int i = 0; i < 100; ++i) {
        if (i % 2 == 0)
            form.Search(words[(i / 2) % words.size()]);
        else
            form.ReadSura(i / 2 + 1);
        pagesText += double(PaneOf(form).CharacterCount());
    }
    const velmira::ReadingHistory& history = form.History().Entries();
    if (history.Entries().size() != 100) {
        state.SkipWithError("the commands did not make 100 entries");
        return;
    }
    double held = 0;
    for (auto _ : state) {
        const double before = HeapInUse();
        auto* copy = new velmira::ReadingHistory(history);
        held = HeapInUse() - before;
        benchmark::DoNotOptimize(copy);
        delete copy;
    }
    state.counters["entries"] = double(history.Entries().size());
    state.counters["held_KB"] = held / 1e3;
    state.counters["bytes_per_entry"] = held / double(history.Entries().size());
    state.counters["pages_text_MB"] = pagesText / 1e6;
    if (held > 1e6)
        state.SkipWithError("100 entries hold more than 1 MB");
}
BENCHMARK(HistoryMemory)->Unit(benchmark::kMicrosecond);

} // namespace
