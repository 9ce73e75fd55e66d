// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the skin control tests share: pictures of one colour, a button that logs
// its paints and events, and pixel checks.

#include <QColor>
#include <QImage>
#include <QStringList>
#include <functional>
#include <memory>

#include "boxcloser.h"
#include "platform/tjpegimage.h"
#include "skin/jpgbutton.h"

namespace velmira::test {

// A picture of one colour, loaded from its stored form.
std::unique_ptr<TJPEGImage> Solid(int width, int height, const QColor& colour);
// A stream whose header is sound but whose picture cannot be decoded (no
// quantisation tables), and a picture loaded from it.
std::string DamagedJpeg(int width, int height);
std::unique_ptr<TJPEGImage> Damaged(int width, int height);

// Within the slack of JPEG's rounding.
bool Near(QRgb pixel, const QColor& colour, int slack = 14);
bool IsGray(QRgb pixel);
// Pixels of the image near the colour, and the rectangle they span.
int CountNear(const QImage& image, const QColor& colour, int slack = 40);
QRect SpanOf(const QImage& image, const QColor& colour, int slack = 40);

// A button that writes "<name>:paint" for every paint and "<name>:<event>" for
// every event it raises into a shared log.
class LoggingButton : public TJpgButton {
public:
    LoggingButton(const QString& name, QStringList* log, QWidget* parent);
    QString name;
    QStringList* log;
    // Senders seen that were not this button.
    int wrongSenders = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velmira::test
