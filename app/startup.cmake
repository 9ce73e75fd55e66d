# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the reader decides before its windows exist: its command line and where
# its data folder is. Toolkit-free, so the tests run it without a display.
add_library(reader_startup STATIC
  ${CMAKE_CURRENT_LIST_DIR}/builderprogress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/readercommandline.cpp
)
target_include_directories(reader_startup PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
# Where the data folder is: core/datalocation.h.
target_link_libraries(reader_startup PUBLIC core)
target_compile_options(reader_startup PRIVATE -Wall -Wextra)
