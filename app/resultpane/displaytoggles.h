// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The display toggles of the result pane: what the pane shows beside the lines
// the commands write. Each is off until switched on, so a first start shows the
// page as the commands write it; the remembered place restores them.

#include <QObject>
#include <array>
#include <string_view>

namespace velmira {

enum class DisplayToggle {
    ArabicText,       // "Arapça metin": each verse's Arabic above its Turkish line
    HighlightMatches, // "Eşleşmeleri vurgula": what a lookup matched, marked
    ArabicSpoken      // "Arapça metni okut": the Arabic shown is in a screen reader's text too
};

inline constexpr std::array kDisplayToggles{DisplayToggle::ArabicText, DisplayToggle::HighlightMatches,
                                            DisplayToggle::ArabicSpoken};

// The name a toggle is remembered by.
[[nodiscard]] std::string_view DisplayToggleKey(DisplayToggle toggle);

class DisplayToggles : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] bool IsOn(DisplayToggle toggle) const { return on_[Index(toggle)]; }
    // Emits Changed only when the toggle changes.
    void Set(DisplayToggle toggle, bool on);

signals:
    void Changed(velmira::DisplayToggle toggle, bool on);

private:
    static std::size_t Index(DisplayToggle toggle) { return static_cast<std::size_t>(toggle); }
    std::array<bool, kDisplayToggles.size()> on_{};
};

} // namespace velmira
