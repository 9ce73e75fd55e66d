// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include <array>
#include <utility>

namespace velmira {

const char* const kQueryUsage =
    "usage: velmira-query [-C DIR] [--porcelain] [--raw] COMMAND ARG\n"
    "       velmira-query --help | --version\n"
    "COMMAND: sura N | word TEXT | topic TEXT | search TEXT | letter TEXT | outline tre1|tre2|tre3 | check\n"
    "Runs one of the reader's commands on the data folder cgi-bin of the working\n"
    "directory (or of DIR). Exit status: 0 ran, 1 failed, 2 usage error.\n";

namespace {

struct CommandName {
    const char* name;
    QueryCommand command;
    bool takesArgument;
};

constexpr std::array<CommandName, 7> kCommands{{
    {"sura", QueryCommand::Sura, true},
    {"word", QueryCommand::Word, true},
    {"topic", QueryCommand::Topic, true},
    {"search", QueryCommand::Search, true},
    {"letter", QueryCommand::Letter, true},
    {"outline", QueryCommand::Outline, true},
    {"check", QueryCommand::Check, false},
}};

} // namespace

std::variant<QueryRequest, UsageError> ParseCommandLine(const std::vector<std::string>& arguments)
{
    QueryRequest request;
    std::size_t i = 0;
    // Options come before the command, so that a search text may begin with "-".
    for (; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--porcelain") {
            request.porcelain = true;
        } else if (option == "--raw") {
            request.raw = true;
        } else if (option == "-C") {
            if (i + 1 == arguments.size())
                return UsageError{"option -C needs a directory"};
            if (arguments[++i].empty())
                return UsageError{"option -C needs a directory"};
            request.directories.push_back(arguments[i]);
        } else if (option.size() > 2 && option.compare(0, 2, "-C") == 0) {
            request.directories.push_back(option.substr(2));
        } else if (option == "-h" || option == "--help") {
            request.command = QueryCommand::Help;
            return request;
        } else if (option == "--version") {
            request.command = QueryCommand::Version;
            return request;
        } else if (option == "--") {
            ++i;
            break;
        } else if (!option.empty() && option[0] == '-') {
            return UsageError{"unknown option '" + option + "'"};
        } else {
            break;
        }
    }
    if (i == arguments.size())
        return UsageError{"missing command (sura, word, topic, search, letter, outline or check)"};
    const std::string& name = arguments[i++];
    const CommandName* found = nullptr;
    for (const CommandName& command : kCommands) {
        if (name == command.name)
            found = &command;
    }
    if (!found)
        return UsageError{"unknown command '" + name + "'"};
    request.command = found->command;
    if (found->takesArgument) {
        if (i == arguments.size())
            return UsageError{std::string(found->name) + " needs an argument"};
        request.argument = arguments[i++];
    }
    if (i != arguments.size())
        return UsageError{"unexpected argument '" + arguments[i] + "' after " + found->name};
    if (request.command == QueryCommand::Outline && request.argument != "tre1" && request.argument != "tre2"
        && request.argument != "tre3")
        return UsageError{"outline takes tre1, tre2 or tre3, not '" + request.argument + "'"};
    return request;
}

} // namespace velmira
