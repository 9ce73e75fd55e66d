// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The remembered place in the real program: started offscreen with folders of
// its own, it is given a place, killed with SIGKILL three seconds later and
// started again; the place file holds what it showed, and the next start
// shows it again (it writes the file back in its own form, so a file written
// here in another form tells that the place was taken up). A damaged file is
// one line on standard error, --fresh takes nothing up, and the data folder
// stays as it was.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "core/rememberedplace.h"
#include "datacopy.h"
#include "rowname.h"
#include "scratchfolder.h"

namespace velmira {
namespace {

namespace fs = std::filesystem;

struct KilledRun {
    int signal = 0; // what ended it; SIGKILL when it was still running
    std::string err;
};

// Runs the reader in folder with the environment given and kills it once it
// has run for the time given and done (when given) what done tells of; a
// slow machine gets up to kLongest for that.
constexpr std::chrono::seconds kLongest{20};

KilledRun RunAndKill(const fs::path& folder, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment, const fs::path& errFile,
                     std::chrono::milliseconds running, const std::function<bool()>& done)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(folder.c_str()) != 0)
            ::_exit(97);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int null = ::open("/dev/null", O_RDWR);
        if (err < 0 || null < 0 || ::dup2(null, 0) < 0 || ::dup2(null, 1) < 0 || ::dup2(err, 2) < 0)
            ::_exit(98);
        std::vector<std::string> all{VELMIRA_READER_PATH};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env = environment;
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(99);
    }
    KilledRun run;
    if (child < 0)
        return run;
    std::this_thread::sleep_for(running);
    const auto giveUp = std::chrono::steady_clock::now() + kLongest;
    while (done && !done() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : -WEXITSTATUS(status);
    // The reader's own lines, not the toolkit's notes.
    for (const std::string& line : [&] {
             std::vector<std::string> lines;
             std::string text = test::ReadFile(errFile);
             for (std::size_t at = 0; at < text.size();) {
                 const std::size_t end = text.find('\n', at);
                 lines.push_back(text.substr(at, end - at));
                 at = end == std::string::npos ? text.size() : end + 1;
             }
             return lines;
         }()) {
        if (line.rfind("velmira:", 0) == 0)
            run.err += line + "\n";
    }
    return run;
}

const RememberedPlace kSecondOfBakara{
    2, 3, "sura", 100, {{"arabic-text", false}, {"highlight-matches", false}, {"arabic-spoken", false}}};
const RememberedPlace kZoomed{
    2, 3, "sura", 150, {{"arabic-text", false}, {"highlight-matches", false}, {"arabic-spoken", false}}};

struct ProcessRow {
    const char* name;
    std::optional<std::string> before; // the place file before the start; none: no file
    std::vector<std::string> arguments;
    std::optional<std::string> after = {}; // the place file after the kill; none: as before
    std::string err = {};
};

void PrintTo(const ProcessRow& row, std::ostream* os)
{
    *os << row.name;
}

class KilledReader : public testing::TestWithParam<ProcessRow> {};

TEST_P(KilledReader, KeepsThePlaceItShowed)
{
    test::ReadOnlyDataCopy data;
    test::ScratchFolder scratch;
    const fs::path file = scratch.Path() / "state" / "velmira" / "place";
    if (GetParam().before)
        test::WriteFile(file, *GetParam().before);
    fs::create_directories(scratch.Path() / "runtime");
    fs::permissions(scratch.Path() / "runtime", fs::perms::owner_all);
    const std::string s = scratch.Path().string();
    const std::vector<std::string> environment{"QT_QPA_PLATFORM=offscreen",
                                               "LC_ALL=C",
                                               "PATH=/usr/bin:/bin",
                                               "HOME=" + s + "/home",
                                               "XDG_RUNTIME_DIR=" + s + "/runtime",
                                               "XDG_STATE_HOME=" + s + "/state",
                                               "XDG_DATA_HOME=" + s + "/share",
                                               "XDG_CONFIG_HOME=" + s + "/config",
                                               "XDG_CACHE_HOME=" + s + "/cache"};
    const std::optional<std::string>& expected = GetParam().after ? GetParam().after : GetParam().before;
    std::function<bool()> done;
    if (GetParam().after) {
        done = [&] {
            std::error_code ignored;
            return fs::exists(file, ignored) && test::ReadFile(file) == *GetParam().after;
        };
    }
    const KilledRun run = RunAndKill(data.Root(), GetParam().arguments, environment, scratch.Path() / "err",
                                     std::chrono::seconds(3), done);
    EXPECT_EQ(run.signal, SIGKILL) << "the reader ended before it was killed";
    std::string err = GetParam().err;
    if (const std::size_t at = err.find("PLACE"); at != std::string::npos)
        err.replace(at, 5, file.string());
    EXPECT_EQ(run.err, err);
    if (expected) {
        ASSERT_TRUE(fs::exists(file));
        EXPECT_EQ(test::ReadFile(file), *expected);
    } else {
        EXPECT_FALSE(fs::exists(file));
    }
    // Nothing the reader keeps went into its data folder, nor the temporary file.
    EXPECT_EQ(data.Verify(), "");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(file.parent_path()))
        ++entries;
    EXPECT_EQ(entries, expected ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, KilledReader,
    testing::Values(
        ProcessRow{"PlaceGivenIsKeptWithinTheSecond", std::nullopt, {"2/3"}, FormatPlaceFile(kSecondOfBakara)},
        // Written here in another order and without the mode: the reader takes
        // it up, shows it and writes it back in its own form.
        ProcessRow{"StartedAgainShowsThePlace", "zoom=150\nverse=3\nsura=2\n", {}, FormatPlaceFile(kZoomed)},
        ProcessRow{"FreshTakesNothingUp", "zoom=150\nverse=3\nsura=2\n", {"--fresh"}, std::nullopt},
        ProcessRow{"DamagedIsOneLineAndIgnored",
                   "sura=2\nverse=\n",
                   {},
                   std::nullopt,
                   "velmira: the remembered place is ignored: PLACE: line 2: verse is not a verse's number\n"}),
    test::RowName());

} // namespace
} // namespace velmira
