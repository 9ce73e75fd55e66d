// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/check/check.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "core/datafile.h"
#include "core/failure.h"
#include "core/lookups.h"
#include "core/outline.h"
#include "core/paths.h"
#include "core/strings.h"

namespace velmira {
namespace {

// Reads the data files under cgi-bin, compares them with one another and gathers each mismatch as
// a problem with its file and line, then returns the list with a one-line summary. The run tests
// the folders first, so a missing one gives a single problem in place of the checks that need it.
// An index is read before its outline, because the outline check compares leaves with the keys the
// index check collected. The sura pass and the reference checks share a cache of line counts, so a
// sura file is opened once per path. A caught failure becomes a problem and the run goes on.
constexpr int kSuraCount = 114;

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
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

// State of a single run. Run moves the problems out at its end, so an object is good for one call.
class Checker {
public:
    CheckReport Run();

private:
    void Add(std::string_view file, int line, std::string what)
    {
        problems_.push_back({std::string(file), line, std::move(what)});
    }

    // The lines of a file as a reader that stops at AtEnd sees them; reports
    // and returns nothing when the file cannot be read.
    std::optional<std::vector<std::string>> ReadLines(std::string_view path);
    // The number of lines of a sura file named by a reference, or the reason it cannot be read.
    const std::pair<int, std::string>& SuraLines(const std::string& path);

    void CheckNames();
    void CheckSuras();
    IndexKeys CheckIndex(std::string_view path, bool topicIndex);
    void CheckReference(std::string_view path, int line, const std::string& field);
    // Loads an outline as the reader does; the nodes in file order with their line numbers.
    std::optional<std::vector<std::pair<const OutlineNode*, int>>> LoadTree(std::string_view path, Outline& tree);
    void CheckTree(std::string_view outlinePath, std::string_view indexPath, const IndexKeys& keys);
    void CheckDictionary();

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
    // Finish is inside the try as well, so a failure at the end of the file also counts. The lines
    // read up to a failure are dropped, and callers never work on part of a file.
    std::vector<std::string> lines;
    DataFile file;
    try {
        file.Open(std::string(path));
        while (!file.AtEnd())
            lines.push_back(file.NextLine());
        file.Finish();
    } catch (const Failure& failure) {
        Add(path, 0, "cannot be read: " + failure.message());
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
        Add(path, 0,
            "has " + NumberToText(static_cast<long long>(lines->size()))
                + " lines; the reader takes exactly 114 sura names, one a line");
    // A wrong line count does not end the check: the names present are still tested. With 116
    // lines, the last two are covered by the count problem alone.
    for (std::size_t i = 0; i < lines->size() && i < static_cast<std::size_t>(kSuraCount); ++i) {
        if ((*lines)[i].empty())
            Add(path, static_cast<int>(i) + 1, "empty sura name");
    }
}

void Checker::CheckSuras()
{
    for (int n = 1; n <= kSuraCount; ++n) {
        const std::string path = SuraFilePath(NumberToText(n));
        const auto& [count, error] = SuraLines(path);
        if (count < 0)
            Add(path, 0, "cannot be read: " + error);
        else if (count == 0)
            Add(path, 0, "has no verses");
        else
            verses_ += count;
    }
}

void Checker::CheckReference(std::string_view path, int line, const std::string& field)
{
    // Prefix of the problems below. Each failed test returns, so one field gives at most one
    // problem.
    const std::string where = "reference " + Quoted(field) + ": ";
    if (field.empty()) {
        Add(path, line, "empty reference field");
        return;
    }
    // Parsed in the order in which the lookup parses it, so the first
    // problem reported is the one the lookup would stop at.
    const int slash = FirstOccurrence("/", field);
    if (slash == 0) {
        Add(path, line, where + "no \"/\" between sura and verse");
        return;
    }
    // Positions count from 1. In "2/255" the slash is at 2, so the sura is "2" and the verse text
    // starts at position 3.
    const std::string suraText = Substring(field, 1, slash - 1);
    const std::string verseText = Substring(field, slash + 1, static_cast<int>(field.size()));
    int sura = 0;
    try {
        sura = NumberFromText(suraText);
    } catch (const Failure& failure) {
        Add(path, line, where + failure.message());
        return;
    }
    // Tested before the path is built, so that a number outside the range is reported as such and
    // not as a file that cannot be opened.
    if (sura < 1 || sura > kSuraCount) {
        Add(path, line, where + "sura " + NumberToText(sura) + " is outside 1 to 114");
        return;
    }
    const std::string suraPath = SuraFilePath(suraText);
    const auto& [count, error] = SuraLines(suraPath);
    if (count < 0) {
        Add(path, line, where + "cannot open " + suraPath + ": " + error);
        return;
    }
    const int dash = FirstOccurrence("-", verseText);
    // Without a dash both ends come from the same text, so a single verse is a range of one: "255"
    // gives 255 and 255, "5-7" gives 5 and 7.
    const std::string firstText = dash == 0 ? verseText : Substring(verseText, 1, dash - 1);
    const std::string lastText =
        dash == 0 ? verseText : Substring(verseText, dash + 1, static_cast<int>(verseText.size()));
    int first = 0;
    int last = 0;
    try {
        first = NumberFromText(firstText);
        last = NumberFromText(lastText);
    } catch (const Failure& failure) {
        Add(path, line, where + failure.message());
        return;
    }
    // The order matters: once both ends are at least 1 and not reversed, comparing the last verse
    // with the line count covers the first too. In a sura of 10 lines, "8-12" is reported for
    // verse 12.
    if (first < 1 || last < 1) {
        Add(path, line, where + "verse " + NumberToText(first < 1 ? first : last) + " is below 1");
    } else if (last < first) {
        Add(path, line, where + "reversed range: the reader lists nothing for it");
    } else if (last > count) {
        Add(path, line,
            where + "verse " + NumberToText(last) + " is beyond the last line (" + NumberToText(count) + ") of "
                + suraPath);
    }
}

IndexKeys Checker::CheckIndex(std::string_view path, bool topicIndex)
{
    IndexKeys keys;
    auto lines = ReadLines(path);
    if (!lines)
        return keys;
    // Set even when the file has no lines, so that CheckTree then reports the leaves as missing
    // keys.
    keys.readable = true;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        std::string rest = (*lines)[i];
        if (topicIndex) {
            // Field 1 is never interpreted; the key is field 2.
            const int bar = FirstOccurrence("|", rest);
            // Without a bar the rest becomes empty, so the next search fails too and the line ends
            // in the same branch as one with a single bar. "x|rain|2/5|3/7" leaves "rain|2/5|3/7":
            // key "rain", two references.
            rest = bar == 0 ? std::string() : Substring(rest, bar + 1, static_cast<int>(rest.size()));
        }
        const int bar = FirstOccurrence("|", rest);
        const std::string key = bar == 0 ? std::string() : Substring(rest, 1, bar - 1);
        // These lines never enter the key map, so a leaf that names a key found only here is
        // reported as well.
        if (number > kIndexLinesRead) {
            Add(path, number, "key " + Quoted(key) + " is beyond line 2001 and can never be found");
            continue;
        }
        if (bar == 0) {
            Add(path, number,
                topicIndex ? "fewer than two \"|\": no topic and no references" : "no \"|\": no key and no references");
            continue;
        }
        if (key.empty())
            Add(path, number, "empty key");
        // A repeated key keeps its first line, but the references of each repeat are still
        // checked. An empty key is stored too, after being reported.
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
            Add(path, 0, failure.message());
            return std::nullopt;
        }
        // A level error: the nodes before the bad line stay, as in the reader.
        Add(path, LevelErrorLine(file), failure.message());
    }
    std::vector<std::pair<const OutlineNode*, int>> nodes;
    // The size before the insertion plus one is the line number, which holds because nodes come in
    // file order, one per line. The pointers lead into the tree, so it must outlive the list.
    tree.Visit([&nodes](const OutlineNode& node) { nodes.emplace_back(&node, static_cast<int>(nodes.size()) + 1); });
    return nodes;
}

void Checker::CheckTree(std::string_view outlinePath, std::string_view indexPath, const IndexKeys& keys)
{
    Outline tree;
    auto nodes = LoadTree(outlinePath, tree);
    if (!nodes)
        return;
    // Filled from the leaves, then used the other way round to find keys that no leaf names. After
    // a level error only the nodes kept are compared, so keys named further down are reported as
    // unreached.
    std::set<std::string> reached;
    for (const auto& [node, line] : *nodes) {
        if (node->hasChildren)
            continue;
        if (keys.firstLine.count(node->text))
            reached.insert(node->text);
        else if (keys.readable)
            Add(outlinePath, line, "leaf " + Quoted(node->text) + " is no key of " + std::string(indexPath));
    }
    for (const auto& [key, line] : keys.firstLine) {
        if (!reached.count(key))
            Add(indexPath, line, "key " + Quoted(key) + " is reached by no leaf of " + std::string(outlinePath));
    }
}

void Checker::CheckDictionary()
{
    const std::string outlinePath(kLetterOutlineFile);
    const std::string dictionaryPath(kDictionaryFile);
    // Both files are loaded before either result is tested, so problems in both are reported in
    // one run.
    auto lines = ReadLines(dictionaryPath);
    Outline tree;
    auto nodes = LoadTree(outlinePath, tree);
    if (lines)
        entries_ = static_cast<int>(lines->size());
    if (!lines || !nodes)
        return;
    // An entry's letter is its first character, compared whole with the node text.
    std::map<std::string, int> perLetter;
    // On an empty line substr gives an empty string and does not throw, so the line is counted
    // under an empty letter.
    for (const std::string& line : *lines)
        ++perLetter[line.substr(0, 1)];
    std::set<std::string> letters;
    for (const auto& [node, line] : *nodes) {
        // Headings go in as well, so an entry whose letter matches a heading's text is accepted
        // below.
        letters.insert(node->text);
        // A heading groups letters; only a leaf stands for a letter of its own.
        if (!node->hasChildren && !perLetter.count(node->text))
            Add(outlinePath, line, "letter " + Quoted(node->text) + " has no entries in " + dictionaryPath);
    }
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const std::string letter = (*lines)[i].substr(0, 1);
        if (!letters.count(letter))
            Add(dictionaryPath, static_cast<int>(i) + 1,
                letter.empty() ? "empty line: no letter of " + outlinePath + " lists it"
                               : "letter " + Quoted(letter) + " has no node in " + outlinePath);
    }
}

CheckReport Checker::Run()
{
    namespace fs = std::filesystem;
    // With an error code, is_directory returns false on failure instead of throwing, so an
    // inaccessible folder is handled like a missing one.
    std::error_code error;
    if (!fs::is_directory("cgi-bin", error)) {
        Add("cgi-bin", 0, "no data folder in the working directory");
    } else {
        CheckNames();
        if (fs::is_directory("cgi-bin/sureler", error))
            CheckSuras();
        else
            Add("cgi-bin/sureler", 0, "missing folder: no sura can be read");
        if (!fs::is_directory("cgi-bin/indexler", error)) {
            Add("cgi-bin/indexler", 0, "missing folder: no index, outline or dictionary can be read");
        } else {
            const IndexKeys words = CheckIndex(kWordIndexFile, false);
            CheckTree(kWordOutlineFile, kWordIndexFile, words);
            const IndexKeys topics = CheckIndex(kTopicIndexFile, true);
            CheckTree(kTopicOutlineFile, kTopicIndexFile, topics);
            CheckDictionary();
            // Distinct keys within the lines read, so repeated keys count once.
            wordKeys_ = static_cast<int>(words.firstLine.size());
            topics_ = static_cast<int>(topics.firstLine.size());
        }
    }
    CheckReport report;
    // Built before the problems are moved into the report, since it needs their number. One
    // problem gives "1 problem: ", two give "2 problems: ".
    report.summary = (problems_.empty() ? std::string("No problems")
                                        : NumberToText(static_cast<long long>(problems_.size()))
                                              + (problems_.size() == 1 ? " problem" : " problems"))
                     + ": " + NumberToText(verses_) + " verses, " + NumberToText(wordKeys_) + " word keys, "
                     + NumberToText(topics_) + " topics, " + NumberToText(entries_) + " dictionary entries.";
    report.problems = std::move(problems_);
    return report;
}

} // namespace

CheckReport CheckDataFolder()
{
    return Checker().Run();
}

} // namespace velmira
