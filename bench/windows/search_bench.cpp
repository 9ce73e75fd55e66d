// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The quick search for "allah" on the real data set (about 2,300 verses, 4,600
// pane lines): the core lookup into a plain list, against the same command run
// through the main window, its result laid out and painted in the pane.
//
// And the pane's capacity: a damaged index range that runs a word lookup to a
// million lines, in the query tool (its output thrown away) and in the main
// window's pane, with the bytes the pane holds against the text's own size.
//
//   scripts/data.sh && build/bin/windows_bench

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <vector>

#include "app/controls/searchbox.h"
#include "app/resultpane/resultview.h"
#include "app/startup/applicationsetup.h"
#include "app/unit1.h"
#include "core/failure.h"
#include "core/lookups.h"
#include "tests/support/scratchfolder.h"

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
    for (auto _ : state) {
        form.Search(QStringLiteral("allah"));
        form.repaint(); // the result as a person sees it: laid out and painted
    }
    const auto* pane = form.findChild<velmira::ResultView*>(QStringLiteral("resultPane"));
    state.counters["lines"] = double(pane->toPlainText().count(QChar(u'\n')));
}
BENCHMARK(WindowSearch)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// A copy of the real data set whose word index sends one word through verses 1
// to 2,000,000,000 of sura 2.
class DamagedCopy {
public:
    DamagedCopy()
    {
        namespace fs = std::filesystem;
        const fs::path from = fs::path(VELMIRA_DATA_DIR) / "cgi-bin";
        root_ = dir_.Path();
        fs::copy(from, root_ / "cgi-bin", fs::copy_options::recursive);
        std::ofstream index(root_ / "cgi-bin/indexler/kelimeindex.txt", std::ios::binary | std::ios::trunc);
        index << "tasma|2/1-2000000000\r\n";
    }
    std::string Root() const { return root_.string(); }

private:
    velmira::test::ScratchFolder dir_;
    std::filesystem::path root_;
};

// Resident bytes of this process, after the allocator has given back what is free.
double Resident()
{
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    double size = 0, resident = 0;
    statm >> size >> resident;
    return resident * double(sysconf(_SC_PAGESIZE));
}

void QueryToolCapacity(benchmark::State& state)
{
    if (!EnterDataFolder(state))
        return;
    const DamagedCopy copy;
    const std::string root = copy.Root();
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const char* argv[] = {VELMIRA_QUERY, "-C", root.c_str(), "word", "tasma", nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, VELMIRA_QUERY, &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
            state.SkipWithError("velmira-query did not start");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&actions);
    }
}
BENCHMARK(QueryToolCapacity)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void WindowCapacity(benchmark::State& state)
{
    if (!EnterDataFolder(state))
        return;
    const DamagedCopy copy;
    QDir::setCurrent(QString::fromStdString(copy.Root()));
    velmira::TForm1 form;
    form.show();
    QApplication::processEvents();
    auto* pane = form.findChild<velmira::ResultView*>(QStringLiteral("resultPane"));
    velmira::ReaderState reader;
    reader.suraNames.Load();
    const double empty = Resident();
    double held = 0;
    for (auto _ : state) {
        {
            velmira::ResultView::Batch batch(*pane);
            try {
                velmira::LookUpWord(reader, "tasma", pane->Pane(), [] {});
            } catch (const velmira::Failure&) {
                // The pane is full: the lines so far stay.
            }
        }
        form.repaint();
        state.PauseTiming();
        held = std::max(held, Resident() - empty);
        state.ResumeTiming();
    }
    // The text as copied from the pane: every line and its line break.
    const double text = double(pane->toPlainText().toUtf8().size());
    state.counters["lines"] = double(pane->Pane().LineCount());
    state.counters["text_MB"] = text / 1e6;
    state.counters["resident_growth_MB"] = held / 1e6;
    state.counters["growth_per_text"] = held / text;
}
BENCHMARK(WindowCapacity)->Unit(benchmark::kMillisecond)->MinTime(3.0);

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
