// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A skin picture whose header reads but whose stream cannot be decoded, in the
// container and in a button on it: the paint ends, the error box shows the
// libjpeg code once, nothing crashes, and the controls still take clicks.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QtTest>

#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

#include "core/failure.h"
#include "platform/tjpegimage.h"
#include "skin/jpgbutton.h"
#include "skin/kontroltasiyici.h"
#include "boxcloser.h"
#include "testjpeg.h"

namespace velmira {
namespace {

using Bytes = std::string;

// The JPEG's segments before the scan, as (marker, whole segment) pairs, and the rest.
struct Segments {
    std::vector<std::pair<unsigned char, Bytes>> before;
    Bytes scan;
};

Segments Split(const Bytes& jpeg)
{
    Segments s;
    std::size_t at = 2;
    while (at + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[at + 1]) != 0xDA) {
        const std::size_t length =
            static_cast<unsigned char>(jpeg[at + 2]) << 8 | static_cast<unsigned char>(jpeg[at + 3]);
        s.before.emplace_back(static_cast<unsigned char>(jpeg[at + 1]), jpeg.substr(at, 2 + length));
        at += 2 + length;
    }
    s.scan = jpeg.substr(at);
    return s;
}

Bytes Join(const Segments& s)
{
    Bytes out = "\xFF\xD8";
    for (const auto& [marker, bytes] : s.before)
        out += bytes;
    return out + s.scan;
}

// The quantization tables taken out: the header still reads, the decoder stops.
Bytes WithoutQuantTables(const Bytes& jpeg)
{
    Segments s = Split(jpeg);
    std::erase_if(s.before, [](const auto& segment) { return segment.first == 0xDB; });
    return Join(s);
}

// The frame header claims 65500 x 65500 pixels for a stream of a few hundred
// bytes: decoding it would need 12 GB for the picture alone.
Bytes WithHugeSize(const Bytes& jpeg)
{
    Segments s = Split(jpeg);
    for (auto& [marker, bytes] : s.before) {
        if (marker == 0xC0) {
            bytes[5] = bytes[7] = '\xFF';
            bytes[6] = bytes[8] = '\xDC';
        }
    }
    return Join(s);
}

QString JpegErrorText(int code)
{
    return QStringLiteral("JPEG error #%1.").arg(code);
}

} // namespace

class DamagedPictureTest : public QObject {
    Q_OBJECT

private slots:
    void damagedPictureInAControl_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<QString>("boxText");
        const Bytes good = test::SolidJpeg(40, 20, Qt::red);
        const Bytes noTables = WithoutQuantTables(good);
        const Bytes huge = WithHugeSize(good);
        QTest::newRow("no quantization table") << QByteArray(noTables.data(), static_cast<qsizetype>(noTables.size()))
                                               << JpegErrorText(JERR_NO_QUANT_TABLE);
        QTest::newRow("size far beyond any screen")
            << QByteArray(huge.data(), static_cast<qsizetype>(huge.size())) << JpegErrorText(JERR_IMAGE_TOO_BIG);
    }

    void damagedPictureInAControl()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(QString, boxText);
        const std::string_view bytes(jpeg.constData(), static_cast<std::size_t>(jpeg.size()));

        TKontrolTasiyici container;
        container.resize(200, 100);
        container.GorunumImage().LoadFromJpeg(bytes);
        auto* button = new TJpgButton(&container);
        button->setGeometry(10, 10, 60, 30);
        button->GorunumImage().LoadFromJpeg(bytes);
        int buttonClicks = 0;
        int containerClicks = 0;
        button->OnClick = [&](QObject*) { ++buttonClicks; };
        container.OnClick = [&](QObject*) { ++containerClicks; };

        test::BoxCloser closer;
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));
        for (int i = 0; i < 3; ++i) {
            container.repaint();
            button->repaint();
            QTest::qWait(20);
        }
        // One box per damaged picture, however often it is painted.
        QTRY_COMPARE(closer.Texts(), (QStringList{boxText, boxText}));

        // Both controls go on working: the pointer enters the button and clicks
        // it, then clicks the container beside it.
        QWindow* window = container.windowHandle();
        QTest::mouseMove(window, QPoint(40, 25));
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(40, 25));
        QTest::mouseMove(window, QPoint(150, 80));
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(150, 80));
        QCOMPARE(buttonClicks, 1);
        QCOMPARE(containerClicks, 1);
        QVERIFY(!container.grab().isNull());
        QTest::qWait(50);
        QCOMPARE(closer.Texts().size(), 2);
    }

    // The picture object alone: the huge size is refused before anything is
    // allocated, in colour and in gray.
    void hugePictureIsRefusedInBothModes()
    {
        const Bytes huge = WithHugeSize(test::SolidJpeg(40, 20, Qt::red));
        for (const bool gray : {false, true}) {
            TJPEGImage image;
            image.LoadFromJpeg(huge);
            QCOMPARE(image.Width(), 65500);
            image.SetGrayscale(gray);
            QString message;
            try {
                image.Picture();
            } catch (const Failure& failure) {
                message = QString::fromStdString(failure.message());
            }
            QCOMPARE(message, QStringLiteral("JPEG error #%1").arg(JERR_IMAGE_TOO_BIG));
        }
    }
};

} // namespace velmira

QTEST_MAIN(velmira::DamagedPictureTest)
#include "damagedpicture_test.moc"
