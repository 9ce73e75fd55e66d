// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The error box and the plain message box: modal, one OK button, the right icon,
// caption and text.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/messageboxes.h"

using namespace velmira;

namespace {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool modal = false;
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
};

QTEST_MAIN(MessageBoxesTest)
#include "messageboxes_test.moc"
