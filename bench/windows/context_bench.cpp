// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening a search hit in its sura on the real data set: Return on the
// reference line of 2/255 in the result of the search for "allah", which
// reads Bakara (286 verses), selects the verse and puts it in the pane's upper
// third; against the sura command alone, the same sura picked from the same
// result. Both are laid out and painted as a person sees them. Opening in
// context may cost at most the sura command and 5 ms: it also counts the
// sura's verses first and scrolls to the verse.
//
//   scripts/data.sh && build/bin/windows_bench --benchmark_filter='Context|SuraCommand'

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

#include "app/resultpane/resultview.h"
#include "app/unit1.h"

namespace {

bool InRealData(benchmark::State& state)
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

// The search's result, the caret on the reference line of 2/255; false when
// the search lists no such line.
bool SearchResultAt255(velmira::TForm1& form)
{
    form.Search(QStringLiteral("allah"));
    velmira::ResultView& pane = PaneOf(form);
    for (int line = 0; line < pane.LineCount(); ++line) {
        if (pane.Content().Colour(line) == velmira::LineColour::Blue
            && pane.Content().Verse(line) == velmira::VerseId{2, 255}) {
            pane.SetSelection(pane.Content().LineStart(line), pane.Content().LineStart(line));
            return true;
        }
    }
    return false;
}

void Run(benchmark::State& state, bool inContext)
{
    if (!InRealData(state))
        return;
    velmira::TForm1 form;
    form.show();
    QApplication::processEvents();
    velmira::ResultView& pane = PaneOf(form);
    for (auto _ : state) {
        state.PauseTiming();
        const bool listed = SearchResultAt255(form);
        form.repaint();
        state.ResumeTiming();
        if (!listed) {
            state.SkipWithError("the search for allah does not list 2/255");
            return;
        }
        if (inContext) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&pane, &press);
        } else {
            form.ReadSura(2);
        }
        form.repaint();
    }
    state.counters["lines"] = pane.LineCount();
    state.counters["selected"] = pane.HasSelection() ? 1 : 0;
}

void OpenInContext(benchmark::State& state)
{
    Run(state, true);
}
BENCHMARK(OpenInContext)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void SuraCommand(benchmark::State& state)
{
    Run(state, false);
}
BENCHMARK(SuraCommand)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
