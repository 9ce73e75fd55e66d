// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Following a result to its verse: the verse opened in its sura as the sura
// list reads it, selected whole in the pane's upper third with the focus, and
// told to a screen reader; a verse the sura lacks refused with a message that
// leaves the page as it was.

#include <QScrollBar>
#include <QtTest>
#include <clocale>
#include <cstdlib>

#include "app/accessibility/announcer.h"
#include "app/startup/applicationsetup.h"
#include "core/language.h"
#include "fixture.h"
#include "platform/textcodec.h"

using namespace velmira;
using namespace velmira::test;

namespace {

constexpr int kVerses = 286;

// The window data with sura 2 long enough that verse 255 lies far below the
// pane's first screen.
ReaderFiles ContextData()
{
    ReaderFiles files = WindowData();
    std::string sura;
    for (int verse = 1; verse <= kVerses; ++verse)
        sura += "ayet " + std::to_string(verse) + Cp(" metni, pane satırı doldursun diye biraz uzun\r\n");
    files["sureler/2.txt"] = sura;
    return files;
}

// The messages' language for one test, as the reader takes it from the
// environment; back to C at the end.
class MessageLanguage {
public:
    static bool Use(const char* locale)
    {
        ::unsetenv("LANGUAGE");
        SetUpMessageLanguage();
        return std::setlocale(LC_MESSAGES, locale) != nullptr;
    }
    ~MessageLanguage() { std::setlocale(LC_MESSAGES, "C"); }
};

// What the window shows around the pane, to compare a page with another.
struct Page {
    int suraRow = -1;
    QString header;
    QString count;
    bool plate = false;
    std::vector<ResultLine> lines;
    bool operator==(const Page&) const = default;
};

Page PageOf(const MainControls& c)
{
    return {c.suraList->currentRow(), c.header->text(), c.count->text(), c.plate->Visible(), c.resultPane->Lines()};
}

// The page the sura list's own read of the sura leaves.
Page SuraCommandPage(int sura)
{
    TForm1 form;
    const MainControls c(form);
    form.ReadSura(sura);
    return PageOf(c);
}

QString LastAnnouncement(const TForm1& form)
{
    return form.findChild<Announcer*>(QStringLiteral("announcer"))->Text();
}

// The selection is the verse's whole line, on screen in the pane's upper
// third, and the pane has the focus.
void VerifyVerseShown(const MainControls& c, int verse)
{
    ResultView* pane = c.resultPane;
    const int line = verse - 1;
    QCOMPARE(pane->selectedText(), FromData(pane->Lines()[static_cast<std::size_t>(line)].text) + QLatin1Char('\n'));
    QCOMPARE(pane->Lines()[static_cast<std::size_t>(line)].verse.verse, verse);
    const auto [first, end] = pane->SelectionRange();
    const QRect top = pane->CharacterRect(first);
    const QRect bottom = pane->CharacterRect(end - 2);
    // Near the end the pane scrolls as far as it can and the verse stands lower.
    const bool atEnd = pane->verticalScrollBar()->value() == pane->verticalScrollBar()->maximum();
    const int lowest = atEnd ? pane->viewport()->height() : pane->viewport()->height() / 3 + 1;
    QVERIFY2(top.top() >= 0 && bottom.bottom() <= lowest,
             qPrintable(QStringLiteral("the verse stands at %1 to %2 of %3")
                            .arg(top.top())
                            .arg(bottom.bottom())
                            .arg(pane->viewport()->height())));
    QCOMPARE(QApplication::focusWidget(), pane);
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
};

void VerseContextTest::openVerseShowsItInItsSura_data()
{
    QTest::addColumn<int>("sura");
    QTest::addColumn<int>("verse");
    QTest::addColumn<bool>("fromTree");
    QTest::newRow("far down the sura") << 2 << 255 << false;
    QTest::newRow("the first verse") << 2 << 1 << false;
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
    const Page expected = SuraCommandPage(sura);
    TForm1 form;
    const MainControls c(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (fromTree)
        QCOMPARE(form.LookUpWord(QStringLiteral("rahmet")), NodeLookup::Listed);
    QVERIFY(form.OpenVerse(sura, verse));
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
    QTest::newRow("English") << QByteArray("C") << QStringLiteral("BAKARA SURESİ, 286 ayet; verse 255");
    QTest::newRow("Turkish") << QByteArray("tr_TR.UTF-8") << QStringLiteral("BAKARA SURESİ, 286 ayet; 255. ayet");
}

void VerseContextTest::openVerseIsTold()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, words);
    MessageLanguage language;
    if (!MessageLanguage::Use(locale.constData()))
        QSKIP("the locale tr_TR.UTF-8 is missing (scripts/setup.sh test generates it)");
    const DataFolder data{ContextData()};
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.OpenVerse(2, 255));
    QCOMPARE(LastAnnouncement(form), words);
}

void VerseContextTest::openVerseRefusesAVerseTheSuraLacks_data()
{
    QTest::addColumn<int>("sura");
    QTest::addColumn<int>("verse");
    QTest::addColumn<bool>("fileMissing");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("one beyond the last") << 2 << kVerses + 1 << false
                                         << QStringList{
                                                QStringLiteral("sura 2 has 286 verses, so there is no verse 287")};
    QTest::newRow("far beyond") << 1 << 99999 << false
                                << QStringList{QStringLiteral("sura 1 has 3 verses, so there is no verse 99999")};
    QTest::newRow("a sura without verses")
        << 3 << 1 << false << QStringList{QStringLiteral("sura 3 has 0 verses, so there is no verse 1")};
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
    if (fileMissing)
        data.Remove("sureler/" + std::to_string(sura) + ".txt");
    TForm1 form;
    const MainControls c(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.LookUpWord(QStringLiteral("rahmet")), NodeLookup::Listed);
    const Page before = PageOf(c);
    const QString told = LastAnnouncement(form);
    {
        BoxCloser closer;
        QVERIFY(!form.OpenVerse(sura, verse));
        QCOMPARE(closer.Texts(), boxes);
    }
    QCOMPARE(PageOf(c), before);
    QVERIFY(c.wordTree->isVisible());
    QCOMPARE(LastAnnouncement(form), told);
}

QTEST_MAIN(VerseContextTest)
#include "versecontext_test.moc"
