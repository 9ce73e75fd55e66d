// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The image button without a mouse: what a screen reader sees of it (role,
// name, checked state, press action), Space and Return, and the focus mark.
// Every way of pressing it must give the same repaints and events in the same
// order as a left click.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "platform/textcodec.h"
#include "skin/focusmark.h"
#include "skin/jpgbutton.h"
#include "skin/jpgbuttonaccessible.h"
#include "skintestsupport.h"

using namespace velmira;
using namespace velmira::test;

Q_DECLARE_METATYPE(velmira::TButonTarzi)
Q_DECLARE_METATYPE(velmira::TDurum)
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// How a test presses the button.
enum class Way { Mouse, Space, Return, Enter, PressAction };

// A shown, active window with an edit line and a group of buttons: B is the one
// pressed, R a radio sibling, T a toggle.
struct Stage {
    QWidget window;
    QLineEdit* edit;
    QStringList log;
    LoggingButton* button;
    LoggingButton* radio;
    LoggingButton* toggle;

    Stage()
    {
        window.resize(400, 100);
        edit = new QLineEdit(&window);
        edit->setGeometry(10, 60, 100, 20);
        button = Make("B", 10);
        radio = Make("R", 100);
        toggle = Make("T", 200);
        radio->SetButonTarzi(btEtkilesimli);
        toggle->SetButonTarzi(btCiftDurumlu);
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window not active");
        edit->setFocus(Qt::OtherFocusReason);
        log.clear();
    }

    LoggingButton* Make(const QString& name, int x)
    {
        auto* b = new LoggingButton(name, &log, &window);
        b->move(x, 10);
        b->SetGorunum(Solid(75, 25, Qt::blue).get());
        b->SetKlik(Solid(75, 25, Qt::yellow).get());
        return b;
    }

    QPoint At(QWidget* w, QPoint p) const { return w->mapTo(&window, p); }

    // One whole press and release of B by the given way; the log holds what it did.
    void PressAndRelease(Way way)
    {
        switch (way) {
        case Way::Mouse:
            QTest::mouseMove(window.windowHandle(), QPoint(395, 95));
            QTest::mouseMove(window.windowHandle(), At(button, QPoint(30, 12)));
            log.clear();
            QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, At(button, QPoint(30, 12)));
            QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, At(button, QPoint(30, 12)));
            break;
        case Way::Space:
        case Way::Return:
        case Way::Enter:
            button->setFocus(Qt::TabFocusReason);
            log.clear();
            QTest::keyClick(button, way == Way::Space    ? Qt::Key_Space
                                    : way == Way::Return ? Qt::Key_Return
                                                         : Qt::Key_Enter);
            break;
        case Way::PressAction: {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
            QVERIFY(face && face->actionInterface());
            log.clear();
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            break;
        }
        }
    }
};

QAccessibleInterface* Face(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// A shown, active window with a radio group of three, A, B and C, none down,
// and an edit line that has the focus.
struct GroupStage {
    QWidget window;
    QLineEdit* edit;
    QStringList log;
    QList<LoggingButton*> buttons;

    GroupStage()
    {
        window.resize(400, 100);
        edit = new QLineEdit(&window);
        edit->setGeometry(10, 60, 100, 20);
        for (const char* name : {"A", "B", "C"}) {
            auto* b = new LoggingButton(QString::fromLatin1(name), &log, &window);
            b->move(10 + 90 * static_cast<int>(buttons.size()), 10);
            b->SetGorunum(Solid(75, 25, Qt::blue).get());
            b->SetKlik(Solid(75, 25, Qt::yellow).get());
            b->SetButonTarzi(btEtkilesimli);
            buttons << b;
        }
        AddArrowKeys({buttons[0], buttons[1], buttons[2]});
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window not active");
        edit->setFocus(Qt::OtherFocusReason);
        log.clear();
    }

    LoggingButton* Named(const QString& name) const
    {
        for (LoggingButton* b : buttons)
            if (b->name == name)
                return b;
        return nullptr;
    }

    // Which buttons a reader hears checked, by name.
    QString Checked() const
    {
        QString names;
        for (LoggingButton* b : buttons)
            if (Face(b)->state().checked)
                names += b->name;
        return names;
    }

    void Click(LoggingButton* b)
    {
        const QPoint at = b->mapTo(&window, QPoint(30, 12));
        QTest::mouseMove(window.windowHandle(), QPoint(395, 95));
        QTest::mouseMove(window.windowHandle(), at);
        log.clear();
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at);
    }
};

} // namespace

class JpgButtonAccessTest : public QObject {
    Q_OBJECT

private slots:
    // Role, checkable and checked as a screen reader reads them.
    void roleAndState_data()
    {
        QTest::addColumn<TButonTarzi>("style");
        QTest::addColumn<TDurum>("durum");
        QTest::addColumn<int>("kind"); // -1: none set
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("pressAction");
        QTest::newRow("push button") << btButon << drYukarida << -1 << QAccessible::Button << false << false << true;
        QTest::newRow("radio member up") << btEtkilesimli << drYukarida << -1 << QAccessible::RadioButton << true
                                         << false << true;
        QTest::newRow("radio member down is checked")
            << btEtkilesimli << drAsagida << -1 << QAccessible::RadioButton << true << true << true;
        QTest::newRow("toggle down is a checked button")
            << btCiftDurumlu << drAsagida << -1 << QAccessible::Button << true << true << true;
        QTest::newRow("radio member shown as push button, down")
            << btEtkilesimli << drAsagida << int(ButtonKind::Push) << QAccessible::Button << false << false << true;
        QTest::newRow("picture: a graphic without press")
            << btButon << drYukarida << int(ButtonKind::Picture) << QAccessible::Graphic << false << false << false;
    }
    void roleAndState()
    {
        QFETCH(TButonTarzi, style);
        QFETCH(TDurum, durum);
        QFETCH(int, kind);
        QFETCH(QAccessible::Role, role);
        QFETCH(bool, checkable);
        QFETCH(bool, checked);
        QFETCH(bool, pressAction);
        QWidget parent;
        auto* b = new TJpgButton(&parent);
        b->SetButonTarzi(style);
        b->SetDurum(durum);
        if (kind >= 0)
            SetKind(*b, static_cast<ButtonKind>(kind));
        QAccessibleInterface* face = Face(b);
        QVERIFY(face);
        QCOMPARE(face->role(), role);
        QCOMPARE(bool(face->state().checkable), checkable);
        QCOMPARE(bool(face->state().checked), checked);
        QVERIFY(face->actionInterface());
        QCOMPARE(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
                 pressAction);
    }

    void checkedFollowsAPress()
    {
        Stage stage;
        stage.button->SetButonTarzi(btEtkilesimli);
        stage.radio->SetDurum(drAsagida);
        stage.PressAndRelease(Way::Mouse);
        QVERIFY(Face(stage.button)->state().checked);
        QVERIFY(!Face(stage.radio)->state().checked);
    }

    // A group with none down reads the button shown as checked; once one is
    // down, the buttons down are, whatever is shown. The pictures stay.
    void shownButtonIsCheckedWhileNoneIsDown_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("down"); // set down before, in order
        QTest::addColumn<QString>("checked");
        QTest::newRow("none down, none shown") << ""
                                               << ""
                                               << "";
        QTest::newRow("none down, A shown") << "A"
                                            << ""
                                            << "A";
        QTest::newRow("none down, C shown") << "C"
                                            << ""
                                            << "C";
        QTest::newRow("B down while A is shown") << "A"
                                                 << "B"
                                                 << "B";
        QTest::newRow("B down, then C down") << "B"
                                             << "BC"
                                             << "C";
    }
    void shownButtonIsCheckedWhileNoneIsDown()
    {
        QFETCH(QString, shown);
        QFETCH(QString, down);
        QFETCH(QString, checked);
        GroupStage stage;
        const QImage before = stage.buttons[0]->grab().toImage();
        stage.log.clear();
        for (LoggingButton* b : stage.buttons)
            SetShownChecked(*b, shown.contains(b->name));
        QCOMPARE(stage.buttons[0]->grab().toImage(), before);
        QCOMPARE(stage.log, QStringList{"A:paint"}); // the grab's own
        for (QChar name : down)
            stage.Named(name)->SetDurum(drAsagida);
        QCOMPARE(stage.Checked(), checked);
        for (LoggingButton* b : stage.buttons)
            QVERIFY(Face(b)->state().checkable);
    }

    // Left and Up, Right and Down press the neighbour as a click does (the
    // same repaints and events), then give it the focus with its mark.
    void arrowKeysPressTheNeighbour_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("disabled");
        QTest::addColumn<QString>("to");
        QTest::newRow("Right to the next") << "A" << int(Qt::Key_Right) << ""
                                           << "B";
        QTest::newRow("Down to the next") << "B" << int(Qt::Key_Down) << ""
                                          << "C";
        QTest::newRow("Left to the one before") << "C" << int(Qt::Key_Left) << ""
                                                << "B";
        QTest::newRow("Up to the one before") << "B" << int(Qt::Key_Up) << ""
                                              << "A";
        QTest::newRow("Right past the last comes round") << "C" << int(Qt::Key_Right) << ""
                                                         << "A";
        QTest::newRow("Left before the first comes round") << "A" << int(Qt::Key_Left) << ""
                                                           << "C";
        QTest::newRow("a disabled one is passed over") << "A" << int(Qt::Key_Right) << "B"
                                                       << "C";
    }
    void arrowKeysPressTheNeighbour()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, disabled);
        QFETCH(QString, to);
        QStringList clickLog;
        {
            GroupStage clicked;
            clicked.Named(from)->SetDurum(drAsagida);
            clicked.Click(clicked.Named(to));
            clickLog = clicked.log;
        }
        GroupStage stage;
        stage.Named(from)->SetDurum(drAsagida);
        if (!disabled.isEmpty())
            stage.Named(disabled)->SetEnabled(false);
        stage.Named(from)->setFocus(Qt::TabFocusReason);
        stage.log.clear();
        QTest::keyClick(stage.Named(from), Qt::Key(key));
        QCOMPARE(stage.Named(to)->Durum(), drAsagida);
        QCOMPARE(stage.Checked(), to);
        QCOMPARE(QApplication::focusWidget(), stage.Named(to));
        QVERIFY(stage.Named(to)->FocusMarkShown());
        QVERIFY(!stage.Named(to)->MouseHeld());
        QVERIFY(clickLog.contains(to + ":OnClick"));
        // The click's own log first, then only the focus marks' repaints.
        QVERIFY2(stage.log.mid(0, clickLog.size()) == clickLog,
                 qPrintable(stage.log.join(' ') + " against " + clickLog.join(' ')));
        for (const QString& entry : stage.log.mid(clickLog.size()))
            QVERIFY2(entry.endsWith(":paint"), qPrintable(stage.log.join(' ')));
    }

    // The arrows with a modifier, and other keys, press nothing.
    void arrowKeysWithModifiersPassOn_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << int(Qt::ControlModifier);
        QTest::newRow("Shift+Left") << int(Qt::Key_Left) << int(Qt::ShiftModifier);
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
        QTest::newRow("Home") << int(Qt::Key_Home) << int(Qt::NoModifier);
    }
    void arrowKeysWithModifiersPassOn()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        GroupStage stage;
        stage.buttons[1]->setFocus(Qt::TabFocusReason);
        stage.log.clear();
        QTest::keyClick(stage.buttons[1], Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY2(stage.log.isEmpty(), qPrintable(stage.log.join(' ')));
        QCOMPARE(QApplication::focusWidget(), stage.buttons[1]);
        QCOMPARE(stage.Checked(), QString());
    }

    void disabledFlagIsReported()
    {
        TJpgButton b;
        b.SetEnabled(false);
        QVERIFY(Face(&b)->state().disabled);
        QVERIFY(b.isEnabled());
    }

    // The name: the accessible name, else the caption without its mnemonic
    // mark, else the key caption; captions are Windows-1254.
    void name_data()
    {
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("keyCaption");
        QTest::addColumn<QString>("name");
        QTest::newRow("accessible name wins") << "Kapat"
                                              << "X"
                                              << ""
                                              << "Kapat";
        QTest::newRow("caption, mnemonic mark dropped")
            << "" << QString::fromUtf8("&Sözlük") << "" << QString::fromUtf8("Sözlük");
        QTest::newRow("key caption when no caption") << ""
                                                     << ""
                                                     << "F1"
                                                     << "F1";
        QTest::newRow("nothing: no name") << ""
                                          << ""
                                          << ""
                                          << "";
    }
    void name()
    {
        QFETCH(QString, accessibleName);
        QFETCH(QString, caption);
        QFETCH(QString, keyCaption);
        QFETCH(QString, name);
        TJpgButton b;
        b.setAccessibleName(accessibleName);
        b.SetCaption(*ToData(caption));
        b.SetKeyCaption(*ToData(keyCaption));
        QCOMPARE(Face(&b)->text(QAccessible::Name), name);
    }

    // Space, Return, Enter and the press action give exactly the repaints and
    // events of a left click, for each style.
    void sameAsAClick_data()
    {
        QTest::addColumn<TButonTarzi>("style");
        QTest::addColumn<TDurum>("before");
        QTest::addColumn<int>("way");
        const std::pair<const char*, Way> ways[] = {
            {"Space", Way::Space}, {"Return", Way::Return}, {"Enter", Way::Enter}, {"press action", Way::PressAction}};
        const std::tuple<const char*, TButonTarzi, TDurum> styles[] = {
            {"push button", btButon, drYukarida},
            {"toggle up", btCiftDurumlu, drYukarida},
            {"toggle down", btCiftDurumlu, drAsagida},
            {"radio up, sibling down", btEtkilesimli, drYukarida},
            {"radio already down", btEtkilesimli, drAsagida},
        };
        for (const auto& [styleName, style, before] : styles)
            for (const auto& [wayName, way] : ways)
                QTest::addRow("%s by %s", styleName, wayName) << style << before << int(way);
    }
    void sameAsAClick()
    {
        QFETCH(TButonTarzi, style);
        QFETCH(TDurum, before);
        QFETCH(int, way);
        QStringList logs[2];
        TDurum after[2];
        const Way ways[2] = {Way::Mouse, static_cast<Way>(way)};
        for (int i = 0; i < 2; ++i) {
            Stage stage;
            stage.button->SetButonTarzi(style);
            stage.radio->SetDurum(drAsagida);
            stage.button->SetDurum(before);
            stage.PressAndRelease(ways[i]);
            logs[i] = stage.log;
            after[i] = stage.button->Durum();
            QVERIFY(!stage.button->MouseHeld());
            QCOMPARE(stage.button->wrongSenders, 0);
        }
        QVERIFY(logs[0].contains("B:OnClick"));
        QCOMPARE(logs[1], logs[0]);
        QCOMPARE(after[1], after[0]);
    }

    // The key holds the button pressed until it is let go, as the mouse button
    // does; a repeating key presses once.
    void keyHoldsUntilReleased()
    {
        Stage stage;
        stage.button->setFocus(Qt::TabFocusReason);
        stage.log.clear();
        QTest::keyPress(stage.button, Qt::Key_Space);
        QVERIFY(stage.button->MouseHeld());
        QCOMPARE(stage.button->Look(), ButtonLook::Pressed);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(stage.button, &repeat);
        QCOMPARE(stage.log, QStringList{"B:paint"});
        // The pointer passing over with no button down is no lost mouse press.
        QTest::mouseMove(stage.window.windowHandle(), stage.At(stage.button, QPoint(30, 12)));
        QVERIFY(stage.button->MouseHeld());
        stage.log.clear();
        QTest::keyRelease(stage.button, Qt::Key_Space);
        QCOMPARE(stage.log, (QStringList{"B:OnClick", "B:paint"}));
        QVERIFY(!stage.button->MouseHeld());
    }

    // Losing the focus while a key holds the button lets it go without a click.
    void focusLostWhileHeldIsNoClick()
    {
        Stage stage;
        stage.button->setFocus(Qt::TabFocusReason);
        QTest::keyPress(stage.button, Qt::Key_Return);
        stage.log.clear();
        stage.edit->setFocus(Qt::TabFocusReason);
        QCOMPARE(stage.log, QStringList{"B:paint"});
        QVERIFY(!stage.button->MouseHeld());
        QTest::keyRelease(stage.edit, Qt::Key_Return);
        QCOMPARE(stage.log, QStringList{"B:paint"});
    }

    // Other keys are the parent's: Escape or a letter is not a click.
    void otherKeysPassOn()
    {
        Stage stage;
        stage.button->setFocus(Qt::TabFocusReason);
        stage.log.clear();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(stage.button, &escape);
        QVERIFY(!escape.isAccepted());
        QTest::keyClick(stage.button, Qt::Key_A);
        QTest::keyClick(stage.button, Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(stage.log.isEmpty());
    }

    // The dotted mark shows only while the focus came from the keyboard; each
    // change of the mark is one synchronous paint, other focus changes none.
    void focusMark_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QStringList>("paints");
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << true << QStringList{"B:paint"};
        QTest::newRow("Backtab") << int(Qt::BacktabFocusReason) << true << QStringList{"B:paint"};
        QTest::newRow("mouse") << int(Qt::MouseFocusReason) << false << QStringList{};
        QTest::newRow("by the program") << int(Qt::OtherFocusReason) << false << QStringList{};
        QTest::newRow("window activation") << int(Qt::ActiveWindowFocusReason) << false << QStringList{};
    }
    void focusMark()
    {
        QFETCH(int, reason);
        QFETCH(bool, shown);
        QFETCH(QStringList, paints);
        Stage stage;
        const QImage before = stage.button->grab().toImage();
        stage.log.clear();
        stage.button->setFocus(static_cast<Qt::FocusReason>(reason));
        QVERIFY(stage.button->hasFocus());
        QCOMPARE(stage.log, paints);
        QCOMPARE(stage.button->FocusMarkShown(), shown);
        const QImage now = stage.button->grab().toImage();
        const QRect outline = FocusMark{stage.button->rect()}.Outline();
        // The dots lie on the outline, alternately black and white; nothing else changes.
        for (QPoint p : {outline.topLeft(), outline.topLeft() + QPoint(1, 0), outline.bottomRight(),
                         QPoint(outline.left(), outline.center().y())}) {
            const QColor expected = !shown                   ? QColor(before.pixel(p))
                                    : FocusMark::BlackDot(p) ? QColor(Qt::black)
                                                             : QColor(Qt::white);
            QCOMPARE(QColor(now.pixel(p)), expected);
        }
        QCOMPARE(now.pixel(outline.center()), before.pixel(outline.center()));

        // Focus away: the mark goes with one paint, if it was there.
        stage.log.clear();
        stage.edit->setFocus(Qt::TabFocusReason);
        QCOMPARE(stage.log, paints);
        QVERIFY(!stage.button->FocusMarkShown());
        QCOMPARE(stage.button->grab().toImage(), before);
    }

    // A click never takes the focus, and after a click the mark is gone even
    // though the focus stays.
    void clickTakesNoFocusAndEndsTheMark()
    {
        Stage stage;
        stage.PressAndRelease(Way::Mouse);
        QVERIFY(stage.edit->hasFocus());
        stage.button->setFocus(Qt::TabFocusReason);
        QVERIFY(stage.button->FocusMarkShown());
        stage.PressAndRelease(Way::Mouse);
        QVERIFY(stage.button->hasFocus());
        QVERIFY(!stage.button->FocusMarkShown());
        // Back to the keyboard: Tab away and back shows it again.
        QTest::keyClick(stage.button, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), stage.button);
        QVERIFY(stage.button->FocusMarkShown());
    }

    // The window going inactive and active again keeps the mark as it was.
    void markSurvivesWindowSwitch()
    {
        Stage stage;
        stage.button->setFocus(Qt::TabFocusReason);
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!stage.button->FocusMarkShown());
        QApplication::setActiveWindow(&stage.window);
        QVERIFY(QTest::qWaitForWindowActive(&stage.window));
        QVERIFY(stage.button->hasFocus());
        QVERIFY(stage.button->FocusMarkShown());
    }
};

QTEST_MAIN(JpgButtonAccessTest)
#include "jpgbutton_access_test.moc"
