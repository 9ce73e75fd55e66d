// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The error box and the plain message box: modal, one OK button, the right icon,
// caption and text.

#include <cstdlib>

#include <QApplication>
#include <QMessageBox>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/messageboxes.h"

using namespace velmira;

namespace {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool modal = false;
    QPoint centre;
};

// Closes the modal box the call opens, noting what it showed.
SeenBox CloseBoxOf(const std::function<void()>& call)
{
    SeenBox seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = static_cast<int>(box->buttons().size());
        seen.modal = box->isModal();
        seen.centre = box->frameGeometry().center();
        box->button(QMessageBox::Ok)->click();
    });
    call();
    return seen;
}

} // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void errorBox_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("full stop added") << QByteArray("JPEG error #53") << "JPEG error #53.";
        QTest::newRow("no stop after a full stop")
            << QByteArray("Cannot open file cgi-bin/indexler/Tre1.") << "Cannot open file cgi-bin/indexler/Tre1.";
        QTest::newRow("Turkish letter, Windows-1254")
            << QByteArray("Dosya a\xE7\xFDlamad\xFD") << QString::fromUtf8("Dosya açılamadı.");
    }
    void errorBox()
    {
        QFETCH(QByteArray, message);
        QFETCH(QString, text);
        const SeenBox seen = CloseBoxOf([&] { ShowErrorBox(nullptr, message.toStdString()); });
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, 1);
        QVERIFY(seen.modal);
        // The program's file name, first letter as it is, the rest in lower case.
        QCOMPARE(seen.title, QString("platform_messageboxes_test"));
    }

    void userMessage()
    {
        const SeenBox seen = CloseBoxOf([] { ShowUserMessage(nullptr, "Arad\xFDg\xFDn\xFDz kelime bulunamad\xFD"); });
        QCOMPARE(seen.title, QString("Velmira"));
        QCOMPARE(seen.text, QString::fromUtf8("Aradıgınız kelime bulunamadı"));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, 1);
        QVERIFY(seen.modal);
    }

    // The program's own text reaches the box without a trip through Windows-1254.
    void programMessage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("Turkish letters") << QStringLiteral("Sonuç bölmesi boş.");
        QTest::newRow("Cyrillic letters, beyond the code page")
            << QStringLiteral("/tmp/отчёт.html kaydedilemedi: Dosya adı bir dizini ifade eder");
        QTest::newRow("character beyond the Basic Multilingual Plane") << QStringLiteral("not \U0001D11E.txt");
    }
    void programMessage()
    {
        QFETCH(QString, text);
        const SeenBox seen = CloseBoxOf([&] { ShowUserMessage(nullptr, text); });
        QCOMPARE(seen.title, QString("Velmira"));
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, 1);
        QVERIFY(seen.modal);
    }

    // Both kinds of box open over the middle of their window, wherever it is,
    // not at the screen's corner.
    void centredOverItsWindow_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<bool>("errorBox");
        QTest::newRow("message over a window at the corner") << QRect(0, 0, 800, 600) << false;
        QTest::newRow("message over a window moved right and down") << QRect(420, 260, 640, 480) << false;
        QTest::newRow("error box over a window moved right and down") << QRect(420, 260, 640, 480) << true;
        QTest::newRow("error box over a small window") << QRect(100, 500, 320, 240) << true;
    }
    void centredOverItsWindow()
    {
        QFETCH(QRect, window);
        QFETCH(bool, errorBox);
        QWidget parent;
        parent.setGeometry(window);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        const SeenBox seen = CloseBoxOf([&] {
            if (errorBox)
                ShowErrorBox(&parent, "Invalid filename");
            else
                ShowUserMessage(&parent, std::string("3 harften k\xFDsa kelime aratamazs\xFDn\xFDz!"));
        });
        QVERIFY(seen.modal);
        const QPoint off = seen.centre - parent.frameGeometry().center();
        // A box resizes by a pixel or two as its layout settles when shown.
        QVERIFY2(std::abs(off.x()) <= 3 && std::abs(off.y()) <= 3,
                 qPrintable(QStringLiteral("off by %1, %2").arg(off.x()).arg(off.y())));
    }
};

QTEST_MAIN(MessageBoxesTest)
#include "messageboxes_test.moc"
