// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/textcodec.h"

#include <QStringDecoder>

#include "core/codepage1254.h"

namespace velmira {
namespace {

bool IsAscii(std::string_view bytes)
{
    for (unsigned char c : bytes) {
        if (c >= 0x80)
            return false;
    }
    return true;
}

} // namespace

QString FromData(std::string_view bytes)
{
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(CodePointOfByte(static_cast<unsigned char>(byte)));
    return text;
}

std::optional<std::string> ToData(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // A character outside the code page refuses the whole text, surrogates (the
    // halves of characters beyond the Basic Multilingual Plane) included.
    for (const QChar c : text) {
        const std::optional<char> byte = ByteOfCodePoint(c.unicode());
        if (!byte)
            return std::nullopt;
        bytes.push_back(*byte);
    }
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
