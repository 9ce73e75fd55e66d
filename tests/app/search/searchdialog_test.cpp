// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Ayrıntılı Arama: the dialog by keyboard and by its names, what it asks for,
// what it refuses, and the main window's detailed search with its marks.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QtTest>
#include <memory>

#include "app/controls/keyhelp.h"
#include "app/search/searchdialog.h"
#include "fixture.h"
#include "platform/datatext.h"
#include "platform/textcodec.h"

using namespace velmira;
using namespace velmira::test;

// Drives the search dialog on its own first: controls are found by object name, filled or typed
// into, and the outcome is read from Query(), the dialog's result or the message boxes. The later
// tests build a data folder, open the main window over it and call DetailedSearch, then read the
// header, the count and the marked lines of the result pane. The data must be in place before the
// window is built, and tests of focus wait for an active window. The refusal tests save the page
// before the refused search and compare it afterwards.
Q_DECLARE_METATYPE(velmira::MatchPlace)

namespace {

// Ends the whole run on a missing control instead of returning null, so callers use the result
// unchecked. T may be a base class: QAbstractButton finds radio buttons, check boxes and push
// buttons alike.
template <typename T>
T* Child(const QWidget& parent, const char* name)
{
    // The lookup is recursive, so a control may sit at any depth below the parent. It matches both
    // object name and type: the right name on another type counts as missing.
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no control %s", name);
    return child;
}

// WindowData with verses that hold what people type without Turkish letters.
ReaderFiles SearchData()
{
    ReaderFiles files = WindowData();
    // Each line is a verse, numbered from 1. Verse 2 holds the searched word twice, once
    // capitalised, so a search for it gives one verse but two marks.
    files["sureler/1.txt"] = Cp("Hamd Allah'adır\r\n"
                                "Şeytan'ın adımlarına uymayın, şeytan apaçık bir düşmandır\r\n"
                                "(Meal notu: 2-3. ayetlerin meali 2. ayettedir.)\r\n");
    // "misal" in verse 2 has "isa" inside it, and verse 3 has İsa at a word start. Only verse 3
    // may answer a word-start search for "isa".
    files["sureler/2.txt"] = Cp("Elif lam mim\r\n"
                                "Bir misal verdi\r\n"
                                "İsa'ya ve Musa'ya verdik\r\n");
    return files;
}

// SearchData with the Arabic of sura 1 only, so searched in sura 1: verses 1
// and 2 hold الله (the second after a waw, so not at a word start), verse 3
// ءَامَنُوا.
ReaderFiles ArabicSearchData()
{
    ReaderFiles files = SearchData();
    files["arapca/1.txt"] = "ٱلۡحَمۡدُ لِلَّهِ ٱللَّهُ\nوَٱللَّهُ\nٱلَّذِينَ ءَامَنُوٓاْ\n";
    return files;
}

// The Arabic bytes each mark of a line holds.
QStringList ArabicMarkedTexts(const ResultView& pane, int line, const std::string& arabic)
{
    QStringList texts;
    // The offsets count UTF-8 bytes and the end is exclusive. The caller passes the line's own
    // Arabic text; any other text would be cut at the wrong places.
    for (const LineMark& mark : pane.Content().ArabicMarks(line))
        texts << QString::fromStdString(arabic.substr(mark.begin, mark.end - mark.begin));
    return texts;
}

// The counterpart for the Turkish lines: here the offsets are positions in the QString that
// LineText gives, again with an exclusive end. The texts come back in the order of the marks, so
// the expected lists depend on that order.
QStringList MarkedTexts(const ResultView& pane, int line)
{
    QStringList texts;
    for (const LineMark& mark : pane.Content().Marks(line))
        texts << pane.LineText(line).mid(static_cast<int>(mark.begin), static_cast<int>(mark.end - mark.begin));
    return texts;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test
// itself: it runs before its namesake and supplies the rows, and the test body is then run once
// for each row.
class SearchDialogTest : public QObject {
    Q_OBJECT

private slots:
    void everyFieldIsLabelledAndNamed();
    void tabWalksInReadingOrder();
    void mnemonicsAreDistinct();
    void fieldsGiveTheQuery_data();
    void fieldsGiveTheQuery();
    void lastQueryFillsTheFields();
    void arabicLettersGiveAnArabicQuery_data();
    void arabicLettersGiveAnArabicQuery();
    void lastArabicQueryFillsTheField();
    void returnSearchesAndEscapeCloses();
    void refusedQueryKeepsTheDialogOpen_data();
    void refusedQueryKeepsTheDialogOpen();
    void dialogIsCentredOverTheWindow();
    void detailedSearchListsAndMarks();
    void marksOfTheNextCommandFollowTheToggle();
    void refusedDetailedSearchLeavesThePage_data();
    void refusedDetailedSearchLeavesThePage();
    void arabicSearchListsTheTurkishAndMarksTheArabic();
    void arabicSearchRefusedWithoutTheArabic();
    void keyMenuAndKeyListOpenIt();
};

// Checks what a screen reader depends on. accessibleName() returns only a name set on the widget,
// so a field that relies on its label alone fails here.
void SearchDialogTest::everyFieldIsLabelledAndNamed()
{
    SearchDialog dialog({});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Ayrıntılı Arama"));
    for (const char* name : {"query", "suras"}) {
        QLineEdit* field = Child<QLineEdit>(dialog, name);
        QVERIFY2(!field->accessibleName().isEmpty(), name);
        bool labelled = false;
        // A label knows its buddy but a field does not know its label, so all labels are scanned;
        // one that points at the field is enough.
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            labelled = labelled || label->buddy() == field;
        QVERIFY2(labelled, name);
    }
    for (const char* name : {"wordStart", "anywhere", "wholeWord", "exactLetters", "search", "close"}) {
        const QAbstractButton* button = Child<QAbstractButton>(dialog, name);
        QVERIFY2(!button->text().isEmpty(), name);
    }
    QCOMPARE(Child<QRadioButton>(dialog, "wordStart")->accessibleName(), QStringLiteral("Kelimenin başında"));
    QCOMPARE(Child<QCheckBox>(dialog, "exactLetters")->accessibleName(), QStringLiteral("Türkçe harfleri aynen ara"));
    QCOMPARE(Child<QLineEdit>(dialog, "suras")->accessibleName(), QStringLiteral("Sure aralığı"));
}

// Records the focused control's name at the start and after each of five Tabs, six names in all.
// The first entry therefore also checks that the dialog opens with the focus in the query field.
void SearchDialogTest::tabWalksInReadingOrder()
{
    SearchDialog dialog({});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    // Until the window is active QApplication::focusWidget() can be null, and the next line
    // dereferences it.
    QTRY_VERIFY(dialog.isActiveWindow());
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 5; ++i) {
        // The key goes to whichever control has the focus now, so each step continues from the one
        // before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    // The three radio buttons are one stop: the arrow keys move among them.
    QCOMPARE(walked, (QStringList{"query", "wordStart", "exactLetters", "suras", "search", "close"}));
    Child<QRadioButton>(dialog, "wordStart")->setFocus(Qt::TabFocusReason);
    // The walk ended on the close button, so the focus is first put back on the group. An arrow
    // key both moves the focus and checks the button it reaches.
    QTest::keyClick(Child<QRadioButton>(dialog, "wordStart"), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("anywhere"));
    QVERIFY(Child<QRadioButton>(dialog, "anywhere")->isChecked());
}

// Collects the letter after the ampersand from every label and button, since both kinds share the
// dialog's Alt keys. Two equal letters would make Alt with that letter ambiguous.
void SearchDialogTest::mnemonicsAreDistinct()
{
    SearchDialog dialog({});
    QStringList keys;
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QString& text : texts) {
        const int at = text.indexOf(u'&');
        // A text without an ampersand has no mnemonic and adds nothing. Lower case makes "A" and
        // "a" count as one key, as they do on the keyboard.
        if (at >= 0)
            keys << text.mid(at + 1, 1).toLower();
    }
    // The words, the three matches, the letters, the range and Ara.
    QCOMPARE(keys.size(), 7);
    // The set drops duplicates, so seven keys with one repeated would give six and fail.
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
}

void SearchDialogTest::fieldsGiveTheQuery_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QString>("range");
    QTest::addColumn<MatchPlace>("place");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // An empty range field means the whole book, 1 to 114.
    QTest::newRow("word start, folded, every sura") << "wordStart" << false << "" << MatchPlace::WordStart << 1 << 114;
    QTest::newRow("anywhere, exact letters") << "anywhere" << true << "" << MatchPlace::Anywhere << 1 << 114;
    QTest::newRow("whole words in a range") << "wholeWord" << false << "2-5" << MatchPlace::WholeWord << 2 << 5;
    // A single number stands for a range of one sura, and the spaces around it are ignored: " 36 "
    // gives 36 to 36.
    QTest::newRow("one sura") << "wordStart" << false << " 36 " << MatchPlace::WordStart << 36 << 36;
}

// Sets the fields directly and never shows the dialog, so Query() must work from the fields alone,
// without Return or the search button.
void SearchDialogTest::fieldsGiveTheQuery()
{
    QFETCH(QString, button);
    QFETCH(bool, exact);
    QFETCH(QString, range);
    QFETCH(MatchPlace, place);
    QFETCH(int, first);
    QFETCH(int, last);
    SearchDialog dialog({});
    Child<QLineEdit>(dialog, "query")->setText(QStringLiteral("Şeytan \"yol göster\""));
    Child<QRadioButton>(dialog, button.toLatin1().constData())->setChecked(true);
    Child<QCheckBox>(dialog, "exactLetters")->setChecked(exact);
    Child<QLineEdit>(dialog, "suras")->setText(range);
    const SearchQuery query = dialog.Query();
    // The quotation marks stay in the text; the dialog passes the words on as typed and does not
    // split them.
    QCOMPARE(query.text, Cp("Şeytan \"yol göster\""));
    QCOMPARE(query.place, place);
    QCOMPARE(query.exactLetters, exact);
    // The outer parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    QCOMPARE(query.suras, (SuraRange{first, last}));
}

// A round trip: the query handed to the constructor must show in the fields and come back equal
// from Query(). A new member of SearchQuery that the dialog does not carry would be lost between
// two openings.
void SearchDialogTest::lastQueryFillsTheFields()
{
    const SearchQuery last{Cp("sabır"), MatchPlace::WholeWord, true, {2, 5}};
    SearchDialog dialog(last);
    QCOMPARE(Child<QLineEdit>(dialog, "query")->text(), QStringLiteral("sabır"));
    QVERIFY(Child<QRadioButton>(dialog, "wholeWord")->isChecked());
    QVERIFY(Child<QCheckBox>(dialog, "exactLetters")->isChecked());
    QCOMPARE(Child<QLineEdit>(dialog, "suras")->text(), QStringLiteral("2-5"));
    QCOMPARE(dialog.Query(), last);
}

void SearchDialogTest::arabicLettersGiveAnArabicQuery_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("arabic");
    QTest::newRow("Arabic letters") << "الرحمن" << true;
    // Vowel signs without a single letter (fatha and shadda here) are enough to make the query
    // Arabic.
    QTest::newRow("harakat only") << "\u064e\u0651" << true;
    QTest::newRow("one Arabic word beside a Turkish one") << "rahman الرحمن" << true;
    QTest::newRow("Turkish letters") << "şeytan" << false;
}

// No control is set for Arabic: the dialog tells it from the typed text, and one Arabic word among
// others is enough.
void SearchDialogTest::arabicLettersGiveAnArabicQuery()
{
    QFETCH(QString, typed);
    QFETCH(bool, arabic);
    SearchDialog dialog({});
    Child<QLineEdit>(dialog, "query")->setText(typed);
    Child<QRadioButton>(dialog, "wholeWord")->setChecked(true);
    Child<QLineEdit>(dialog, "suras")->setText(QStringLiteral("2-5"));
    const SearchQuery query = dialog.Query();
    QCOMPARE(query.arabic, arabic);
    // Windows-1254 holds no Arabic: the query stays as typed, in UTF-8.
    QCOMPARE(query.text, arabic ? typed.toStdString() : DataTextOf(typed));
    // The match place and the range are still read from their fields when the query is Arabic.
    QCOMPARE(query.place, MatchPlace::WholeWord);
    QCOMPARE(query.suras, (SuraRange{2, 5}));
}

void SearchDialogTest::lastArabicQueryFillsTheField()
{
    // The last member marks the text as Arabic, held in UTF-8. The dialog has to decode it as such
    // to fill the field, quotation marks included.
    const SearchQuery last{"\"بسم الله\"", MatchPlace::Anywhere, false, {1, 2}, true};
    SearchDialog dialog(last);
    QCOMPARE(Child<QLineEdit>(dialog, "query")->text(), QString::fromUtf8("\"بسم الله\""));
    QCOMPARE(dialog.Query(), last);
}

// Each key gets a dialog of its own, because the first is already closed after Return. Both keys
// are sent to the query field, where the focus is while typing.
void SearchDialogTest::returnSearchesAndEscapeCloses()
{
    {
        SearchDialog dialog({});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLineEdit* query = Child<QLineEdit>(dialog, "query");
        QTest::keyClicks(query, QStringLiteral("seytan"));
        QTest::keyClick(query, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }
    {
        SearchDialog dialog({});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClicks(Child<QLineEdit>(dialog, "query"), QStringLiteral("seytan"));
        QTest::keyClick(Child<QLineEdit>(dialog, "query"), Qt::Key_Escape);
        // A new QDialog already has the result Rejected, so this alone would pass if Escape did
        // nothing; the visibility check below shows that it closed.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }
}

// Each row names the message expected and the field that must have the focus afterwards, so the
// user can correct the entry at once.
void SearchDialogTest::refusedQueryKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");
    QTest::newRow("nothing typed") << ""
                                   << ""
                                   << "Aranacak kelimeyi yazınız!"
                                   << "query";
    QTest::newRow("two letters") << "ve"
                                 << ""
                                 << "3 harften kısa kelime aratamazsınız!"
                                 << "query";
    // The open quote is what gets reported, although the text also ends in a two-letter word.
    QTest::newRow("a quote left open") << "\"rahman ve"
                                       << ""
                                       << "Tırnak işareti kapanmamış!"
                                       << "query";
    // Only the upper end is wrong: 100 is a sura, 115 is one past the last.
    QTest::newRow("a range past the last sura") << "seytan"
                                                << "100-115"
                                                << "Sure aralığı 1 ile 114 arasında olmalı, örneğin 2-5!"
                                                << "suras";
    // Both numbers lie within 1 to 114; the order alone makes the range invalid.
    QTest::newRow("a range backwards") << "seytan"
                                       << "5-2"
                                       << "Sure aralığı 1 ile 114 arasında olmalı, örneğin 2-5!"
                                       << "suras";
    // The length is counted in letters, not bytes: these two letters take four bytes in UTF-8 and
    // must still be refused as shorter than three.
    QTest::newRow("two Arabic letters") << "ال"
                                        << ""
                                        << "3 harften kısa kelime aratamazsınız!"
                                        << "query";
    QTest::newRow("an Arabic quote left open") << "\"بسم الله"
                                               << ""
                                               << "Tırnak işareti kapanmamış!"
                                               << "query";
    QTest::newRow("letters for a range") << "seytan"
                                         << "Bakara"
                                         << "Sure aralığı 1 ile 114 arasında olmalı, örneğin 2-5!"
                                         << "suras";
}

void SearchDialogTest::refusedQueryKeepsTheDialogOpen()
{
    QFETCH(QString, typed);
    QFETCH(QString, range);
    QFETCH(QString, message);
    QFETCH(QString, focused);
    SearchDialog dialog({});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Child<QLineEdit>(dialog, "query")->setText(typed);
    Child<QLineEdit>(dialog, "suras")->setText(range);
    QList<ClosedBox> boxes;
    {
        // The closer is in place before the click that raises the message, and its list is copied
        // out before it goes out of scope.
        BoxCloser closer;
        Child<QPushButton>(dialog, "search")->click();
        boxes = closer.Boxes();
    }
    // Exactly one box: a second message for the same mistake fails too. The check also guards
    // constFirst(), which needs a list that is not empty.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.constFirst().text, message);
    QVERIFY(dialog.isVisible());
    QCOMPARE(Child<QLineEdit>(dialog, "query")->text(), typed);
    // Asks the dialog for its own focus control, which is known even while another window is
    // active; QApplication::focusWidget() would not be.
    QCOMPARE(dialog.focusWidget()->objectName(), focused);
}

void SearchDialogTest::dialogIsCentredOverTheWindow()
{
    // Declared before the window, so the data is there when the window is built and is destroyed
    // after it.
    DataFolder data{SearchData()};
    TForm1 form;
    form.move(100, 80);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    SearchDialog dialog({}, &form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Measured only once both windows are exposed, because the frame's size is not known before a
    // window is shown. Exact centring gives 0, 0.
    const QPoint offset = dialog.frameGeometry().center() - form.frameGeometry().center();
    // Within the rounding of two centres of whole pixels.
    QVERIFY2(std::abs(offset.x()) <= 2 && std::abs(offset.y()) <= 2,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}

void SearchDialogTest::detailedSearchListsAndMarks()
{
    DataFolder data{SearchData()};
    TForm1 form;
    const MainControls c(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The toggle must be off here, or the marks shown further down would prove nothing about the
    // detailed search.
    QVERIFY(!c.resultPane->Toggles().IsOn(DisplayToggle::HighlightMatches));
    QVERIFY(form.DetailedSearch({"seytan", MatchPlace::WordStart, false, {}}));
    QCOMPARE(c.header->text(), QStringLiteral("seytan KELİMESİNİN GEÇTİĞİ AYETLER"));
    // Verses are counted, not matches: verse 2 holds the word twice and counts once.
    QCOMPARE(c.count->text(), QStringLiteral("1 ayet"));
    QVERIFY(c.plate->isVisible());
    const std::vector<ResultLine> lines = c.resultPane->Lines();
    // A found verse takes two lines: its text, then its reference.
    QCOMPARE(lines.size(), std::size_t{2});
    QCOMPARE(c.resultPane->LineText(1), QStringLiteral("(FATİHA/2)"));
    // Matching folds Ş and ş to s, but the marks point into the verse as it is written, so its own
    // spelling comes back.
    QCOMPARE(MarkedTexts(*c.resultPane, 0), (QStringList{"Şeytan", "şeytan"}));
    QVERIFY(MarkedTexts(*c.resultPane, 1).isEmpty());
    // Drawn with highlighting off: what the detailed search found is its result.
    QVERIFY(c.resultPane->MarksShown());

    // Apostrophes, the İ and a word start: İsa'ya, not misal.
    QVERIFY(form.DetailedSearch({"isa musa", MatchPlace::WordStart, false, {2, 2}}));
    // Two words turn the header to its plural form, against the singular one above.
    QCOMPARE(c.header->text(), QStringLiteral("isa musa KELİMELERİNİN GEÇTİĞİ AYETLER"));
    QCOMPARE(c.resultPane->LineText(0), QStringLiteral("İsa'ya ve Musa'ya verdik"));
    // A mark covers only the letters that were searched for; the suffix after the apostrophe stays
    // outside.
    QCOMPARE(MarkedTexts(*c.resultPane, 0), (QStringList{"İsa", "Musa"}));
    QCOMPARE(c.resultPane->LineText(1), QStringLiteral("(BAKARA/3)"));
}

void SearchDialogTest::marksOfTheNextCommandFollowTheToggle()
{
    DataFolder data{SearchData()};
    TForm1 form;
    const MainControls c(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.DetailedSearch({"allaha", MatchPlace::WordStart, false, {}}));
    // The apostrophe is skipped in matching but lies inside the mark: six typed letters mark seven
    // characters, and the rest of the word, "dır", is left out.
    QCOMPARE(MarkedTexts(*c.resultPane, 0), (QStringList{"Allah'a"}));
    QVERIFY(c.resultPane->MarksShown());
    // An ordinary search goes back to the toggle, which is still off. Turning it on afterwards
    // shows the marks without a new search.
    form.Search(QStringLiteral("verd"));
    QVERIFY(!c.resultPane->MarksShown());
    c.resultPane->Toggles().Set(DisplayToggle::HighlightMatches, true);
    QVERIFY(c.resultPane->MarksShown());
}

void SearchDialogTest::refusedDetailedSearchLeavesThePage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << 1 << 114 << "Aranacak kelimeyi yazınız!";
    QTest::newRow("under three letters") << "ab" << 1 << 114 << "3 harften kısa kelime aratamazsınız!";
    QTest::newRow("bad range") << "seytan" << 3 << 2 << "Sure aralığı 1 ile 114 arasında olmalı, örneğin 2-5!";
}

// Runs a good search first, so there is a page to lose, then a refused one. DetailedSearch has to
// check the query before it touches the header, the count, the lines or the marks.
void SearchDialogTest::refusedDetailedSearchLeavesThePage()
{
    QFETCH(QString, typed);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, message);
    DataFolder data{SearchData()};
    TForm1 form;
    const MainControls c(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.DetailedSearch({"seytan", MatchPlace::WordStart, false, {}}));
    const QString header = c.header->text();
    const QString count = c.count->text();
    const auto lines = ShownLines(*c.resultPane);
    QList<ClosedBox> boxes;
    {
        BoxCloser closer;
        // Calls the window directly, so the refusal is the window's own and does not rely on the
        // dialog having checked the fields.
        QVERIFY(!form.DetailedSearch({DataTextOf(typed), MatchPlace::WordStart, false, {first, last}}));
        boxes = closer.Boxes();
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.constFirst().text, message);
    QCOMPARE(c.header->text(), header);
    QCOMPARE(c.count->text(), count);
    QCOMPARE(ShownLines(*c.resultPane), lines);
    QCOMPARE(MarkedTexts(*c.resultPane, 0), (QStringList{"Şeytan", "şeytan"}));
    QVERIFY(c.resultPane->MarksShown());
}

void SearchDialogTest::arabicSearchListsTheTurkishAndMarksTheArabic()
{
    DataFolder data{ArabicSearchData()};
    TForm1 form;
    const MainControls c(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.DetailedSearch({"الله", MatchPlace::WordStart, false, {1, 1}, true}));
    QCOMPARE(c.header->text(), QStringLiteral("ARAPÇA KELİMENİN GEÇTİĞİ AYETLER"));
    // One verse, not two: in verse 2 the word follows a waw and so does not start there.
    QCOMPARE(c.count->text(), QStringLiteral("1 ayet"));
    const std::vector<ResultLine> lines = c.resultPane->Lines();
    QCOMPARE(lines.size(), std::size_t{2});
    QCOMPARE(c.resultPane->LineText(0), QStringLiteral("Hamd Allah'adır"));
    QCOMPARE(lines[0].verse, (VerseId{1, 1}));
    QCOMPARE(c.resultPane->LineText(1), QStringLiteral("(FATİHA/1)"));
    QCOMPARE(lines[1].verse, (VerseId{1, 1}));
    // The Turkish carries no mark; the Arabic one, not لِلَّهِ inside a word.
    QVERIFY(MarkedTexts(*c.resultPane, 0).isEmpty());
    QCOMPARE(ArabicMarkedTexts(*c.resultPane, 0, "ٱلۡحَمۡدُ لِلَّهِ ٱللَّهُ"), (QStringList{"ٱللَّهُ"}));
    QVERIFY(c.resultPane->MarksShown());

    // The hamza typed as madda, and not typed at all.
    for (const char* typed : {"آمنوا", "امنوا"}) {
        QVERIFY(form.DetailedSearch({typed, MatchPlace::WholeWord, false, {1, 1}, true}));
        QCOMPARE(c.resultPane->LineText(1), QStringLiteral("(FATİHA/3)"));
        // Whole-word matching succeeds although the verse writes a separate hamza, vowel signs and
        // a final sukun that neither typed form has.
        QCOMPARE(ArabicMarkedTexts(*c.resultPane, 0, "ٱلَّذِينَ ءَامَنُوٓاْ"), (QStringList{"ءَامَنُوٓاْ"}));
    }
}

// The same query that finds a verse with ArabicSearchData is refused here, where the data has no
// Arabic text, and the page of the earlier Turkish search must stay.
void SearchDialogTest::arabicSearchRefusedWithoutTheArabic()
{
    DataFolder data{SearchData()};
    TForm1 form;
    const MainControls c(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.DetailedSearch({"seytan", MatchPlace::WordStart, false, {}}));
    const QString header = c.header->text();
    const auto lines = ShownLines(*c.resultPane);
    QList<ClosedBox> boxes;
    {
        BoxCloser closer;
        QVERIFY(!form.DetailedSearch({"الله", MatchPlace::WordStart, false, {}, true}));
        boxes = closer.Boxes();
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.constFirst().text,
             QStringLiteral("Arapça harflerle aranamıyor: veri klasöründe Arapça metin yok (cgi-bin/arapca). "
                            "Veri kümesini velmira-data ile yeniden oluşturun."));
    QCOMPARE(c.header->text(), header);
    QCOMPARE(ShownLines(*c.resultPane), lines);
}

void SearchDialogTest::keyMenuAndKeyListOpenIt()
{
    DataFolder data{SearchData()};
    TForm1 form;
    const MainControls c(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    QTRY_VERIFY(form.isActiveWindow());
    // Ctrl+F opens the dialog; typing and Return search, and the dialog goes.
    bool opened = false;
    // Queued before the key press because the modal dialog runs its own event loop inside keyClick
    // below. The timer fires in that loop, and the Return it sends closes the dialog, which lets
    // keyClick return.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<SearchDialog*>(QApplication::activeModalWidget());
        opened = dialog != nullptr;
        // With no dialog open there is nothing to type into; the test then fails on "opened"
        // instead of dereferencing null.
        if (!dialog)
            return;
        // Capitals find the same single verse as the lower-case query elsewhere, since the
        // exact-letters box is left alone.
        QTest::keyClicks(Child<QLineEdit>(*dialog, "query"), QStringLiteral("SEYTAN"));
        QTest::keyClick(Child<QLineEdit>(*dialog, "query"), Qt::Key_Return);
    });
    QTest::keyClick(c.searchBox, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(opened);
    QCOMPARE(c.count->text(), QStringLiteral("1 ayet"));
    QVERIFY(c.resultPane->MarksShown());

    // The pane's menu names it with its key.
    std::unique_ptr<QMenu> menu(c.resultPane->CreateContextMenu());
    // The menu belongs to the test, which deletes it through the unique_ptr. The entry is looked
    // up by its visible text, so its position in the menu may change freely.
    QAction* entry = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("Ayrıntılı Arama…"))
            entry = action;
    }
    QVERIFY(entry);
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));

    bool listed = false;
    // The key and the description must match in the same entry; Ctrl+F listed for something else
    // does not count.
    for (const auto& [key, what] : KeyHelpEntries())
        listed = listed || (key == QStringLiteral("Ctrl+F") && what.contains(QStringLiteral("Ayrıntılı Arama")));
    QVERIFY(listed);
}

// Supplies a main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(SearchDialogTest)
#include "searchdialog_test.moc"
