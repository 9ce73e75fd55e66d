// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told without the user moving: the header and the
// count after each lookup, shown a moment later as a notification; nothing
// after an empty result or an error; and the windows' roles and titles, the
// plate's name.

#include <QAccessible>
#include <QtTest>

#include "app/accessibility/announcer.h"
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
    auto* announcer = window.findChild<Announcer*>(QStringLiteral("announcer"));
    QStringList shown;
    const QMetaObject::Connection connection = QObject::connect(announcer, &Announcer::Shown, [&] {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(announcer);
        QCOMPARE(accessible->role(), QAccessible::Notification);
        QVERIFY(announcer->isVisible());
        shown << accessible->text(QAccessible::Name);
    });
    command();
    QTest::qWait(Announcer::kDelayMs * 3);
    QObject::disconnect(connection);
    return shown;
}

} // namespace

class AnnounceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void lookupsAreAnnounced_data();
    void lookupsAreAnnounced();
    void letterIsAnnouncedByItsFirstEntry();
    void windowsAreFrameAndDialog();
};

void AnnounceTest::initTestCase()
{
    // The accessible interfaces are installed at start-up, as in the program.
    SetUpApplication(*qApp);
}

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
    if (command == "missing sura")
        data.Remove("sureler/2.txt");
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const MainControls c(form);
    BoxCloser boxes;
    std::function<void()> run;
    if (command == "search") {
        run = [&] { form.Search(argument); };
    } else if (command.endsWith("sura")) {
        run = [&] { form.ReadSura(argument.toInt() + 1); };
    } else {
        form.Browse(BrowsingMode::WordTree);
        run = [&] { form.LookUpWord(argument); };
    }
    QWidget* focused = QApplication::focusWidget();
    const QStringList heard = After(form, run);
    QCOMPARE(heard, expected);
    // The words are the header and the count as shown.
    if (!expected.isEmpty())
        QCOMPARE(expected.first(), c.header->text() + ", " + c.count->text());
    // Nothing is drawn and the focus stays (the too-short search sends it to
    // the search box itself).
    const auto* announcer = form.findChild<Announcer*>(QStringLiteral("announcer"));
    QVERIFY(announcer);
    QCOMPARE(announcer->size(), QSize(0, 0));
    if (boxes.Boxes().isEmpty())
        QCOMPARE(QApplication::focusWidget(), focused);
}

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
    QVERIFY(form2.windowFlags() & Qt::FramelessWindowHint);
    // The plate is the Bismillah's picture, named so.
    QAccessibleInterface* plate = QAccessible::queryAccessibleInterface(MainControls(form).plate);
    QCOMPARE(plate->role(), QAccessible::Graphic);
    QCOMPARE(plate->text(QAccessible::Name), QStringLiteral("Bismillahirrahmanirrahim"));
}

QTEST_MAIN(AnnounceTest)
#include "announce_test.moc"
