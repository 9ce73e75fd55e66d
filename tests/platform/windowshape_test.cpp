// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window shape rule: rectangle, rounded rectangle and ellipse over a box one
// pixel larger than the control, applied as the widget's mask.

#include <QTest>
#include <QWidget>

#include "platform/windowshape.h"

using namespace velmira;

// addColumn and QFETCH carry the shape through Qt's meta type system, which needs this
// declaration. It has to stand at global scope with the full name.
Q_DECLARE_METATYPE(velmira::TSekiller)

class WindowShapeTest : public QObject {
    Q_OBJECT

private slots:
    void pointsOfEachShape_data()
    {
        QTest::addColumn<TSekiller>("shape");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("corner");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("inside");
        // Rectangle: every pixel of the control, and the extra column and row.
        QTest::newRow("rectangle, top-left pixel") << bsDikdortgen << 75 << 25 << 10 << QPoint(0, 0) << true;
        QTest::newRow("rectangle, bottom-right pixel") << bsDikdortgen << 75 << 25 << 10 << QPoint(74, 24) << true;
        // A 75 by 25 control gives a box with x from 0 to 75 and y from 0 to 25. So (75, 25) is
        // its last pixel, and x = 76 is the first one outside.
        QTest::newRow("rectangle, extra column and row") << bsDikdortgen << 75 << 25 << 10 << QPoint(75, 25) << true;
        QTest::newRow("rectangle, beyond the box") << bsDikdortgen << 75 << 25 << 10 << QPoint(76, 25) << false;
        QTest::newRow("rectangle, left of the box") << bsDikdortgen << 75 << 25 << 10 << QPoint(-1, 5) << false;
        // Rounded rectangle with corner ellipses 20 wide and high.
        QTest::newRow("rounded, corner cut off") << bsYuvarlakdortgen << 100 << 60 << 20 << QPoint(1, 1) << false;
        QTest::newRow("rounded, far corner cut off") << bsYuvarlakdortgen << 100 << 60 << 20 << QPoint(99, 59) << false;
        QTest::newRow("rounded, edge middle kept") << bsYuvarlakdortgen << 100 << 60 << 20 << QPoint(0, 30) << true;
        // The corner ellipse is 20 wide, so its radius is 10 and its centre lies near (10, 10).
        // From there (5, 5) is about 7 away and kept, while (1, 1) is nearly 13 away and cut off.
        QTest::newRow("rounded, inside the corner arc") << bsYuvarlakdortgen << 100 << 60 << 20 << QPoint(5, 5) << true;
        QTest::newRow("rounded, right edge of the larger box")
            << bsYuvarlakdortgen << 100 << 60 << 20 << QPoint(100, 30) << true;
        // With no corner ellipse nothing is cut, so the first pixel (0, 0) and the last pixel
        // (100, 60) are both inside.
        QTest::newRow("rounded with corner 0 is square") << bsYuvarlakdortgen << 100 << 60 << 0 << QPoint(0, 0) << true;
        QTest::newRow("rounded with corner 0, far corner")
            << bsYuvarlakdortgen << 100 << 60 << 0 << QPoint(100, 60) << true;
        // Ellipse inscribed in (0, 0) to (401, 491) for a 400 by 490 control.
        QTest::newRow("ellipse, centre") << bsYuvarlak << 400 << 490 << 0 << QPoint(200, 245) << true;
        QTest::newRow("ellipse, corner outside") << bsYuvarlak << 400 << 490 << 0 << QPoint(0, 0) << false;
        // This point is inside the box but outside the curve. From the centre it is about 0.9 of
        // the half width and 0.91 of the half height away; the squares add up to about 1.6, and
        // the ellipse ends at 1.
        QTest::newRow("ellipse, near bottom-right corner outside")
            << bsYuvarlak << 400 << 490 << 0 << QPoint(380, 470) << false;
        QTest::newRow("ellipse, left end") << bsYuvarlak << 400 << 490 << 0 << QPoint(1, 245) << true;
        QTest::newRow("ellipse, right end of the larger box")
            << bsYuvarlak << 400 << 490 << 0 << QPoint(399, 245) << true;
        QTest::newRow("ellipse, bottom end of the larger box")
            << bsYuvarlak << 400 << 490 << 0 << QPoint(200, 489) << true;
        // The box of a 400 wide control ends at x = 400, so 401 is the first column past it, here
        // at the height of the centre.
        QTest::newRow("ellipse, beyond the larger box") << bsYuvarlak << 400 << 490 << 0 << QPoint(401, 245) << false;
    }
    void pointsOfEachShape()
    {
        QFETCH(TSekiller, shape);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, corner);
        QFETCH(QPoint, point);
        QFETCH(bool, inside);
        QCOMPARE(ShapeRegion(shape, width, height, corner).contains(point), inside);
    }

    void boxIsOnePixelLarger_data()
    {
        QTest::addColumn<TSekiller>("shape");
        QTest::newRow("rectangle") << bsDikdortgen;
        QTest::newRow("rounded rectangle") << bsYuvarlakdortgen;
        QTest::newRow("ellipse") << bsYuvarlak;
    }
    void boxIsOnePixelLarger()
    {
        QFETCH(TSekiller, shape);
        // The rounded shapes lose their corners but still touch all four sides, so the bounding
        // box is the same for each row: 75 + 1 by 25 + 1.
        QCOMPARE(ShapeRegion(shape, 75, 25, 10).boundingRect(), QRect(0, 0, 76, 26));
    }

    void appliedAsTheWidgetsMask()
    {
        QWidget widget;
        // ApplyShape is given no size, so the widget must have its size before the call.
        widget.resize(400, 490);
        ApplyShape(widget, bsYuvarlak, 0);
        // The mask has to equal the region for the same size, which ties ApplyShape to the rule
        // tested point by point above.
        QCOMPARE(widget.mask(), ShapeRegion(bsYuvarlak, 400, 490, 0));
        QVERIFY(!widget.mask().contains(QPoint(2, 2)));
        QVERIFY(widget.mask().contains(QPoint(200, 245)));
        // A click outside the shape is not this widget's.
        QWidget parent;
        parent.resize(500, 500);
        // The parent owns the child and deletes it when the test ends.
        auto* child = new QWidget(&parent);
        child->setGeometry(0, 0, 400, 490);
        ApplyShape(*child, bsYuvarlak, 0);
        // The point (2, 2) is within the child's geometry but outside its mask, so the parent
        // finds no child there.
        QCOMPARE(parent.childAt(2, 2), nullptr);
        QCOMPARE(parent.childAt(200, 245), child);
    }
};

QTEST_MAIN(WindowShapeTest)
#include "windowshape_test.moc"
