// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A failed step of a command: a file that cannot be opened, a text that is not a
// number, a pane that refuses a line. It ends the running command at that step;
// the window's event handler catches it and shows the error box.

#include <stdexcept>
#include <string>
#include <string_view>

namespace velmira {

// The message is Windows-1254 bytes, worded as the error box shows it but without
// the full stop that the box adds (see ErrorBoxText).
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message), message_(message) {}
    // The whole message; what() would stop at a NUL byte that came from a data file.
    [[nodiscard]] std::string message() const { return message_; }

private:
    std::string message_;
};

// The error box's text: the message, with "." appended when the message is not
// empty and its last byte sorts above '.' (0x2E).
[[nodiscard]] std::string ErrorBoxText(std::string_view message);

// The program's title as the error box's caption: the executable's file name
// without folder, cut at its first ".", every character after the first in
// lower case ("READER.EXE" gives "Reader").
[[nodiscard]] std::string ApplicationTitle(std::string_view executablePath);

} // namespace velmira
