// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// velmira-query: the reader's lookups from the command line, for people who
// prepare data files and for scripts. It drives the same commands as the
// windows through a display of its own.

#include <cerrno>
#include <cstdio>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <variant>
#include <vector>

#include "codepage.h"
#include "commandline.h"
#include "commands/dictionarycommands.h"
#include "commands/maincommands.h"
#include "core/arabicsearch.h"
#include "core/arabictext.h"
#include "core/bookmarks.h"
#include "core/datafile.h"
#include "core/datalocation.h"
#include "core/failure.h"
#include "core/jsontext.h"
#include "core/language.h"
#include "core/lookups.h"
#include "core/outline.h"
#include "core/paths.h"
#include "core/strings.h"
#include "core/versereference.h"
#include "querydisplay.h"
#include "recordwriter.h"
#include "tools/check/check.h"
#include "velmiraversion.h"

namespace velmira {
namespace {

// As grep's: something listed, nothing found, or bad input or a data error
// (also when lines came before the error).
constexpr int kListed = 0;
// Also the status when only messages came out, since Outcome looks at nothing but the count of
// listed items.
constexpr int kNothingFound = 1;
constexpr int kTrouble = 2;

// The whole message: what() of a Failure stops at a NUL byte that came from a
// data file.
std::string MessageOf(const std::exception& failure)
{
    if (const auto* ours = dynamic_cast<const Failure*>(&failure))
        return ours->message();
    return failure.what();
}

// Goes straight to stderr, past the RecordWriter, in one write of the finished line; the result is
// dropped because there is nowhere left to report it. Returning kTrouble lets callers end with
// "return UsageFailure(...)".
int UsageFailure(const std::string& message)
{
    const std::string line = "velmira-query: " + message + "\n";
    (void)!::write(STDERR_FILENO, line.data(), line.size());
    return kTrouble;
}

// Decides between the two statuses of a run without errors. RecordWriter::Line leaves blue
// reference lines out of Listed, so a header or references alone still give kNothingFound.
int Outcome(const RecordWriter& writer)
{
    return writer.Listed() > 0 ? kListed : kNothingFound;
}

// For data bytes that go to stderr without passing the writer: UTF-8 normally, unchanged with
// --raw, which is the encoding the writer would have used for them.
std::string ForPeople(const std::string& data, bool raw)
{
    if (raw)
        return data;
    std::string utf8;
    AppendDataAsUtf8(utf8, data);
    return utf8;
}

// A checker's text in the user's language, as data bytes like the data it
// quotes; the English one where the translation has letters outside
// Windows-1254 or the text is a data error's own.
std::string ForPeople(const CheckText& text, const std::string& english)
{
    if (!text.pattern)
        return english;
    const std::optional<std::string> pattern = DataFromUtf8(Tr(text.pattern));
    return pattern ? FillIn(*pattern, text.arguments) : english;
}

// The 114 names of the names file, for references by name and for --json.
std::vector<std::string> NameList(const ReaderState& state)
{
    std::vector<std::string> names;
    // suraNames counts from 1, the returned vector from 0: sura n stands at index n - 1, and
    // VerseAssembler::SuraNumber relies on that when it turns an index back into a number.
    for (int n = 1; n <= SuraNames::kCount; ++n)
        names.push_back(state.suraNames[n]);
    return names;
}

// The number of lines in the sura's file, which RunVerse takes as its number of verses. It reads
// the whole file, and RunVerse calls it inside its try block so that an exception from it is
// reported through the writer.
int LinesOf(int sura)
{
    DataFile file;
    file.Open(SuraFilePath(std::to_string(sura)));
    int lines = 0;
    while (!file.AtEnd()) {
        (void)file.NextLineView();
        ++lines;
    }
    file.Finish();
    return lines;
}

// verse: the verses of a reference, listed as the index lookups list them.
int RunVerse(const QueryRequest& request, const std::string& argument, const MainCommands& commands,
             QueryDisplay& display, RecordWriter& writer)
{
    ReaderState state = commands.State();
    const auto parsed = ParseVerseReference(argument, NameList(state));
    if (const auto* error = std::get_if<VerseReferenceError>(&parsed)) {
        writer.Abandon();
        return UsageFailure(
            ForPeople(ForPeople(CheckText{error->pattern, error->arguments}, error->message), request.raw));
    }
    const VerseReference reference = std::get<VerseReference>(parsed);
    std::string verses = std::to_string(reference.firstVerse);
    if (reference.lastVerse != reference.firstVerse)
        verses += "-" + std::to_string(reference.lastVerse);
    try {
        const int lines = LinesOf(reference.sura);
        if (reference.lastVerse > lines) {
            writer.Abandon();
            return UsageFailure(
                Tr("sura %1 has %2 verses, so there is no verse %3",
                   {std::to_string(reference.sura), std::to_string(lines), std::to_string(reference.lastVerse)}));
        }
        state.verseCount = 0;
        display.Pane().Clear();
        ListVerseRef(state, std::to_string(reference.sura) + "/" + verses, display.Pane());
    } catch (const std::exception& failure) {
        writer.Error(MessageOf(failure));
        writer.Header({});
        writer.Count({});
        return kTrouble;
    }
    writer.Header(state.suraNames[reference.sura] + "/" + verses);
    writer.Count(CountText(state.verseCount));
    return Outcome(writer);
}

// The sura list entry number: plain decimal digits, 1 or more.
std::optional<std::size_t> EntryNumber(const std::string& text)
{
    std::size_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no blanks and takes no sign for an unsigned type. "12a" fails because rest
    // stops before the end, "0" because of value < 1, and a number too large for size_t because
    // error is set; "007" is accepted as 7.
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || rest != end || text[0] == '+' || value < 1)
        return std::nullopt;
    return value;
}

std::string NotAnEntry(const std::string& argument, std::size_t entries)
{
    if (entries == 0)
        return Tr("the sura list is empty, so there is no entry '%1'", {argument});
    return Tr("sura takes an entry of the sura list, 1 to %1, not '%2'", {std::to_string(entries), argument});
}

// The node of the outline at path that text names: the one of the same bytes,
// else the first that equals it after trimming blanks and Turkish case folding,
// as the reader finds a node it is given on its command line. text itself when
// neither is there or the outline cannot be read: the command then reports as
// it would.
std::string NodeInAnyCase(std::string_view path, const std::string& text)
{
    Outline tree;
    try {
        LoadOutline(tree, path);
    } catch (const std::exception&) {
        return text;
    }
    const auto first = text.find_first_not_of(' ');
    const std::string trimmed =
        first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
    const std::string wanted = TurkishFolded(trimmed);
    bool exact = false;
    std::optional<std::string> folded;
    tree.Visit([&](const OutlineNode& node) {
        if (node.text == text)
            exact = true;
        else if (!folded && TurkishFolded(node.text) == wanted)
            folded = node.text;
    });
    return exact || !folded ? text : *folded;
}

// --sura: the sura's verses of the result kept, as a bar of the chart lists
// them; a sura it does not list is its header with no verse.
void ListSuraOfResult(const ListedResult& result, int sura, MainCommands& commands, MainDisplay& display)
{
    if (result.header.empty() || commands.ListSuraHits(result, sura))
        return;
    display.SetHeader(SuraHitsHeader(commands.State().suraNames[sura], result.header));
    display.SetCount(CountText(0));
}

// sura, verse, word, topic and search: the main window's start-up, then one
// command; the header and count follow whatever happened.
int RunMainCommand(const QueryRequest& request, const std::string& argument, RecordWriter& writer)
{
    QueryDisplay display(writer);
    MainCommands commands(display);
    std::optional<std::size_t> entry;
    if (request.command == QueryCommand::Sura) {
        entry = EntryNumber(argument);
        if (!entry) {
            writer.Abandon();
            return UsageFailure(Tr("sura takes the number of an entry of the sura list, not '%1'", {argument}));
        }
    }
    try {
        commands.Start();
    } catch (const std::exception& failure) {
        writer.Error(MessageOf(failure));
        return kTrouble;
    }
    if (entry && *entry > commands.SuraList().size()) {
        writer.Abandon();
        return UsageFailure(NotAnEntry(argument, commands.SuraList().size()));
    }
    if (request.json) {
        if (entry)
            display.SetVerseAssembler(
                VerseAssembler::ForSura(static_cast<int>(*entry), commands.SuraList()[*entry - 1]));
        else {
            VerseAssembler assembler =
                VerseAssembler::ForReferences(NameList(commands.State()), request.command == QueryCommand::Search
                                                                              || request.command == QueryCommand::Find);
            // The places the window marks with "Eşleşmeleri vurgula"; a sura or
            // a reference marks none.
            if (request.command != QueryCommand::Sura && request.command != QueryCommand::Verse)
                assembler.ListMatches();
            display.SetVerseAssembler(std::move(assembler));
        }
    }
    // JSON gives the Arabic whenever the folder holds it; asked for, it must be there.
    const bool arabicPresent = ArabicFolderPresent();
    if (request.arabic && !arabicPresent) {
        writer.Abandon();
        return UsageFailure(Tr("the data folder holds no Arabic text (%1); build the data set again to have it",
                               {std::string(kArabicFolder)}));
    }
    if (request.arabic || (request.json && arabicPresent))
        display.ShowArabic(entry ? VerseAssembler::ForSura(static_cast<int>(*entry), commands.SuraList()[*entry - 1])
                                 : VerseAssembler::ForReferences(NameList(commands.State()),
                                                                 request.command == QueryCommand::Search
                                                                     || request.command == QueryCommand::Find));
    if (request.command == QueryCommand::Verse)
        return RunVerse(request, argument, commands, display, writer);

    int status = kListed;
    if (request.sura != 0)
        display.KeepLines();
    try {
        switch (request.command) {
        case QueryCommand::Sura:
            commands.ReadSura(static_cast<int>(*entry - 1), commands.SuraList()[*entry - 1]);
            break;
        case QueryCommand::Word:
            commands.WordLookup(SelectedNode{NodeInAnyCase(kWordOutlineFile, argument), false});
            break;
        case QueryCommand::Topic:
            commands.TopicLookup(SelectedNode{NodeInAnyCase(kTopicOutlineFile, argument), false});
            break;
        case QueryCommand::Find:
            // A query that cannot run is bad input; its message says why.
            if (!commands.DetailedSearch({argument, request.place, request.exactLetters, request.suras,
                                          !request.raw && HasArabicScript(argument)}))
                status = kTrouble;
            break;
        default:
            commands.QuickSearch(argument);
            break;
        }
        // A word too short to search for is bad input, though only a message says so.
        if (request.command == QueryCommand::Search && SearchTooShort(argument))
            status = kTrouble;
        if (request.sura != 0)
            ListSuraOfResult(display.TakeKept(), request.sura, commands, display);
    } catch (const std::exception& failure) {
        writer.Error(MessageOf(failure));
        status = kTrouble;
    }
    writer.Header(display.Header());
    writer.Count(display.Count());
    return status == kTrouble ? kTrouble : Outcome(writer);
}

int RunOtherCommand(const QueryRequest& request, const std::string& argument, RecordWriter& writer)
{
    QueryDisplay display(writer);
    try {
        if (request.command == QueryCommand::Letter) {
            DictionaryCommands(display).LetterClicked(NodeInAnyCase(kLetterOutlineFile, argument));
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
        return kTrouble;
    }
    return Outcome(writer);
}

// A problem found is a data error; a sound folder lists nothing and exits 0.
// Porcelain and JSON stay in English, for scripts; people read their language.
int RunCheck(const QueryRequest& request, RecordWriter& writer)
{
    try {
        const CheckReport report = CheckDataFolder();
        const bool forPeople = !request.porcelain && !request.json;
        // "file:line: what", or "file: what" for a problem of the whole file.
        for (const CheckProblem& problem : report.problems) {
            if (request.json) {
                writer.Problem(problem.file, problem.line, problem.what);
                continue;
            }
            const std::string line = problem.line > 0 ? ":" + std::to_string(problem.line) : std::string();
            writer.Plain(problem.file + line + ": "
                         + (forPeople ? ForPeople(problem.text, problem.what) : problem.what));
        }
        if (request.json)
            writer.Header(report.summary);
        else
            writer.Plain(forPeople ? ForPeople(report.summaryText, report.summary) : report.summary);
        return report.problems.empty() ? kListed : kTrouble;
    } catch (const std::exception& failure) {
        writer.Error(MessageOf(failure));
        return kTrouble;
    }
}

// A note in a porcelain field: its tabs, line breaks and backslashes escaped
// as in C, so that one record stays one line.
std::string PorcelainNote(std::string_view note)
{
    std::string field;
    for (const char c : note) {
        switch (c) {
        case '\\':
            field += "\\\\";
            break;
        case '\t':
            field += "\\t";
            break;
        case '\n':
            field += "\\n";
            break;
        case '\r':
            field += "\\r";
            break;
        default:
            field += c;
        }
    }
    return field;
}

// bookmarks: the reader's bookmarks, newest first, read and never changed (a
// damaged file is the reader's to move aside). No data folder is needed; the
// notes are UTF-8 in every mode.
int RunBookmarks(const QueryRequest& request)
{
    const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::optional<std::filesystem::path> file = BookmarksFile(xdgDataHome ? xdgDataHome : "", home ? home : "");
    if (!file)
        return UsageFailure(Tr("neither XDG_DATA_HOME nor HOME is set, so there is no bookmark file"));
    const BookmarksLoad load = ReadBookmarks(*file);
    if (load.outcome == BookmarksLoad::Outcome::Unreadable)
        return UsageFailure(Tr("cannot read the bookmarks: %1", {load.problem}));
    std::string out;
    for (auto bookmark = load.bookmarks.rbegin(); bookmark != load.bookmarks.rend(); ++bookmark) {
        const std::string place = std::to_string(bookmark->verse.sura) + "/" + std::to_string(bookmark->verse.verse);
        if (request.json) {
            out += "{\"kind\":\"bookmark\",\"sura\":" + std::to_string(bookmark->verse.sura)
                   + ",\"verse\":" + std::to_string(bookmark->verse.verse) + ",\"note\":";
            AppendJsonUtf8(out, bookmark->note);
            out += ",\"added\":";
            AppendJsonUtf8(out, bookmark->added);
            out += "}\n";
        } else if (request.porcelain) {
            out += "bookmark\t" + std::to_string(bookmark->verse.sura) + "\t" + std::to_string(bookmark->verse.verse)
                   + "\t" + bookmark->added + "\t" + PorcelainNote(bookmark->note) + "\n";
        } else {
            // The note's further lines stand under its first.
            std::string note = bookmark->note;
            for (std::size_t at = note.find('\n'); at != std::string::npos; at = note.find('\n', at + 1))
                note.insert(at + 1, std::string(place.size() + 2, ' '));
            out += note.empty() ? place + "\n" : place + "  " + note + "\n";
        }
    }
    if (request.json)
        out += "{\"kind\":\"end\",\"header\":\"\",\"count\":" + std::to_string(load.bookmarks.size())
               + ",\"messages\":[],\"error\":null}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (std::fflush(stdout) != 0) {
        const std::string line = "velmira-query: " + Tr("cannot write the output: %1", {std::strerror(errno)}) + "\n";
        (void)!::write(STDERR_FILENO, line.data(), line.size());
        return kTrouble;
    }
    return load.bookmarks.empty() ? kNothingFound : kListed;
}

// Without -C: the working directory's cgi-bin, else the user's.
bool FindDataFolder()
{
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    if (error) {
        UsageFailure(Tr("cannot tell the working directory: %1", {error.message()}));
        return false;
    }
    const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const DataFolderChoice choice =
        ChooseDataFolder(here, PerUserDataFolder(xdgDataHome ? xdgDataHome : "", home ? home : ""));
    if (!choice.found) {
        const std::string message = MissingDataMessage(choice, "velmira-query");
        (void)!::write(STDERR_FILENO, message.data(), message.size());
        return false;
    }
    if (choice.changeTo && ::chdir(choice.changeTo->c_str()) != 0) {
        UsageFailure(Tr("cannot change to directory '%1': %2", {choice.changeTo->string(), std::strerror(errno)}));
        return false;
    }
    return true;
}

int Run(const std::vector<std::string>& arguments)
{
    const auto parsed = ParseCommandLine(arguments);
    if (const auto* usage = std::get_if<UsageError>(&parsed))
        return UsageFailure(Tr("%1 (see velmira-query --help)", {usage->message}));
    const QueryRequest& request = std::get<QueryRequest>(parsed);
    if (request.command == QueryCommand::Help) {
        const std::string usage = QueryUsage();
        (void)!::write(STDOUT_FILENO, usage.data(), usage.size());
        return kListed;
    }
    if (request.command == QueryCommand::Version) {
        std::printf("velmira-query %.*s\n", static_cast<int>(kVersion.size()), kVersion.data());
        return std::fflush(stdout) == 0 ? kListed : kTrouble;
    }

    if (request.command == QueryCommand::Bookmarks)
        return RunBookmarks(request);

    // Texts come from single-line controls in the windows; a line break would
    // also split a porcelain record.
    if (request.argument.find_first_of("\r\n") != std::string::npos)
        return UsageFailure(Tr("the argument cannot hold a line break"));
    std::string argument = request.argument;
    // A query in Arabic letters stays UTF-8: it is looked for in the Arabic.
    const bool arabicQuery = request.command == QueryCommand::Find && !request.raw && HasArabicScript(argument);
    if (!request.raw && !arabicQuery) {
        const std::optional<std::string> data = DataFromUtf8(argument);
        if (!data)
            return UsageFailure(Tr("the argument '%1' cannot be written in Windows-1254", {argument}));
        argument = *data;
    }
    for (const std::string& directory : request.directories) {
        if (::chdir(directory.c_str()) != 0)
            return UsageFailure(Tr("cannot change to directory '%1': %2", {directory, std::strerror(errno)}));
    }
    if (request.directories.empty() && !FindDataFolder())
        return kTrouble;

    const bool mainCommand = request.command == QueryCommand::Sura || request.command == QueryCommand::Verse
                             || request.command == QueryCommand::Word || request.command == QueryCommand::Topic
                             || request.command == QueryCommand::Search || request.command == QueryCommand::Find;
    RecordWriter::Options options;
    options.porcelain = request.porcelain;
    options.raw = request.raw;
    options.json = request.json;
    options.colour = !request.porcelain && !request.json && ::isatty(STDOUT_FILENO) == 1;
    options.holdLines = mainCommand;
    RecordWriter writer(options);
    int status = kListed;
    if (mainCommand)
        status = RunMainCommand(request, argument, writer);
    else if (request.command == QueryCommand::Check)
        status = RunCheck(request, writer);
    else
        status = RunOtherCommand(request, argument, writer);
    writer.Finish();
    // Output that did not reach its file is a failure, not a result.
    if (writer.WriteError() != 0) {
        const std::string line =
            "velmira-query: " + Tr("cannot write the output: %1", {std::strerror(writer.WriteError())}) + "\n";
        (void)!::write(STDERR_FILENO, line.data(), line.size());
        return kTrouble;
    }
    return status;
}

} // namespace
} // namespace velmira

int main(int argc, char** argv)
{
    velmira::SetUpMessageLanguage();
    return velmira::Run(std::vector<std::string>(argv + 1, argv + argc));
}
