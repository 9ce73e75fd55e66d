// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The marks of the word and topic lookups on the real data set, built into
// data/cgi-bin by scripts/data.sh before ctest and read as the reader reads
// it. For every key or topic with a phrase among its forms, in every verse it
// lists: each mark is made of whole forms of the key, so a phrase is marked
// with all its words in a row and none of its words alone, and every place
// where a phrase stands is marked.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/datafile.h"
#include "core/lookups.h"
#include "core/readerstate.h"
#include "core/strings.h"
#include "core/wordforms.h"
#include "recordingpane.h"
#include "rowname.h"

namespace velmira::test {
namespace {

using Words = std::vector<std::string>;

struct Word {
    std::size_t begin, end;
    std::string folded;
};

std::vector<Word> WordsOf(const std::string& text)
{
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsLetterByte(text[i])) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < text.size() && IsLetterByte(text[i]))
            ++i;
        words.push_back({begin, i, TurkishFolded(text.substr(begin, i - begin))});
    }
    return words;
}

struct FormsLine {
    std::string key;
    std::vector<Words> forms; // each form's words; a phrase has several
};

// The lines of a forms file that hold a phrase.
std::vector<FormsLine> LinesWithAPhrase(std::string_view path)
{
    std::vector<FormsLine> lines;
    DataFile file;
    file.Open(path);
    while (!file.AtEnd()) {
        const std::string line = file.NextLine();
        FormsLine parsed;
        std::size_t start = 0;
        bool phrase = false;
        for (;;) {
            const auto bar = line.find('|', start);
            const std::string field = line.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
            if (parsed.key.empty() && start == 0)
                parsed.key = field;
            else {
                Words words;
                for (const Word& word : WordsOf(field))
                    words.push_back(word.folded);
                phrase = phrase || words.size() > 1;
                parsed.forms.push_back(std::move(words));
            }
            if (bar == std::string::npos)
                break;
            start = bar + 1;
        }
        if (phrase)
            lines.push_back(std::move(parsed));
    }
    file.Finish();
    return lines;
}

class MarkingPane : public RecordingPane {
public:
    std::map<std::size_t, std::vector<std::pair<std::size_t, std::size_t>>> marks;
    void MarkLastLine(std::size_t begin, std::size_t end) override { marks[lines.size() - 1].emplace_back(begin, end); }
};

struct FileCase {
    const char* name;
    std::string_view formsFile;
    bool topic;
};

class RealDataMarks : public ::testing::TestWithParam<FileCase> {
protected:
    void SetUp() override
    {
        const char* data = std::getenv("VELMIRA_DATA_DIR");
        ASSERT_NE(data, nullptr) << "VELMIRA_DATA_DIR names the folder that holds cgi-bin";
        ASSERT_TRUE(std::filesystem::is_directory(std::filesystem::path(data) / "cgi-bin"))
            << "no data set at " << data << "/cgi-bin (scripts/data.sh builds it)";
        std::filesystem::current_path(data);
        state.suraNames.Load();
    }

    ReaderState state;
};

TEST_P(RealDataMarks, PhrasesMarkedWholeAndOnlyWhereTheyStand)
{
    const std::vector<FormsLine> lines = LinesWithAPhrase(GetParam().formsFile);
    // An older builder wrote the words of a phrase each as a form.
    ASSERT_FALSE(lines.empty()) << GetParam().formsFile
                                << " holds no phrase: it is out of date (scripts/data.sh builds it again)";
    int verses = 0;
    int phraseMarks = 0;
    for (const FormsLine& line : lines) {
        MarkingPane pane;
        if (GetParam().topic)
            LookUpTopic(state, line.key, pane, {});
        else
            LookUpWord(state, line.key, pane, {});
        for (std::size_t n = 0; n < pane.lines.size(); ++n) {
            if (pane.lines[n].colour != LineColour::Black)
                continue;
            ++verses;
            const std::string& text = pane.lines[n].text;
            const std::vector<Word> words = WordsOf(text);
            const auto& marks = pane.marks[n];
            // Which words each mark covers, by index; a mark begins and ends
            // with a whole word.
            std::vector<int> markOf(words.size(), -1);
            for (std::size_t m = 0; m < marks.size(); ++m) {
                const auto first =
                    std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.begin == marks[m].first; });
                const auto last =
                    std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.end == marks[m].second; });
                ASSERT_TRUE(first != words.end() && last != words.end() && first <= last)
                    << line.key << ": mark [" << marks[m].first << ", " << marks[m].second
                    << ") is no run of whole words in \"" << text << "\"";
                for (auto w = first; w <= last; ++w)
                    markOf[static_cast<std::size_t>(w - words.begin())] = static_cast<int>(m);
            }
            // Every standing of a form inside one mark covers its words; a
            // phrase that stands in the verse is inside one mark.
            std::vector<bool> covered(words.size(), false);
            for (const Words& form : line.forms) {
                for (std::size_t i = 0; i + form.size() <= words.size(); ++i) {
                    bool stands = true;
                    for (std::size_t j = 0; j < form.size() && stands; ++j)
                        stands = words[i + j].folded == form[j];
                    if (!stands)
                        continue;
                    const int mark = markOf[i];
                    const bool oneMark = mark >= 0 && markOf[i + form.size() - 1] == mark;
                    if (form.size() > 1) {
                        EXPECT_TRUE(oneMark) << line.key << ": the phrase at " << words[i].begin << " of \"" << text
                                             << "\" is not marked whole";
                        phraseMarks += oneMark ? 1 : 0;
                    }
                    if (oneMark)
                        std::fill(covered.begin() + static_cast<std::ptrdiff_t>(i),
                                  covered.begin() + static_cast<std::ptrdiff_t>(i + form.size()), true);
                }
            }
            for (std::size_t i = 0; i < words.size(); ++i)
                EXPECT_FALSE(markOf[i] >= 0 && !covered[i])
                    << line.key << ": \"" << words[i].folded << "\" at " << words[i].begin << " of \"" << text
                    << "\" is marked, but no form of the key stands there whole";
        }
    }
    std::cout << GetParam().formsFile << ": " << lines.size() << " keys with a phrase, " << verses << " verses, "
              << phraseMarks << " phrases marked\n";
    EXPECT_GT(phraseMarks, 0);
}

INSTANTIATE_TEST_SUITE_P(Data, RealDataMarks,
                         ::testing::Values(FileCase{"WordIndex", kWordFormsFile, false},
                                           FileCase{"TopicIndex", kTopicFormsFile, true}),
                         RowName());

} // namespace
} // namespace velmira::test
