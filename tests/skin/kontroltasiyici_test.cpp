// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The skinned container: initial values, the caption line on resize, the paint
// (panel base, picture centred or stretched, caption, OnPaint), the setters'
// actions, gray mode with input still working, visibility, shape, a damaged
// picture.

#include <QApplication>
#include <QTest>

#include "skin/jpgbutton.h"
#include "skin/kontroltasiyici.h"
#include "skintestsupport.h"
#include "testjpeg.h"

using namespace velmira;
using namespace velmira::test;

namespace {

// Counts its paints.
class CountingContainer : public TKontrolTasiyici {
public:
    using TKontrolTasiyici::TKontrolTasiyici;
    // Tests set this back to 0 once the window has settled, so that only later paints count.
    int paints = 0;

protected:
    // Counts before handing on to the base class, so a paint that the base ends early is counted
    // too.
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        TKontrolTasiyici::paintEvent(event);
    }
};

// Renders the widget through a real paint pass, whether or not it is on screen. Each call
// therefore runs paintEvent once and fires OnPaint, which onPaintEndsEveryPaint() relies on.
QImage Shot(QWidget& widget)
{
    return widget.grab().toImage();
}

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data supplies the
// rows for the slot of the same name. The containers are built inside the tests, so no state
// passes from one to the next.
class KontrolTasiyiciTest : public QObject {
    Q_OBJECT

private slots:
    void newContainer()
    {
        TKontrolTasiyici c;
        QCOMPARE(c.size(), QSize(80, 120));
        QCOMPARE(c.LastHeight(), 120);
        // The caption line starts at half the height: 120 / 2 = 60.
        QCOMPARE(c.CaptionCizgisi(), 60);
        QCOMPARE(c.KoseYuvarlama(), 0);
        QCOMPARE(c.KontrolSekli(), bsDikdortgen);
        QCOMPARE(c.Alignment(), taLeftJustify);
        QVERIFY(!c.Sctrecth());
        QVERIFY(c.Enabled());
        QVERIFY(c.Visible());
        QVERIFY(c.Caption().empty());
        QVERIFY(c.Gorunum().Empty());
        QVERIFY(!c.OnPaint);
    }

    // A line lying at the middle moves with it: 550 / 2 = 275, then 600 / 2 = 300. Once set to
    // 100, away from the middle of 300, it stays there when the height drops to 400, while
    // LastHeight() still follows.
    void captionLineFollowsTheMiddle()
    {
        QWidget window;
        // The window is the parent and deletes the container, so the reference is valid until the
        // test returns and nothing here may delete it.
        TKontrolTasiyici& c = *new TKontrolTasiyici(&window);
        window.show();
        // Qt holds back resize events for a hidden widget until it is shown. The window must be up
        // for each resize() below to take effect at once.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        c.resize(80, 550);
        QCOMPARE(c.CaptionCizgisi(), 275);
        QCOMPARE(c.LastHeight(), 550);
        c.resize(80, 600);
        QCOMPARE(c.CaptionCizgisi(), 300);
        c.SetCaptionCizgisi(100);
        c.resize(80, 400);
        QCOMPARE(c.CaptionCizgisi(), 100);
        QCOMPARE(c.LastHeight(), 400);
    }

    void emptyPictureShowsThePanelBase()
    {
        TKontrolTasiyici c;
        const QImage shot = Shot(c);
        const QPalette& colours = c.palette();
        // At 80 x 120 the last column is 79 and the last row 119. The top and left edges are
        // light, the right and bottom edges dark, and the inside has the button colour.
        QCOMPARE(shot.pixel(0, 0), colours.color(QPalette::Light).rgb());
        QCOMPARE(shot.pixel(40, 0), colours.color(QPalette::Light).rgb());
        QCOMPARE(shot.pixel(0, 60), colours.color(QPalette::Light).rgb());
        QCOMPARE(shot.pixel(79, 60), colours.color(QPalette::Dark).rgb());
        QCOMPARE(shot.pixel(40, 119), colours.color(QPalette::Dark).rgb());
        QCOMPARE(shot.pixel(40, 60), colours.color(QPalette::Button).rgb());
    }

    void largePictureCentredAndCropped()
    {
        // 650 x 550 in 80 x 120: drawn at (-285, -215). A red block over the
        // picture's (280, 208) to (296, 224) lands on (-5, -7) to (11, 9).
        QImage picture(650, 550, QImage::Format_RGB888);
        picture.fill(Qt::blue);
        // The block's edges are multiples of 8, the size of a JPEG block, which keeps red and blue
        // from mixing within one block of brightness values.
        for (int y = 208; y < 224; ++y)
            for (int x = 280; x < 296; ++x)
                picture.setPixel(x, y, qRgb(255, 0, 0));
        TKontrolTasiyici c;
        // Loading straight into the container's own picture leaves the control's size alone,
        // unlike SetGorunum(). That is how a picture larger than the control comes about here.
        c.GorunumImage().LoadFromJpeg(EncodeJpeg(picture));
        QCOMPARE(c.size(), QSize(80, 120));
        QImage shot = Shot(c);
        QVERIFY(Near(shot.pixel(0, 0), Qt::red));
        // (10, 8) is the last red pixel and (11, 9) the first one diagonally past the block, so an
        // offset wrong by one pixel fails here.
        QVERIFY(Near(shot.pixel(10, 8), Qt::red));
        QVERIFY(Near(shot.pixel(11, 9), Qt::blue));
        QVERIFY(Near(shot.pixel(79, 119), Qt::blue));

        // Stretched: the whole picture squeezed into 80 x 120, the red block with it.
        c.SetSctrecth(true);
        shot = Shot(c);
        QVERIFY(Near(shot.pixel(0, 0), Qt::blue));
        QVERIFY(Near(shot.pixel(79, 119), Qt::blue));
        // The block shrinks to about x 34.5 to 36.4 (280 and 296 times 80 / 650) and y 45.4 to
        // 48.9 (208 and 224 times 120 / 550). Pixel (35, 47) lies inside it, and the wider
        // tolerance allows for blending with the blue around so small a block.
        QVERIFY(Near(shot.pixel(35, 47), Qt::red, 60));
    }

    void gorunumSetterTakesTheSize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("size");
        // A width of 0 makes the test pass a default-constructed picture instead of a solid one.
        QTest::newRow("empty picture gives 50 x 50") << 0 << 0 << QSize(50, 50);
        QTest::newRow("75 x 25") << 75 << 25 << QSize(75, 25);
    }
    void gorunumSetterTakesTheSize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSize, size);
        QWidget window;
        TKontrolTasiyici& c = *new TKontrolTasiyici(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The shape is set before the picture, while the control is still 80 x 120. The mask check
        // at the end thus passes only if the mask is built again for the new size.
        c.SetKontrolSekli(bsYuvarlak);
        const auto picture = width ? Solid(width, height, Qt::red) : std::make_unique<TJPEGImage>();
        c.SetGorunum(picture.get());
        QCOMPARE(c.size(), size);
        QCOMPARE(c.mask(), ShapeRegion(bsYuvarlak, size.width(), size.height(), 0));
    }

    // Sctrecth, CaptionCizgisi, Enabled and KontrolSekli are given the value they already hold, so
    // a setter that returns early on an equal value would fail. The other rows pass a new value.
    void settersRepaintAtOnce_data()
    {
        QTest::addColumn<QString>("setter");
        QTest::newRow("Sctrecth, same value") << "Sctrecth";
        QTest::newRow("Caption") << "Caption";
        QTest::newRow("CaptionCizgisi") << "CaptionCizgisi";
        QTest::newRow("Alignment") << "Alignment";
        QTest::newRow("Enabled") << "Enabled";
        QTest::newRow("KontrolSekli") << "KontrolSekli";
        QTest::newRow("KoseYuvarlama") << "KoseYuvarlama";
    }
    void settersRepaintAtOnce()
    {
        QFETCH(QString, setter);
        QWidget window;
        CountingContainer& c = *new CountingContainer(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Delivers paints still queued from showing the window, which could otherwise be added to
        // the setter's count.
        QCoreApplication::processEvents();
        c.paints = 0;
        if (setter == "Sctrecth")
            c.SetSctrecth(false);
        else if (setter == "Caption")
            c.SetCaption("A");
        else if (setter == "CaptionCizgisi")
            c.SetCaptionCizgisi(60);
        else if (setter == "Alignment")
            c.SetAlignment(taCenter);
        else if (setter == "Enabled")
            c.SetEnabled(true);
        else if (setter == "KontrolSekli")
            c.SetKontrolSekli(bsDikdortgen);
        else
            c.SetKoseYuvarlama(5);
        // No events are processed between the setter and this check, so only a paint made inside
        // the setter counts. A merely scheduled update would give 0, and painting twice would give
        // 2.
        QCOMPARE(c.paints, 1);
    }

    void disabledIsGrayAndStillTakesTheMouse()
    {
        QWidget window;
        window.resize(200, 200);
        TKontrolTasiyici& c = *new TKontrolTasiyici(&window);
        c.resize(100, 100);
        // The temporary picture is destroyed at the end of this statement, yet the checks below
        // still draw it. The test depends on the container not needing the caller's object
        // afterwards.
        c.SetGorunum(Solid(100, 100, Qt::blue).get());
        c.SetEnabled(false);
        QVERIFY(c.Gorunum().Grayscale());
        // Gray mode is separate from Qt's own enabled flag. That flag must stay true, because Qt
        // does not deliver mouse events to a disabled widget.
        QVERIFY(c.isEnabled());
        QVERIFY(IsGray(Shot(c).pixel(50, 50)));
        QStringList seen;
        c.OnMouseDown = [&](QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
            seen << QString("down %1 %2 %3 %4").arg(sender == &c).arg(button == Qt::RightButton).arg(x).arg(y);
        };
        c.OnMouseUp = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
            seen << QString("up %1 %2").arg(x).arg(y);
        };
        c.OnClick = [&](QObject*) { seen << "click"; };
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The events go to the native window, so Qt itself has to find the container under the
        // pointer. It sits at (0, 0) in the window, which makes window and control coordinates the
        // same.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(30, 40));
        QTest::mousePress(window.windowHandle(), Qt::RightButton, {}, QPoint(31, 41));
        QTest::mouseRelease(window.windowHandle(), Qt::RightButton, {}, QPoint(31, 41));
        // The fields after "down" are sender matches, right button, x and y. The click comes after
        // the release, and the right button gives none.
        QCOMPARE(seen, (QStringList{"down 1 0 30 40", "up 30 40", "click", "down 1 1 31 41", "up 31 41"}));
        c.SetEnabled(true);
        QVERIFY(Near(Shot(c).pixel(50, 50), Qt::blue));
    }

    // The second press reports a button down, so a drag can start with it, but
    // its release is no click.
    void doubleClickOnTheBackground()
    {
        QWidget window;
        window.resize(200, 200);
        TKontrolTasiyici& c = *new TKontrolTasiyici(&window);
        QStringList seen;
        c.OnMouseDown = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { seen << "down"; };
        c.OnMouseUp = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { seen << "up"; };
        c.OnClick = [&](QObject*) { seen << "click"; };
        c.OnDblclick = [&](QObject* sender) { seen << (sender == &c ? "double" : "wrong sender"); };
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(30, 40));
        // The double click is reported before the second "down", and the second "up" has no
        // "click" after it.
        QCOMPARE(seen, (QStringList{"down", "up", "click", "double", "down", "up"}));
    }

    void visibleHidesAndShowsTheChildren()
    {
        QWidget window;
        auto* c = new TKontrolTasiyici(&window);
        // Created before the window is shown, the button appears along with its parents. Its
        // isVisible() is true only while all its ancestors are visible, so it reflects the
        // container's state.
        auto* child = new TJpgButton(c);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(child->isVisible());
        c->SetVisible(false);
        QVERIFY(!c->Visible());
        QVERIFY(!child->isVisible());
        c->SetVisible(true);
        QVERIFY(child->isVisible());
    }

    void shapes()
    {
        TKontrolTasiyici c;
        c.resize(400, 490);
        c.SetKontrolSekli(bsYuvarlak);
        QCOMPARE(c.mask(), ShapeRegion(bsYuvarlak, 400, 490, 0));
        QVERIFY(!c.mask().contains(QPoint(3, 3)));
        c.SetKontrolSekli(bsYuvarlakdortgen); // corner 0: square corners
        QVERIFY(c.mask().contains(QPoint(0, 0)));
        // Rounding of 40 cuts the corner pixel (1, 1), while (200, 0), halfway along the top edge,
        // lies on the straight part and stays in the mask.
        c.SetKoseYuvarlama(40);
        QVERIFY(!c.mask().contains(QPoint(1, 1)));
        QVERIFY(c.mask().contains(QPoint(200, 0)));
    }

    // Caption over a white picture: centred on its line, aligned, no text when empty.
    void caption()
    {
        TKontrolTasiyici c;
        c.resize(200, 120);
        // The picture is as large as the control and covers it in white, so any red pixel found
        // below belongs to the caption text.
        c.GorunumImage().LoadFromJpeg(SolidJpeg(200, 120, Qt::white));
        QFont font("DejaVu Sans");
        // A size in pixels keeps the text height independent of the screen's resolution, which the
        // position checks need.
        font.setPixelSize(16);
        font.setBold(true);
        c.setFont(font);
        QPalette colours = c.palette();
        colours.setColor(QPalette::WindowText, Qt::red);
        c.setPalette(colours);
        c.SetCaptionCizgisi(30);
        c.SetAlignment(taCenter);
        QCOMPARE(CountNear(Shot(c), Qt::red), 0);
        c.SetCaption("MM");
        QRect span = SpanOf(Shot(c), Qt::red);
        QVERIFY(std::abs(span.center().y() - 30) <= 2);
        QVERIFY(std::abs(span.center().x() - 100) <= 2);
        c.SetAlignment(taRightJustify);
        span = SpanOf(Shot(c), Qt::red);
        // The last column is 199, so the text may end at most three pixels short of the right
        // edge.
        QVERIFY(span.right() >= 196);
        c.SetAlignment(taLeftJustify);
        span = SpanOf(Shot(c), Qt::red);
        QVERIFY(span.left() <= 2);
        // A line near the bottom: the band reaches below the control and is cut.
        c.SetCaptionCizgisi(118);
        span = SpanOf(Shot(c), Qt::red);
        QVERIFY(!span.isEmpty());
        // Letters centred on row 118 would reach past the last row, 119. Red in exactly that row
        // shows that they are cut at the edge and not moved up.
        QCOMPARE(span.bottom(), 119);
    }

    void onPaintEndsEveryPaint()
    {
        TKontrolTasiyici c;
        int calls = 0;
        QObject* sender = nullptr;
        c.OnPaint = [&](QObject* s) {
            ++calls;
            sender = s;
        };
        Shot(c);
        Shot(c);
        // One call for each Shot(): the handler runs once per paint, even with an empty picture.
        QCOMPARE(calls, 2);
        QCOMPARE(sender, &c);
    }

    void damagedPictureShownOnce()
    {
        QWidget window;
        TKontrolTasiyici& c = *new TKontrolTasiyici(&window);
        c.GorunumImage().LoadFromJpeg(DamagedJpeg(80, 120));
        int paints = 0;
        c.OnPaint = [&](QObject*) { ++paints; };
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        BoxCloser closer;
        for (int i = 0; i < 5; ++i) {
            // repaint() paints before it returns, and the wait then runs the event loop so that a
            // message box can open and be closed.
            c.repaint();
            QTest::qWait(30);
        }
        QTRY_COMPARE(closer.Texts(), QStringList{"JPEG error #52."});
        // Gives a second message time to turn up. Without this wait, the count could be taken too
        // early and miss it.
        QTest::qWait(100);
        QCOMPARE(closer.Texts().size(), 1);
        // Five repaints with at most one ending before OnPaint leave at least four calls. Paints
        // from showing the window can only add to that.
        QVERIFY(paints >= 4); // only the failing paint was cut short
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc include is required because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(KontrolTasiyiciTest)
#include "kontroltasiyici_test.moc"
