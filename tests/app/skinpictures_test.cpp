// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The packaged skin pictures: the sizes and the JPEG form the controls expect,
// and the committed files being what the generator draws, within the bound
// another machine's antialiasing needs.

#include <QFile>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QtTest>

#include "picturebound.h"
#include "scratchfolder.h"
#include "skin/picturenames.h"
#include "skin/skinpictures.h"
#include "tools/skingen/jpegwriter.h"

namespace {

struct JpegHeader {
    bool jfif = false;
    int sofMarker = 0; // 0xC0 for baseline
    int precision = 0;
    int width = 0;
    int height = 0;
    QList<int> sampling; // one byte per component: high nibble h, low nibble v
};

// Walks the markers up to the start of scan.
JpegHeader ReadJpegHeader(const QByteArray& jpeg)
{
    JpegHeader header;
    auto byte = [&](qsizetype i) { return i < jpeg.size() ? static_cast<unsigned char>(jpeg[i]) : 0; };
    if (byte(0) != 0xFF || byte(1) != 0xD8)
        return header;
    qsizetype pos = 2;
    while (pos + 4 <= jpeg.size() && byte(pos) == 0xFF) {
        const int marker = byte(pos + 1);
        const int length = byte(pos + 2) << 8 | byte(pos + 3);
        const qsizetype body = pos + 4;
        if (marker == 0xE0 && jpeg.mid(body, 5) == QByteArray("JFIF", 5))
            header.jfif = true;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            header.sofMarker = marker;
            header.precision = byte(body);
            header.height = byte(body + 1) << 8 | byte(body + 2);
            header.width = byte(body + 3) << 8 | byte(body + 4);
            const int components = byte(body + 5);
            for (int c = 0; c < components; ++c)
                header.sampling.append(byte(body + 6 + c * 3 + 1));
        }
        if (marker == 0xDA)
            break;
        pos += 2 + length;
    }
    return header;
}

QByteArray BlobJpeg(std::string_view blob)
{
    return QByteArray(blob.data() + 4, static_cast<qsizetype>(blob.size()) - 4);
}

qint64 BlobCount(std::string_view blob)
{
    const auto* b = reinterpret_cast<const unsigned char*>(blob.data());
    return qint32(b[0] | b[1] << 8 | b[2] << 16 | quint32(b[3]) << 24);
}

struct Picture {
    const char* row;
    const char* file;
    int width;
    int height;
};

const Picture kPictures[] = {
    {"main window background", "main-background.jpg", 650, 550},
    {"Sureler idle", "sureler-up.jpg", 75, 25},
    {"Sureler held", "sureler-down.jpg", 75, 25},
    {"Kelimeler idle", "kelimeler-up.jpg", 75, 25},
    {"Kelimeler held", "kelimeler-down.jpg", 75, 25},
    {"Konular idle", "konular-up.jpg", 75, 25},
    {"Konular held", "konular-down.jpg", 75, 25},
    {"close idle", "close-up.jpg", 14, 14},
    {"close held", "close-down.jpg", 14, 14},
    {"plate", "plate.jpg", 215, 20},
    {"Sözlük idle", "sozluk-up.jpg", 75, 25},
    {"Sözlük held", "sozluk-down.jpg", 75, 25},
    {"Ara idle", "ara-up.jpg", 35, 25},
    {"Ara held", "ara-down.jpg", 35, 25},
    {"dictionary window background", "dictionary-background.jpg", 400, 490},
};
static_assert(std::size(kPictures) == velmira::kSkinPictureCount, "a row for every packaged picture");

// Reduced to the 1x size, the committed twins differ from their pictures by
// 0.3 to 5.3 per channel on average: edges and text fall on other pixels.
constexpr double kMostMeanDifference = 8.0;

// Drawn on another machine, a few pixels of a picture come out one step off
// (1 to 7 pixels of the icons, by under one step). Through the JPEG encoder
// such a pixel moves its 8 x 8 block: drawing every picture and its twin with
// 1 to 7 pixels one step off, 200 times each, moved no channel by more than 16
// steps and no pixel outside the changed pixels' blocks. The bound allows 24
// steps, within at most eight blocks' pixels.
constexpr int kMostStep = 24;
constexpr int kMostBlocks = 8;

velmira::test::PictureBound RedrawnBound(const QImage& picture)
{
    const double pixels = double(picture.width()) * picture.height();
    return {kMostStep, qMin(1.0, kMostBlocks * 64 / pixels)};
}

QImage Decoded(std::string_view name)
{
    const std::string_view blob = velmira::SkinPictureBlob(name);
    return blob.size() > 4 ? QImage::fromData(BlobJpeg(blob), "JPEG").convertToFormat(QImage::Format_RGB32) : QImage();
}

bool TahomaPresent()
{
    return QFile::exists("/usr/share/wine/fonts/tahoma.ttf") && QFile::exists("/usr/share/wine/fonts/tahomabd.ttf");
}

} // namespace

class SkinPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void storedForm_data();
    void storedForm();
    void twinIsTheDesignAtTwiceTheSize_data();
    void twinIsTheDesignAtTwiceTheSize();
    void generatorDrawsCommittedPictures();
    void lineBreaksTheBound_data();
    void lineBreaksTheBound();
};

void SkinPicturesTest::storedForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (const Picture& picture : kPictures) {
        QTest::newRow(picture.row) << QString::fromLatin1(picture.file) << picture.width << picture.height;
        QTest::newRow(QByteArray(picture.row) + ", twice the size")
            << QString::fromStdString(velmira::DoubleSizeName(picture.file)) << 2 * picture.width << 2 * picture.height;
    }
}

void SkinPicturesTest::storedForm()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    const std::string_view blob = velmira::SkinPictureBlob(name.toStdString());
    QVERIFY2(blob.size() > 4, "picture not packaged");
    QCOMPARE(BlobCount(blob), qint64(blob.size()) - 4);

    const QByteArray jpeg = BlobJpeg(blob);
    QFile committed(QStringLiteral(VELMIRA_SKIN_PICTURES_DIR "/") + name);
    QVERIFY(committed.open(QIODevice::ReadOnly));
    QVERIFY2(committed.readAll() == jpeg, "packaged bytes differ from skin/pictures");

    const JpegHeader header = ReadJpegHeader(jpeg);
    QVERIFY(header.jfif);
    QCOMPARE(header.sofMarker, 0xC0);
    QCOMPARE(header.precision, 8);
    QCOMPARE(header.width, width);
    QCOMPARE(header.height, height);
    QCOMPARE(header.sampling, (QList<int>{0x11, 0x11, 0x11}));
}

void SkinPicturesTest::twinIsTheDesignAtTwiceTheSize_data()
{
    QTest::addColumn<QString>("name");
    for (const Picture& picture : kPictures)
        QTest::newRow(picture.row) << QString::fromLatin1(picture.file);
}

// Reduced to the 1x size, the twin is the 1x picture but for rounding: the same
// design, not another picture under the same name.
void SkinPicturesTest::twinIsTheDesignAtTwiceTheSize()
{
    QFETCH(QString, name);
    const QImage picture = Decoded(name.toStdString());
    const QImage twin = Decoded(velmira::DoubleSizeName(name.toStdString()));
    QVERIFY(!picture.isNull() && !twin.isNull());
    QCOMPARE(twin.size(), picture.size() * 2);

    const QImage reduced = twin.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 difference = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb a = picture.pixel(x, y), b = reduced.pixel(x, y);
            difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
        }
    const double meanDifference = double(difference) / (3.0 * picture.width() * picture.height());
    QVERIFY2(meanDifference < kMostMeanDifference, qPrintable(QString::number(meanDifference)));
}

void SkinPicturesTest::generatorDrawsCommittedPictures()
{
    if (!TahomaPresent())
        QSKIP("the committed pictures are lettered in the Tahoma clone of fonts-wine");
    const velmira::test::ScratchFolder out;
    const QDir outDir(QString::fromStdString(out.Path().string()));
    QProcess generator;
    generator.start(QStringLiteral(VELMIRA_SKINGEN), {outDir.path()});
    QVERIFY(generator.waitForFinished(60000));
    QCOMPARE(generator.exitCode(), 0);

    QStringList failures;
    for (const velmira::SkinBlob& entry : velmira::kSkinBlobs) {
        const QString name = QString::fromLatin1(entry.name.data(), entry.name.size());
        const QImage made(outDir.filePath(name));
        const QImage committed = QImage::fromData(BlobJpeg(entry.blob), "JPEG");
        QVERIFY2(!made.isNull() && !committed.isNull(), qPrintable(name));
        const velmira::test::PictureDifference difference = velmira::test::ComparePictures(made, committed);
        if (!difference.Within(RedrawnBound(committed)))
            failures << name + ": " + difference.Describe();
    }
    QVERIFY2(failures.isEmpty(), qPrintable("not what the generator draws: " + failures.join("; ")));
}

void SkinPicturesTest::lineBreaksTheBound_data()
{
    QTest::addColumn<QString>("name");
    for (const Picture& picture : kPictures) {
        QTest::newRow(picture.row) << QString::fromLatin1(picture.file);
        QTest::newRow(QByteArray(picture.row) + ", twice the size")
            << QString::fromStdString(velmira::DoubleSizeName(picture.file));
    }
}

// The smallest real change, a one-pixel line drawn into a copy and stored as
// the generator stores its pictures, is outside the bound.
void SkinPicturesTest::lineBreaksTheBound()
{
    QFETCH(QString, name);
    const QImage committed = Decoded(name.toStdString());
    QVERIFY(!committed.isNull());
    const QImage changed = QImage::fromData(velmira::EncodeSkinJpeg(velmira::test::WithLine(committed)), "JPEG");
    const velmira::test::PictureDifference difference = velmira::test::ComparePictures(changed, committed);
    QVERIFY2(!difference.Within(RedrawnBound(committed)), qPrintable(difference.Describe()));
}

QTEST_GUILESS_MAIN(SkinPicturesTest)
#include "skinpictures_test.moc"
