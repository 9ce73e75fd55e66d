// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An index line's reference fields through ListVerseRef, on a read-only copy of
// the small data folder. Every field lists verses or fails with one of the
// lookup's messages; no open ever leaves cgi-bin/sureler; no file stays open;
// the pane capacity stops a huge range; the data folder is never changed.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/lookups.h"
#include "core/readerstate.h"
#include "core/result.h"
#include "descriptors.h"
#include "openrecorder.h"
#include "scratchfolder.h"

namespace fs = std::filesystem;

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "verseref fuzz: %s\n", what);
        std::abort();
    }
}

// Counts lines only; the capacity is far smaller than the reader's so a huge
// range costs little time, but the refusal is the same code.
class CountingPane : public velmira::BoundedPane {
public:
    CountingPane() : BoundedPane(2'000) {}
    std::size_t black = 0;
    std::size_t blue = 0;

protected:
    void DoClear() override { black = blue = 0; }
    void DoAppend(const velmira::ResultLine& line) override
    {
        (line.colour == velmira::LineColour::Black ? black : blue) += 1;
    }
};

// Every file of the folder with its bytes, to show afterwards that nothing changed.
std::map<std::string, std::string> Snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_directory()) {
            files[entry.path().string() + "/"] = "";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

std::optional<velmira::test::ScratchFolder> g_scratch;
fs::path g_copy; // the copy of the data folder: the scratch folder itself
std::map<std::string, std::string> g_before;
velmira::ReaderState g_state;

void CheckUnchangedAndRemove()
{
    Check(Snapshot(g_copy) == g_before, "the data folder changed");
    std::error_code ignored;
    fs::current_path("/", ignored);
    g_scratch.reset();
}

bool Allowed(const std::string& message, const std::string& field)
{
    if (message == "File not found" || message == "Invalid filename" || message == "RichEdit line insertion error")
        return true;
    if (message == "Invalid verse reference '" + field + "'")
        return true;
    const std::string tail = "' is not a valid integer value";
    return message.size() >= tail.size() + 1 && message.front() == '\''
           && message.compare(message.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_copy = g_scratch.emplace().Path();
    fs::copy(fs::path(VELMIRA_SMALL_FIXTURE) / "cgi-bin", g_copy / "cgi-bin", fs::copy_options::recursive);
    // Read-only for everybody (as root this stops nothing; the snapshot does).
    for (const auto& entry : fs::recursive_directory_iterator(g_copy))
        fs::permissions(entry.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    g_before = Snapshot(g_copy);
    fs::current_path(g_copy);
    g_state.suraNames.Load();
    std::atexit(CheckUnchangedAndRemove);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The rest of an index line after its key: fields between bars.
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const int descriptors = velmira::test::OpenDescriptorCount();
    CountingPane pane;
    for (;;) {
        const auto bar = rest.find('|');
        const std::string field(rest.substr(0, bar));
        velmira::test::ClearOpenedPaths();
        const int countBefore = g_state.verseCount;
        const std::size_t blackBefore = pane.black;
        try {
            velmira::ListVerseRef(g_state, field, pane);
        } catch (const velmira::Failure& failure) {
            Check(Allowed(failure.message(), field), "unexpected message");
        }
        for (const auto& path : velmira::test::OpenedPaths())
            Check(velmira::test::InsideSuraFolder(path), "opened a file outside cgi-bin/sureler");
        Check(velmira::test::OpenedPaths().size() <= 1, "more than one open for one field");
        // One verse line per counted verse, each followed by its reference line.
        Check(static_cast<std::size_t>(g_state.verseCount - countBefore) == pane.black - blackBefore,
              "count and verse lines differ");
        Check(pane.blue == pane.black || pane.blue + 1 == pane.black, "verse line without reference line");
        if (bar == std::string_view::npos)
            break;
        rest.remove_prefix(bar + 1);
    }
    Check(velmira::test::OpenDescriptorCount() == descriptors, "a file stayed open");
    g_state.verseCount = 0;
    return 0;
}
