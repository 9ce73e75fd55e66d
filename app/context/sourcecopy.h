// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Kaynakla kopyala": the pane's selection as a copy gives it, each verse
// followed by its reference as the reference lines write it ("(BAKARA/255)"),
// so that a verse pasted elsewhere still says where it stands.

#include <QString>
#include <functional>
#include <string>

#include "app/resultpane/resulttext.h"

namespace velmira {

// The characters [start, end) of the text. A verse's line gets its reference
// after the part selected; the sura reader's " (k)" gives way to it; a
// reference line right after its verse's line is left out, the verse
// carrying it already; every other line is copied as it is. suraName gives a
// sura's name (Windows-1254).
[[nodiscard]] QString SelectionWithSources(const ResultText& text, int start, int end,
                                           const std::function<std::string(int sura)>& suraName);

} // namespace velmira
