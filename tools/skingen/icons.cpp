// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons.h"

#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "velmiraversion.h"

namespace velmira {
namespace {

// Renders the icon to PNG files and one SVG in a hicolor folder tree. WriteIconTheme makes each
// size's folder before saving into it, because saving creates no folders. PNGs come from
// DrawIconAt, which picks between direct painting and reduction; the SVG goes through WriteSvg and
// the vector form of PaintIcon. The first failure ends the run, and files written before it stay
// on disk.
QString AppId()
{
    return QString::fromLatin1(kAppId.data(), kAppId.size());
}

// Other sizes scale the painter, not finished pixels: 256 gives a factor of 2, so the shapes are
// drawn afresh and stay sharp.
QImage PaintAt(const SkinFonts& fonts, int size)
{
    if (size == kIconSize)
        return DrawIcon(fonts);
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(double(size) / kIconSize, double(size) / kIconSize);
    PaintIcon(painter, fonts, IconTarget::Pixels);
    return image;
}

bool MakeFolder(const QDir& root, const QString& path)
{
    // mkpath also creates missing parents and succeeds for an existing folder, so a second run
    // into the same tree works.
    if (root.mkpath(path))
        return true;
    std::fprintf(stderr, "velmira-skingen: cannot create %s\n", qPrintable(root.filePath(path)));
    return false;
}

bool WriteSvg(const QString& file, const SkinFonts& fonts)
{
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(QSize(kIconSize, kIconSize));
    svg.setViewBox(QRect(0, 0, kIconSize, kIconSize));
    svg.setTitle(QStringLiteral("Velmira"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    PaintIcon(painter, fonts, IconTarget::Vector);
    // Ending the painter here makes the generator write out the document before the result is
    // returned.
    return painter.end();
}

} // namespace

QImage DrawIconAt(const SkinFonts& fonts, int size)
{
    if (size >= kIconSize)
        return PaintAt(fonts, size);
    return PaintAt(fonts, 2 * kIconSize).scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool WriteIconTheme(const QDir& root, const SkinFonts& fonts)
{
    for (const int size : kIconSizes) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        if (!MakeFolder(root, folder))
            return false;
        const QString file = root.filePath(folder + QLatin1Char('/') + AppId() + QStringLiteral(".png"));
        if (!DrawIconAt(fonts, size).save(file, "PNG")) {
            std::fprintf(stderr, "velmira-skingen: cannot write %s\n", qPrintable(file));
            return false;
        }
    }
    const QString folder = QStringLiteral("hicolor/scalable/apps");
    if (!MakeFolder(root, folder))
        return false;
    const QString file = root.filePath(folder + QLatin1Char('/') + AppId() + QStringLiteral(".svg"));
    if (!WriteSvg(file, fonts)) {
        std::fprintf(stderr, "velmira-skingen: cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

} // namespace velmira
