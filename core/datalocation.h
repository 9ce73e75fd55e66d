// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the reader and the query tool find the data folder cgi-bin: in the
// working directory as always, or else in the folder velmira-data fills for
// the user.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmira {

// $XDG_DATA_HOME/velmira, or ~/.local/share/velmira when that is unset or not
// absolute; nothing when neither names a folder.
[[nodiscard]] std::optional<std::filesystem::path> PerUserDataFolder(std::string_view xdgDataHome,
                                                                     std::string_view home);

struct DataFolderChoice {
    // The folder to change to before the windows read anything; none: stay.
    std::optional<std::filesystem::path> changeTo;
    // Every folder that was looked in, in order; the message names them.
    std::vector<std::filesystem::path> lookedIn;
    bool found = false;
};

// The working directory wins whenever it holds cgi-bin.
[[nodiscard]] DataFolderChoice ChooseDataFolder(const std::filesystem::path& workingDirectory,
                                                const std::optional<std::filesystem::path>& perUser);

// What a program prints on standard error when no folder holds cgi-bin, each
// line beginning with the program's name.
[[nodiscard]] std::string MissingDataMessage(const DataFolderChoice& choice, std::string_view program = "velmira");

} // namespace velmira
