// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Number from text: every text either converts to the value a plain model gives,
// or fails with exactly "'<text>' is not a valid integer value".

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/strings.h"

namespace {

std::optional<std::int64_t> Model(std::string_view t)
{
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    std::size_t prefix = 0;
    if (t.substr(0, 2) == "0x" || t.substr(0, 2) == "0X")
        prefix = 2;
    else if (!t.empty() && (t[0] == '$' || t[0] == 'x' || t[0] == 'X'))
        prefix = 1;
    if (prefix != 0) {
        t.remove_prefix(prefix);
        if (t.empty() || t.size() > 8)
            return std::nullopt;
        std::int64_t v = 0;
        for (char c : t) {
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                return std::nullopt;
            v = v * 16 + d;
        }
        if (v > 2147483647)
            return std::nullopt;
        return v;
    }
    bool negative = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    if (t.empty())
        return std::nullopt;
    // Leading zeros can make the text long; they do not change the value.
    while (t.size() > 1 && t.front() == '0')
        t.remove_prefix(1);
    if (t.size() > 10)
        return std::nullopt; // out of range, or not a number at all
    std::int64_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (negative)
        v = -v;
    if (v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int64_t> expected = Model(text);
    try {
        const int value = velmira::NumberFromText(text);
        if (!expected || *expected != value)
            std::abort();
    } catch (const velmira::Failure& failure) {
        if (expected || failure.message() != "'" + text + "' is not a valid integer value")
            std::abort();
    }
    return 0;
}
