// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a skin picture drawn at twice the size is named beside its 1x form:
// "plate.jpg" and "plate@2x.jpg". The generator writes both, the program loads
// both; neither needs more than the name.

#include <string>
#include <string_view>

namespace velmira {

[[nodiscard]] inline std::string DoubleSizeName(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    const std::size_t stem = dot == std::string_view::npos ? name.size() : dot;
    std::string twin(name.substr(0, stem));
    twin += "@2x";
    twin += name.substr(stem);
    return twin;
}

} // namespace velmira
