// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The reader's command line, read before the toolkit starts, so that --help and
// --version need no display. The reader may be told where to open: a verse
// (2/255, 2:255, "Bakara 255"), or a word, topic or search to run; the
// toolkit's standard options (-platform, -style, -qwindowgeometry, ...) are
// let through for the toolkit to read.

#include <string>
#include <variant>
#include <vector>

namespace velmira {

enum class ReaderAction { Run, Help, Version };

// What the reader shows once its window is up.
enum class StartKind { None, Verse, Word, Topic, Search };

struct StartRequest {
    StartKind kind = StartKind::None;
    std::string text; // as given (UTF-8); a verse's words joined by spaces
    bool operator==(const StartRequest&) const = default;
};

struct ReaderCommandLine {
    ReaderAction action = ReaderAction::Run;
    StartRequest start;
    // --fresh: the remembered place is not restored.
    bool fresh = false;
};

struct ReaderUsageError {
    std::string message;
};

[[nodiscard]] std::variant<ReaderCommandLine, ReaderUsageError>
ParseReaderCommandLine(const std::vector<std::string>& arguments);

// The --help text, in the user's language.
[[nodiscard]] std::string ReaderUsage();

} // namespace velmira
