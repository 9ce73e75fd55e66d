// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The JPEG picture object: header-only loading, lazy and cached decoding, gray
// mode, sharing on assign, and libjpeg's failures as "JPEG error #<code>".

#include <QPainter>
#include <QSet>
#include <QTest>

#include "core/failure.h"
#include "platform/tjpegimage.h"
#include "testjpeg.h"

using velmira::Failure;
using velmira::TJPEGImage;
using namespace velmira::test;

namespace {

// Offset of the start-of-scan marker.
std::size_t ScanStart(const std::string& jpeg)
{
    // Takes the first FF DA pair in the stream. It must be there: a missing marker gives npos, and
    // npos + 40 would wrap round to 39, so the tests pass whole pictures from SolidJpeg.
    return jpeg.find("\xFF\xDA");
}

// Turns an expected failure into text that QCOMPARE can show. An empty string means the call
// returned normally; an exception of another type passes through to the caller.
QString Throws(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Failure& failure) {
        return QString::fromStdString(failure.message());
    }
    return QString();
}

bool IsGray(QRgb pixel)
{
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

// JPEG is lossy, so a decoded colour is compared with a margin on each channel. With the default
// slack of 12, an expected red of 200 accepts 188 to 212. White is still far outside the margin of
// every colour drawn here.
bool Close(QRgb pixel, const QColor& expected, int slack = 12)
{
    return std::abs(qRed(pixel) - expected.red()) <= slack && std::abs(qGreen(pixel) - expected.green()) <= slack
           && std::abs(qBlue(pixel) - expected.blue()) <= slack;
}

} // namespace

// Qt Test calls the private slots as the tests, and a slot named like another with _data at the
// end fills the table for it. A new test therefore needs no registration beyond its place under
// private slots.
class TJPEGImageTest : public QObject {
    Q_OBJECT

private slots:
    void newImageIsEmpty()
    {
        TJPEGImage image;
        QVERIFY(image.Empty());
        QCOMPARE(image.Width(), 0);
        QCOMPARE(image.Height(), 0);
        QVERIFY(!image.Grayscale());
        // An image without data answers with a null picture; it does not throw.
        QVERIFY(image.Picture().isNull());
    }

    void loadReadsOnlyTheHeader_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("stored form 75x25") << true << 75 << 25;
        QTest::newRow("stored form 650x550") << true << 650 << 550;
        QTest::newRow("plain JPEG 14x14") << false << 14 << 14;
    }
    void loadReadsOnlyTheHeader()
    {
        QFETCH(bool, stored);
        QFETCH(int, width);
        QFETCH(int, height);
        const std::string jpeg = SolidJpeg(width, height, QColor(200, 30, 40));
        TJPEGImage image;
        // The stored form gets extra bytes behind the announced count. Loading must stop at the
        // count, which the size comparison at the end shows.
        if (stored)
            image.LoadFromBlob(Blob(jpeg) + "trailing bytes are not read");
        else
            image.LoadFromJpeg(jpeg);
        QCOMPARE(image.Width(), width);
        QCOMPARE(image.Height(), height);
        QVERIFY(!image.Empty());
        // No decode has run yet, so the width and height above can only have come from the header.
        QCOMPARE(image.DecodeCount(), 0);
        // What is kept is the bare JPEG: neither the four count bytes nor the trailing text is in
        // it.
        QCOMPARE(image.Data()->size(), jpeg.size());
    }

    // Two draws and a stretched draw share one decoded picture; the counter would read 2 or 3 if
    // one of them decoded again.
    void decodesOnceOnFirstDraw()
    {
        TJPEGImage image;
        image.LoadFromBlob(Blob(SolidJpeg(10, 10, QColor(200, 30, 40))));
        QImage canvas(20, 20, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        image.Draw(painter, QPoint(3, 4));
        image.Draw(painter, QPoint(3, 4));
        // Covers only pixels (0, 0) to (1, 1), so it cannot disturb the pixels checked below.
        image.StretchDraw(painter, QRect(0, 0, 2, 2));
        painter.end();
        QCOMPARE(image.DecodeCount(), 1);
        // A 10 by 10 picture drawn at (3, 4) covers x from 3 to 12 and y from 4 to 13. The first
        // two checks take its opposite corners, the next two take pixels just outside it, which
        // must still be white.
        QVERIFY(Close(canvas.pixel(3, 4), QColor(200, 30, 40)));
        QVERIFY(Close(canvas.pixel(12, 13), QColor(200, 30, 40)));
        QCOMPARE(canvas.pixel(2, 5), qRgb(255, 255, 255));
        QCOMPARE(canvas.pixel(13, 14), qRgb(255, 255, 255));
        QCOMPARE(image.Picture().format(), QImage::Format_RGB888);
    }

    void stretchDrawFillsTheRectangle()
    {
        TJPEGImage image;
        image.LoadFromJpeg(SolidJpeg(4, 4, QColor(20, 40, 220)));
        QImage canvas(30, 12, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        // The rectangle covers x from 0 to 24 and y from 0 to 9. The checks take its first and
        // last pixel, then the column and the row directly after it.
        image.StretchDraw(painter, QRect(0, 0, 25, 10));
        painter.end();
        QVERIFY(Close(canvas.pixel(0, 0), QColor(20, 40, 220)));
        QVERIFY(Close(canvas.pixel(24, 9), QColor(20, 40, 220)));
        QCOMPARE(canvas.pixel(25, 9), qRgb(255, 255, 255));
        QCOMPARE(canvas.pixel(24, 10), qRgb(255, 255, 255));
    }

    void grayModeDecodesTo236Levels()
    {
        // A ramp through all colours, so the quantiser needs every level it has.
        QImage ramp(256, 8, QImage::Format_RGB888);
        // Red rises while blue falls, and green runs through its range seven times: x = 37 gives
        // 259 % 256 = 3.
        for (int x = 0; x < 256; ++x)
            for (int y = 0; y < 8; ++y)
                ramp.setPixel(x, y, qRgb(x, (x * 7) % 256, 255 - x));
        TJPEGImage image;
        image.LoadFromJpeg(EncodeJpeg(ramp));
        image.SetGrayscale(true);
        const QImage gray = image.Picture();
        QCOMPARE(gray.format(), QImage::Format_Indexed8);
        // The table size alone would allow repeated entries. The loop collects the levels in a
        // set, and the set reaching 236 as well proves that no two entries are alike.
        QCOMPARE(gray.colorCount(), 236);
        QSet<int> levels;
        for (QRgb entry : gray.colorTable()) {
            QCOMPARE(qRed(entry), qGreen(entry));
            QCOMPARE(qGreen(entry), qBlue(entry));
            levels.insert(qRed(entry));
        }
        QCOMPARE(levels.size(), 236);
    }

    void modeChangeDropsTheCachedPicture()
    {
        // The decode counter is followed through the whole test: 1 for colour, 2 after the change
        // to gray, still 2 when gray is set again, 3 after the change back.
        TJPEGImage image;
        image.LoadFromJpeg(SolidJpeg(8, 8, QColor(220, 20, 20)));
        QCOMPARE(image.Picture().format(), QImage::Format_RGB888);
        QCOMPARE(image.DecodeCount(), 1);
        image.SetGrayscale(true);
        const QImage gray = image.Picture();
        QCOMPARE(image.DecodeCount(), 2);
        QCOMPARE(gray.format(), QImage::Format_Indexed8);
        QVERIFY(IsGray(gray.pixel(4, 4)));
        image.SetGrayscale(true); // the mode in force: nothing happens
        // Asked for only so that a wrongly dropped cache would decode again and move the counter.
        image.Picture();
        QCOMPARE(image.DecodeCount(), 2);
        image.SetGrayscale(false);
        // Red cannot be won back from a gray picture, so this shows that the decode starts again
        // from the JPEG data.
        QVERIFY(Close(image.Picture().pixel(4, 4), QColor(220, 20, 20)));
        QCOMPARE(image.DecodeCount(), 3);
    }

    void assignSharesDataAndKeepsOwnMode()
    {
        TJPEGImage source;
        source.LoadFromJpeg(SolidJpeg(12, 6, QColor(10, 200, 10)));
        TJPEGImage copy;
        // The mode is set before the assignment; set afterwards, it would hide an Assign that
        // copies the mode of the source.
        copy.SetGrayscale(true);
        copy.Assign(source);
        QCOMPARE(copy.Width(), 12);
        QCOMPARE(copy.Height(), 6);
        // Equal pointers mean that both images hold the same bytes, not two equal copies.
        QCOMPARE(copy.Data().get(), source.Data().get());
        QVERIFY(copy.Grayscale());
        QVERIFY(!source.Grayscale());
        // Each image decodes the shared bytes in its own mode, so one gives gray and the other
        // green.
        QCOMPARE(copy.Picture().format(), QImage::Format_Indexed8);
        QVERIFY(IsGray(copy.Picture().pixel(1, 1)));
        QVERIFY(Close(source.Picture().pixel(1, 1), QColor(10, 200, 10)));
    }

    void assignToItselfLeavesItUnchanged()
    {
        TJPEGImage image;
        image.LoadFromJpeg(SolidJpeg(12, 6, QColor(10, 200, 10)));
        // Decodes before the assignment. If assigning to itself dropped the cached picture, the
        // last check would count 2.
        image.Picture();
        // Kept only to compare addresses; it does not own the data.
        const auto* data = image.Data().get();
        image.Assign(image);
        QCOMPARE(image.Data().get(), data);
        QCOMPARE(image.Width(), 12);
        QCOMPARE(image.Height(), 6);
        image.Picture();
        QCOMPARE(image.DecodeCount(), 1);
    }

    void freeEmptiesTheImage()
    {
        TJPEGImage image;
        image.LoadFromJpeg(SolidJpeg(12, 6, QColor(10, 200, 10)));
        // Gives Free a decoded picture to drop as well as the data.
        image.Picture();
        image.Free();
        QVERIFY(image.Empty());
        QCOMPARE(image.Width(), 0);
        QCOMPARE(image.Height(), 0);
        QImage canvas(4, 4, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        // Drawing an emptied image must neither throw nor paint, so the canvas stays white.
        image.Draw(painter, QPoint(0, 0));
        painter.end();
        QCOMPARE(canvas.pixel(0, 0), qRgb(255, 255, 255));
    }

    void streamCutInsideTheScanStillDecodes()
    {
        const std::string jpeg = SolidJpeg(64, 64, QColor(30, 30, 200));
        TJPEGImage image;
        // Keeps 40 bytes from the marker on, so the scan begins but does not finish. libjpeg
        // treats an early end inside the scan as a warning and fills in the rest, which is why
        // only the size is compared and no colour.
        image.LoadFromJpeg(jpeg.substr(0, ScanStart(jpeg) + 40));
        QCOMPARE(image.Picture().size(), QSize(64, 64));
    }

    void loadFailures_data()
    {
        const std::string jpeg = SolidJpeg(16, 16, QColor(30, 30, 200));
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // Passes the length along, so bytes of value zero inside the picture do not end the copy.
        const auto bytes = [](const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); };
        // The rows with a code fail inside libjpeg, and the message carries nothing but its
        // number. The rows with a text fail on the count of the stored form.
        QTest::newRow("empty stream") << false << QByteArray() << "JPEG error #42";
        QTest::newRow("not a JPEG") << false << QByteArray("GIF89a, not a picture of ours") << "JPEG error #53";
        QTest::newRow("cut to the first marker") << false << bytes(jpeg.substr(0, 2)) << "JPEG error #51";
        QTest::newRow("cut before the scan") << false << bytes(jpeg.substr(0, ScanStart(jpeg))) << "JPEG error #59";
        // Two bytes are fewer than the four that the count takes. The explicit length keeps the
        // zero byte in the array.
        QTest::newRow("stored form without count")
            << true << QByteArray("\x10\x00", 2) << "JPEG data cut short: 2 bytes, no byte count";
        // The count is read as signed, so four FF bytes are -1. A good picture follows, which
        // leaves the count as the only fault.
        QTest::newRow("stored form with negative count")
            << true << bytes(std::string("\xFF\xFF\xFF\xFF", 4) + jpeg) << "Bad JPEG data count -1";
        QTest::newRow("stored form with zero count")
            << true << bytes(std::string(4, '\0') + jpeg) << "Bad JPEG data count 0";
        // The four count bytes still announce the full size while only 100 bytes follow.
        QTest::newRow("stored form shorter than its count")
            << true << bytes(Blob(jpeg).substr(0, 4 + 100))
            << QString("JPEG data cut short: %1 bytes announced, 100 present").arg(jpeg.size());
        // The count matches the shortened picture, so the stored form is accepted and libjpeg
        // reports the same code as for the plain stream.
        QTest::newRow("stored form with a damaged header")
            << true << bytes(Blob(jpeg.substr(0, ScanStart(jpeg)))) << "JPEG error #59";
    }
    void loadFailures()
    {
        QFETCH(bool, stored);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // A failed load loses nothing: the picture held before stays.
        TJPEGImage image;
        // The size 5 by 7 and the yellow differ from the 16 by 16 blue source of the rows, so a
        // partly taken load would show in the checks at the end.
        image.LoadFromJpeg(SolidJpeg(5, 7, QColor(200, 200, 0)));
        // The view borrows the array's bytes, and bytes outlives the load calls.
        const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        QCOMPARE(Throws([&] { stored ? image.LoadFromBlob(view) : image.LoadFromJpeg(view); }), message);
        QCOMPARE(image.Width(), 5);
        QCOMPARE(image.Height(), 7);
        QVERIFY(Close(image.Picture().pixel(2, 2), QColor(200, 200, 0)));
    }

    void damagedPictureFailsOnceWhenDrawn()
    {
        TJPEGImage image;
        image.LoadFromJpeg(WithoutQuantTables(SolidJpeg(16, 16, QColor(30, 30, 200))));
        QCOMPARE(image.Width(), 16);
        QCOMPARE(image.DecodeCount(), 0);
        QImage canvas(16, 16, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        // 52: libjpeg's "Quantization table 0x00 was not defined".
        QCOMPARE(Throws([&] { image.Draw(painter, QPoint(0, 0)); }), QString("JPEG error #52"));
        // Remembered: later draws draw nothing and do not report it again.
        QCOMPARE(Throws([&] { image.Draw(painter, QPoint(0, 0)); }), QString());
        QCOMPARE(Throws([&] { image.StretchDraw(painter, QRect(0, 0, 8, 8)); }), QString());
        // The failed attempt counts as a decode, and the two draws after it started no new one.
        QCOMPARE(image.DecodeCount(), 1);
        QCOMPARE(canvas.pixel(3, 3), qRgb(255, 255, 255));
        // New data clears it.
        image.LoadFromJpeg(SolidJpeg(16, 16, QColor(30, 30, 200)));
        // The same painter goes on after the failure, and only now does the canvas get its colour.
        image.Draw(painter, QPoint(0, 0));
        painter.end();
        QVERIFY(Close(canvas.pixel(3, 3), QColor(30, 30, 200)));
    }
};

QTEST_MAIN(TJPEGImageTest)
#include "tjpegimage_test.moc"
