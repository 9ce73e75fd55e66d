#include "app/programfonts.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QStyleFactory>

namespace velmira {
namespace {

const char* const kTahomaFiles[] = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"};
QString gFamily = QStringLiteral("DejaVu Sans");
bool gTahoma = false;

quint32 BigEndian32(const QByteArray& data, qsizetype at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(data.constData() + at);
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

QFont FontOf(int points, bool bold)
{
    QFont font(gFamily);
    font.setPixelSize(PixelsOfPoints(points));
    font.setBold(bold);
    return font;
}

} // namespace

QByteArray OutlineOnlyFont(QByteArray font)
{
    if (font.size() < 12 || BigEndian32(font, 0) != 0x00010000)
        return font;
    const int tables = static_cast<unsigned char>(font[4]) << 8 | static_cast<unsigned char>(font[5]);
    if (font.size() < 12 + 16 * qsizetype(tables))
        return font;
    for (int i = 0; i < tables; ++i) {
        char* entry = font.data() + 12 + 16 * i;
        const QByteArray tag(entry, 4);
        // A renamed table is one FreeType does not look for; the order of the
        // directory stays sorted.
        if (tag == "EBDT" || tag == "EBLC" || tag == "EBSC")
            entry[3] = 'x';
        if (tag == "OS/2") {
            const quint32 offset = BigEndian32(font, 12 + 16 * i + 8);
            const qsizetype fsSelectionLow = qsizetype(offset) + 63;
            if (fsSelectionLow < font.size())
                font[fsSelectionLow] = char(static_cast<unsigned char>(font[fsSelectionLow]) & ~0x80);
        }
    }
    return font;
}

void SetUpApplication(QApplication& app)
{
    if (!gTahoma) {
        int loaded = 0;
        QString family;
        for (const char* path : kTahomaFiles) {
            QFile file(QString::fromLatin1(path));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const int id = QFontDatabase::addApplicationFontFromData(OutlineOnlyFont(file.readAll()));
            if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty()) {
                family = QFontDatabase::applicationFontFamilies(id).first();
                ++loaded;
            }
        }
        if (loaded > 0) {
            gFamily = family;
            gTahoma = true;
        }
    }
    // The classic style draws the tree's dotted lines and plus boxes.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        app.setStyle(style);
    app.setFont(SansSerifFont(8));
}

bool TahomaLoaded()
{
    return gTahoma;
}

int PixelsOfPoints(int points)
{
    return (points * 96 + 36) / 72;
}

QFont TahomaFont(int points, bool bold)
{
    return FontOf(points, bold);
}

QFont SansSerifFont(int points)
{
    return FontOf(points, false);
}

} // namespace velmira
