// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/maincommands.h"

#include <algorithm>
#include <variant>

#include "commands/reloadoutline.h"
#include "core/arabicsearch.h"
#include "core/arabictext.h"
#include "core/datafile.h"
#include "core/lookups.h"
#include "core/paths.h"

namespace velmira {

// Turns each command into an ordered run of display calls around a lookup that fills the pane. The
// lookups share state_, whose verseCount becomes the count text once the lines are listed, and
// listsSura_ follows which kind of page the pane holds. Queries and selections that cannot run are
// turned away before the page is touched. Start has to come first, because it loads the sura names
// that later headers are built from.
void MainCommands::Start()
{
    display_.SetPlateVisible(false);
    display_.SetHeader({});
    state_.suraNames.Load();
    display_.Pane().Clear();
    display_.SetCount({});
    display_.SetBrowsingMode(BrowsingMode::SuraList);
    suraList_ = SplitLines(ReadWholeFile(std::string(kNamesFile)));
    display_.FillSuraList(suraList_);
}

void MainCommands::SuraListMode()
{
    display_.SetBrowsingMode(BrowsingMode::SuraList);
}

void MainCommands::WordTreeMode()
{
    TreeMode(BrowsingMode::WordTree, wordOutline_, std::string(kWordOutlineFile));
}

void MainCommands::TopicTreeMode()
{
    TreeMode(BrowsingMode::TopicTree, topicOutline_, std::string(kTopicOutlineFile));
    // Last, so that a failed load leaves the flag as it was.
    display_.SetHintShown(true);
}

void MainCommands::TreeMode(BrowsingMode mode, Outline& outline, const std::string& path)
{
    // The page is emptied before the file is read, so a load that throws leaves the new mode
    // chosen over an empty pane, with listsSura_ already false.
    display_.SetCount({});
    display_.SetHeader({});
    display_.SetPlateVisible(false);
    display_.Pane().Clear();
    listsSura_ = false;
    display_.SetBrowsingMode(mode);
    ReloadOutline(outline, path, [&] { display_.ShowTree(mode, outline); });
}

void MainCommands::ReadSura(int position, const std::string& entryText)
{
    if (position < 0)
        return;
    // Set ahead of the reading, so that a read that throws half-way still leaves the pane marked
    // as a sura's and not as the result shown before.
    listsSura_ = true;
    display_.SetHintShown(false);
    display_.SetCount({});
    display_.SetHeader({});
    // The qualified name is needed: inside the class a plain ReadSura finds this two-argument
    // member, which hides the free function.
    const std::string header = velmira::ReadSura(state_, position, entryText, display_.Pane());
    display_.SetHeader(header);
    // The plate is the Bismillah, which every sura opens with but Tevbe.
    display_.SetPlateVisible(position + 1 != kSuraWithoutBismillah);
    display_.SetCount(CountText(state_.verseCount));
}

void MainCommands::WordLookup(const std::optional<SelectedNode>& selected)
{
    if (!selected)
        return;
    // The copy keeps the text and the flag steady whatever the display calls below do to the
    // caller's object.
    const SelectedNode node = *selected;
    listsSura_ = false;
    display_.SetHintShown(false);
    display_.SetHeader({});
    // Only a heading takes the plate away at once. For a leaf it stays as it was until the
    // callback shows it, so it does not flicker between two lookups.
    if (node.hasChildren)
        display_.SetPlateVisible(false);
    display_.SetCount({});
    // Header, plate and count are set inside the callback, so they are filled only if LookUpWord
    // calls it; otherwise the header and count emptied above stay empty.
    LookUpWord(state_, node.text, display_.Pane(), [&] {
        // A heading node lists a key of the same text, if any, but shows nothing.
        if (node.hasChildren)
            return;
        display_.SetHeader(WordHeader(node.text));
        display_.SetPlateVisible(true);
        display_.SetCount(CountText(state_.verseCount));
    });
}

void MainCommands::TopicLookup(const std::optional<SelectedNode>& selected)
{
    if (!selected)
        return;
    const SelectedNode node = *selected;
    // Unlike the other lookups this one leaves the hint flag alone: TopicTreeMode turned it on,
    // and the hint set below needs it to be seen.
    listsSura_ = false;
    display_.SetCount({});
    display_.SetHeader({});
    if (node.hasChildren)
        display_.SetPlateVisible(false);
    LookUpTopic(state_, node.text, display_.Pane(), [&] {
        if (node.hasChildren) {
            display_.SetHeader({});
            return;
        }
        display_.SetHeader(TopicHeader(node.text));
        display_.SetHeaderHint(node.text);
        display_.SetPlateVisible(true);
        display_.SetCount(CountText(state_.verseCount));
    });
}

void MainCommands::QuickSearch(const std::string& searchBoxText)
{
    // A refused search touches nothing: the page the reader had stays.
    if (SearchTooShort(searchBoxText)) {
        display_.ShowMessage(std::string(kTooShortMessage));
        display_.FocusSearchBox();
        return;
    }
    display_.Pane().Clear();
    listsSura_ = false;
    display_.SetHintShown(false);
    display_.SetCount(std::string(kSearchingText));
    state_.verseCount = 0;
    const std::string lowerForm = SearchLowerForm(searchBoxText);
    const std::string header = SearchHeader(lowerForm);
    display_.SetHeader(header);
    display_.SetCount({});
    if (!SearchWord(state_, lowerForm, display_.Pane())) {
        // ShowMessage returns when its box is closed, so the header still names the word behind
        // the box and goes only afterwards.
        display_.ShowMessage(std::string(kNotFoundMessage));
        display_.SetHeader({});
        return;
    }
    display_.SetHeader(header);
    display_.SetPlateVisible(true);
    display_.SetCount(CountText(state_.verseCount));
}

// The result says whether the query ran, not whether it found anything: a search without a match
// shows its message and still gives true.
bool MainCommands::DetailedSearch(const SearchQuery& query)
{
    if (query.arabic)
        return ArabicDetailedSearch(query);
    const std::variant<FoldedSearch, QueryProblem> compiled = FoldedSearch::Compile(query);
    if (const auto* problem = std::get_if<QueryProblem>(&compiled)) {
        display_.ShowMessage(std::string(QueryProblemMessage(*problem)));
        return false;
    }
    // The reference points into compiled and the lambda captures it, which holds because
    // ListSearch calls the lambda before it returns.
    const FoldedSearch& search = std::get<FoldedSearch>(compiled);
    ListSearch(DetailedSearchHeader(search), [&] { return ListDetailedSearch(state_, search, display_.Pane()); });
    return true;
}

bool MainCommands::ArabicDetailedSearch(const SearchQuery& query)
{
    const std::variant<ArabicSearch, QueryProblem> compiled = ArabicSearch::Compile(query);
    if (const auto* problem = std::get_if<QueryProblem>(&compiled)) {
        display_.ShowMessage(std::string(QueryProblemMessage(*problem)));
        return false;
    }
    // Checked before ListSearch, which empties the pane, so that the reader's page survives when
    // there is no text to search.
    if (!ArabicFolderPresent()) {
        display_.ShowMessage(NoArabicTextMessage());
        return false;
    }
    const ArabicSearch& search = std::get<ArabicSearch>(compiled);
    ListSearch(ArabicSearchHeader(search), [&] { return ListArabicSearch(state_, search, display_.Pane()); });
    return true;
}

void MainCommands::ListSearch(const std::string& header, const std::function<bool()>& list)
{
    display_.Pane().Clear();
    listsSura_ = false;
    display_.SetHintShown(false);
    display_.SetCount(std::string(kSearchingText));
    // The listing adds to verseCount verse by verse, as ListArabicSearch does, so a total left by
    // an earlier command would be carried into this one.
    state_.verseCount = 0;
    display_.SetHeader(header);
    display_.SetCount({});
    if (!list()) {
        display_.ShowMessage(std::string(kNotFoundMessage));
        display_.SetHeader({});
        return;
    }
    display_.SetHeader(header);
    display_.SetPlateVisible(true);
    display_.SetCount(CountText(state_.verseCount));
}

bool MainCommands::ListSuraHits(const ListedResult& result, int sura)
{
    // The bounds are checked first because sura indexes the names further down.
    if (sura < 1 || sura > SuraNames::kCount)
        return false;
    const auto listed = [sura](const ListedLine& line) { return line.line.verse.sura == sura; };
    // Looking for a line before anything is cleared keeps the page for a sura without hits: with
    // lines from suras 2 and 5, asking for 3 returns here.
    if (std::none_of(result.lines.begin(), result.lines.end(), listed))
        return false;
    listsSura_ = false;
    display_.SetHintShown(false);
    display_.SetCount({});
    display_.SetHeader({});
    // The result is read after this, so it must not live in anything that clearing the pane
    // empties.
    display_.Pane().Clear();
    // The count is assigned here rather than added to, so no reset to zero comes before it.
    state_.verseCount = AppendSuraLines(result, sura, display_.Pane());
    display_.SetHeader(SuraHitsHeader(state_.suraNames[sura], result.header));
    display_.SetPlateVisible(true);
    display_.SetCount(CountText(state_.verseCount));
    return true;
}

void MainCommands::Dictionary()
{
    display_.ShowDictionary();
}

} // namespace velmira
