// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared pieces of the core tests: coloured result lines and the message of a
// failed step, beside the data folder fixture and the recording pane.

#include <ostream>
#include <string>

#include "core/failure.h"
#include "core/result.h"
#include "datafoldertest.h"
#include "descriptors.h"
#include "recordingpane.h"

namespace velmira {

// A verse in a failure's message as people write it.
inline void PrintTo(const VerseId& verse, std::ostream* out)
{
    *out << verse.sura << '/' << verse.verse;
}

} // namespace velmira

namespace velmira::test {

inline ResultLine Black(std::string text, VerseId verse = {})
{
    return {std::move(text), LineColour::Black, verse};
}
inline ResultLine Blue(std::string text, VerseId verse = {})
{
    return {std::move(text), LineColour::Blue, verse};
}
inline ResultLine Plain(std::string text)
{
    return {std::move(text), LineColour::Default};
}

// Runs action and gives its failure message, "(no failure)" when none.
template <typename Action>
[[nodiscard]] std::string FailureOf(Action&& action)
{
    try {
        action();
    } catch (const Failure& failure) {
        return failure.message();
    }
    return "(no failure)";
}

} // namespace velmira::test
