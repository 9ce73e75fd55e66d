# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The two skin controls: the container that carries a window's controls and the
# image button.
add_library(skin STATIC
  captionstyle.cpp
  captionstyle.h
  focusmark.cpp
  focusmark.h
  jpgbutton.cpp
  jpgbutton.h
  jpgbuttonaccessible.cpp
  jpgbuttonaccessible.h
  kontroltasiyici.cpp
  kontroltasiyici.h
  scaledpicture.cpp
  scaledpicture.h
  skinevents.cpp
  skinevents.h
  skinfont.h
  skintext.cpp
  skintext.h
)
set_target_properties(skin PROPERTIES AUTOMOC ON)
target_include_directories(skin PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
target_link_libraries(skin PUBLIC platform Qt6::Widgets)
