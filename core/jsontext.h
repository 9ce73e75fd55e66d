// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A small JSON reader and string writer for the program's own files (the
// bookmarks): objects, arrays, strings, numbers, true, false and null, read
// strictly, so that a damaged file is told from a sound one.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmira {

struct JsonValue;
using JsonArray = std::vector<JsonValue>;
using JsonObject = std::map<std::string, JsonValue, std::less<>>;

struct JsonValue {
    // Strings are UTF-8; numbers keep their digits as written.
    struct Number {
        std::string text;
    };
    std::variant<std::nullptr_t, bool, Number, std::string, JsonArray, JsonObject> value = nullptr;

    [[nodiscard]] const std::string* String() const { return std::get_if<std::string>(&value); }
    [[nodiscard]] const JsonArray* Array() const { return std::get_if<JsonArray>(&value); }
    [[nodiscard]] const JsonObject* Object() const { return std::get_if<JsonObject>(&value); }
    // The number as a whole number of int's range, or nothing.
    [[nodiscard]] bool Integer(int& out) const;
};

struct JsonError {
    std::string message; // English
    std::size_t offset = 0;
};

// The whole text as one value, blanks around it allowed; a second value, a
// duplicate key, a string that is not UTF-8 or nesting deeper than 64 is an
// error.
[[nodiscard]] std::variant<JsonValue, JsonError> ParseJson(std::string_view text);

// Appends the UTF-8 text as a JSON string with its quotes, escaping quotes,
// backslashes and control characters.
void AppendJsonUtf8(std::string& out, std::string_view utf8);

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
[[nodiscard]] bool IsUtf8(std::string_view bytes);

} // namespace velmira
