// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/textcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace velmira {
namespace {

constexpr const char* kCodecName = "windows-1254";

// Undefined in Windows-1254; they stand for the code point of the same value.
bool IsUndefinedByte(unsigned value)
{
    switch (value) {
    case 0x81:
    case 0x8D:
    case 0x8E:
    case 0x8F:
    case 0x90:
    case 0x9D:
    case 0x9E:
        return true;
    default:
        return false;
    }
}

bool IsAscii(std::string_view bytes)
{
    for (unsigned char c : bytes) {
        if (c >= 0x80)
            return false;
    }
    return true;
}

// Windows-1254 decoding never fails, so one stateless decoder serves every call.
QStringDecoder& Decoder()
{
    thread_local QStringDecoder decoder(kCodecName, QStringConverter::Flag::Stateless);
    return decoder;
}

} // namespace

QString FromData(std::string_view bytes)
{
    QStringDecoder& decoder = Decoder();
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    // The converter's own treatment of the undefined bytes is not relied on: they
    // are cut out and put in as their code points.
    std::size_t start = 0;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        const bool end = i == bytes.size();
        if (!end && !IsUndefinedByte(static_cast<unsigned char>(bytes[i])))
            continue;
        if (i > start)
            text += decoder.decode(QByteArrayView(bytes.data() + start, static_cast<qsizetype>(i - start)));
        if (!end)
            text += QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[i])));
        start = i + 1;
    }
    return text;
}

std::optional<std::string> ToData(const QString& text)
{
    // A fresh encoder per call: its error flag does not clear on resetState().
    QStringEncoder encoder(kCodecName, QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return std::nullopt;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        if (!end && !IsUndefinedByte(text[i].unicode()))
            continue;
        if (i > start) {
            const QByteArray part = encoder.encode(QStringView(text).mid(start, i - start));
            if (encoder.hasError())
                return std::nullopt;
            bytes.append(part.constData(), static_cast<std::size_t>(part.size()));
        }
        if (!end)
            bytes.push_back(static_cast<char>(text[i].unicode()));
        start = i + 1;
    }
    // A best-fit substitute (a look-alike letter) would change the text: only an
    // exact round trip counts as representable.
    if (FromData(bytes) != text)
        return std::nullopt;
    return bytes;
}

std::string DataToUtf8(std::string_view bytes)
{
    if (IsAscii(bytes))
        return std::string(bytes);
    const QByteArray utf8 = FromData(bytes).toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

std::optional<std::string> Utf8ToData(std::string_view utf8)
{
    if (IsAscii(utf8))
        return std::string(utf8);
    // A leading byte-order mark is a character like any other here: it has no
    // Windows-1254 byte, so the text is refused rather than silently shortened.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
    if (decoder.hasError())
        return std::nullopt;
    return ToData(text);
}

} // namespace velmira
