// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The image button's paint: which picture each state draws and where, gray mode,
// the source's pictures, captions with their fonts, lines, alignments and
// shifts, the hide-and-show with its skipped paint, and a damaged picture.

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "skin/jpgbutton.h"
#include "skintestsupport.h"
#include "testjpeg.h"

using namespace velmira;
using namespace velmira::test;

// Test data columns are stored by metatype, so the alignment enum is declared to Qt before
// shiftsOfEachAlignment_data uses it as a column type. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(velmira::TAlignment)

namespace {

// Filled by the palette and never run through JPEG, so tests compare it exactly, while decoded
// picture pixels are compared with Near.
const QColor kBackground(255, 0, 255);

// One face, size and weight for every colour. captionPlacement and shiftsOfEachAlignment compare
// the extent of red text with that of blue text by a plain translation, which holds only while the
// glyphs are equally large.
SkinFont Coloured(const QColor& colour)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(16);
    font.setBold(true);
    return SkinFont{font, colour};
}

// A parent of a colour no picture has; the button's own background follows it,
// so what the button leaves undrawn shows in that colour.
struct Board {
    QWidget window;
    TJpgButton* button;

    // The window is not shown here; Shot() renders it through grab(). The button is a child of the
    // window and is destroyed with it, so the raw pointer needs no delete.
    Board()
    {
        window.resize(200, 100);
        window.setAutoFillBackground(true);
        QPalette colours = window.palette();
        colours.setColor(QPalette::Window, kBackground);
        window.setPalette(colours);
        button = new TJpgButton(&window);
        button->move(20, 20);
    }

    // What the button's area shows after a paint.
    QImage Shot() { return window.grab(button->geometry()).toImage(); }

    // Sent straight to the button, since no real pointer crosses a window that is not shown. The
    // window and global positions are the button's origin plus the local point: 20 + 5 = 25.
    void Enter()
    {
        QEnterEvent enter(QPointF(5, 5), QPointF(25, 25), QPointF(25, 25));
        QApplication::sendEvent(button, &enter);
    }
    // The parameter hides the member of the same name, so the widget is reached through
    // this->button.
    void Mouse(QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, pos, this->button->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(this->button, &event);
    }
    void Press() { Mouse(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton); }
    // A move changes no button, hence NoButton, but it must still report the left one as down: a
    // held button that sees a move without it ends the press. The point lies outside a button of
    // any size.
    void DragOff() { Mouse(QEvent::MouseMove, QPointF(-30, -30), Qt::NoButton, Qt::LeftButton); }

    // A white 120 x 40 picture; captions in red (Font1), green (Font2 and
    // KeyFont1) and blue (Font3), all of one face.
    void ForCaptions()
    {
        // SetGorunum gives the button the picture's size, so the captions are laid out in 120 x 40
        // with their line at 40 / 2 = 20. The temporary picture is gone after this statement, yet
        // later paints show it.
        button->SetGorunum(Solid(120, 40, Qt::white).get());
        const SkinFont red = Coloured(Qt::red), green = Coloured(Qt::green), blue = Coloured(Qt::blue);
        // The fonts are locals that end with this method, while the captions are painted later, so
        // the button must not depend on these pointers after the setters return.
        button->SetFont1(&red);
        button->SetFont2(&green);
        button->SetFont3(&blue);
        button->SetKeyFont1(&green);
    }
};

} // namespace

// Each test builds its own Board, brings the button into a state with setters or sent events, and
// judges the grabbed pixels: Near for picture colours, exact equality for the background, SpanOf
// and CountNear for the extent and amount of caption text.
class JpgButtonPaintTest : public QObject {
    Q_OBJECT

private slots:
    // Normal picture blue, hover green, pressed yellow.
    void pictureOfEachState_data()
    {
        // The first five columns build the state and the next two say which optional pictures
        // exist. When gray is set, shown is not compared; the pixel is checked for being gray and
        // dark instead.
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("draggedOff");
        QTest::addColumn<bool>("hasDonusum");
        QTest::addColumn<bool>("hasKlik");
        QTest::addColumn<QColor>("shown");
        QTest::addColumn<bool>("gray");
        const QColor blue(0, 0, 255), green(0, 160, 0), yellow(255, 255, 0);
        QTest::newRow("normal") << true << false << false << false << false << true << true << blue << false;
        QTest::newRow("hover") << true << false << true << false << false << true << true << green << false;
        QTest::newRow("hover without hover picture")
            << true << false << true << false << false << false << true << blue << false;
        QTest::newRow("pressed") << true << false << true << true << false << true << true << yellow << false;
        // The choice falls back in steps: without a pressed picture the hover one is drawn, and
        // without that the normal one, as the next row shows.
        QTest::newRow("pressed without pressed picture")
            << true << false << true << true << false << true << false << green << false;
        QTest::newRow("pressed with normal picture only")
            << true << false << true << true << false << false << false << blue << false;
        // Still held, but with the pointer outside the button, so neither the pressed nor the
        // hover picture applies.
        QTest::newRow("pressed, dragged off") << true << false << true << true << true << true << true << blue << false;
        // The down state alone selects the pressed picture; no pointer is needed.
        QTest::newRow("down, pointer away")
            << true << true << false << false << false << true << true << yellow << false;
        QTest::newRow("down, pointer over")
            << true << true << true << false << false << true << true << yellow << false;
        QTest::newRow("disabled, pointer over")
            << false << false << true << false << false << true << true << blue << true;
        QTest::newRow("disabled, down") << false << true << false << false << false << true << true << blue << true;
    }
    void pictureOfEachState()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, down);
        QFETCH(bool, inside);
        QFETCH(bool, held);
        QFETCH(bool, draggedOff);
        QFETCH(bool, hasDonusum);
        QFETCH(bool, hasKlik);
        QFETCH(QColor, shown);
        QFETCH(bool, gray);
        Board board;
        TJpgButton& b = *board.button;
        b.SetGorunum(Solid(75, 25, QColor(0, 0, 255)).get());
        if (hasDonusum)
            b.SetDonusum(Solid(75, 25, QColor(0, 160, 0)).get());
        if (hasKlik)
            b.SetKlik(Solid(75, 25, QColor(255, 255, 0)).get());
        // The style comes first, because a push button refuses the down state and would stay up.
        if (down) {
            b.SetButonTarzi(btCiftDurumlu);
            b.SetDurum(drAsagida);
        }
        // Disabling marks the pictures the button has at that moment as gray. A picture set
        // afterwards starts without the mark, so this must follow the picture setters above.
        b.SetEnabled(enabled);
        if (inside)
            board.Enter();
        if (held)
            board.Press();
        if (draggedOff)
            board.DragOff();
        // The middle of a 75 x 25 button: 75 / 2 = 37 and 25 / 2 = 12.
        const QRgb centre = board.Shot().pixel(37, 12);
        if (gray) {
            QVERIFY2(IsGray(centre), qPrintable(QColor(centre).name()));
            // Blue has a luminance of about 0.11 * 255 = 29. The gray of the green picture would
            // be about 94 and that of the yellow one about 226, so the limit also proves that the
            // normal picture was chosen.
            QVERIFY(qRed(centre) < 60); // the blue picture's luminance, not the background
        } else {
            QVERIFY2(Near(centre, shown), qPrintable(QColor(centre).name()));
        }
    }

    void placementOfThePicture()
    {
        Board board;
        TJpgButton& b = *board.button;
        // The size is fixed first and the pictures are then loaded in place, which leaves the size
        // alone. SetGorunum would resize the button to the picture and there would be no offset to
        // test.
        b.resize(75, 25);
        // Smaller picture: centred at ((75 - 60) / 2, (25 - 20) / 2) = (7, 2).
        b.GorunumImage().LoadFromBlob(Blob(SolidJpeg(60, 20, Qt::blue)));
        QImage shot = board.Shot();
        // The picture covers 7 to 7 + 60 - 1 = 66 across and 2 to 2 + 20 - 1 = 21 down. These are
        // its two opposite corners, and the four checks after them sit one pixel outside each
        // edge.
        QVERIFY(Near(shot.pixel(7, 2), Qt::blue));
        QVERIFY(Near(shot.pixel(66, 21), Qt::blue));
        QCOMPARE(QColor(shot.pixel(6, 2)), kBackground);
        QCOMPARE(QColor(shot.pixel(7, 1)), kBackground);
        QCOMPARE(QColor(shot.pixel(67, 21)), kBackground);
        QCOMPARE(QColor(shot.pixel(66, 22)), kBackground);

        // Larger by one: -1 / 2 truncates to 0, so the picture's top-left pixel
        // lands on the button's. Red band at the picture's left and top 8 pixels.
        QImage marked(76, 26, QImage::Format_RGB888);
        marked.fill(Qt::blue);
        for (int y = 0; y < 26; ++y)
            for (int x = 0; x < 76; ++x)
                if (x < 8 || y < 8)
                    marked.setPixel(x, y, qRgb(255, 0, 0));
        b.GorunumImage().LoadFromJpeg(EncodeJpeg(marked));
        shot = board.Shot();
        // These two pixels pin the offset to 0. Had -1 / 2 been rounded down to -1, the button's
        // (7, 7) would show the picture's (8, 8), which is blue.
        QVERIFY(Near(shot.pixel(7, 7), Qt::red));
        QVERIFY(Near(shot.pixel(8, 8), Qt::blue));
        QVERIFY(Near(shot.pixel(74, 24), Qt::blue));

        // Stretched over the whole button.
        b.GorunumImage().LoadFromJpeg(SolidJpeg(10, 10, Qt::red));
        // Drawn centred, the 10 x 10 picture would cover only columns 32 to 41 and rows 7 to 16,
        // so red in both corners shows the stretching.
        b.SetSctrecth(true);
        shot = board.Shot();
        QVERIFY(Near(shot.pixel(0, 0), Qt::red));
        QVERIFY(Near(shot.pixel(74, 24), Qt::red));
    }

    void picturesComeFromTheSource()
    {
        Board board;
        auto* source = new TJpgButton(&board.window);
        // Placed clear of the tested button, which spans columns 20 to 94, so that the grab of one
        // never contains the other.
        source->move(120, 20);
        source->SetGorunum(Solid(75, 25, Qt::blue).get());
        TJpgButton& b = *board.button;
        b.SetGorunum(Solid(75, 25, Qt::red).get());
        // The button keeps its own red picture, but the source's blue one is drawn as long as the
        // source exists.
        b.SetGoruntuKaynagi(source);
        QVERIFY(Near(board.Shot().pixel(37, 12), Qt::blue));
        // Gray by the source's own flag, not this button's.
        source->SetEnabled(false);
        QVERIFY(IsGray(board.Shot().pixel(37, 12)));
        // Now the flags are swapped: this grays the red picture, which is not being drawn, and the
        // blue one gets its colour back. The effect on the red one shows only once the source is
        // gone.
        b.SetEnabled(false);
        source->SetEnabled(true);
        QVERIFY(Near(board.Shot().pixel(37, 12), Qt::blue));
        delete source;
        QVERIFY(IsGray(board.Shot().pixel(37, 12))); // its own picture, gray by its own flag
        b.SetEnabled(true);
        QVERIFY(Near(board.Shot().pixel(37, 12), Qt::red));
    }

    void captionFontOfEachState_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QColor>("text");
        QTest::newRow("normal: Font1") << true << false << false << false << QColor(Qt::red);
        QTest::newRow("hover: Font2") << true << false << true << false << QColor(Qt::green);
        QTest::newRow("pressed: Font3") << true << false << true << true << QColor(Qt::blue);
        QTest::newRow("down: Font3") << true << true << false << false << QColor(Qt::blue);
        QTest::newRow("disabled, pointer over: Font1") << false << false << true << false << QColor(Qt::red);
        // Font and picture differ here: a disabled button that is down draws the normal picture in
        // gray, yet its caption keeps the font of the down state.
        QTest::newRow("disabled, down: Font3") << false << true << false << false << QColor(Qt::blue);
    }
    void captionFontOfEachState()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, down);
        QFETCH(bool, inside);
        QFETCH(bool, held);
        QFETCH(QColor, text);
        Board board;
        TJpgButton& b = *board.button;
        board.ForCaptions();
        b.SetCaption("MM");
        // Every row uses the toggle style, so the row with held set also goes down at its press.
        b.SetButonTarzi(btCiftDurumlu);
        if (down)
            b.SetDurum(drAsagida);
        b.SetEnabled(enabled);
        if (inside)
            board.Enter();
        if (held)
            board.Press();
        // All three colours are counted, so a caption drawn in a second font as well would fail.
        // The limit of 20 pixels ignores stray matches.
        const QImage shot = board.Shot();
        for (const QColor& colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)})
            QCOMPARE(CountNear(shot, colour) > 20, colour == text);
    }

    void captionPlacement()
    {
        Board board;
        TJpgButton& b = *board.button;
        board.ForCaptions();
        b.SetCaption("MM");
        QCOMPARE(b.CaptionCizgisi(), 20);
        const QRect left = SpanOf(board.Shot(), Qt::red);
        QVERIFY2(left.left() <= 2, qPrintable(QString::number(left.left())));
        QVERIFY(std::abs(left.center().y() - 20) <= 2);

        b.SetCaptionCizgisi(30);
        QCOMPARE(SpanOf(board.Shot(), Qt::red), left.translated(0, 10));

        b.SetAlignment(taRightJustify);
        const QRect right = SpanOf(board.Shot(), Qt::red);
        // The button's last column is 119; the few pixels of slack are for the empty margin beside
        // the last glyph.
        QVERIFY(right.right() >= 116);
        QCOMPARE(right.top(), left.top() + 10);

        // The key strip takes columns 0 to 39 and leaves 40 to 119 for the caption, whose middle
        // is (40 + 120) / 2 = 80.
        b.SetKeyWidth(40);
        b.SetAlignment(taCenter);
        const QRect centred = SpanOf(board.Shot(), Qt::red);
        QVERIFY2(std::abs(centred.center().x() - 80) <= 2, qPrintable(QString::number(centred.center().x())));

        // Pressed: Font3 and the shifts, one pixel right and one down.
        b.SetCapYatayKayma(1);
        b.SetCapDikeyKayma(1);
        b.SetButonTarzi(btCiftDurumlu);
        b.SetDurum(drAsagida);
        QCOMPARE(SpanOf(board.Shot(), Qt::blue), centred.translated(1, 1));
    }

    void shiftsOfEachAlignment_data()
    {
        // The text moves dx pixels right; a right-aligned one moves left here, as
        // the button's edge would cut it off.
        QTest::addColumn<TAlignment>("alignment");
        QTest::addColumn<int>("dx");
        QTest::newRow("left") << taLeftJustify << 3;
        QTest::newRow("right") << taRightJustify << -3;
        QTest::newRow("centre") << taCenter << 3;
    }
    void shiftsOfEachAlignment()
    {
        QFETCH(TAlignment, alignment);
        QFETCH(int, dx);
        Board board;
        TJpgButton& b = *board.button;
        board.ForCaptions();
        b.SetCaption("MM");
        b.SetAlignment(alignment);
        b.SetCapYatayKayma(dx);
        b.SetCapDikeyKayma(2);
        // Measured with the shifts already set. If they applied to the normal look too, both spans
        // would move alike and the comparison below would fail.
        const QRect normal = SpanOf(board.Shot(), Qt::red);
        b.SetButonTarzi(btCiftDurumlu);
        b.SetDurum(drAsagida);
        QCOMPARE(SpanOf(board.Shot(), Qt::blue), normal.translated(dx, 2));
    }

    void keyCaptionInTheKeyStrip()
    {
        Board board;
        TJpgButton& b = *board.button;
        board.ForCaptions();
        b.SetKeyCaption("W");
        // The key caption is drawn in KeyFont1, which ForCaptions made green, and nothing else
        // here is green.
        QCOMPARE(CountNear(board.Shot(), Qt::green), 0); // key strip 0 wide
        b.SetKeyWidth(30);
        const QRect span = SpanOf(board.Shot(), Qt::green);
        // Checked first, because a span without any pixels could meet the limit on its right edge
        // by accident.
        QVERIFY(!span.isEmpty());
        QVERIFY(span.right() < 30);
        QVERIFY(std::abs(span.center().y() - 20) <= 2);
    }

    void mnemonicAmpersand()
    {
        Board board;
        TJpgButton& b = *board.button;
        board.ForCaptions();
        b.SetCaption("M");
        const QRect plain = SpanOf(board.Shot(), Qt::red);
        b.SetCaption("&M"); // the M underlined, the ampersand not drawn
        const QRect marked = SpanOf(board.Shot(), Qt::red);
        QCOMPARE(marked.top(), plain.top());
        // The underline lies below the letter, so the span grows downwards while its top stays. A
        // drawn ampersand would push the right edge out by far more than the 3 pixels allowed
        // next.
        QVERIFY(marked.bottom() > plain.bottom());
        QVERIFY(marked.right() < plain.right() + 3);
        b.SetCaption("&&");
        const int doubled = CountNear(board.Shot(), Qt::red);
        b.SetCaption("&&&&");
        QVERIFY(CountNear(board.Shot(), Qt::red) > doubled); // two ampersands drawn, not one
        // Guards the comparison above, which would also hold if the first caption had drawn
        // nothing at all.
        QVERIFY(doubled > 10);
    }

    // No normal picture: the paint draws the caption, asks for the skipped
    // repaint, and turns the button transparent for the mouse once.
    void hideAndShowWithoutANormalPicture()
    {
        Board board;
        TJpgButton& b = *board.button;
        // No picture gives the button a size here, so it is set by hand.
        b.resize(120, 40);
        const SkinFont red = Coloured(Qt::red);
        b.SetFont1(&red);
        b.SetCaption("MM");
        // Each Shot() is one paint, and their order matters: this one draws the caption and sets
        // both flags, the next one uses up the skip and draws nothing.
        QVERIFY(CountNear(board.Shot(), Qt::red) > 20);
        QVERIFY(b.SkipNextPaint());
        QVERIFY(b.MadeTransparent());
        QVERIFY(b.testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(CountNear(board.Shot(), Qt::red), 0); // the skipped paint
        QVERIFY(!b.SkipNextPaint());
        b.SetGorunum(Solid(120, 40, Qt::white).get());
        QVERIFY(CountNear(board.Shot(), Qt::red) > 20);
        QVERIFY(b.MadeTransparent()); // never cleared
        QVERIFY(!b.SkipNextPaint());
    }

    void activeLookWithoutPicturesDrawsOnlyTheCaption()
    {
        Board board;
        TJpgButton& b = *board.button;
        b.resize(120, 40);
        const SkinFont blue = Coloured(Qt::blue);
        b.SetFont3(&blue);
        b.SetCaption("MM");
        b.SetButonTarzi(btCiftDurumlu);
        b.SetDurum(drAsagida);
        const QImage shot = board.Shot();
        QVERIFY(CountNear(shot, Qt::blue) > 20);
        // Nothing but text was drawn, so the corner still shows the parent's colour.
        QCOMPARE(QColor(shot.pixel(1, 1)), kBackground);
        // Only the normal look without a picture asks for a skipped paint; the down state does
        // not, even with no picture at all.
        QVERIFY(!b.SkipNextPaint());
    }

    void noTransparencyWhileLoading()
    {
        Board board;
        TJpgButton& b = *board.button;
        b.SetLoading(true);
        board.Shot();
        QVERIFY(!b.MadeTransparent());
        // The picture has to be there before loading ends. Otherwise the next paint would find no
        // normal picture and make the button transparent.
        b.GorunumImage().LoadFromJpeg(SolidJpeg(50, 50, Qt::blue));
        b.SetLoading(false);
        board.Shot();
        QVERIFY(!b.MadeTransparent());
        QVERIFY(!b.testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // The failure ends the paint and is shown once, after it; later paints of the
    // same picture do not open the box again.
    void damagedPictureShownOnce()
    {
        Board board;
        TJpgButton& b = *board.button;
        b.SetGorunum(Damaged(75, 25).get());
        const SkinFont red = Coloured(Qt::red);
        b.SetFont1(&red);
        b.SetCaption("MM");
        board.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board.window));
        BoxCloser closer;
        // Each round forces a paint and then runs the event loop, so a box opened by a later paint
        // would have the chance to appear and be recorded.
        for (int i = 0; i < 5; ++i) {
            b.repaint();
            QTest::qWait(30);
        }
        QTRY_COMPARE(closer.Texts(), QStringList{"JPEG error #52."});
        QTest::qWait(100);
        QCOMPARE(closer.Texts().size(), 1);
        // A new picture draws again.
        b.SetGorunum(Solid(75, 25, Qt::blue).get());
        QVERIFY(Near(board.Shot().pixel(37, 12), Qt::blue));
    }
};

// Creates the QApplication that widgets need before the test object runs. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(JpgButtonPaintTest)
#include "jpgbutton_paint_test.moc"
