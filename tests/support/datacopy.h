// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A read-only copy of the small data folder for one test, optionally changed
// before it is locked (a file taken away, an index line added). Every file and
// folder loses its write permission; since root writes anyway, the copy also
// keeps a listing of every entry (path, mode, size, bytes) taken when it was
// locked, and Verify() compares it with the folder as it is now.

#include <filesystem>
#include <functional>
#include <string>

#include "scratchfolder.h"

namespace velmira::test {

class ReadOnlyDataCopy {
public:
    // change runs on the copy's top folder (which holds cgi-bin) before it is locked.
    explicit ReadOnlyDataCopy(const std::function<void(const std::filesystem::path&)>& change = {});

    // The folder that holds cgi-bin (or holds nothing, when the change removed it).
    [[nodiscard]] const std::filesystem::path& Root() const { return root_; }
    // Empty when nothing changed since the copy was locked, else what changed.
    [[nodiscard]] std::string Verify() const;

private:
    ScratchFolder scratch_;
    std::filesystem::path root_; // scratch_/data
    std::string listing_;
};

} // namespace velmira::test
