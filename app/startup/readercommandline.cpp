// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup/readercommandline.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>

#include "core/language.h"

namespace velmira {

// Holds the usage text and turns the arguments into a ReaderCommandLine or a ReaderUsageError.
// ParseReaderCommandLine looks for help and version first, then walks the list once: start options
// fill the single start request, toolkit options are stepped over with their values, and loose
// words are gathered into one verse. That verse is handed over after the loop, when all its words
// are known. The request lambda keeps the rule of one start with a value that is not blank.
std::string ReaderUsage()
{
    return Tr("usage: velmira [--help] [--version] [VERSE | --word WORD | --topic TOPIC | --search WORD]\n"
              "               [--fresh]\n"
              "               [Qt options such as -platform NAME, -style NAME, -qwindowgeometry GEOMETRY]\n"
              "Starts the reader in the data folder cgi-bin of the working directory, or else of\n"
              "$XDG_DATA_HOME/velmira (~/.local/share/velmira), which velmira-data fills.\n"
              "\n"
              "  VERSE          opens the sura at that verse, selected: 2/255, 2:255 or \"Bakara 255\";\n"
              "                 a sura alone (36, Bakara) opens at its first verse\n"
              "  --word WORD    opens the word tree at WORD and lists its verses\n"
              "  --topic TOPIC  opens the topic tree at TOPIC and lists its verses\n"
              "  --search WORD  searches the translation for WORD (3 letters or more)\n"
              "  --fresh        starts as on a first start: the place last read, the text size\n"
              "                 and the display choices kept in $XDG_STATE_HOME/velmira are not\n"
              "                 restored (a place given here wins over them anyway)\n");
}

namespace {

// The toolkit's own options (QGuiApplication, QApplication and the X11
// platform), written with one dash; the toolkit also takes them with two.
constexpr std::array<std::string_view, 16> kValueOptions{"platform",
                                                         "platformpluginpath",
                                                         "platformtheme",
                                                         "plugin",
                                                         "qwindowgeometry",
                                                         "geometry",
                                                         "qwindowtitle",
                                                         "title",
                                                         "qwindowicon",
                                                         "icon",
                                                         "session",
                                                         "style",
                                                         "stylesheet",
                                                         "display",
                                                         "name",
                                                         "visual"};
// These take no value. An option that takes one belongs in kValueOptions, or its value would be
// read as part of a verse.
constexpr std::array<std::string_view, 6> kFlagOptions{"reverse", "widgetcount", "nograb",
                                                       "dograb",  "sync",        "testability"};
// Compared as prefixes, the equals sign included, so whatever follows the sign is accepted here.
constexpr std::array<std::string_view, 5> kJoinedOptions{
    "style=", "stylesheet=", "dialogs=", "qmljsdebugger=", "platformtheme="};

struct StartOption {
    std::string_view name;
    StartKind kind;
};
constexpr std::array<StartOption, 3> kStartOptions{
    {{"word", StartKind::Word}, {"topic", StartKind::Topic}, {"search", StartKind::Search}}};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// True for empty text too. The bytes go in as unsigned char because isspace is undefined for
// negative values, which UTF-8 letters can give.
bool Blank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A place to open: a verse reference ("2/255", "2:255", "Bakara 255") or a
// sura alone ("36", "Bakara"); whether the data knows it is decided once the
// sura names are read. A lone dash names no place.
bool LooksLikeVerse(std::string_view text)
{
    return !Blank(text) && text != "-";
}

} // namespace

std::variant<ReaderCommandLine, ReaderUsageError> ParseReaderCommandLine(const std::vector<std::string>& arguments)
{
    // --help and --version win wherever they stand, as in most programs.
    for (const std::string& argument : arguments) {
        // The match is made on every argument, even one standing as a value: "--word --help" shows
        // the help. Errors elsewhere in the line are then not reported.
        if (argument == "--help" || argument == "-h")
            return ReaderCommandLine{ReaderAction::Help, {}};
        if (argument == "--version")
            return ReaderCommandLine{ReaderAction::Version, {}};
    }
    ReaderCommandLine result;
    std::string verse;
    // Records the one thing to open, or returns the error that names option; nullopt means it was
    // taken. A second request fails even when its text is blank, since that check comes first.
    auto request = [&](StartKind kind, const std::string& text,
                       const std::string& option) -> std::optional<ReaderUsageError> {
        if (result.start.kind != StartKind::None)
            return ReaderUsageError{Tr("'%1': only one verse, word, topic or search can be opened", {option})};
        if (Blank(text))
            return ReaderUsageError{Tr("option '%1' needs a value", {option})};
        result.start = StartRequest{kind, text};
        return std::nullopt;
    };
    // Starts at index 0, so the list must come without the program's name, which would be taken
    // for a word of the verse.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // An empty argument and a lone dash count as loose words, so argument[1] exists for
        // everything that passes this test.
        if (argument.size() < 2 || argument[0] != '-') {
            // Lets a reference go unquoted: the arguments Bakara and 255 become "Bakara 255".
            if (!verse.empty())
                verse += ' ';
            verse += arguments[i];
            continue;
        }
        // One dash or two are cut off, so -word works like --word.
        std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
        // Matches the bare name or the name with an equals sign: "word" and "word=ev" fit, while
        // "words" does not, its first five letters not being "word=".
        const auto start = std::find_if(kStartOptions.begin(), kStartOptions.end(), [&](const StartOption& option) {
            return name == option.name || name.substr(0, option.name.size() + 1) == std::string(option.name) + "=";
        });
        if (start != kStartOptions.end()) {
            std::string value;
            // For "word=ev" the value starts at index 5 and is "ev"; "word=" gives an empty value,
            // which request refuses.
            if (name.size() > start->name.size()) {
                value = std::string(name.substr(start->name.size() + 1));
            } else if (i + 1 < arguments.size()) {
                // The next argument is the value even when it begins with a dash, and is used up
                // here. When there is none, value stays empty and request reports it.
                value = arguments[++i];
            }
            // The message names the option without its value: "--word=ev" is cut to "--word", and
            // without an equals sign the whole argument stays.
            if (auto error = request(start->kind, value, std::string(argument.substr(0, argument.find('=')))))
                return *error;
            continue;
        }
        if (argument == "--fresh") {
            result.fresh = true;
            continue;
        }
        if (Contains(kFlagOptions, name))
            continue;
        if (Contains(kValueOptions, name)) {
            if (i + 1 == arguments.size())
                return ReaderUsageError{Tr("option '%1' needs a value", {arguments[i]})};
            // Steps over the value, so "-platform offscreen 36" leaves just 36 as the verse.
            ++i;
            continue;
        }
        if (std::any_of(kJoinedOptions.begin(), kJoinedOptions.end(),
                        [&](std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; }))
            continue;
        return ReaderUsageError{Tr("unknown option '%1'", {arguments[i]})};
    }
    if (!verse.empty()) {
        // Catches a quoted blank argument and a lone dash, which the loop gathers like other
        // words.
        if (!LooksLikeVerse(verse))
            return ReaderUsageError{Tr("'%1' is no verse reference (such as 2/255, 2:255 or \"Bakara 255\")", {verse})};
        // Being last, the verse is the one named when two starts clash: both "36 --word ev" and
        // "--word ev 36" complain about '36'.
        if (auto error = request(StartKind::Verse, verse, verse))
            return *error;
    }
    return result;
}

} // namespace velmira
