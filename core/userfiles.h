// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The files the reader keeps for its user, beside and apart from the data
// folder: where they live by the XDG rules, and how they are read and written.
// A file is written whole or not at all (a temporary file in the same folder,
// flushed to disk and renamed over the old one), so that a program killed
// midway leaves the previous file as it was.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmira {

// $XDG_STATE_HOME/velmira, or ~/.local/state/velmira when that is unset or not
// absolute; nothing when neither names a folder.
[[nodiscard]] std::optional<std::filesystem::path> PerUserStateFolder(std::string_view xdgStateHome,
                                                                      std::string_view home);

struct FileRead {
    bool missing = false; // the file or a folder on its way is not there: no error
    std::string bytes;
    std::string error; // why it could not be read (English); empty when read or missing
};

// The whole file; a folder or something else that is no regular file is an error.
[[nodiscard]] FileRead ReadUserFile(const std::filesystem::path& path);

// Writes the bytes as the whole new file, making its folder first. Empty on
// success, else why nothing was written (English); the old file then stays.
[[nodiscard]] std::string WriteUserFileWhole(const std::filesystem::path& path, std::string_view bytes);

} // namespace velmira
