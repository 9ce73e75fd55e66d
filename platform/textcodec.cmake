# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Windows-1254 <-> Unicode through Qt's ICU converter.
add_library(textcodec STATIC ${CMAKE_CURRENT_LIST_DIR}/textcodec.cpp)
target_include_directories(textcodec PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(textcodec PUBLIC Qt6::Core)
