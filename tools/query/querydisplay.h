// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The query tool's stand-in for the two windows: the header and count are kept
// as texts, result lines, tree nodes and user messages go out as they come.

#include <optional>
#include <string>
#include <utility>

#include "commands/dictionarycommands.h"
#include "commands/maincommands.h"
#include "core/arabictext.h"
#include "core/listedresult.h"
#include "recordwriter.h"

namespace velmira {

class QueryDisplay : public MainDisplay, public DictionaryDisplay {
public:
    explicit QueryDisplay(RecordWriter& writer) : writer_(writer), pane_(writer) {}

    // With --json: the pane's lines go out as verses taken apart.
    void SetVerseAssembler(VerseAssembler assembler) { pane_.assembler = std::move(assembler); }
    // The verses carry their Arabic: in JSON a field of each verse, otherwise
    // the lines as they are, each verse's Arabic after them.
    void ShowArabic(VerseAssembler verses)
    {
        pane_.arabic.emplace();
        if (!pane_.assembler)
            pane_.arabicVerses = std::move(verses);
    }

    // --sura: the command's lines are kept, with their marks, instead of going
    // out, until TakeKept gives them back as the result they make.
    void KeepLines() { pane_.kept.emplace(); }
    [[nodiscard]] ListedResult TakeKept();

    const std::string& Header() const { return header_; }
    const std::string& Count() const { return count_; }

    void SetHeader(const std::string& text) override { header_ = text; }
    void SetHeaderHint(const std::string&) override {}
    void SetHintShown(bool) override {}
    void SetPlateVisible(bool) override {}
    void SetCount(const std::string& text) override { count_ = text; }
    void SetBrowsingMode(BrowsingMode) override {}
    void FillSuraList(const std::vector<std::string>&) override {}
    void ShowTree(BrowsingMode mode, const Outline& outline) override;
    void ShowTree(const Outline& outline) override;
    ResultPane& Pane() override { return pane_; }
    void ShowMessage(const std::string& text) override { writer_.Message(text); }
    void FocusSearchBox() override {}
    void ShowDictionary() override {}

private:
    // Holds as many lines as the window's pane; each line goes out at once.
    class WriterPane : public BoundedPane {
    public:
        explicit WriterPane(RecordWriter& writer) : writer_(writer) {}
        std::optional<VerseAssembler> assembler;
        std::optional<ArabicText> arabic;
        std::optional<VerseAssembler> arabicVerses; // which verse a line ends, outside JSON
        std::optional<ListedResult> kept;

    private:
        void DoClear() override {}
        void DoAppend(const ResultLine& line) override;
        void MarkLastLine(std::size_t begin, std::size_t end) override;
        void MarkLastLineArabic(std::size_t begin, std::size_t end) override;
        RecordWriter& writer_;
    };

    RecordWriter& writer_;
    WriterPane pane_;
    std::string header_;
    std::string count_;
};

} // namespace velmira
