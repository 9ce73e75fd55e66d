// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QSignalBlocker>
#include <algorithm>

#include "app/accessibility/announcer.h"
#include "app/chart/chartview.h"
#include "app/chart/chartwindow.h"
#include "app/commandguard.h"
#include "app/context/contextmenu.h"
#include "app/context/sourcecopy.h"
#include "app/controls/hintlabel.h"
#include "app/controls/keyhelp.h"
#include "app/controls/outlineview.h"
#include "app/controls/searchbox.h"
#include "app/controls/skinpalette.h"
#include "app/controls/suralistbox.h"
#include "app/memory/bookmarkdialog.h"
#include "app/memory/bookmarkstore.h"
#include "app/history/windowhistory.h"
#include "app/resultpane/resultactions.h"
#include "app/resultpane/resultview.h"
#include "app/search/searchdialog.h"
#include "app/skinsetup.h"
#include "app/unit2.h"
#include "commands/bookmarklist.h"
#include "core/language.h"
#include "core/lookups.h"
#include "core/suracounts.h"
#include "core/versecontext.h"
#include "platform/datatext.h"
#include "platform/desktop.h"
#include "platform/messageboxes.h"
#include "platform/programfonts.h"
#include "platform/textcodec.h"
#include "skin/jpgbutton.h"
#include "skin/jpgbuttonaccessible.h"
#include "skin/kontroltasiyici.h"

namespace velmira {
namespace {

// The system colour for inactive caption text, behind the result pane.
const QColor kInactiveCaptionText(216, 228, 248);
// The text of the sura list and the two trees.
const QColor kListBlue(0, 0, 255);

// Turns the tree's selection into the form the lookups take: the node's text and whether it has
// children. No selection gives nullopt, and the callers pass that on to the lookup instead of
// stopping there.
std::optional<SelectedNode> NodeOf(const OutlineView& tree)
{
    const std::optional<ClickedNode> node = tree.SelectedNode();
    if (!node)
        return std::nullopt;
    return SelectedNode{node->text, node->hasChildren};
}

// What a reader hears once a verse is opened: the sura's header and count,
// then the verse.
QString VerseOpenedWords(const QString& headerAndCount, int verse)
{
    return QString::fromStdString(WindowText("%1; verse %2", {headerAndCount.toStdString(), std::to_string(verse)}));
}

// What a lookup of the node runs again; nothing without a node.
std::optional<HistoryCommand> NodeCommand(BrowsingMode mode, const std::optional<SelectedNode>& node)
{
    if (!node)
        return std::nullopt;
    return mode == BrowsingMode::TopicTree ? TopicCommand(node->text) : WordCommand(node->text);
}

// A reference's fault in the user's language, its quoted parts as typed.
QString ReferenceErrorForPeople(const VerseReferenceError& error)
{
    // Without a pattern there is nothing to translate or fill in, so the message is shown as it
    // came, converted from the data encoding.
    if (!error.pattern)
        return FromData(error.message);
    // QString::fromStdString reads UTF-8, so each argument is brought from the data encoding to
    // UTF-8 before it goes into the pattern; bytes of both encodings in one string would garble
    // the Turkish letters.
    std::vector<std::string> arguments;
    for (const std::string& argument : error.arguments)
        arguments.push_back(DataToUtf8(argument));
    return QString::fromStdString(FillIn(WindowText(error.pattern), arguments));
}

} // namespace

// commands_ is handed this window while its widget pointers are still unmade, so nothing may run a
// command before CreateControls() has returned. FormCreate() comes after it because starting the
// commands needs the finished controls.
TForm1::TForm1(QWidget* parent)
    : ReaderWindow(parent, QStringLiteral("Velmira"), QColor(0, 0, 255), QSize(kClientWidth, kClientHeight),
                   QAccessible::Window),
      commands_(*this)
{
    CreateControls();
    FormCreate();
}

TForm1::~TForm1()
{
    // The charts go first, while the window their end is reported to is whole.
    qDeleteAll(findChildren<ChartWindow*>(Qt::FindDirectChildrenOnly));
}

// Builds the widgets first and then what works on them: the announcer, the result actions, the
// bookmarks, the history and the keys all take RichEdit1 or the labels, which must exist by then.
// The slots on ExtendContextMenu run in the order they are connected, so moving one of these
// blocks also moves its entries in the pane's menu.
void TForm1::CreateControls()
{
    KontrolTasiyici1 = MakeBackground(275, "main-background.jpg");

    Label1 = new HintLabel(KontrolTasiyici1);
    Label1->setObjectName(QStringLiteral("header"));
    Label1->setGeometry(283, 40, 3, 13);
    Label1->setFont(TahomaFont(8));
    SetSkinColours(*Label1);

    Label3 = new HintLabel(KontrolTasiyici1);
    Label3->setObjectName(QStringLiteral("quickSearchLabel"));
    Label3->setGeometry(53, 518, 52, 13);
    Label3->setFont(TahomaFont(8));
    SetSkinColours(*Label3);
    Label3->SetText(QStringLiteral("Hızlı Arama"));

    Label4 = new HintLabel(KontrolTasiyici1);
    Label4->setObjectName(QStringLiteral("count"));
    Label4->setGeometry(288, 520, 3, 13);
    SetSkinColours(*Label4);

    // The word tree, the sura list and the topic tree share one rectangle, (21, 81, 242, 421).
    // SetBrowsingMode() shows one of them and hides the other two; a change of size or place has
    // to be made in all three.
    TreeView1 = new OutlineView(KontrolTasiyici1);
    TreeView1->setObjectName(QStringLiteral("wordTree"));
    TreeView1->setGeometry(21, 81, 242, 421);
    TreeView1->setFont(TahomaFont(9));
    SetSkinColours(*TreeView1, kListBlue);
    connect(TreeView1, &OutlineView::Clicked, this, &TForm1::TreeView1Click);

    ListBox1 = new SuraListBox(KontrolTasiyici1);
    ListBox1->setObjectName(QStringLiteral("suraList"));
    ListBox1->setGeometry(21, 81, 242, 421);
    ListBox1->setFont(TahomaFont(9));
    SetSkinColours(*ListBox1, kListBlue);
    ListBox1->FillDesignTime(
        {QStringLiteral("KEHF"), QStringLiteral("MERYEM"), QStringLiteral("TAHA"), QStringLiteral("NAS")});
    connect(ListBox1, &SuraListBox::Clicked, this, &TForm1::ListBox1Click);

    TreeView2 = new OutlineView(KontrolTasiyici1);
    TreeView2->setObjectName(QStringLiteral("topicTree"));
    TreeView2->setGeometry(21, 81, 242, 421);
    TreeView2->setFont(TahomaFont(8));
    SetSkinColours(*TreeView2, kListBlue);
    connect(TreeView2, &OutlineView::Clicked, this, &TForm1::TreeView2Click);

    RichEdit1 = new ResultView(KontrolTasiyici1);
    RichEdit1->setObjectName(QStringLiteral("resultPane"));
    RichEdit1->setGeometry(283, 81, 342, 421);
    RichEdit1->setFont(TahomaFont(9, true));
    SetSkinColours(*RichEdit1, Qt::black, kInactiveCaptionText);

    Edit1 = new SearchBox(KontrolTasiyici1);
    Edit1->setObjectName(QStringLiteral("searchBox"));
    Edit1->setGeometry(113, 515, 110, 19);
    Edit1->setFont(TahomaFont(8));
    SetSkinColours(*Edit1);

    JpgButton1 = MakeSkinButton(
        KontrolTasiyici1, {QRect(24, 39, 75, 25), btEtkilesimli, 12, "sureler-up.jpg", "sureler-down.jpg", "Sureler"});
    JpgButton1->setObjectName(QStringLiteral("sureler"));
    // The three mode buttons act through OnAsagida, the other working buttons through OnClick.
    // Browse() clicks these same buttons, so a mode chosen in code runs the handler set here.
    JpgButton1->OnAsagida = [this](QObject*) { SurelerBtnClick(); };
    JpgButton2 = MakeSkinButton(KontrolTasiyici1, {QRect(106, 39, 75, 25), btEtkilesimli, 12, "kelimeler-up.jpg",
                                                   "kelimeler-down.jpg", "Kelimeler"});
    JpgButton2->setObjectName(QStringLiteral("kelimeler"));
    JpgButton2->OnAsagida = [this](QObject*) { KelimelerBtnClick(); };
    JpgButton3 = MakeSkinButton(
        KontrolTasiyici1, {QRect(189, 40, 75, 25), btEtkilesimli, 12, "konular-up.jpg", "konular-down.jpg", "Konular"});
    JpgButton3->setObjectName(QStringLiteral("konular"));
    JpgButton3->OnAsagida = [this](QObject*) { KonularBtnClick(); };
    JpgButton4 = MakeSkinButton(KontrolTasiyici1,
                                {QRect(625, 7, 14, 14), btEtkilesimli, 12, "close-up.jpg", "close-down.jpg", "Kapat"});
    JpgButton4->setObjectName(QStringLiteral("close"));
    // One of the mode buttons' group by its style, but a plain button to a reader.
    SetKind(*JpgButton4, ButtonKind::Push);
    JpgButton4->OnClick = [this](QObject*) { JpgButton4Click(); };
    Label2 = MakeSkinButton(KontrolTasiyici1, {QRect(345, 52, 215, 20), btButon, 10, "plate.jpg", {}, {}});
    Label2->setObjectName(QStringLiteral("plate"));
    JpgButton5 = MakeSkinButton(KontrolTasiyici1,
                                {QRect(550, 512, 75, 25), btButon, 12, "sozluk-up.jpg", "sozluk-down.jpg", "Sözlük"});
    JpgButton5->setObjectName(QStringLiteral("sozluk"));
    JpgButton5->OnClick = [this](QObject*) { SozlukBtnClick(); };
    JpgButton6 =
        MakeSkinButton(KontrolTasiyici1, {QRect(230, 511, 35, 25), btButon, 12, "ara-up.jpg", "ara-down.jpg", "Ara"});
    JpgButton6->setObjectName(QStringLiteral("ara"));
    JpgButton6->OnClick = [this](QObject*) { AraBtnClick(); };
    for (TJpgButton* button : {JpgButton1, JpgButton2, JpgButton3, JpgButton4, Label2, JpgButton5, JpgButton6})
        ResolveImageSource(button);
    // The mode buttons are one radio group to the arrow keys.
    AddArrowKeys({JpgButton1, JpgButton2, JpgButton3});

    // Each call puts its second widget right after its first in the focus chain, so the calls give
    // this chain only when made from its start to its end. A new control has to be linked in
    // between its two neighbours.
    setTabOrder(TreeView1, ListBox1);
    setTabOrder(ListBox1, TreeView2);
    setTabOrder(TreeView2, RichEdit1);
    setTabOrder(RichEdit1, Edit1);
    // The skin buttons follow, in reading order; the close button ends the chain.
    setTabOrder(Edit1, JpgButton1);
    setTabOrder(JpgButton1, JpgButton2);
    setTabOrder(JpgButton2, JpgButton3);
    setTabOrder(JpgButton3, JpgButton6);
    setTabOrder(JpgButton6, JpgButton5);
    setTabOrder(JpgButton5, JpgButton4);

    // Names for screen readers; the search box is named by its label.
    ListBox1->setAccessibleName(QStringLiteral("Sureler"));
    TreeView1->setAccessibleName(QStringLiteral("Kelimeler"));
    TreeView2->setAccessibleName(QStringLiteral("Konular"));
    RichEdit1->setAccessibleName(QStringLiteral("Sonuçlar"));
    Label3->setBuddy(Edit1);
    // The plate is a picture of the Bismillah.
    Label2->setAccessibleName(QStringLiteral("Bismillahirrahmanirrahim"));
    // Return in the search box searches, as Ara does.
    connect(Edit1, &QLineEdit::returnPressed, this, &TForm1::AraBtnClick);

    // Ayrıntılı Arama, by its key anywhere in the window and from the pane's menu.
    auto* detailedSearch = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(detailedSearch, &QShortcut::activated, this, &TForm1::OpenDetailedSearch);
    connect(RichEdit1, &ResultView::ExtendContextMenu, this, [this](QMenu* menu) {
        menu->addSeparator();
        // The key is written here a second time, beside the shortcut's own. The two have to be
        // changed together, or the menu names a key that does something else.
        menu->addAction(QStringLiteral("Ayrıntılı Arama…"), QKeySequence(Qt::CTRL | Qt::Key_F), this,
                        &TForm1::OpenDetailedSearch);
    });

    announcer_ = AddAnnouncerAndZoomKeys(*KontrolTasiyici1, *RichEdit1);
    // The header and the count are passed as functions, not as texts, so the actions read what the
    // labels say at the moment they are used.
    results_ = new ResultActions(
        *this, *RichEdit1, [this] { return Label1->text(); }, [this] { return Label4->text(); });

    // Bookmarks, read from their file the first time they are wanted.
    bookmarks_ = new BookmarkStore(BookmarkStore::FileOfEnvironment(), this);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this), &QShortcut::activated, this,
            &TForm1::BookmarkVerseAtCaret);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), this), &QShortcut::activated, this,
            &TForm1::ShowBookmarks);
    connect(RichEdit1, &ResultView::ExtendContextMenu, this, [this](QMenu* menu) {
        menu->addSeparator();
        QAction* add = menu->addAction(QString::fromStdString(WindowText("Add bookmark")),
                                       QKeySequence(Qt::CTRL | Qt::Key_D), this, &TForm1::BookmarkVerseAtCaret);
        // Decided anew each time the menu is built, from the line the caret is on then, so the
        // entry is grey on a line that belongs to no verse.
        add->setEnabled(VerseAtCaret().IsVerse());
        menu->addAction(QString::fromStdString(WindowText("Bookmarks")), QKeySequence(Qt::CTRL | Qt::Key_B), this,
                        &TForm1::ShowBookmarks);
    });
    // Both objects are watched because a scroll area gets its keys itself while the mouse events
    // go to its viewport. eventFilter() tells the two apart by the watched object.
    RichEdit1->installEventFilter(this);
    RichEdit1->viewport()->installEventFilter(this);
    // What moves the place shown.
    connect(RichEdit1->verticalScrollBar(), &QScrollBar::valueChanged, this, &TForm1::PlaceChanged);
    connect(RichEdit1, &ResultView::ZoomChanged, this, &TForm1::PlaceChanged);
    connect(&RichEdit1->Toggles(), &DisplayToggles::Changed, this, &TForm1::PlaceChanged);

    // The history gets the widgets that make up a page and a way to change the mode. Each
    // RunsAgain() below gives one kind of page the function that brings it back, and that
    // function's result says whether the page came up again.
    history_ = new WindowHistory(*this, {ListBox1, TreeView1, TreeView2, RichEdit1, Label1, Label4},
                                 [this](BrowsingMode mode) { Browse(mode); });
    history_->RunsAgain(HistoryKind::Sura, [this](const HistoryCommand& c) { return ReadSura(c.number); });
    history_->RunsAgain(HistoryKind::Word,
                        [this](const HistoryCommand& c) { return LookUpWord(FromData(c.text)) == NodeLookup::Listed; });
    history_->RunsAgain(HistoryKind::Topic, [this](const HistoryCommand& c) {
        return LookUpTopic(FromData(c.text)) == NodeLookup::Listed;
    });
    history_->RunsAgain(HistoryKind::Search, [this](const HistoryCommand& c) {
        Search(FromData(c.text));
        // Search() returns nothing, so the header stands in for its result: a page without a
        // header counts as one that did not come back.
        return !Label1->text().isEmpty();
    });
    history_->RunsAgain(HistoryKind::Verse, [this](const HistoryCommand& c) { return OpenVerse(c.number, c.verse); });
    history_->RunsAgain(HistoryKind::Bookmarks, [this](const HistoryCommand&) { return ShowBookmarks(); });
    // A command of this kind must carry its query, since it is dereferenced here without a test
    // for an empty one.
    history_->RunsAgain(HistoryKind::DetailedSearch,
                        [this](const HistoryCommand& c) { return DetailedSearch(*c.query); });
    history_->RunsAgain(HistoryKind::SuraHits,
                        [this](const HistoryCommand& c) { return ListSuraHits(c.listed, c.number); });

    AddChartAndHighlight();
    AddContextKeys();
    AddArabicToggle();
}

void TForm1::AddArabicToggle()
{
    // The key and the menu entry both end in SwitchToggle(), so the announcement is the same
    // either way. The key reads the toggle's state when it is pressed, not when the shortcut is
    // made.
    DisplayToggles& toggles = RichEdit1->Toggles();
    auto* key = new QShortcut(QKeySequence(kArabicKey), this);
    connect(key, &QShortcut::activated, this,
            [this, &toggles] { SwitchToggle(DisplayToggle::ArabicText, !toggles.IsOn(DisplayToggle::ArabicText)); });
    connect(RichEdit1, &ResultView::ExtendContextMenu, this, [this, &toggles](QMenu* menu) {
        QAction* arabic = menu->addAction(QString::fromStdString(WindowText("Arabic text")));
        arabic->setShortcut(QKeySequence(kArabicKey));
        arabic->setCheckable(true);
        // The tick is set before toggled is connected; the other way round, opening the menu with
        // the toggle on would itself count as switching it.
        arabic->setChecked(toggles.IsOn(DisplayToggle::ArabicText));
        // Switched after the menu has closed: a refusal's message box is modal.
        connect(arabic, &QAction::toggled, this, [this](bool on) {
            QTimer::singleShot(0, this, [this, on] { SwitchToggle(DisplayToggle::ArabicText, on); });
        });
        // Off by default: a Turkish voice spells Arabic letter by letter.
        QAction* spoken = menu->addAction(QString::fromStdString(WindowText("Read the Arabic aloud")));
        spoken->setCheckable(true);
        spoken->setChecked(toggles.IsOn(DisplayToggle::ArabicSpoken));
        connect(spoken, &QAction::toggled, this, [this](bool on) { SwitchToggle(DisplayToggle::ArabicSpoken, on); });
    });
}

// Adds the chart's key, the highlighting key and their entries in the pane's menu. As with the
// Arabic text, the menu is built anew each time, so its tick is taken from the toggle and not
// remembered by the entry.
void TForm1::AddChartAndHighlight()
{
    auto* chart = new QShortcut(QKeySequence(kChartKey), this);
    connect(chart, &QShortcut::activated, this, &TForm1::ShowChart);
    DisplayToggles& toggles = RichEdit1->Toggles();
    auto* highlight = new QShortcut(QKeySequence(kHighlightKey), this);
    Edit1->LeaveToWindow(kHighlightKey);
    connect(highlight, &QShortcut::activated, this, [this, &toggles] {
        SwitchToggle(DisplayToggle::HighlightMatches, !toggles.IsOn(DisplayToggle::HighlightMatches));
    });
    connect(RichEdit1, &ResultView::ExtendContextMenu, this, [this, &toggles](QMenu* menu) {
        menu->addSeparator();
        menu->addAction(QString::fromStdString(WindowText("Verses per sura…")), QKeySequence(kChartKey), this,
                        &TForm1::ShowChart);
        QAction* marks = menu->addAction(QString::fromStdString(WindowText("Highlight matches")));
        marks->setShortcut(QKeySequence(kHighlightKey));
        marks->setCheckable(true);
        marks->setChecked(toggles.IsOn(DisplayToggle::HighlightMatches));
        connect(marks, &QAction::toggled, this, [this](bool on) { SwitchToggle(DisplayToggle::HighlightMatches, on); });
    });
}

void TForm1::SwitchToggle(DisplayToggle toggle, bool on)
{
    RichEdit1->Toggles().Set(toggle, on);
    // Told once the pane has taken it: the Arabic text refused goes off again
    // with its box, which says why.
    QTimer::singleShot(0, this, [this, toggle, on] {
        // When the timer fires, the toggle may have gone back to its old state. Announcing the
        // value asked for would then tell the listener something untrue, so nothing is said.
        if (RichEdit1->Toggles().IsOn(toggle) != on)
            return;
        const char* name = toggle == DisplayToggle::ArabicText         ? "Arabic text"
                           : toggle == DisplayToggle::HighlightMatches ? "Highlight matches"
                                                                       : "Read the Arabic aloud";
        // The toggle's name is translated first and then put into the translated sentence, so the
        // sentence and the name each need their own entry among the texts.
        announcer_->Announce(QString::fromStdString(WindowText(on ? "%1: on" : "%1: off", {WindowText(name)})));
    });
}

// Returns to the open chart when the pane shows the charted result or one of its bars' pages;
// otherwise it counts the verses in the pane and puts a new chart in place of the old one. With no
// verse to count it shows a message and returns null, leaving any open chart as it was.
ChartWindow* TForm1::ShowChart()
{
    // A bar's page of the chart on screen, or the result it charts: back to
    // that chart, for the next bar.
    if (chart_ && charted_) {
        // The history's current entry tells whether the page shown came from a bar. With nothing
        // shown or no entries the pointer stays null, as there is no command at the current index
        // to look at.
        const ReadingHistory& pages = history_->Entries();
        const HistoryCommand* shown =
            pages.Shown() && !pages.Entries().empty() ? &pages.Entries()[pages.CurrentIndex()].command : nullptr;
        // A bar's page keeps the very pointer its chart was made with, so comparing pointers tells
        // this chart's pages from those of an earlier chart, even one of an equal result. The
        // second test, for the charted result itself, has to compare by value, because
        // PaneResult() makes a new object each time.
        const bool barPage = shown && shown->kind == HistoryKind::SuraHits && shown->listed == charted_;
        if (barPage || *PaneResult() == *charted_) {
            if (barPage)
                chart_->View().SetCurrent(shown->number);
            chart_->show();
            chart_->raise();
            chart_->activateWindow();
            chart_->View().setFocus(Qt::OtherFocusReason);
            return chart_;
        }
    }
    const SuraCounts counts = CountSuras(RichEdit1->Lines());
    if (counts.Total() == 0) {
        ShowUserMessage(this, QString::fromStdString(WindowText("The result pane lists no verse to chart.")));
        return nullptr;
    }
    QStringList names;
    // Suras are numbered from 1 but the list of names starts at 0, so names[0] is sura 1 and
    // names[1] is sura 2.
    for (int sura = 1; sura <= kSuraCount; ++sura)
        names << FromData(commands_.State().suraNames[sura]);
    // One chart at a time, of the result shown when it was asked for.
    if (chart_)
        chart_->deleteLater();
    chart_ = new ChartWindow(counts, names, ChartSummary(Label1->text(), Label4->text(), counts), this);
    chart_->setAttribute(Qt::WA_DeleteOnClose);
    // F1 lists the keys here too, as in the other windows.
    ChartWindow* chart = chart_;
    connect(new QShortcut(QKeySequence(Qt::Key_F1), chart), &QShortcut::activated, chart,
            [chart] { ShowKeyHelp(chart); });
    if (commands_.ListsSura()) {
        // A sura read is its own bar's page: the bar opens it as read.
        charted_.reset();
        // The counts are captured by value because the chart outlives this call. A bar opens its
        // sura at the first verse that was counted for it.
        connect(chart_, &ChartWindow::Opened, this, [this, counts](int sura) {
            activateWindow();
            OpenVerse(sura, counts.FirstVerse(sura));
        });
    } else {
        // The slot holds its own pointer to the snapshot, so the bars go on listing from the
        // result the chart was drawn from, whatever the pane shows later. charted_ is empty for a
        // sura read, which is why the early return above does not apply to such a chart.
        charted_ = PaneResult();
        connect(chart_, &ChartWindow::Opened, this,
                [this, result = charted_](int sura) { OpenChartSura(result, sura); });
    }
    chart_->show();
    chart_->raise();
    chart_->activateWindow();
    return chart_;
}

std::shared_ptr<const ListedResult> TForm1::PaneResult() const
{
    // Takes a copy of what the pane shows: the header in the data encoding, the listed lines and
    // whether the marks show regardless of the toggle. It is shared as const, so the chart and the
    // history pages can hold one snapshot without any of them changing it for the others.
    auto result = std::make_shared<ListedResult>();
    result->header = DataTextOf(Label1->text());
    result->lines = RichEdit1->Content().ListedLines();
    result->marksAlwaysShown = RichEdit1->MarksAlwaysShown();
    return result;
}

void TForm1::OpenChartSura(const std::shared_ptr<const ListedResult>& result, int sura)
{
    // The chart stands in front when a bar is opened, so this window is brought up before the pane
    // is filled and focused.
    raise();
    activateWindow();
    if (!ListSuraHits(result, sura))
        return;
    // From the first verse, where a reader starts reading them.
    RichEdit1->setFocus(Qt::OtherFocusReason);
    RichEdit1->SetSelection(0, 0);
    RichEdit1->EnsureVisible(0);
}

// Lists the verses of one sura out of a result taken earlier, without running the lookup again. It
// returns false for a missing result, for one that lists nothing for the sura and for a command
// that failed.
bool TForm1::ListSuraHits(const std::shared_ptr<const ListedResult>& result, int sura)
{
    if (!result)
        return false;
    // The step lives to the end of the function, so the command's own step inside RunPaneCommand()
    // is nested in it and the page carries the command that can bring it back.
    const HistoryStep step(history_, SuraHitsCommand(result, sura));
    // Set from inside the command, so it also stays false when the command fails before reaching
    // its end. Only a page really listed is announced.
    bool listed = false;
    const bool ran = RunPaneCommand([&] {
        listed = commands_.ListSuraHits(*result, sura);
        // The hits follow the result they were taken from: if its marks showed even with
        // highlighting off, the marks of this page do too.
        if (listed && result->marksAlwaysShown)
            RichEdit1->SetMarksAlwaysShown(true);
    });
    if (!listed)
        return false;
    AnnounceResult();
    return ran;
}

// Starting up goes through RunCommand() alone and not RunPaneCommand(), so it opens no history
// step here and emits no PlaceChanged at its end.
void TForm1::FormCreate()
{
    RunCommand(this, [this] { commands_.Start(); });
}

// What fills the pane goes through here, so that each such command gets a history step, a batch
// and a PlaceChanged signal. A caller that can name the command to run again opens its own
// HistoryStep around this call.
bool TForm1::RunPaneCommand(const std::function<void()>& command)
{
    const HistoryStep step(history_);
    // Whatever the command writes, the pane no longer lists the bookmarks.
    bookmarksShown_ = false;
    const bool ran = RunCommand(this, [&] {
        // The batch ends with the lambda, also when the command throws, so it is closed before
        // RunCommand() returns and before PlaceChanged is emitted.
        ResultView::Batch batch(*RichEdit1);
        command();
    });
    emit PlaceChanged();
    return ran;
}

// Joins the two labels for the announcements and the pane's description: header A and count B give
// "A, B", and header A alone gives "A". Without a header the result is empty even if a count is
// set, and AnnounceResult() takes that as nothing to say.
QString TForm1::HeaderAndCount() const
{
    if (Label1->text().isEmpty())
        return {};
    QString words = Label1->text();
    if (!Label4->text().isEmpty())
        words += QStringLiteral(", ") + Label4->text();
    return words;
}

void TForm1::AnnounceResult(bool settle)
{
    // An empty result says nothing, as before; an error has its box.
    const QString words = HeaderAndCount();
    if (words.isEmpty())
        return;
    // With settle the words are handed over to be said once things have settled, otherwise they
    // are said at once. ListBox1Click() asks for the first.
    if (settle)
        announcer_->AnnounceWhenSettled(words);
    else
        announcer_->Announce(words);
}

void TForm1::DescribePane()
{
    // SetHeader() and SetCount() both come here, and a command may set the same text again. The
    // comparison keeps an unchanged description from being set a second time.
    const QString words = HeaderAndCount();
    if (RichEdit1->accessibleDescription() != words)
        RichEdit1->setAccessibleDescription(words);
}

void TForm1::SurelerBtnClick()
{
    RunPaneCommand([this] { commands_.SuraListMode(); });
}

void TForm1::KelimelerBtnClick()
{
    RunPaneCommand([this] { commands_.WordTreeMode(); });
}

void TForm1::KonularBtnClick()
{
    RunPaneCommand([this] { commands_.TopicTreeMode(); });
}

void TForm1::ListBox1Click()
{
    ReadPickedSura(true);
}

bool TForm1::ReadPickedSura(bool settle)
{
    // The list's positions start at 0 and sura numbers at 1, so the row at position 17 is recorded
    // as sura 18. ReadSura() of the commands takes the position itself.
    const HistoryStep step(history_, SuraCommand(ListBox1->SelectedPosition() + 1));
    const bool read =
        RunPaneCommand([this] { commands_.ReadSura(ListBox1->SelectedPosition(), ListBox1->SelectedText()); });
    AnnounceResult(settle);
    return read;
}

// Picks the sura's row and reads it but leaves the announcement to the caller: ReadSura()
// announces the page, while OpenVerse() says the verse along with it. The sura list is shown first
// if another mode is on, so a caller that wants a tree to stay cannot use this.
bool TForm1::ReadSuraUnannounced(int sura)
{
    if (ListBox1->isHidden())
        Browse(BrowsingMode::SuraList);
    if (sura < 1 || sura > ListBox1->count())
        return false;
    {
        // Picking the row would read the sura on its own; it is read once, below.
        const QSignalBlocker quiet(ListBox1);
        ListBox1->setCurrentRow(sura - 1);
    }
    // Brings the picked row into view, since the sura may have been chosen from outside the list,
    // by a typed reference or a step back in the history.
    ListBox1->scrollToItem(ListBox1->currentItem());
    const HistoryStep step(history_, SuraCommand(sura));
    return RunPaneCommand([this] { commands_.ReadSura(ListBox1->SelectedPosition(), ListBox1->SelectedText()); });
}

// Changes the mode by clicking its button, so the button's state and the command's history step
// come out as they do when a person clicks it.
void TForm1::Browse(BrowsingMode mode)
{
    switch (mode) {
    case BrowsingMode::SuraList:
        JpgButton1->Click();
        return;
    case BrowsingMode::WordTree:
        JpgButton2->Click();
        return;
    case BrowsingMode::TopicTree:
        JpgButton3->Click();
        return;
    }
}

bool TForm1::ReadSura(int sura)
{
    // A number outside the list reads nothing, yet the sura list is still brought up, and the
    // pane's result is not announced.
    if (sura < 1 || sura > ListBox1->count()) {
        if (ListBox1->isHidden())
            Browse(BrowsingMode::SuraList);
        return false;
    }
    const bool read = ReadSuraUnannounced(sura);
    AnnounceResult();
    return read;
}

// Opens a sura with one verse selected, in four steps: count the verses, read the sura, select the
// verse's line, announce. A sura or verse number out of range is refused silently; a verse past
// the sura's end gets a message. True means that the verse was opened.
bool TForm1::OpenVerse(int sura, int verse)
{
    if (sura < 1 || sura > ListBox1->count() || verse < 1)
        return false;
    // Counted before the read, so that a verse the sura lacks leaves the page.
    int verses = 0;
    if (!RunCommand(this, [&] { verses = SuraVerseCount(sura); }))
        return false;
    // With a count of 286, a request for 2/300 stops here with "sura 2 has 286 verses, so there is
    // no verse 300", and the page on screen stays as it was.
    if (verse > verses) {
        ShowUserMessage(this, QString::fromStdString(
                                  WindowText("sura %1 has %2 verses, so there is no verse %3",
                                             {std::to_string(sura), std::to_string(verses), std::to_string(verse)})));
        return false;
    }
    // One page with the verse selected, as going back finds it.
    const HistoryStep step(history_, VerseCommand(sura, verse));
    // The read has failed, so what the pane holds now is announced in place of the verse, and
    // nothing is selected.
    if (!ReadSuraUnannounced(sura)) {
        AnnounceResult();
        return false;
    }
    SelectResultLine(verse - 1);
    announcer_->Announce(VerseOpenedWords(HeaderAndCount(), verse));
    return true;
}

NodeLookup TForm1::LookUpWord(const QString& node)
{
    return LookUpNode(BrowsingMode::WordTree, node);
}

NodeLookup TForm1::LookUpTopic(const QString& node)
{
    return LookUpNode(BrowsingMode::TopicTree, node);
}

// Finds a node by its text, makes it current and lists it. The three results keep apart a node
// that was listed, a text the tree does not have, and a tree or lookup that failed, so that a
// caller can tell a wrong word from a fault.
NodeLookup TForm1::LookUpNode(BrowsingMode mode, const QString& text)
{
    Browse(mode);
    OutlineView* tree = mode == BrowsingMode::TopicTree ? TreeView2 : TreeView1;
    if (tree->topLevelItemCount() == 0)
        return NodeLookup::Failed; // the tree did not load and its error box has been shown
    QTreeWidgetItem* node = tree->FindNodeInAnyCase(text);
    if (!node)
        return NodeLookup::NoNode;
    // The node is made current before the lookup because ListPickedNode() reads the tree's
    // selection and takes no node of its own.
    tree->setCurrentItem(node);
    tree->scrollToItem(node);
    return ListPickedNode(mode) ? NodeLookup::Listed : NodeLookup::Failed;
}

void TForm1::Search(const QString& text)
{
    // The text goes through the search box, so it is left there as if typed, and AraBtnClick()
    // treats it the same way: a text that reads as a verse reference opens the verse instead of
    // being searched for.
    Edit1->setText(text);
    AraBtnClick();
}

bool TForm1::DetailedSearch(const SearchQuery& query)
{
    const HistoryStep step(history_, DetailedSearchCommand(query));
    // Kept before the search runs, so that the dialog comes back with this query even if the
    // search fails or finds nothing.
    lastDetailedSearch_ = query;
    bool ran = false;
    const bool ok = RunPaneCommand([&] {
        ran = commands_.DetailedSearch(query);
        // Its marks are what it found, so they show with highlighting off too.
        if (ran)
            RichEdit1->SetMarksAlwaysShown(true);
    });
    if (ran)
        AnnounceResult();
    // Three things have to hold: the command went through, the search itself ran, and the pane
    // lists at least one verse. A search that finds nothing is therefore announced, yet returns
    // false.
    return ok && ran && VerseCount() > 0;
}

void TForm1::OpenDetailedSearch()
{
    if (const std::optional<SearchQuery> query = SearchDialog::Ask(this, lastDetailedSearch_))
        DetailedSearch(*query);
}

void TForm1::SelectResultLine(int line)
{
    // A line the pane does not have is ignored, and the selection, focus and scroll position stay
    // as they are.
    if (line < 0 || line >= RichEdit1->LineCount())
        return;
    RichEdit1->setFocus(Qt::OtherFocusReason);
    RichEdit1->SelectLine(line);
    // The caret at the verse's start, so that a screen reader reads the verse
    // opened and not the line after it.
    const auto [start, end] = RichEdit1->SelectionRange();
    RichEdit1->SetSelection(end, start);
    // Scrolling comes after both changes of selection, so that neither of them can move the view
    // away again.
    RichEdit1->ShowLineInUpperThird(line);
}

void TForm1::TreeView1Click()
{
    ListPickedNode(BrowsingMode::WordTree);
}

void TForm1::TreeView2Click()
{
    ListPickedNode(BrowsingMode::TopicTree);
}

bool TForm1::ListPickedNode(BrowsingMode mode)
{
    // With no node selected the step gets no command to run again, but the lookup below still runs
    // and is given nullopt. The command and the lookup both read the same tree, chosen by the
    // mode.
    const HistoryStep step(history_,
                           NodeCommand(mode, NodeOf(mode == BrowsingMode::TopicTree ? *TreeView2 : *TreeView1)));
    const bool listed = RunPaneCommand([&] {
        if (mode == BrowsingMode::TopicTree)
            commands_.TopicLookup(NodeOf(*TreeView2));
        else
            commands_.WordLookup(NodeOf(*TreeView1));
    });
    AnnounceResult();
    return listed;
}

// The typed text is tried as a verse reference first and searched for only if it is none: "2/255"
// opens a verse, while a plain word goes to the quick search. A refused reference also ends here,
// so it is not searched for as text.
void TForm1::AraBtnClick()
{
    if (GoToTypedVerse(DataTextOf(Edit1->text())))
        return;
    const HistoryStep step(history_, SearchCommand(DataTextOf(Edit1->text())));
    RunPaneCommand([this] { commands_.QuickSearch(DataTextOf(Edit1->text())); });
    AnnounceResult();
}

VerseId TForm1::FollowedVerseAt(int offset) const
{
    // In a sura that is being read there is nothing to follow, as its lines are the verses
    // themselves. The offset just past the last character is excluded too. In both cases the empty
    // VerseId returned is one that IsVerse() denies.
    if (commands_.ListsSura() || offset < 0 || offset >= RichEdit1->CharacterCount())
        return {};
    return RichEdit1->Content().Verse(RichEdit1->LineOf(offset));
}

// Narrower than FollowedVerseAt(): the line must also be blue. The pane's follow test uses this
// one, while the context menu offers to follow any line that belongs to a verse.
bool TForm1::IsReferenceLineAt(int offset) const
{
    return FollowedVerseAt(offset).IsVerse()
           && RichEdit1->Content().Colour(RichEdit1->LineOf(offset)) == LineColour::Blue;
}

bool TForm1::FollowResultLine(int offset)
{
    const VerseId verse = FollowedVerseAt(offset);
    if (!verse.IsVerse())
        return false;
    // The result of OpenVerse() is dropped on purpose: true here means that the line had a verse
    // to follow, also when opening it then failed with a message.
    OpenVerse(verse.sura, verse.verse);
    return true;
}

// True means that the text was dealt with as a reference, not that a verse was opened, so the
// caller must not search for it as well. Of a reference that parses, only the sura and the first
// verse are used.
bool TForm1::GoToTypedVerse(const std::string& text)
{
    const auto place = PlaceInSearchText(text, commands_.SuraList());
    if (!place)
        return false;
    if (const auto* error = std::get_if<VerseReferenceError>(&*place)) {
        // Refused as a verse, the text stays for mending.
        ShowUserMessage(this, ReferenceErrorForPeople(*error));
        FocusSearchBox();
        return true;
    }
    const VerseReference& reference = std::get<VerseReference>(*place);
    // If the verse could not be opened, the focus goes back to the search box with the text
    // selected, ready to be typed over.
    if (!OpenVerse(reference.sura, reference.firstVerse))
        FocusSearchBox();
    return true;
}

void TForm1::GoToVerseKey()
{
    FocusSearchBox();
}

void TForm1::CopyWithSources()
{
    const auto [start, end] = RichEdit1->SelectionRange();
    // An empty selection returns before the clipboard is touched, so whatever was copied earlier
    // stays on it.
    if (start == end)
        return;
    const SuraNames& names = commands_.State().suraNames;
    QApplication::clipboard()->setText(
        SelectionWithSources(RichEdit1->Content(), start, end, [&names](int sura) { return names[sura]; }));
}

void TForm1::AddContextKeys()
{
    // The pane gets two functions: the first says whether the text at an offset can be followed,
    // the second follows it. Both take a character offset, not a line.
    RichEdit1->SetFollow([this](int offset) { return IsReferenceLineAt(offset); },
                         [this](int offset) { return FollowResultLine(offset); });
    auto* goTo = new QShortcut(GoToVerseShortcut(), this);
    connect(goTo, &QShortcut::activated, this, &TForm1::GoToVerseKey);
    // Only where the selection is: the pane.
    auto* copy = new QShortcut(CopyWithSourcesShortcut(), RichEdit1);
    copy->setContext(Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, &TForm1::CopyWithSources);
    // Whether an entry can be used is decided while the menu is built, but the offset to follow is
    // asked for again when the entry is chosen.
    connect(RichEdit1, &ResultView::ExtendContextMenu, this, [this](QMenu* menu) {
        AddContextEntries(*menu, {FollowedVerseAt(RichEdit1->FollowOffset()).IsVerse(), RichEdit1->HasSelection()},
                          {[this] { FollowResultLine(RichEdit1->FollowOffset()); }, [this] { CopyWithSources(); },
                           [this] { GoToVerseKey(); }});
    });
}

void TForm1::SetDictionaryWindow(TForm2* form2)
{
    // The dictionary may be null. ShowDictionary() and closeEvent() test form2_ before they use
    // it, and new code has to do the same.
    form2_ = form2;
    if (!form2_)
        return;
    // Verses opened from the dictionary appear in this window, so it comes to the front first. The
    // function captures this window and must not be called once the window is gone.
    form2_->SetVerseOpener([this](int sura, int verse) {
        raise();
        activateWindow();
        OpenVerse(sura, verse);
    });
}

void TForm1::SozlukBtnClick()
{
    // The dictionary is no page of the pane, so this goes through RunCommand() alone: no history
    // step is opened here, and a bookmark list on screen still counts as one.
    RunCommand(this, [this] { commands_.Dictionary(); });
}

void TForm1::JpgButton4Click()
{
    close();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    PlaceOnFirstShow();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The dictionary window goes with the main window.
    if (form2_)
        form2_->hide();
    QWidget::closeEvent(event);
}

void TForm1::SetHeader(const std::string& text)
{
    // The text arrives in the data encoding and is converted for the label. DescribePane() follows
    // in the same call, so the pane's description does not lag behind the header; SetCount() does
    // likewise.
    Label1->SetText(FromData(text));
    DescribePane();
}

void TForm1::SetHeaderHint(const std::string& text)
{
    Label1->SetHint(FromData(text));
}

void TForm1::SetHintShown(bool shown)
{
    Label1->SetHintShown(shown);
}

void TForm1::SetPlateVisible(bool visible)
{
    if (Label2->Visible() != visible)
        Label2->SetVisible(visible);
}

void TForm1::SetCount(const std::string& text)
{
    Label4->SetText(FromData(text));
    DescribePane();
}

void TForm1::SetBrowsingMode(BrowsingMode mode)
{
    // The mode's list shows and the other two hide, always set in this order.
    ListBox1->setVisible(mode == BrowsingMode::SuraList);
    TreeView1->setVisible(mode == BrowsingMode::WordTree);
    TreeView2->setVisible(mode == BrowsingMode::TopicTree);
    // The list shown is the mode a reader hears checked, also before any of
    // the buttons has been pressed down.
    SetShownChecked(*JpgButton1, mode == BrowsingMode::SuraList);
    SetShownChecked(*JpgButton2, mode == BrowsingMode::WordTree);
    SetShownChecked(*JpgButton3, mode == BrowsingMode::TopicTree);
    // The mode is part of what Place() returns, so a change of mode is a change of place even when
    // the pane's text stays the same.
    emit PlaceChanged();
}

void TForm1::FillSuraList(const std::vector<std::string>& entries)
{
    ListBox1->Fill(entries);
}

void TForm1::ShowTree(BrowsingMode mode, const Outline& outline)
{
    (mode == BrowsingMode::TopicTree ? TreeView2 : TreeView1)->Fill(outline);
}

ResultPane& TForm1::Pane()
{
    return RichEdit1->Pane();
}

void TForm1::ShowMessage(const std::string& text)
{
    // The command may still be inside the batch of RunPaneCommand(). Flushing first puts out what
    // it has written so far, so the pane behind the modal box is up to date.
    RichEdit1->Flush();
    ShowUserMessage(this, text);
}

void TForm1::FocusSearchBox()
{
    // The command sends the focus over as a shortcut would. The window comes
    // back active only after the box has closed, and the focus then arrives
    // as the window's, so the text is selected here as well.
    Edit1->setFocus(Qt::ShortcutFocusReason);
    Edit1->selectAll();
}

void TForm1::ShowDictionary()
{
    if (form2_) {
        StayOverOwner(*form2_, this);
        form2_->ShowWindow();
    }
}

// --- bookmarks and the place shown -------------------------------------------

int TForm1::CaretLine() const
{
    // A whole line selected with its newline has the caret at the next line's
    // start: the selection names the line.
    const std::pair<int, int> selection = RichEdit1->SelectionRange();
    return RichEdit1->LineOf(selection.first != selection.second ? selection.first : RichEdit1->CursorPosition());
}

VerseId TForm1::VerseAtCaret() const
{
    // An empty pane has no line to ask about, so the answer is a VerseId that is no verse. Callers
    // have to test IsVerse() before they use the numbers.
    if (RichEdit1->LineCount() == 0)
        return {};
    return RichEdit1->Content().Verse(CaretLine());
}

QString TForm1::VerseName(VerseId verse) const
{
    // The sura number is used as an index into the names without a check here, so the caller has
    // to make sure that it is in range, as BookmarkVerseAtCaret() does before it calls this.
    return QString::fromStdString(
        WindowText("%1, verse %2", {DataToUtf8(commands_.State().suraNames[verse.sura]), std::to_string(verse.verse)}));
}

bool TForm1::BookmarkVerseAtCaret()
{
    const VerseId verse = VerseAtCaret();
    if (!verse.IsVerse() || verse.sura > SuraNames::kCount) {
        ShowUserMessage(this, QString::fromStdString(
                                  WindowText("To add a bookmark, first put the caret on a verse in the results.")));
        return false;
    }
    const Bookmark* existing = bookmarks_->Find(verse);
    const QString name = VerseName(verse);
    const std::optional<QString> note =
        AskBookmarkNote(this, name, existing ? QString::fromStdString(existing->note) : QString(), existing);
    // No note at all means that the dialog was cancelled, and nothing is stored. An empty note is
    // a different answer and is saved.
    if (!note)
        return false;
    // Settled before Add(), which may move the stored bookmarks; the pointer from Find() must not
    // be read after it.
    const bool updated = existing != nullptr;
    bookmarks_->Add(verse, note->toStdString());
    // If the list is on screen it is written again, with the caret on the same entry as before. A
    // bookmark not listed yet falls back to index 0, the top of the list.
    if (bookmarksShown_) {
        const auto at = std::find(listedBookmarks_.begin(), listedBookmarks_.end(), verse);
        RelistBookmarks(at == listedBookmarks_.end() ? 0 : static_cast<int>(at - listedBookmarks_.begin()));
    }
    const std::string words = name.toStdString();
    announcer_->Announce(QString::fromStdString(updated ? WindowText("Bookmark updated: %1", {words})
                                                        : WindowText("Bookmark added: %1", {words})));
    return true;
}

namespace {

// A note's lines as the pane writes them; a letter Windows-1254 lacks
// becomes "?", so that no note is refused.
std::vector<std::string> NoteLines(const std::string& note)
{
    // Blank lines are dropped and carriage returns removed: "a\r\n\r\nb" splits into "a\r", "\r"
    // and "b" and comes out as the two lines "a" and "b". Trimming serves only the test for blank
    // lines, so the spaces that indent a line are kept.
    std::vector<std::string> lines;
    for (const QString& line : QString::fromStdString(note).split(QLatin1Char('\n'))) {
        QString shown = line;
        shown.remove(QLatin1Char('\r'));
        if (shown.trimmed().isEmpty())
            continue;
        // Letter by letter, so that one outside the code page is one "?".
        std::string bytes;
        // A character above U+FFFF takes two units in a QString but one element here, so it goes
        // to ToData() whole and not as two halves.
        for (const char32_t letter : shown.toUcs4()) {
            const std::optional<std::string> byte = ToData(QString::fromUcs4(&letter, 1));
            bytes += byte ? *byte : std::string("?");
        }
        lines.push_back(std::move(bytes));
    }
    return lines;
}

} // namespace

bool TForm1::ShowBookmarks()
{
    const HistoryStep step(history_, BookmarksCommand());
    std::vector<ListedBookmark> listed;
    const std::vector<Bookmark>& all = bookmarks_->All();
    // The store is walked from its end, so the bookmark it holds last is listed first.
    // listedBookmarks_ is filled from the same list and keeps that order.
    for (auto bookmark = all.rbegin(); bookmark != all.rend(); ++bookmark)
        listed.push_back({bookmark->verse, NoteLines(bookmark->note)});
    // The commands keep their own account of what the pane lists, which ListsSura() answers from,
    // so they are told before the window writes to the pane itself.
    commands_.PaneFilledByWindow();
    const bool shown = RunPaneCommand([&] { ListBookmarks(commands_.State(), listed, *this); });
    // Has to come after RunPaneCommand(), which clears the flag. While it is set, Return, Delete
    // and a double click in the pane act on the bookmarks listed.
    bookmarksShown_ = true;
    listedBookmarks_.clear();
    for (const ListedBookmark& bookmark : listed)
        listedBookmarks_.push_back(bookmark.verse);
    AnnounceResult();
    return shown;
}

void TForm1::RelistBookmarks(int index)
{
    // Noted before the list is written again, so that the focus is given back only to a pane that
    // had it.
    const bool focused = RichEdit1->hasFocus();
    ShowBookmarks();
    if (listedBookmarks_.empty())
        return;
    // The index may point past the end after a removal: taking the last of three bookmarks away
    // leaves index 2 with two entries, and the clamp moves it to 1, the new last one.
    const VerseId verse =
        listedBookmarks_[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(listedBookmarks_.size()) - 1))];
    const ResultText& text = RichEdit1->Content();
    // The index counts bookmarks, not lines, and notes take lines of their own. So the verse is
    // looked up in the text, and the caret goes to the start of the first line that belongs to it.
    for (int line = 0; line < text.LineCount(); ++line) {
        if (text.Verse(line) == verse) {
            const int start = text.LineStart(line);
            RichEdit1->SetSelection(start, start);
            RichEdit1->EnsureVisible(start);
            break;
        }
    }
    if (focused)
        RichEdit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::RemoveBookmarkAtCaret()
{
    const VerseId verse = VerseAtCaret();
    const auto at = std::find(listedBookmarks_.begin(), listedBookmarks_.end(), verse);
    // The caret may be on a line without a bookmark, such as a heading, and then nothing is
    // removed.
    if (at == listedBookmarks_.end())
        return;
    // Worked out now because relisting rebuilds listedBookmarks_, which leaves the iterator
    // invalid.
    const int index = static_cast<int>(at - listedBookmarks_.begin());
    const QString name = VerseName(verse);
    bookmarks_->Remove(verse);
    RelistBookmarks(index);
    // The header and count are read after the relisting, so the words give the count without the
    // removed bookmark.
    announcer_->Announce(QString::fromStdString(
        WindowText("Bookmark removed: %1; %2", {name.toStdString(), HeaderAndCount().toStdString()})));
}

void TForm1::OpenBookmark(VerseId verse)
{
    OpenVerse(verse.sura, verse.verse);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == RichEdit1 || watched == RichEdit1->viewport()) {
        // The filter sees an event before the pane does, so the signal sent here means that the
        // place may be about to change. The new scroll position or caret is there only once the
        // pane has handled the event.
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::MouseButtonRelease || type == QEvent::Wheel)
            emit PlaceChanged();
        if (bookmarksShown_ && watched == RichEdit1 && type == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Enter on the number pad arrives with KeypadModifier set, so that flag is masked out.
            // With Ctrl, Shift or Alt held the key is not plain and goes on to the pane.
            const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
            if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
                const VerseId verse = VerseAtCaret();
                if (verse.IsVerse())
                    OpenBookmark(verse);
                // The key counts as handled even on a line without a verse, so the pane does not
                // act on it in the bookmark list.
                return true;
            }
            if (plain && key->key() == Qt::Key_Delete) {
                RemoveBookmarkAtCaret();
                return true;
            }
        }
        if (bookmarksShown_ && watched == RichEdit1->viewport() && type == QEvent::MouseButtonDblClick) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                // The event was sent to the viewport, so its position is already in viewport
                // coordinates and needs no mapping. A double click on a line without a verse is
                // passed on to the pane.
                const int line = RichEdit1->LineOf(RichEdit1->OffsetAt(mouse->position().toPoint()));
                const VerseId verse = RichEdit1->Content().Verse(line);
                if (verse.IsVerse()) {
                    OpenBookmark(verse);
                    return true;
                }
            }
        }
    }
    // Events not used up above go on to the base class, also those for which PlaceChanged was
    // emitted.
    return ReaderWindow::eventFilter(watched, event);
}

// Gathers the mode, the zoom, the toggles and a verse for RestorePlace() to take back. The verse
// is the caret's if the start of its line is in view, otherwise one found from the top of the view
// down.
RememberedPlace TForm1::Place() const
{
    RememberedPlace place;
    // isVisibleTo() asks whether the list would show if the window did, so the mode is still found
    // while the window itself is hidden, where isVisible() would deny all three.
    if (ListBox1->isVisibleTo(this))
        place.mode = "sura";
    else if (TreeView1->isVisibleTo(this))
        place.mode = "word";
    else if (TreeView2->isVisibleTo(this))
        place.mode = "topic";
    place.zoom = RichEdit1->Zoom();
    for (const DisplayToggle toggle : kDisplayToggles)
        place.toggles[std::string(DisplayToggleKey(toggle))] = RichEdit1->Toggles().IsOn(toggle);
    if (RichEdit1->LineCount() > 0) {
        const ResultText& text = RichEdit1->Content();
        const QRect shown = RichEdit1->viewport()->rect();
        VerseId verse;
        const int caretLine = CaretLine();
        if (shown.intersects(RichEdit1->CharacterRect(text.LineStart(caretLine))))
            verse = text.Verse(caretLine);
        // Else the first verse whose line begins in view.
        for (int line = RichEdit1->LineOf(RichEdit1->OffsetAt(QPoint(0, 0)));
             !verse.IsVerse() && line < text.LineCount(); ++line) {
            const QRect top = RichEdit1->CharacterRect(text.LineStart(line));
            if (top.top() > shown.bottom())
                break;
            verse = text.Verse(line);
        }
        // lastVerse_ changes only when a verse was found. With an empty pane or no verse in view,
        // Place() therefore returns the verse found or restored last.
        if (verse.IsVerse())
            lastVerse_ = verse;
    }
    place.sura = lastVerse_.sura;
    place.verse = lastVerse_.verse;
    return place;
}

// Takes back what Place() gave. The toggles and the zoom are always set; the mode and the verse
// only with withVerse, so that a start at another place keeps the person's display settings.
void TForm1::RestorePlace(const RememberedPlace& place, bool withVerse)
{
    for (const DisplayToggle toggle : kDisplayToggles) {
        // A toggle that the remembered place does not mention keeps its present state.
        const auto on = place.toggles.find(std::string(DisplayToggleKey(toggle)));
        if (on != place.toggles.end())
            RichEdit1->Toggles().Set(toggle, on->second);
    }
    {
        // The size comes back unannounced: it is no change the person made.
        const QSignalBlocker quiet(RichEdit1);
        RichEdit1->SetZoom(place.zoom);
    }
    if (!withVerse)
        return;
    // Only the two trees need asking for here: for any other mode OpenVerse() below brings up the
    // sura list by itself.
    if (place.mode == "word")
        Browse(BrowsingMode::WordTree);
    else if (place.mode == "topic")
        Browse(BrowsingMode::TopicTree);
    if (place.sura < 1 || place.sura > ListBox1->count())
        return;
    // A verse the sura no longer has (the data set changed, the file was
    // edited) takes the sura's last: no box at start-up.
    int verses = 0;
    // Caught here and not run through RunCommand(), so that a failed count at start-up ends the
    // restoring quietly.
    try {
        verses = SuraVerseCount(place.sura);
    } catch (const std::exception&) {
        return;
    }
    if (verses < 1)
        return;
    // A remembered verse 300 in a sura that now has 286 verses becomes 286, while verse 255 stays
    // 255.
    const int verse = std::min(place.verse, verses);
    // OpenVerse() would switch to the sura list, as ReadSuraUnannounced() does when that list is
    // hidden. So with a tree shown its steps are repeated here without the change of mode.
    if (place.mode == "word" || place.mode == "topic") {
        // The tree stays shown beside the sura, as the person left them.
        {
            const QSignalBlocker quiet(ListBox1);
            ListBox1->setCurrentRow(place.sura - 1);
        }
        if (!RunPaneCommand([&] { commands_.ReadSura(ListBox1->SelectedPosition(), ListBox1->SelectedText()); }))
            return;
        SelectResultLine(verse - 1);
        announcer_->Announce(VerseOpenedWords(HeaderAndCount(), verse));
    } else if (!OpenVerse(place.sura, verse)) {
        return;
    }
    // Reached only when the sura was read. It gives Place() this verse to return for as long as it
    // finds none in view itself.
    lastVerse_ = VerseId{place.sura, verse};
}

} // namespace velmira
