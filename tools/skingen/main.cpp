// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// velmira-skingen OUTDIR: draws the skin pictures of both windows, each also at
// twice the size, into OUTDIR. The output is committed in skin/pictures/.
// velmira-skingen --icons OUTDIR: the desktop icon set, drawn by every build.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "icons.h"
#include "jpegwriter.h"
#include "skin/picturenames.h"
#include "skinart.h"

namespace {

bool WriteJpeg(const QDir& out, const QString& name, const QImage& picture)
{
    const QByteArray jpeg = velmira::EncodeSkinJpeg(picture);
    QFile file(out.filePath(name));
    if (jpeg.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size()) {
        std::fprintf(stderr, "velmira-skingen: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--icons"))
        return velmira::WriteIconTheme(QDir(args[2]), velmira::LoadSkinFonts()) ? 0 : 1;
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: velmira-skingen OUTDIR | --icons OUTDIR\n");
        return 2;
    }
    const QDir out(args[1]);
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "velmira-skingen: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    const velmira::SkinFonts fonts = velmira::LoadSkinFonts();
    if (!fonts.tahoma)
        std::fprintf(stderr, "velmira-skingen: Tahoma not found, lettering in %s\n", qPrintable(fonts.family));

    for (const velmira::SkinPictureInfo& info : velmira::kSkinPictures) {
        const QString twin = QString::fromStdString(velmira::DoubleSizeName(info.fileName));
        if (!WriteJpeg(out, QString::fromLatin1(info.fileName), velmira::DrawSkinPicture(info, fonts))
            || !WriteJpeg(out, twin, velmira::DrawSkinPicture(info, fonts, 2)))
            return 1;
    }
    return 0;
}
