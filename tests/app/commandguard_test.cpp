// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The guard every window command runs in: whatever the command throws ends it
// with the error box, and nothing reaches Qt's event loop.

#include <QMessageBox>
#include <QtTest>
#include <functional>
#include <new>
#include <stdexcept>

#include "app/commandguard.h"
#include "core/failure.h"
#include "fixture.h"

using namespace velmira;
using namespace velmira::test;

Q_DECLARE_METATYPE(std::function<void()>)

class CommandGuardTest : public QObject {
    Q_OBJECT

private slots:
    void throws_data();
    void throws();
};

void CommandGuardTest::throws_data()
{
    QTest::addColumn<std::function<void()>>("command");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("boxText"); // empty: no box

    QTest::newRow("nothingThrownShowsNoBox") << std::function<void()>([] {}) << true << QString();
    // The box adds the full stop to a message that does not end in one.
    QTest::newRow("failureShowsItsMessage")
        << std::function<void()>([] { throw Failure("File not found"); }) << false << "File not found.";
    QTest::newRow("outOfMemoryIsNamed") << std::function<void()>([] { throw std::bad_alloc(); }) << false
                                        << "Out of memory.";
    QTest::newRow("standardExceptionShowsWhat")
        << std::function<void()>([] { throw std::runtime_error("broken"); }) << false << "broken.";
    QTest::newRow("nonStandardExceptionIsCaughtToo")
        << std::function<void()>([] { throw 42; }) << false << "Unknown error.";
}

void CommandGuardTest::throws()
{
    QFETCH(std::function<void()>, command);
    QFETCH(bool, succeeds);
    QFETCH(QString, boxText);

    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool ran = false;
    BoxCloser boxes;
    const bool result = RunCommand(&window, [&] {
        ran = true;
        command();
    });
    QVERIFY(ran);
    QCOMPARE(result, succeeds);
    if (boxText.isEmpty()) {
        QCOMPARE(boxes.Boxes().size(), 0);
        return;
    }
    QCOMPARE(boxes.Boxes().size(), 1);
    QCOMPARE(boxes.Boxes()[0].text, boxText);
    QCOMPARE(boxes.Boxes()[0].icon, int(QMessageBox::Critical));
}

QTEST_MAIN(CommandGuardTest)
#include "commandguard_test.moc"
