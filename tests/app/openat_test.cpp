// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening the main window where the command line asks: a verse read in its
// sura, selected and scrolled into view; a word, a topic or a search run
// through the window's own controls; a request that cannot be opened refused
// with a message.

#include <QScrollBar>
#include <QtTest>

#include "app/openat.h"
#include "app/startup/applicationsetup.h"
#include "fixture.h"
#include "openrecorder.h"
#include "platform/textcodec.h"

using namespace velmira;
using namespace velmira::test;

namespace {

// Drives OpenAt with a StartKind and a text, against a TForm1 built over a data folder that each
// test writes for itself, and checks both the OpenResult and the window's controls as MainControls
// reaches them. The result carries an error text, empty on success, and a zero-based pane line, -1
// when a request was refused or its sura file is missing. OpenAt does not need a visible window;
// the one test of the visible outcome shows the form first and only then hands the line to
// SelectResultLine. Slots ending in _data fill the rows that the slot of the same name fetches.
constexpr int kVerses = 286;

// Sura 2 long enough that verse 255 lies far below the pane's first screen.
void LongSura(DataFolder& data)
{
    // One verse a line, counted from 1, so verse n is pane line n - 1. The tail passes through Cp
    // because it holds letters beyond ASCII; the head is plain ASCII and needs no conversion.
    std::string sura;
    for (int verse = 1; verse <= kVerses; ++verse)
        sura += "ayet " + std::to_string(verse) + Cp(" metni, pane satırı doldursun diye biraz uzun\r\n");
    data.Write("sureler/2.txt", sura);
}

} // namespace

class OpenAtTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void verseIsReadSelectedAndShown_data();
    void verseIsReadSelectedAndShown();
    void suraAloneOpensAtItsFirstVerse_data();
    void suraAloneOpensAtItsFirstVerse();
    void verseReadsItsSuraOnce_data();
    void verseReadsItsSuraOnce();
    void treeNodeIsPickedAndListed_data();
    void treeNodeIsPickedAndListed();
    void searchRunsFromTheSearchBox();
    void refused_data();
    void refused();
};

void OpenAtTest::initTestCase()
{
    SetUpApplication(*qApp);
}

void OpenAtTest::verseIsReadSelectedAndShown_data()
{
    QTest::addColumn<QString>("reference");
    QTest::newRow("slash") << "2/255";
    QTest::newRow("colon") << "2:255";
    QTest::newRow("name and verse") << "Bakara 255";
    QTest::newRow("name in any case") << "bakara 255";
}

void OpenAtTest::suraAloneOpensAtItsFirstVerse_data()
{
    QTest::addColumn<QString>("reference");
    QTest::newRow("by number") << "2";
    QTest::newRow("by name") << "Bakara";
    QTest::newRow("by name in any case, blanks around") << " bakara ";
}

void OpenAtTest::suraAloneOpensAtItsFirstVerse()
{
    QFETCH(QString, reference);
    // Built before the form, the folder is also destroyed after it, so the form has its files for
    // as long as it lives.
    DataFolder data{WindowData()};
    LongSura(data);
    TForm1 form;
    const MainControls c(form);
    const OpenResult opened = OpenAt(form, {StartKind::Verse, reference.toStdString()});
    QCOMPARE(QString::fromStdString(opened.error), QString());
    QCOMPARE(opened.line, 0);
    // Rows count from 0, so sura 2 is row 1.
    QCOMPARE(c.suraList->currentRow(), 1);
    QCOMPARE(c.header->text(), QStringLiteral("BAKARA SURESİ"));
}

void OpenAtTest::verseIsReadSelectedAndShown()
{
    QFETCH(QString, reference);
    DataFolder data{WindowData()};
    LongSura(data);
    TForm1 form;
    const MainControls c(form);
    const OpenResult opened = OpenAt(form, {StartKind::Verse, reference.toStdString()});
    QCOMPARE(QString::fromStdString(opened.error), QString());
    // 255 - 1: the pane holds one line a verse and counts from 0.
    QCOMPARE(opened.line, 254);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Selecting waits for the exposed window, since the checks below measure against the
    // viewport's real height and ask for the keyboard focus.
    form.SelectResultLine(opened.line);

    // The sura as a click in the list reads it.
    QCOMPARE(c.suraList->currentRow(), 1);
    QCOMPARE(c.header->text(), QStringLiteral("BAKARA SURESİ"));
    QCOMPARE(int(c.resultPane->Lines().size()), kVerses);
    // The verse's whole line selected, on screen, with the keyboard focus.
    const QString selected = c.resultPane->selectedText();
    // The whole line, with its line end, as a triple click selects it.
    QCOMPARE(selected, FromData(c.resultPane->Lines()[254].text) + QLatin1Char('\n'));
    QVERIFY(selected.startsWith(QStringLiteral("ayet 255 ")));
    QVERIFY(c.resultPane->verticalScrollBar()->value() > 0);
    const QRect caret = c.resultPane->CharacterRect(c.resultPane->SelectionRange().first);
    QVERIFY2(c.resultPane->viewport()->rect().contains(caret.center()), "the verse is not scrolled into view");
    // The verse stands whole in the pane's upper third.
    const auto [first, end] = c.resultPane->SelectionRange();
    const QRect top = c.resultPane->CharacterRect(first);
    // The range ends after the line end, so end - 1 is the newline and end - 2 the verse's last
    // letter.
    const QRect bottom = c.resultPane->CharacterRect(end - 2);
    // The verse may wrap over several rows, hence its first and last characters are both measured.
    // A viewport 200 high gives 200 / 3 + 1 = 67 as the lowest bottom edge; the 1 makes up for the
    // integer division.
    QVERIFY2(top.top() >= 0 && bottom.bottom() <= c.resultPane->viewport()->height() / 3 + 1,
             qPrintable(QString("the verse stands at %1 to %2 of %3")
                            .arg(top.top())
                            .arg(bottom.bottom())
                            .arg(c.resultPane->viewport()->height())));
    QCOMPARE(QApplication::focusWidget(), c.resultPane);
}

void OpenAtTest::verseReadsItsSuraOnce_data()
{
    QTest::addColumn<bool>("fileMissing");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("the sura file read once") << false << QStringList();
    QTest::newRow("a missing sura file tried once, one error box")
        << true << QStringList{QStringLiteral("File not found.")};
}

void OpenAtTest::verseReadsItsSuraOnce()
{
    QFETCH(bool, fileMissing);
    QFETCH(QStringList, boxes);
    DataFolder data{WindowData()};
    LongSura(data);
    if (fileMissing)
        data.Remove("sureler/2.txt");
    TForm1 form;
    // Stands ready before OpenAt runs, since the missing file raises a box while the call is still
    // under way.
    BoxCloser closer;
    // Cleared after the form is built, so files opened by its constructor do not count.
    ClearOpenedPaths();
    const OpenResult opened = OpenAt(form, {StartKind::Verse, "2/5"});
    int opens = 0;
    // Paths are matched by their end, whatever folder comes before. A failed try counts too: the
    // row with the missing file also expects one open.
    for (const std::string& path : OpenedPaths())
        opens += path.ends_with("sureler/2.txt") ? 1 : 0;
    QCOMPARE(opens, 1);
    QCOMPARE(closer.Texts(), boxes);
    QCOMPARE(QString::fromStdString(opened.error), QString());
    QCOMPARE(opened.line, fileMissing ? -1 : 4);
}

void OpenAtTest::treeNodeIsPickedAndListed_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("node");
    QTest::newRow("word") << int(StartKind::Word) << "rahmet"
                          << "rahmet";
    QTest::newRow("word in capitals") << int(StartKind::Word) << "RAHMET"
                                      << "rahmet";
    QTest::newRow("topic") << int(StartKind::Topic) << "Namaz"
                           << "Namaz";
    // Both spellings begin with the same dotted capital; the letters after it differ in case and
    // still have to match.
    QTest::newRow("topic with a dotted capital") << int(StartKind::Topic) << "İBADETLER"
                                                 << "İbadetler";
}

void OpenAtTest::treeNodeIsPickedAndListed()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, node);
    DataFolder data{WindowData()};
    const bool topic = StartKind(kind) == StartKind::Topic;
    // What a person's click on the node lists, to compare with.
    std::vector<ResultLine> clicked;
    QString clickedHeader;
    {
        // The form used for comparison lives in a block of its own: its lines and header are
        // copied out, and it is gone before the form under test is built.
        TForm1 form;
        const MainControls c(form);
        (topic ? c.konular : c.kelimeler)->Click();
        OutlineView* tree = topic ? c.topicTree : c.wordTree;
        tree->setCurrentItem(tree->FindNode(node));
        // Making an item current is not a click, so the test emits the signal itself.
        emit tree->Clicked();
        clicked = c.resultPane->Lines();
        clickedHeader = c.header->text();
    }
    TForm1 form;
    const MainControls c(form);
    const OpenResult opened = OpenAt(form, {StartKind(kind), text.toStdString()});
    QCOMPARE(QString::fromStdString(opened.error), QString());
    OutlineView* tree = topic ? c.topicTree : c.wordTree;
    // The form is never shown, so isVisible() would be false here; isVisibleTo asks whether the
    // tree would show once the form does.
    QVERIFY(tree->isVisibleTo(&form));
    QCOMPARE((topic ? c.konular : c.kelimeler)->Durum(), drAsagida);
    QVERIFY(tree->currentItem());
    QCOMPARE(tree->currentItem()->text(0), node);
    QCOMPARE(c.resultPane->Lines(), clicked);
    QCOMPARE(c.header->text(), clickedHeader);
}

void OpenAtTest::searchRunsFromTheSearchBox()
{
    DataFolder data{WindowData()};
    TForm1 form;
    const MainControls c(form);
    const OpenResult opened = OpenAt(form, {StartKind::Search, "rahmet"});
    QCOMPARE(QString::fromStdString(opened.error), QString());
    QCOMPARE(c.searchBox->text(), QStringLiteral("rahmet"));
    QVERIFY(!c.resultPane->Lines().empty());
    QVERIFY(c.header->text().contains(QStringLiteral("rahmet"), Qt::CaseInsensitive));
}

void OpenAtTest::refused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    // LongSura writes 286 verses, so 287 is the first number past the end.
    QTest::newRow("verse beyond the sura") << int(StartKind::Verse) << "2/287"
                                           << "sura 2 has 286 verses, not 287";
    QTest::newRow("unknown sura name") << int(StartKind::Verse) << "Yok 5"
                                       << "no sura is named 'Yok'";
    QTest::newRow("unknown sura name alone") << int(StartKind::Verse) << "Yok"
                                             << "no sura is named 'Yok'";
    // A number alone is read as a sura, not as a verse of one, so 255 falls outside 1 to 114.
    QTest::newRow("sura number beyond the names alone") << int(StartKind::Verse) << "255"
                                                        << "there is no sura 255; the suras are numbered 1 to 114";
    QTest::newRow("word not in the tree") << int(StartKind::Word) << "yokboyle"
                                          << "no word 'yokboyle' in the word tree";
    QTest::newRow("topic not in the tree") << int(StartKind::Topic) << "Oruç"
                                           << "no topic 'Oruç' in the topic tree";
    QTest::newRow("search too short") << int(StartKind::Search) << "ra"
                                      << "'ra' is too short to search for: 3 letters or more";
    QTest::newRow("letters outside the data's") << int(StartKind::Search) << "rahmet✓"
                                                << "'rahmet✓' has letters the data does not know";
}

void OpenAtTest::refused()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, error);
    DataFolder data{WindowData()};
    LongSura(data);
    TForm1 form;
    const OpenResult opened = OpenAt(form, {StartKind(kind), text.toStdString()});
    QCOMPARE(QString::fromStdString(opened.error), error);
    QCOMPARE(opened.line, -1);
}

QTEST_MAIN(OpenAtTest)
#include "openat_test.moc"
