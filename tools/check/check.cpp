// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/check/check.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "core/arabictext.h"
#include "core/datafile.h"
#include "core/failure.h"
#include "core/jsontext.h"
#include "core/language.h"
#include "core/lookups.h"
#include "core/outline.h"
#include "core/paths.h"
#include "core/strings.h"
#include "core/wordforms.h"

namespace velmira {
namespace {

// Reads the data files under cgi-bin, compares them with one another and gathers each mismatch as
// a problem with its file and line, then returns the list with a one-line summary. The run tests
// the folders first, so a missing one gives a single problem in place of the checks that need it.
// An index is read before its outline, because the outline check compares leaves with the keys the
// index check collected. The sura pass and the reference checks share a cache of line counts, so a
// sura file is opened once per path. A caught failure becomes a problem and the run goes on.
constexpr int kSuraCount = 114;

// Marks an English pattern for the catalogue; the query tool translates it
// when it shows the problem to people.
constexpr const char* Phrase(const char* english)
{
    return english;
}

// "0657" for U+0657.
std::string CodePointText(char32_t codePoint)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (int shift = 12; shift >= 0; shift -= 4)
        text += kDigits[(codePoint >> shift) & 0xF];
    return text;
}

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// The note the data set builder writes for verse of a sura of count verses:
// "(Meal notu: A-B. ayetlerin meali A. ayettedir.)" with A < verse <= B <= count.
bool IsOwnNoteOf(std::string_view line, int verse, int count)
{
    for (int first = 1; first < verse; ++first) {
        const std::string start = std::string(kOwnNoteStart) + NumberToText(first) + "-";
        if (line.substr(0, start.size()) != start)
            continue;
        for (int last = verse; last <= count; ++last) {
            const std::string note =
                start + NumberToText(last) + ". ayetlerin meali " + NumberToText(first) + ". ayettedir.)";
            if (line == note)
                return true;
        }
    }
    return false;
}

// The pieces of text between bars; an empty piece is a piece too.
std::vector<std::string> SplitFields(const std::string& text)
{
    // Each bar ends one field and the rest forms the last, so n bars give n + 1 fields: "a||b"
    // gives "a", "" and "b", and an empty text gives one empty field.
    std::vector<std::string> fields;
    std::string rest = text;
    for (int bar = FirstOccurrence("|", rest); bar != 0; bar = FirstOccurrence("|", rest)) {
        fields.push_back(Substring(rest, 1, bar - 1));
        rest = Substring(rest, bar + 1, static_cast<int>(rest.size()));
    }
    fields.push_back(rest);
    return fields;
}

// The line number (1-based) of the first outline line whose level count is
// more than one above the level of the node before it, or 0.
int LevelErrorLine(const std::string& path)
{
    // LoadTree calls this only after a load has failed, to find the line to report. If the file
    // cannot be read here, 0 makes the problem concern the whole file.
    std::vector<std::string> lines;
    try {
        lines = SplitLines(ReadWholeFile(path));
    } catch (const Failure&) {
        return 0;
    }
    int level = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // A tab and a space count as one level each, so a tab and two spaces make level 3.
        int count = 0;
        while (count < static_cast<int>(line.size()) && (line[count] == '\t' || line[count] == ' '))
            ++count;
        // A node may go down only one level at a time but may come back up by any number. After
        // levels 0 and 1, a count of 3 is an error because 3 > 2, while a drop from 3 to 0 passes.
        if (level < 0)
            level = 0; // the first line is top-level whatever its count
        else if (count > level + 1)
            return static_cast<int>(i) + 1;
        else
            level = count;
    }
    return 0;
}

// What CheckIndex hands to CheckTree. The flag tells an index with no keys from one that could not
// be read, since both leave the map empty.
struct IndexKeys {
    std::map<std::string, int> firstLine; // key -> first line within the lines read
    bool readable = false;
};

class Checker {
public:
    CheckReport Run();

private:
    void Add(std::string_view file, int line, const char* pattern, std::vector<std::string> arguments = {})
    {
        problems_.push_back({std::string(file), line, FillIn(pattern, arguments), {pattern, std::move(arguments)}});
    }
    // A data error's own message, as the reader's error box shows it.
    void AddMessage(std::string_view file, int line, std::string message)
    {
        problems_.push_back({std::string(file), line, std::move(message)});
    }

    // The lines of a file as a reader that stops at AtEnd sees them; reports
    // and returns nothing when the file cannot be read.
    std::optional<std::vector<std::string>> ReadLines(std::string_view path);
    // The number of lines of a sura file named by a reference, or the reason it cannot be read.
    const std::pair<int, std::string>& SuraLines(const std::string& path);

    void CheckNames();
    void CheckSuras();
    void CheckOwnNotes(const std::string& path, int count);
    void CheckArabic();
    IndexKeys CheckIndex(std::string_view path, bool topicIndex);
    void CheckReference(std::string_view path, int line, const std::string& field);
    // Loads an outline as the reader does; the nodes in file order with their line numbers.
    std::optional<std::vector<std::pair<const OutlineNode*, int>>> LoadTree(std::string_view path, Outline& tree);
    void CheckTree(std::string_view outlinePath, std::string_view indexPath, const IndexKeys& keys);
    void CheckDictionary();
    void CheckForms(std::string_view path, std::string_view indexPath, const IndexKeys& keys);

    std::vector<CheckProblem> problems_;
    // A count of -1 marks a file that could not be read, and only then is the error text set.
    std::map<std::string, std::pair<int, std::string>> suraLines_; // path -> (lines, error)
    // Added up in CheckSuras alone, so a sura that is also named by references is not counted
    // twice.
    int verses_ = 0;
    int wordKeys_ = 0;
    int topics_ = 0;
    int entries_ = 0;
};

std::optional<std::vector<std::string>> Checker::ReadLines(std::string_view path)
{
    std::vector<std::string> lines;
    DataFile file;
    try {
        file.Open(std::string(path));
        while (!file.AtEnd())
            lines.push_back(file.NextLine());
        file.Finish();
    } catch (const Failure& failure) {
        Add(path, 0, Phrase("cannot be read: %1"), {failure.message()});
        return std::nullopt;
    }
    return lines;
}

const std::pair<int, std::string>& Checker::SuraLines(const std::string& path)
{
    // Failures are kept too, so a bad file named by many references is tried once and gives each
    // of them the same reason.
    auto found = suraLines_.find(path);
    if (found != suraLines_.end())
        return found->second;
    std::pair<int, std::string> result{0, ""};
    DataFile file;
    try {
        file.Open(path);
        while (!file.AtEnd()) {
            file.NextLine();
            ++result.first;
        }
        file.Finish();
    } catch (const Failure& failure) {
        // Replaces the partial count, so a file that failed halfway is not taken for a short sura.
        result = {-1, failure.message()};
    }
    // References to map elements stay valid when others are inserted, so callers may hold the
    // result while more suras are added.
    return suraLines_.emplace(path, result).first->second;
}

void Checker::CheckNames()
{
    const std::string path(kNamesFile);
    auto lines = ReadLines(path);
    if (!lines)
        return;
    if (lines->size() != static_cast<std::size_t>(kSuraCount))
        Add(path, 0, Phrase("has %1 lines; the reader takes exactly 114 sura names, one a line"),
            {NumberToText(static_cast<long long>(lines->size()))});
    for (std::size_t i = 0; i < lines->size() && i < static_cast<std::size_t>(kSuraCount); ++i) {
        if ((*lines)[i].empty())
            Add(path, static_cast<int>(i) + 1, Phrase("empty sura name"));
    }
}

void Checker::CheckSuras()
{
    for (int n = 1; n <= kSuraCount; ++n) {
        const std::string path = SuraFilePath(NumberToText(n));
        const auto& [count, error] = SuraLines(path);
        if (count < 0)
            Add(path, 0, Phrase("cannot be read: %1"), {error});
        else if (count == 0)
            Add(path, 0, Phrase("has no verses"));
        else {
            verses_ += count;
            CheckOwnNotes(path, count);
        }
    }
}

// A line that starts as our own notes do is never searched, so it must be one:
// it names the run of verses it stands in and the verse that holds its meaning.
void Checker::CheckOwnNotes(const std::string& path, int count)
{
    const auto lines = ReadLines(path);
    if (!lines)
        return;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const std::string& line = (*lines)[i];
        if (!IsOwnNote(line))
            continue;
        const int verse = static_cast<int>(i) + 1;
        if (!IsOwnNoteOf(line, verse, count))
            Add(path, verse,
                Phrase("a line that begins \"(Meal notu: \" is our own note and must read \"(Meal notu: A-B. "
                       "ayetlerin meali A. ayettedir.)\", A before this verse and B not before it"));
    }
}

// The Arabic is optional; when its folder is there, every sura has its file
// with a line for each verse, as the pane shows it beside the Turkish.
void Checker::CheckArabic()
{
    for (int n = 1; n <= kSuraCount; ++n) {
        const std::string path = ArabicFilePath(n);
        const auto lines = ReadLines(path);
        if (!lines)
            continue;
        const std::string suraPath = SuraFilePath(NumberToText(n));
        const int verses = SuraLines(suraPath).first;
        if (verses >= 0 && static_cast<int>(lines->size()) != verses)
            Add(path, 0, Phrase("has %1 lines for the %2 verses of %3"),
                {NumberToText(static_cast<long long>(lines->size())), NumberToText(verses), suraPath});
        for (std::size_t i = 0; i < lines->size(); ++i) {
            const std::string& line = (*lines)[i];
            const int number = static_cast<int>(i) + 1;
            if (!IsUtf8(line)) {
                Add(path, number, Phrase("not valid UTF-8"));
                continue;
            }
            if (line.empty())
                Add(path, number, Phrase("empty line: no Arabic for this verse"));
            if (const char32_t old = PrivateOpenTanween(line); old != 0)
                Add(path, number,
                    Phrase("holds U+%1, the source's own sign of an open tanween, which fonts draw as "
                           "another mark; the data set writes it as U+%2"),
                    {CodePointText(old), CodePointText(OpenTanweenFor(old))});
        }
    }
}

void Checker::CheckReference(std::string_view path, int line, const std::string& field)
{
    const std::string quoted = Quoted(field);
    if (field.empty()) {
        Add(path, line, Phrase("empty reference field"));
        return;
    }
    // Parsed in the order in which the lookup parses it, so the first
    // problem reported is the one the lookup would stop at.
    const int slash = FirstOccurrence("/", field);
    if (slash == 0) {
        Add(path, line, Phrase("reference %1: no \"/\" between sura and verse"), {quoted});
        return;
    }
    const std::string suraText = Substring(field, 1, slash - 1);
    const std::string verseText = Substring(field, slash + 1, static_cast<int>(field.size()));
    int sura = 0;
    try {
        sura = NumberFromText(suraText);
    } catch (const Failure& failure) {
        Add(path, line, Phrase("reference %1: %2"), {quoted, failure.message()});
        return;
    }
    if (sura < 1 || sura > kSuraCount) {
        Add(path, line, Phrase("reference %1: sura %2 is outside 1 to 114"), {quoted, NumberToText(sura)});
        return;
    }
    const std::string suraPath = SuraFilePath(suraText);
    const auto& [count, error] = SuraLines(suraPath);
    if (count < 0) {
        Add(path, line, Phrase("reference %1: cannot open %2: %3"), {quoted, suraPath, error});
        return;
    }
    const int dash = FirstOccurrence("-", verseText);
    const std::string firstText = dash == 0 ? verseText : Substring(verseText, 1, dash - 1);
    const std::string lastText =
        dash == 0 ? verseText : Substring(verseText, dash + 1, static_cast<int>(verseText.size()));
    int first = 0;
    int last = 0;
    try {
        first = NumberFromText(firstText);
        last = NumberFromText(lastText);
    } catch (const Failure& failure) {
        Add(path, line, Phrase("reference %1: %2"), {quoted, failure.message()});
        return;
    }
    if (first < 1 || last < 1) {
        Add(path, line, Phrase("reference %1: verse %2 is below 1"), {quoted, NumberToText(first < 1 ? first : last)});
    } else if (last < first) {
        Add(path, line, Phrase("reference %1: reversed range: the reader lists nothing for it"), {quoted});
    } else if (last > count) {
        Add(path, line, Phrase("reference %1: verse %2 is beyond the last line (%3) of %4"),
            {quoted, NumberToText(last), NumberToText(count), suraPath});
    }
}

IndexKeys Checker::CheckIndex(std::string_view path, bool topicIndex)
{
    IndexKeys keys;
    auto lines = ReadLines(path);
    if (!lines)
        return keys;
    keys.readable = true;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        std::string rest = (*lines)[i];
        if (topicIndex) {
            // Field 1 is never interpreted; the key is field 2.
            const int bar = FirstOccurrence("|", rest);
            rest = bar == 0 ? std::string() : Substring(rest, bar + 1, static_cast<int>(rest.size()));
        }
        const int bar = FirstOccurrence("|", rest);
        const std::string key = bar == 0 ? std::string() : Substring(rest, 1, bar - 1);
        if (number > kIndexLinesRead) {
            Add(path, number, Phrase("key %1 is beyond line 2001 and can never be found"), {Quoted(key)});
            continue;
        }
        if (bar == 0) {
            Add(path, number,
                topicIndex ? Phrase("fewer than two \"|\": no topic and no references")
                           : Phrase("no \"|\": no key and no references"));
            continue;
        }
        if (key.empty())
            Add(path, number, Phrase("empty key"));
        keys.firstLine.emplace(key, number);
        for (const std::string& field : SplitFields(Substring(rest, bar + 1, static_cast<int>(rest.size()))))
            CheckReference(path, number, field);
    }
    return keys;
}

std::optional<std::vector<std::pair<const OutlineNode*, int>>> Checker::LoadTree(std::string_view path, Outline& tree)
{
    const std::string file(path);
    try {
        LoadOutline(tree, file);
    } catch (const Failure& failure) {
        if (tree.Empty()) { // a level error keeps at least the first line
            AddMessage(path, 0, failure.message());
            return std::nullopt;
        }
        // A level error: the nodes before the bad line stay, as in the reader.
        AddMessage(path, LevelErrorLine(file), failure.message());
    }
    std::vector<std::pair<const OutlineNode*, int>> nodes;
    tree.Visit([&nodes](const OutlineNode& node) { nodes.emplace_back(&node, static_cast<int>(nodes.size()) + 1); });
    return nodes;
}

void Checker::CheckTree(std::string_view outlinePath, std::string_view indexPath, const IndexKeys& keys)
{
    Outline tree;
    auto nodes = LoadTree(outlinePath, tree);
    if (!nodes)
        return;
    std::set<std::string> reached;
    for (const auto& [node, line] : *nodes) {
        if (node->hasChildren)
            continue;
        if (keys.firstLine.count(node->text))
            reached.insert(node->text);
        else if (keys.readable)
            Add(outlinePath, line, Phrase("leaf %1 is no key of %2"), {Quoted(node->text), std::string(indexPath)});
    }
    for (const auto& [key, line] : keys.firstLine) {
        if (!reached.count(key))
            Add(indexPath, line, Phrase("key %1 is reached by no leaf of %2"), {Quoted(key), std::string(outlinePath)});
    }
}

void Checker::CheckDictionary()
{
    const std::string outlinePath(kLetterOutlineFile);
    const std::string dictionaryPath(kDictionaryFile);
    auto lines = ReadLines(dictionaryPath);
    Outline tree;
    auto nodes = LoadTree(outlinePath, tree);
    if (lines)
        entries_ = static_cast<int>(lines->size());
    if (!lines || !nodes)
        return;
    // An entry's letter is its first character, compared whole with the node text.
    std::map<std::string, int> perLetter;
    for (const std::string& line : *lines)
        ++perLetter[line.substr(0, 1)];
    std::set<std::string> letters;
    for (const auto& [node, line] : *nodes) {
        letters.insert(node->text);
        // A heading groups letters; only a leaf stands for a letter of its own.
        if (!node->hasChildren && !perLetter.count(node->text))
            Add(outlinePath, line, Phrase("letter %1 has no entries in %2"), {Quoted(node->text), dictionaryPath});
    }
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const std::string letter = (*lines)[i].substr(0, 1);
        if (!letters.count(letter))
            Add(dictionaryPath, static_cast<int>(i) + 1,
                letter.empty() ? Phrase("empty line: no letter of %2 lists it") : Phrase("letter %1 has no node in %2"),
                {Quoted(letter), outlinePath});
    }
}

// Our own files of the word forms each key or topic listed, optional: when one
// is there, each line names a key of its index and the whole lower-cased words
// it marks.
void Checker::CheckForms(std::string_view path, std::string_view indexPath, const IndexKeys& keys)
{
    const auto lines = ReadLines(path);
    if (!lines)
        return;
    std::map<std::string, int> seen;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::vector<std::string> fields = SplitFields((*lines)[i]);
        if (fields.size() < 2) {
            Add(path, number, Phrase("a line of word forms reads key|form|form...; this one has no form"));
            continue;
        }
        const std::string& key = fields.front();
        if (keys.readable && !keys.firstLine.contains(key))
            Add(path, number, Phrase("key %1 is no key of %2"), {Quoted(key), std::string(indexPath)});
        if (const auto [at, added] = seen.emplace(key, number); !added)
            Add(path, number, Phrase("key %1 has its forms on line %2 already; the reader takes that line"),
                {Quoted(key), NumberToText(at->second)});
        for (std::size_t f = 1; f < fields.size(); ++f) {
            const std::string& form = fields[f];
            if (form.empty()) {
                Add(path, number, Phrase("an empty form after key %1"), {Quoted(key)});
                continue;
            }
            // A word, or a phrase: its words joined by single blanks, whatever
            // stood between them in the verse.
            bool words = form.front() != ' ' && form.back() != ' ' && form.find("  ") == std::string::npos;
            words = words && std::all_of(form.begin(), form.end(), [](char c) { return c == ' ' || IsLetterByte(c); });
            if (!words || TurkishFolded(form) != form)
                Add(path, number,
                    Phrase("form %1 is not a word or a phrase of words joined by single blanks, in small letters, "
                           "as the builder writes the words of the translation"),
                    {Quoted(form)});
        }
    }
}

CheckReport Checker::Run()
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory("cgi-bin", error)) {
        Add("cgi-bin", 0, Phrase("no data folder in the working directory"));
    } else {
        CheckNames();
        if (fs::is_directory("cgi-bin/sureler", error))
            CheckSuras();
        else
            Add("cgi-bin/sureler", 0, Phrase("missing folder: no sura can be read"));
        if (ArabicFolderPresent())
            CheckArabic();
        if (!fs::is_directory("cgi-bin/indexler", error)) {
            Add("cgi-bin/indexler", 0, Phrase("missing folder: no index, outline or dictionary can be read"));
        } else {
            const IndexKeys words = CheckIndex(kWordIndexFile, false);
            CheckTree(kWordOutlineFile, kWordIndexFile, words);
            if (fs::exists(kWordFormsFile, error))
                CheckForms(kWordFormsFile, kWordIndexFile, words);
            const IndexKeys topics = CheckIndex(kTopicIndexFile, true);
            CheckTree(kTopicOutlineFile, kTopicIndexFile, topics);
            if (fs::exists(kTopicFormsFile, error))
                CheckForms(kTopicFormsFile, kTopicIndexFile, topics);
            CheckDictionary();
            wordKeys_ = static_cast<int>(words.firstLine.size());
            topics_ = static_cast<int>(topics.firstLine.size());
        }
    }
    CheckReport report;
    const char* summary =
        problems_.empty() ? Phrase("No problems: %1 verses, %2 word keys, %3 topics, %4 dictionary entries.")
                          : (problems_.size() == 1
                                 ? Phrase("%5 problem: %1 verses, %2 word keys, %3 topics, %4 dictionary entries.")
                                 : Phrase("%5 problems: %1 verses, %2 word keys, %3 topics, %4 dictionary entries."));
    report.summaryText = {summary,
                          {NumberToText(verses_), NumberToText(wordKeys_), NumberToText(topics_),
                           NumberToText(entries_), NumberToText(static_cast<long long>(problems_.size()))}};
    report.summary = FillIn(summary, report.summaryText.arguments);
    report.problems = std::move(problems_);
    return report;
}

} // namespace

CheckReport CheckDataFolder()
{
    return Checker().Run();
}

} // namespace velmira
