// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skintestsupport.h"

#include <QCoreApplication>

#include "skin/jpgbuttonaccessible.h"
#include "testjpeg.h"

namespace {

// The program installs the buttons' accessibility at start-up; each skin test
// does the same as its application object starts.
void InstallAccessibility()
{
    velmira::InstallJpgButtonAccessibility();
}

} // namespace

// The macro registers the function during static initialisation and QCoreApplication's constructor
// calls it, so linking this file is enough and no test has to make the call itself.
Q_COREAPP_STARTUP_FUNCTION(InstallAccessibility)

namespace velmira::test {

std::unique_ptr<TJPEGImage> Solid(int width, int height, const QColor& colour)
{
    auto image = std::make_unique<TJPEGImage>();
    image->LoadFromBlob(Blob(SolidJpeg(width, height, colour)));
    return image;
}

std::string DamagedJpeg(int width, int height)
{
    return WithoutQuantTables(SolidJpeg(width, height, Qt::red));
}

std::unique_ptr<TJPEGImage> Damaged(int width, int height)
{
    auto image = std::make_unique<TJPEGImage>();
    image->LoadFromJpeg(DamagedJpeg(width, height));
    return image;
}

// Compares channel by channel and leaves alpha out. The slack is inclusive: at slack 14 a blue of
// 241 still matches 255, and 240 does not.
bool Near(QRgb pixel, const QColor& colour, int slack)
{
    return std::abs(qRed(pixel) - colour.red()) <= slack && std::abs(qGreen(pixel) - colour.green()) <= slack
           && std::abs(qBlue(pixel) - colour.blue()) <= slack;
}

bool IsGray(QRgb pixel)
{
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

int CountNear(const QImage& image, const QColor& colour, int slack)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += Near(image.pixel(x, y), colour, slack) ? 1 : 0;
    return count;
}

// Grows a null rectangle by one 1 x 1 square per match, so no match gives a null QRect. Matches at
// (3, 4) and (10, 6) give a span 8 wide and 3 high, whatever lies between them.
QRect SpanOf(const QImage& image, const QColor& colour, int slack)
{
    QRect span;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Near(image.pixel(x, y), colour, slack))
                span |= QRect(x, y, 1, 1);
    return span;
}

LoggingButton::LoggingButton(const QString& buttonName, QStringList* buttonLog, QWidget* parent)
    : TJpgButton(parent), name(buttonName), log(buttonLog)
{
    const auto logger = [this](const char* event) {
        // The inner lambda keeps only the pointer to the event name, which stays valid because the
        // names passed below are string literals.
        return [this, event](QObject* sender) {
            // A foreign sender is counted and the event is still logged, so the log's order stays
            // complete.
            if (sender != this)
                ++wrongSenders;
            log->append(name + ":" + event);
        };
    };
    OnClick = logger("OnClick");
    OnAsagida = logger("OnAsagida");
    OnYukarida = logger("OnYukarida");
}

void LoggingButton::paintEvent(QPaintEvent* event)
{
    log->append(name + ":paint");
    TJpgButton::paintEvent(event);
}

} // namespace velmira::test
