// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// velmira-query: the reader's lookups from the command line, for people who
// prepare data files and for scripts. It drives the same commands as the
// windows through a display of its own.

#include <cerrno>
#include <cstdio>
#include <charconv>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

#include "codepage.h"
#include "commandline.h"
#include "commands/dictionarycommands.h"
#include "commands/maincommands.h"
#include "core/failure.h"
#include "querydisplay.h"
#include "recordwriter.h"
#include "tools/check/check.h"
#include "velmiraversion.h"

namespace velmira {
namespace {

constexpr int kRan = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// The whole message: what() of a Failure stops at a NUL byte that came from a
// data file.
std::string MessageOf(const std::exception& failure)
{
    if (const auto* ours = dynamic_cast<const Failure*>(&failure))
        return ours->message();
    return failure.what();
}

int UsageFailure(const std::string& message)
{
    const std::string line = "velmira-query: " + message + "\n";
    (void)!::write(STDERR_FILENO, line.data(), line.size());
    return kUsage;
}

// The sura list entry number: plain decimal digits, 1 or more.
std::optional<std::size_t> EntryNumber(const std::string& text)
{
    std::size_t value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || rest != end || text[0] == '+' || value < 1)
        return std::nullopt;
    return value;
}

std::string NotAnEntry(const std::string& argument, std::size_t entries)
{
    if (entries == 0)
        return "the sura list is empty, so there is no entry '" + argument + "'";
    return "sura takes an entry of the sura list, 1 to " + std::to_string(entries) + ", not '" + argument + "'";
}

// sura, word, topic and search: the main window's start-up, then one command;
// the header and count follow whatever happened.
int RunMainCommand(const QueryRequest& request, const std::string& argument, RecordWriter& writer)
{
    QueryDisplay display(writer);
    MainCommands commands(display);
    std::optional<std::size_t> entry;
    if (request.command == QueryCommand::Sura) {
        entry = EntryNumber(argument);
        if (!entry)
            return UsageFailure("sura takes the number of an entry of the sura list, not '" + argument + "'");
    }
    try {
        commands.Start();
    } catch (const std::exception& failure) {
        writer.Error(MessageOf(failure));
        return kFailed;
    }
    if (entry && *entry > commands.SuraList().size())
        return UsageFailure(NotAnEntry(argument, commands.SuraList().size()));

    int status = kRan;
    try {
        switch (request.command) {
        case QueryCommand::Sura:
            commands.ReadSura(static_cast<int>(*entry - 1), commands.SuraList()[*entry - 1]);
            break;
        case QueryCommand::Word:
            commands.WordLookup(SelectedNode{argument, false});
            break;
        case QueryCommand::Topic:
            commands.TopicLookup(SelectedNode{argument, false});
            break;
        default:
            commands.QuickSearch(argument);
            break;
        }
    } catch (const std::exception& failure) {
        writer.Error(MessageOf(failure));
        status = kFailed;
    }
    writer.Header(display.Header());
    writer.Count(display.Count());
    return status;
}

int RunOtherCommand(const QueryRequest& request, const std::string& argument, RecordWriter& writer)
{
    QueryDisplay display(writer);
    try {
        if (request.command == QueryCommand::Letter) {
            DictionaryCommands(display).LetterClicked(argument);
        } else if (argument == "tre3") {
            DictionaryCommands(display).Shown();
        } else {
            MainCommands commands(display);
            if (argument == "tre1")
                commands.WordTreeMode();
            else
                commands.TopicTreeMode();
        }
    } catch (const std::exception& failure) {
        writer.Error(MessageOf(failure));
        return kFailed;
    }
    return kRan;
}

int RunCheck(RecordWriter& writer)
{
    try {
        const CheckReport report = CheckDataFolder();
        // "file:line: what", or "file: what" for a problem of the whole file.
        for (const CheckProblem& problem : report.problems) {
            const std::string line = problem.line > 0 ? ":" + std::to_string(problem.line) : std::string();
            writer.Plain(problem.file + line + ": " + problem.what);
        }
        writer.Plain(report.summary);
        return report.problems.empty() ? kRan : kFailed;
    } catch (const std::exception& failure) {
        writer.Error(MessageOf(failure));
        return kFailed;
    }
}

int Run(const std::vector<std::string>& arguments)
{
    const auto parsed = ParseCommandLine(arguments);
    if (const auto* usage = std::get_if<UsageError>(&parsed))
        return UsageFailure(usage->message + " (see velmira-query --help)");
    const QueryRequest& request = std::get<QueryRequest>(parsed);
    if (request.command == QueryCommand::Help) {
        (void)!::write(STDOUT_FILENO, kQueryUsage, std::strlen(kQueryUsage));
        return kRan;
    }
    if (request.command == QueryCommand::Version) {
        std::printf("velmira-query %.*s\n", static_cast<int>(kVersion.size()), kVersion.data());
        return std::fflush(stdout) == 0 ? kRan : kFailed;
    }

    // Texts come from single-line controls in the windows; a line break would
    // also split a porcelain record.
    if (request.argument.find_first_of("\r\n") != std::string::npos)
        return UsageFailure("the argument cannot hold a line break");
    std::string argument = request.argument;
    if (!request.raw) {
        const std::optional<std::string> data = DataFromUtf8(argument);
        if (!data)
            return UsageFailure("the argument '" + argument + "' cannot be written in Windows-1254");
        argument = *data;
    }
    for (const std::string& directory : request.directories) {
        if (::chdir(directory.c_str()) != 0)
            return UsageFailure("cannot change to directory '" + directory + "': " + std::strerror(errno));
    }

    const bool mainCommand = request.command == QueryCommand::Sura || request.command == QueryCommand::Word
                             || request.command == QueryCommand::Topic || request.command == QueryCommand::Search;
    RecordWriter::Options options;
    options.porcelain = request.porcelain;
    options.raw = request.raw;
    options.colour = !request.porcelain && ::isatty(STDOUT_FILENO) == 1;
    options.holdLines = mainCommand;
    RecordWriter writer(options);
    int status = kRan;
    if (mainCommand)
        status = RunMainCommand(request, argument, writer);
    else if (request.command == QueryCommand::Check)
        status = RunCheck(writer);
    else
        status = RunOtherCommand(request, argument, writer);
    writer.Finish();
    // Output that did not reach its file is a failure, not a result.
    if (writer.WriteError() != 0) {
        const std::string line = "velmira-query: cannot write the output: " + std::string(std::strerror(writer.WriteError())) + "\n";
        (void)!::write(STDERR_FILENO, line.data(), line.size());
        return kFailed;
    }
    return status;
}

} // namespace
} // namespace velmira

int main(int argc, char** argv)
{
    return velmira::Run(std::vector<std::string>(argv + 1, argv + argc));
}
