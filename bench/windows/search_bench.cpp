// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The quick search for "allah" on the real data set (about 2,300 verses, 4,600
// pane lines): the core lookup into a plain list, against the same command run
// through the main window, its result laid out and painted in the pane.
//
//   scripts/data.sh && build/bin/windows_bench

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <vector>

#include "app/programfonts.h"
#include "app/resultview.h"
#include "app/searchbox.h"
#include "app/unit1.h"
#include "core/lookups.h"

namespace {

class ListPane : public velmira::ResultPane {
public:
    void Clear() override { lines.clear(); }
    void Append(const velmira::ResultLine& line) override { lines.push_back(line); }
    std::vector<velmira::ResultLine> lines;
};

bool EnterDataFolder(benchmark::State& state)
{
    if (!QDir::setCurrent(QStringLiteral(VELMIRA_DATA_DIR)) || !QDir(QStringLiteral("cgi-bin")).exists()) {
        state.SkipWithError("no real data set: run scripts/data.sh first");
        return false;
    }
    return true;
}

void CoreSearch(benchmark::State& state)
{
    if (!EnterDataFolder(state))
        return;
    velmira::ReaderState reader;
    reader.suraNames.Load();
    ListPane pane;
    for (auto _ : state) {
        pane.Clear();
        reader.verseCount = 0;
        benchmark::DoNotOptimize(velmira::SearchWord(reader, "allah", pane));
    }
    state.counters["verses"] = reader.verseCount;
    state.counters["lines"] = double(pane.lines.size());
}
BENCHMARK(CoreSearch)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void WindowSearch(benchmark::State& state)
{
    if (!EnterDataFolder(state))
        return;
    velmira::TForm1 form;
    form.show();
    QApplication::processEvents();
    form.findChild<velmira::SearchBox*>(QStringLiteral("searchBox"))->setText(QStringLiteral("allah"));
    for (auto _ : state) {
        form.AraBtnClick();
        form.repaint();  // the result as a person sees it: laid out and painted
    }
    const auto* pane = form.findChild<velmira::ResultView*>(QStringLiteral("resultPane"));
    state.counters["lines"] = double(pane->toPlainText().count(QChar(u'\n')));
}
BENCHMARK(WindowSearch)->Unit(benchmark::kMillisecond)->MinTime(3.0);


} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    velmira::SetUpApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
