// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Looks for either of two forms of a word in a line, as the quick search does
// with its lower-case and capitalised forms.

#include <cstddef>
#include <string>
#include <string_view>

namespace velmira {

class FormFinder {
public:
    FormFinder(std::string_view first, std::string_view second);

    // FirstOccurrence(first, text) > 0 || FirstOccurrence(second, text) > 0.
    [[nodiscard]] bool FoundIn(std::string_view text) const;

    // The position in first of the byte looked for before the rest is
    // compared, or 0 when the forms are not of one length with all but their
    // first byte in common (each form is then looked for whole).
    [[nodiscard]] std::size_t KeyByte() const { return key_; }

private:
    std::string first_;
    std::string second_;
    std::size_t key_ = 0;
};

} // namespace velmira
