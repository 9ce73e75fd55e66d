// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/skinpalette.h"

#include <QWidget>
#include <array>

namespace velmira {
namespace {

// One row of the table: a role with its colours. Active and inactive share one, so a control looks
// the same when its window loses the focus.
struct RoleColours {
    QPalette::ColorRole role;
    QColor normal; // active and inactive
    QColor disabled;
};

// Qt's own light palette, as the controls were drawn before any theme.
const std::array<RoleColours, 20> kLightRoles{{
    {QPalette::WindowText, QColor(0, 0, 0), QColor(190, 190, 190)},
    {QPalette::Button, QColor(239, 239, 239), QColor(239, 239, 239)},
    {QPalette::Light, QColor(255, 255, 255), QColor(255, 255, 255)},
    {QPalette::Midlight, QColor(202, 202, 202), QColor(202, 202, 202)},
    {QPalette::Dark, QColor(159, 159, 159), QColor(190, 190, 190)},
    {QPalette::Mid, QColor(184, 184, 184), QColor(184, 184, 184)},
    {QPalette::Text, QColor(0, 0, 0), QColor(190, 190, 190)},
    {QPalette::BrightText, QColor(255, 255, 255), QColor(255, 255, 255)},
    {QPalette::ButtonText, QColor(0, 0, 0), QColor(190, 190, 190)},
    {QPalette::Base, QColor(255, 255, 255), QColor(239, 239, 239)},
    {QPalette::Window, QColor(239, 239, 239), QColor(239, 239, 239)},
    {QPalette::Shadow, QColor(118, 118, 118), QColor(177, 177, 177)},
    {QPalette::Highlight, QColor(48, 140, 198), QColor(145, 145, 145)},
    {QPalette::HighlightedText, QColor(255, 255, 255), QColor(255, 255, 255)},
    {QPalette::Link, QColor(0, 0, 255), QColor(0, 0, 255)},
    {QPalette::LinkVisited, QColor(255, 0, 255), QColor(255, 0, 255)},
    {QPalette::AlternateBase, QColor(247, 247, 247), QColor(247, 247, 247)},
    {QPalette::ToolTipBase, QColor(255, 255, 220), QColor(255, 255, 220)},
    {QPalette::ToolTipText, QColor(0, 0, 0), QColor(0, 0, 0)},
    {QPalette::PlaceholderText, QColor(0, 0, 0, 128), QColor(0, 0, 0, 128)},
}};

} // namespace

QPalette SkinPalette()
{
    QPalette palette;
    for (const RoleColours& entry : kLightRoles) {
        // Setting a role explicitly also marks it as the palette's own, so a control given this
        // palette does not take that role from its parent or the application. Dark, for one,
        // becomes gray 159 in the first two groups and 190 in Disabled.
        palette.setColor(QPalette::Active, entry.role, entry.normal);
        palette.setColor(QPalette::Inactive, entry.role, entry.normal);
        palette.setColor(QPalette::Disabled, entry.role, entry.disabled);
    }
    return palette;
}

QPalette SkinWindowPalette(const QColor& window)
{
    QPalette palette = SkinPalette();
    // Without a group argument setColor writes all three groups, so the disabled window colour is
    // replaced along with the others.
    palette.setColor(QPalette::Window, window);
    return palette;
}

void SetSkinColours(QWidget& control, const QColor& text, const QColor& base)
{
    // Starts from the skin palette and not from the control's present one, so a second call leaves
    // nothing of the first behind.
    QPalette palette = SkinPalette();
    // Both text roles are set because some controls draw with Text and others with WindowText. The
    // disabled group is written too, so the table's gray 190 for disabled text gives way to this
    // colour.
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    control.setPalette(palette);
}

} // namespace velmira
