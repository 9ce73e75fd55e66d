// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "core/language.h"

namespace velmira {

// Turns the tool's arguments into a QueryRequest, or into a UsageError whose message goes through
// Tr, and holds the help text. ParseCommandLine hands a copy of the list to ParseArguments, which
// moves one index through the leading options, the command's name, its argument and the trailing
// options. The helpers share that index and the request: TakeSura and TakeOutputOption serve the
// stages before and after the command, so these options mean the same in either place. The first
// error ends the parse; options that do not fit together are looked at last, once both sides of
// the command have been read.
std::string QueryUsage()
{
    // Nothing ties this text to kCommands or to the option tests in ParseArguments: a command or
    // option added there has to be written here by hand.
    return Tr("usage: velmira-query [-C DIR] [--porcelain | --json] [--raw] COMMAND ARG\n"
              "       velmira-query --help | --version\n"
              "COMMAND: sura N | verse REF | word TEXT | topic TEXT | search TEXT | letter TEXT\n"
              "         | find [--anywhere | --whole] [--exact-letters] [--suras A-B] WORD...\n"
              "         | outline tre1|tre2|tre3 | check | bookmarks\n"
              "--sura N with word, topic, search or find lists only the verses of sura N,\n"
              "as a bar of the reader's chart does.\n"
              "REF: 2/255, 2:255, 2/5-7 or a sura name and a verse (Bakara 255).\n"
              "Options stand before the command or after its argument (word rahmet --json);\n"
              "find takes them between its words too, and after -- every argument is a word.\n"
              "-C DIR goes before the command only.\n"
              "--arabic after sura, verse, word, topic, search or find (or before the command)\n"
              "adds each verse's Arabic, in UTF-8: porcelain as a record \"arabic SURA VERSE TEXT\";\n"
              "--json gives it as each verse's \"arabic\" whenever the data folder holds it.\n"
              "find lists the verses that hold every WORD, each at the start of a word of the\n"
              "text (--anywhere: also inside one; --whole: as a whole word), with the Turkish\n"
              "letters and apostrophes folded away (seytan finds şeytan, Kur'an finds Kuran;\n"
              "--exact-letters folds letter case only); \"a phrase\" in double quotes, or one\n"
              "argument that holds blanks, is looked for as it stands; --suras 2-5 looks in\n"
              "those suras only; --json gives each match's offsets in the verse's text.\n"
              "WORDs in Arabic letters are looked for in the verses' Arabic, the marks left\n"
              "out and the forms of alef folded (امنوا finds ءَامَنُوا); --json then gives the\n"
              "offsets in the Arabic as \"arabicMatches\", and \"matches\" is empty.\n"
              "word, topic and search give in --json the same \"matches\": what the window\n"
              "marks, for word and topic the key's forms from the data set ([] without them).\n"
              "Runs one of the reader's commands on the data folder cgi-bin of DIR, else of\n"
              "the working directory, else of $XDG_DATA_HOME/velmira (~/.local/share/velmira).\n"
              "--json writes JSON Lines: one object per verse, entry or node, then a closing one.\n"
              "bookmarks lists the reader's bookmarks, newest first, from\n"
              "$XDG_DATA_HOME/velmira/bookmarks.json; it needs no data folder.\n"
              "Exit status: 0 listed something, 1 found nothing, 2 bad input or a data error.\n");
}

namespace {

// A row of the command table. takesArgument makes ParseArguments demand an argument after the
// name; find has a branch of its own there and does not consult it.
struct CommandName {
    const char* name;
    QueryCommand command;
    bool takesArgument;
};

// Help and Version have no row, as they are reached through options. The size must equal the
// number of rows: a row too few would leave a null name for ParseArguments to compare with.
constexpr std::array<CommandName, 10> kCommands{{
    {"sura", QueryCommand::Sura, true},
    {"verse", QueryCommand::Verse, true},
    {"word", QueryCommand::Word, true},
    {"topic", QueryCommand::Topic, true},
    {"search", QueryCommand::Search, true},
    {"find", QueryCommand::Find, true},
    {"letter", QueryCommand::Letter, true},
    {"outline", QueryCommand::Outline, true},
    {"check", QueryCommand::Check, false},
    {"bookmarks", QueryCommand::Bookmarks, false},
}};

} // namespace

namespace {

// The sura of --sura: digits only, 1 to 114.
std::optional<UsageError> TakeSura(const std::vector<std::string>& arguments, std::size_t& i, QueryRequest& request)
{
    // On entry i stands on --sura itself; on success it is left on the number, so the caller's own
    // ++i steps past both.
    if (i + 1 == arguments.size())
        return UsageError{Tr("option --sura needs the number of a sura, 1 to 114")};
    const std::string& number = arguments[++i];
    // Digits alone are let through because std::stoi would also take a sign or leading blanks, and
    // the limit of three keeps it from throwing on a huge number. Leading zeros pass: "002" gives
    // 2.
    const bool digits =
        !number.empty() && number.size() <= 3 && number.find_first_not_of("0123456789") == std::string::npos;
    // Anything that is not a short number becomes 0, so the range check below refuses "abc", "0"
    // and "115" with the same message.
    const int sura = digits ? std::stoi(number) : 0;
    if (sura < 1 || sura > 114)
        return UsageError{Tr("--sura takes the number of a sura, 1 to 114, not '%1'", {number})};
    // A later --sura replaces an earlier one.
    request.sura = sura;
    return std::nullopt;
}

// --porcelain, --json and --raw, wherever they stand; false for any other.
bool TakeOutputOption(const std::string& option, QueryRequest& request)
{
    // Sets flags without looking at the others; pairs that clash are refused at the end of
    // ParseArguments, whatever order they came in.
    if (option == "--porcelain")
        request.porcelain = true;
    else if (option == "--json")
        request.json = true;
    else if (option == "--raw")
        request.raw = true;
    else
        return false;
    return true;
}

// Tells where the words of a verse reference end: "verse Bakara 255 --json" joins Bakara and 255
// and stops at --json. -C is listed so that it reaches the error in TakeTrailingOptions instead of
// joining the reference. An option added to TakeTrailingOptions belongs here too.
bool IsTrailingOption(const std::string& option)
{
    return option == "--porcelain" || option == "--json" || option == "--raw" || option == "--sura" || option == "-C";
}

// The options after a command's argument (after its name for one without):
// the output's and --sura, as before the command. -C stays before it, where
// the folder is changed before anything is read.
std::optional<UsageError> TakeTrailingOptions(const std::vector<std::string>& arguments, std::size_t& i,
                                              QueryRequest& request)
{
    for (; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (TakeOutputOption(option, request))
            continue;
        if (option == "-C")
            return UsageError{Tr("option -C goes before the command")};
        // Leaves i on the first argument that is no option; ParseArguments then reports it as
        // unexpected.
        if (option != "--sura")
            break;
        if (const std::optional<UsageError> error = TakeSura(arguments, i, request))
            return *error;
    }
    return std::nullopt;
}

// Takes the list by value because it removes --arabic from it for commands other than find.
std::variant<QueryRequest, UsageError> ParseArguments(std::vector<std::string> arguments)
{
    QueryRequest request;
    std::size_t i = 0;
    // Options come before the command or after its argument, so that a search
    // text may begin with "-".
    for (; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (TakeOutputOption(option, request)) {
        } else if (option == "--arabic") {
            request.arabic = true;
        } else if (option == "-C") {
            if (i + 1 == arguments.size())
                return UsageError{Tr("option -C needs a directory")};
            // The next argument is the directory whatever it looks like; an empty one is refused.
            if (arguments[++i].empty())
                return UsageError{Tr("option -C needs a directory")};
            request.directories.push_back(arguments[i]);
        } else if (option.size() > 2 && option.compare(0, 2, "-C") == 0) {
            // The joined form: "-Cdata" gives "data". The exact "-C" has been handled above.
            request.directories.push_back(option.substr(2));
        } else if (option == "--sura") {
            if (const std::optional<UsageError> error = TakeSura(arguments, i, request))
                return *error;
        } else if (option == "-h" || option == "--help") {
            // Returns at once, so the command and the checks at the end are skipped; an error in
            // an earlier argument still comes first.
            request.command = QueryCommand::Help;
            return request;
        } else if (option == "--version") {
            request.command = QueryCommand::Version;
            return request;
        } else if (option == "--") {
            // Steps over "--" itself, so the argument after it is read as the command's name even
            // if it begins with "-".
            ++i;
            break;
        } else if (!option.empty() && option[0] == '-') {
            return UsageError{Tr("unknown option '%1'", {option})};
        } else {
            // An empty argument ends up here too and is then refused as an unknown command.
            break;
        }
    }
    if (i == arguments.size())
        return UsageError{
            Tr("missing command (sura, verse, word, topic, search, letter, outline, check or bookmarks)")};
    // From here on i is the first argument after the command's name.
    const std::string& name = arguments[i++];
    const CommandName* found = nullptr;
    for (const CommandName& command : kCommands) {
        if (name == command.name)
            found = &command;
    }
    if (!found)
        return UsageError{Tr("unknown command '%1'", {name})};
    request.command = found->command;
    if (request.command == QueryCommand::Find) {
        // Options stand before, between or after the words, as people type
        // them; after "--" every argument is a word.
        bool options = true;
        bool words = false;
        for (; i < arguments.size(); ++i) {
            const std::string& option = arguments[i];
            // Tested before the words, since a single dash does not mark an option here: "-x" is
            // looked for as a word, and "-C" would be as well.
            if (options && option == "-C")
                return UsageError{Tr("option -C goes before the command")};
            if (!options || !option.starts_with("--")) {
                words = true;
                if (!request.argument.empty())
                    request.argument += ' ';
                // An argument with a blank and no quote of its own gets quotes, so that it stays
                // one phrase once joined: the arguments rahmet and "iki deniz" become rahmet "iki
                // deniz". One that already holds a quote is added unchanged.
                const bool phrase =
                    option.find_first_of(" \t") != std::string::npos && option.find('"') == std::string::npos;
                request.argument += phrase ? "\"" + option + "\"" : option;
            } else if (option == "--") {
                // Later arguments all take the word branch above, a second "--" included.
                options = false;
            } else if (TakeOutputOption(option, request)) {
            } else if (option == "--arabic") {
                request.arabic = true;
            } else if (option == "--anywhere") {
                // --anywhere and --whole set the same field, so the last one given counts.
                request.place = MatchPlace::Anywhere;
            } else if (option == "--whole") {
                request.place = MatchPlace::WholeWord;
            } else if (option == "--exact-letters") {
                request.exactLetters = true;
            } else if (option == "--sura") {
                if (const std::optional<UsageError> error = TakeSura(arguments, i, request))
                    return *error;
            } else if (option == "--suras") {
                if (i + 1 == arguments.size())
                    return UsageError{Tr("option --suras needs a range such as 2-5")};
                const auto range = ParseSuraRange(arguments[++i]);
                // A value of nothing but blanks is refused here whatever ParseSuraRange makes of
                // it.
                if (!std::holds_alternative<SuraRange>(range)
                    || arguments[i].find_first_not_of(" \t") == std::string::npos)
                    return UsageError{
                        Tr("--suras takes a sura or a range of suras from 1 to 114, such as 2-5, not '%1'",
                           {arguments[i]})};
                request.suras = std::get<SuraRange>(range);
            } else {
                return UsageError{Tr("unknown option '%1' of find", {option})};
            }
        }
        if (!words)
            return UsageError{Tr("%1 needs an argument", {found->name})};
        // An empty word counts as a word but adds nothing, so find "" passes the check above and
        // stops here.
        if (request.argument.find_first_not_of(" \t") == std::string::npos)
            return UsageError{Tr("%1 needs an argument", {found->name})};
    } else {
        // "verse 2/255 --arabic" as well as "verse --arabic 2/255": no other
        // command looks for that text, so it is the option wherever it stands.
        const auto rest = std::remove(arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end(), "--arabic");
        // std::remove closes the gaps and keeps the order, so rest differs from the end exactly
        // when --arabic was there. This must be read before the erase, which invalidates both
        // iterators.
        request.arabic = request.arabic || rest != arguments.end();
        arguments.erase(rest, arguments.end());
        if (found->takesArgument) {
            // Comes after the erase, so "verse --arabic" alone lacks its argument.
            if (i == arguments.size())
                return UsageError{Tr("%1 needs an argument", {found->name})};
            // Taken without looking at it: "search --json" looks for the text "--json".
            request.argument = arguments[i++];
            // "verse Bakara 255" as well as "verse 'Bakara 255'".
            for (; request.command == QueryCommand::Verse && i < arguments.size() && !IsTrailingOption(arguments[i]);
                 ++i)
                request.argument += " " + arguments[i];
        }
        // "search deniz --sura 2 --json" as well as "--sura 2 --json search deniz".
        if (const std::optional<UsageError> error = TakeTrailingOptions(arguments, i, request))
            return *error;
    }
    // "search deniz rahmet" stops here with rahmet left over, and "check 5" with 5; find has used
    // up its arguments by now.
    if (i != arguments.size())
        return UsageError{Tr("unexpected argument '%1' after %2", {arguments[i], found->name})};
    // The flags come from both sides of the command, so "--json search deniz --porcelain" is
    // refused too.
    if (request.porcelain && request.json)
        return UsageError{Tr("--porcelain and --json do not go together")};
    if (request.raw && request.json)
        return UsageError{Tr("--json writes UTF-8, so it does not go with --raw")};
    if (request.command == QueryCommand::Outline && request.argument != "tre1" && request.argument != "tre2"
        && request.argument != "tre3")
        return UsageError{Tr("outline takes tre1, tre2 or tre3, not '%1'", {request.argument})};
    const bool versesListed = request.command == QueryCommand::Sura || request.command == QueryCommand::Verse
                              || request.command == QueryCommand::Word || request.command == QueryCommand::Topic
                              || request.command == QueryCommand::Search || request.command == QueryCommand::Find;
    const bool partOfAResult = request.command == QueryCommand::Word || request.command == QueryCommand::Topic
                               || request.command == QueryCommand::Search || request.command == QueryCommand::Find;
    // 0 can stand for "not given" because TakeSura never stores it. An option that does not fit is
    // refused rather than ignored, as in "sura 2 --sura 3".
    if (request.sura != 0 && !partOfAResult)
        return UsageError{Tr("--sura goes with word, topic, search and find, not with %1", {found->name})};
    if (request.arabic && !versesListed)
        return UsageError{
            Tr("--arabic goes with sura, verse, word, topic, search and find, not with %1", {found->name})};
    // A sura number, a verse reference or a search text leaves here as plain text, its form
    // unchecked.
    return request;
}

} // namespace

// The list is copied on the call, so the caller's stays as it was.
std::variant<QueryRequest, UsageError> ParseCommandLine(const std::vector<std::string>& arguments)
{
    return ParseArguments(arguments);
}

} // namespace velmira
