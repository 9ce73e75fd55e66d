// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Following a result to its verse: the verse opened in its sura as the sura
// list reads it, selected whole in the pane's upper third with the focus, and
// told to a screen reader; a verse the sura lacks refused with a message that
// leaves the page as it was.

#include <QClipboard>
#include <QMenu>
#include <QScrollBar>
#include <QtTest>
#include <clocale>
#include <cstdlib>

#include "app/accessibility/announcer.h"
#include "app/controls/keyhelp.h"
#include "app/startup/applicationsetup.h"
#include "core/language.h"
#include "fixture.h"
#include "placecases.h"
#include "platform/textcodec.h"

using namespace velmira;
using namespace velmira::test;

namespace {

// Opens verses by each route the windows offer (a direct call, a result line, the search box, a
// dictionary reference, the context menu) and checks that they all end in the same state. The
// tests write a data folder first, as the forms read from it, then build and activate the form,
// act on it and compare. A page is compared with the one a second form shows after plainly reading
// the sura, while selection, scroll position and focus are checked separately. Refusals are
// checked the other way round: the page taken before must equal the page after.
constexpr int kVerses = 286;

// The window data with sura 2 long enough that verse 255 lies far below the
// pane's first screen.
ReaderFiles ContextData()
{
    // Starts from the common window files and replaces or adds only what these tests need, so
    // suras other than 2 keep their short texts.
    ReaderFiles files = WindowData();
    std::string sura;
    for (int verse = 1; verse <= kVerses; ++verse)
        sura += "ayet " + std::to_string(verse) + Cp(" metni, pane satırı doldursun diye biraz uzun\r\n");
    files["sureler/2.txt"] = sura;
    // Word and topic results that reach deep into sura 2; a verse that the
    // search finds there; a dictionary entry that refers to two places.
    files["indexler/kelimeindex.txt"] = "rahmet|1/2|2/254-255\r\nHarfler|2/4\r\n";
    files["indexler/konuindex.txt"] = "1|Namaz|2/200\r\n";
    // Nine characters are the word, the number and the blank after it. Verse 105 then begins
    // "Kürsü metni" and is the one verse of sura 2 that holds the word.
    files["sureler/2.txt"].replace(files["sureler/2.txt"].find("ayet 105 "), 9, Cp("Kürsü "));
    // The first entry has a single verse and a range to point at; the second has no reference.
    files["indexler/Sozluk.txt"] = Cp("Ahiret: öbür dünya (bkz. 2/255, 1/2-3)\r\nAyet: Kuran'ın bir cümlesi\r\n");
    return files;
}

// The messages' language for one test, as the reader takes it from the
// environment; back to C at the end.
class MessageLanguage {
public:
    // Returns false when the locale is not installed, which the tests turn into a skip. LANGUAGE
    // is removed first because gettext prefers it to the locale and it would override the one
    // asked for here.
    static bool Use(const char* locale)
    {
        ::unsetenv("LANGUAGE");
        // Goes before setlocale, so that the locale named by the test is the one that stays in
        // force.
        SetUpMessageLanguage();
        return std::setlocale(LC_MESSAGES, locale) != nullptr;
    }
    // A destructor, so the language is also put back when a failed check or a skip returns from
    // the test early. LANGUAGE stays unset.
    ~MessageLanguage() { std::setlocale(LC_MESSAGES, "C"); }
};

// What the window shows around the pane, to compare a page with another.
struct Page {
    // The value Qt gives for a list with no current row.
    int suraRow = -1;
    QString header;
    QString count;
    bool plate = false;
    // Holds each line's verse reference as well as its text, so two pages that read alike but lead
    // to different verses are unequal.
    std::vector<ResultLine> lines;
    // Compares member by member. Selection, scroll position and focus are no part of a page, so a
    // sura opened at a verse equals the same sura merely read.
    bool operator==(const Page&) const = default;
};

// The values stand in the order of the members of Page; a member added there needs its value at
// the same place here.
Page PageOf(const MainControls& c)
{
    return {c.suraList->currentRow(), c.header->text(), c.count->text(), c.plate->Visible(), c.resultPane->Lines()};
}

// The page the sura list's own read of the sura leaves.
Page SuraCommandPage(int sura)
{
    // A form of its own, so the form under test is not touched. The caller's data folder must
    // already exist, because the sura is read from it.
    TForm1 form;
    const MainControls c(form);
    form.ReadSura(sura);
    return PageOf(c);
}

QString LastAnnouncement(const TForm1& form)
{
    // Finds the announcer by its object name and uses it without a check, so the form must have a
    // child of that name.
    return form.findChild<Announcer*>(QStringLiteral("announcer"))->Text();
}

// The selection is the verse's whole line, on screen in the pane's upper
// third, and the pane has the focus.
void VerifyVerseShown(const MainControls& c, int verse)
{
    // A failed check in here returns from this function only; the calling test runs on, but its
    // row is already recorded as failed.
    ResultView* pane = c.resultPane;
    const int line = verse - 1;
    // The line break belongs to the selection, for the last verse too, so the range ends one past
    // it.
    QCOMPARE(pane->selectedText(), FromData(pane->Lines()[static_cast<std::size_t>(line)].text) + QLatin1Char('\n'));
    QCOMPARE(pane->Lines()[static_cast<std::size_t>(line)].verse.verse, verse);
    const auto [first, end] = pane->SelectionRange();
    const QRect top = pane->CharacterRect(first);
    // Steps back over the line break to the last visible character. A verse of 40 characters
    // starting at 100 has the range 100 to 141: the break is at 140 and the last character at 139,
    // which is end - 2.
    const QRect bottom = pane->CharacterRect(end - 2);
    // Near the end the pane scrolls as far as it can and the verse stands lower.
    const bool atEnd = pane->verticalScrollBar()->value() == pane->verticalScrollBar()->maximum();
    // The extra pixel makes up for the integer division: a pane 400 high gives 133 + 1 = 134.
    const int lowest = atEnd ? pane->viewport()->height() : pane->viewport()->height() / 3 + 1;
    // The top comes from the first character and the bottom from the last, so a verse wrapped over
    // several rows must fit as a whole.
    QVERIFY2(top.top() >= 0 && bottom.bottom() <= lowest,
             qPrintable(QStringLiteral("the verse stands at %1 to %2 of %3")
                            .arg(top.top())
                            .arg(bottom.bottom())
                            .arg(pane->viewport()->height())));
    QCOMPARE(QApplication::focusWidget(), pane);
}

// Passed through the data columns as int, because the enum is not registered as a metatype; -1
// there stands for the sura reader, which has no value here.
enum class Result { Word, Topic, Search };
enum class How { Return, Enter, DoubleClick };

// Lists the result as a person asks for it.
void List(TForm1& form, Result result)
{
    switch (result) {
    // Gives six lines: 1/2, 2/254 and 2/255, each as its text followed by its reference. The line
    // numbers in the data rows count on this.
    case Result::Word:
        QCOMPARE(form.LookUpWord(QStringLiteral("rahmet")), NodeLookup::Listed);
        return;
    case Result::Topic:
        QCOMPARE(form.LookUpTopic(QStringLiteral("Namaz")), NodeLookup::Listed);
        return;
    case Result::Search:
        // Typed in small letters while the verse has a capital, so the search has to ignore case
        // to list verse 105.
        form.Search(QStringLiteral("kürsü"));
        return;
    }
}

// A point well inside the character at offset, the line scrolled into view.
QPoint PointAt(ResultView* pane, int offset)
{
    // Scrolling comes first, because the rectangle is measured against what is on screen. The
    // point is good only until the pane scrolls again.
    pane->EnsureVisible(offset);
    return pane->CharacterRect(offset).center();
}

// Return or Enter with the caret on the line, or a double-click on it.
void Follow(ResultView* pane, int line, How how)
{
    // Two characters in, so that the position belongs to this line beyond doubt and not to the
    // break before it.
    const int inside = pane->Content().LineStart(line) + 2;
    switch (how) {
    case How::Return:
        pane->setFocus();
        // Equal ends set a caret without a selection.
        pane->SetSelection(inside, inside);
        QTest::keyClick(pane, Qt::Key_Return);
        return;
    case How::Enter:
        pane->setFocus();
        pane->SetSelection(inside, inside);
        // Qt has separate codes for the main Return key and the keypad's Enter, so a handler that
        // knows only one of them fails one of the two cases.
        QTest::keyClick(pane, Qt::Key_Enter, Qt::KeypadModifier);
        return;
    case How::DoubleClick:
        // Sent to the viewport, since a scroll area gets its mouse events there and the point is
        // in its coordinates.
        QTest::mouseDClick(pane->viewport(), Qt::LeftButton, {}, PointAt(pane, inside));
        return;
    }
}

// Shown and active, as the keys need it.
bool ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    // Activation is a request that the window system answers later. Until then
    // QApplication::focusWidget() is null and the focus checks would fail.
    return QTest::qWaitForWindowActive(&window);
}

Qt::CursorShape PointerOver(ResultView* pane, int offset)
{
    // Straight to the pane: which of two overlapping windows the platform
    // finds under a moved pointer is not what this checks.
    const QPoint point = PointAt(pane, offset);
    // The global position is worked out after PointAt has scrolled, so both positions name the
    // same spot.
    QMouseEvent move(QEvent::MouseMove, point, pane->viewport()->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent returns once the event is handled, so the cursor read next is already the new one.
    QApplication::sendEvent(pane->viewport(), &move);
    return pane->viewport()->cursor().shape();
}

} // namespace

class VerseContextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }
    void openVerseShowsItInItsSura_data();
    void openVerseShowsItInItsSura();
    void openVerseIsTold_data();
    void openVerseIsTold();
    void openVerseRefusesAVerseTheSuraLacks_data();
    void openVerseRefusesAVerseTheSuraLacks();
    void resultLineOpensItsVerse_data();
    void resultLineOpensItsVerse();
    void suraReaderKeepsReturnAndDoubleClick_data();
    void suraReaderKeepsReturnAndDoubleClick();
    void singleClickOnlySelects();
    void pointerShowsAHandOverReferences_data();
    void pointerShowsAHandOverReferences();
    void searchBoxGoesToTypedVerse_data();
    void searchBoxGoesToTypedVerse();
    void searchBoxKeepsWordsAndRefusesLeaveThePage_data();
    void searchBoxKeepsWordsAndRefusesLeaveThePage();
    void searchBoxRefusesInTheUsersLanguage_data();
    void searchBoxRefusesInTheUsersLanguage();
    void controlGPutsTheFocusInTheSearchBox();
    void dictionaryReferenceOpensInTheMainWindow_data();
    void dictionaryReferenceOpensInTheMainWindow();
    void copyWithSources_data();
    void copyWithSources();
    void menuAndKeyListOfferTheCommands();
    void dictionaryMenuOpensTheReferenceAtTheCaret();
};

void VerseContextTest::openVerseShowsItInItsSura_data()
{
    QTest::addColumn<int>("sura");
    QTest::addColumn<int>("verse");
    QTest::addColumn<bool>("fromTree");
    QTest::newRow("far down the sura") << 2 << 255 << false;
    QTest::newRow("the first verse") << 2 << 1 << false;
    // No text follows this verse, so the pane may stop at the end of its scroll range;
    // VerifyVerseShown then allows the full height.
    QTest::newRow("the last verse") << 2 << kVerses << false;
    QTest::newRow("another sura") << 1 << 2 << false;
    QTest::newRow("from the word tree, back to the sura list") << 2 << 100 << true;
}

void VerseContextTest::openVerseShowsItInItsSura()
{
    QFETCH(int, sura);
    QFETCH(int, verse);
    QFETCH(bool, fromTree);
    const DataFolder data{ContextData()};
    // Taken before the form under test exists, so nothing that form does can affect it.
    const Page expected = SuraCommandPage(sura);
    TForm1 form;
    const MainControls c(form);
    QVERIFY(ShowActive(form));
    // Puts the word tree in the place of the sura list, so that opening the verse has to switch
    // back.
    if (fromTree)
        QCOMPARE(form.LookUpWord(QStringLiteral("rahmet")), NodeLookup::Listed);
    QVERIFY(form.OpenVerse(sura, verse));
    // Equal to the plain read in row, header, count, plate and lines; only the place in the pane
    // may differ, and that is checked last.
    QCOMPARE(PageOf(c), expected);
    QVERIFY(c.suraList->isVisible());
    QVERIFY(!c.wordTree->isVisible());
    if (fromTree)
        QCOMPARE(c.sureler->Durum(), drAsagida); // pressed as a person presses it
    VerifyVerseShown(c, verse);
}

void VerseContextTest::openVerseIsTold_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("words");
    // The windows speak Turkish whatever the locale.
    QTest::newRow("C locale") << QByteArray("C") << QStringLiteral("BAKARA SURESİ, 286 ayet; 255. ayet");
    // The same words as in the C row: a text that followed the locale would fail one of the two.
    QTest::newRow("Turkish") << QByteArray("tr_TR.UTF-8") << QStringLiteral("BAKARA SURESİ, 286 ayet; 255. ayet");
}

void VerseContextTest::openVerseIsTold()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, words);
    // Made before the language is switched, so its destructor also covers the skip below.
    MessageLanguage language;
    if (!MessageLanguage::Use(locale.constData()))
        QSKIP("the locale tr_TR.UTF-8 is missing (scripts/setup.sh test generates it)");
    const DataFolder data{ContextData()};
    TForm1 form;
    QVERIFY(ShowActive(form));
    QVERIFY(form.OpenVerse(2, 255));
    QCOMPARE(LastAnnouncement(form), words);
}

void VerseContextTest::openVerseRefusesAVerseTheSuraLacks_data()
{
    QTest::addColumn<int>("sura");
    QTest::addColumn<int>("verse");
    QTest::addColumn<bool>("fileMissing");
    QTest::addColumn<QStringList>("boxes");
    // The nearest number that must fail, 287 against 286 verses; the row for the last verse above
    // covers the other side of the limit.
    QTest::newRow("one beyond the last") << 2 << kVerses + 1 << false
                                         << QStringList{
                                                QStringLiteral("2. surede 286 ayet var, bu yüzden 287. ayet yok")};
    QTest::newRow("far beyond") << 1 << 99999 << false
                                << QStringList{QStringLiteral("1. surede 3 ayet var, bu yüzden 99999. ayet yok")};
    QTest::newRow("a sura without verses")
        << 3 << 1 << false << QStringList{QStringLiteral("3. surede 0 ayet var, bu yüzden 1. ayet yok")};
    // Here the count of verses is never known, so the box carries the message of the failed read
    // instead of the one about verses.
    QTest::newRow("a missing sura file: the read's own error")
        << 5 << 1 << true << QStringList{QStringLiteral("File not found.")};
}

void VerseContextTest::openVerseRefusesAVerseTheSuraLacks()
{
    QFETCH(int, sura);
    QFETCH(int, verse);
    QFETCH(bool, fileMissing);
    QFETCH(QStringList, boxes);
    const DataFolder data{ContextData()};
    // Removed before the form is built, so the sura cannot have been read earlier.
    if (fileMissing)
        data.Remove("sureler/" + std::to_string(sura) + ".txt");
    TForm1 form;
    const MainControls c(form);
    QVERIFY(ShowActive(form));
    // Begins from a result list with the word tree in view, so a refusal that had already switched
    // or cleared anything would show.
    QCOMPARE(form.LookUpWord(QStringLiteral("rahmet")), NodeLookup::Listed);
    const Page before = PageOf(c);
    // A refusal must leave the last announcement alone too, or a screen reader would be told of a
    // verse that was not opened.
    const QString told = LastAnnouncement(form);
    {
        // In place before the call that raises the box, and confined to this block so that it
        // covers that call alone.
        BoxCloser closer;
        QVERIFY(!form.OpenVerse(sura, verse));
        QCOMPARE(closer.Texts(), boxes);
    }
    QCOMPARE(PageOf(c), before);
    QVERIFY(c.wordTree->isVisible());
    QCOMPARE(LastAnnouncement(form), told);
}

void VerseContextTest::resultLineOpensItsVerse_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("sura");
    QTest::addColumn<int>("verse");
    const std::vector<std::tuple<const char*, How>> hows = {
        {"Return", How::Return}, {"Enter", How::Enter}, {"double-click", How::DoubleClick}};
    // Seven places by three ways of following make 21 rows, each named after its way.
    for (const auto& [name, how] : hows) {
        const QByteArray by = QByteArray(" by ") + name;
        QTest::newRow("word, verse line" + by) << int(Result::Word) << 2 << int(how) << 2 << 254;
        QTest::newRow("word, reference line of a range" + by) << int(Result::Word) << 5 << int(how) << 2 << 255;
        QTest::newRow("word, another sura" + by) << int(Result::Word) << 1 << int(how) << 1 << 2;
        QTest::newRow("topic, verse line" + by) << int(Result::Topic) << 0 << int(how) << 2 << 200;
        QTest::newRow("topic, reference line" + by) << int(Result::Topic) << 1 << int(how) << 2 << 200;
        QTest::newRow("search, verse line" + by) << int(Result::Search) << 0 << int(how) << 2 << 105;
        QTest::newRow("search, reference line" + by) << int(Result::Search) << 1 << int(how) << 2 << 105;
    }
}

void VerseContextTest::resultLineOpensItsVerse()
{
    QFETCH(int, result);
    QFETCH(int, line);
    QFETCH(int, how);
    QFETCH(int, sura);
    QFETCH(int, verse);
    const DataFolder data{ContextData()};
    const Page expected = SuraCommandPage(sura);
    TForm1 form;
    const MainControls c(form);
    QVERIFY(ShowActive(form));
    // A sura read before the result: its lines are not followed, the result's are.
    QVERIFY(form.ReadSura(1));
    List(form, Result(result));
    // Checked first, as the start of a line that does not exist would mean nothing to Follow.
    QVERIFY(c.resultPane->LineCount() > line);
    Follow(c.resultPane, line, How(how));
    QCOMPARE(PageOf(c), expected);
    QVERIFY(c.suraList->isVisible());
    VerifyVerseShown(c, verse);
    // The number of lines serves as the number of verses. For 2/254 the text comes to "BAKARA
    // SURESİ, 286 ayet; 254. ayet".
    QCOMPARE(LastAnnouncement(form), QStringLiteral("%1, %2 ayet; %3. ayet")
                                         .arg(expected.header, QString::number(expected.lines.size()))
                                         .arg(verse));
}

void VerseContextTest::suraReaderKeepsReturnAndDoubleClick_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("Return") << int(How::Return);
    QTest::newRow("Enter") << int(How::Enter);
    QTest::newRow("double-click selects a word") << int(How::DoubleClick);
}

void VerseContextTest::suraReaderKeepsReturnAndDoubleClick()
{
    QFETCH(int, how);
    const DataFolder data{ContextData()};
    TForm1 form;
    const MainControls c(form);
    QVERIFY(ShowActive(form));
    QVERIFY(form.ReadSura(2));
    // Kept for the two keys only: the double-click scrolls its line into view itself, through
    // PointAt.
    const int scroll = c.resultPane->verticalScrollBar()->value();
    Follow(c.resultPane, 3, How(how));
    // Says only that no other sura came up, as verse 4 is in the sura already shown. The selection
    // checks below tell whether the verse was opened, since opening selects the whole line.
    QCOMPARE(c.header->text(), QStringLiteral("BAKARA SURESİ"));
    // The same position Follow works out, so the caret must still be where it was put.
    const int inside = c.resultPane->Content().LineStart(3) + 2;
    if (How(how) == How::DoubleClick) {
        QCOMPARE(c.resultPane->selectedText(), QStringLiteral("ayet"));
    } else {
        QCOMPARE(c.resultPane->SelectionRange(), std::make_pair(inside, inside));
        QCOMPARE(c.resultPane->verticalScrollBar()->value(), scroll);
    }
}

void VerseContextTest::singleClickOnlySelects()
{
    const DataFolder data{ContextData()};
    TForm1 form;
    const MainControls c(form);
    QVERIFY(ShowActive(form));
    List(form, Result::Search);
    const Page before = PageOf(c);
    const int inside = c.resultPane->Content().LineStart(1) + 3;
    QTest::mouseClick(c.resultPane->viewport(), Qt::LeftButton, {}, PointAt(c.resultPane, inside));
    QCOMPARE(PageOf(c), before);
    // The caret moved to the character clicked, so the click did arrive and the unchanged page is
    // not due to a missed one.
    QCOMPARE(c.resultPane->CursorPosition(), inside);
}

void VerseContextTest::pointerShowsAHandOverReferences_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("shape");
    QTest::newRow("a search's reference line") << int(Result::Search) << 1 << int(Qt::PointingHandCursor);
    QTest::newRow("a word's reference line") << int(Result::Word) << 3 << int(Qt::PointingHandCursor);
    QTest::newRow("a verse line is text") << int(Result::Word) << 2 << int(Qt::IBeamCursor);
    QTest::newRow("the sura reader's lines are text") << -1 << 1 << int(Qt::IBeamCursor);
}

void VerseContextTest::pointerShowsAHandOverReferences()
{
    QFETCH(int, result);
    QFETCH(int, line);
    QFETCH(int, shape);
    const DataFolder data{ContextData()};
    TForm1 form;
    const MainControls c(form);
    QVERIFY(ShowActive(form));
    if (result < 0)
        QVERIFY(form.ReadSura(2));
    else
        List(form, Result(result));
    // From text onto the line, so that a shape left over cannot pass.
    QCOMPARE(PointerOver(c.resultPane, c.resultPane->Content().LineStart(line == 1 ? 0 : 2) + 1),
             result >= 0 && line != 1 && line != 3 ? Qt::IBeamCursor : c.resultPane->viewport()->cursor().shape());
    // Both ends of the comparison are cast to int because the data column holds the shape as one.
    QCOMPARE(int(PointerOver(c.resultPane, c.resultPane->Content().LineStart(line) + 2)), shape);
}

void VerseContextTest::searchBoxGoesToTypedVerse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sura");
    QTest::addColumn<int>("verse");
    QTest::addColumn<QString>("message");
    // The query tool's table: the same verse or the same refusal.
    for (const PlaceCase& row : PlaceCases()) {
        // A sura of 0 marks a row that must be refused, and its message is then the text of the
        // box.
        QTest::newRow(row.name) << QString::fromStdString(row.text) << row.sura << row.verse
                                << QString::fromStdString(row.turkish);
    }
    // A sura's number alone opens its first verse.
    QTest::newRow("SuraNumberAlone") << "2" << 2 << 1 << QString();
    // Blanks around the number are ignored: this opens 1/1.
    QTest::newRow("SuraNumberAloneWithBlanks") << " 1 " << 1 << 1 << QString();
    // One above the highest sura number, 114. The zeros are the mark of a refusal, not a place.
    QTest::newRow("SuraNumberBeyond") << "115" << 0 << 0
                                      << "115 numaralı bir sure yok; sure numaraları 1 ile 114 arasındadır";
}

void VerseContextTest::searchBoxGoesToTypedVerse()
{
    QFETCH(QString, text);
    QFETCH(int, sura);
    QFETCH(int, verse);
    QFETCH(QString, message);
    // In this data sura 2 has 7 verses instead of 286, which the refusal messages name.
    const DataFolder data{CommandData()};
    TForm1 form;
    const MainControls c(form);
    QVERIFY(ShowActive(form));
    const Page before = PageOf(c);
    c.searchBox->setFocus();
    c.searchBox->setText(text);
    // Declared outside the block because the closer that gathers the texts ends with it.
    QStringList boxes;
    {
        BoxCloser closer;
        QTest::keyClick(c.searchBox, Qt::Key_Return);
        boxes = closer.Texts();
    }
    // Refused: one box, the page as it was, and the typed text still there to be corrected.
    if (sura == 0) {
        QCOMPARE(boxes, QStringList{message});
        QCOMPARE(PageOf(c), before);
        QCOMPARE(c.searchBox->text(), text);
        // Retried, because the focus may come back only after the box has closed and events have
        // run. The form's own focusWidget() is asked, which does not need the window to be active.
        QTRY_COMPARE(form.focusWidget(), c.searchBox);
        return;
    }
    QCOMPARE(boxes, QStringList());
    QCOMPARE(PageOf(c), SuraCommandPage(sura));
    VerifyVerseShown(c, verse);
}

void VerseContextTest::searchBoxKeepsWordsAndRefusesLeaveThePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("boxes");
    // Names that are words of the text stay searches.
    QTest::newRow("a name alone is a search") << "Bakara" << QString() << QStringList{"Aradığınız kelime bulunamadı!"};
    // This one is found, so the header names the word and no box appears; the name above leaves
    // the header empty.
    QTest::newRow("a word of the text") << "rahmet"
                                        << "rahmet KELİMESİNİN GEÇTİĞİ AYETLER" << QStringList();
}

void VerseContextTest::searchBoxKeepsWordsAndRefusesLeaveThePage()
{
    QFETCH(QString, text);
    QFETCH(QString, header);
    QFETCH(QStringList, boxes);
    const DataFolder data{CommandData()};
    TForm1 form;
    const MainControls c(form);
    QVERIFY(ShowActive(form));
    BoxCloser closer;
    form.Search(text);
    QCOMPARE(closer.Texts(), boxes);
    QCOMPARE(c.header->text(), header);
}

void VerseContextTest::searchBoxRefusesInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("box");
    // The reference is well formed but sura 2 has only 7 verses in this data, so the message gives
    // that count.
    QTest::newRow("a verse the sura lacks") << "2/300"
                                            << "2. surede 7 ayet var, bu yüzden 300. ayet yok";
    // A name followed by a number is taken as a place, so an unknown name is refused here, while a
    // name alone is searched for.
    QTest::newRow("a name no sura has") << "Yok 5"
                                        << "'Yok' adında bir sure yok";
}

void VerseContextTest::searchBoxRefusesInTheUsersLanguage()
{
    QFETCH(QString, text);
    QFETCH(QString, box);
    MessageLanguage language;
    if (!MessageLanguage::Use("tr_TR.UTF-8"))
        QSKIP("the locale tr_TR.UTF-8 is missing (scripts/setup.sh test generates it)");
    const DataFolder data{CommandData()};
    TForm1 form;
    const MainControls c(form);
    QVERIFY(ShowActive(form));
    // Gives the page some content, so that a refusal which emptied it would be noticed.
    QVERIFY(form.ReadSura(1));
    const Page before = PageOf(c);
    BoxCloser closer;
    form.Search(text);
    QCOMPARE(closer.Texts(), QStringList{box});
    QCOMPARE(PageOf(c), before);
}

void VerseContextTest::controlGPutsTheFocusInTheSearchBox()
{
    const DataFolder data{ContextData()};
    TForm1 form;
    const MainControls c(form);
    QVERIFY(ShowActive(form));
    QVERIFY(form.OpenVerse(2, 255));
    // Setting the text does not move the focus, which the next line confirms is still in the pane.
    c.searchBox->setText(QStringLiteral("2/255"));
    QCOMPARE(QApplication::focusWidget(), c.resultPane);
    QTest::keyClick(c.resultPane, Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), c.searchBox);
    // All of the old text is selected. Without that, typing 1/2 would add to it and give 2/2551/2.
    QCOMPARE(c.searchBox->selectedText(), QStringLiteral("2/255"));
    // Typing replaces it: the next reference goes straight in.
    QTest::keyClicks(c.searchBox, QStringLiteral("1/2"));
    QTest::keyClick(c.searchBox, Qt::Key_Return);
    QCOMPARE(c.header->text(), QStringLiteral("FATİHA SURESİ"));
    VerifyVerseShown(c, 2);
}

void VerseContextTest::dictionaryReferenceOpensInTheMainWindow_data()
{
    QTest::addColumn<QString>("at");
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("sura");
    QTest::addColumn<int>("verse");
    for (const auto& [name, how] : std::vector<std::tuple<const char*, How>>{
             {"Return", How::Return}, {"Enter", How::Enter}, {"double-click", How::DoubleClick}}) {
        QTest::newRow(QByteArray("first reference by ") + name) << "2/255" << int(how) << 2 << 255;
        QTest::newRow(QByteArray("a range opens its first verse by ") + name) << "1/2-3" << int(how) << 1 << 2;
        // A sura of 0 marks a place in the entry that is no reference: the pointer stays a text
        // cursor and the main window must not change.
        QTest::newRow(QByteArray("the entry's word opens nothing by ") + name) << "Ahiret" << int(how) << 0 << 0;
    }
}

void VerseContextTest::dictionaryReferenceOpensInTheMainWindow()
{
    QFETCH(QString, at);
    QFETCH(int, how);
    QFETCH(int, sura);
    QFETCH(int, verse);
    const DataFolder data{ContextData()};
    TForm1 form1;
    TForm2 form2;
    // Ties the two windows together before the dictionary button is pressed, as the button has to
    // bring up this form.
    form1.SetDictionaryWindow(&form2);
    const MainControls c(form1);
    const DictionaryControls d(form2);
    QVERIFY(ShowActive(form1));
    c.sozluk->Click();
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    QVERIFY(form2.ShowLetter(QStringLiteral("A")));
    ResultView* entries = d.entriesPane;
    const int offset = int(entries->LineText(0).indexOf(at)) + 1;
    QVERIFY(offset > 0);
    QCOMPARE(PointerOver(entries, offset), sura ? Qt::PointingHandCursor : Qt::IBeamCursor);
    // Taken after the dictionary is open, so only the following of the reference lies between the
    // two pages.
    const Page before = PageOf(c);
    switch (How(how)) {
    case How::Return:
    case How::Enter:
        entries->setFocus();
        entries->SetSelection(offset, offset);
        QTest::keyClick(entries, How(how) == How::Return ? Qt::Key_Return : Qt::Key_Enter,
                        How(how) == How::Return ? Qt::NoModifier : Qt::KeypadModifier);
        break;
    case How::DoubleClick:
        QTest::mouseDClick(entries->viewport(), Qt::LeftButton, {}, PointAt(entries, offset));
        break;
    }
    if (!sura) {
        QCOMPARE(PageOf(c), before);
        return;
    }
    QCOMPARE(PageOf(c), SuraCommandPage(sura));
    // The main window becomes active some time after the request. The check of the verse has to
    // wait for it, because it asks for the focus of the active window.
    QTRY_VERIFY(form1.isActiveWindow());
    VerifyVerseShown(c, verse);
    QVERIFY(form2.isVisible()); // the dictionary stays open beside it
}

void VerseContextTest::copyWithSources_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("firstLine");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("copied");
    const QString tail = QStringLiteral(" metni, pane satırı doldursun diye biraz uzun");
    // Two lines go in and one comes out: the reference moves up behind its verse, so it is not
    // copied twice.
    QTest::newRow("a search's verse and reference line")
        << int(Result::Search) << 0 << 2 << "Kürsü" + tail + " (BAKARA/105)\n";
    QTest::newRow("a word's range: each verse its own")
        << int(Result::Word) << 2 << 4 << "-ayet 254" + tail + " (BAKARA/254)\n-ayet 255" + tail + " (BAKARA/255)\n";
    QTest::newRow("the sura reader's number gives way")
        << -1 << 1 << 2 << "ayet 2" + tail + " (BAKARA/2)\nayet 3" + tail + " (BAKARA/3)\n";
    QTest::newRow("a reference line alone stays") << int(Result::Search) << 1 << 1 << QStringLiteral("(BAKARA/105)\n");
}

void VerseContextTest::copyWithSources()
{
    QFETCH(int, result);
    QFETCH(int, firstLine);
    QFETCH(int, lines);
    QFETCH(QString, copied);
    const DataFolder data{ContextData()};
    TForm1 form;
    const MainControls c(form);
    QVERIFY(ShowActive(form));
    if (result < 0)
        QVERIFY(form.ReadSura(2));
    else
        List(form, Result(result));
    ResultView* pane = c.resultPane;
    pane->setFocus();
    const int next = firstLine + lines;
    pane->SetSelection(pane->Content().LineStart(firstLine),
                       next < pane->LineCount() ? pane->Content().LineStart(next) : pane->CharacterCount());
    // Kept now to compare with the plain copy at the end, which also shows that copying with
    // sources left the selection alone.
    const QString plain = pane->selectedText();
    // Emptied so that text left by an earlier row cannot pass for this copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(pane, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(), copied);
    // Ctrl+C copies as it always has.
    QTest::keyClick(pane, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), plain);
}

void VerseContextTest::menuAndKeyListOfferTheCommands()
{
    const DataFolder data{ContextData()};
    TForm1 form;
    const MainControls c(form);
    QVERIFY(ShowActive(form));
    List(form, Result::Search);
    // One selection serves both commands: there is something to copy, and it lies on the line of
    // verse 105, which can be opened.
    c.resultPane->SetSelection(0, 3);
    // The pane hands the menu over, so it has to be deleted here.
    std::unique_ptr<QMenu> menu(c.resultPane->CreateContextMenu());
    QMap<QString, QAction*> entries;
    for (QAction* action : menu->actions())
        entries[action->text()] = action;
    const std::vector<std::tuple<QString, QKeySequence>> wanted = {
        {QStringLiteral("Suresinde aç"), QKeySequence(Qt::Key_Return)},
        {QStringLiteral("Kaynakla kopyala"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
        {QStringLiteral("Ayete git…"), QKeySequence(Qt::CTRL | Qt::Key_G)}};
    for (const auto& [text, key] : wanted) {
        // Looked up before the map is indexed, because indexing a missing text would insert a null
        // action that the next line then uses.
        QVERIFY2(entries.contains(text), qPrintable(text));
        QCOMPARE(entries[text]->shortcut(), key);
        QVERIFY(entries[text]->isEnabled());
    }
    // Chosen from the menu, the entry opens the verse at the caret's line.
    entries[QStringLiteral("Suresinde aç")]->trigger();
    QCOMPARE(c.header->text(), QStringLiteral("BAKARA SURESİ"));
    VerifyVerseShown(c, 105);
    // Nothing to open in the sura reader, nothing to copy without a selection.
    c.resultPane->SetSelection(0, 0);
    // A menu shows the state at the time it was made, so a new one is needed. The old one is
    // deleted with its actions, and the pointers in entries must not be used after this.
    menu.reset(c.resultPane->CreateContextMenu());
    for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("Suresinde aç") || action->text() == QStringLiteral("Kaynakla kopyala"))
            QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    }
    QStringList keys;
    for (const auto& [key, what] : KeyHelpEntries())
        keys << key;
    // The key list is a separate table, so a command can be in the menu and still be missing from
    // it; these texts must match its entries exactly.
    for (const QString& key : {QStringLiteral("Enter, çift tıklama (sonuçlarda)"), QStringLiteral("Ctrl+G"),
                               QStringLiteral("Ctrl+Shift+C"), QStringLiteral("Menü tuşu, Shift+F10")})
        QVERIFY2(keys.contains(key), qPrintable(key));
}

void VerseContextTest::dictionaryMenuOpensTheReferenceAtTheCaret()
{
    const DataFolder data{ContextData()};
    TForm1 form1;
    TForm2 form2;
    form1.SetDictionaryWindow(&form2);
    const MainControls c(form1);
    const DictionaryControls d(form2);
    QVERIFY(ShowActive(form1));
    c.sozluk->Click();
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    QVERIFY(form2.ShowLetter(QStringLiteral("A")));
    ResultView* entries = d.entriesPane;
    // The entry and its key, enabled on a reference only.
    const auto openEntry = [&](std::unique_ptr<QMenu>& menu) -> QAction* {
        // The menu owns the action that is returned, so the caller keeps the menu, and an action
        // from an earlier call is gone once this runs again.
        menu.reset(entries->CreateContextMenu());
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("Suresinde aç"))
                return action;
        }
        return nullptr;
    };
    std::unique_ptr<QMenu> menu;
    entries->SetSelection(1, 1); // on the entry's word
    QAction* open = openEntry(menu);
    QVERIFY(open);
    QCOMPARE(open->shortcut(), QKeySequence(Qt::Key_Return));
    // The entry is there with its key even where nothing can be opened; it is disabled and not
    // left out.
    QVERIFY(!open->isEnabled());
    const int at = int(entries->LineText(0).indexOf(QStringLiteral("1/2-3"))) + 1;
    // Only the caret moves, within the same line, so the entry depends on the exact position and
    // not on the line as it does in the result pane.
    entries->SetSelection(at, at);
    open = openEntry(menu);
    QVERIFY(open && open->isEnabled());
    open->trigger();
    QCOMPARE(c.header->text(), QStringLiteral("FATİHA SURESİ"));
    QTRY_VERIFY(form1.isActiveWindow());
    // A range opens at its first verse, so 1/2-3 selects verse 2 alone.
    VerifyVerseShown(c, 2);
}

QTEST_MAIN(VerseContextTest)
#include "versecontext_test.moc"
