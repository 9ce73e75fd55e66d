// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told without the user moving: the header and the
// count after each lookup, shown a moment later as a notification, and only
// the last of fast moves in the sura list; nothing after an empty result or an
// error; the zoom; a display toggle's new state; the header and the count kept as the pane's description;
// and the windows' roles and titles, the plate's name.

#include <QAccessible>
#include <QtTest>

#include "app/accessibility/announcer.h"
#include "app/resultpane/resultview.h"
#include "app/startup/applicationsetup.h"
#include "fixture.h"

using namespace velmira;
using namespace velmira::test;

namespace {

// The words a reader was shown after the command, once the announcer's delay
// has passed: the notification's name each time it came to show. (Without a
// screen reader on the bus the toolkit sends no events at all; the Orca test
// hears them.)
QStringList After(QWidget& window, const std::function<void()>& command)
{
    // Found by object name among the window's descendants, so each window is heard through its own
    // announcer.
    auto* announcer = window.findChild<Announcer*>(QStringLiteral("announcer"));
    QStringList shown;
    const QMetaObject::Connection connection = QObject::connect(announcer, &Announcer::Shown, [&] {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(announcer);
        // A failed check here returns from the lambda only: the test is marked as failed, those
        // words are not added, and the command carries on.
        QCOMPARE(accessible->role(), QAccessible::Notification);
        QVERIFY(announcer->isVisible());
        shown << accessible->text(QAccessible::Name);
    });
    command();
    // The wait runs the event loop, without which the announcer's timer could not fire. Three
    // times the delay leaves room for a slow machine.
    QTest::qWait(Announcer::kDelayMs * 3);
    // The lambda writes to the local list by reference, so it must be cut off before the list is
    // returned.
    QObject::disconnect(connection);
    return shown;
}

} // namespace

// QTest runs each _data slot before the test of the same name and then the test once per row. The
// tests share no windows or data: each makes its own DataFolder first, so that it outlives the
// windows declared after it.
class AnnounceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void lookupsAreAnnounced_data();
    void lookupsAreAnnounced();
    void letterIsAnnouncedByItsFirstEntry();
    void fastMovesInTheListAreCoalesced_data();
    void fastMovesInTheListAreCoalesced();
    void zoomIsAnnounced_data();
    void zoomIsAnnounced();
    void togglesAreAnnounced_data();
    void togglesAreAnnounced();
    void paneIsDescribedByHeaderAndCount_data();
    void paneIsDescribedByHeaderAndCount();
    void windowsAreFrameAndDialog();
};

// QTest calls this once, before the first test, when the QApplication already exists.
void AnnounceTest::initTestCase()
{
    // The accessible interfaces are installed at start-up, as in the program.
    SetUpApplication(*qApp);
}

// The command picks the call to make. For the sura rows the argument counts from 0 and the test
// adds 1, so "1" reads sura 2, whose file is the one the missing row removes. An empty list means
// that nothing may be announced.
void AnnounceTest::lookupsAreAnnounced_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("expected");
    const QString search = QString::fromUtf8("rahmet KELİMESİNİN GEÇTİĞİ AYETLER, 3 ayet");
    QTest::newRow("search") << "search"
                            << "rahmet" << QStringList{search};
    QTest::newRow("search without a hit: its box only") << "search"
                                                        << "yokyok" << QStringList{};
    QTest::newRow("search too short: its box only") << "search"
                                                    << "ra" << QStringList{};
    QTest::newRow("sura") << "sura"
                          << "1" << QStringList{QString::fromUtf8("BAKARA SURESİ, 5 ayet")};
    QTest::newRow("sura whose file is missing: the error box only") << "missing sura"
                                                                    << "1" << QStringList{};
    QTest::newRow("word") << "word"
                          << "rahmet" << QStringList{QString::fromUtf8("rahmet KELİMESİ İLE İLGİLİ AYETLER, 3 ayet")};
    QTest::newRow("word heading: nothing") << "word"
                                           << "R" << QStringList{};
}

void AnnounceTest::lookupsAreAnnounced()
{
    QFETCH(QString, command);
    QFETCH(QString, argument);
    QFETCH(QStringList, expected);
    DataFolder data{WindowData()};
    // Removed before the window is made, so the window never sees the file.
    if (command == "missing sura")
        data.Remove("sureler/2.txt");
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const MainControls c(form);
    // In place before the command runs; its list of boxes later decides whether the focus is
    // compared.
    BoxCloser boxes;
    std::function<void()> run;
    if (command == "search") {
        run = [&] { form.Search(argument); };
    } else if (command.endsWith("sura")) {
        run = [&] { form.ReadSura(argument.toInt() + 1); };
    } else {
        // The mode is changed outside the lambda, so that the command measured is the lookup
        // alone.
        form.Browse(BrowsingMode::WordTree);
        run = [&] { form.LookUpWord(argument); };
    }
    // Taken before the command, to be compared with the focus after it.
    QWidget* focused = QApplication::focusWidget();
    const QStringList heard = After(form, run);
    QCOMPARE(heard, expected);
    // The words are the header and the count as shown.
    if (!expected.isEmpty())
        QCOMPARE(expected.first(), c.header->text() + ", " + c.count->text());
    // Nothing is drawn and the focus stays (the too-short search sends it to
    // the search box itself).
    const auto* announcer = form.findChild<Announcer*>(QStringLiteral("announcer"));
    // The announcer takes no room in the window even after it has come to show, which is why its
    // size is checked after the command.
    QVERIFY(announcer);
    QCOMPARE(announcer->size(), QSize(0, 0));
    // The focus is compared only in rows that raised no box.
    if (boxes.Boxes().isEmpty())
        QCOMPARE(QApplication::focusWidget(), focused);
}

// The dictionary has its own rule: what is heard after a letter is the first entry, its word and
// meaning joined by a colon, and not a header with a count.
void AnnounceTest::letterIsAnnouncedByItsFirstEntry()
{
    DataFolder data{WindowData()};
    TForm2 form;
    form.ShowWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const DictionaryControls c(form);
    QCOMPARE(After(form, [&] { form.ShowLetter(QStringLiteral("A")); }),
             QStringList{QString::fromUtf8("Ahiret: öbür dünya")});
}

// The pauses are set against the announcer's own constants, so the rows keep their meaning when
// its timing is tuned.
void AnnounceTest::fastMovesInTheListAreCoalesced_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("pauseMs"); // between presses
    QTest::addColumn<int>("heard");   // announcements, the last one's words last
    QTest::newRow("three Downs as a key repeats: the last only") << 3 << 30 << 1;
    // The pause is longer than kDelayMs, so an announcer that waited for that delay alone would
    // speak after every press. One announcement here shows that quick moves are held back for
    // longer.
    QTest::newRow("four quick Downs: the last only") << 4 << Announcer::kDelayMs + 50 << 1;
    // Twice the settling time makes each move stand by itself, so both are heard.
    QTest::newRow("two Downs with a pause between: each") << 2 << Announcer::kSettleMs * 2 << 2;
}

void AnnounceTest::fastMovesInTheListAreCoalesced()
{
    QFETCH(int, presses);
    QFETCH(int, pauseMs);
    QFETCH(int, heard);
    DataFolder data{WindowData()};
    TForm1 form;
    form.show();
    // Key presses and focus need an active window, so being exposed is not enough here.
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const MainControls c(form);
    c.suraList->setFocus(Qt::TabFocusReason);
    QStringList headers;
    const QStringList shown = After(form, [&] {
        for (int i = 0; i < presses; ++i) {
            // Pauses fall between presses only: three presses at 30 ms give two pauses, 60 ms in
            // all.
            if (i > 0)
                QTest::qWait(pauseMs);
            QTest::keyClick(c.suraList, Qt::Key_Down);
            // The header and the count change within the key press, while the announcement comes
            // later; taken here, they tell what each move should have announced.
            headers << c.header->text() + ", " + c.count->text();
        }
        // Gives the last move its settling time on top of the wait in After, which is measured in
        // kDelayMs.
        QTest::qWait(Announcer::kSettleMs);
    });
    // The list starts without a current row, so the first Down lands on row 0 and three presses
    // end on row 2.
    QCOMPARE(c.suraList->currentRow(), presses - 1);
    // The size comes first: a mismatch ends the test here, before last() could be called on an
    // empty list.
    QCOMPARE(shown.size(), heard);
    QCOMPARE(shown.last(), headers.last());
    // True for the row with the long pause alone (2 presses, 2 heard), where every announcement
    // must match its own move in order.
    if (heard == presses)
        QCOMPARE(shown, headers);
}

// The window starts at 100 percent, which is also the least size; hence Ctrl+minus changes nothing
// and is silent.
void AnnounceTest::zoomIsAnnounced_data()
{
    QTest::addColumn<bool>("dictionary");
    QTest::addColumn<QList<int>>("keys"); // Ctrl with each
    QTest::addColumn<QStringList>("expected");
    const QList<int> in{Qt::Key_Plus};
    QTest::newRow("Ctrl+plus") << false << in << QStringList{QString::fromUtf8("Yazı boyutu yüzde 110")};
    // Equal zooms in like Plus, for keyboards where the plus sign needs Shift. The sizes passed on
    // the way are not announced.
    QTest::newRow("three steps: the last size") << false << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Equal}
                                                << QStringList{QString::fromUtf8("Yazı boyutu yüzde 150")};
    QTest::newRow("Ctrl+0 after Ctrl+plus")
        << false << QList<int>{Qt::Key_Plus, Qt::Key_0} << QStringList{QString::fromUtf8("Yazı boyutu yüzde 100")};
    QTest::newRow("Ctrl+minus at the least: nothing") << false << QList<int>{Qt::Key_Minus} << QStringList{};
    QTest::newRow("in the dictionary") << true << in << QStringList{QString::fromUtf8("Yazı boyutu yüzde 110")};
}

// Both windows are made in every row but only the one under test is shown, and After listens to
// that one's announcer.
void AnnounceTest::zoomIsAnnounced()
{
    QFETCH(bool, dictionary);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, expected);
    DataFolder data{WindowData()};
    TForm1 form;
    TForm2 form2;
    QWidget* window = &form;
    if (dictionary) {
        form2.ShowWindow();
        window = &form2;
    } else {
        form.show();
    }
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Found by type, since the same lookup has to work in either window.
    auto* pane = window->findChild<ResultView*>();
    QVERIFY(pane);
    pane->setFocus(Qt::TabFocusReason);
    QCOMPARE(After(*window,
                   [&] {
                       // The keys follow one another without a pause, so several steps fall within
                       // one announcement delay and the last size is the one heard.
                       for (int key : keys)
                           QTest::keyClick(pane, Qt::Key(key), Qt::ControlModifier);
                   }),
             expected);
}

// A row may hold several key presses parted by spaces. The expected list joins what was heard
// after each of them.
void AnnounceTest::togglesAreAnnounced_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("arabicAtHand");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Ctrl+E: the marks on")
        << "Ctrl+E" << true << QStringList{QString::fromUtf8("Eşleşmeleri vurgula: açık")};
    // Each press is followed by its own wait, so the two states are heard one after the other and
    // are not merged.
    QTest::newRow("Ctrl+E twice: off again") << "Ctrl+E Ctrl+E" << true
                                             << QStringList{QString::fromUtf8("Eşleşmeleri vurgula: açık"),
                                                            QString::fromUtf8("Eşleşmeleri vurgula: kapalı")};
    QTest::newRow("Ctrl+Shift+A: the Arabic on")
        << "Ctrl+Shift+A" << true << QStringList{QString::fromUtf8("Arapça metin: açık")};
    QTest::newRow("Ctrl+Shift+A without the Arabic: its box only") << "Ctrl+Shift+A" << false << QStringList{};
}

void AnnounceTest::togglesAreAnnounced()
{
    QFETCH(QString, key);
    QFETCH(bool, arabicAtHand);
    QFETCH(QStringList, expected);
    DataFolder data{WindowData()};
    if (arabicAtHand) {
        // Written before the window is made: one file for each number from 1 to 114, all with the
        // same line.
        for (int n = 1; n <= 114; ++n)
            data.Write("arapca/" + std::to_string(n) + ".txt", "\xD9\x82\xD9\x8F\xD9\x84\r\n");
    }
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const MainControls c(form);
    BoxCloser boxes;
    form.activateWindow();
    c.resultPane->setFocus();
    // Activating a window takes effect later, through the event loop, so the focus is polled for
    // and not checked once.
    QTRY_VERIFY(c.resultPane->hasFocus());
    QStringList heard;
    for (const QString& pressed : key.split(u' ')) {
        // Any text other than "Ctrl+E" is taken as the Arabic key. The keys pressed come from the
        // window's own constants, so a shortcut changed there is followed here, while the row's
        // text is only a label.
        const QKeyCombination combination = pressed == "Ctrl+E" ? TForm1::kHighlightKey : TForm1::kArabicKey;
        // After is called once per press and its results are appended, which keeps the order of
        // the announcements.
        heard +=
            After(form, [&] { QTest::keyClick(c.resultPane, combination.key(), combination.keyboardModifiers()); });
    }
    QCOMPARE(heard, expected);
    // The box is counted too, so the row without the Arabic proves that its silence comes with
    // exactly one box and the other rows raise none.
    QCOMPARE(boxes.Boxes().size(), arabicAtHand ? 0 : 1);
}

// Steps are parted by semicolons and run in order in one window, which lets a row show what a
// later step does to an earlier description. The sura number is passed on as it stands, unlike in
// the lookup rows above.
void AnnounceTest::paneIsDescribedByHeaderAndCount_data()
{
    QTest::addColumn<QString>("steps"); // search:TEXT, sura:N, word:NODE, topics
    QTest::addColumn<QString>("description");
    QTest::newRow("search") << "search:rahmet" << QString::fromUtf8("rahmet KELİMESİNİN GEÇTİĞİ AYETLER, 3 ayet");
    QTest::newRow("sura") << "sura:2" << QString::fromUtf8("BAKARA SURESİ, 5 ayet");
    QTest::newRow("word") << "word:rahmet" << QString::fromUtf8("rahmet KELİMESİ İLE İLGİLİ AYETLER, 3 ayet");
    QTest::newRow("the next lookup replaces it")
        << "sura:2;search:rahmet" << QString::fromUtf8("rahmet KELİMESİNİN GEÇTİĞİ AYETLER, 3 ayet");
    QTest::newRow("a new mode empties it with the display") << "sura:2;topics"
                                                            << "";
    QTest::newRow("a search without a hit empties it") << "sura:2;search:yokyok"
                                                       << "";
    QTest::newRow("at start: none") << ""
                                    << "";
}

void AnnounceTest::paneIsDescribedByHeaderAndCount()
{
    QFETCH(QString, steps);
    QFETCH(QString, description);
    DataFolder data{WindowData()};
    BoxCloser boxes;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const MainControls c(form);
    // Skipping empty parts makes the empty string of the start row run no step at all.
    for (const QString& step : steps.split(';', Qt::SkipEmptyParts)) {
        // Everything after the first colon: "sura:2" gives "2", and "topics", which has no colon,
        // gives an empty string.
        const QString argument = step.section(':', 1);
        if (step.startsWith("search"))
            form.Search(argument);
        else if (step.startsWith("sura"))
            form.ReadSura(argument.toInt());
        else if (step.startsWith("word"))
            form.LookUpWord(argument);
        else
            form.Browse(BrowsingMode::TopicTree);
    }
    // Queried after the last step, so only the final description is compared, not those in
    // between.
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(c.resultPane);
    QCOMPARE(pane->text(QAccessible::Description), description);
    // Its name, the window's title and what is drawn stay as they were.
    QCOMPARE(pane->text(QAccessible::Name), QString::fromUtf8("Sonuçlar"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Velmira"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&form)->text(QAccessible::Name), QStringLiteral("Velmira"));
    // Ties the expected text to the labels on screen, so that the description cannot drift from
    // what is shown. Rows with no description skip this.
    if (!description.isEmpty())
        QCOMPARE(description, c.header->text() + ", " + c.count->text());
}

// Neither window is shown: role, name and flags are read from windows that have only been
// constructed.
void AnnounceTest::windowsAreFrameAndDialog()
{
    DataFolder data{WindowData()};
    TForm1 form;
    TForm2 form2;
    QAccessibleInterface* main = QAccessible::queryAccessibleInterface(&form);
    QCOMPARE(main->role(), QAccessible::Window);
    QCOMPARE(main->text(QAccessible::Name), QStringLiteral("Velmira"));
    QAccessibleInterface* dictionary = QAccessible::queryAccessibleInterface(&form2);
    QCOMPARE(dictionary->role(), QAccessible::Dialog);
    QCOMPARE(dictionary->text(QAccessible::Name), QString::fromUtf8("Sözlük"));
    // Still frameless.
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    // The dialog role must not have cost either window its frameless flag.
    QVERIFY(form2.windowFlags() & Qt::FramelessWindowHint);
    // The plate is the Bismillah's picture, named so.
    QAccessibleInterface* plate = QAccessible::queryAccessibleInterface(MainControls(form).plate);
    QCOMPARE(plate->role(), QAccessible::Graphic);
    QCOMPARE(plate->text(QAccessible::Name), QStringLiteral("Bismillahirrahmanirrahim"));
}

// Supplies a main that makes the QApplication and runs the slots. The moc output is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(AnnounceTest)
#include "announce_test.moc"
