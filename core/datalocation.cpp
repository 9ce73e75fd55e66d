// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/datalocation.h"

#include <system_error>

#include "core/language.h"

namespace velmira {
namespace {

// Chooses the folder whose cgi-bin holds the data and words the message for when there is none.
// The working directory is tried first and the per-user folder second; each folder tried goes into
// lookedIn, which is what MissingDataMessage prints from. Nothing here changes directory: the
// caller finds the folder to move to in changeTo.
bool HoldsData(const std::filesystem::path& folder)
{
    // The error_code overload makes a folder that cannot be examined count as one without data,
    // where the other overload would throw.
    std::error_code error;
    return std::filesystem::is_directory(folder / "cgi-bin", error);
}

} // namespace

std::optional<std::filesystem::path> PerUserDataFolder(std::string_view xdgDataHome, std::string_view home)
{
    // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/')
        return std::filesystem::path(xdgDataHome) / "velmira";
    if (!home.empty() && home.front() == '/')
        return std::filesystem::path(home) / ".local/share/velmira";
    return std::nullopt;
}

DataFolderChoice ChooseDataFolder(const std::filesystem::path& workingDirectory,
                                  const std::optional<std::filesystem::path>& perUser)
{
    DataFolderChoice choice;
    choice.lookedIn.push_back(workingDirectory);
    if (HoldsData(workingDirectory)) {
        choice.found = true;
        return choice;
    }
    // When both paths are equal the folder is neither examined nor listed a second time.
    if (perUser && *perUser != workingDirectory) {
        choice.lookedIn.push_back(*perUser);
        if (HoldsData(*perUser)) {
            choice.changeTo = *perUser;
            choice.found = true;
        }
    }
    return choice;
}

std::string MissingDataMessage(const DataFolderChoice& choice, std::string_view program)
{
    const std::string name(program);
    std::string text = name + ": " + Tr("no data folder cgi-bin found; looked in:") + "\n";
    for (const std::filesystem::path& folder : choice.lookedIn)
        text += name + ":   " + (folder / "cgi-bin").string() + "\n";
    text += name + ": " + Tr("run velmira-data to build the data set for your user") + "\n";
    return text;
}

} // namespace velmira
