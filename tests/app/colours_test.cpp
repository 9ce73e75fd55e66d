// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls on the skin keep their light colours under a dark desktop
// theme: every role a control draws with is its own, whether the dark palette
// was there before the windows were built or came while they were open.

#include <QApplication>
#include <QtTest>

#include "app/controls/hintlabel.h"
#include "app/controls/outlineview.h"
#include "app/controls/searchbox.h"
#include "app/controls/suralistbox.h"
#include "app/resultpane/resultview.h"
#include "app/startup/applicationsetup.h"
#include "app/unit1.h"
#include "app/unit2.h"
#include "fixture.h"
#include "skin/jpgbutton.h"
#include "skin/kontroltasiyici.h"

using namespace velmira;
using namespace velmira::test;

namespace {

// Runs each control group of the two windows through two orders of events: the dark palette set
// before the windows are built, or after. The data function pairs each row with both orders, and
// the test builds the windows, gathers the controls by class and compares the colours their
// palettes resolve to. Mismatches are collected as text and reported together. The application
// palette is shared by the whole process, so it is put back after each row.
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// A dark theme's palette, for the whole program and for the classes a
// platform theme gives palettes of their own.
QPalette DarkPalette()
{
    // The arguments are, in order, window text, button, light, dark, mid, text, bright text, base
    // and window. The button is 50, 50, 50 where a control must keep 239, 239, 239, so a role that
    // leaks through differs visibly.
    QPalette dark(QColor(240, 240, 240), QColor(50, 50, 50), QColor(75, 75, 75), QColor(33, 33, 33), QColor(38, 38, 38),
                  QColor(240, 240, 240), QColor(75, 75, 75), QColor(36, 36, 36), QColor(50, 50, 50));
    // The constructor takes no highlight colours, so they are set on their own, for all colour
    // groups.
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    dark.setColor(QPalette::HighlightedText, QColor(240, 240, 240));
    return dark;
}

void MakeEverythingDark()
{
    const QPalette dark = DarkPalette();
    QApplication::setPalette(dark);
    // These must follow the general palette: setting a palette without a class name discards the
    // ones set for classes.
    for (const char* className : {"QAbstractItemView", "QLineEdit", "QLabel", "QTextEdit", "QPlainTextEdit"})
        QApplication::setPalette(dark, className);
}

// What differs from row to row; the roles that are the same everywhere are written out in the
// checks.
struct Colours {
    QColor text; // Text and WindowText
    QColor base;
    // Compared for the skin controls only, which in turn leave text and base unread.
    QColor window;
};

} // namespace

// Stays outside the unnamed namespace, as the macro specialises a Qt template; the data column and
// QFETCH need it.
Q_DECLARE_METATYPE(Colours)

class ColoursTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }
    // Runs after each data row. Without it a "later" row would build its windows under the dark
    // palette of the row before.
    void cleanup() { QApplication::setPalette(QPalette()); }

    void controlKeepsItsColours_data();
    void controlKeepsItsColours();
};

void ColoursTest::controlKeepsItsColours_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("darkFirst");
    QTest::addColumn<Colours>("expected");
    const QColor mainWindow(0, 0, 255), dictionaryWindow(236, 233, 216);
    const struct {
        const char* window;
        const char* control;
        Colours expected;
    } rows[] = {
        {"main", "sura list", {kBlue, kWhite, mainWindow}},
        {"main", "trees", {kBlue, kWhite, mainWindow}},
        {"main", "result pane", {kBlack, QColor(216, 228, 248), mainWindow}},
        {"main", "search box", {kBlack, kWhite, mainWindow}},
        {"main", "labels", {kBlack, kWhite, mainWindow}},
        {"main", "skin controls", {kBlack, kWhite, mainWindow}},
        {"dictionary", "letter tree", {kBlack, kWhite, dictionaryWindow}},
        {"dictionary", "entries pane", {kBlack, QColor(255, 255, 225), dictionaryWindow}},
        {"dictionary", "skin controls", {kBlack, kWhite, dictionaryWindow}},
    };
    // Nine rows, each with both orders, make eighteen tests.
    for (const auto& row : rows)
        for (const bool darkFirst : {true, false})
            QTest::newRow(qPrintable(QStringLiteral("%1 window, %2, dark theme %3")
                                         .arg(row.window, row.control, darkFirst ? "at start" : "later")))
                << QString(row.window) << QString(row.control) << darkFirst << row.expected;
}

void ColoursTest::controlKeepsItsColours()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(bool, darkFirst);
    QFETCH(Colours, expected);
    DataFolder folder{WindowData()};
    if (darkFirst)
        MakeEverythingDark();
    TForm1 form1;
    TForm2 form2;
    if (!darkFirst)
        MakeEverythingDark();
    // The cast gives both branches one type, so the reference binds to the chosen form itself.
    QWidget& top = window == "main" ? static_cast<QWidget&>(form1) : form2;

    QList<QWidget*> controls;
    // Generic because findChildren returns a list of a different pointer type for each class.
    const auto add = [&](const auto& found) {
        for (QWidget* widget : found)
            controls.append(widget);
    };
    if (control == "sura list")
        add(top.findChildren<SuraListBox*>());
    else if (control == "trees" || control == "letter tree")
        add(top.findChildren<OutlineView*>());
    else if (control == "result pane" || control == "entries pane")
        add(top.findChildren<ResultView*>());
    else if (control == "search box")
        add(top.findChildren<SearchBox*>());
    else if (control == "labels")
        add(top.findChildren<HintLabel*>());
    else {
        add(top.findChildren<TKontrolTasiyici*>());
        add(top.findChildren<TJpgButton*>());
    }
    // With no control found the loop below would check nothing and pass.
    QVERIFY(!controls.isEmpty());

    QStringList wrong;
    for (QWidget* widget : controls) {
        const QPalette colours = widget->palette();
        // The disabled group is not compared.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const auto check = [&](QPalette::ColorRole role, const QColor& wanted) {
                const QColor actual = colours.color(group, role);
                // Compares eight bits a channel, so how the QColor was made does not matter.
                if (actual.rgba() != wanted.rgba())
                    wrong << QStringLiteral("%1: role %2 of group %3 is %4, not %5")
                                 .arg(widget->metaObject()->className())
                                 .arg(role)
                                 .arg(group)
                                 .arg(actual.name(), wanted.name());
            };
            if (control == "skin controls") {
                // The buttons fill their background with the window colour.
                check(QPalette::Window, expected.window);
            } else {
                check(QPalette::Text, expected.text);
                check(QPalette::WindowText, expected.text);
                check(QPalette::Base, expected.base);
            }
            // From here on the wanted colours are the same for every control in both windows.
            check(QPalette::Highlight, QColor(48, 140, 198));
            check(QPalette::HighlightedText, kWhite);
            check(QPalette::ButtonText, kBlack);
            check(QPalette::Button, QColor(239, 239, 239));
            check(QPalette::Light, kWhite);
            check(QPalette::Dark, QColor(159, 159, 159));
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

QTEST_MAIN(ColoursTest)
#include "colours_test.moc"
