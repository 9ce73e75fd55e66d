// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The verses' Arabic from the main window: Ctrl+Shift+A anywhere in it and the
// pane's checkable menu entry switch it, on a sura read and on a lookup's
// verses; F1 lists the key; a saved page carries the Arabic while it is shown.

#include <QAction>
#include <QMenu>
#include <QTextStream>
#include <QtTest>

#include "app/controls/keyhelp.h"
#include "app/resultpane/resultactions.h"
#include "app/startup/applicationsetup.h"
#include "core/language.h"
#include "fixture.h"

using namespace velmira;
using namespace velmira::test;

namespace {

// "قُلۡ" and "هُوَ", the Arabic of sura 1's verses 1 and 2, of every other
// sura's verses a word each.
const std::string kFirst = "\xD9\x82\xD9\x8F\xD9\x84\xDB\xA1";
const std::string kSecond = "\xD9\x87\xD9\x8F\xD9\x88\xD9\x8E";

// Writes one file a sura, 1.txt to 114.txt under arapca, line k standing for verse k: odd lines
// hold kFirst, even ones kSecond. The 300 lines are more than the longest sura's 286 verses, so
// each verse of a sura finds a line.
void WriteArabic(const DataFolder& data)
{
    for (int n = 1; n <= 114; ++n) {
        std::string text;
        for (int k = 1; k <= 300; ++k)
            text += (k % 2 == 1 ? kFirst : kSecond) + "\r\n";
        data.Write("arapca/" + std::to_string(n) + ".txt", text);
    }
}

// Finds the entry by its shown text, passed through WindowText like the expected label. Gives null
// when no entry matches, so a caller must check before using it; the pointer is good only while
// the menu and its actions live.
QAction* ArabicEntry(QMenu& menu)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == QString::fromStdString(WindowText("Arabic text")))
            return action;
    }
    return nullptr;
}

} // namespace

class ArabicWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keySwitchesItAnywhereInTheWindow_data();
    void keySwitchesItAnywhereInTheWindow();
    void menuEntryIsCheckedAndSwitchesIt();
    void menuAsksForTheArabicSpoken();
    void f1ListsTheKey();
    void savedPageCarriesIt();

private:
    // Declared ahead of form_: members go in reverse order, so the window is destroyed before the
    // folder even if cleanup did not run.
    std::unique_ptr<DataFolder> data_;
    std::unique_ptr<TForm1> form_;
};

void ArabicWindowTest::initTestCase()
{
    SetUpApplication(*qApp);
}

// The order matters: the folder and its Arabic files exist before the window is built, and the
// window is exposed before sura 1 is read into it. A failed QVERIFY leaves init at once, and Qt
// Test then does not run the test function.
void ArabicWindowTest::init()
{
    data_ = std::make_unique<DataFolder>(WindowData());
    WriteArabic(*data_);
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QVERIFY(form_->ReadSura(1));
}

void ArabicWindowTest::cleanup()
{
    // The window goes first, while the data folder it was built over is still there.
    form_.reset();
    data_.reset();
}

void ArabicWindowTest::keySwitchesItAnywhereInTheWindow_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("the result pane") << "pane";
    QTest::newRow("the sura list") << "list";
    QTest::newRow("the search box") << "search";
}

void ArabicWindowTest::keySwitchesItAnywhereInTheWindow()
{
    QFETCH(QString, control);
    const MainControls c(*form_);
    // The casts give both branches of the conditional one type, QWidget*. A name that is neither
    // "pane" nor "list" means the search box.
    QWidget* focus = control == "pane"   ? static_cast<QWidget*>(c.resultPane)
                     : control == "list" ? static_cast<QWidget*>(c.suraList)
                                         : static_cast<QWidget*>(c.searchBox);
    form_->activateWindow();
    focus->setFocus();
    // Focus may arrive only after some events are handled, so it is waited for; otherwise the key
    // would be tried without the focus this row is about.
    QTRY_VERIFY(focus->hasFocus());
    // Taken before the first key press, to show later that switching the Arabic on leaves the
    // pane's plain text alone.
    const QString text = c.resultPane->toPlainText();
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(c.resultPane->ShowsArabic());
    QVERIFY(c.resultPane->Toggles().IsOn(DisplayToggle::ArabicText));
    QVERIFY(c.resultPane->ArabicOf(0).startsWith(QString::fromStdString(kFirst)));
    QVERIFY(c.resultPane->ArabicOf(1).startsWith(QString::fromStdString(kSecond)));
    // The pane's text is the sura's as before; the search box took no letter.
    QCOMPARE(c.resultPane->toPlainText(), text);
    QVERIFY(c.searchBox->text().isEmpty());
    // The second press of the same key must undo the first, both in what is shown and in the
    // toggle.
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(!c.resultPane->ShowsArabic());
    QVERIFY(!c.resultPane->Toggles().IsOn(DisplayToggle::ArabicText));
}

void ArabicWindowTest::menuEntryIsCheckedAndSwitchesIt()
{
    const MainControls c(*form_);
    // The first round starts with the entry unchecked and switches the Arabic on; the second finds
    // it checked and switches it off. Each round therefore expects the check mark to be the
    // opposite of its target.
    for (const bool on : {true, false}) {
        // A new menu each round, so that its check mark is made from the pane's current state; the
        // test owns it and deletes it at the round's end.
        std::unique_ptr<QMenu> menu(c.resultPane->CreateContextMenu());
        QAction* entry = ArabicEntry(*menu);
        QVERIFY(entry);
        QCOMPARE(entry->shortcut(), QKeySequence(TForm1::kArabicKey));
        QVERIFY(entry->isCheckable());
        QCOMPARE(entry->isChecked(), !on);
        entry->trigger();
        QTRY_COMPARE(c.resultPane->ShowsArabic(), on);
    }
}

void ArabicWindowTest::menuAsksForTheArabicSpoken()
{
    const MainControls c(*form_);
    // The same two rounds as for the shown Arabic, here on the separate ArabicSpoken toggle. Its
    // state is compared straight after the trigger, without waiting.
    for (const bool on : {true, false}) {
        std::unique_ptr<QMenu> menu(c.resultPane->CreateContextMenu());
        QAction* entry = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == QString::fromStdString(WindowText("Read the Arabic aloud")))
                entry = action;
        }
        QVERIFY(entry);
        QVERIFY(entry->isCheckable());
        QCOMPARE(entry->isChecked(), !on);
        entry->trigger();
        QCOMPARE(c.resultPane->Toggles().IsOn(DisplayToggle::ArabicSpoken), on);
    }
}

void ArabicWindowTest::f1ListsTheKey()
{
    const auto& entries = KeyHelpEntries();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [](const auto& entry) { return entry.first == QStringLiteral("Ctrl+Shift+A"); });
    // Must come before found is dereferenced: on failure QVERIFY returns from the test.
    QVERIFY(found != entries.end());
    QCOMPARE(found->second,
             QString::fromStdString(WindowText("Shows each verse's Arabic above its Turkish line, or hides it")));
}

void ArabicWindowTest::savedPageCarriesIt()
{
    const MainControls c(*form_);
    auto* actions = form_->findChild<ResultActions*>();
    QVERIFY(actions);
    ScratchFolder out;
    const QString path = QString::fromStdString((out.Path() / "page.txt").string());
    // Save answers with an error text, so an empty string means success. This first save is made
    // with the Arabic hidden and shows that none of it gets into the page.
    QCOMPARE(actions->Save(path, ExportFormat::PlainText), QString());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(!QString::fromUtf8(saved.readAll()).contains(QString::fromStdString(kFirst)));
    // Set on the toggle itself, without key or menu; the second save to the same path must then
    // replace the page with one that has the Arabic.
    c.resultPane->Toggles().Set(DisplayToggle::ArabicText, true);
    QCOMPARE(actions->Save(path, ExportFormat::PlainText), QString());
    QFile again(path);
    QVERIFY(again.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(again.readAll());
    // The first verse's Arabic on the line before it.
    QVERIFY(text.contains(c.resultPane->ArabicOf(0) + "\n" + c.resultPane->LineText(0) + "\n"));
}

// The class with Q_OBJECT stands in this source file, not in a header, so its moc output has to be
// included here, after the class.
QTEST_MAIN(ArabicWindowTest)
#include "arabicwindow_test.moc"
