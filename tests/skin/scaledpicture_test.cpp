// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The twins drawn at twice the size: both skin controls draw the twin when they
// are painted at a scale above 1 (resampled between 1 and 2) and the picture
// itself at scale 1 or when there is no twin; a new picture drops the old twin.

#include <QPainter>
#include <QTest>
#include <QWidget>

#include "skin/jpgbutton.h"
#include "skin/kontroltasiyici.h"
#include "skintestsupport.h"
#include "testjpeg.h"

using namespace velmira;
using namespace velmira::test;

namespace {

const QColor kPicture(0, 0, 255);
const QColor kTwinLeft(255, 0, 0);
const QColor kTwinRight(0, 160, 0);

// A twin of the 1x size w x h: red on its left half, green on its right half,
// split at device column w, which a picture drawn at scale 1 cannot place.
std::unique_ptr<TJPEGImage> Twin(int w, int h)
{
    QImage image(2 * w, 2 * h, QImage::Format_RGB32);
    image.fill(kTwinRight);
    QPainter(&image).fillRect(0, 0, w, 2 * h, kTwinLeft);
    auto twin = std::make_unique<TJPEGImage>();
    twin->LoadFromJpeg(EncodeJpeg(image));
    return twin;
}

// What the widget shows when painted at the given scale, in device pixels.
QImage PaintedAt(QWidget& widget, qreal scale)
{
    QImage image((QSizeF(widget.size()) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    widget.render(&image);
    return image;
}

// One skin control with a 60 x 20 picture, and its twin if asked.
struct Control {
    QWidget window;
    TJpgButton* button = nullptr;
    TKontrolTasiyici* container = nullptr;

    Control(const QString& kind, bool withTwin)
    {
        window.resize(100, 50);
        if (kind == "button") {
            button = new TJpgButton(&window);
            button->SetGorunum(Solid(60, 20, kPicture).get());
            if (withTwin)
                button->GorunumImage2x().Assign(*Twin(60, 20));
        } else {
            container = new TKontrolTasiyici(&window);
            container->SetGorunum(Solid(60, 20, kPicture).get());
            if (withTwin)
                container->GorunumImage2x().Assign(*Twin(60, 20));
        }
    }
    QWidget& Widget() { return button ? static_cast<QWidget&>(*button) : *container; }
    void SetNewPicture(const QColor& colour)
    {
        if (button)
            button->SetGorunum(Solid(60, 20, colour).get());
        else
            container->SetGorunum(Solid(60, 20, colour).get());
    }
};

} // namespace

class ScaledPictureTest : public QObject {
    Q_OBJECT

private slots:
    void pictureChosenByScale_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<bool>("withTwin");
        QTest::addColumn<bool>("twinShown");
        for (const QString control : {"button", "container"}) {
            const QByteArray c = control.toLatin1();
            QTest::newRow(c + ", scale 1: the picture") << control << 1.0 << true << false;
            QTest::newRow(c + ", scale 2: the twin") << control << 2.0 << true << true;
            QTest::newRow(c + ", scale 1.5: the twin, resampled") << control << 1.5 << true << true;
            QTest::newRow(c + ", scale 1.25: the twin, resampled") << control << 1.25 << true << true;
            QTest::newRow(c + ", scale 2 without a twin: the picture") << control << 2.0 << false << false;
        }
    }
    void pictureChosenByScale()
    {
        QFETCH(QString, control);
        QFETCH(qreal, scale);
        QFETCH(bool, withTwin);
        QFETCH(bool, twinShown);
        Control c(control, withTwin);
        const QImage shot = PaintedAt(c.Widget(), scale);
        QCOMPARE(shot.size(), (QSizeF(60, 20) * scale).toSize());
        const int y = shot.height() / 2;
        const QRgb left = shot.pixel(2, y);
        const QRgb right = shot.pixel(shot.width() - 3, y);
        if (twinShown) {
            QVERIFY2(Near(left, kTwinLeft, 40), qPrintable(QColor(left).name()));
            QVERIFY2(Near(right, kTwinRight, 40), qPrintable(QColor(right).name()));
        } else {
            QVERIFY2(Near(left, kPicture) && Near(right, kPicture), qPrintable(QColor(left).name()));
        }
    }

    // At scale 2 the twin's pixels land one to one: its halves meet between
    // device columns 59 and 60, inside what is one pixel of the 1x picture.
    void twinKeepsItsResolution_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("button") << QString("button");
        QTest::newRow("container") << QString("container");
    }
    void twinKeepsItsResolution()
    {
        QFETCH(QString, control);
        Control c(control, true);
        const QImage shot = PaintedAt(c.Widget(), 2.0);
        QVERIFY2(Near(shot.pixel(57, 20), kTwinLeft, 40), qPrintable(QColor(shot.pixel(57, 20)).name()));
        QVERIFY2(Near(shot.pixel(62, 20), kTwinRight, 40), qPrintable(QColor(shot.pixel(62, 20)).name()));
    }

    void newPictureDropsTheTwin_data() { twinKeepsItsResolution_data(); }
    void newPictureDropsTheTwin()
    {
        QFETCH(QString, control);
        Control c(control, true);
        c.SetNewPicture(Qt::yellow);
        const QImage shot = PaintedAt(c.Widget(), 2.0);
        QVERIFY2(Near(shot.pixel(10, 20), Qt::yellow), qPrintable(QColor(shot.pixel(10, 20)).name()));
    }

    // A disabled control grays the twin as it grays the picture.
    void disabledTwinIsGray_data() { twinKeepsItsResolution_data(); }
    void disabledTwinIsGray()
    {
        QFETCH(QString, control);
        Control c(control, true);
        if (c.button)
            c.button->SetEnabled(false);
        else
            c.container->SetEnabled(false);
        const QImage shot = PaintedAt(c.Widget(), 2.0);
        QVERIFY2(IsGray(shot.pixel(10, 20)), qPrintable(QColor(shot.pixel(10, 20)).name()));
        QVERIFY(IsGray(shot.pixel(110, 20)));
        QVERIFY(qGray(shot.pixel(10, 20)) != qGray(shot.pixel(110, 20))); // still the twin's two halves
    }

    // The pressed look draws the Klik twin, taken from the image source.
    void pressedTwinFromTheSource()
    {
        QWidget window;
        auto* source = new TJpgButton(&window);
        source->SetGorunum(Solid(60, 20, kPicture).get());
        source->SetKlik(Solid(60, 20, Qt::yellow).get());
        source->KlikImage2x().Assign(*Twin(60, 20));
        auto* button = new TJpgButton(&window);
        button->SetGoruntuKaynagi(source);
        button->SetButonTarzi(btCiftDurumlu);
        button->SetDurum(drAsagida);
        const QImage shot = PaintedAt(*button, 2.0);
        QVERIFY2(Near(shot.pixel(10, 20), kTwinLeft, 40), qPrintable(QColor(shot.pixel(10, 20)).name()));
        QVERIFY2(Near(PaintedAt(*button, 1.0).pixel(10, 10), Qt::yellow), "scale 1 draws the Klik picture");
    }
};

QTEST_MAIN(ScaledPictureTest)
#include "scaledpicture_test.moc"
