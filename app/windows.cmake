# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The two windows and the reader program, over the command logic, the skin
# controls and the text conversion.
add_library(windows STATIC
  ${CMAKE_CURRENT_LIST_DIR}/commandguard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/datatext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop.h
  ${CMAKE_CURRENT_LIST_DIR}/firststart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/firststart.h
  ${CMAKE_CURRENT_LIST_DIR}/hintlabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keyhelp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/leftbutton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/openat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/outlineview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/programfonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resultactions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resultexport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resultview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/searchbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/skinpalette.cpp
  ${CMAKE_CURRENT_LIST_DIR}/skinsetup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/suralistbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toolkittranslation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/unit1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/unit2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windowdrag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hintlabel.h
  ${CMAKE_CURRENT_LIST_DIR}/keyhelp.h
  ${CMAKE_CURRENT_LIST_DIR}/resultactions.h
  ${CMAKE_CURRENT_LIST_DIR}/outlineview.h
  ${CMAKE_CURRENT_LIST_DIR}/resultview.h
  ${CMAKE_CURRENT_LIST_DIR}/searchbox.h
  ${CMAKE_CURRENT_LIST_DIR}/suralistbox.h
  ${CMAKE_CURRENT_LIST_DIR}/unit1.h
  ${CMAKE_CURRENT_LIST_DIR}/unit2.h
)
set_target_properties(windows PROPERTIES AUTOMOC ON)
target_include_directories(windows PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(windows PUBLIC app_logic reader_startup skin skinpictures textcodec platform core Qt6::Widgets Qt6::PrintSupport)

add_executable(velmira ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(velmira PRIVATE windows)
