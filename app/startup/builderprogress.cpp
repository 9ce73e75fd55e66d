// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup/builderprogress.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace velmira {
namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The line without its paths: a folder named "build" or "check" names no stage.
std::string WithoutPaths(std::string_view text)
{
    std::string kept;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        if (word.find('/') == std::string_view::npos)
            kept.append(word);
        kept += ' ';
        start = end + 1;
    }
    return kept;
}

bool Mentions(std::string_view text, std::initializer_list<std::string_view> words)
{
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return text.find(word) != std::string_view::npos; });
}

} // namespace

BuilderStage StageOfBuilderLine(std::string_view line)
{
    const std::string lower = Lower(line);
    std::string_view rest = lower;
    constexpr std::array<std::string_view, 2> kPrefixes{"velmira-data:", "data:"};
    const auto prefix = std::find_if(kPrefixes.begin(), kPrefixes.end(),
                                     [&](std::string_view p) { return rest.substr(0, p.size()) == p; });
    if (prefix == kPrefixes.end())
        return BuilderStage::None;
    rest.remove_prefix(prefix->size());
    const std::string words = WithoutPaths(rest);
    // The first word that names a stage wins: "building ... after checking" builds.
    struct Word {
        std::string_view word;
        BuilderStage stage;
    };
    // Verifying an old folder against its manifest comes before the stages.
    // The Turkish stage lines put the verb last, in the present tense that
    // only they use ("... oluşturuluyor"; "yeniden oluşturulacak" is no stage).
    constexpr std::array<Word, 7> kWords{{{"fetch", BuilderStage::Fetch},
                                          {"download", BuilderStage::Fetch},
                                          {"check", BuilderStage::Check},
                                          {"build", BuilderStage::Build},
                                          {"indiriliyor", BuilderStage::Fetch},
                                          {"denetleniyor", BuilderStage::Check},
                                          {"oluşturuluyor", BuilderStage::Build}}};
    std::size_t first = std::string_view::npos;
    BuilderStage stage = BuilderStage::None;
    for (const Word& word : kWords) {
        const std::size_t at = words.find(word.word);
        if (at < first) {
            first = at;
            stage = word.stage;
        }
    }
    // Lines that report a failure name no stage the builder has reached.
    if (Mentions(words, {"could not", "cannot", "can't", "failed", "error", "does not match", "not installed",
                         "başarısız", "indiremedi", "uyuşmuyor", "kurulu değil", "yazılamıyor", "hata"}))
        return BuilderStage::None;
    return stage;
}

BuilderStage BuilderOutput::Add(std::string_view bytes)
{
    for (const char c : bytes) {
        if (c == '\n' || c == '\r') {
            TakeLine(std::move(partial_));
            partial_.clear();
        } else {
            partial_ += c;
        }
    }
    return stage_;
}

void BuilderOutput::TakeLine(std::string line)
{
    const BuilderStage stage = StageOfBuilderLine(line);
    if (stage > stage_)
        stage_ = stage;
    if (line.find_first_not_of(" \t") == std::string::npos)
        return;
    last_.push_back(std::move(line));
    if (last_.size() > keptLines_)
        last_.erase(last_.begin());
}

std::vector<std::string> BuilderOutput::LastLines() const
{
    std::vector<std::string> lines = last_;
    if (partial_.find_first_not_of(" \t") != std::string::npos) {
        lines.push_back(partial_);
        if (lines.size() > keptLines_)
            lines.erase(lines.begin());
    }
    return lines;
}

void BuilderOutput::Reset()
{
    partial_.clear();
    last_.clear();
    stage_ = BuilderStage::None;
}

} // namespace velmira
