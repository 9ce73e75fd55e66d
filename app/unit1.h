// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window Form1: the skinned container with the three list controls
// (sura list, word tree, topic tree), the result pane, the quick search, the
// mode, dictionary and close buttons, the header with its plate and the count.
// Every command is MainCommands'; the window wires its controls to them and
// shows what they set.
//
// Others drive the window through its intent (ReadSura, LookUpWord, Search
// and the rest), each run as the control that asks for it runs it. The
// controls are the window's own; tests find them by object name:
//   "background"        TKontrolTasiyici  the skinned container, the drag handle
//   "header"            HintLabel         the header over the result pane, with its hint
//   "plate"             TJpgButton        the plate behind the header
//   "count"             HintLabel         the verse count under the result pane
//   "quickSearchLabel"  HintLabel         the caption before the search box
//   "suraList"          SuraListBox       the sura list
//   "wordTree"          OutlineView       the word tree
//   "topicTree"         OutlineView       the topic tree
//   "resultPane"        ResultView        the result pane
//   "searchBox"         SearchBox         the quick search's text
//   "sureler", "kelimeler", "konular"
//                       TJpgButton        the three mode buttons
//   "ara"               TJpgButton        the quick search's button
//   "sozluk"            TJpgButton        shows the dictionary window
//   "close"             TJpgButton        closes the window and ends the program
//   "announcer"         Announcer         what a screen reader says after a lookup
//   "chartWindow"       ChartWindow       the verses per sura of the pane's result, once shown
// Ctrl+F and the pane's menu open Ayrıntılı Arama (app/search/searchdialog.h).
//
// The window also keeps the reader's bookmarks (Ctrl+D adds the verse at the
// caret, Ctrl+B lists them in the result pane, where Return or a double-click
// opens one and Delete removes it) and tells of every change to the place it
// shows (PlaceChanged), which the program remembers between runs.

#include <QPointer>
#include <memory>

#include "app/readerwindow.h"
#include "app/resultpane/displaytoggles.h"
#include "commands/maincommands.h"
#include "core/foldedsearch.h"
#include "core/rememberedplace.h"

class QLabel;

namespace velmira {

class Announcer;
class BookmarkStore;
class ChartWindow;
class HintLabel;
class OutlineView;
class ResultActions;
class ResultView;
class SearchBox;
class SuraListBox;
class TForm2;
class TJpgButton;
class TKontrolTasiyici;
class WindowHistory;

// What became of a lookup asked for by the text of its node.
enum class NodeLookup {
    Listed, // the node was picked and looked up
    NoNode, // the tree has no node of that text
    Failed, // the tree or the lookup failed; its error box has been shown
};

class TForm1 : public ReaderWindow, public MainDisplay {
    Q_OBJECT

public:
    // Builds the controls, then runs FormCreate (an error box on failure).
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The dictionary's "bkz." references open their verses here.
    void SetDictionaryWindow(TForm2* form2);
    const MainCommands& Commands() const { return commands_; }
    // Printing, saving and the key list of the result pane (Ctrl+P, Ctrl+S, F1).
    ResultActions& Results() { return *results_; }
    // Back and forward through the pages shown (Alt+Left, Alt+Right).
    WindowHistory& History() { return *history_; }

    static constexpr int kClientWidth = 650;
    static constexpr int kClientHeight = 550;

    // Shows the mode's list, its button pressed as a person presses it.
    void Browse(BrowsingMode mode);
    // Picks the sura (1 to 114) in the sura list and reads it, once, showing
    // the sura list first when another list is shown. False when it could not
    // be read (its error box has been shown).
    bool ReadSura(int sura);
    // Picks the node of that text in the word or topic tree, shown first, and
    // lists it as a click on the node does. The text is matched exactly, else
    // in any Turkish letter case.
    NodeLookup LookUpWord(const QString& node);
    NodeLookup LookUpTopic(const QString& node);
    // Reads the sura as the sura list does, then selects the verse's line,
    // puts it whole in the pane's upper third, gives the pane the focus and
    // tells a screen reader the sura, its count and the verse. A verse the
    // sura does not have is told in a message box and changes nothing. False
    // when the verse was not opened (any error box has been shown).
    bool OpenVerse(int sura, int verse);
    // Writes the text into the search box and searches, as Ara does.
    void Search(const QString& text);
    // Runs a detailed search as Ara in Ayrıntılı Arama does: its verses listed
    // with every match marked, the marks drawn whatever the highlighting. A
    // query that cannot run shows its message box and leaves the page as it
    // was. False then, and when nothing was found or the search failed.
    bool DetailedSearch(const SearchQuery& query);
    // Opens Ayrıntılı Arama with the last query asked for, and runs what it asks.
    void OpenDetailedSearch();
    // Selects a line of the result pane with its newline, the caret at its
    // start, scrolls it whole into the pane's upper third and gives the pane
    // the keyboard focus.
    void SelectResultLine(int line);
    // The verses the last lookup listed.
    int VerseCount() const { return commands_.State().verseCount; }
    // Opens the chart of the pane's verses per sura (F7), centred over the
    // window, or says that the pane lists no verse. A bar opened there lists
    // that sura's verses of the charted result in the pane, as a page of its
    // own, and gives the pane the focus; of a sura read, it opens the sura at
    // its first verse. F7 on a bar's page, or on the result charted, brings
    // its chart back. Null when nothing is charted.
    ChartWindow* ShowChart();
    static constexpr Qt::Key kChartKey = Qt::Key_F7;
    // Switches DisplayToggle::HighlightMatches, as the pane's menu does.
    static constexpr QKeyCombination kHighlightKey{Qt::CTRL, Qt::Key_E};
    // Switches DisplayToggle::ArabicText, as the pane's menu does.
    static constexpr QKeyCombination kArabicKey{Qt::CTRL | Qt::SHIFT, Qt::Key_A};

    // Bookmarks the verse at the caret (or the selection's start), asking for
    // its note; a verse already bookmarked takes the new note. False when no
    // verse is there or the note was not given.
    bool BookmarkVerseAtCaret();
    // Lists the bookmarks in the result pane, newest first, as a lookup lists
    // its verses, and tells a screen reader the header and the count.
    bool ShowBookmarks();
    // Whether the result pane shows the bookmark list.
    bool BookmarksShown() const { return bookmarksShown_; }
    BookmarkStore& Bookmarks() { return *bookmarks_; }
    // The place shown: the verse at the caret while it is in view, else the
    // first verse in view, else the verse last seen; the list shown, the text
    // size and the display toggles.
    RememberedPlace Place() const;
    // Shows a remembered place once the window is on screen: the toggles and
    // the text size, the list, then the sura read with its verse in view.
    // Nothing it holds shows a box: a verse beyond its sura takes the last.
    void RestorePlace(const RememberedPlace& place, bool withVerse = true);

signals:
    // Something of Place() may have changed.
    void PlaceChanged();

public:
    // MainDisplay.
    void SetHeader(const std::string& text) override;
    void SetHeaderHint(const std::string& text) override;
    void SetHintShown(bool shown) override;
    void SetPlateVisible(bool visible) override;
    void SetCount(const std::string& text) override;
    void SetBrowsingMode(BrowsingMode mode) override;
    void FillSuraList(const std::vector<std::string>& entries) override;
    void ShowTree(BrowsingMode mode, const Outline& outline) override;
    ResultPane& Pane() override;
    void ShowMessage(const std::string& text) override;
    void FocusSearchBox() override;
    void ShowDictionary() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Return, a double-click and Delete on the bookmark list; every key and
    // click in the pane may move the place.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The event handlers.
    void FormCreate();
    void SurelerBtnClick();
    void KelimelerBtnClick();
    void KonularBtnClick();
    void ListBox1Click();
    void TreeView1Click();
    void TreeView2Click();
    void AraBtnClick();
    void SozlukBtnClick();
    void JpgButton4Click();

    void CreateControls();
    // The chart's key and the pane's menu entries for the chart and for
    // marking what a lookup matched.
    void AddChartAndHighlight();
    void AddArabicToggle();
    // A display toggle switched by its key or its menu entry, and its new
    // state told to a screen reader (a reader hears a menu entry checked, never
    // unchecked, and a key shows nothing).
    void SwitchToggle(DisplayToggle toggle, bool on);
    // A chart's bar: the sura's verses of the result, the pane focused.
    void OpenChartSura(const std::shared_ptr<const ListedResult>& result, int sura);
    // The sura's verses of the charted result as a page; false, and nothing
    // changes, for a sura it does not list.
    bool ListSuraHits(const std::shared_ptr<const ListedResult>& result, int sura);
    // What the chart is opened for: the pane's lines, header and marks.
    std::shared_ptr<const ListedResult> PaneResult() const;
    // Runs a command that writes to the result pane, in one edit block; false
    // when it failed.
    bool RunPaneCommand(const std::function<void()>& command);
    NodeLookup LookUpNode(BrowsingMode mode, const QString& text);
    // The sura picked in the list read, the node picked in the mode's tree
    // listed, and what came announced; false when the command failed.
    // settle: the pick came from a move in the list, which may come again at
    // once; its words wait until the moves pause.
    bool ReadPickedSura(bool settle = false);
    // Picks the sura in the list, quietly, and reads it without a word to a
    // screen reader; the caller tells what came of it.
    bool ReadSuraUnannounced(int sura);
    bool ListPickedNode(BrowsingMode mode);
    // Return, Enter or a double-click on a result line: a verse line or a
    // reference line of a word, topic or search result opens the verse in
    // its sura; true when it did. The sura reader's own lines are not
    // followed.
    bool FollowResultLine(int offset);
    // Whether the offset lies on a reference line that FollowResultLine opens.
    bool IsReferenceLineAt(int offset) const;
    // The verse of the line at the offset that a result would open; sura 0
    // for none.
    VerseId FollowedVerseAt(int offset) const;
    // The search box's text read as a verse reference: opened, or its fault
    // told; false when the text is a word to search for.
    bool GoToTypedVerse(const std::string& text);
    // Ctrl+G: the search box, its text selected, for a reference or a word.
    void GoToVerseKey();
    // Ctrl+Shift+C: the selection with each verse's reference.
    void CopyWithSources();
    void AddContextKeys();
    // Tells a screen reader the header and the count a lookup left on display.
    void AnnounceResult(bool settle = false);
    // The header and the count as one phrase, empty without a header.
    QString HeaderAndCount() const;
    // The result pane describes itself to a reader by the header and the count,
    // so that they can be heard again at any time.
    void DescribePane();

    // The line of the selection's start, or of the caret when nothing is selected.
    int CaretLine() const;
    VerseId VerseAtCaret() const;
    // Lists the bookmarks again and puts the caret at the first line of the
    // one at index (or the last one), as after Delete.
    void RelistBookmarks(int index);
    void OpenBookmark(VerseId verse);
    void RemoveBookmarkAtCaret();
    // "BAKARA 255. ayet".
    QString VerseName(VerseId verse) const;

    // The controls, in creation order.
    TKontrolTasiyici* KontrolTasiyici1 = nullptr;
    HintLabel* Label1 = nullptr;
    HintLabel* Label3 = nullptr;
    HintLabel* Label4 = nullptr;
    OutlineView* TreeView1 = nullptr;
    SuraListBox* ListBox1 = nullptr;
    OutlineView* TreeView2 = nullptr;
    ResultView* RichEdit1 = nullptr;
    SearchBox* Edit1 = nullptr;
    TJpgButton* JpgButton1 = nullptr;
    TJpgButton* JpgButton2 = nullptr;
    TJpgButton* JpgButton3 = nullptr;
    TJpgButton* JpgButton4 = nullptr;
    TJpgButton* Label2 = nullptr;
    TJpgButton* JpgButton5 = nullptr;
    TJpgButton* JpgButton6 = nullptr;
    Announcer* announcer_ = nullptr;

    MainCommands commands_;
    SearchQuery lastDetailedSearch_;
    TForm2* form2_ = nullptr;
    ResultActions* results_ = nullptr;
    BookmarkStore* bookmarks_ = nullptr;
    // The pane shows the bookmark list, with these verses in its order.
    bool bookmarksShown_ = false;
    std::vector<VerseId> listedBookmarks_;
    mutable VerseId lastVerse_;
    WindowHistory* history_ = nullptr;
    // Cleared by the toolkit when the chart closes or goes with the window.
    QPointer<ChartWindow> chart_;
    // The result the chart shows, while it does.
    std::shared_ptr<const ListedResult> charted_;
};

} // namespace velmira
