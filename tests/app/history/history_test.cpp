// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Back and forward in the main window: after each kind of command and another
// after it, Alt+Left brings back the header, the count, the pane's text, its
// scroll position and selection, the mode and the list's or tree's current
// item as they were left, and tells a screen reader the header and count;
// Alt+Right returns. The mouse's side buttons anywhere over the window do the
// same; a mode button's empty page is not an entry; at either end nothing
// happens; and the pane's menu offers both, enabled as they apply.

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <cstdlib>

#include "app/accessibility/announcer.h"
#include "app/controls/keyhelp.h"
#include "app/history/windowhistory.h"
#include "app/startup/applicationsetup.h"
#include "core/language.h"
#include "core/bookmarks.h"
#include "core/foldedsearch.h"
#include "fixture.h"
#include "platform/textcodec.h"

using namespace velmira;
using namespace velmira::test;

namespace {

// The window's data with a fourth sura long enough to scroll: 80 verses that
// the word rahmet, the topic Namaz and a search for rahmet all list.
ReaderFiles HistoryData()
{
    ReaderFiles files = WindowData();
    // Verses of a few to many rows, of letter pairs that the font kerns: the
    // rows a pane estimates from the letters' advances before it shows a line
    // differ from those it measures.
    std::string sura;
    for (int verse = 1; verse <= 80; ++verse) {
        sura += "Ayet " + std::to_string(verse) + ": rahmet";
        for (int word = 0; word < 4 + (verse * 7) % 23; ++word)
            sura += word % 3 ? " AVLAYAN Tevrat'\xFD" : " YAVA\xDE TAVAFLAYAN'a Yoktur,";
        sura += "\r\n";
    }
    files["sureler/4.txt"] = sura;
    files["indexler/kelimeindex.txt"] = "rahmet|1/2|2/1-2|4/1-60\r\nHarfler|2/4\r\n";
    files["indexler/konuindex.txt"] = "1|Namaz|2/4|4/10-70\r\n";
    files["indexler/Tre2"] = "\xDD"
                             "badetler\r\n\tNamaz\r\n";
    return files;
}

// What a page shows and where the reader is on it.
struct Page {
    QString header;
    QString count;
    QString text;
    int topLine = 0; // the line at the top of the pane, and where its top stands
    int topLineY = 0;
    int anchor = 0;
    int caret = 0;
    QString mode;    // the list shown
    QString current; // its current item's text
    bool operator==(const Page&) const = default;
};

QString ModeShown(const MainControls& c)
{
    if (c.suraList->isVisible())
        return "sura list";
    return c.wordTree->isVisible() ? "word tree" : "topic tree";
}

Page PageOf(const MainControls& c)
{
    QString current;
    if (c.suraList->isVisible())
        current = c.suraList->currentItem() ? c.suraList->currentItem()->text() : QString();
    else {
        const OutlineView* tree = c.wordTree->isVisible() ? c.wordTree : c.topicTree;
        current = tree->currentItem() ? tree->currentItem()->text(0) : QString();
    }
    const ResultView& pane = *c.resultPane;
    const int top = pane.LineCount() ? pane.LineOf(pane.OffsetAt(QPoint(0, 0))) : 0;
    return {c.header->text(),
            c.count->text(),
            pane.toPlainText(),
            top,
            pane.LineCount() ? pane.CharacterRect(pane.Content().LineStart(top)).top() : 0,
            c.resultPane->Anchor(),
            c.resultPane->CursorPosition(),
            ModeShown(c),
            current};
}

char* Describe(const Page& page)
{
    return QTest::toString(QStringLiteral("%1 | %2 | %3 lines | line %4 at y %5 | selection %6-%7 | %8 at %9")
                               .arg(page.header, page.count)
                               .arg(page.text.count(u'\n'))
                               .arg(page.topLine)
                               .arg(page.topLineY)
                               .arg(page.anchor)
                               .arg(page.caret)
                               .arg(page.mode, page.current));
}

// Steps, split by ';': sureler, kelimeler, konular, sura:ROW, word:NODE,
// topic:NODE, search:TEXT, each as a person clicks it; verse:SURA:VERSE,
// detailed:TEXT and bookmarks, as going to a verse, Ayrıntılı Arama and the
// bookmarks' key run them.
void RunSteps(const MainControls& c, const QString& steps)
{
    for (const QString& step : steps.split(';', Qt::SkipEmptyParts)) {
        const QString op = step.section(':', 0, 0);
        const QString arg = step.section(':', 1);
        if (op == "sureler")
            Click(c.sureler);
        else if (op == "kelimeler")
            Click(c.kelimeler);
        else if (op == "konular")
            Click(c.konular);
        else if (op == "sura") {
            QListWidgetItem* item = c.suraList->item(arg.toInt());
            QVERIFY(item);
            c.suraList->scrollToItem(item);
            ClickAt(c.suraList->viewport(), c.suraList->visualItemRect(item).center());
        } else if (op == "word") {
            if (!c.wordTree->isVisible())
                Click(c.kelimeler);
            ClickNode(c.wordTree, arg);
        } else if (op == "topic") {
            if (!c.topicTree->isVisible())
                Click(c.konular);
            ClickNode(c.topicTree, arg);
        } else if (op == "search") {
            c.searchBox->setText(arg);
            Click(c.ara);
        } else if (op == "detailed") {
            auto* form = qobject_cast<TForm1*>(c.background->window());
            SearchQuery query;
            query.text = *ToData(arg);
            QVERIFY(form->DetailedSearch(query));
        } else if (op == "bookmarks") {
            auto* form = qobject_cast<TForm1*>(c.background->window());
            QVERIFY(form->ShowBookmarks());
        } else if (op == "verse") {
            auto* form = qobject_cast<TForm1*>(c.background->window());
            QVERIFY(form->OpenVerse(arg.section(':', 0, 0).toInt(), arg.section(':', 1).toInt()));
        } else {
            qFatal("unknown step %s", qPrintable(step));
        }
    }
}

// The reader pages down the pane, each page shown (and so measured), then
// selects a stretch with the keyboard and scrolls a little further.
void ScrollAndSelect(const MainControls& c)
{
    ResultView& pane = *c.resultPane;
    pane.setFocus(Qt::TabFocusReason);
    for (int page = 0; page < 4; ++page) {
        QTest::keyClick(&pane, Qt::Key_PageDown);
        pane.repaint();
    }
    QTest::keyClick(&pane, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&pane, Qt::Key_Right, Qt::ShiftModifier);
    pane.verticalScrollBar()->setValue(pane.verticalScrollBar()->value() + 7);
    pane.repaint();
}

} // namespace

namespace QTest {
template <>
char* toString(const Page& page)
{
    return Describe(page);
}
} // namespace QTest

class HistoryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void backAndForwardRestoreThePage_data();
    void backAndForwardRestoreThePage();
    void keysWorkInEveryControl_data();
    void keysWorkInEveryControl();
    void mouseSideButtons_data();
    void mouseSideButtons();
    void modeButtonIsNoEntry();
    void newCommandAfterBackDropsAhead();
    void atTheEndsNothingHappens_data();
    void atTheEndsNothingHappens();
    void paneMenuOffersBackAndForward_data();
    void paneMenuOffersBackAndForward();
    void keyListNamesTheKeys();

private:
    void Key(Qt::Key key);
    // The menu's Geri and İleri as it opens now: enabled or not, and chosen
    // when choose names one.
    QMap<QString, bool> OpenMenu(const QString& choose = {});

    std::unique_ptr<ScratchFolder> home_;
    std::unique_ptr<DataFolder> data_;
    std::unique_ptr<TForm1> form_;
    bool turkish_ = false;
};

void HistoryTest::initTestCase()
{
    SetUpApplication(*qApp);
    // The menu's words in the language the reader speaks; the catalogue is the
    // build's own, beside this program.
    qputenv("LC_MESSAGES", "tr_TR.UTF-8");
    qputenv("LANGUAGE", "tr");
    SetUpMessageLanguage();
    turkish_ = WindowText("Back") == "Geri";
}

void HistoryTest::init()
{
    // Bookmarks of the test's own: 60 verses of the long sura, a note on each.
    home_ = std::make_unique<ScratchFolder>();
    std::vector<Bookmark> bookmarks;
    for (int verse = 1; verse <= 60; ++verse)
        bookmarks.push_back({{4, verse}, "not " + std::to_string(verse), "2027-01-02T12:00:00Z"});
    home_->Write("velmira/bookmarks.json", FormatBookmarks(bookmarks));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home_->Path().string()));
    data_ = std::make_unique<DataFolder>(HistoryData());
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void HistoryTest::cleanup()
{
    form_.reset();
    data_.reset();
    qunsetenv("XDG_DATA_HOME");
    home_.reset();
}

void HistoryTest::Key(Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : form_.get(), key, Qt::AltModifier);
}

void HistoryTest::backAndForwardRestoreThePage_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("header"); // the first page's
    QTest::newRow("sura, then a search") << "sura:3"
                                         << "search:merhamet" << QString::fromUtf8("SURE4 SURESİ");
    QTest::newRow("word, then a sura") << "word:rahmet"
                                       << "sureler;sura:0" << QString::fromUtf8("rahmet KELİMESİ İLE İLGİLİ AYETLER");
    QTest::newRow("topic, then a word") << "topic:Namaz"
                                        << "word:rahmet" << QString::fromUtf8("Namaz KONUSU İLE İLGİLİ AYETLER");
    QTest::newRow("search, then a topic") << "search:rahmet"
                                          << "topic:Namaz" << QString::fromUtf8("rahmet KELİMESİNİN GEÇTİĞİ AYETLER");
    // The search's page comes back over the word tree it was made from, with
    // the tree's current node.
    QTest::newRow("search from the word tree, then a sura")
        << "kelimeler;word:rahmet;search:rahmet"
        << "sureler;sura:1" << QString::fromUtf8("rahmet KELİMESİNİN GEÇTİĞİ AYETLER");
    QTest::newRow("verse, then a search") << "verse:4:30"
                                          << "search:merhamet" << QString::fromUtf8("SURE4 SURESİ");
    QTest::newRow("search, then a verse") << "search:rahmet"
                                          << "verse:4:60" << QString::fromUtf8("rahmet KELİMESİNİN GEÇTİĞİ AYETLER");
    QTest::newRow("detailed search, then a word") << "detailed:rahmet"
                                                  << "word:rahmet" << QString();
    QTest::newRow("bookmarks, then a search") << "bookmarks"
                                              << "search:merhamet" << QString();
    QTest::newRow("sura, then an empty sura") << "sura:3"
                                              << "sura:2" << QString::fromUtf8("SURE4 SURESİ");
}

void HistoryTest::backAndForwardRestoreThePage()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, header);
    const MainControls c(*form_);
    auto* announcer = form_->findChild<Announcer*>(QStringLiteral("announcer"));
    // At a zoom whose advances do not add up to the laid-out rows, the rows
    // above the place left are measured anew when the command runs again.
    c.resultPane->SetZoom(137);
    RunSteps(c, first);
    if (!header.isEmpty())
        QCOMPARE(c.header->text(), header);
    QVERIFY(!c.header->text().isEmpty());
    ScrollAndSelect(c);
    const Page left = PageOf(c);
    QVERIFY2(left.topLine > 0, "the first page is too short to scroll");
    RunSteps(c, second);
    const Page next = PageOf(c);
    QVERIFY(next.text != left.text);

    // Told as the command tells it: the header and count (and a verse opened
    // after them).
    Key(Qt::Key_Left);
    QCOMPARE(PageOf(c), left);
    QCOMPARE(announcer->Text().section(u';', 0, 0), left.header + ", " + left.count);

    // Forward: the second page, at the place it was left by going back.
    Key(Qt::Key_Right);
    QCOMPARE(PageOf(c), next);
    QCOMPARE(announcer->Text().section(u';', 0, 0), next.header + ", " + next.count);
}

void HistoryTest::keysWorkInEveryControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("before"); // the header Alt+Left brings
    const QString fatiha = QString::fromUtf8("FATİHA SURESİ");
    QTest::newRow("result pane") << "resultPane"
                                 << "sura:0;sura:3" << fatiha;
    QTest::newRow("sura list") << "suraList"
                               << "sura:0;sura:3" << fatiha;
    QTest::newRow("search box") << "searchBox"
                                << "sura:0;sura:3" << fatiha;
    QTest::newRow("mode button") << "sureler"
                                 << "sura:0;sura:3" << fatiha;
    // A tree's Left closes its node and moves up; with Alt it goes back.
    QTest::newRow("word tree") << "wordTree"
                               << "topic:Namaz;word:rahmet" << QString::fromUtf8("Namaz KONUSU İLE İLGİLİ AYETLER");
    QTest::newRow("topic tree") << "topicTree"
                                << "word:rahmet;topic:Namaz" << QString::fromUtf8("rahmet KELİMESİ İLE İLGİLİ AYETLER");
}

void HistoryTest::keysWorkInEveryControl()
{
    QFETCH(QString, control);
    QFETCH(QString, steps);
    QFETCH(QString, before);
    const MainControls c(*form_);
    RunSteps(c, steps);
    const Page last = PageOf(c);
    auto* widget = form_->findChild<QWidget*>(control);
    QVERIFY(widget);
    widget->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), widget);
    Key(Qt::Key_Left);
    QCOMPARE(c.header->text(), before);
    // Forward from wherever the focus went as the mode changed.
    Key(Qt::Key_Right);
    QCOMPARE(PageOf(c), last);
}

void HistoryTest::mouseSideButtons_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("over the pane") << "resultPane";
    QTest::newRow("over the sura list") << "suraList";
    QTest::newRow("over the skin's background") << "background";
    QTest::newRow("over the header") << "header";
}

void HistoryTest::mouseSideButtons()
{
    QFETCH(QString, control);
    const MainControls c(*form_);
    RunSteps(c, "sura:3");
    ScrollAndSelect(c);
    const Page fourth = PageOf(c);
    RunSteps(c, "search:merhamet");
    const Page search = PageOf(c);
    auto* widget = form_->findChild<QWidget*>(control);
    QVERIFY(widget);
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    QWidget* target = area ? area->viewport() : widget;
    // The background's bare corner, beside the controls.
    const QPoint at = control == "background" ? QPoint(300, 20) : target->rect().center();
    ClickAt(target, at, Qt::BackButton);
    QCOMPARE(PageOf(c), fourth);
    ClickAt(target, at, Qt::ForwardButton);
    QCOMPARE(PageOf(c), search);
    // A side button reads nothing under it: no sura picked, no drag begun.
    QVERIFY(!form_->Drag().Dragging());
}

void HistoryTest::modeButtonIsNoEntry()
{
    const MainControls c(*form_);
    RunSteps(c, "sura:3");
    ScrollAndSelect(c);
    const Page fourth = PageOf(c);
    Click(c.kelimeler);
    QCOMPARE(c.resultPane->LineCount(), 0);
    QVERIFY(c.header->text().isEmpty());
    // Back brings the last result, at its place, over its own list.
    Key(Qt::Key_Left);
    QCOMPARE(PageOf(c), fourth);
    // It was the first entry: nothing before it.
    Key(Qt::Key_Left);
    QCOMPARE(PageOf(c), fourth);
    QCOMPARE(form_->History().Entries().Entries().size(), 1u);
}

void HistoryTest::newCommandAfterBackDropsAhead()
{
    const MainControls c(*form_);
    RunSteps(c, "sura:0;sura:1;sura:3");
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    QCOMPARE(c.header->text(), QString::fromUtf8("FATİHA SURESİ"));
    RunSteps(c, "search:merhamet");
    const Page search = PageOf(c);
    Key(Qt::Key_Right);
    QCOMPARE(PageOf(c), search);
    Key(Qt::Key_Left);
    QCOMPARE(c.header->text(), QString::fromUtf8("FATİHA SURESİ"));
    Key(Qt::Key_Left);
    QCOMPARE(c.header->text(), QString::fromUtf8("FATİHA SURESİ"));
}

void HistoryTest::atTheEndsNothingHappens_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("key");
    QTest::newRow("back before any command") << "" << int(Qt::Key_Left);
    QTest::newRow("forward before any command") << "" << int(Qt::Key_Right);
    QTest::newRow("back at the first entry") << "sura:3" << int(Qt::Key_Left);
    QTest::newRow("forward at the last entry") << "sura:0;sura:3" << int(Qt::Key_Right);
    // Refused and empty searches leave no entry of their own.
    QTest::newRow("back after a refused search only") << "search:ra" << int(Qt::Key_Left);
    QTest::newRow("back after a search that finds nothing") << "search:yokyok" << int(Qt::Key_Left);
}

void HistoryTest::atTheEndsNothingHappens()
{
    QFETCH(QString, steps);
    QFETCH(int, key);
    const MainControls c(*form_);
    {
        BoxCloser messages;
        RunSteps(c, steps);
    }
    ScrollAndSelect(c);
    const Page before = PageOf(c);
    BoxCloser boxes;
    Key(Qt::Key(key));
    QTest::qWait(50);
    QCOMPARE(boxes.Texts(), QStringList{});
    QCOMPARE(PageOf(c), before);
}

void HistoryTest::paneMenuOffersBackAndForward_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("forward");
    // After choosing Geri, where it can be chosen.
    QTest::addColumn<bool>("backAfter");
    QTest::addColumn<bool>("forwardAfter");
    QTest::newRow("nothing read: both off") << "" << false << false << false << false;
    QTest::newRow("one page: both off") << "sura:3" << false << false << false << false;
    QTest::newRow("two pages: back on, then forward") << "sura:0;sura:3" << true << false << false << true;
    QTest::newRow("three pages: back on, then both") << "sura:0;sura:1;sura:3" << true << false << true << true;
    QTest::newRow("one page and a mode button: back on, then off")
        << "sura:3;kelimeler" << true << false << false << false;
}

QMap<QString, bool> HistoryTest::OpenMenu(const QString& choose)
{
    QMap<QString, bool> entries;
    QTimer timer;
    timer.setInterval(20);
    bool shown = false;
    connect(&timer, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        timer.stop();
        shown = true;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->shortcut() == WindowHistory::BackKey() || action->shortcut() == WindowHistory::ForwardKey()) {
                entries[action->text()] = action->isEnabled();
                if (action->text() == choose)
                    chosen = action;
            }
        }
        menu->close();
        if (chosen)
            chosen->trigger();
    });
    timer.start();
    const MainControls c(*form_);
    const QPoint at = c.resultPane->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, c.resultPane->viewport()->mapToGlobal(at));
    QApplication::sendEvent(c.resultPane->viewport(), &event);
    if (!QTest::qWaitFor([&] { return shown; }))
        qWarning("the pane's menu did not open");
    return entries;
}

void HistoryTest::paneMenuOffersBackAndForward()
{
    QFETCH(QString, steps);
    QFETCH(bool, back);
    QFETCH(bool, forward);
    QFETCH(bool, backAfter);
    QFETCH(bool, forwardAfter);
    if (!turkish_)
        QSKIP("no locale tr_TR.UTF-8 here, so the menu's words are not Turkish");
    const MainControls c(*form_);
    RunSteps(c, steps);
    const QString geri = QStringLiteral("Geri");
    const QString ileri = QString::fromUtf8("İleri");
    QCOMPARE(OpenMenu(), (QMap<QString, bool>{{geri, back}, {ileri, forward}}));
    if (!back)
        return;
    // Geri goes back as the key does.
    const Page before = PageOf(c);
    OpenMenu(geri);
    QVERIFY(PageOf(c) != before);
    QCOMPARE(OpenMenu(), (QMap<QString, bool>{{geri, backAfter}, {ileri, forwardAfter}}));
    if (!forwardAfter)
        return;
    OpenMenu(ileri);
    QCOMPARE(PageOf(c), before);
}

void HistoryTest::keyListNamesTheKeys()
{
    if (!turkish_)
        QSKIP("no locale tr_TR.UTF-8 here, so the key list's words are not Turkish");
    QStringList keys;
    for (const auto& entry : KeyHelpEntries())
        keys << entry.first;
    QVERIFY2(keys.contains(QString::fromUtf8("Alt+Sol, Alt+Sağ")), qPrintable(keys.join(u'|')));
}

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
