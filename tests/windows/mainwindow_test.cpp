// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on a small data folder: its controls, its start-up with and
// without data, each command's effects on header, plate, count, hint and pane,
// the failures and user messages, the mode buttons' radio group and dragging.

#include <QApplication>
#include <QClipboard>
#include <QToolTip>
#include <QMessageBox>
#include <QScreen>
#include <QtTest>

#include "app/hintlabel.h"
#include "app/maincommands.h"
#include "app/outlineview.h"
#include "app/programfonts.h"
#include "app/resultview.h"
#include "app/searchbox.h"
#include "app/suralistbox.h"
#include "app/unit1.h"
#include "app/unit2.h"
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

// A click as a person makes it: the pointer moves there, then presses and
// releases, through the window so that enter, grab and release are Qt's own.
void ClickAt(QWidget* target, QPoint local, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* top = target->window();
    // Events are sent to the native window, so the control's point is translated into window
    // coordinates.
    const QPoint p = target->mapTo(top, local);
    // From the window's corner onto the control, which then sees it enter.
    QTest::mouseMove(top->windowHandle(), QPoint(1, 1));
    QTest::mouseMove(top->windowHandle(), p);
    QTest::mouseClick(top->windowHandle(), button, {}, p);
}

void Click(QWidget* target)
{
    ClickAt(target, target->rect().center());
}

void ClickNode(OutlineView* tree, const QString& text)
{
    // Nodes below a collapsed heading have no visible rectangle, so everything is opened before
    // one is looked up.
    tree->expandAll();
    QTreeWidgetItem* item = tree->FindNode(text);
    // On failure this returns from the helper alone; the calling test goes on, with the failure
    // recorded.
    QVERIFY2(item, qPrintable("no node " + text));
    // Must come before visualItemRect, whose result depends on the scroll position.
    tree->scrollToItem(item);
    // Near the text's start: a narrow tree shows only the beginning of a node.
    const QRect rect = tree->visualItemRect(item);
    ClickAt(tree->viewport(), QPoint(rect.left() + 6, rect.center().y()));
}

// Clicks the sura at a zero-based row, so row 1 is the second sura, BAKARA.
void ClickEntry(SuraListBox* list, int row)
{
    QListWidgetItem* item = list->item(row);
    QVERIFY(item);
    list->scrollToItem(item);
    ClickAt(list->viewport(), list->visualItemRect(item).center());
}

// Plays a small script on the window. Steps are separated by semicolons and an argument follows a
// colon: "sura:1;kelimeler" clicks the second list entry and then the Kelimeler button. An unknown
// step stops the run, so a misspelt row cannot pass unnoticed.
void RunSteps(TForm1& form, DataFolder& data, const QString& steps)
{
    for (const QString& step : steps.split(';', Qt::SkipEmptyParts)) {
        const QString op = step.section(':', 0, 0);
        // Takes everything after the first colon, so an argument may itself hold colons; without a
        // colon it is empty.
        const QString arg = step.section(':', 1);
        if (op == "sureler")
            Click(form.JpgButton1);
        else if (op == "kelimeler")
            Click(form.JpgButton2);
        else if (op == "konular")
            Click(form.JpgButton3);
        else if (op == "sura")
            ClickEntry(form.ListBox1, arg.toInt());
        else if (op == "word")
            ClickNode(form.TreeView1, arg);
        else if (op == "topic")
            ClickNode(form.TreeView2, arg);
        else if (op == "search") {
            // Sets the text directly instead of typing it; the search starts with the click on
            // Ara.
            form.Edit1->setText(arg);
            Click(form.JpgButton6);
        } else if (op == "rm")
            data.Remove(arg.toStdString());
        else
            qFatal("unknown step %s", qPrintable(step));
    }
}

// What the core lists for the same choice, straight into a recording pane.
struct Oracle {
    // Includes lines written before a failure, since the window keeps those as well.
    std::vector<ResultLine> lines;
    int verseCount = 0;
    // Empty when the lookup ended without a Failure.
    std::string failure;
};

// Runs the core's lookup for a spec such as "word:rahmet" without any window. It reads the files
// in the working directory, so it must run while the test's DataFolder lives, and after the steps,
// so that files they removed are absent here too.
Oracle Consult(const QString& spec)
{
    Oracle oracle;
    const QString kind = spec.section(':', 0, 0);
    // The core compares Windows-1254 bytes, so the argument is converted from QString; it must be
    // text that the code page can hold.
    const std::string arg = *ToData(spec.section(':', 1));
    ReaderState state;
    RecordingPane pane;
    try {
        // Inside the try block, so a names file that cannot be loaded ends up in oracle.failure
        // like any later error.
        state.suraNames.Load();
        if (kind == "sura") {
            // ReadSura wants the entry's text beside its position, so the names file is split
            // again here; position 1 gives the line BAKARA.
            const std::vector<std::string> entries = SplitLines(ReadWholeFile(std::string(kNamesFile)));
            const int position = std::stoi(arg);
            ReadSura(state, position, entries.at(static_cast<std::size_t>(position)), pane);
        } else if (kind == "word") {
            // The callback does nothing, as the lines and the count are all the oracle needs.
            LookUpWord(state, arg, pane, [] {});
        } else if (kind == "topic") {
            LookUpTopic(state, arg, pane, [] {});
        } else if (kind == "search") {
            // The word goes through SearchLowerForm first, so "Rahmet" is looked for as "rahmet",
            // the form the window's header shows.
            SearchWord(state, SearchLowerForm(arg), pane);
        }
    } catch (const Failure& failure) {
        oracle.failure = failure.message();
    }
    // Copied after the catch, so a lookup that fails half-way still hands over what it had
    // written.
    oracle.lines = pane.lines;
    oracle.verseCount = state.verseCount;
    return oracle;
}

// Derived from the path of the running test program, so the expected title does not depend on what
// that program is called.
QString ErrorTitle()
{
    return FromData(ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
}

// Tells whether control is what a person would hit at that point of container, in the container's
// coordinates.
bool Covers(QWidget* container, QWidget* control, QPoint at)
{
    // childAt gives the innermost visible child, which for a tree is usually its viewport, hence
    // the ancestor test below.
    QWidget* hit = container->childAt(at);
    return hit == control || control->isAncestorOf(hit);
}

} // namespace

// Qt Test runs each private slot, and a slot with a matching _data function once per row. The
// tests create the data folder before the form, because start-up reads from the working directory;
// being declared first, the folder also outlives the form.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void startUp();
    void startUpWithoutData();
    void commands_data();
    void commands();
    void modeButtonAlreadyDownRaisesNothing();
    void suraListFollowsKeyboard();
    void treeKeyboardMovesRunNothing();
    void editedNodeLabelIsLookedUp();
    void hintShowsAfterDelay();
    void closeReleasesTheModeTabFirst();
    void tabPressedIntoAnErrorBoxIsNotLeftHeld();
    void dragging_data();
    void dragging();
    void paneCopiesWithKeyboard();
};

void MainWindowTest::initTestCase()
{
    // Qt Test calls this slot once before the others, so the forms are built after the
    // application-wide set-up.
    SetUpApplication(*qApp);
}

void MainWindowTest::layout_data()
{
    // The name in this column is a key of the map in layout(); the row's title serves for reports
    // alone.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("container") << "KontrolTasiyici1" << QRect(0, 0, 650, 550);
    QTest::newRow("header") << "Label1" << QRect(283, 40, 3, 13);
    // The word tree, sura list and topic tree share one rectangle, since a mode shows one of them
    // in place of the others.
    QTest::newRow("word tree") << "TreeView1" << QRect(21, 81, 242, 421);
    QTest::newRow("sura list") << "ListBox1" << QRect(21, 81, 242, 421);
    QTest::newRow("topic tree") << "TreeView2" << QRect(21, 81, 242, 421);
    QTest::newRow("result pane") << "RichEdit1" << QRect(283, 81, 342, 421);
    QTest::newRow("search box") << "Edit1" << QRect(113, 515, 110, 19);
    QTest::newRow("Sureler") << "JpgButton1" << QRect(24, 39, 75, 25);
    QTest::newRow("Kelimeler") << "JpgButton2" << QRect(106, 39, 75, 25);
    QTest::newRow("Konular") << "JpgButton3" << QRect(189, 40, 75, 25);
    QTest::newRow("close") << "JpgButton4" << QRect(625, 7, 14, 14);
    QTest::newRow("plate") << "Label2" << QRect(345, 52, 215, 20);
    QTest::newRow("Sözlük") << "JpgButton5" << QRect(550, 512, 75, 25);
    QTest::newRow("Ara") << "JpgButton6" << QRect(230, 511, 35, 25);
}

void MainWindowTest::layout()
{
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    DataFolder data;
    TForm1 form;
    const std::map<QString, QWidget*> controls{
        {"KontrolTasiyici1", form.KontrolTasiyici1}, {"Label1", form.Label1},   {"TreeView1", form.TreeView1},
        {"ListBox1", form.ListBox1},                 {"TreeView2", form.TreeView2}, {"RichEdit1", form.RichEdit1},
        {"Edit1", form.Edit1},                       {"JpgButton1", form.JpgButton1}, {"JpgButton2", form.JpgButton2},
        {"JpgButton3", form.JpgButton3},             {"JpgButton4", form.JpgButton4}, {"Label2", form.Label2},
        {"JpgButton5", form.JpgButton5},             {"JpgButton6", form.JpgButton6}};
    // at() throws for a name missing from the map, so a new row needs an entry there as well.
    QWidget* widget = controls.at(control);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(form.size(), QSize(650, 550));
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    // Passes for the plate too: Label2 is a TJpgButton like the real buttons, and so gets the
    // picture checks.
    if (auto* button = qobject_cast<TJpgButton*>(widget)) {
        QCOMPARE(button->GoruntuKaynagi(), button);
        // The picture must be exactly as large as the control.
        QCOMPARE(button->Gorunum().Width(), geometry.width());
        QCOMPARE(button->Gorunum().Height(), geometry.height());
        QCOMPARE(button->Durum(), drYukarida);
        // The plate has no pressed picture; the other buttons must have one.
        QCOMPARE(button->Klik().Empty(), control == "Label2");
    }
}

void MainWindowTest::startUp()
{
    DataFolder data;
    // Created before the form, so that an unexpected box during start-up is closed and recorded
    // instead of blocking the test.
    BoxCloser boxes;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(boxes.Boxes().isEmpty());

    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // Centred on the whole virtual desktop: on one of 1920 x 1080 at the origin this is (635,
    // 265).
    QCOMPARE(form.pos(), desktop.topLeft() + QPoint((desktop.width() - 650) / 2, (desktop.height() - 550) / 2));
    QVERIFY(form.ListBox1->isVisible());
    QVERIFY(!form.TreeView1->isVisible());
    QVERIFY(!form.TreeView2->isVisible());
    QCOMPARE(form.ListBox1->count(), 114);
    QCOMPARE(form.ListBox1->item(0)->text(), QString::fromUtf8("FATİHA"));
    // No sura is chosen at start, which goes with the empty header, count and pane below.
    QCOMPARE(form.ListBox1->currentRow(), -1);
    QVERIFY(form.Label1->text().isEmpty());
    QVERIFY(form.Label4->text().isEmpty());
    // Visible() is the plate's own property and isVisible() is Qt's state; the two have to agree.
    QVERIFY(!form.Label2->Visible());
    QVERIFY(!form.Label2->isVisible());
    QVERIFY(form.RichEdit1->document()->isEmpty());
    for (TJpgButton* button : {form.JpgButton1, form.JpgButton2, form.JpgButton3})
        QCOMPARE(button->Durum(), drYukarida);
    QVERIFY(!form.Drag().Dragging);

    // The first press of Sureler runs its command although the list shows.
    form.ListBox1->hide();
    // The list was hidden by hand above, so seeing it again shows that the click ran the command.
    Click(form.JpgButton1);
    QCOMPARE(form.JpgButton1->Durum(), drAsagida);
    QVERIFY(form.ListBox1->isVisible());
}

void MainWindowTest::startUpWithoutData()
{
    EmptyFolder empty;
    // Has to exist before the form: the error box is modal and would otherwise wait for someone to
    // press OK.
    BoxCloser boxes;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(boxes.Boxes().size(), 1);
    const ClosedBox box = boxes.Boxes().first();
    QCOMPARE(box.text, QStringLiteral("Invalid filename."));
    QCOMPARE(box.title, ErrorTitle());
    QCOMPARE(box.icon, int(QMessageBox::Critical));
    QCOMPARE(box.buttonCount, 1);

    // The window as laid out: all three lists, the topic tree uppermost, the
    // design-time entries in the sura list.
    QVERIFY(form.ListBox1->isVisible());
    QVERIFY(form.TreeView1->isVisible());
    QVERIFY(form.TreeView2->isVisible());
    // The point lies in the rectangle the three lists share, so the hit tells which of them is on
    // top.
    QVERIFY(Covers(form.KontrolTasiyici1, form.TreeView2, QPoint(100, 200)));
    // Four entries instead of 114: the failed load did not replace the list.
    QCOMPARE(form.ListBox1->count(), 4);
    QCOMPARE(form.ListBox1->item(0)->text(), QStringLiteral("KEHF"));
    QCOMPARE(form.ListBox1->item(3)->text(), QStringLiteral("NAS"));
    // Start-up stopped before the pane and the count were emptied; the plate
    // was hidden and the header emptied before the failing load.
    QVERIFY(!form.Label2->isVisible());
    QVERIFY(form.Label1->text().isEmpty());
}

// Each row gives the steps to play, the lookup that must explain the pane's contents, and the
// state of the display afterwards. Rows with several steps check what a command leaves standing
// from the one before.
void MainWindowTest::commands_data()
{
    QTest::addColumn<QString>("steps");
    // Empty means the pane must be empty.
    QTest::addColumn<QString>("oracle");  // what the pane holds, as the core lists it
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("plate");
    QTest::addColumn<QString>("count");   // "=" : the oracle's count text
    QTest::addColumn<bool>("hint");
    // Checked even where the hint is off, because the text outlives the flag.
    QTest::addColumn<QString>("hintText");
    QTest::addColumn<QString>("message"); // the user message shown, if any
    // With an empty oracle there is no core failure to compare, and the box must name a missing
    // outline file instead.
    QTest::addColumn<bool>("fails");      // the error box shows the oracle's failure

    const QString wordHeader = QString::fromUtf8("rahmet KELİMESİ İLE İLGİLİ AYETLER");
    const QString longTopic = QString::fromUtf8("Peygamberlerin kıssaları ve onlardan alınan dersler");
    const QString searchHeader = QString::fromUtf8("rahmet KELİMESİNİN GEÇTİĞİ AYETLER");

    // Successes.
    QTest::newRow("sura pick") << "sura:1" << "sura:1" << QString::fromUtf8("BAKARA SURESİ") << true << "5 ayet"
                               << false << "" << "" << false;
    // Row 2 is SURE3, whose file is empty; the plate still appears and the count reads 0.
    QTest::newRow("empty sura file counts 0") << "sura:2" << "sura:2" << QString::fromUtf8("SURE3 SURESİ") << true
                                              << "0 ayet" << false << "" << "" << false;
    // The index line rahmet|1/2|2/1-2 gives one verse of sura 1 and two of sura 2, hence 3.
    QTest::newRow("word leaf") << "kelimeler;word:rahmet" << "word:rahmet" << wordHeader << true << "3 ayet" << false
                               << "" << "" << false;
    // Harfler has children in the outline and a line in the index: verse 2/4 is listed, yet
    // header, count and plate are cleared as for any heading.
    QTest::newRow("word heading that is a key lists without header")
        << "sura:1;kelimeler;word:Harfler" << "word:Harfler" << "" << false << "" << false << "" << "" << false;
    // R has no index line, so the pane ends up empty as well.
    QTest::newRow("word heading hides the plate") << "kelimeler;word:rahmet;word:R" << "word:R" << "" << false << ""
                                                  << false << "" << "" << false;
    // bilinmez is a leaf without an index line: header and count are emptied, but the plate shown
    // for rahmet stays up.
    QTest::newRow("unknown leaf keeps the plate") << "kelimeler;word:rahmet;word:bilinmez" << "word:bilinmez" << ""
                                                  << true << "" << false << "" << "" << false;
    // Going back to the sura list changes the list alone; the result on display is left as it was.
    QTest::newRow("sura mode keeps the last result") << "kelimeler;word:rahmet;sureler" << "word:rahmet" << wordHeader
                                                     << true << "3 ayet" << false << "" << "" << false;
    // Entering word mode clears pane, header, count and plate, unlike the return to sura mode
    // above.
    QTest::newRow("word mode empties the display") << "sura:1;kelimeler" << "" << "" << false << "" << false << ""
                                                   << "" << false;
    // Topic mode switches the hint on, and the leaf supplies its text.
    QTest::newRow("topic leaf sets the hint") << "konular;topic:Namaz" << "topic:Namaz"
                                              << QString::fromUtf8("Namaz KONUSU İLE İLGİLİ AYETLER") << true
                                              << "1 ayet" << true << "Namaz" << "" << false;
    // The header keeps the first 40 characters, up to "alı", and adds two dots; the hint carries
    // the whole topic.
    QTest::newRow("long topic cut at 40")
        << "konular;topic:" + longTopic << "topic:" + longTopic
        << QString::fromUtf8("Peygamberlerin kıssaları ve onlardan alı.. KONUSU İLE İLGİLİ AYETLER") << true
        << "1 ayet" << true << longTopic << "" << false;
    // A heading leaves the hint flag on but its text empty.
    QTest::newRow("topic heading") << "konular;topic:" + QString::fromUtf8("İbadetler")
                                   << "topic:" + QString::fromUtf8("İbadetler") << "" << false << "" << true << ""
                                   << "" << false;
    // Picking a sura switches the flag off without erasing the text, so "Namaz" is still there.
    QTest::newRow("hint off after a sura pick") << "konular;topic:Namaz;sureler;sura:0" << "sura:0"
                                                << QString::fromUtf8("FATİHA SURESİ") << true << "3 ayet" << false
                                                << "Namaz" << "" << false;
    // The flag comes on with entering topic mode, not with choosing a topic: once the search has
    // switched it off, the click on Namaz sets the text and nothing more.
    QTest::newRow("hint stays off for later topics") << "konular;search:rahmet;topic:Namaz" << "topic:Namaz"
                                                     << QString::fromUtf8("Namaz KONUSU İLE İLGİLİ AYETLER") << true
                                                     << "1 ayet" << false << "Namaz" << "" << false;
    // The header shows the lower-case form of what was typed. The count is left to the oracle.
    QTest::newRow("search hits") << "search:Rahmet" << "search:Rahmet" << searchHeader << true << "=" << false << ""
                                 << "" << false;

    // User messages.
    QTest::newRow("search too short") << "sura:1;search:ra" << "" << QString::fromUtf8("BAKARA SURESİ") << true
                                      << QString::fromUtf8("Aranıyor") << false << "" << "3 harften kısa kelime aratamazsınız!"
                                      << false;
    // Four letters pass the length check, so the search runs: it clears header, pane and count but
    // leaves the plate from the sura pick.
    QTest::newRow("search without hits keeps the plate")
        << "sura:1;search:zzzz" << "search:zzzz" << "" << true << "" << false << ""
        << QString::fromUtf8("Aradığınız kelime bulunamadı!") << false;

    // Failures: the error box, and what the steps before gave stays.
    QTest::newRow("missing sura file") << "rm:sureler/2.txt;sura:1" << "sura:1" << "" << false << "" << false << ""
                                       << "" << true;
    // In bozuk|1/1|115/1 the first reference is valid and is listed; the second names a sura
    // beyond 114 and fails before header, count and plate are set.
    QTest::newRow("index line failing half-way keeps its first verse")
        << "kelimeler;word:bozuk" << "word:bozuk" << "" << false << "" << false << "" << "" << true;
    // The sura's result is gone although the outline could not be read, so the display is emptied
    // before the file is opened.
    QTest::newRow("missing word outline switches the mode") << "rm:indexler/Tre1;sura:1;kelimeler" << "" << "" << false
                                                            << "" << false << "" << "" << true;
    // The hint stays off, so the flag is raised only after the outline has loaded.
    QTest::newRow("missing topic outline leaves the hint flag")
        << "rm:indexler/Tre2;konular" << "" << "" << false << "" << false << "" << "" << true;
    // The header is already set when the search reaches the missing sura 50; plate and count,
    // which come at the end, are not.
    QTest::newRow("search failing on a sura keeps the hits so far")
        << "rm:sureler/50.txt;search:rahmet" << "search:rahmet" << searchHeader << false << "" << false << "" << ""
        << true;
}

// Plays one row's steps on fresh windows, asks the core for the same lookup and compares the two.
// The pane's expected lines are not written out in the table, so a change to the data folder needs
// no new text there.
void MainWindowTest::commands()
{
    QFETCH(QString, steps);
    QFETCH(QString, oracle);
    QFETCH(QString, header);
    QFETCH(bool, plate);
    QFETCH(QString, count);
    QFETCH(bool, hint);
    QFETCH(QString, hintText);
    QFETCH(QString, message);
    QFETCH(bool, fails);

    DataFolder data;
    TForm1 form;
    TForm2 form2;
    // Connects the dictionary window, which is never shown in this test.
    form.SetDictionaryWindow(&form2);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QList<ClosedBox> boxes;
    {
        BoxCloser closer;
        RunSteps(form, data, steps);
        // Copied out because the closer, and its list with it, ends with this block.
        boxes = closer.Boxes();
    }
    // Asked after the steps, so that a file removed by "rm" is missing for the oracle too. Without
    // an oracle the default has no lines and no failure.
    const Oracle expected = oracle.isEmpty() ? Oracle{} : Consult(oracle);

    QCOMPARE(form.Label1->text(), header);
    QCOMPARE(form.Label2->Visible(), plate);
    QCOMPARE(form.Label2->isVisible(), plate);
    QCOMPARE(form.Label4->text(), count == "=" ? FromData(CountText(expected.verseCount)) : count);
    QCOMPARE(form.Label1->HintShown(), hint);
    QCOMPARE(form.Label1->Hint(), hintText);
    // Black is the pane's default colour, used for lines that carry no colour of their own.
    QCOMPARE(ShownLines(*form.RichEdit1), Expected(expected.lines, QColor(0, 0, 0)));

    QStringList errors, messages;
    for (const ClosedBox& box : boxes) {
        // The icon separates the two kinds of box: error boxes are critical, while user messages
        // have no icon and a fixed title.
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
    // Compares whole lists, so a surplus message fails as surely as a missing one.
    QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
    if (fails) {
        // Guards the row itself: one marked as failing must make the core fail as well.
        if (!oracle.isEmpty())
            QVERIFY(!expected.failure.empty());
        QCOMPARE(errors.size(), 1);
        if (!oracle.isEmpty())
            QCOMPARE(errors.first(), FromData(ErrorBoxText(expected.failure)));
        else
            QVERIFY(errors.first().startsWith("Cannot open file cgi-bin/indexler/Tre"));
    } else {
        QCOMPARE(errors, QStringList());
        QVERIFY(expected.failure.empty());
    }
    if (message.startsWith("3 harften")) {
        // After the refusal the search box has the focus with its text selected, so that typing
        // replaces the word.
        QCOMPARE(form.focusWidget(), form.Edit1);
        QCOMPARE(form.Edit1->selectedText(), form.Edit1->text());
    }
}

void MainWindowTest::modeButtonAlreadyDownRaisesNothing()
{
    DataFolder data;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Click(form.JpgButton2);
    QCOMPARE(form.JpgButton2->Durum(), drAsagida);
    // Taken before the second click; an equal value afterwards shows that the outline was not
    // loaded again.
    const unsigned generation = form.Commands().WordOutline().Generation();
    ClickNode(form.TreeView1, "rahmet");
    QCOMPARE(form.Label4->text(), QStringLiteral("3 ayet"));

    Click(form.JpgButton2);
    QCOMPARE(form.Commands().WordOutline().Generation(), generation);
    QCOMPARE(form.Label4->text(), QStringLiteral("3 ayet"));
    // The selection is a further sign, as rebuilding the tree would have dropped it.
    QVERIFY(form.TreeView1->FindNode("rahmet")->isSelected());

    // Another mode button releases it: the group holds one down button.
    Click(form.JpgButton3);
    QCOMPARE(form.JpgButton2->Durum(), drYukarida);
    QCOMPARE(form.JpgButton3->Durum(), drAsagida);
    QVERIFY(form.TreeView2->isVisible());
    QVERIFY(!form.TreeView1->isVisible());
}

void MainWindowTest::suraListFollowsKeyboard()
{
    DataFolder data;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ClickEntry(form.ListBox1, 0);
    QCOMPARE(form.Label1->text(), QString::fromUtf8("FATİHA SURESİ"));
    // Moving the current row with the arrow key reads the sura just as a click does.
    QTest::keyClick(form.ListBox1, Qt::Key_Down);
    QCOMPARE(form.Label1->text(), QString::fromUtf8("BAKARA SURESİ"));
    QCOMPARE(form.Label4->text(), QStringLiteral("5 ayet"));

    // A click on the entry already selected reads it again.
    form.Edit1->setText("Rahmet");
    Click(form.JpgButton6);
    QCOMPARE(form.Label1->text(), QString::fromUtf8("rahmet KELİMESİNİN GEÇTİĞİ AYETLER"));
    // Row 1 is current already from the key press, so no selection change can explain the new
    // header; the click itself must run the command.
    ClickEntry(form.ListBox1, 1);
    QCOMPARE(form.Label1->text(), QString::fromUtf8("BAKARA SURESİ"));
}

void MainWindowTest::treeKeyboardMovesRunNothing()
{
    DataFolder data;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Click(form.JpgButton2);
    ClickNode(form.TreeView1, "rahmet");
    QCOMPARE(form.Label4->text(), QStringLiteral("3 ayet"));
    // Moves on to bilinmez, the next node, while the display keeps the result for rahmet.
    QTest::keyClick(form.TreeView1, Qt::Key_Down);
    QCOMPARE(form.TreeView1->currentItem()->text(0), QStringLiteral("bilinmez"));
    QCOMPARE(form.Label4->text(), QStringLiteral("3 ayet"));

    // A click on empty space runs the lookup of the node selected then.
    ClickAt(form.TreeView1->viewport(), QPoint(100, 400));
    // The selected node is now bilinmez, which has no index line, so the lookup empties count and
    // header.
    QCOMPARE(form.Label4->text(), QString());
    QVERIFY(form.Label1->text().isEmpty());
}

void MainWindowTest::editedNodeLabelIsLookedUp()
{
    DataFolder data;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Click(form.JpgButton2);
    // bilinmez lies under the heading R, and needs it open to have a rectangle to click.
    form.TreeView1->expandAll();
    QTreeWidgetItem* item = form.TreeView1->FindNode("bilinmez");
    QVERIFY(item->flags() & Qt::ItemIsEditable);
    item->setText(0, "rahmet");  // as an edit in place leaves it
    ClickAt(form.TreeView1->viewport(), form.TreeView1->visualItemRect(item).center());
    // The count belongs to rahmet, so the lookup goes by the label as it reads now and not as it
    // was loaded.
    QCOMPARE(form.Label4->text(), QStringLiteral("3 ayet"));
}

void MainWindowTest::hintShowsAfterDelay()
{
    DataFolder data;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Click(form.JpgButton3);
    ClickNode(form.TreeView2, "Namaz");
    QVERIFY(form.Label1->HintShown());

    // The event is sent straight to the label, so the test does not depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), form.Label1->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(form.Label1, &enter);
    QVERIFY(form.Label1->HintPending());
    // Half-way through the delay the hint must not be up yet.
    QTest::qWait(HintLabel::kHintDelayMs / 2);
    QVERIFY(!QToolTip::isVisible());
    // Polls until the hint appears, for up to two seconds, so that a slow machine does not fail
    // the test.
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 2000);
    QCOMPARE(QToolTip::text(), QStringLiteral("Namaz"));
    // Shown for 2,500 ms.
    QVERIFY(form.Label1->HintExpiry().isActive());
    QVERIFY(form.Label1->HintExpiry().isSingleShot());
    QCOMPARE(form.Label1->HintExpiry().interval(), 2500);
    // Taken down by hand so that it does not linger into the second half.
    QToolTip::hideText();

    // With the flag off nothing is pending.
    form.Edit1->setText("Rahmet");
    // A search switches the hint flag off.
    Click(form.JpgButton6);
    QVERIFY(!form.Label1->HintShown());
    QApplication::sendEvent(form.Label1, &enter);
    QVERIFY(!form.Label1->HintPending());
}

namespace {

// What the mode tabs and the close button show when the window gets its close.
class CloseWatch : public QObject {
public:
    explicit CloseWatch(QWidget* window, QList<TJpgButton*> buttons) : buttons_(std::move(buttons))
    {
        // An event filter sees the close event before the window handles it, which is the moment
        // of interest.
        window->installEventFilter(this);
    }
    // In the order of the buttons given to the constructor; stays empty if no close event arrives.
    QList<TDurum> atClose;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            for (TJpgButton* button : buttons_)
                atClose << button->Durum();
        // Lets the event through, so that the window really closes.
        return false;
    }

private:
    QList<TJpgButton*> buttons_;
};

} // namespace

void MainWindowTest::closeReleasesTheModeTabFirst()
{
    DataFolder data;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Click(form.JpgButton2);
    QCOMPARE(form.JpgButton2->Durum(), drAsagida);
    // Sureler, Kelimeler, Konular and close, the order in which the expected states below are
    // listed. The watch has to be in place before the click.
    CloseWatch watch(&form, {form.JpgButton1, form.JpgButton2, form.JpgButton3, form.JpgButton4});
    Click(form.JpgButton4);
    // The close button is one of the radio group: it went down, and Kelimeler up,
    // before the window closed.
    QCOMPARE(watch.atClose, (QList<TDurum>{drYukarida, drYukarida, drYukarida, drAsagida}));
    QVERIFY(!form.isVisible());
}

void MainWindowTest::tabPressedIntoAnErrorBoxIsNotLeftHeld()
{
    DataFolder data;
    // Removed before the form exists; start-up does not need this file, and pressing Kelimeler
    // does.
    data.Remove("indexler/Tre1");
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWindow* window = form.windowHandle();
    // The container starts at the window's origin, so the button's geometry can serve as window
    // coordinates.
    const QPoint tab = form.JpgButton2->geometry().center();

    // The press opens the error box; the person lets go while it is up, so the
    // release goes to the blocked main window, which drops it.
    QList<ClosedBox> boxes;
    {
        BoxCloser closer([&] { QTest::mouseRelease(window, Qt::LeftButton, {}, tab); });
        // The pointer enters the tab before pressing it, as in a real click.
        QTest::mouseMove(window, QPoint(1, 1));
        QTest::mouseMove(window, tab);
        QTest::mousePress(window, Qt::LeftButton, {}, tab);
        boxes = closer.Boxes();
    }
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().text.startsWith("Cannot open file cgi-bin/indexler/Tre1"));
    QVERIFY(!form.JpgButton2->MouseHeld());

    // Once another tab is down, the pointer over Kelimeler shows its hover
    // look, not the pressed one.
    Click(form.JpgButton1);
    QCOMPARE(form.JpgButton2->Durum(), drYukarida);
    // Leaves the tab and comes back, so that its look is worked out from a fresh enter.
    QTest::mouseMove(window, QPoint(1, 1));
    QTest::mouseMove(window, tab);
    QVERIFY(form.JpgButton2->MouseInside());
    QCOMPARE(form.JpgButton2->Look(), ButtonLook::Hover);
}

void MainWindowTest::dragging_data()
{
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("release");
    // How far the window should travel: release minus grab, (340, 60) - (300, 30) = (40, 30), or
    // zero where a control keeps the press to itself.
    QTest::addColumn<QPoint>("moved");
    QTest::newRow("left drag on the background") << QPoint(300, 30) << int(Qt::LeftButton) << QPoint(340, 60)
                                                 << QPoint(40, 30);
    QTest::newRow("right drag on the background") << QPoint(300, 30) << int(Qt::RightButton) << QPoint(250, 10)
                                                  << QPoint(-50, -20);
    // The drag goes on beyond the window's edge, because the window holds the mouse while a button
    // is down.
    QTest::newRow("release outside the window") << QPoint(600, 540) << int(Qt::LeftButton) << QPoint(900, 800)
                                                << QPoint(300, 260);
    QTest::newRow("press on the result pane") << QPoint(400, 200) << int(Qt::LeftButton) << QPoint(450, 250)
                                              << QPoint(0, 0);
    QTest::newRow("press on the search box") << QPoint(150, 520) << int(Qt::LeftButton) << QPoint(180, 540)
                                             << QPoint(0, 0);
    QTest::newRow("press on the hint label") << QPoint(60, 522) << int(Qt::LeftButton) << QPoint(90, 540)
                                             << QPoint(0, 0);
}

// Presses, moves in four steps and releases, then compares how far the window went. The dictionary
// window stands by to show that it is not dragged along.
void MainWindowTest::dragging()
{
    QFETCH(QPoint, grab);
    QFETCH(int, button);
    QFETCH(QPoint, release);
    QFETCH(QPoint, moved);
    DataFolder data;
    TForm1 form;
    TForm2 form2;
    form.SetDictionaryWindow(&form2);
    form.show();
    form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    form.move(100, 100);
    form2.move(700, 300);
    // Gives the window system time to carry out both moves before positions are read.
    QTest::qWait(20);

    QWindow* window = form.windowHandle();
    const auto mouseButton = Qt::MouseButton(button);
    QTest::mousePress(window, mouseButton, {}, grab);
    // Several steps, each relative to where the window is now.
    const QPoint origin = form.pos();
    for (int i = 1; i <= 4; ++i) {
        // The pointer's place on the screen, a quarter of the way further each time: for the first
        // row, with the window at (100, 100), step 1 is at x = 100 + 300 + 10 = 410.
        const QPoint screen = origin + grab + (release - grab) * i / 4;
        // The window may have followed the previous step, so the screen point is made relative to
        // its present position; using the old one would count that movement twice.
        QTest::mouseMove(window, screen - form.pos());
    }
    // Translated in the same way, so the release lands on the intended screen point.
    QTest::mouseRelease(window, mouseButton, {}, origin + release - form.pos());
    QCOMPARE(form.pos(), origin + moved);
    QVERIFY(!form.Drag().Dragging);
    QCOMPARE(form2.pos(), QPoint(700, 300));

    // After the release, moves do not drag.
    const QPoint after = form.pos();
    QTest::mouseMove(window, QPoint(10, 10));
    QCOMPARE(form.pos(), after);
}

void MainWindowTest::paneCopiesWithKeyboard()
{
    DataFolder data;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Click(form.JpgButton2);
    ClickNode(form.TreeView1, "rahmet");
    const QList<ShownLine> lines = ShownLines(*form.RichEdit1);
    // The three verses of rahmet take six lines, the first in black and the second in blue.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0].colour, QColor(0, 0, 0));
    QCOMPARE(lines[1].colour, QColor(0, 0, 255));
    QVERIFY(form.RichEdit1->isReadOnly());
    QCOMPARE(form.RichEdit1->lineWrapMode(), QPlainTextEdit::WidgetWidth);

    // Emptied first, so that text left from earlier cannot pass for a copy.
    QApplication::clipboard()->clear();
    // Gives the pane the keyboard focus that the shortcuts need.
    Click(form.RichEdit1);
    QTest::keyClick(form.RichEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form.RichEdit1, Qt::Key_C, Qt::ControlModifier);
    QStringList expected;
    for (const ShownLine& line : lines)
        expected << line.text;
    // Skipping empty parts drops the piece after a final line break.
    QCOMPARE(QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts), expected);
    // Typing changes nothing.
    QTest::keyClicks(form.RichEdit1, "xyz");
    QCOMPARE(ShownLines(*form.RichEdit1), lines);
}

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is declared in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
