// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The icon set the build draws: every size a desktop asks for, transparent
// round the rounded corners, and the design (the main window in miniature)
// at every size and in the scalable file.

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

#include "picturebound.h"

namespace {

const QString kFolder = QStringLiteral(VELMIRA_ICON_FOLDER "/hicolor/");
const QString kId = QStringLiteral("org.velmira.Velmira");

QImage Icon(int size)
{
    return QImage(kFolder + QStringLiteral("%1x%1/apps/").arg(size) + kId + QStringLiteral(".png"));
}

// The scalable icon drawn at size pixels on a transparent ground.
QImage Scalable(int size)
{
    QSvgRenderer renderer(kFolder + QStringLiteral("scalable/apps/") + kId + QStringLiteral(".svg"));
    if (!renderer.isValid())
        return {};
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The colour at a point of the 128-unit drawing.
QRgb At(const QImage& icon, double x, double y)
{
    return icon.pixel(int(x * icon.width() / 128), int(y * icon.height() / 128));
}

bool Near(QRgb pixel, QRgb design)
{
    constexpr int kSlack = 24;
    return qAbs(qRed(pixel) - qRed(design)) <= kSlack && qAbs(qGreen(pixel) - qGreen(design)) <= kSlack
           && qAbs(qBlue(pixel) - qBlue(design)) <= kSlack && qAlpha(pixel) == 255;
}

QString Rgba(QRgb pixel)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel)).arg(qAlpha(pixel));
}

} // namespace

class IconsTest : public QObject {
    Q_OBJECT

private slots:
    void everySize_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
    }

    void everySize()
    {
        QFETCH(int, size);
        const QImage icon = Icon(size);
        QVERIFY2(!icon.isNull(), "no icon of this size in the build tree");
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        // The corner pixel lies outside the rounded frame but for a sliver
        // (alpha 48 at 16 px, nothing from 24 px up); the middle is opaque.
        for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            QVERIFY2(qAlpha(icon.pixel(corner)) < 64, qPrintable(Rgba(icon.pixel(corner))));
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }

    void isTheDesign_data()
    {
        QTest::addColumn<QImage>("icon");
        for (const int size : {32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << Icon(size);
        QTest::newRow("scalable, drawn at 256 px") << Scalable(256);
    }

    // The navy title strip, the white pane, a black verse line and a blue
    // reference line; below 32 px the lines blur into grey.
    void isTheDesign()
    {
        QFETCH(QImage, icon);
        QVERIFY(!icon.isNull());
        const struct {
            const char* what;
            double x, y;
            QRgb design;
        } samples[] = {
            {"title strip", 64, 12, qRgb(24, 34, 100)},
            {"pane", 100, 60, qRgb(255, 255, 255)},
            {"verse line", 40, 54, qRgb(0, 0, 0)},
            {"reference line", 40, 74, qRgb(0, 0, 255)},
        };
        for (const auto& sample : samples)
            QVERIFY2(Near(At(icon, sample.x, sample.y), sample.design),
                     qPrintable(QStringLiteral("%1 is %2").arg(sample.what, Rgba(At(icon, sample.x, sample.y)))));
    }

    void smallSizesAreTheLargeDrawingReduced_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("withLine");
        for (const int size : {16, 22, 24, 32, 48, 64})
            QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size << false;
        QTest::newRow("24 px with a line drawn in, caught") << 24 << true;
        QTest::newRow("64 px with a line drawn in, caught") << 64 << true;
    }

    // Below 128 px the thin lines need the 256-pixel drawing reduced, not a
    // grid of their own; the bound is another machine's antialiasing.
    void smallSizesAreTheLargeDrawingReduced()
    {
        QFETCH(int, size);
        QFETCH(bool, withLine);
        const QImage icon = withLine ? velmira::test::WithLine(Icon(size)) : Icon(size);
        const QImage reduced = Icon(256).scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const velmira::test::PictureDifference difference = velmira::test::ComparePictures(icon, reduced);
        QVERIFY2(difference.Within(velmira::test::kAntialiasingBound) != withLine, qPrintable(difference.Describe()));
    }
};

QTEST_GUILESS_MAIN(IconsTest)
#include "icons_test.moc"
