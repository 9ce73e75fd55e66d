// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/wordforms.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "core/datafile.h"
#include "core/failure.h"
#include "core/strings.h"

namespace velmira {

bool IsLetterByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'))
        return true;
    // The letters above ASCII: the Turkish and Latin-1 ones from 0xC0 on but
    // the two signs of multiplication and division, and the few in 0x80-0xBF.
    if (byte >= 0xC0)
        return byte != 0xD7 && byte != 0xF7;
    switch (byte) {
    case 0x83: // f with hook
    case 0x8A: // S with caron
    case 0x8C: // OE
    case 0x9A: // s with caron
    case 0x9C: // oe
    case 0x9F: // Y with diaeresis
    case 0xAA: // feminine ordinal
    case 0xB5: // micro
    case 0xBA: // masculine ordinal
        return true;
    default:
        return false;
    }
}

namespace {

// The whole words of text, runs of letters, as [begin, end) spans.
template <typename Visit>
void ForEachWord(std::string_view text, Visit visit)
{
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsLetterByte(text[i])) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < text.size() && IsLetterByte(text[i]))
            ++i;
        visit(begin, i);
    }
}

} // namespace

WordMarks::WordMarks(std::vector<std::string> forms)
{
    for (const std::string& form : forms) {
        // A form is read by the rule of the verse line: its words are its
        // runs of letters, so "rahim dir" and "rahim'dir" are one phrase.
        std::vector<std::string> words;
        ForEachWord(form, [&](std::size_t begin, std::size_t end) {
            words.push_back(TurkishFolded(std::string_view(form).substr(begin, end - begin)));
        });
        if (words.size() == 1)
            words_.push_back(std::move(words.front()));
        else if (words.size() > 1)
            phrases_.push_back(std::move(words));
    }
    std::sort(words_.begin(), words_.end());
    words_.erase(std::unique(words_.begin(), words_.end()), words_.end());
    std::sort(phrases_.begin(), phrases_.end());
    phrases_.erase(std::unique(phrases_.begin(), phrases_.end()), phrases_.end());
}

WordMarks WordMarks::ForKey(std::string_view path, std::string_view key)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(path), error))
        return {};
    // The marks only help to read the list: a file that cannot be read marks
    // nothing and the lookup goes on (velmira-query check names the fault).
    try {
        DataFile file;
        file.Open(path);
        while (!file.AtEnd()) {
            std::string_view rest = file.NextLineView();
            const auto bar = rest.find('|');
            if (bar == std::string_view::npos || rest.substr(0, bar) != key)
                continue;
            rest.remove_prefix(bar + 1);
            std::vector<std::string> forms;
            for (;;) {
                const auto next = rest.find('|');
                forms.emplace_back(rest.substr(0, next));
                if (next == std::string_view::npos)
                    break;
                rest.remove_prefix(next + 1);
            }
            file.Finish();
            return WordMarks(std::move(forms));
        }
        file.Finish();
    } catch (const Failure&) {
    }
    return {};
}

std::vector<std::pair<std::size_t, std::size_t>> WordMarks::Spans(std::string_view line) const
{
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    if (Empty())
        return spans;
    // Folding keeps every byte in its place, so the words of the line are
    // read off the folded line at their own offsets.
    const std::string foldedLine = TurkishFolded(line);
    struct Word {
        std::size_t begin, end;
        std::string_view folded;
    };
    std::vector<Word> words;
    ForEachWord(line, [&](std::size_t begin, std::size_t end) {
        words.push_back({begin, end, std::string_view(foldedLine).substr(begin, end - begin)});
    });
    const auto firstWordBefore = [](const std::vector<std::string>& phrase, std::string_view word) {
        return phrase.front() < word;
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i].folded;
        if (std::binary_search(words_.begin(), words_.end(), word, std::less<>()))
            spans.emplace_back(words[i].begin, words[i].end);
        for (auto phrase = std::lower_bound(phrases_.begin(), phrases_.end(), word, firstWordBefore);
             phrase != phrases_.end() && phrase->front() == word; ++phrase) {
            const std::size_t length = phrase->size();
            if (i + length > words.size())
                continue;
            bool inRow = true;
            for (std::size_t j = 1; j < length && inRow; ++j)
                inRow = words[i + j].folded == (*phrase)[j];
            if (inRow)
                spans.emplace_back(words[i].begin, words[i + length - 1].end);
        }
    }
    // A one-word form inside a phrase, or two phrases that share words, make
    // one mark.
    std::sort(spans.begin(), spans.end());
    std::size_t kept = 0;
    for (const auto& span : spans) {
        if (kept > 0 && span.first < spans[kept - 1].second)
            spans[kept - 1].second = std::max(spans[kept - 1].second, span.second);
        else
            spans[kept++] = span;
    }
    spans.resize(kept);
    return spans;
}

void WordMarks::Mark(std::string_view line, std::size_t offset, ResultPane& pane) const
{
    for (const auto& [begin, end] : Spans(line))
        pane.MarkLastLine(offset + begin, offset + end);
}

} // namespace velmira
