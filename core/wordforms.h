// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The word forms each key of the word index listed verses for, from our own
// file beside the index (kWordFormsFile, written by the data set builder):
// one line a key, "key|form|form...", the forms lower-cased words of the
// translation. The word lookup marks those words in the verses it lists. The
// file is optional: without it, or without a line for the key, nothing is
// marked and the lookup lists as before.

#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace velmira {

inline constexpr std::string_view kWordFormsFile = "cgi-bin/indexler/kelimebicimleri.txt";
// The same for the topics, keyed by the topic's name; a topic found by its
// passages alone has no line.
inline constexpr std::string_view kTopicFormsFile = "cgi-bin/indexler/konubicimleri.txt";

// A letter of Windows-1254: the builder's words are runs of letters
// ("Musa'ya" is the words musa and ya, "2" no word at all).
[[nodiscard]] bool IsLetterByte(char c);

class WordMarks {
public:
    WordMarks() = default;
    // Folded forms, in any order.
    explicit WordMarks(std::vector<std::string> forms);

    // The forms of the key as the file (kWordFormsFile or kTopicFormsFile)
    // gives them; none when the file is missing, unreadable or has no line
    // for the key (the first line of the key counts, as in the index).
    [[nodiscard]] static WordMarks ForKey(std::string_view path, std::string_view key);

    [[nodiscard]] bool Empty() const { return forms_.empty(); }
    // Marks on the pane's last line, which holds line from byte offset on,
    // every whole word whose Turkish folding is one of the forms.
    void Mark(std::string_view line, std::size_t offset, ResultPane& pane) const;
    // The same as spans [begin, end) of line.
    [[nodiscard]] std::vector<std::pair<std::size_t, std::size_t>> Spans(std::string_view line) const;

private:
    std::vector<std::string> forms_; // folded, sorted, unique
};

} // namespace velmira
