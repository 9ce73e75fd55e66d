// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on a small data folder: its controls, its start-up with and
// without data, each command's effects on header, plate, count, hint and pane,
// the failures and user messages, the mode buttons' radio group and dragging.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QToolTip>
#include <QMessageBox>
#include <QScreen>
#include <QtTest>

#include "app/controls/hintlabel.h"
#include "app/controls/outlineview.h"
#include "app/controls/searchbox.h"
#include "app/controls/suralistbox.h"
#include "app/resultpane/resultview.h"
#include "app/startup/applicationsetup.h"
#include "app/unit1.h"
#include "app/unit2.h"
#include "commands/maincommands.h"
#include "core/datafile.h"
#include "core/failure.h"
#include "core/lookups.h"
#include "core/paths.h"
#include "fixture.h"
#include "platform/textcodec.h"
#include "skin/jpgbutton.h"
#include "skin/kontroltasiyici.h"

using namespace velmira;
using namespace velmira::test;

namespace {

// Clicks a list entry by its row, counted from 0, as a real mouse press on the viewport. A QVERIFY
// that fails here returns from this helper and not from the test that called it, so the test is
// marked failed but its later lines still run.
void ClickEntry(SuraListBox* list, int row)
{
    QListWidgetItem* item = list->item(row);
    QVERIFY(item);
    // visualItemRect answers in viewport coordinates, so an entry scrolled out of view would have
    // its centre outside the viewport and the click would miss it. Scrolling first keeps the point
    // clickable for any of the 114 rows.
    list->scrollToItem(item);
    ClickAt(list->viewport(), list->visualItemRect(item).center());
}

// Plays a row's steps through the real controls, in order. "kelimeler;word:rahmet" presses the
// Kelimeler tab and then clicks the node rahmet; swapping the two would look for the node before
// the tab had filled and shown the tree. An empty string runs nothing, and an unknown step aborts
// the whole run, so a misspelt row cannot pass as a step that did nothing.
void RunSteps(const MainControls& c, DataFolder& data, const QString& steps)
{
    for (const QString& step : steps.split(';', Qt::SkipEmptyParts)) {
        const QString op = step.section(':', 0, 0);
        // Takes everything after the first colon, so an argument may hold colons itself. For a
        // step without one, such as "konular", it is empty.
        const QString arg = step.section(':', 1);
        if (op == "sureler")
            Click(c.sureler);
        else if (op == "kelimeler")
            Click(c.kelimeler);
        else if (op == "konular")
            Click(c.konular);
        else if (op == "sura")
            ClickEntry(c.suraList, arg.toInt());
        else if (op == "word")
            ClickNode(c.wordTree, arg);
        else if (op == "topic")
            ClickNode(c.topicTree, arg);
        else if (op == "search") {
            // Goes through the box and the Ara button, so the button's wiring is exercised along
            // with the search. The tests that call Search directly skip this part.
            c.searchBox->setText(arg);
            Click(c.ara);
        } else if (op == "rm")
            data.Remove(arg.toStdString());
        else
            qFatal("unknown step %s", qPrintable(step));
    }
}

// What the steps of one row leave on the main window.
struct CommandRow {
    // sureler, kelimeler, konular, sura:N, word:X, topic:X, search:X or rm:FILE, split by ';'
    QString steps = {};
    // Written like a step, for example "word:rahmet", and resolved by Consult after the steps have
    // run. It names the choice whose lines should be in the pane at the end, which need not be the
    // last step: a refused search leaves the sura read before it.
    QString oracle = {}; // the choice whose core listing the pane holds; empty: an empty pane
    QString header = {};
    bool plate = false;
    QString count = {}; // "=": the oracle's count text
    bool hint = false;  // the header's hint flag
    QString hintText = {};
    QString message = {}; // the user message shown, if any
    bool fails = false;   // the error box shows the oracle's failure
};

// What the core lists for the same choice, straight into a recording pane.
struct Oracle {
    // Also holds the lines written before a failure, so a listing that broke off half-way can be
    // compared with the pane line by line.
    std::vector<ResultLine> lines;
    int verseCount = 0;
    // Empty when the core finished without a Failure.
    std::string failure;
};

// Runs the core directly on a fresh ReaderState, with no window involved, to get what the pane
// should show. It reads the same data folder as the window, so it must be called while that folder
// exists and after any file was removed from it. An empty or unknown kind lists nothing.
Oracle Consult(const QString& choice)
{
    Oracle oracle;
    const QString kind = choice.section(':', 0, 0);
    const std::string arg = *ToData(choice.section(':', 1));
    ReaderState state;
    RecordingPane pane;
    try {
        // Inside the try block, so a Failure while loading the names is reported as the oracle's
        // failure like one from the lookup itself.
        state.suraNames.Load();
        if (kind == "sura") {
            // The position counts from 0, as the list rows do: "sura:1" is the second name,
            // BAKARA, whose verses are in sureler/2.txt. A position past the end throws
            // std::out_of_range from at(), which the handler below does not catch unless it is a
            // Failure, so a wrong row stops the test.
            const std::vector<std::string> entries = SplitLines(ReadWholeFile(std::string(kNamesFile)));
            const int position = std::stoi(arg);
            ReadSura(state, position, entries.at(static_cast<std::size_t>(position)), pane);
        } else if (kind == "word") {
            // The callback does nothing here, because there is no window whose controls would have
            // to follow the lookup.
            LookUpWord(state, arg, pane, [] {});
        } else if (kind == "topic") {
            LookUpTopic(state, arg, pane, [] {});
        } else if (kind == "search") {
            // The core gets the lower-case form, as the window's header shows for its own search:
            // "Rahmet" typed gives "rahmet KELİMESİNİN GEÇTİĞİ AYETLER". Passing the typed form
            // could make the oracle search for a different word.
            SearchWord(state, SearchLowerForm(arg), pane);
        }
    } catch (const Failure& failure) {
        oracle.failure = failure.message();
    }
    // Copied after the try block and not inside it, so that lines and count are also taken over
    // when the lookup threw part of the way through.
    oracle.lines = pane.lines;
    oracle.verseCount = state.verseCount;
    return oracle;
}

// Works the title out from the path of the running program, so the expectation holds whatever the
// test executable is called.
QString ErrorTitle()
{
    return FromData(ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
}

// Tells whether the control is the uppermost one at a point given in the container's coordinates.
// childAt returns the deepest child, which for a tree or list is usually its viewport, hence the
// ancestor test. Where no child lies at the point, childAt returns null and the answer is false.
bool Covers(QWidget* container, QWidget* control, QPoint at)
{
    QWidget* hit = container->childAt(at);
    return hit == control || control->isAncestorOf(hit);
}

// Shows the window and waits until it is on screen; returns its controls.
MainControls ShowOnScreen(TForm1& form)
{
    form.show();
    // QVERIFY returns without a value and so does not compile in a function that returns the
    // controls. qFatal ends the run instead, since clicks on a window that is not on screen would
    // prove nothing.
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the main window did not come on screen");
    return MainControls(form);
}

} // namespace

// Lets a whole CommandRow travel as one QVariant, which addColumn and QFETCH need. It has to stand
// outside the namespaces, after the full definition of the type and before its first use as a
// column.
Q_DECLARE_METATYPE(CommandRow)

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the tests. A slot ending in _data is run ahead of its
    // namesake, which is then called once for each row it added.
    void initTestCase();
    void layout_data();
    void layout();
    void startUp();
    void startUpWithoutData();
    void commands_data();
    void commands();
    void refusedSearchLeavesThePage_data();
    void refusedSearchLeavesThePage();
    void modeButtonAlreadyDownRaisesNothing();
    void suraListFollowsKeyboard();
    void treeKeyboardMovesRunNothing();
    void editedNodeLabelIsLookedUp();
    void hintShowsAfterDelay();
    void closeReleasesTheModeTabFirst();
    void modeShownIsReadChecked_data();
    void modeShownIsReadChecked();
    void tabPressedIntoAnErrorBoxIsNotLeftHeld();
    void dragging_data();
    void dragging();
    void paneCopiesWithKeyboard();
};

// Prepares the application object that QTEST_MAIN created, before any test builds a window.
void MainWindowTest::initTestCase()
{
    SetUpApplication(*qApp);
}

void MainWindowTest::layout_data()
{
    // The object name that layout() passes to findChild, so renaming a control in the form breaks
    // its row.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    // Skin buttons only: style, caption line (caption and key caption), the
    // events wired; -1 for the other controls.
    QTest::addColumn<int>("style");
    // Compared for skin buttons only; the 0 in the other rows is a filler.
    QTest::addColumn<int>("captionLine");
    QTest::addColumn<QString>("events");
    QTest::newRow("container") << "background" << QRect(0, 0, 650, 550) << -1 << 0 << "";
    QTest::newRow("header") << "header" << QRect(283, 40, 3, 13) << -1 << 0 << "";
    // The two trees and the sura list share one rectangle. Which of them the user sees depends on
    // visibility and stacking, and other tests check that.
    QTest::newRow("word tree") << "wordTree" << QRect(21, 81, 242, 421) << -1 << 0 << "";
    QTest::newRow("sura list") << "suraList" << QRect(21, 81, 242, 421) << -1 << 0 << "";
    QTest::newRow("topic tree") << "topicTree" << QRect(21, 81, 242, 421) << -1 << 0 << "";
    QTest::newRow("result pane") << "resultPane" << QRect(283, 81, 342, 421) << -1 << 0 << "";
    QTest::newRow("search box") << "searchBox" << QRect(113, 515, 110, 19) << -1 << 0 << "";
    // The three mode tabs and the close button are one radio group; the tabs
    // run their command as they go down, the close button on its click.
    QTest::newRow("Sureler") << "sureler" << QRect(24, 39, 75, 25) << int(btEtkilesimli) << 12 << "OnAsagida";
    QTest::newRow("Kelimeler") << "kelimeler" << QRect(106, 39, 75, 25) << int(btEtkilesimli) << 12 << "OnAsagida";
    QTest::newRow("Konular") << "konular" << QRect(189, 40, 75, 25) << int(btEtkilesimli) << 12 << "OnAsagida";
    QTest::newRow("close") << "close" << QRect(625, 7, 14, 14) << int(btEtkilesimli) << 12 << "OnClick";
    // The plate is a skin button used as a display surface: it has no events, and layout() also
    // expects its Klik() to be empty, unlike that of the other skin buttons.
    QTest::newRow("plate") << "plate" << QRect(345, 52, 215, 20) << int(btButon) << 10 << "";
    QTest::newRow("Sözlük") << "sozluk" << QRect(550, 512, 75, 25) << int(btButon) << 12 << "OnClick";
    QTest::newRow("Ara") << "ara" << QRect(230, 511, 35, 25) << int(btButon) << 12 << "OnClick";
}

// Checks one control per row on a window that is built but not shown, so the values are those the
// constructor left. A fresh window for each row keeps a failing row from affecting the next.
void MainWindowTest::layout()
{
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(int, style);
    QFETCH(int, captionLine);
    QFETCH(QString, events);
    DataFolder data{WindowData()};
    TForm1 form;
    auto* widget = form.findChild<QWidget*>(control);
    // Returns before the pointer is used, so a wrong name ends as a readable failure and not as a
    // crash.
    QVERIFY2(widget, qPrintable("no control " + control));
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(form.size(), QSize(650, 550));
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    auto* button = qobject_cast<TJpgButton*>(widget);
    // Ties the table to the real type: a style of 0 or more must belong to a TJpgButton and -1 to
    // anything else. A control that changed its class would fail here and not quietly skip the
    // button checks below.
    QCOMPARE(button != nullptr, style >= 0);
    if (button) {
        QCOMPARE(button->GoruntuKaynagi(), button);
        QCOMPARE(button->Gorunum().Width(), geometry.width());
        QCOMPARE(button->Gorunum().Height(), geometry.height());
        QCOMPARE(button->Durum(), drYukarida);
        QCOMPARE(button->Klik().Empty(), control == "plate");
        QCOMPARE(int(button->ButonTarzi()), style);
        QCOMPARE(button->CaptionCizgisi(), captionLine);
        QCOMPARE(button->KeyCaptionCizgisi(), captionLine);
        // Collects the handlers that are set, in the fixed order OnClick, OnAsagida, OnYukarida,
        // joined by blanks. A row that expected two would have to name them in that order, and a
        // handler wired by mistake shows up as an extra word.
        QStringList wired;
        if (button->OnClick)
            wired << "OnClick";
        if (button->OnAsagida)
            wired << "OnAsagida";
        if (button->OnYukarida)
            wired << "OnYukarida";
        QCOMPARE(wired.join(' '), events);
    }
}

void MainWindowTest::startUp()
{
    DataFolder data{WindowData()};
    // Stands ready before the window is shown, because a message box opened during start-up would
    // otherwise wait for a person and hold up the test.
    BoxCloser boxes;
    TForm1 form;
    const MainControls c(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(boxes.Boxes().isEmpty());

    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // The window is centred on the whole virtual desktop, with whole-number division. On a desktop
    // of 1920 by 1080 starting at (0, 0) this gives ((1920 - 650) / 2, (1080 - 550) / 2) = (635,
    // 265).
    QCOMPARE(form.pos(), desktop.topLeft() + QPoint((desktop.width() - 650) / 2, (desktop.height() - 550) / 2));
    QVERIFY(c.suraList->isVisible());
    QVERIFY(!c.wordTree->isVisible());
    QVERIFY(!c.topicTree->isVisible());
    // The names from the data folder have replaced the four sample entries that the window is
    // built with; startUpWithoutData shows those.
    QCOMPARE(c.suraList->count(), 114);
    QCOMPARE(c.suraList->item(0)->text(), QString::fromUtf8("FATİHA"));
    // Nothing is selected yet, so start-up reads no sura and header, count and pane stay empty.
    QCOMPARE(c.suraList->currentRow(), -1);
    QVERIFY(c.header->text().isEmpty());
    QVERIFY(c.count->text().isEmpty());
    QVERIFY(!c.plate->Visible());
    QVERIFY(!c.plate->isVisible());
    QCOMPARE(c.resultPane->CharacterCount(), 0);
    for (TJpgButton* button : {c.sureler, c.kelimeler, c.konular})
        QCOMPARE(button->Durum(), drYukarida);
    QVERIFY(!form.Drag().Dragging());

    // The first press of Sureler runs its command although the list shows.
    c.suraList->hide();
    // The list was hidden by hand just before, because it is visible after start-up anyway. Its
    // return is what proves that the command ran.
    Click(c.sureler);
    QCOMPARE(c.sureler->Durum(), drAsagida);
    QVERIFY(c.suraList->isVisible());
}

// Starts the window on a folder without data. The load fails with a single error box and start-up
// breaks off there, so what is visible afterwards shows which steps come before the load and which
// after it.
void MainWindowTest::startUpWithoutData()
{
    EmptyFolder empty;
    BoxCloser boxes;
    TForm1 form;
    const MainControls c(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(boxes.Boxes().size(), 1);
    const ClosedBox box = boxes.Boxes().first();
    QCOMPARE(box.text, QStringLiteral("Invalid filename."));
    QCOMPARE(box.title, ErrorTitle());
    QCOMPARE(box.icon, int(QMessageBox::Critical));
    QCOMPARE(box.buttonCount, 1);

    // The window as built, before start-up changes it: all three lists, the
    // topic tree uppermost, the sura list's four sample entries.
    QVERIFY(c.suraList->isVisible());
    QVERIFY(c.wordTree->isVisible());
    QVERIFY(c.topicTree->isVisible());
    // With all three lists visible, isVisible cannot tell which is on top. The point (100, 200)
    // lies in the rectangle they share, so the widget found there is the uppermost one.
    QVERIFY(Covers(c.background, c.topicTree, QPoint(100, 200)));
    QCOMPARE(c.suraList->count(), 4);
    QCOMPARE(c.suraList->item(0)->text(), QStringLiteral("KEHF"));
    QCOMPARE(c.suraList->item(3)->text(), QStringLiteral("NAS"));
    // Start-up stopped before the pane and the count were emptied; the plate
    // was hidden and the header emptied before the failing load.
    QVERIFY(!c.plate->isVisible());
    QVERIFY(c.header->text().isEmpty());
}

// Each row names just what differs from an idle window: a field left out keeps its default, which
// means an empty header, count and pane, no plate, no hint, no message and no failure. Those
// defaults are compared too, so leaving out a field is an expectation in itself.
void MainWindowTest::commands_data()
{
    QTest::addColumn<CommandRow>("row");

    const QString wordHeader = "rahmet KELİMESİ İLE İLGİLİ AYETLER";
    const QString longTopic = "Peygamberlerin kıssaları ve onlardan alınan dersler";
    const QString searchHeader = "rahmet KELİMESİNİN GEÇTİĞİ AYETLER";
    const QString namazHeader = "Namaz KONUSU İLE İLGİLİ AYETLER";

    // Successes.
    QTest::newRow("sura pick") << CommandRow{
        .steps = "sura:1", .oracle = "sura:1", .header = "BAKARA SURESİ", .plate = true, .count = "5 ayet"};
    QTest::newRow("empty sura file counts 0") << CommandRow{
        .steps = "sura:2", .oracle = "sura:2", .header = "SURE3 SURESİ", .plate = true, .count = "0 ayet"};
    QTest::newRow("word leaf") << CommandRow{.steps = "kelimeler;word:rahmet",
                                             .oracle = "word:rahmet",
                                             .header = wordHeader,
                                             .plate = true,
                                             .count = "3 ayet"};
    // The sura read first fills header, count and plate, which gives the later steps something to
    // clear. The heading's own listing then appears in the pane without bringing them back.
    QTest::newRow("word heading that is a key lists without header")
        << CommandRow{.steps = "sura:1;kelimeler;word:Harfler", .oracle = "word:Harfler"};
    // The plate shown for rahmet has to go when a heading is picked, together with the header and
    // the count.
    QTest::newRow("word heading hides the plate")
        << CommandRow{.steps = "kelimeler;word:rahmet;word:R", .oracle = "word:R"};
    // Differs from the heading row above in the plate: an unknown leaf empties header and count
    // but leaves the plate of the result before it.
    QTest::newRow("unknown leaf keeps the plate")
        << CommandRow{.steps = "kelimeler;word:rahmet;word:bilinmez", .oracle = "word:bilinmez", .plate = true};
    // Going back to the sura list changes no result, while the next row shows that entering word
    // mode clears it.
    QTest::newRow("sura mode keeps the last result") << CommandRow{.steps = "kelimeler;word:rahmet;sureler",
                                                                   .oracle = "word:rahmet",
                                                                   .header = wordHeader,
                                                                   .plate = true,
                                                                   .count = "3 ayet"};
    QTest::newRow("word mode empties the display") << CommandRow{.steps = "sura:1;kelimeler"};
    QTest::newRow("topic leaf sets the hint") << CommandRow{.steps = "konular;topic:Namaz",
                                                            .oracle = "topic:Namaz",
                                                            .header = namazHeader,
                                                            .plate = true,
                                                            .count = "1 ayet",
                                                            .hint = true,
                                                            .hintText = "Namaz"};
    // The cut counts letters: "Peygamberlerin kıssaları ve onlardan alı" is exactly 40, after
    // which two dots stand for the rest. The hint keeps the full topic, so the reader can still
    // see it.
    QTest::newRow("long topic cut at 40")
        << CommandRow{.steps = "konular;topic:" + longTopic,
                      .oracle = "topic:" + longTopic,
                      .header = "Peygamberlerin kıssaları ve onlardan alı.. KONUSU İLE İLGİLİ AYETLER",
                      .plate = true,
                      .count = "1 ayet",
                      .hint = true,
                      .hintText = longTopic};
    // A heading leaves the flag on but the hint text empty, as it gives no header that could have
    // been shortened.
    QTest::newRow("topic heading") << CommandRow{
        .steps = "konular;topic:İbadetler", .oracle = "topic:İbadetler", .hint = true};
    // The sura pick turns the flag off without erasing the text, so Hint() still returns the last
    // topic.
    QTest::newRow("hint off after a sura pick") << CommandRow{.steps = "konular;topic:Namaz;sureler;sura:0",
                                                              .oracle = "sura:0",
                                                              .header = "FATİHA SURESİ",
                                                              .plate = true,
                                                              .count = "3 ayet",
                                                              .hintText = "Namaz"};
    // The search between the tab and the topic leaves the flag off. The topic pick then updates
    // the text and not the flag, so the two must be treated as separate state.
    QTest::newRow("hint stays off for later topics") << CommandRow{.steps = "konular;search:rahmet;topic:Namaz",
                                                                   .oracle = "topic:Namaz",
                                                                   .header = namazHeader,
                                                                   .plate = true,
                                                                   .count = "1 ayet",
                                                                   .hintText = "Namaz"};
    // The number of hits depends on the sample data, so "=" takes it from the oracle and no figure
    // is repeated here.
    QTest::newRow("search hits") << CommandRow{
        .steps = "search:Rahmet", .oracle = "search:Rahmet", .header = searchHeader, .plate = true, .count = "="};

    // User messages.
    QTest::newRow("search too short leaves the page as it was")
        << CommandRow{.steps = "sura:1;search:ra",
                      .oracle = "sura:1",
                      .header = "BAKARA SURESİ",
                      .plate = true,
                      .count = "=",
                      .message = "3 harften kısa kelime aratamazsınız!"};
    // The failed search has cleared the header and the count of the sura, but the plate remains.
    QTest::newRow("search without hits keeps the plate") << CommandRow{.steps = "sura:1;search:zzzz",
                                                                       .oracle = "search:zzzz",
                                                                       .plate = true,
                                                                       .message = "Aradığınız kelime bulunamadı!"};

    // Failures: the error box, and what the steps before gave stays.
    QTest::newRow("missing sura file") << CommandRow{
        .steps = "rm:sureler/2.txt;sura:1", .oracle = "sura:1", .fails = true};
    // The lookup writes to the pane as it goes. The oracle keeps its partial lines in the same
    // way, so both sides stop at the same verse.
    QTest::newRow("index line failing half-way keeps its first verse")
        << CommandRow{.steps = "kelimeler;word:bozuk", .oracle = "word:bozuk", .fails = true};
    // No oracle, so the pane must be empty although a sura was read before: the switch to word
    // mode clears the display ahead of loading the outline, and the failing load does not bring it
    // back.
    QTest::newRow("missing word outline switches the mode")
        << CommandRow{.steps = "rm:indexler/Tre1;sura:1;kelimeler", .fails = true};
    QTest::newRow("missing topic outline leaves the hint flag")
        << CommandRow{.steps = "rm:indexler/Tre2;konular", .fails = true};
    // The header is there but plate and count are not, which fixes the order inside a search:
    // header first, then the hits, and plate and count at the end.
    QTest::newRow("search failing on a sura keeps the hits so far") << CommandRow{
        .steps = "rm:sureler/50.txt;search:rahmet", .oracle = "search:rahmet", .header = searchHeader, .fails = true};
}

// A search under three letters, through the window's own Search: one box, and
// header, plate, count and pane stay as the command before left them.
void MainWindowTest::refusedSearchLeavesThePage_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::newRow("two letters over a sura") << "sura"
                                             << "ra";
    // Two letters, but four bytes in UTF-8. A length check that counted those bytes would let this
    // search through.
    QTest::newRow("two Turkish letters over a sura") << "sura"
                                                     << "\u00c7\u00d6";
    QTest::newRow("a blank and a letter over a search") << "search"
                                                        << " a";
    QTest::newRow("nothing over a search") << "search"
                                           << "";
}

// Fills the window with a result, notes what it shows, makes a search that is refused and
// compares. Calling ReadSura and Search on the form leaves out list and button, so a difference
// can only come from the window's own methods.
void MainWindowTest::refusedSearchLeavesThePage()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    DataFolder data{WindowData()};
    TForm1 form;
    const MainControls c(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (before == "sura")
        QVERIFY(form.ReadSura(2));
    else
        form.Search(QStringLiteral("rahmet"));
    const QString header = c.header->text();
    const bool plate = c.plate->isVisible();
    const QString count = c.count->text();
    const auto lines = ShownLines(*c.resultPane);
    const int verses = form.VerseCount();
    // Guards the comparison below: if the first command had listed nothing, an emptied pane would
    // look the same as an untouched one.
    QVERIFY(!lines.isEmpty());
    QList<ClosedBox> boxes;
    {
        // Lives just around the refused search, so the list has no boxes from earlier steps. The
        // boxes are copied out before the block ends because the closer is gone after it.
        BoxCloser closer;
        form.Search(typed);
        boxes = closer.Boxes();
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.constFirst().text, QStringLiteral("3 harften kısa kelime aratamazsınız!"));
    QCOMPARE(c.header->text(), header);
    QCOMPARE(c.plate->isVisible(), plate);
    QCOMPARE(c.count->text(), count);
    QCOMPARE(ShownLines(*c.resultPane), lines);
    QCOMPARE(form.VerseCount(), verses);
}

// Runs one table row from a fresh window and folder: first the steps, then the oracle, then each
// part of the window, and last the boxes. Every row passes through the same comparisons, so a new
// row needs no code here.
void MainWindowTest::commands()
{
    QFETCH(CommandRow, row);

    DataFolder data{WindowData()};
    TForm1 form;
    const MainControls c(form);
    TForm2 form2;
    form.SetDictionaryWindow(&form2);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QList<ClosedBox> boxes;
    {
        BoxCloser closer;
        RunSteps(c, data, row.steps);
        boxes = closer.Boxes();
    }
    // Consulted after the steps, so a file taken away by an "rm:" step is missing for the core as
    // well and it fails where the window did. Rows without an oracle get empty lines and a count
    // that is not used.
    const Oracle expected = row.oracle.isEmpty() ? Oracle{} : Consult(row.oracle);

    QCOMPARE(c.header->text(), row.header);
    QCOMPARE(c.plate->Visible(), row.plate);
    QCOMPARE(c.plate->isVisible(), row.plate);
    // For "=" the text is built from the oracle's number by the same CountText; any other value is
    // compared literally, so an empty one demands an empty label.
    QCOMPARE(c.count->text(), row.count == "=" ? FromData(CountText(expected.verseCount)) : row.count);
    QCOMPARE(c.header->HintShown(), row.hint);
    QCOMPARE(c.header->Hint(), row.hintText);
    QCOMPARE(ShownLines(*c.resultPane), Expected(expected.lines, QColor(0, 0, 0)));

    QStringList errors, messages;
    // Sorts the boxes by icon, critical ones as errors and the rest as user messages, and checks
    // title and icon of each kind. The lists are compared whole below, so a second or unexpected
    // box fails the row.
    for (const ClosedBox& box : boxes) {
        if (box.icon == int(QMessageBox::Critical)) {
            QCOMPARE(box.title, ErrorTitle());
            errors << box.text;
        } else {
            QCOMPARE(box.title, QStringLiteral("Velmira"));
            QCOMPARE(box.icon, int(QMessageBox::NoIcon));
            messages << box.text;
        }
        QCOMPARE(box.buttonCount, 1);
    }
    QCOMPARE(messages, row.message.isEmpty() ? QStringList() : QStringList{row.message});
    if (row.fails) {
        // First makes sure that the core really failed. Otherwise a box could be compared with the
        // text for an empty failure.
        if (!row.oracle.isEmpty())
            QVERIFY(!expected.failure.empty());
        QCOMPARE(errors.size(), 1);
        if (!row.oracle.isEmpty())
            QCOMPARE(errors.first(), FromData(ErrorBoxText(expected.failure)));
        else
            QVERIFY(errors.first().startsWith("Cannot open file cgi-bin/indexler/Tre"));
    } else {
        QCOMPARE(errors, QStringList());
        // A window that swallowed an error would show no box, so the core is asked as well whether
        // the choice goes through.
        QVERIFY(expected.failure.empty());
    }
    // After a refused search the cursor is back in the box with its whole text selected, so typing
    // replaces it. focusWidget() of the form gives the window's own focus child and does not need
    // the window to be active.
    if (row.message.startsWith("3 harften")) {
        QCOMPARE(form.focusWidget(), c.searchBox);
        QCOMPARE(c.searchBox->selectedText(), c.searchBox->text());
    }
}

// Pressing a tab that is already down must not run its command again. A second run would empty the
// display, as the word mode row of commands shows, and take away the result the user is reading.
void MainWindowTest::modeButtonAlreadyDownRaisesNothing()
{
    DataFolder data{WindowData()};
    TForm1 form;
    const MainControls c = ShowOnScreen(form);
    Click(c.kelimeler);
    QCOMPARE(c.kelimeler->Durum(), drAsagida);
    // Noted after the first press has loaded the outline. An unchanged value after the second
    // press shows that the tree was not built again; count and selection confirm it from the
    // user's side.
    const unsigned generation = form.Commands().WordOutline().Generation();
    ClickNode(c.wordTree, "rahmet");
    QCOMPARE(c.count->text(), QStringLiteral("3 ayet"));

    Click(c.kelimeler);
    QCOMPARE(form.Commands().WordOutline().Generation(), generation);
    QCOMPARE(c.count->text(), QStringLiteral("3 ayet"));
    QVERIFY(c.wordTree->FindNode("rahmet")->isSelected());

    // Another mode button releases it: the group holds one down button.
    Click(c.konular);
    QCOMPARE(c.kelimeler->Durum(), drYukarida);
    QCOMPARE(c.konular->Durum(), drAsagida);
    QVERIFY(c.topicTree->isVisible());
    QVERIFY(!c.wordTree->isVisible());
}

// In the sura list moving with the keyboard reads the sura, in contrast to the trees in the next
// test. The first click makes row 0 current, so Down leads to row 1.
void MainWindowTest::suraListFollowsKeyboard()
{
    DataFolder data{WindowData()};
    TForm1 form;
    const MainControls c = ShowOnScreen(form);
    ClickEntry(c.suraList, 0);
    QCOMPARE(c.header->text(), QString::fromUtf8("FATİHA SURESİ"));
    QTest::keyClick(c.suraList, Qt::Key_Down);
    QCOMPARE(c.header->text(), QString::fromUtf8("BAKARA SURESİ"));
    QCOMPARE(c.count->text(), QStringLiteral("5 ayet"));

    // A click on the entry already selected reads it again.
    c.searchBox->setText("Rahmet");
    Click(c.ara);
    QCOMPARE(c.header->text(), QString::fromUtf8("rahmet KELİMESİNİN GEÇTİĞİ AYETLER"));
    // Row 1 is still current after the search, so this click changes no selection. A handler tied
    // just to the change of the current row would miss it and leave the search on display.
    ClickEntry(c.suraList, 1);
    QCOMPARE(c.header->text(), QString::fromUtf8("BAKARA SURESİ"));
}

// Moving through a tree with the keys selects a node without looking it up; the lookup belongs to
// the click.
void MainWindowTest::treeKeyboardMovesRunNothing()
{
    DataFolder data{WindowData()};
    TForm1 form;
    const MainControls c = ShowOnScreen(form);
    Click(c.kelimeler);
    ClickNode(c.wordTree, "rahmet");
    QCOMPARE(c.count->text(), QStringLiteral("3 ayet"));
    QTest::keyClick(c.wordTree, Qt::Key_Down);
    QCOMPARE(c.wordTree->currentItem()->text(0), QStringLiteral("bilinmez"));
    // The count is still that of rahmet although bilinmez is now current. A lookup of bilinmez
    // would have emptied it.
    QCOMPARE(c.count->text(), QStringLiteral("3 ayet"));

    // A click on empty space runs the lookup of the node selected then.
    ClickAt(c.wordTree->viewport(), QPoint(100, 400));
    // The Down key had selected bilinmez, which has no entry in the index, so its lookup clears
    // count and header. Empty labels are therefore the proof that the click ran.
    QCOMPARE(c.count->text(), QString());
    QVERIFY(c.header->text().isEmpty());
}

// A lookup goes by the label a node has when it is clicked, not by the one it was loaded with.
void MainWindowTest::editedNodeLabelIsLookedUp()
{
    DataFolder data{WindowData()};
    TForm1 form;
    const MainControls c = ShowOnScreen(form);
    Click(c.kelimeler);
    // A node inside a closed branch has no visible rectangle, and the click below needs its
    // centre.
    c.wordTree->expandAll();
    QTreeWidgetItem* item = c.wordTree->FindNode("bilinmez");
    QVERIFY(item->flags() & Qt::ItemIsEditable);
    item->setText(0, "rahmet"); // as an edit in place leaves it
    ClickAt(c.wordTree->viewport(), c.wordTree->visualItemRect(item).center());
    // 3 is the count for rahmet. Under its loaded label, bilinmez, the node would have left the
    // count empty.
    QCOMPARE(c.count->text(), QStringLiteral("3 ayet"));
}

void MainWindowTest::hintShowsAfterDelay()
{
    DataFolder data{WindowData()};
    TForm1 form;
    const MainControls c = ShowOnScreen(form);
    Click(c.konular);
    ClickNode(c.topicTree, "Namaz");
    QVERIFY(c.header->HintShown());

    // The event is built by hand so the test does not depend on where the real pointer is.
    // sendEvent delivers it at once and does not take ownership, so the pending state can be read
    // on the next line and the same object can be sent again further down.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), c.header->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(c.header, &enter);
    QVERIFY(c.header->HintPending());
    // Half of the delay is a point at which the hint must not be up yet; the check after it then
    // polls for up to 2 seconds, to allow for a slow machine.
    QTest::qWait(HintLabel::kHintDelayMs / 2);
    QVERIFY(!QToolTip::isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 2000);
    QCOMPARE(QToolTip::text(), QStringLiteral("Namaz"));
    // Shown for 2,500 ms.
    QVERIFY(c.header->HintExpiry().isActive());
    QVERIFY(c.header->HintExpiry().isSingleShot());
    QCOMPARE(c.header->HintExpiry().interval(), 2500);
    QToolTip::hideText();

    // With the flag off nothing is pending.
    c.searchBox->setText("Rahmet");
    Click(c.ara);
    QVERIFY(!c.header->HintShown());
    // The header still has its text, so it is the flag alone, turned off by the search, that keeps
    // the delay from starting.
    QApplication::sendEvent(c.header, &enter);
    QVERIFY(!c.header->HintPending());
}

namespace {

// What the mode tabs and the close button show when the window gets its close.
class CloseWatch : public QObject {
public:
    // Installs itself on the window to see its events before the window does. The window and the
    // buttons are borrowed and must outlive the watch; Qt drops the filter by itself when the
    // watch is destroyed.
    explicit CloseWatch(QWidget* window, QList<TJpgButton*> buttons) : buttons_(std::move(buttons))
    {
        window->installEventFilter(this);
    }
    // One state per button for each close event, in the order the buttons were given. A second
    // close event would add another set, so comparing with four values also proves that there was
    // just one.
    QList<TDurum> atClose;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            for (TJpgButton* button : buttons_)
                atClose << button->Durum();
        // Lets the event go on to the window, which still has to close.
        return false;
    }

private:
    QList<TJpgButton*> buttons_;
};

} // namespace

void MainWindowTest::modeShownIsReadChecked_data()
{
    // Steps: a button's name clicks it; "right:NAME" or "left:NAME" gives it
    // the focus and presses the arrow key there.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("checked"); // the mode button a reader hears checked
    QTest::addColumn<QString>("down");    // the button drawn down, none for ""
    QTest::addColumn<QString>("focus");   // the button with the focus, none for ""
    // The one row in which the two columns differ: the sura list is showing, so its tab is
    // announced as checked, while no tab has been pressed and none is drawn down.
    QTest::newRow("at start the sura list's, none drawn down") << ""
                                                               << "sureler"
                                                               << ""
                                                               << "";
    QTest::newRow("Kelimeler clicked") << "kelimeler"
                                       << "kelimeler"
                                       << "kelimeler"
                                       << "";
    QTest::newRow("Konular, then Sureler clicked") << "konular;sureler"
                                                   << "sureler"
                                                   << "sureler"
                                                   << "";
    QTest::newRow("Right from Sureler presses Kelimeler") << "right:sureler"
                                                          << "kelimeler"
                                                          << "kelimeler"
                                                          << "kelimeler";
    QTest::newRow("Right from Kelimeler presses Konular") << "kelimeler;right:kelimeler"
                                                          << "konular"
                                                          << "konular"
                                                          << "konular";
    // Together with the last row this fixes the ring: Left from the first tab leads to the last,
    // and Right from the last to the first.
    QTest::newRow("Left from Sureler comes round to Konular") << "left:sureler"
                                                              << "konular"
                                                              << "konular"
                                                              << "konular";
    QTest::newRow("Right from Konular comes round to Sureler") << "konular;right:konular"
                                                               << "sureler"
                                                               << "sureler"
                                                               << "sureler";
}

// Checks that a screen reader, the drawn buttons and the visible list agree on the mode, whether
// it was chosen by mouse or by arrow key.
void MainWindowTest::modeShownIsReadChecked()
{
    QFETCH(QString, steps);
    QFETCH(QString, checked);
    QFETCH(QString, down);
    QFETCH(QString, focus);
    DataFolder data{WindowData()};
    BoxCloser boxes;
    TForm1 form;
    const MainControls c(form);
    form.show();
    QApplication::setActiveWindow(&form);
    // Keyboard focus belongs to the active window. If the window were merely on screen,
    // QApplication::focusWidget() at the end could give something else.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QMap<QString, TJpgButton*> buttons{
        {"sureler", c.sureler}, {"kelimeler", c.kelimeler}, {"konular", c.konular}};
    for (const QString& step : steps.split(';', Qt::SkipEmptyParts)) {
        const QStringList parts = step.split(':');
        if (parts.size() == 1) {
            Click(buttons[step]);
            continue;
        }
        // The focus arrives as if by the Tab key, so the button knows the keyboard is in use; the
        // arrow key then has to move both the focus and the pressed state to the neighbour.
        buttons[parts[1]]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(buttons[parts[1]], parts[0] == "right" ? Qt::Key_Right : Qt::Key_Left);
    }
    QVERIFY(boxes.Boxes().isEmpty());
    for (auto at = buttons.cbegin(); at != buttons.cend(); ++at) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(at.value());
        QCOMPARE(face->role(), QAccessible::RadioButton);
        // The state is a bit field, so it is turned into a bool before the comparison. Running
        // over the three tabs proves that one is checked and also that the other two are not.
        QVERIFY2(bool(face->state().checked) == (at.key() == checked), qPrintable(at.key()));
        QCOMPARE(at.value()->Durum() == drAsagida, at.key() == down);
    }
    // The list the checked button stands for is the one shown.
    QCOMPARE(c.suraList->isVisible(), checked == "sureler");
    QCOMPARE(c.wordTree->isVisible(), checked == "kelimeler");
    QCOMPARE(c.topicTree->isVisible(), checked == "konular");
    // Just the arrow rows name a button here; after plain clicks the focus is not compared.
    if (!focus.isEmpty()) {
        QCOMPARE(QApplication::focusWidget(), buttons[focus]);
        QVERIFY(buttons[focus]->FocusMarkShown());
    }
}

void MainWindowTest::closeReleasesTheModeTabFirst()
{
    DataFolder data{WindowData()};
    TForm1 form;
    const MainControls c = ShowOnScreen(form);
    Click(c.kelimeler);
    QCOMPARE(c.kelimeler->Durum(), drAsagida);
    // In place before the click, with the buttons in the order of the expected states below.
    // Looking after the click would be too late, as the window is closed by then.
    CloseWatch watch(&form, {c.sureler, c.kelimeler, c.konular, c.close});
    Click(c.close);
    // The close button is one of the radio group: it went down, and Kelimeler up,
    // before the window closed.
    QCOMPARE(watch.atClose, (QList<TDurum>{drYukarida, drYukarida, drYukarida, drAsagida}));
    QVERIFY(!form.isVisible());
}

// A press that opens a modal box loses its release, since the main window is blocked while the box
// is up. The tab must still forget the press, or it would look pressed whenever the pointer came
// over it.
void MainWindowTest::tabPressedIntoAnErrorBoxIsNotLeftHeld()
{
    DataFolder data{WindowData()};
    // Without the word outline, pressing Kelimeler ends in an error box, which is how the test
    // gets a box in the middle of a press.
    data.Remove("indexler/Tre1");
    TForm1 form;
    const MainControls c(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The events go to the native window and not to the button, so they take Qt's normal way,
    // including the blocking by a modal box. Sent straight to the widget, the release would get
    // past that block.
    QWindow* window = form.windowHandle();
    const QPoint tab = c.kelimeler->geometry().center();

    // The press opens the error box; the person lets go while it is up, so the
    // release goes to the blocked main window, which drops it.
    QList<ClosedBox> boxes;
    {
        // Runs while the box is open. The mousePress below does not return until the box is
        // closed, so the release could not be sent from the lines after it.
        BoxCloser closer([&] { QTest::mouseRelease(window, Qt::LeftButton, {}, tab); });
        QTest::mouseMove(window, QPoint(1, 1));
        QTest::mouseMove(window, tab);
        QTest::mousePress(window, Qt::LeftButton, {}, tab);
        boxes = closer.Boxes();
    }
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().text.startsWith("Cannot open file cgi-bin/indexler/Tre1"));
    QVERIFY(!c.kelimeler->MouseHeld());

    // Once another tab is down, the pointer over Kelimeler shows its hover
    // look, not the pressed one.
    Click(c.sureler);
    QCOMPARE(c.kelimeler->Durum(), drYukarida);
    // Moves the pointer off the tab and back on, so that it enters anew and the look is worked out
    // again.
    QTest::mouseMove(window, QPoint(1, 1));
    QTest::mouseMove(window, tab);
    QVERIFY(c.kelimeler->MouseInside());
    QCOMPARE(c.kelimeler->Look(), ButtonLook::Hover);
}

void MainWindowTest::dragging_data()
{
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("release");
    // How far the window should travel: release minus grab where it can be dragged, as in (340,
    // 60) - (300, 30) = (40, 30), and (0, 0) where a control takes the press.
    QTest::addColumn<QPoint>("moved");
    QTest::newRow("left drag on the background")
        << QPoint(300, 30) << int(Qt::LeftButton) << QPoint(340, 60) << QPoint(40, 30);
    QTest::newRow("right drag on the background")
        << QPoint(300, 30) << int(Qt::RightButton) << QPoint(250, 10) << QPoint(-50, -20);
    // The release lies beyond the 650 by 550 window, and the drag must follow the pointer there
    // too.
    QTest::newRow("release outside the window")
        << QPoint(600, 540) << int(Qt::LeftButton) << QPoint(900, 800) << QPoint(300, 260);
    QTest::newRow("press on the result pane")
        << QPoint(400, 200) << int(Qt::LeftButton) << QPoint(450, 250) << QPoint(0, 0);
    QTest::newRow("press on the search box")
        << QPoint(150, 520) << int(Qt::LeftButton) << QPoint(180, 540) << QPoint(0, 0);
    QTest::newRow("press on the hint label")
        << QPoint(60, 522) << int(Qt::LeftButton) << QPoint(90, 540) << QPoint(0, 0);
    // A skin button keeps the press it took; let go off it, it clicks nothing.
    QTest::newRow("press on a skin button")
        << QPoint(587, 524) << int(Qt::LeftButton) << QPoint(640, 545) << QPoint(0, 0);
    QTest::newRow("press on the plate") << QPoint(450, 62) << int(Qt::LeftButton) << QPoint(500, 30) << QPoint(0, 0);
    QTest::newRow("press on the sura list")
        << QPoint(100, 200) << int(Qt::LeftButton) << QPoint(150, 250) << QPoint(0, 0);
    QTest::newRow("right press on the sura list")
        << QPoint(100, 200) << int(Qt::RightButton) << QPoint(150, 250) << QPoint(0, 0);
}

// Drags with real window events and checks where the main window ends up. The dictionary window is
// shown as well, to prove that it stays where it is.
void MainWindowTest::dragging()
{
    QFETCH(QPoint, grab);
    QFETCH(int, button);
    QFETCH(QPoint, release);
    QFETCH(QPoint, moved);
    DataFolder data{WindowData()};
    TForm1 form;
    TForm2 form2;
    form.SetDictionaryWindow(&form2);
    form.show();
    form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    // Fixed starting places leave room for the drag to the left and up, and give the second window
    // a known position to be compared with.
    form.move(100, 100);
    form2.move(700, 300);
    // The plate shows while a result is on display.
    form.SetPlateVisible(true);
    // Gives the moves and the newly shown plate time to take effect before the first press.
    QTest::qWait(20);

    QWindow* window = form.windowHandle();
    const auto mouseButton = Qt::MouseButton(button);
    QTest::mousePress(window, mouseButton, {}, grab);
    // Several steps, each relative to where the window is now.
    const QPoint origin = form.pos();
    // Covers the way in four parts; for a drag of (40, 30) the second is (20, 15) and the fourth
    // the full distance. A drag that added up its steps wrongly would drift and miss the final
    // position.
    for (int i = 1; i <= 4; ++i) {
        const QPoint screen = origin + grab + (release - grab) * i / 4;
        // Mouse events carry window coordinates, and the window moves during the drag. The screen
        // point is therefore converted with the position of this moment; using the starting
        // position would count the movement twice.
        QTest::mouseMove(window, screen - form.pos());
    }
    QTest::mouseRelease(window, mouseButton, {}, origin + release - form.pos());
    QCOMPARE(form.pos(), origin + moved);
    // The drag has to end even when the press was taken by a control or the release came outside
    // the window.
    QVERIFY(!form.Drag().Dragging());
    QCOMPARE(form2.pos(), QPoint(700, 300));

    // After the release, moves do not drag.
    const QPoint after = form.pos();
    QTest::mouseMove(window, QPoint(10, 10));
    QCOMPARE(form.pos(), after);
}

// The result can be selected and copied with the keyboard but not changed by it.
void MainWindowTest::paneCopiesWithKeyboard()
{
    DataFolder data{WindowData()};
    TForm1 form;
    const MainControls c = ShowOnScreen(form);
    Click(c.kelimeler);
    ClickNode(c.wordTree, "rahmet");
    const QList<ShownLine> lines = ShownLines(*c.resultPane);
    // The word's three verses fill six lines. The fixed number also makes sure that the copy below
    // is not compared with an empty pane.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0].colour, QColor(0, 0, 0));
    QCOMPARE(lines[1].colour, QColor(0, 0, 255));
    QVERIFY(c.resultPane->isReadOnly());

    // Text left from earlier could otherwise pass for the copy if the shortcut did nothing.
    QApplication::clipboard()->clear();
    Click(c.resultPane);
    QTest::keyClick(c.resultPane, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(c.resultPane, Qt::Key_C, Qt::ControlModifier);
    QStringList expected;
    for (const ShownLine& line : lines)
        expected << line.text;
    // Empty parts are skipped, so a line break at the end of the copied text makes no difference.
    QCOMPARE(QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts), expected);
    // Typing changes nothing.
    QTest::keyClicks(c.resultPane, "xyz");
    QCOMPARE(ShownLines(*c.resultPane), lines);
}

// Provides main(), which creates the QApplication that initTestCase sets up and runs the slots.
// The generated moc file is included after it because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
