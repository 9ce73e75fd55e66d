// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A display for the command tests: logs every effect in the order the commands
// make them ("header=...", "plate=1", "black=...") and keeps the final state.

#include <memory>
#include <string>
#include <vector>

#include "commands/dictionarycommands.h"
#include "commands/maincommands.h"
#include "recordingpane.h"

namespace velmira::test {

// Plays both displays for the commands and writes what they do into one shared log, so a test can
// check the order of effects across header, trees and pane. Setters with a lasting effect also
// store it in a field, for tests that care only about the end state. Pane lines reach the same log
// through the pane's watch callback. TreeText and ModeName give the short forms used there: a root
// A with children b and c, followed by a root D, reads "A(b,c),D".
inline std::string TreeText(const std::vector<std::unique_ptr<OutlineNode>>& nodes)
{
    std::string text;
    for (const auto& node : nodes) {
        if (!text.empty())
            text += ",";
        text += node->text;
        if (!node->children.empty())
            text += "(" + TreeText(node->children) + ")";
    }
    return text;
}

inline const char* ModeName(BrowsingMode mode)
{
    switch (mode) {
    case BrowsingMode::SuraList:
        return "sura";
    case BrowsingMode::WordTree:
        return "word";
    case BrowsingMode::TopicTree:
        return "topic";
    }
    // Reached only by a value outside the enumerators above. With no default case, compilers can
    // warn when a new mode is left out.
    return "?";
}

class RecordingDisplay : public MainDisplay, public DictionaryDisplay {
public:
    explicit RecordingDisplay(std::size_t paneCapacity = kPaneCapacity) : pane(paneCapacity)
    {
        // Only kept lines are passed on, so lines past pane.keep are missing from the log.
        pane.watch = [this](const ResultLine* line) {
            if (!line) {
                log.push_back("clear");
                return;
            }
            // Every colour but Black and Blue is logged as "default=".
            const char* colour = line->colour == LineColour::Black  ? "black="
                                 : line->colour == LineColour::Blue ? "blue="
                                                                    : "default=";
            log.push_back(colour + line->text);
        };
    }
    // The watch callback holds this; in a copy it would go on writing to the log of the first
    // object.
    RecordingDisplay(const RecordingDisplay&) = delete;
    RecordingDisplay& operator=(const RecordingDisplay&) = delete;

    std::vector<std::string> log;
    // The state the effects leave, as the window would show it. At creation
    // the plate is hidden as laid out; the rest is empty.
    std::string header, hint, count;
    bool hintShown = false;
    bool plateVisible = false;
    BrowsingMode mode = BrowsingMode::SuraList;
    std::vector<std::string> messages;
    // Its lines are logged too ("clear", "black=...").
    RecordingPane pane;

    void SetHeader(const std::string& text) override
    {
        header = text;
        log.push_back("header=" + text);
    }
    void SetHeaderHint(const std::string& text) override
    {
        hint = text;
        log.push_back("hint=" + text);
    }
    void SetHintShown(bool shown) override
    {
        hintShown = shown;
        log.push_back(shown ? "hintShown=1" : "hintShown=0");
    }
    void SetPlateVisible(bool visible) override
    {
        plateVisible = visible;
        log.push_back(visible ? "plate=1" : "plate=0");
    }
    void SetCount(const std::string& text) override
    {
        count = text;
        log.push_back("count=" + text);
    }
    void SetBrowsingMode(BrowsingMode to) override
    {
        mode = to;
        log.push_back(std::string("mode=") + ModeName(to));
    }
    void FillSuraList(const std::vector<std::string>& entries) override
    {
        // Logs the number of entries with the first and last: three entries a, b, c give
        // "list=3:a..c", a single one "list=1:a..a" and none "list=0:".
        log.push_back("list=" + std::to_string(entries.size()) + ":"
                      + (entries.empty() ? std::string() : entries.front() + ".." + entries.back()));
    }
    void ShowTree(BrowsingMode of, const Outline& outline) override
    {
        // The mode comes before the tree, as in "tree=word:A(b)"; the overload without a mode logs
        // "tree=A(b)", so the two can be told apart.
        log.push_back(std::string("tree=") + ModeName(of) + ":" + TreeText(outline.Roots()));
    }
    void ShowTree(const Outline& outline) override { log.push_back("tree=" + TreeText(outline.Roots())); }
    ResultPane& Pane() override { return pane; }
    void ShowMessage(const std::string& text) override
    {
        messages.push_back(text);
        log.push_back("message=" + text);
    }
    // This and ShowDictionary leave no state behind; the log is the only trace of them.
    void FocusSearchBox() override { log.push_back("focus"); }
    void ShowDictionary() override { log.push_back("dictionary"); }
};

} // namespace velmira::test
