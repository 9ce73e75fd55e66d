// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The image button's model: styles, the state change with its radio group, the
// order of repaints and events, press, release, enter, leave, drags and double
// clicks, the image setters' size effects and the image source.

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <optional>

#include "core/failure.h"
#include "skin/jpgbutton.h"
#include "testjpeg.h"
#include "skintestsupport.h"

using namespace velmira;
using namespace velmira::test;

// Both enums are used as column types in the data methods below, and QTest stores columns by
// metatype.
Q_DECLARE_METATYPE(velmira::TButonTarzi)
Q_DECLARE_METATYPE(velmira::TDurum)

namespace {

// A shown window with a group of buttons on one parent and a radio button on
// another parent. Every button has its normal and pressed pictures, so paints
// never take the hide-and-show path.
struct Stage {
    QWidget window;
    QWidget* group;
    QWidget* otherGroup;
    // One log for all four buttons, so that the order of effects between different buttons can be
    // compared. Entries read name, colon, effect, as in "R:OnYukarida".
    QStringList log;
    LoggingButton* button;
    LoggingButton* radio;
    LoggingButton* toggle;
    LoggingButton* foreign;

    Stage()
    {
        window.resize(400, 200);
        group = new QWidget(&window);
        group->setGeometry(0, 0, 400, 100);
        otherGroup = new QWidget(&window);
        otherGroup->setGeometry(0, 100, 400, 100);
        // With pictures 75 wide the three buttons cover columns 10 to 84, 100 to 174 and 200 to
        // 274, so a point on one never hits another.
        button = Make("B", group, 10);
        radio = Make("R", group, 100);
        toggle = Make("T", group, 200);
        foreign = Make("F", otherGroup, 10);
        window.show();
        // Paints are delivered once the window is exposed. Waiting here and clearing the log
        // afterwards keeps the paints of the first showing out of every test.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        log.clear();
    }

    LoggingButton* Make(const QString& name, QWidget* parent, int x)
    {
        auto* b = new LoggingButton(name, &log, parent);
        b->move(x, 10);
        // Also sets the button's size to 75 x 25, which the pointer positions in the tests rely
        // on.
        b->SetGorunum(Solid(75, 25, Qt::blue).get());
        b->SetKlik(Solid(75, 25, Qt::yellow).get());
        return b;
    }

    // Events go to the window, not to the button, so Qt itself does the hit testing, the enter and
    // leave events and the grab during a press. The local point may lie outside the widget, as the
    // drag tests need.
    QPoint At(QWidget* widget, QPoint local) const { return widget->mapTo(&window, local); }
    void Move(QWidget* w, QPoint p) { QTest::mouseMove(window.windowHandle(), At(w, p)); }
    void Press(QWidget* w, QPoint p) { QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, At(w, p)); }
    void Release(QWidget* w, QPoint p) { QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, At(w, p)); }
    // Moves onto the button first, as a real pointer does, and forgets that paint.
    void Enter(QWidget* w)
    {
        // The far corner holds no button. Starting there guarantees a real enter even when the
        // pointer was already over the target.
        Move(&window, QPoint(395, 195));
        Move(w, QPoint(30, 12));
        log.clear();
    }
};

} // namespace

// Tests about events run on a Stage and compare its log. Tests about setters and sizes mostly use
// bare buttons, on a shown window where resize events matter.
class JpgButtonStateTest : public QObject {
    Q_OBJECT

private slots:
    void newButton()
    {
        TJpgButton b;
        QCOMPARE(b.size(), QSize(50, 50));
        // Half of the initial height: 50 / 2 = 25.
        QCOMPARE(b.CaptionCizgisi(), 25);
        QCOMPARE(b.KeyCaptionCizgisi(), 25);
        QCOMPARE(b.ButonTarzi(), btButon);
        QCOMPARE(b.Durum(), drYukarida);
        // A button without a source reports itself, not null.
        QCOMPARE(b.GoruntuKaynagi(), &b);
        QCOMPARE(b.KoseYuvarlama(), 10);
        QCOMPARE(b.ButonSekli(), bsDikdortgen);
        QCOMPARE(b.KeyCapYatayKayma(), 1);
        QCOMPARE(b.KeyCapDikeyKayma(), 1);
        QCOMPARE(b.CapYatayKayma(), 0);
        QCOMPARE(b.CapDikeyKayma(), 0);
        QCOMPARE(b.InitialHeight(), 50);
        QVERIFY(b.Enabled());
        // The widget has never been shown, so this is the button's own setting and not Qt's
        // isVisible().
        QVERIFY(b.Visible());
        QVERIFY(b.Gorunum().Empty() && b.Donusum().Empty() && b.Klik().Empty());
    }

    // One press and one release on each style, with the recorded order of
    // repaints and events. B is the button pressed; R a radio sibling, T a
    // toggle sibling, F a radio button on another parent.
    void pressAndRelease_data()
    {
        // before and radioDown set up the buttons, atPress and atRelease are the exact logs of the
        // two halves of the click, and after must hold both after the press and after the release.
        QTest::addColumn<TButonTarzi>("style");
        QTest::addColumn<TDurum>("before");
        QTest::addColumn<bool>("radioDown");
        QTest::addColumn<QStringList>("atPress");
        QTest::addColumn<TDurum>("after");
        QTest::addColumn<QStringList>("atRelease");
        const QStringList click{"B:OnClick", "B:paint"};
        // No state change, so the only entry is the repaint that each accepted press makes at its
        // end.
        QTest::newRow("push button: pressed look only")
            << btButon << drYukarida << false << QStringList{"B:paint"} << drYukarida << click;
        // The first two entries are the state change, the same pair that SetDurum logs by code;
        // the last is the press's own repaint.
        QTest::newRow("toggle up goes down") << btCiftDurumlu << drYukarida << true
                                             << QStringList{"B:paint", "B:OnAsagida", "B:paint"} << drAsagida << click;
        QTest::newRow("toggle down goes up")
            << btCiftDurumlu << drAsagida << true << QStringList{"B:paint", "B:OnYukarida", "B:paint"} << drYukarida
            << click;
        // The sibling goes up with its repaint and event before this one goes down.
        QTest::newRow("radio up with a sibling down")
            << btEtkilesimli << drYukarida << true
            << QStringList{"R:paint", "R:OnYukarida", "B:paint", "B:OnAsagida", "B:paint"} << drAsagida << click;
        QTest::newRow("radio up, no sibling down")
            << btEtkilesimli << drYukarida << false << QStringList{"B:paint", "B:OnAsagida", "B:paint"} << drAsagida
            << click;
        // The button already has the state the press asks for, so there is no walk over the
        // siblings and no event, just the press repaint.
        QTest::newRow("radio already down stays down")
            << btEtkilesimli << drAsagida << false << QStringList{"B:paint"} << drAsagida << click;
    }
    void pressAndRelease()
    {
        QFETCH(TButonTarzi, style);
        QFETCH(TDurum, before);
        QFETCH(bool, radioDown);
        QFETCH(QStringList, atPress);
        QFETCH(TDurum, after);
        QFETCH(QStringList, atRelease);
        Stage stage;
        // Styles are set before states, because a button of push style cannot be put down.
        stage.radio->SetButonTarzi(btEtkilesimli);
        stage.toggle->SetButonTarzi(btCiftDurumlu);
        stage.foreign->SetButonTarzi(btEtkilesimli);
        // Both start down, so that a walk reaching a toggle or another parent would put them up
        // and be noticed at the end.
        stage.toggle->SetDurum(drAsagida);
        stage.foreign->SetDurum(drAsagida);
        // The toggle rows have the radio button down as well, and the lack of R entries in their
        // logs shows that a toggle releases no sibling.
        if (radioDown)
            stage.radio->SetDurum(drAsagida);
        stage.button->SetButonTarzi(style);
        stage.button->SetDurum(before);
        stage.Enter(stage.button);

        stage.Press(stage.button, QPoint(30, 12));
        QCOMPARE(stage.log, atPress);
        QCOMPARE(stage.button->Durum(), after);
        QVERIFY(stage.button->MouseHeld());
        stage.log.clear();
        stage.Release(stage.button, QPoint(30, 12));
        QCOMPARE(stage.log, atRelease);
        QVERIFY(!stage.button->MouseHeld());
        // The release raises the click but leaves the state as the press made it.
        QCOMPARE(stage.button->Durum(), after);
        // The toggle and the radio button of the other parent are never touched.
        QCOMPARE(stage.toggle->Durum(), drAsagida);
        QCOMPARE(stage.foreign->Durum(), drAsagida);
        for (auto* b : {stage.button, stage.radio, stage.toggle, stage.foreign})
            QCOMPARE(b->wrongSenders, 0);
    }

    // Setting the state by code: the same walk and events as a press, without the
    // press repaint.
    void stateChangeByCode_data()
    {
        QTest::addColumn<TButonTarzi>("style");
        QTest::addColumn<TDurum>("before");
        QTest::addColumn<TDurum>("value");
        QTest::addColumn<QStringList>("effects");
        QTest::addColumn<TDurum>("after");
        // Setting the value the button already has returns without effect; the other rows all
        // repaint before they raise their event.
        QTest::newRow("same value: no repaint, no event")
            << btCiftDurumlu << drAsagida << drAsagida << QStringList{} << drAsagida;
        // The value is turned back to up, but only after the check for an unchanged value, so
        // effects appear although the state ends as it began.
        QTest::newRow("push button cannot go down, still repaints and raises OnYukarida")
            << btButon << drYukarida << drAsagida << QStringList{"B:paint", "B:OnYukarida"} << drYukarida;
        QTest::newRow("toggle down") << btCiftDurumlu << drYukarida << drAsagida
                                     << QStringList{"B:paint", "B:OnAsagida"} << drAsagida;
        QTest::newRow("radio down releases the down sibling")
            << btEtkilesimli << drYukarida << drAsagida
            << QStringList{"R:paint", "R:OnYukarida", "B:paint", "B:OnAsagida"} << drAsagida;
        // Siblings are released only when a button goes down, so a group may end up with no button
        // down.
        QTest::newRow("radio up by code, no walk")
            << btEtkilesimli << drAsagida << drYukarida << QStringList{"B:paint", "B:OnYukarida"} << drYukarida;
    }
    void stateChangeByCode()
    {
        QFETCH(TButonTarzi, style);
        QFETCH(TDurum, before);
        QFETCH(TDurum, value);
        QFETCH(QStringList, effects);
        QFETCH(TDurum, after);
        Stage stage;
        stage.button->SetButonTarzi(style);
        stage.button->SetDurum(before);
        stage.radio->SetButonTarzi(btEtkilesimli);
        // Only when the tested button starts up. Putting this sibling down would otherwise release
        // the tested button and spoil its starting state.
        if (style == btEtkilesimli && before == drYukarida)
            stage.radio->SetDurum(drAsagida);
        stage.log.clear();
        stage.button->SetDurum(value);
        QCOMPARE(stage.log, effects);
        QCOMPARE(stage.button->Durum(), after);
    }

    void pushStylePutsADownButtonUpSilently()
    {
        Stage stage;
        stage.button->SetButonTarzi(btCiftDurumlu);
        stage.button->SetDurum(drAsagida);
        stage.log.clear();
        // Unlike SetDurum(drYukarida), the change of style raises no OnYukarida, so a handler does
        // not learn of it.
        stage.button->SetButonTarzi(btButon);
        QCOMPARE(stage.log, QStringList{"B:paint"});
        QCOMPARE(stage.button->Durum(), drYukarida);
    }

    void disabledButtonFollowsThePointerOnly()
    {
        Stage stage;
        stage.button->SetButonTarzi(btCiftDurumlu);
        stage.button->SetEnabled(false);
        stage.Enter(stage.button);
        QVERIFY(stage.button->MouseInside());
        // Enabled() is a flag of the button's own. Qt holds back presses and releases from a
        // widget it considers disabled, and the repaints checked below come from exactly those
        // events.
        QVERIFY(stage.button->isEnabled());
        stage.Press(stage.button, QPoint(30, 12));
        // The press is answered with a repaint only: it is not held, does not flip the toggle and
        // raises no event.
        QCOMPARE(stage.log, QStringList{"B:paint"});
        QVERIFY(!stage.button->MouseHeld());
        QCOMPARE(stage.button->Durum(), drYukarida);
        stage.log.clear();
        stage.Release(stage.button, QPoint(30, 12));
        QCOMPARE(stage.log, QStringList{"B:paint"});
        stage.log.clear();
        stage.Move(&stage.window, QPoint(395, 195));
        QVERIFY(!stage.button->MouseInside());
        QCOMPARE(stage.log, QStringList{"B:paint"});
    }

    void enterAndLeaveRepaint()
    {
        Stage stage;
        // The pointer starts outside, so that the next move is certain to be an enter.
        stage.Move(&stage.window, QPoint(395, 195));
        stage.log.clear();
        stage.Move(stage.button, QPoint(5, 5));
        QVERIFY(stage.button->MouseInside());
        QCOMPARE(stage.log, QStringList{"B:paint"});
        stage.log.clear();
        stage.Move(&stage.window, QPoint(395, 195));
        QVERIFY(!stage.button->MouseInside());
        QCOMPARE(stage.log, QStringList{"B:paint"});
    }

    // Qt sends no leave or enter while the button is held: the moves decide.
    void dragOffAndRelease()
    {
        Stage stage;
        stage.button->SetButonTarzi(btCiftDurumlu);
        stage.Enter(stage.button);
        stage.Press(stage.button, QPoint(30, 12));
        QCOMPARE(stage.button->Durum(), drAsagida);
        stage.log.clear();
        // Window position (210, 70), an empty part of the group. While the mouse button is down Qt
        // keeps sending the moves to the widget that was pressed, wherever the pointer is.
        stage.Move(stage.button, QPoint(200, 60));
        QVERIFY(!stage.button->MouseInside());
        QVERIFY(stage.button->MouseHeld());
        // One repaint for the crossing, as the picture changes from pressed to normal.
        QCOMPARE(stage.log, QStringList{"B:paint"});
        stage.log.clear();
        stage.Release(stage.button, QPoint(200, 60));
        // The click depends on where the mouse is let go, not on where it was pressed.
        QVERIFY(!stage.log.contains("B:OnClick"));
        QVERIFY(!stage.button->MouseHeld());
        // The toggle keeps the state it took at the press.
        QCOMPARE(stage.button->Durum(), drAsagida);
    }

    void dragOffAndBack()
    {
        Stage stage;
        stage.Enter(stage.button);
        stage.Press(stage.button, QPoint(30, 12));
        QCOMPARE(stage.button->Look(), ButtonLook::Pressed);
        // This lies left of the window itself, at 10 - 20 = -10, and still arrives because of the
        // press.
        stage.Move(stage.button, QPoint(-20, 12));
        // Normal and not hover: the press is still held, but the pointer counts as outside.
        QCOMPARE(stage.button->Look(), ButtonLook::Normal);
        stage.log.clear();
        stage.Move(stage.button, QPoint(40, 20));
        // The push button's state is up throughout. Its pressed look comes from being held with
        // the pointer inside, so it returns with the pointer.
        QCOMPARE(stage.button->Look(), ButtonLook::Pressed);
        QCOMPARE(stage.log, QStringList{"B:paint"});
        stage.log.clear();
        stage.Release(stage.button, QPoint(40, 20));
        QCOMPARE(stage.log, (QStringList{"B:OnClick", "B:paint"}));
    }

    void doubleClickOnAToggle()
    {
        Stage stage;
        stage.button->SetButonTarzi(btCiftDurumlu);
        stage.Enter(stage.button);
        // Qt reports the second press as a double-click event instead of an ordinary press, so the
        // toggle is not flipped back, while both releases still click.
        QTest::mouseDClick(stage.window.windowHandle(), Qt::LeftButton, {}, stage.At(stage.button, QPoint(30, 12)));
        // The second press is not a press: one flip, two clicks.
        QCOMPARE(stage.log.count("B:OnAsagida"), 1);
        QCOMPARE(stage.log.count("B:OnYukarida"), 0);
        QCOMPARE(stage.log.count("B:OnClick"), 2);
        QCOMPARE(stage.button->Durum(), drAsagida);
        QVERIFY(!stage.button->MouseHeld());
    }

    // A press whose release never reaches the button ends as one released
    // outside it: no click, and afterwards the pointer over it shows the hover
    // look, not the pressed one.
    void lostReleaseEndsThePress_data()
    {
        QTest::addColumn<QString>("taker");
        // An empty list means that the log is not compared for that row.
        QTest::addColumn<QStringList>("log");
        // The box opens inside the press and takes the pointer (the leave's
        // repaint), then the press ends (its repaint) while the box is up; the
        // press's own repaint follows once the box has closed.
        QTest::newRow("modal box opened by the press")
            << "box" << QStringList{"B:paint", "B:OnAsagida", "B:paint", "B:paint", "B:paint"};
        // The moves and crossings around the grab repaint as well; only the end
        // of the press counts here.
        QTest::newRow("grab taken by another window, found at the next enter") << "grab" << QStringList{};
        // A move reaches a button without mouse tracking only with a button
        // down; here it is another button than the one that pressed.
        QTest::newRow("left button found up at the next move")
            << "move" << QStringList{"B:paint", "B:OnAsagida", "B:paint", "B:paint"};
    }
    void lostReleaseEndsThePress()
    {
        QFETCH(QString, taker);
        QFETCH(QStringList, log);
        Stage stage;
        stage.button->SetButonTarzi(btCiftDurumlu);
        const QPoint at(30, 12);
        QWidget other;
        other.resize(100, 100);
        // The person lets go of the mouse while the box is up; the release goes
        // to the blocked window, which drops it.
        std::optional<BoxCloser> closer;
        // The closer is made only for this row, and before the press: exec() does not return until
        // the box is closed, so nothing after the press could close it.
        if (taker == "box") {
            // Takes the place of the logging handler, so it has to add the entry itself.
            stage.button->OnAsagida = [&stage](QObject*) {
                stage.log.append("B:OnAsagida");
                QMessageBox box(QMessageBox::Critical, "Velmira", "Cannot open file", QMessageBox::Ok, &stage.window);
                // Runs a nested event loop inside the press. The release arrives during it, before
                // the press has finished.
                box.exec();
            };
            closer.emplace([&] { stage.Release(stage.button, at); });
        }
        stage.Enter(stage.button);
        stage.Press(stage.button, at);
        // The other window holds the grab when the release comes, so the button never sees it. The
        // grab is then given up, and the two moves make the pointer leave and enter again, which
        // is where the button finds the left mouse button up.
        if (taker == "grab") {
            other.show();
            other.grabMouse();
            stage.Release(stage.button, at);
            other.releaseMouse();
            other.hide();
            stage.Move(&stage.window, QPoint(395, 195));
            stage.Move(stage.button, at);
        } else if (taker == "move") {
            // Built by hand to report the middle button as down and the left one as up, and sent
            // directly to the button.
            QMouseEvent move(QEvent::MouseMove, QPointF(at), stage.button->mapToGlobal(QPointF(at)), Qt::NoButton,
                             Qt::MiddleButton, Qt::NoModifier);
            QApplication::sendEvent(stage.button, &move);
        }
        if (closer)
            QCOMPARE(closer->Texts(), QStringList{"Cannot open file"});
        // The same outcome for all three rows: the press is over without a click, and the toggle
        // keeps the state it took at the press.
        QVERIFY(!stage.button->MouseHeld());
        QVERIFY(!stage.log.contains("B:OnClick"));
        QCOMPARE(stage.button->Durum(), drAsagida);
        if (!log.isEmpty())
            QCOMPARE(stage.log.join(' '), log.join(' '));

        // Put up first, because a button that is down shows the pressed look wherever the pointer
        // is. After that, only a leftover press could prevent the hover look.
        stage.button->SetDurum(drYukarida);
        stage.Move(&stage.window, QPoint(395, 195));
        stage.Move(stage.button, at);
        QCOMPARE(stage.button->Look(), ButtonLook::Hover);
    }

    void onlyTheLeftButtonPresses()
    {
        Stage stage;
        stage.button->SetButonTarzi(btCiftDurumlu);
        stage.Enter(stage.button);
        QTest::mousePress(stage.window.windowHandle(), Qt::RightButton, {}, stage.At(stage.button, QPoint(30, 12)));
        QTest::mouseRelease(stage.window.windowHandle(), Qt::RightButton, {}, stage.At(stage.button, QPoint(30, 12)));
        // Empty, so other mouse buttons do not even cause a repaint.
        QCOMPARE(stage.log, QStringList{});
        QCOMPARE(stage.button->Durum(), drYukarida);
    }

    void gorunumSetterTakesTheSize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("line");
        // The caption lines follow the new height with integer division: 25 / 2 = 12.
        QTest::newRow("75 x 25") << 75 << 25 << QSize(75, 25) << 12;
        QTest::newRow("empty gives 50 x 50") << 0 << 0 << QSize(50, 50) << 25;
        QTest::newRow("14 x 14") << 14 << 14 << QSize(14, 14) << 7;
    }
    void gorunumSetterTakesTheSize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSize, size);
        QFETCH(int, line);
        QWidget parent;
        auto* b = new TJpgButton(&parent);
        // A size that no row expects. The empty row must arrive at 50 x 50 through the setter and
        // not by keeping the size of a new button.
        b->resize(30, 30);
        // Width 0 selects an image that was never loaded, which is how the empty row is made.
        const auto image = width ? Solid(width, height, Qt::red) : std::make_unique<TJPEGImage>();
        b->SetGorunum(image.get());
        QCOMPARE(b->size(), size);
        QCOMPARE(b->CaptionCizgisi(), line);
        QCOMPARE(b->KeyCaptionCizgisi(), line);
        // The parent is never shown, so isVisible() would be false in any case; isHidden() tells
        // whether the setter left the button itself hidden.
        QVERIFY(!b->isHidden());
    }

    void klikAndDonusumSetters()
    {
        TJpgButton b;
        // The pictures are ranked for the size: the normal one sets it, the hover one only without
        // a normal one, and the pressed one only when neither is there.
        b.SetKlik(Solid(40, 20, Qt::red).get()); // no normal or hover picture: takes its size
        QCOMPARE(b.size(), QSize(40, 20));
        b.SetDonusum(Solid(30, 10, Qt::red).get()); // no normal picture: takes its size
        QCOMPARE(b.size(), QSize(30, 10));
        b.SetKlik(Solid(60, 60, Qt::red).get()); // a hover picture is there: size stays
        QCOMPARE(b.size(), QSize(30, 10));
        b.SetGorunum(Solid(75, 25, Qt::red).get());
        b.SetDonusum(Solid(20, 20, Qt::red).get());
        QCOMPARE(b.size(), QSize(75, 25));
        // Null empties the picture and leaves the size as it is.
        b.SetKlik(nullptr);
        QVERIFY(b.Klik().Empty());
        QCOMPARE(b.size(), QSize(75, 25));
    }

    void loadingInPlaceChangesNoSize()
    {
        TJpgButton b;
        // Writing into the button's own image goes past the setters, so the picture reports 75
        // wide while the button stays 50 x 50.
        b.GorunumImage().LoadFromBlob(Blob(SolidJpeg(75, 25, Qt::red)));
        b.KlikImage().LoadFromBlob(Blob(SolidJpeg(75, 25, Qt::red)));
        QCOMPARE(b.size(), QSize(50, 50));
        QCOMPARE(b.Gorunum().Width(), 75);
    }

    void captionLineRule()
    {
        QWidget window;
        auto* b = new TJpgButton(&window);
        // Qt puts off the resize event of a hidden widget until it is shown, and the caption lines
        // are adjusted on resizing, so the window has to be visible here.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        b->resize(50, 25);
        QCOMPARE(b->CaptionCizgisi(), 12);
        QCOMPARE(b->KeyCaptionCizgisi(), 12);
        b->resize(50, 40);
        // A line standing at 25, half of the initial height, moves to half the new height; any
        // other value stays. Here it is 12 already, so a height of 40 does not make it 20.
        QCOMPARE(b->CaptionCizgisi(), 12);
        // Back at 25, the caption line follows again, to 60 / 2 = 30. The key caption line is
        // still 12 and stays.
        b->SetCaptionCizgisi(25);
        b->resize(50, 60);
        QCOMPARE(b->CaptionCizgisi(), 30);
        QCOMPARE(b->KeyCaptionCizgisi(), 12);
    }

    void shapeFollowsTheSize()
    {
        QWidget window;
        auto* b = new TJpgButton(&window);
        // Shown for the same reason as in captionLineRule: the mask is renewed when the resize
        // event arrives.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        b->SetButonSekli(bsYuvarlak);
        // The last argument is the default KoseYuvarlama of 10.
        QCOMPARE(b->mask(), ShapeRegion(bsYuvarlak, 50, 50, 10));
        b->resize(75, 25);
        QCOMPARE(b->mask(), ShapeRegion(bsYuvarlak, 75, 25, 10));
        // Set before the shape, so the mask checked below is built with the new value of 6.
        b->SetKoseYuvarlama(6);
        b->SetButonSekli(bsYuvarlakdortgen);
        QCOMPARE(b->mask(), ShapeRegion(bsYuvarlakdortgen, 75, 25, 6));
    }

    void grayOffForANewEmptyImage()
    {
        TJpgButton b;
        // The flag is put on the image even though it holds no picture yet.
        b.SetEnabled(false);
        QVERIFY(b.Gorunum().Grayscale());
        b.SetGorunum(nullptr);
        QVERIFY(!b.Gorunum().Grayscale());
        b.SetGorunum(Solid(10, 10, Qt::red).get());
        // The button is still disabled, but the new picture has not been marked; gray belongs to
        // the image and is not worked out from the button at each use.
        QVERIFY(!b.Gorunum().Grayscale());
        // Repeating the same value is not skipped: it marks the current pictures again.
        b.SetEnabled(false);
        QVERIFY(b.Gorunum().Grayscale());
    }

    void sourceChangeCopiesSettings()
    {
        QWidget parent;
        auto* source = new TJpgButton(&parent);
        source->SetGorunum(Solid(75, 25, Qt::red).get());
        source->SetAlignment(taCenter);
        source->SetButonSekli(bsYuvarlak);
        source->SetKoseYuvarlama(4);
        // 9 and 8 differ from each other and from 12, half of the source's height, so the checks
        // can tell a copied line from one worked out from the size.
        source->SetCaptionCizgisi(9);
        source->SetKeyCaptionCizgisi(8);
        source->SetKeyWidth(20);
        source->SetSctrecth(true);
        source->SetButonTarzi(btCiftDurumlu);
        SkinFont big{QFont("DejaVu Sans", 20), Qt::green};
        source->SetFont3(&big);
        source->SetCaption("source");
        source->SetKeyAlignment(taRightJustify);
        source->SetCapYatayKayma(5);

        auto* b = new TJpgButton(&parent);
        b->SetGoruntuKaynagi(source);
        QCOMPARE(b->GoruntuKaynagi(), source);
        // The size comes from the source although the button has no picture of its own.
        QCOMPARE(b->size(), QSize(75, 25));
        QCOMPARE(b->Alignment(), taCenter);
        QCOMPARE(b->ButonSekli(), bsYuvarlak);
        QCOMPARE(b->KoseYuvarlama(), 4);
        // The copied line survives the change of height from 50 to 25, which by itself would have
        // moved the line to 12.
        QCOMPARE(b->CaptionCizgisi(), 9);
        QCOMPARE(b->KeyCaptionCizgisi(), 8);
        QCOMPARE(b->KeyWidth(), 20);
        QVERIFY(b->Sctrecth());
        QCOMPARE(b->ButonTarzi(), btCiftDurumlu);
        QCOMPARE(b->Font3().font.pointSize(), 20);
        QCOMPARE(b->Font3().colour, QColor(Qt::green));
        // Not copied: texts, key alignment, shifts, images.
        QCOMPARE(b->Caption(), std::string());
        QCOMPARE(b->KeyAlignment(), taLeftJustify);
        QCOMPARE(b->CapYatayKayma(), 0);
        QVERIFY(b->Gorunum().Empty());
        // The mask fits the final size, shape and rounding together, whatever the order in which
        // they were copied.
        QCOMPARE(b->mask(), ShapeRegion(bsYuvarlak, 75, 25, 4));
    }

    // Each copied value goes through its own setter: twelve repaints (two of them
    // through the size change) and the final one; none for the size when it
    // stays.
    void sourceChangeRepaints_data()
    {
        QTest::addColumn<QSize>("sourceSize");
        QTest::addColumn<bool>("twice");
        QTest::addColumn<int>("paints");
        QTest::newRow("source of another size") << QSize(60, 30) << false << 13;
        // The two repaints of the size change fall away: 13 - 2 = 11.
        QTest::newRow("source of the same size") << QSize(75, 25) << false << 11;
        // Nothing is copied again, so only the final repaint is left.
        QTest::newRow("the current source again") << QSize(60, 30) << true << 1;
    }
    void sourceChangeRepaints()
    {
        QFETCH(QSize, sourceSize);
        QFETCH(bool, twice);
        QFETCH(int, paints);
        Stage stage;
        stage.radio->resize(sourceSize);
        if (twice)
            stage.button->SetGoruntuKaynagi(stage.radio);
        // Delivers the paints still waiting from the setup, so that the count covers the one call
        // below.
        QCoreApplication::processEvents();
        stage.log.clear();
        stage.button->SetGoruntuKaynagi(stage.radio);
        QCOMPARE(stage.log.count("B:paint"), paints);
        QCOMPARE(stage.button->size(), sourceSize);
    }

    void sourceSetBackToNone()
    {
        QWidget parent;
        auto* source = new TJpgButton(&parent);
        source->SetGorunum(Solid(75, 25, Qt::red).get());
        auto* b = new TJpgButton(&parent);
        // Sets the size to 30 x 20 for now; the source's 75 x 25 replaces it in the next step.
        b->SetDonusum(Solid(30, 20, Qt::red).get());
        b->SetGoruntuKaynagi(source);
        QCOMPARE(b->size(), QSize(75, 25));
        // Null means no source, which the button stores as itself.
        b->SetGoruntuKaynagi(nullptr);
        QCOMPARE(b->GoruntuKaynagi(), b);
        // The first picture of its own: no normal one, so the hover picture.
        QCOMPARE(b->size(), QSize(30, 20));
    }

    void destroyedSourceFallsBack()
    {
        QWidget parent;
        auto* source = new TJpgButton(&parent);
        source->SetGorunum(Solid(75, 25, Qt::red).get());
        source->SetButonSekli(bsYuvarlak);
        auto* b = new TJpgButton(&parent);
        b->SetGoruntuKaynagi(source);
        // Destroyed while still in use as the source. The button must stop referring to it, or its
        // next paint would read a deleted object.
        delete source;
        QCOMPARE(b->GoruntuKaynagi(), b);
        // Only the reference is dropped: the size and shape copied from the source stay, unlike in
        // sourceSetBackToNone, where the size is taken anew.
        QCOMPARE(b->size(), QSize(75, 25));
        QCOMPARE(b->ButonSekli(), bsYuvarlak);
    }

    // A failure that an event handler lets escape is shown, not thrown through Qt.
    void handlerFailureIsShown()
    {
        Stage stage;
        // Replaces the logging handler. The exception leaves the handler during the release,
        // inside Qt's event delivery, where it must be caught before it reaches Qt.
        stage.button->OnClick = [](QObject*) { throw Failure("Cannot open file cgi-bin/indexler/Tre1"); };
        stage.Enter(stage.button);
        // In place before the click, since the texts are compared right after the release without
        // any waiting.
        BoxCloser closer;
        stage.Press(stage.button, QPoint(30, 12));
        stage.Release(stage.button, QPoint(30, 12));
        // The text is the failure's own message with a full stop added at the end.
        QCOMPARE(closer.Texts(), QStringList{"Cannot open file cgi-bin/indexler/Tre1."});
        // The press has ended properly even though the handler did not return normally.
        QVERIFY(!stage.button->MouseHeld());
    }
};

// Each test program has its own main and its own QApplication, so this class shares no state with
// the paint tests.
QTEST_MAIN(JpgButtonStateTest)
#include "jpgbutton_state_test.moc"
