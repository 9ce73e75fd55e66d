# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The toolkit-free command logic of the two windows; the windows and the query
# tool both drive it.
add_library(app_logic STATIC
  ${CMAKE_CURRENT_LIST_DIR}/maincommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dictionarycommands.cpp
)
target_include_directories(app_logic PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(app_logic PUBLIC core)
