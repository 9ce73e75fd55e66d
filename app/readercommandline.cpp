// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/readercommandline.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velmira {

const char* const kReaderUsage =
    "usage: velmira [--help] [--version] [Qt options such as -platform NAME, -style NAME, -qwindowgeometry GEOMETRY]\n"
    "Starts the reader in the data folder cgi-bin of the working directory, or else of\n"
    "$XDG_DATA_HOME/velmira (~/.local/share/velmira), which velmira-data fills.\n";

namespace {

// The toolkit's own options (QGuiApplication, QApplication and the X11
// platform), written with one dash; the toolkit also takes them with two.
constexpr std::array<std::string_view, 16> kValueOptions{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowtitle",
    "title", "qwindowicon", "icon", "session", "style", "stylesheet", "display", "name", "visual"};
constexpr std::array<std::string_view, 6> kFlagOptions{"reverse", "widgetcount", "nograb",
                                                       "dograb", "sync",        "testability"};
constexpr std::array<std::string_view, 5> kJoinedOptions{"style=", "stylesheet=", "dialogs=", "qmljsdebugger=",
                                                         "platformtheme="};

// Matches whole names only, so a name with "=value" attached is not found here and falls to the
// joined prefixes.
template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

std::variant<ReaderAction, ReaderUsageError> ParseReaderCommandLine(const std::vector<std::string>& arguments)
{
    // --help and --version win wherever they stand, as in most programs.
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h")
            return ReaderAction::Help;
        if (argument == "--version")
            return ReaderAction::Version;
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument.size() < 2 || argument[0] != '-')
            return ReaderUsageError{"unexpected argument '" + arguments[i] + "' (velmira opens no files)"};
        std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
        if (Contains(kFlagOptions, name))
            continue;
        if (Contains(kValueOptions, name)) {
            if (i + 1 == arguments.size())
                return ReaderUsageError{"option '" + arguments[i] + "' needs a value"};
            ++i;
            continue;
        }
        if (std::any_of(kJoinedOptions.begin(), kJoinedOptions.end(),
                        [&](std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; }))
            continue;
        return ReaderUsageError{"unknown option '" + arguments[i] + "'"};
    }
    return ReaderAction::Run;
}

} // namespace velmira
