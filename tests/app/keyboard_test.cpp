// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both windows without a mouse: the names and roles a screen reader gets, the
// Tab chain through the skin buttons, Return in the search box, Return and
// Space in the trees, Escape in the dictionary window. Each key must do what
// the click it stands for does.

#include <QAccessible>
#include <QLabel>
#include <QtTest>

#include "app/controls/keyhelp.h"
#include "app/controls/outlineview.h"
#include "app/controls/searchbox.h"
#include "app/controls/suralistbox.h"
#include "app/resultpane/resultview.h"
#include "app/startup/applicationsetup.h"
#include "app/unit1.h"
#include "app/unit2.h"
#include "fixture.h"
#include "skin/jpgbutton.h"

using namespace velmira;
using namespace velmira::test;

// Builds the main, dictionary and key help windows on a test data folder, sends them key events
// and checks the state they end in. The helpers look controls up by accessible name and reduce a
// window to comparable values: what the main window displays, or which control has focus. Tests
// that hold a key against the mouse run the same action twice on fresh windows, once by click and
// once by key, and compare the two results. The window must be active before keys are sent,
// because focus is read from the application. The metatype declaration lets an accessible role
// travel through a test data column.
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// A control of the window found as a screen reader finds it: by its type and
// accessible name.
template <typename T>
T* Named(QWidget& window, const QString& name)
{
    // The search covers all descendants, hidden ones too, and the first match wins. The type
    // matters as much as the name: "Kelimeler" is both a skin button and a tree, so T picks
    // between them. A name that fits nothing gives null.
    for (T* widget : window.findChildren<T*>())
        if (QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name) == name)
            return widget;
    return nullptr;
}

void Activate(QWidget& window)
{
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // wait has to come before the first key. A failed check returns from this helper alone; the
    // calling test is marked as failed but runs on.
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// What a command left on the main window: header, count and pane.
struct Shown {
    // The defaulted operator== compares all three fields, so two runs count as equal when header,
    // count and every pane line agree.
    QString header;
    QString count;
    QList<ShownLine> pane;
    bool operator==(const Shown&) const = default;
};

Shown ShownOn(TForm1& form)
{
    auto* pane = Named<ResultView>(form, QStringLiteral("Sonuçlar"));
    const QList<QLabel*> labels = form.findChildren<QLabel*>();
    // The header sits above the pane, the count below it.
    QString header, count;
    // The labels are told apart by position, not by name. If several fit, the last one in child
    // order is kept; if none fits, the string stays empty.
    for (QLabel* label : labels) {
        if (label->y() < pane->y() && label->x() >= pane->x())
            header = label->text();
        // QRect::bottom() is top + height - 1. For a pane at y 100 with height 300 it is 399, so a
        // label at y 400 counts as below the pane and one at 399 does not.
        if (label->y() > pane->geometry().bottom() && label->x() >= pane->x())
            count = label->text();
    }
    return Shown{header, count, ShownLines(*pane)};
}

QString FocusName()
{
    // Gives the class name without its namespace, a space and the accessible name:
    // velmira::SearchBox becomes "SearchBox Hızlı Arama". A class outside a namespace, such as
    // QTableWidget, passes through section() whole. With no focus the result is an empty string,
    // which matches no entry of a chain.
    QWidget* focus = QApplication::focusWidget();
    return focus ? QString::fromLatin1(focus->metaObject()->className()).section("::", -1) + " "
                       + QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name)
                 : QString();
}

} // namespace

// QtTest runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Every test makes its own data folder and windows, so no test depends on what another
// left behind. The folder is declared before the windows and is therefore destroyed after them.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test. QTEST_MAIN has already created the application by then, so
    // qApp is valid.
    void initTestCase() { SetUpApplication(*qApp); }

    // Each control as a screen reader finds it.
    void namesAndRoles_data()
    {
        QTest::addColumn<bool>("dictionary");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        // The three mode buttons are expected as radio buttons, since choosing one releases the
        // other; the remaining named skin buttons are plain buttons.
        QTest::newRow("Sureler tab") << false << "TJpgButton"
                                     << "Sureler" << QAccessible::RadioButton;
        QTest::newRow("Kelimeler tab") << false << "TJpgButton"
                                       << "Kelimeler" << QAccessible::RadioButton;
        QTest::newRow("Konular tab") << false << "TJpgButton"
                                     << "Konular" << QAccessible::RadioButton;
        QTest::newRow("Ara") << false << "TJpgButton"
                             << "Ara" << QAccessible::Button;
        QTest::newRow("Sözlük") << false << "TJpgButton" << QString::fromUtf8("Sözlük") << QAccessible::Button;
        QTest::newRow("main close") << false << "TJpgButton"
                                    << "Kapat" << QAccessible::Button;
        // Shares its name with the Sureler tab; the type column keeps the two rows apart.
        QTest::newRow("sura list") << false << "SuraListBox"
                                   << "Sureler" << QAccessible::List;
        QTest::newRow("word tree") << false << "OutlineView"
                                   << "Kelimeler" << QAccessible::Tree;
        QTest::newRow("topic tree") << false << "OutlineView"
                                    << "Konular" << QAccessible::Tree;
        QTest::newRow("result pane") << false << "ResultView" << QString::fromUtf8("Sonuçlar")
                                     << QAccessible::EditableText;
        QTest::newRow("search box, by its label")
            << false << "SearchBox" << QString::fromUtf8("Hızlı Arama") << QAccessible::EditableText;
        QTest::newRow("letter tree") << true << "OutlineView"
                                     << "Harfler" << QAccessible::Tree;
        QTest::newRow("entries pane") << true << "ResultView" << QString::fromUtf8("Sözlük")
                                      << QAccessible::EditableText;
        QTest::newRow("dictionary close") << true << "TJpgButton"
                                          << "Kapat" << QAccessible::Button;
    }
    void namesAndRoles()
    {
        QFETCH(bool, dictionary);
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        DataFolder data{WindowData()};
        TForm1 form1;
        TForm2 form2;
        // The two forms have no common type the conditional operator could find by itself, so one
        // side is cast to QWidget& and the other converts to it.
        QWidget& window = dictionary ? static_cast<QWidget&>(form2) : form1;
        int found = 0;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            // Compares the exact class name, so a subclass does not count here, while Named()
            // would accept it.
            if (QString::fromLatin1(widget->metaObject()->className()).section("::", -1) == type
                && face->text(QAccessible::Name) == name) {
                QCOMPARE(face->role(), role);
                ++found;
            }
        }
        // Zero means the control is missing or has another name. Two would mean that a screen
        // reader user cannot tell them apart and that Named() depends on child order.
        QCOMPARE(found, 1);
    }

    // Every skin button but the plate is a named control; the plate is a picture.
    void plateIsAPicture()
    {
        DataFolder data{WindowData()};
        TForm1 form;
        int pictures = 0;
        for (TJpgButton* button : form.findChildren<TJpgButton*>()) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
            if (face->role() == QAccessible::Graphic) {
                ++pictures;
                // Without a focus policy the plate is skipped by Tab, so it must not appear in the
                // chains below.
                QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            } else {
                QVERIFY(!face->text(QAccessible::Name).isEmpty());
                // TabFocus takes focus from the keyboard but not from a mouse click.
                QCOMPARE(button->focusPolicy(), Qt::TabFocus);
            }
        }
        QCOMPARE(pictures, 1);
    }

    // Tab from the search box runs through the skin buttons in reading order,
    // each with its focus mark, and Backtab comes back the same way.
    void tabChain_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("chain");
        // A chain starts at the control that has focus when the window opens and ends with the
        // same control, which proves that Tab wraps round. Here ten entries stand for nine stops
        // and nine key presses. The two trees are absent because the window starts in the mode
        // that shows the sura list.
        QTest::newRow("main window from its first focus") << "main"
                                                          << QStringList{"SuraListBox Sureler",
                                                                         QString::fromUtf8("ResultView Sonuçlar"),
                                                                         QString::fromUtf8("SearchBox Hızlı Arama"),
                                                                         "TJpgButton Sureler",
                                                                         "TJpgButton Kelimeler",
                                                                         "TJpgButton Konular",
                                                                         "TJpgButton Ara",
                                                                         QString::fromUtf8("TJpgButton Sözlük"),
                                                                         "TJpgButton Kapat",
                                                                         "SuraListBox Sureler"};
        QTest::newRow("dictionary window from its first focus")
            << "dictionary"
            << QStringList{"OutlineView Harfler", QString::fromUtf8("ResultView Sözlük"), "TJpgButton Kapat",
                           "OutlineView Harfler"};
        // The key table is one stop: its arrows read the rows, Tab leaves it.
        QTest::newRow("key help from its first focus")
            << "key help"
            << QStringList{QString::fromUtf8("QTableWidget Tuşlar"), "QPushButton Kapat",
                           QString::fromUtf8("QTableWidget Tuşlar")};
    }
    void tabChain()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, chain);
        DataFolder data{WindowData()};
        TForm1 form1;
        TForm2 form2;
        // The main window must know the dictionary window before ShowDictionary() is called.
        form1.SetDictionaryWindow(&form2);
        Activate(form1);
        // Declared after form1, whose pointer it is given, so it is destroyed first.
        KeyHelpWindow keyHelp(&form1);
        if (window == "key help") {
            keyHelp.show();
            QApplication::setActiveWindow(&keyHelp);
            QVERIFY(QTest::qWaitForWindowActive(&keyHelp));
        }
        if (window == "dictionary") {
            form1.ShowDictionary();
            QApplication::setActiveWindow(&form2);
            QVERIFY(QTest::qWaitForWindowActive(&form2));
        }
        // The first entry is read before any key is sent, so the test also fixes where focus
        // starts.
        QStringList forward{FocusName()};
        for (int i = 1; i < chain.size(); ++i) {
            // The key goes to whichever control has focus at that moment, so the target is looked
            // up anew at each step.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << FocusName();
            // The cast gives null for controls that are not skin buttons, and these are passed
            // over.
            if (auto* button = qobject_cast<TJpgButton*>(QApplication::focusWidget()))
                QVERIFY(button->FocusMarkShown());
        }
        QCOMPARE(forward, chain);
        QStringList backward{FocusName()};
        for (int i = 1; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            backward << FocusName();
        }
        // The way back starts where the forward run ended. In the dictionary window it reads
        // Harfler, Kapat, Sözlük, Harfler; reversed, this is the chain again.
        std::reverse(backward.begin(), backward.end());
        QCOMPARE(backward, chain);
    }

    // Return in the search box does what a click on Ara does.
    void returnInSearchBoxSearches()
    {
        DataFolder data{WindowData()};
        Shown results[2];
        // The first pass clicks, the second presses Return, each on a new window so that the
        // second cannot show leftovers of the first.
        for (int i = 0; i < 2; ++i) {
            TForm1 form;
            Activate(form);
            auto* box = form.findChild<SearchBox*>();
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(box, "Rahmet");
            if (i == 0)
                Click(Named<TJpgButton>(form, "Ara"));
            else
                QTest::keyClick(box, Qt::Key_Return);
            results[i] = ShownOn(form);
        }
        // Checked against a fixed text first: without it, two runs that both found nothing would
        // compare as equal. The typed "Rahmet" appears in lower case in the header.
        QCOMPARE(results[0].header, QString::fromUtf8("rahmet KELİMESİNİN GEÇTİĞİ AYETLER"));
        QCOMPARE(results[1], results[0]);
    }

    // Space or Return on a focused mode button switches the mode as a click does.
    void keysOnTheModeButtons_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
    }
    void keysOnTheModeButtons()
    {
        QFETCH(int, key);
        DataFolder data{WindowData()};
        TForm1 form;
        Activate(form);
        auto* kelimeler = Named<TJpgButton>(form, "Kelimeler");
        kelimeler->setFocus(Qt::TabFocusReason);
        QTest::keyClick(kelimeler, Qt::Key(key));
        QCOMPARE(kelimeler->Durum(), drAsagida);
        QVERIFY(Named<OutlineView>(form, "Kelimeler")->isVisible());
        QVERIFY(!Named<SuraListBox>(form, "Sureler")->isVisible());
        // Tab moves from Kelimeler to Konular, its neighbour in the chain, so the next key press
        // relies on that order.
        QTest::keyClick(kelimeler, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(Named<TJpgButton>(form, "Konular")->Durum(), drAsagida);
        // Choosing a mode must also release the button of the mode before it.
        QCOMPARE(kelimeler->Durum(), drYukarida);
        QVERIFY(Named<OutlineView>(form, "Konular")->isVisible());
    }

    // In a tree the arrows only move; Return, Enter or Space on the current node
    // gives what a click on that node gives.
    void treeKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("downs"); // after opening the first heading
        QTest::addColumn<QString>("node");
        // The keyboard run presses Down to reach the heading R and Right to open it. One more Down
        // then lands on rahmet, two on bilinmez, and none stays on R.
        QTest::newRow("Return on a word") << int(Qt::Key_Return) << 1 << "rahmet";
        QTest::newRow("Enter on a word") << int(Qt::Key_Enter) << 1 << "rahmet";
        QTest::newRow("Space on a word") << int(Qt::Key_Space) << 2 << "bilinmez";
        QTest::newRow("Return on the heading") << int(Qt::Key_Return) << 0 << "R";
    }
    void treeKeys()
    {
        QFETCH(int, key);
        QFETCH(int, downs);
        QFETCH(QString, node);
        DataFolder data{WindowData()};
        Shown results[2];
        for (int i = 0; i < 2; ++i) {
            TForm1 form;
            Activate(form);
            Click(Named<TJpgButton>(form, "Kelimeler"));
            auto* tree = Named<OutlineView>(form, "Kelimeler");
            if (i == 0) {
                // An item under a closed heading has an empty visual rectangle, so the tree is
                // opened before the click position is worked out.
                tree->expandAll();
                QTreeWidgetItem* item = tree->FindNode(node);
                const QRect rect = tree->visualItemRect(item);
                // visualItemRect() is in viewport coordinates, so the click goes to the viewport
                // and not to the tree. Six pixels from the left edge of the item is on the node
                // itself, past its indentation.
                ClickAt(tree->viewport(), QPoint(rect.left() + 6, rect.center().y()));
            } else {
                tree->setFocus(Qt::TabFocusReason);
                // Taken before the first arrow, to show below that moving and opening alone change
                // nothing on the main window.
                const Shown before = ShownOn(form);
                // Focus by Tab leaves no node current; the first arrow makes the
                // first node current.
                QTest::keyClick(tree, Qt::Key_Down);
                QTest::keyClick(tree, Qt::Key_Right);
                for (int d = 0; d < downs; ++d)
                    QTest::keyClick(tree, Qt::Key_Down);
                // Confirms that the arrows reached the intended node; otherwise the comparison
                // with the click would be about another one.
                QCOMPARE(tree->currentItem()->text(0), node);
                QCOMPARE(ShownOn(form), before);
                QTest::keyClick(tree, Qt::Key(key));
            }
            results[i] = ShownOn(form);
        }
        QCOMPARE(results[1], results[0]);
    }

    // Escape hides the dictionary window as its close button does, from any of
    // its controls; while a node is edited it only ends the edit.
    void escapeClosesTheDictionary()
    {
        DataFolder data{WindowData()};
        TForm1 form1;
        TForm2 form2;
        form1.SetDictionaryWindow(&form2);
        Activate(form1);
        auto* sozluk = Named<TJpgButton>(form1, QString::fromUtf8("Sözlük"));
        sozluk->setFocus(Qt::TabFocusReason);
        QTest::keyClick(sozluk, Qt::Key_Space);
        QVERIFY(form2.isVisible());
        QApplication::setActiveWindow(&form2);
        QVERIFY(QTest::qWaitForWindowActive(&form2));
        auto* letters = Named<OutlineView>(form2, "Harfler");
        letters->setFocus(Qt::TabFocusReason);
        // Makes the first node current, which both the Return below and the later editItem() need.
        QTest::keyClick(letters, Qt::Key_Down);
        QTest::keyClick(letters, Qt::Key_Return);
        QVERIFY(!ShownLines(*Named<ResultView>(form2, QString::fromUtf8("Sözlük"))).isEmpty());

        letters->editItem(letters->currentItem());
        QWidget* editor = QApplication::focusWidget();
        // Opening the editor must have moved focus off the tree. If the tree still had it, the
        // Escape below would test the window and not the edit.
        QVERIFY(editor && editor != letters);
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(form2.isVisible());

        for (QWidget* from : QList<QWidget*>{Named<ResultView>(form2, QString::fromUtf8("Sözlük")),
                                             Named<TJpgButton>(form2, "Kapat")}) {
            // Each pass ends with the window hidden, so it has to be shown and activated again
            // before the next control can take focus.
            form1.ShowDictionary();
            QApplication::setActiveWindow(&form2);
            QVERIFY(QTest::qWaitForWindowActive(&form2));
            from->setFocus(Qt::TabFocusReason);
            QTest::keyClick(from, Qt::Key_Escape);
            QVERIFY(!form2.isVisible());
            // Escape must close the dictionary alone and leave the main window open.
            QVERIFY(form1.isVisible());
        }
    }
};

// Supplies main() with a QApplication, which widgets need. The moc include follows because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
