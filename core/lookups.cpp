// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/lookups.h"

#include <charconv>
#include <optional>

#include "core/datafile.h"
#include "core/failure.h"
#include "core/paths.h"
#include "core/strings.h"
#include "core/wordforms.h"

namespace velmira {

namespace {

// Windows-1254: \xDD is the dotted capital I, \xD0 the capital g with breve,
// \xC7 the capital c with cedilla.
constexpr std::string_view kSuraSuffix = " SURES\xDD";
constexpr std::string_view kWordSuffix = " KEL\xDDMES\xDD \xDDLE \xDDLG\xDDL\xDD AYETLER";
constexpr std::string_view kTopicSuffix = " KONUSU \xDDLE \xDDLG\xDDL\xDD AYETLER";
constexpr std::string_view kSearchSuffix = " KEL\xDDMES\xDDN\xDDN GE\xC7T\xDD\xD0\xDD AYETLER";
constexpr std::size_t kTopicHeaderChars = 40;

enum class IndexKind { Word, Topic };

// Lists every reference field of rest, a line's text after its key's bar.
void ListReferences(ReaderState& state, std::string_view rest, ResultPane& pane, const WordMarks* marks)
{
    for (;;) {
        const auto bar = rest.find('|');
        ListVerseRef(state, rest.substr(0, bar), pane, marks);
        if (bar == std::string_view::npos)
            break;
        rest.remove_prefix(bar + 1);
    }
}

void LookUpIndex(IndexKind kind, ReaderState& state, std::string_view nodeText, ResultPane& pane,
                 const std::function<void()>& afterMatch)
{
    pane.Clear();
    state.verseCount = 0;
    DataFile index;
    index.Open(kind == IndexKind::Word ? kWordIndexFile : kTopicIndexFile);
    std::optional<WordMarks> marks;
    // A fixed count of reads and no end test: past the end lines are empty.
    for (int i = 0; i < kIndexLinesRead; ++i) {
        std::string_view rest = index.NextLineView();
        if (kind == IndexKind::Topic) {
            // The first field is dropped unread.
            const auto first = rest.find('|');
            rest = first == std::string_view::npos ? std::string_view() : rest.substr(first + 1);
        }
        const auto bar = rest.find('|');
        const std::string_view key = bar == std::string_view::npos ? std::string_view() : rest.substr(0, bar);
        if (key != nodeText)
            continue;
        // The forms are read once, at the first line of the key.
        if (!marks)
            marks = WordMarks::ForKey(kind == IndexKind::Word ? kWordFormsFile : kTopicFormsFile, nodeText);
        if (bar != std::string_view::npos)
            ListReferences(state, rest.substr(bar + 1), pane, marks && !marks->Empty() ? &*marks : nullptr);
        if (afterMatch)
            afterMatch();
    }
    index.Finish();
}

[[noreturn]] void InvalidReference(std::string_view field)
{
    throw Failure("Invalid verse reference '" + std::string(field) + "'");
}

} // namespace

std::string ReadSura(ReaderState& state, int position, std::string_view entry, ResultPane& pane)
{
    state.verseCount = 0;
    pane.Clear();
    DataFile file;
    file.Open(SuraFilePath(NumberToText(static_cast<long long>(position) + 1)));
    long long k = 0;
    while (!file.AtEnd()) {
        ++k;
        pane.Append(
            {file.NextLine() + " (" + NumberToText(k) + ")", LineColour::Black, {position + 1, static_cast<int>(k)}});
        ++state.verseCount;
    }
    file.Finish();
    return std::string(entry).append(kSuraSuffix);
}

int SuraVerseCount(int sura)
{
    DataFile file;
    file.Open(SuraFilePath(NumberToText(sura)));
    int lines = 0;
    while (!file.AtEnd()) {
        (void)file.NextLineView();
        ++lines;
    }
    file.Finish();
    return lines;
}

void LookUpWord(ReaderState& state, std::string_view nodeText, ResultPane& pane,
                const std::function<void()>& afterMatch)
{
    LookUpIndex(IndexKind::Word, state, nodeText, pane, afterMatch);
}

void LookUpTopic(ReaderState& state, std::string_view nodeText, ResultPane& pane,
                 const std::function<void()>& afterMatch)
{
    LookUpIndex(IndexKind::Topic, state, nodeText, pane, afterMatch);
}

void ListVerseRef(ReaderState& state, std::string_view field, ResultPane& pane, const WordMarks* marks)
{
    // Without a "/" the sura text is empty and fails to convert.
    const auto slash = field.find('/');
    const std::string_view suraText = slash == std::string_view::npos ? std::string_view() : field.substr(0, slash);
    const std::string_view verseText = slash == std::string_view::npos ? field : field.substr(slash + 1);
    const int sura = NumberFromText(suraText);
    // The name table has entries 1 to 114 only. A sura text that converts holds
    // no "/" or ".", so the path below stays inside cgi-bin/sureler.
    if (sura < 1 || sura > SuraNames::kCount)
        InvalidReference(field);
    const std::string& name = state.suraNames[sura];

    DataFile file;
    file.Open(SuraFilePath(suraText));

    const auto dash = verseText.find('-');
    const int first = NumberFromText(dash == std::string_view::npos ? verseText : verseText.substr(0, dash));
    const int last = dash == std::string_view::npos ? first : NumberFromText(verseText.substr(dash + 1));
    if (first < 1 || last < 1)
        InvalidReference(field);

    if (last >= first) {
        for (long long skip = first - 1; skip > 0; --skip) {
            if (file.Exhausted())
                break; // every further line is empty: nothing left to skip
            (void)file.NextLineView();
        }
        const std::string referenceLine = "(" + name + "/" + std::string(verseText) + ")";
        // A range repeats its reference line; each pair names its own verse.
        for (long long verse = first; verse <= last; ++verse) {
            const VerseId id{sura, static_cast<int>(verse)};
            const std::string line = "-" + file.NextLine();
            pane.Append({line, LineColour::Black, id});
            if (marks)
                marks->Mark(line, 0, pane);
            pane.Append({referenceLine, LineColour::Blue, id});
            ++state.verseCount;
        }
    }
    file.Finish();
}

bool SearchTooShort(std::string_view input)
{
    return input.size() < static_cast<std::size_t>(kMinSearchLength);
}

namespace {

// Windows-1254 capitals and small letters of Turkish beyond A to Z, pairwise:
// \xC7 \xD0 \xD6 \xDE \xDC \xC2 \xCE \xDB are C, G, O, S, U with their marks
// and A, I, U with a circumflex; \xDD is the dotted capital I.
constexpr std::string_view kTurkishCapitals = "\xC7\xD0\xD6\xDE\xDC\xC2\xCE\xDB\xDD";
constexpr std::string_view kTurkishSmalls = "\xE7\xF0\xF6\xFE\xFC\xE2\xEE\xFBi";

} // namespace

std::string SearchLowerForm(std::string_view input)
{
    // A plain I still lowers to i: people type it for the dotted capital on
    // keyboards without one.
    std::string lower = LowerAscii(input);
    for (char& c : lower) {
        const auto at = kTurkishCapitals.find(c);
        if (at != std::string_view::npos)
            c = kTurkishSmalls[at];
    }
    return lower;
}

std::string CapitalisedForm(std::string_view lowerForm)
{
    if (lowerForm.empty())
        return {};
    std::string capital(lowerForm);
    char& first = capital.front();
    if (first == 'i')
        first = '\xDD';
    else if (first == '\xFD') // the dotless small i
        first = 'I';
    else if (const auto at = kTurkishSmalls.find(first); at != std::string_view::npos)
        first = kTurkishCapitals[at];
    else
        capital.replace(0, 1, UpperAscii(lowerForm.substr(0, 1)));
    return capital;
}

bool IsOwnNote(std::string_view line)
{
    return line.substr(0, kOwnNoteStart.size()) == kOwnNoteStart;
}

bool SearchWord(ReaderState& state, std::string_view lowerForm, ResultPane& pane)
{
    const FoldedFinder finder(lowerForm);
    bool found = false;
    // One reader and one pair of lines serve every sura: a line is looked at
    // where it was read and copied only when it is a hit.
    DataFile file;
    ResultLine hit{{}, LineColour::Black};
    ResultLine reference{{}, LineColour::Blue};
    std::string referenceStart;
    for (int n = 1; n <= SuraNames::kCount; ++n) {
        file.Open(SuraFilePath(NumberToText(n)));
        referenceStart.assign("(").append(state.suraNames[n]).append("/");
        long long k = 0;
        while (!file.AtEnd()) {
            ++k;
            const std::string_view line = file.NextLineView();
            if (IsOwnNote(line))
                continue;
            std::size_t at = finder.Find(line, 0);
            if (at != std::string_view::npos) {
                hit.text.assign(line);
                hit.verse = {n, static_cast<int>(k)};
                reference.verse = hit.verse;
                pane.Append(hit);
                // Every match in the line, one after another.
                for (; at != std::string_view::npos; at = finder.Find(line, at + finder.Size()))
                    pane.MarkLastLine(at, at + finder.Size());
                char number[24]; // a line count fits
                char* const numberEnd = std::to_chars(number, number + sizeof number, k).ptr;
                reference.text.assign(referenceStart)
                    .append(number, static_cast<std::size_t>(numberEnd - number))
                    .push_back(')');
                pane.Append(reference);
                ++state.verseCount;
                found = true;
            }
        }
        file.Finish();
    }
    return found;
}

void ListLetterEntries(std::string_view nodeText, ResultPane& pane)
{
    pane.Clear();
    DataFile file;
    file.Open(kDictionaryFile);
    while (!file.AtEnd()) {
        const std::string line = file.NextLine();
        if (std::string_view(line).substr(0, 1) == nodeText) {
            pane.Append({line, LineColour::Default});
            pane.Append({" ", LineColour::Default});
        }
    }
    file.Finish();
}

std::string WordHeader(std::string_view nodeText)
{
    return std::string(nodeText).append(kWordSuffix);
}

std::string TopicHeader(std::string_view nodeText)
{
    std::string header(nodeText.substr(0, kTopicHeaderChars));
    if (nodeText.size() > kTopicHeaderChars)
        header += "..";
    return header.append(kTopicSuffix);
}

std::string SearchHeader(std::string_view lowerForm)
{
    return std::string(lowerForm).append(kSearchSuffix);
}

std::string CountText(int verseCount)
{
    return NumberToText(verseCount) + " ayet";
}

} // namespace velmira
