// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The word forms each key of the word index listed verses for, from our own
// file beside the index (kWordFormsFile, written by the data set builder):
// one line a key, "key|form|form...", each form a lower-cased word of the
// translation or a phrase, its words joined by single blanks ("rahim dir"
// for "Rahim'dir"). The word lookup marks those words in the verses it lists,
// a phrase only where its words stand in a row. The file is optional: without
// it, or without a line for the key, nothing is marked and the lookup lists
// as before. A file of one-word forms only, as older builders wrote it, reads
// as before.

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
    // Forms in any order, folded here; a form with blanks is a phrase.
    explicit WordMarks(std::vector<std::string> forms);

    // The forms of the key as the file (kWordFormsFile or kTopicFormsFile)
    // gives them; none when the file is missing, unreadable or has no line
    // for the key (the first line of the key counts, as in the index).
    [[nodiscard]] static WordMarks ForKey(std::string_view path, std::string_view key);

    [[nodiscard]] bool Empty() const { return words_.empty() && phrases_.empty(); }
    // Marks on the pane's last line, which holds line from byte offset on,
    // every whole word whose Turkish folding is a one-word form, and every
    // run of whole words that folds to a phrase, from its first word to its
    // last; whatever stands between two words that is no letter (blanks,
    // punctuation, an apostrophe) joins them, as the builder matched them.
    void Mark(std::string_view line, std::size_t offset, ResultPane& pane) const;
    // The same as spans [begin, end) of line, in order; spans that overlap
    // are one.
    [[nodiscard]] std::vector<std::pair<std::size_t, std::size_t>> Spans(std::string_view line) const;

private:
    std::vector<std::string> words_;                // folded, sorted, unique
    std::vector<std::vector<std::string>> phrases_; // their folded words; sorted, unique
};

} // namespace velmira
