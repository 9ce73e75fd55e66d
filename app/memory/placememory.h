// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keeps the remembered place (core/rememberedplace.h) on disk: written a
// moment after the last change, restarted by every change, and at exit, so a
// program killed at any time loses at most that moment. The file is written
// whole through a renamed temporary file. Trouble with it never stops the
// reader: an unreadable or damaged file is ignored and a folder that cannot be
// written is given up, each with one line on standard error.

#include <QObject>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/rememberedplace.h"

namespace velmira {

class PlaceMemory : public QObject {
    Q_OBJECT

public:
    using Warn = std::function<void(const std::string& line)>;
    // Writes "velmira: ..." and a newline to standard error.
    static void WarnOnStandardError(const std::string& line);

    // file: where the place is kept, none for nowhere; current: the place as
    // the window shows it now.
    PlaceMemory(std::optional<std::filesystem::path> file, std::function<RememberedPlace()> current,
                Warn warn = WarnOnStandardError, QObject* parent = nullptr);
    // Writes a change still waiting.
    ~PlaceMemory() override;

    // What the file holds; nothing for no file, and for one that cannot be read
    // or is damaged (with one line through warn). What is read is taken as
    // written already, so an unchanged place is not written again.
    [[nodiscard]] std::optional<RememberedPlace> Recall();

    // Something of the place changed: it is written kDelay after the last change.
    void Changed();
    // Writes the place now when it differs from what the file holds.
    void WriteNow();
    [[nodiscard]] bool Waiting() const { return timer_.isActive(); }

    static constexpr int kDelayMs = 1000;

private:
    std::optional<std::filesystem::path> file_;
    std::function<RememberedPlace()> current_;
    Warn warn_;
    QTimer timer_;
    std::optional<std::string> written_;
    bool givenUp_ = false;
};

} // namespace velmira
