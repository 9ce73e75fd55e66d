// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/bookmarklist.h"

#include "core/lookups.h"

namespace velmira {
namespace {

// Collects the lines a verse lookup writes, to set them out with the note.
class CollectingPane : public ResultPane {
public:
    void Clear() override { lines.clear(); }
    void Append(const ResultLine& line) override { lines.push_back(line); }
    std::vector<ResultLine> lines;
};

} // namespace

void ListBookmarks(const ReaderState& names, const std::vector<ListedBookmark>& bookmarks, MainDisplay& display)
{
    display.SetHintShown(false);
    display.SetCount({});
    display.SetHeader({});
    ResultPane& pane = display.Pane();
    pane.Clear();
    display.SetHeader(kBookmarksHeader);
    display.SetPlateVisible(true);
    // Lookups work on a copy, so the caller's state stays as it was and the count starts from zero
    // for this list.
    ReaderState state = names;
    state.verseCount = 0;
    if (bookmarks.empty())
        pane.Append({kNoBookmarksLine, LineColour::Default});
    for (const ListedBookmark& bookmark : bookmarks) {
        // A new collector for each bookmark holds the verse back until its lookup returns; if that
        // throws, none of this verse's lines reach the pane and the closing count is not set.
        CollectingPane verse;
        ListVerseRef(state, std::to_string(bookmark.verse.sura) + "/" + std::to_string(bookmark.verse.verse), verse);
        // The verse's text, the note, then its reference line.
        for (std::size_t i = 0; i < verse.lines.size(); ++i) {
            ResultLine line = verse.lines[i];
            line.verse = bookmark.verse;
            // The last collected line is taken as the reference. With two lines, i = 1 is the
            // reference, so the note lands between text and reference; a lookup that wrote no
            // lines would drop the note too.
            const bool reference = i + 1 == verse.lines.size();
            if (reference) {
                for (const std::string& note : bookmark.note)
                    pane.Append({kNoteMark + note, LineColour::Default, bookmark.verse});
            }
            pane.Append(line);
        }
    }
    display.SetCount(CountText(state.verseCount));
}

} // namespace velmira
