// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/wordforms.h"

#include <algorithm>
#include <filesystem>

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

WordMarks::WordMarks(std::vector<std::string> forms) : forms_(std::move(forms))
{
    for (std::string& form : forms_)
        form = TurkishFolded(form);
    std::sort(forms_.begin(), forms_.end());
    forms_.erase(std::unique(forms_.begin(), forms_.end()), forms_.end());
    if (!forms_.empty() && forms_.front().empty())
        forms_.erase(forms_.begin());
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
    if (forms_.empty())
        return spans;
    std::string folded;
    std::size_t i = 0;
    while (i < line.size()) {
        if (!IsLetterByte(line[i])) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < line.size() && IsLetterByte(line[i]))
            ++i;
        FoldTurkishInto(line.substr(begin, i - begin), folded);
        if (std::binary_search(forms_.begin(), forms_.end(), folded))
            spans.emplace_back(begin, i);
    }
    return spans;
}

void WordMarks::Mark(std::string_view line, std::size_t offset, ResultPane& pane) const
{
    for (const auto& [begin, end] : Spans(line))
        pane.MarkLastLine(offset + begin, offset + end);
}

} // namespace velmira
