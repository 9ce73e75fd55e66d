// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A caption font of the skin controls: the face and the colour the text is drawn in.

#include <QColor>
#include <QFont>

namespace velmira {

struct SkinFont {
    QFont font;
    QColor colour{Qt::black};
};

} // namespace velmira
