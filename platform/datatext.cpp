// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/datatext.h"

#include <QList>

#include "platform/textcodec.h"

namespace velmira {

// Encodes the whole text at once, and goes character by character only when ToData refuses it.
std::string DataTextOf(const QString& text)
{
    if (std::optional<std::string> bytes = ToData(text))
        return *bytes;
    std::string result;
    // By code point, a surrogate pair gives one question mark; by QChar it would give two.
    const QList<uint> codePoints = text.toUcs4();
    for (uint codePoint : codePoints) {
        const std::optional<std::string> one =
            ToData(QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1));
        result += one ? *one : std::string("?");
    }
    return result;
}

} // namespace velmira
