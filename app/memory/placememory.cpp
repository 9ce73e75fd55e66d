// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/memory/placememory.h"

#include <unistd.h>
#include <utility>
#include <variant>

#include "core/language.h"
#include "core/userfiles.h"

namespace velmira {

void PlaceMemory::WarnOnStandardError(const std::string& line)
{
    const std::string text = "velmira: " + line + "\n";
    (void)!::write(STDERR_FILENO, text.data(), text.size());
}

PlaceMemory::PlaceMemory(std::optional<std::filesystem::path> file, std::function<RememberedPlace()> current, Warn warn,
                         QObject* parent)
    : QObject(parent), file_(std::move(file)), current_(std::move(current)), warn_(std::move(warn))
{
    timer_.setSingleShot(true);
    timer_.setInterval(kDelayMs);
    connect(&timer_, &QTimer::timeout, this, &PlaceMemory::WriteNow);
}

PlaceMemory::~PlaceMemory()
{
    if (timer_.isActive())
        WriteNow();
}

std::optional<RememberedPlace> PlaceMemory::Recall()
{
    if (!file_)
        return std::nullopt;
    FileRead read = ReadUserFile(*file_);
    if (read.missing)
        return std::nullopt;
    if (!read.error.empty()) {
        warn_(Tr("the remembered place is ignored: %1", {read.error}));
        return std::nullopt;
    }
    auto parsed = ParsePlaceFile(read.bytes);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        warn_(Tr("the remembered place is ignored: %1", {file_->string() + ": " + *problem}));
        return std::nullopt;
    }
    written_ = std::move(read.bytes);
    return std::get<RememberedPlace>(parsed);
}

void PlaceMemory::Changed()
{
    if (file_ && !givenUp_)
        timer_.start();
}

void PlaceMemory::WriteNow()
{
    timer_.stop();
    if (!file_ || givenUp_)
        return;
    std::string text = FormatPlaceFile(current_());
    if (written_ == text)
        return;
    const std::string error = WriteUserFileWhole(*file_, text);
    if (!error.empty()) {
        // Said once: the reader goes on without remembering.
        givenUp_ = true;
        warn_(Tr("cannot keep the place read: %1", {error}));
        return;
    }
    written_ = std::move(text);
}

} // namespace velmira
